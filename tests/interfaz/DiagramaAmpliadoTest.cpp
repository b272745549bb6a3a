// "Ampliar diagrama": the main page's diagram in a window of its own, 100 to 400 %, drawn as
// vectors (every line and box the screen's pixel grown to a square, the texts smooth), following
// each step, full screen with F11 or its button, closed with Escape.
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "Ventana.h"
#include "ZonasTexto.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/VentanaDiagrama.h"
#include "sesion/FigurasDiagrama.h"

using namespace piramide;

// The tests drive the main window and compare two grabs: Image1 on the main page and the view in
// the enlarged window. Opening the window before or after a step matters, since some tests check
// that it shows the state already there and another that it follows later changes.
class DiagramaAmpliadoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void seAbreDesdeElMenu();
    void losControlesSeLlamanComoSuRotulo();
    void al100PorCientoEsLaPantalla();
    void ampliadoCadaPixelEsUnCuadrado_data();
    void ampliadoCadaPixelEsUnCuadrado();
    void sigueCadaPaso();
    void pantallaCompletaYEscape();
    void atajosDeAmpliacion();

  private:
    // Goes through the menu action as a user would, and gives null when the window is not found or
    // is never exposed. It may be called again after the window was hidden: the same window is
    // shown once more.
    TVentanaDiagrama* abrir() {
        ventana_->findChild<QAction*>(QStringLiteral("AAmpliarDiagrama"))->trigger();
        auto* v = c<TVentanaDiagrama>(QStringLiteral("VentanaDiagrama"));
        return v != nullptr && QTest::qWaitForWindowExposed(v) ? v : nullptr;
    }
    // Both grabs are converted to Format_RGB32 so that images and single pixels can be compared
    // without differences of format.
    QImage pantalla() {
        return c<TDiagrama>(QStringLiteral("Image1"))->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    static QImage vistaDe(TVentanaDiagrama* v) {
        return v->vista().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Outside the texts' places, each pixel of pequena is a square of grande.
    static QString diferenciaFueraDeTextos(const QImage& grande, const QImage& pequena,
                                           int factor);
};

void DiagramaAmpliadoTest::seAbreDesdeElMenu() {
    // The action is checked here before abrir() uses it, because that helper triggers it without
    // looking at the pointer.
    QAction* a = ventana_->findChild<QAction*>(QStringLiteral("AAmpliarDiagrama"));
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("Ampliar diagrama"));
    TVentanaDiagrama* v = abrir();
    QVERIFY(v);
    QVERIFY(v->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("Diagrama ampliado"));
    QCOMPARE(v->accessibleName(), v->windowTitle());
    // 200 % is the value the window opens with; the tests of the shortcuts and of the steps count
    // from it.
    QCOMPARE(v->vista().ampliacion(), 200);
    QCOMPARE(v->vista().size(), QSize(2 * kAnchoArea, 2 * kAltoArea));
}

void DiagramaAmpliadoTest::losControlesSeLlamanComoSuRotulo() {
    TVentanaDiagrama* v = abrir();
    auto* ampliacion = v->findChild<QSpinBox*>(QStringLiteral("EAmpliacion"));
    auto* rotulo = v->findChild<QLabel*>(QStringLiteral("LAmpliacion"));
    QVERIFY(ampliacion && rotulo);
    // The buddy link is what moves the focus from the label's mnemonic to the spin box.
    QCOMPARE(rotulo->buddy(), ampliacion);
    // The ampersand only marks the mnemonic, so it is no part of the accessible name. The text is
    // copied into a new QString because remove() edits in place.
    QCOMPARE(ampliacion->accessibleName(), QString(rotulo->text()).remove(QLatin1Char('&')));
    QCOMPARE(ampliacion->minimum(), 100);
    QCOMPARE(ampliacion->maximum(), 400);
    QCOMPARE(ampliacion->suffix(), QStringLiteral(" %"));
    auto* boton = v->findChild<QPushButton*>(QStringLiteral("BPantallaCompleta"));
    QVERIFY(boton);
    QCOMPARE(boton->accessibleName(), QString(boton->text()).remove(QLatin1Char('&')));
    QCOMPARE(boton->accessibleName(), QStringLiteral("Pantalla completa"));
}

void DiagramaAmpliadoTest::al100PorCientoEsLaPantalla() {
    // The step is taken before the window opens, so the view has to pick up a diagram that is
    // already painted.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    TVentanaDiagrama* v = abrir();
    v->findChild<QSpinBox*>(QStringLiteral("EAmpliacion"))->setValue(100);
    // At 100 % the whole image must match, the texts included; only larger scales leave them out
    // of the comparison.
    QCOMPARE(vistaDe(v), pantalla());
}

// Gives an empty string when the images agree, "tamaño" when the sizes do not fit the factor, or
// else the first differing pixel in the large image's coordinates.
QString DiagramaAmpliadoTest::diferenciaFueraDeTextos(const QImage& grande, const QImage& pequena,
                                                      int factor) {
    // Also keeps the divided coordinates below inside the small image.
    if (grande.size() != pequena.size() * factor) return QStringLiteral("tamaño");
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x) {
            // Integer division finds the source pixel: with factor 3, (6,3) to (8,5) all come from
            // (2,1).
            const QPoint p(x / factor, y / factor);
            // Texts are drawn smooth at the larger scale, so they are not squares of the screen's
            // pixels.
            if (enUnTexto(p.x(), p.y())) continue;
            if (grande.pixel(x, y) != pequena.pixel(p))
                return QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    return QString();
}

