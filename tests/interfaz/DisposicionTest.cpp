// How the main window is laid out: nothing overlaps or is cut at its smallest size, and the
// keyboard's focus travels through the controls in the order they are read.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <QAction>
#include <QScreen>
#include "Accesible.h"
#include "Ventana.h"
#include "interfaz/comunes/Colocacion.h"
#include "interfaz/diagrama/Diagrama.h"

using namespace piramide;

namespace {

// The controls of a page that show something: captions, boxes, lists, buttons, the diagram.
QList<QWidget*> controlesDe(QWidget* pagina) {
    QList<QWidget*> controles;
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(pagina) || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<TDiagrama*>(w)) {
            controles << w;
        }
    }
    return controles;
}

QRect enPagina(const QWidget* w, const QWidget* pagina) {
    return QRect(w->mapTo(pagina, QPoint(0, 0)), w->size());
}

}  // namespace

class DisposicionTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void tamanioMinimoSinSolapes_data();
    void tamanioMinimoSinSolapes();
    void ordenTabulacion_data();
    void ordenTabulacion();
    void cadaVentanaCabeEnUnaPantallaChica();
    void lasVentanasSeAbrenEnLaPantalla();

  private:
    // The names of the controls Tab visits on the page, starting after the tabs.
    QStringList nombresTabulados(const QString& pagina);
};

// A laptop's 1366 x 768 screen less a panel: no window asks for more, once it has opened with
// every tab and question it can show.
void DisposicionTest::cadaVentanaCabeEnUnaPantallaChica() {
    c<QAbstractButton>(QStringLiteral("Button2"))->click();
    for (const char* accion :
         {"AContenido", "AEstadisticas", "AEventos", "AExperimentos", "AModoEjercicio"})
        ventana_->findChild<QAction*>(QLatin1String(accion))->trigger();
    c<QAbstractButton>(QStringLiteral("Button1"))->click();
    QList<QWidget*> ventanas = ventanasPropias(ventana_.get());
    ventanas << ventana_.get();
    QCOMPARE(ventanas.size(), 7);
    for (QWidget* v : ventanas) {
        if (auto* pestanas = v->findChild<QTabWidget*>()) {
            for (int i = 0; i < pestanas->count(); ++i) pestanas->setCurrentIndex(i);
        }
        const QSize minimo = v->minimumSizeHint().expandedTo(v->minimumSize());
        QVERIFY2(minimo.width() <= kAnchoMinimoMaximo && minimo.height() <= kAltoMinimoMaximo,
                 qPrintable(QStringLiteral("%1: %2 x %3")
                                .arg(v->objectName())
                                .arg(minimo.width())
                                .arg(minimo.height())));
    }
}

// Each new window opens wholly inside the free area of the main window's screen.
void DisposicionTest::lasVentanasSeAbrenEnLaPantalla() {
    for (const char* accion :
         {"AContenido", "AEstadisticas", "AEventos", "AExperimentos", "AModoEjercicio"})
        ventana_->findChild<QAction*>(QLatin1String(accion))->trigger();
    const QRect libre = ventana_->screen()->availableGeometry();
    for (QWidget* v : ventanasPropias(ventana_.get())) {
        if (v->objectName() == QLatin1String("Form2")) continue;  // at its own place
        // The test's screen may be narrower than a window's minimum: then it starts at the edge.
        QRect ocupa(v->pos(), v->size().boundedTo(libre.size()));
        QVERIFY2(libre.contains(ocupa),
                 qPrintable(QStringLiteral("%1 en %2,%3 %4x%5 de %6x%7")
                                .arg(v->objectName())
                                .arg(v->x())
                                .arg(v->y())
                                .arg(v->width())
                                .arg(v->height())
                                .arg(libre.width())
                                .arg(libre.height())));
    }
}

void DisposicionTest::tamanioMinimoSinSolapes_data() {
    QTest::addColumn<int>("puntos");
    for (int puntos : {0, 8, 10, 12, 14, 16}) QTest::addRow("%d", puntos) << puntos;
}

// Shrunk as far as it goes, the main page keeps every control clear of the others (but
// "&Ayuda", which sits over the diagram's empty corner) and every caption whole.
void DisposicionTest::tamanioMinimoSinSolapes() {
    QFETCH(int, puntos);
    const QFont anterior = QApplication::font();
    if (puntos > 0) {
        QFont f = anterior;
        f.setPointSize(puntos);
        QApplication::setFont(f);
        ventana_ = std::make_unique<TForm1>(*dialogos_);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    }
    const auto restaurar = qScopeGuard([&] { QApplication::setFont(anterior); });
    ventana_->resize(1, 1);
    QApplication::processEvents();
    const QSize minimo = ventana_->size();
    QVERIFY(minimo.width() > 1 && minimo.height() > 1);
    // With the program's own font it fits the designed size; bigger desktop fonts need more.
    if (puntos == 0) QVERIFY(minimo.width() <= 702 && minimo.height() <= 547);

    QWidget* pagina = c(QStringLiteral("PPrincipal"));
    QVERIFY(pagina->isVisible());
    const QList<QWidget*> controles = controlesDe(pagina);
    QCOMPARE(controles.size(), 38);  // 13 captions, 13 boxes and lists, 10 buttons, Memo1, Image1
    const QWidget* ayuda = c(QStringLiteral("Button2"));
    const QWidget* diagrama = c(QStringLiteral("Image1"));
    for (qsizetype i = 0; i < controles.size(); ++i) {
        const QWidget* a = controles[i];
        QVERIFY2(pagina->rect().contains(enPagina(a, pagina)), qPrintable(a->objectName()));
        for (qsizetype j = i + 1; j < controles.size(); ++j) {
            const QWidget* b = controles[j];
            if ((a == ayuda && b == diagrama) || (a == diagrama && b == ayuda)) continue;
            QVERIFY2(
                !enPagina(a, pagina).intersects(enPagina(b, pagina)),
                qPrintable(QStringLiteral("%1 sobre %2").arg(a->objectName(), b->objectName())));
        }
        if (const auto* rotulo = qobject_cast<const QLabel*>(a)) {
            const bool entero = rotulo->wordWrap()
                                    ? rotulo->height() >= rotulo->heightForWidth(rotulo->width())
                                    : rotulo->width() >= rotulo->sizeHint().width();
            QVERIFY2(entero, qPrintable(rotulo->objectName()));
        }
        if (const auto* boton = qobject_cast<const QAbstractButton*>(a)) {
            QVERIFY2(boton->width() >= boton->sizeHint().width(), qPrintable(boton->objectName()));
        }
    }
    const auto* grupo = c<QGroupBox>(QStringLiteral("GPropiedades"));
    QVERIFY(grupo->width() >= grupo->minimumSizeHint().width());
    // Every tab shows its whole caption, without scroll buttons.
    const QTabBar* pestanias = c<QTabWidget>(QStringLiteral("Paginas"))->tabBar();
    for (int i = 0; i < pestanias->count(); ++i) {
        QVERIFY2(pestanias->rect().contains(pestanias->tabRect(i)),
                 qPrintable(pestanias->tabText(i)));
    }
}

