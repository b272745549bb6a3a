/*
 * Gives the interface tests a real main window and the means to handle it by object name. Before
 * each test init builds recorded dialogs and a TForm1 that uses them, and cleanup takes both down.
 * In between, cambiar sets controls, salirDe ends the editing of a field and pulsar turns to the
 * right page and clicks; procesar chains these into a whole request. The free functions read
 * controls back or measure them. A failed QVERIFY in a helper normally returns from that helper
 * only, and the test continues already marked as failed.
 */
#include "Ventana.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>

#include "interfaz/comunes/Accesibilidad.h"

using namespace piramide;

QString textoDe(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    // An unsupported control yields its class name, so a comparison fails with a telling text
    // instead of an empty one. The pointer itself must not be null.
    return QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()));
}

QStringList itemsDe(const QComboBox* lista) {
    QStringList items;
    for (int i = 0; i < lista->count(); ++i) items << lista->itemText(i);
    return items;
}

bool muestraTodo(const QLineEdit* caja) {
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    opcion.lineWidth = caja->hasFrame()
                           ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                           : 0;
    const QRect contenido =
        caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja);
    // QLineEdit keeps a margin of two pixels each side inside its contents.
    constexpr int kMargenInterno = 2;
    const QMargins margenes = caja->textMargins();
    // Contents 90 pixels wide with no text margins leave 90 - 2 * 2 = 86 for the text.
    const int disponible =
        contenido.width() - margenes.left() - margenes.right() - 2 * kMargenInterno;
    return caja->fontMetrics().horizontalAdvance(caja->text()) <= disponible;
}

QStringList itemsPorcentaje() {
    QStringList items;
    for (int n = 0; n <= 100; n += 5) items << QStringLiteral("%1 %").arg(n);
    return items;
}

namespace {

QtMessageHandler anterior = nullptr;

// The offscreen platform reports every window feature it lacks; those notes say nothing here.
void filtrarAvisosDePlataforma(QtMsgType tipo, const QMessageLogContext& contexto,
                               const QString& texto) {
    // Only messages with this beginning are dropped; the rest go on to the handler that was
    // installed before.
    if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
    anterior(tipo, contexto, texto);
}

}  // namespace

void PruebaVentana::initTestCase() {
    anterior = qInstallMessageHandler(filtrarAvisosDePlataforma);
    // As the program does, before its first window.
    instalarAccesibilidad();
}

void PruebaVentana::init() {
    dialogos_ = std::make_unique<TDialogosGrabados>();
    // The window is built on a reference to the dialogs, so these must exist first.
    ventana_ = std::make_unique<TForm1>(*dialogos_);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
}

void PruebaVentana::cleanup() {
    // The reverse order of init: the window goes while the dialogs it refers to are still alive.
    ventana_.reset();
    dialogos_.reset();
}

void cambiarControles(QWidget& raiz, const QString& cambios) {
    for (const QString& cambio : cambios.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Without "=" the index is -1, and left(-1) returns the whole text: "RBArchivo" is a name
        // with no value. "EDir=" instead sets an empty value.
        const qsizetype igual = cambio.indexOf(QLatin1Char('='));
        const QString nombre = cambio.left(igual);
        const QString valor = igual < 0 ? QString() : cambio.mid(igual + 1);
        QWidget* w = raiz.findChild<QWidget*>(nombre);
        QVERIFY2(w, qPrintable(nombre));
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            caja->setText(valor);
        } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
            int i = lista->findText(valor);
            // A list item may be named by its visible text or, failing that, by its data.
            if (i < 0) i = lista->findData(valor);
            QVERIFY2(i >= 0, qPrintable(cambio));
            lista->setCurrentIndex(i);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // A click, unlike setChecked, also emits clicked; any value given is ignored.
            radio->click();
        } else if (auto* casilla = qobject_cast<QCheckBox*>(w)) {
            casilla->setChecked(valor != QLatin1String("0"));
        } else {
            QFAIL(qPrintable(QStringLiteral("no se sabe cambiar ") + nombre));
        }
    }
}

void PruebaVentana::cambiar(const QString& cambios) { cambiarControles(*ventana_, cambios); }

void PruebaVentana::mostrarPagina(QWidget* control) {
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    for (int i = 0; i < paginas->count(); ++i) {
        // A control outside the pages leaves the current page as it is.
        if (paginas->widget(i)->isAncestorOf(control)) paginas->setCurrentIndex(i);
    }
}

void PruebaVentana::pulsar(const QString& boton) {
    auto* b = c<QAbstractButton>(boton);
    QVERIFY2(b, qPrintable(boton));
    mostrarPagina(b);
    // A disabled button would swallow the click without a sign, so it is checked beforehand.
    QVERIFY2(b->isEnabled(), qPrintable(boton));
    QTest::mouseClick(b, Qt::LeftButton);
}

void PruebaVentana::salirDe(const QString& campo) {
    // The event is delivered at once, without moving the real focus.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c(campo), &salida);
}

void PruebaVentana::procesar(const QString& tipo, const QString& direccion) {
    // The two-argument arg replaces both places in one pass, so a "%" inside a value is left
    // alone.
    cambiar(QStringLiteral("CTipoPedido=%1;EDir=%2").arg(tipo, direccion));
    pulsar(QStringLiteral("Button1"));
}

QList<QWidget*> PruebaVentana::recorridoTabulacion(const QString& pagina,
                                                   Qt::KeyboardModifiers modificador) {
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    paginas->setCurrentWidget(c(pagina));
    ventana_->activateWindow();
    // Without an active window there is no focus widget to send keys to.
    if (!QTest::qWaitForWindowActive(ventana_.get())) return {};
    paginas->tabBar()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visitados;
    // The walk ends on returning to the tabs, which are not listed; 40 bounds it if focus never
    // gets back.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modificador);
        QWidget* foco = QApplication::focusWidget();
        if (foco == paginas->tabBar()) break;
        // Stored before the null test, so lost focus shows as a null last entry.
        visitados << foco;
        if (foco == nullptr) break;
    }
    return visitados;
}