void DiagramaAmpliadoTest::ampliadoCadaPixelEsUnCuadrado_data() {
    QTest::addColumn<int>("porciento");
    // Only multiples of 100, since a pixel grows to a whole square only with an integer factor.
    for (const int p : {200, 300, 400}) QTest::addRow("%d", p) << p;
}

void DiagramaAmpliadoTest::ampliadoCadaPixelEsUnCuadrado() {
    QFETCH(int, porciento);
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    TVentanaDiagrama* v = abrir();
    v->findChild<QSpinBox*>(QStringLiteral("EAmpliacion"))->setValue(porciento);
    const QImage grande = vistaDe(v);
    QCOMPARE(diferenciaFueraDeTextos(grande, pantalla(), porciento / 100), QString());
    // The labels smooth: shades of grey between the ink and the paper.
    int grises = 0;
    // The rectangle is the top box's label, columns 158 to 182 and rows 25 to 34 of the small
    // picture, scaled: at 200 % it is columns 316 to 365 and rows 50 to 69.
    for (int y = 25 * porciento / 100; y < 35 * porciento / 100; ++y)
        for (int x = 158 * porciento / 100; x < 183 * porciento / 100; ++x) {
            const QRgb p = grande.pixel(x, y);
            grises += p != kBlanco && p != kNegro;
        }
    // A label enlarged as squares would be pure black and white and leave this count at zero.
    QVERIFY(grises > 10);
}

void DiagramaAmpliadoTest::sigueCadaPaso() {
    TVentanaDiagrama* v = abrir();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    // Processing alone lights nothing. The point is (104,80) of the small picture, on the inner
    // column of the code cache's frame, doubled to (208,160).
    QCOMPARE(vistaDe(v).pixel(2 * 104, 2 * 80), kBlanco);
    pulsar(QStringLiteral("BAvanzar"));
    // The code cache's frame, lit as on the main page.
    QCOMPARE(vistaDe(v).pixel(2 * 104, 2 * 80), kRojo);
    // The opposite corner of the same doubled pixel, so the square is filled.
    QCOMPARE(vistaDe(v).pixel(2 * 104 + 1, 2 * 80 + 1), kRojo);
}

void DiagramaAmpliadoTest::pantallaCompletaYEscape() {
    TVentanaDiagrama* v = abrir();
    auto* boton = v->findChild<QPushButton*>(QStringLiteral("BPantallaCompleta"));
    QVERIFY(!(v->windowState() & Qt::WindowFullScreen));
    QTest::keyClick(v, Qt::Key_F11);
    // The window system may apply a change of state later, so the state is polled with QTRY_VERIFY
    // rather than read once.
    QTRY_VERIFY(v->windowState() & Qt::WindowFullScreen);
    // The button shows the state whichever way it was changed: here F11 switched it on.
    QVERIFY(boton->isChecked());
    boton->click();
    QTRY_VERIFY(!(v->windowState() & Qt::WindowFullScreen));
    QVERIFY(!boton->isChecked());
    boton->click();
    QTRY_VERIFY(v->windowState() & Qt::WindowFullScreen);
    // Escape is pressed in full screen on purpose: it has to hide the window, not merely leave
    // that mode.
    QTest::keyClick(v, Qt::Key_Escape);
    QVERIFY(v->isHidden());
    // Shown again, it is a window again.
    abrir();
    QVERIFY(v->isVisible());
    QVERIFY(!(v->windowState() & Qt::WindowFullScreen));
    // Opening twice leaves one window: the first is kept and reused.
    QCOMPARE(ventana_->findChildren<TVentanaDiagrama*>().size(), 1);
}

void DiagramaAmpliadoTest::atajosDeAmpliacion() {
    TVentanaDiagrama* v = abrir();
    auto* ampliacion = v->findChild<QSpinBox*>(QStringLiteral("EAmpliacion"));
    QTest::keySequence(v, QKeySequence::ZoomIn);
    // One step is 25 points: 200 goes up to 225, then two steps down give 200 and 175. The spin
    // box and the view must agree.
    QCOMPARE(ampliacion->value(), 225);
    QCOMPARE(v->vista().ampliacion(), 225);
    QTest::keySequence(v, QKeySequence::ZoomOut);
    QTest::keySequence(v, QKeySequence::ZoomOut);
    QCOMPARE(v->vista().ampliacion(), 175);
    ampliacion->setValue(400);
    QTest::keySequence(v, QKeySequence::ZoomIn);
    // At the maximum a further step changes nothing; the value does not go past 400.
    QCOMPARE(v->vista().ampliacion(), 400);
}

QTEST_MAIN(DiagramaAmpliadoTest)
#include "DiagramaAmpliadoTest.moc"