QStringList DisposicionTest::nombresTabulados(const QString& pagina) {
    const QList<QWidget*> visitados = recorridoTabulacion(pagina);
    if (visitados.isEmpty()) return {QStringLiteral("<inactiva>")};
    QStringList nombres;
    for (const QWidget* foco : visitados)
        nombres << (foco ? foco->objectName() : QStringLiteral("<nada>"));
    return nombres;
}

void DisposicionTest::ordenTabulacion_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("boton");  // pressed after the changes, when given
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("orden");
    const auto fila = [](const char* nombre, const char* cambios, const char* pagina,
                         const char* orden, const char* boton = "") {
        QTest::newRow(nombre) << QString::fromUtf8(cambios) << QString::fromLatin1(boton)
                              << QString::fromLatin1(pagina) << QString::fromLatin1(orden);
    };
    // The main page reads down its left column, then down its right one; of the two modes only
    // the selected one is a stop.
    fila("principal", "", "PPrincipal",
         "Button2 Memo1 RadioButton2 ECantCiclos BRetroceder BAvanzar BFrecuencia BTamPalabra "
         "CTipoPedido EDir BObtenerDir Button1 BSalir");
    fila("principal por pedido", "RadioButton1", "PPrincipal",
         "Button2 Memo1 RadioButton1 BFrecuencia BTamPalabra CTipoPedido EDir BObtenerDir "
         "Button1 BSalir");
    // Configuration pages: the fields (a cache page's left column, then its right one), then
    // "Valores predeterminados" and "Aplicar".
    fila("generador", "", "TabSheet1", "CPCC CPCD CPL CPE RBAzar BGPredeterminados BGAplicar");
    fila("generador con archivo", "RBArchivo", "TabSheet1",
         "CPCC CPCD CPL CPE RBArchivo EGArchivo BAbrir BGPredeterminados BGAplicar");
    fila("generador secuencial", "RBSecuenciales", "TabSheet1",
         "CPCC CPCD CPL CPE RBSecuenciales EGInicio EGIncremento BGPredeterminados BGAplicar");
    // Chosen by the defaults, not by the user: the chosen mode is still the stop.
    fila("generador restablecido", "RBRepeticiones;CPCC=100 %", "TabSheet1",
         "CPCC CPCD CPL CPE RBAzar BGPredeterminados BGAplicar", "BGPredeterminados");
    fila("cache código", "CCodTipo=Asociativa por conjuntos", "PCodigo",
         "ECodTamanio ECodTamBloque ECodVelocidad CCodPolReemplazo CCodTipo ECodVias "
         "BCodPredeterminados BCodAplicar");
    fila("cache datos", "", "PDatos",
         "EDatosTamanio EDatosTamBloque EDatosVelocidad CDatosTipo CDatosPolEscAcierto "
         "CDatosPolEscFallo BDatosPredeterminados BDatosAplicar");
    fila("cache L2", "CL2Tipo=Asociativa total", "PL2",
         "EL2Tamanio EL2TamBloque EL2Velocidad CL2PolReemplazo CL2Tipo CL2PolEscAcierto "
         "CL2PolEscFallo BL2Predeterminados BL2Aplicar");
    fila("RAM", "CRAMTipo=Bus más ancho", "PRAM",
         "CRAMTipo CRAMBus ERAMTamanio ERAMTamVirtual ERAMCD ERAMCL ERAMCE BRAMPredeterminados "
         "BRAMAplicar");
    fila("disco", "", "PDisco",
         "EDiscoTamSector EDiscoSectores EDiscoPistas EDiscoCaras EDiscoRPM CDiscoBus "
         "BDiscoPredeterminados BDiscoAplicar");
}

void DisposicionTest::ordenTabulacion() {
    QFETCH(QString, cambios);
    QFETCH(QString, boton);
    QFETCH(QString, pagina);
    QFETCH(QString, orden);
    cambiar(cambios);
    if (!boton.isEmpty()) pulsar(boton);
    QCOMPARE(nombresTabulados(pagina).join(QLatin1Char(' ')), orden);
}

QTEST_MAIN(DisposicionTest)
#include "DisposicionTest.moc"
