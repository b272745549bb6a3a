// The main window as a user meets it: start-up state, the pages' rules, apply, the main page's
// actions, stepping, the two settings buttons and the help windows. Every modal box, input box
// and file dialog is answered and recorded by a fake.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "sesion/Sesion.h"
#include "interfaz/Browser.h"
#include "interfaz/Dialogos.h"
#include "interfaz/Interfaz.h"
#include "interfaz/Lineas.h"
#include "interfaz/Traduccion.h"
#include "interfaz/Visualizador.h"

using namespace piramide;

// Lets a test column hold an optional text, as the answers in tamPalabra_data do. It specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace, and ahead of the
// first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Answers the dialogs from queues and records what they were asked.
class TDialogosGrabados final : public TDialogos {
  public:
    // What one call to entrada was given. The initial text matters most to the tests: it shows
    // which word size or frequency the window holds at the moment it asks.
    struct Pregunta {
        QString titulo;
        QString indicacion;
        QString inicial;
    };

    // Returns at once instead of waiting for a user. The text is recorded before alMostrar runs,
    // and both happen inside the window's own call, so the hook sees the window exactly as it
    // stands while the message would be on screen.
    void mensaje(QWidget*, const QString& texto) override {
        mensajes << texto;
        // Most tests leave the hook unset, and calling an empty std::function throws, hence the
        // test.
        if (alMostrar) alMostrar(texto);
    }
    // The question is recorded whether or not an answer is waiting. Answers are used up in the
    // order they were queued; with the queue empty the result is nullopt, the same as a user who
    // cancels, so an unplanned box cannot hang a test.
    std::optional<QString> entrada(QWidget*, const QString& titulo, const QString& indicacion,
                                   const QString& inicial) override {
        preguntas.append({titulo, indicacion, inicial});
        return respuestas.isEmpty() ? std::nullopt : respuestas.takeFirst();
    }
    // Works as entrada does, with its own queue: one path is taken per call, and nullopt stands
    // for a cancelled dialog. The filter is recorded in both cases, so filtros also tells how many
    // times the dialog was asked for.
    std::optional<QString> abrirArchivo(QWidget*, const QString& filtro) override {
        filtros << filtro;
        return archivos.isEmpty() ? std::nullopt : archivos.takeFirst();
    }

    QStringList mensajes;
    // Set by pasosAviso to read the window's fields in the middle of a press, between the warning
    // and the steps that follow it.
    std::function<void(const QString&)> alMostrar;
    QList<Pregunta> preguntas;
    QList<std::optional<QString>> respuestas;  // nullopt: the user cancels
    QStringList filtros;
    QList<std::optional<QString>> archivos;
};

// Gives the tests one way to read controls of different kinds. Captions come back raw, so a
// mnemonic keeps its ampersand, as in "&Ayuda". A kind not listed yields its class name in angle
// brackets, which makes a comparison fail with the unexpected class in its message. The widget
// must not be null, since that last line reads its class.
QString textoDe(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    return QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()));
}

QStringList itemsDe(const QComboBox* lista) {
    QStringList items;
    for (int i = 0; i < lista->count(); ++i) items << lista->itemText(i);
    return items;
}

// Both ends are included, which makes 21 items, from "0 %" through "5 %" and "10 %" to "100 %".
QStringList itemsPorcentaje() {
    QStringList items;
    for (int n = 0; n <= 100; n += 5) items << QStringLiteral("%1 %").arg(n);
    return items;
}

// The message for RBArchivo chosen with no file name. Choosing that option is a short way to make
// one page invalid, and the tests of the apply buttons, the word size and the frequency use it so.
const QString kArchivoOrigen =
    QStringLiteral("Error de GENERADOR DE PEDIDOS: Falta especificar \"archivo de origen\"");
// With the default sector of 512 bytes a word of 3 bytes breaks this rule, as 512 = 170 x 3 + 2,
// while a word of 4 bytes keeps it.
const QString kReglaSector = QStringLiteral(
    "Error general: tamaño de sector de disco debe ser múltiplo de tamaño de palabra del "
    "sistema");

}  // namespace

// QtTest runs the private slots in the order declared, feeding a function once per row of its
// _data partner. init and cleanup surround every row, so a row starts from a window in its
// start-up state and cannot lean on what an earlier one did. The helpers further down are ordinary
// methods, not slots, so that they are not taken for tests.
class VentanaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arranque_paginas();
    void arranque_controles_data();
    void arranque_controles();
    void arranque_listas_data();
    void arranque_listas();
    void arranque_principal();
    void arranque_sinRecortes();

    void aplicarConErrores_data();
    void aplicarConErrores();
    void aplicarSinErrores_data();
    void aplicarSinErrores();

    void reglaOrganizacion_data();
    void reglaOrganizacion();
    void bloqueCompartido_data();
    void bloqueCompartido();
    void reglaBus_data();
    void reglaBus();
    void reglaTipoRAM_data();
    void reglaTipoRAM();
    void porcentajes_data();
    void porcentajes();
    void modosGenerador_data();
    void modosGenerador();
    void predeterminados_data();
    void predeterminados();
    void predeterminadosGeneradorConservaArchivo();

    void filtroNumerico_data();
    void filtroNumerico();
    void filtroNumericoEdicionYPegado();
    void filtroListas_data();
    void filtroListas();

    void procesarPedidoEscrito();
    void procesarPedidoRechazado_data();
    void procesarPedidoRechazado();
    void obtenerPedidoGenerado();
    void abrirArchivoYReproducirlo();
    void abrirArchivoFallido();

    void pasosDesdeLaVentana();
    void pasosSobreMilesDeMillonesDeCiclos();
    void pasosAviso_data();
    void pasosAviso();
    void cantidadCiclosInvalida_data();
    void cantidadCiclosInvalida();
    void modoPorPedidoConservaPosicion();

    void tamPalabra_data();
    void tamPalabra();
    void frecuencia();

    void ayudaAbreVentanas();
    void salirCierra();
    void botonesEnCastellano();

  private:
    // Searches the whole tree under the window, so a control is found whichever page holds it. The
    // result is null when no object has that name or when it has another class than T; plain calls
    // ask for any QWidget.
    template <typename T = QWidget>
    T* c(const QString& nombre) const {
        return ventana_->findChild<T*>(nombre);
    }
    // The user's choices, as "control=texto;control=texto": a box gets the text, a list shows
    // that item, a radio button is clicked.
    void cambiar(const QString& cambios);
    void pulsar(const QString& boton);
    void mostrarPagina(QWidget* control);
    void salirDe(const QString& campo);
    void procesar(const QString& tipo, const QString& direccion);

    // Declared ahead of the window on purpose of order: members are destroyed in reverse, so even
    // without cleanup the window goes before the fake it refers to.
    std::unique_ptr<TDialogosGrabados> dialogos_;
    std::unique_ptr<TForm1> ventana_;
};

namespace {

// Filled by initTestCase with the handler that was in force; the filter passes on to it whatever
// it does not drop, so other warnings still reach the test log.
QtMessageHandler anterior = nullptr;

// The offscreen platform reports every window feature it lacks; those notes say nothing here.
void filtrarAvisosDePlataforma(QtMsgType tipo, const QMessageLogContext& contexto,
                               const QString& texto) {
    // Matches by the beginning of the text, so the feature named after it does not matter.
    if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
    anterior(tipo, contexto, texto);
}

}  // namespace

void VentanaTest::initTestCase() { anterior = qInstallMessageHandler(filtrarAvisosDePlataforma); }

// The fake comes first because the window takes a reference to it when built. Waiting until the
// window is exposed lets later clicks, key presses and geometry checks meet a window that is
// really on screen.
void VentanaTest::init() {
    dialogos_ = std::make_unique<TDialogosGrabados>();
    ventana_ = std::make_unique<TForm1>(*dialogos_);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
}

// The reverse of init: the window is destroyed while the fake it refers to still exists.
void VentanaTest::cleanup() {
    ventana_.reset();
    dialogos_.reset();
}

// Applies the changes from left to right, and the order counts: in "CPCC=100 %;CPCD=100 %" the
// second change works on the state the first one left. A value may hold = but not the semicolon
// that parts the changes. A failed check returns from this helper with the rest unapplied, and the
// calling test goes on with the failure recorded.
void VentanaTest::cambiar(const QString& cambios) {
    for (const QString& cambio : cambios.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "EL2Vias=3" splits at 7 into "EL2Vias" and "3". "RBArchivo" has no sign, so the position
        // is -1: left(-1) gives the whole string as the name and the value stays empty.
        const qsizetype igual = cambio.indexOf(QLatin1Char('='));
        const QString nombre = cambio.left(igual);
        const QString valor = igual < 0 ? QString() : cambio.mid(igual + 1);
        QWidget* w = c(nombre);
        QVERIFY2(w, qPrintable(nombre));
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            // Setting the text from code skips a validator and the key filters, and gives
            // textChanged but not textEdited. Tests that need real typing send key presses
            // instead.
            caja->setText(valor);
        } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
            // The text has to match exactly, capitals and accents included. An unknown item fails
            // here; otherwise index -1 would silently clear the list's choice.
            const int i = lista->findText(valor);
            QVERIFY2(i >= 0, qPrintable(cambio));
            lista->setCurrentIndex(i);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // A click rather than setChecked, so the exclusive group and whatever listens for
            // clicks act as they do for a user. A disabled option ignores it.
            radio->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("no se sabe cambiar ") + nombre));
        }
    }
}

// Brings forward the page that holds the control, because a widget on a hidden page cannot take
// the focus or be clicked as a user would. A control outside the pages matches none, and the
// current page stays.
void VentanaTest::mostrarPagina(QWidget* control) {
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    for (int i = 0; i < paginas->count(); ++i) {
        if (paginas->widget(i)->isAncestorOf(control)) paginas->setCurrentIndex(i);
    }
}

// Goes through the same steps as a user: the button's page is shown, the button has to be enabled,
// and a real mouse click lands on it. The enabled check matters because a click on a disabled
// button does nothing, and the test would fail later for a reason hard to trace.
void VentanaTest::pulsar(const QString& boton) {
    auto* b = c<QAbstractButton>(boton);
    QVERIFY2(b, qPrintable(boton));
    mostrarPagina(b);
    QVERIFY2(b->isEnabled(), qPrintable(boton));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Sends the field the event it would get when Tab leaves it. The focus itself does not move, so
// this works whether or not the field had it; tests call it after setText to make the window take
// up the number of cycles.
void VentanaTest::salirDe(const QString& campo) {
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c(campo), &salida);
}

// The type is the text of an item in CTipoPedido, not its index. The address goes in as text from
// code, so even an empty or far too long one reaches the window, which procesarPedidoRechazado
// depends on.
void VentanaTest::procesar(const QString& tipo, const QString& direccion) {
    cambiar(QStringLiteral("CTipoPedido=%1;EDir=%2").arg(tipo, direccion));
    pulsar(QStringLiteral("Button1"));
}

// --- Start-up ------------------------------------------------------------------------------------

void VentanaTest::arranque_paginas() {
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    QVERIFY(paginas);
    const QStringList titulos = {
        QStringLiteral("Principal"),    QStringLiteral("Generador de pedidos"),
        QStringLiteral("Cache Código"), QStringLiteral("Cache Datos"),
        QStringLiteral("Cache L2"),     QStringLiteral("RAM"),
        QStringLiteral("Disco")};
    const QStringList nombres = {QStringLiteral("PPrincipal"), QStringLiteral("TabSheet1"),
                                 QStringLiteral("PCodigo"),    QStringLiteral("PDatos"),
                                 QStringLiteral("PL2"),        QStringLiteral("PRAM"),
                                 QStringLiteral("PDisco")};
    // Compared before the loop, as the loop indexes both lists by page number: one page more than
    // expected fails here instead of reading past their end.
    QCOMPARE(paginas->count(), titulos.size());
    for (int i = 0; i < paginas->count(); ++i) {
        QCOMPARE(paginas->tabText(i), titulos[i]);
        QCOMPARE(paginas->widget(i)->objectName(), nombres[i]);
    }
    QCOMPARE(paginas->currentWidget()->objectName(), QStringLiteral("PPrincipal"));
    QCOMPARE(ventana_->windowTitle(),
             QStringLiteral("Pirámide - Simulador de jerarquía de memoria"));
    // The designed size; arranque_sinRecortes resizes the window to this same 702 x 547 before it
    // looks for clipped controls.
    QCOMPARE(ventana_->size(), QSize(702, 547));
    QVERIFY(dialogos_->mensajes.isEmpty());
}

// One row per control with its text and whether it is enabled, as the window shows them before any
// action. These rows also record how the pages' rules stand at the start: random addresses, direct
// mapping and a simple RAM each leave some controls disabled.
void VentanaTest::arranque_controles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("habilitado");
    // Names the row after the control, so a failure tells which one it was, and takes the control
    // as enabled unless told otherwise.
    const auto fila = [](const char* control, const QString& texto, bool habilitado = true) {
        QTest::newRow(control) << QString::fromLatin1(control) << texto << habilitado;
    };
    // Main page.
    fila("Button2", QStringLiteral("&Ayuda"));
    fila("GPropiedades", QStringLiteral("Propiedades de la simulación"));
    fila("RadioButton1", QStringLiteral("Por pedido de CPU"));
    fila("RadioButton2", QStringLiteral("Por ciclos de reloj"));
    fila("LECantCiclos", QStringLiteral("Cantidad de ciclos"));
    fila("ECantCiclos", QStringLiteral("1"));
    fila("BRetroceder", QStringLiteral("Retroceder"));
    fila("BAvanzar", QStringLiteral("Avanzar"));
    fila("LECA", QStringLiteral("Ciclo actual"));
    fila("ECA", QStringLiteral("0"));
    fila("LECR", QStringLiteral("Ciclos restantes"));
    fila("ECR", QStringLiteral("0"));
    fila("Memo1", QString());
    fila("LETiempoAcceso", QStringLiteral("Tiempo medio de acceso"));
    fila("LEFalloL2", QStringLiteral("Penalización de fallo (Cache L2)"));
    fila("LEFalloRAM", QStringLiteral("Penalización de fallo (RAM)"));
    fila("LEFalloDisco", QStringLiteral("Penalización de fallo (Disco)"));
    // The two blanks before "Cache L2" belong to the caption; the comparison is exact.
    fila("LEFrecuenciaL2", QStringLiteral("Frecuencia de acceso a  Cache L2"));
    fila("LEFrecuenciaRAM", QStringLiteral("Frecuencia de acceso a RAM"));
    fila("LEVelocidadRAM", QStringLiteral("Velocidad de RAM"));
    fila("LEVelocidadDisco", QStringLiteral("Velocidad de disco"));
    fila("BFrecuencia", QStringLiteral("Frecuencia de operación"));
    fila("BTamPalabra", QStringLiteral("Tamaño de Palabra"));
    fila("LCTipoPedido", QStringLiteral("Tipo de pedido"));
    fila("CTipoPedido", QStringLiteral("Lectura a Cache Código"));
    fila("LEDir", QStringLiteral("Dirección"));
    fila("EDir", QStringLiteral("0"));
    fila("BObtenerDir", QStringLiteral("Obtener y procesar pedido"));
    fila("Button1", QStringLiteral("Procesar pedido"));
    fila("BSalir", QStringLiteral("Salir"));
    // Request generator.
    fila("GDestino", QStringLiteral("Proporción de destino de pedidos"));
    fila("LCPCC", QStringLiteral("Cache Código"));
    fila("CPCC", QStringLiteral("10 %"));
    fila("LCPCD", QStringLiteral("Cache Datos"));
    fila("CPCD", QStringLiteral("90 %"));
    fila("GroupBox8", QStringLiteral("Proporción de tipo de pedidos"));
    fila("LCPL", QStringLiteral("Lecturas"));
    fila("CPL", QStringLiteral("90 %"));
    fila("LCPE", QStringLiteral("Escrituras"));
    fila("CPE", QStringLiteral("10 %"));
    fila("RBAzar", QStringLiteral("Direcciones al azar"));
    fila("RBArchivo", QStringLiteral("Direcciones de archivo"));
    fila("RBSecuenciales", QStringLiteral("Direcciones secuenciales"));
    fila("RBRepeticiones", QStringLiteral("Direcciones con repetición"));
    // From here to the repetition list the controls belong to the other three address modes. The
    // random mode chosen at the start needs none of them, yet they already show their texts.
    fila("LEGArchivo", QStringLiteral("Nombre del archivo"), false);
    fila("EGArchivo", QString(), false);
    fila("BAbrir", QStringLiteral("Abrir"), false);
    fila("LEGInicio", QStringLiteral("Inicio"), false);
    fila("EGInicio", QStringLiteral("0"), false);
    fila("LEGIncremento", QStringLiteral("Incremento"), false);
    fila("EGIncremento", QStringLiteral("5"), false);
    fila("LCGRepeticion", QStringLiteral("Probabilidad de repetición"), false);
    fila("CGRepeticion", QStringLiteral("50 %"), false);
    fila("BGAplicar", QStringLiteral("Aplicar"));
    fila("BGPredeterminados", QStringLiteral("Valores predeterminados"));
    // Code cache: no write-policy choice at all.
    fila("GCodAsociatividad", QStringLiteral("Asociatividad"));
    fila("LCCodTipo", QStringLiteral("Tipo"));
    fila("CCodTipo", QStringLiteral("Mapeo directo"));
    // Direct mapping leaves no choice of ways or of replacement, so both are disabled with their
    // labels. Their texts, "1" and "LRU", stay visible.
    fila("LECodVias", QStringLiteral("Vías"), false);
    fila("ECodVias", QStringLiteral("1"), false);
    fila("LECodTamanio", QStringLiteral("Tamaño"));
    fila("ECodTamanio", QStringLiteral("256"));
    fila("UECodTamanio", QStringLiteral("(Palabras)"));
    fila("LECodTamBloque", QStringLiteral("Tamaño de bloque"));
    fila("ECodTamBloque", QStringLiteral("8"));
    fila("UECodTamBloque", QStringLiteral("(Palabras)"));
    fila("LECodVelocidad", QStringLiteral("Velocidad"));
    fila("ECodVelocidad", QStringLiteral("2"));
    fila("UECodVelocidad", QStringLiteral("(Ciclos de reloj)"));
    fila("LCCodPolReemplazo", QStringLiteral("Política de reemplazo"), false);
    fila("CCodPolReemplazo", QStringLiteral("LRU"), false);
    fila("GCodPolEscritura", QStringLiteral("Políticas de escritura"), false);
    fila("LCCodPolEscAcierto", QStringLiteral("Acierto"), false);
    // The list does have items, as arranque_listas checks, but none of them is chosen, which is
    // why its text is empty. The same goes for the list of the write miss policy.
    fila("CCodPolEscAcierto", QString(), false);
    fila("LCCodPolEscFallo", QStringLiteral("Fallo"), false);
    fila("CCodPolEscFallo", QString(), false);
    fila("BCodAplicar", QStringLiteral("Aplicar"));
    fila("BCodPredeterminados", QStringLiteral("Valores predeterminados"));
    // Data cache and L2.
    fila("CDatosTipo", QStringLiteral("Mapeo directo"));
    fila("EDatosVias", QStringLiteral("1"), false);
    fila("EDatosTamanio", QStringLiteral("256"));
    fila("EDatosTamBloque", QStringLiteral("8"));
    fila("EDatosVelocidad", QStringLiteral("2"));
    fila("CDatosPolReemplazo", QStringLiteral("LRU"), false);
    fila("GDatosPolEscritura", QStringLiteral("Políticas de escritura"));
    fila("CDatosPolEscAcierto", QStringLiteral("Escritura directa"));
    fila("CDatosPolEscFallo", QStringLiteral("No ubicación en escritura"));
    fila("BDatosAplicar", QStringLiteral("Aplicar"));
    fila("CL2Tipo", QStringLiteral("Mapeo directo"));
    fila("EL2Vias", QStringLiteral("1"), false);
    fila("EL2Tamanio", QStringLiteral("512"));
    fila("EL2TamBloque", QStringLiteral("8"));
    fila("EL2Velocidad", QStringLiteral("4"));
    fila("CL2PolReemplazo", QStringLiteral("LRU"), false);
    fila("CL2PolEscAcierto", QStringLiteral("Escritura directa"));
    fila("CL2PolEscFallo", QStringLiteral("No ubicación en escritura"));
    fila("BL2Predeterminados", QStringLiteral("Valores predeterminados"));
    // RAM.
    fila("LCRAMTipo", QStringLiteral("Tipo"));
    fila("CRAMTipo", QStringLiteral("Simple"));
    // The width of the bus can be chosen with the type "Bus más ancho" alone; the default type is
    // "Simple".
    fila("LCRAMBus", QStringLiteral("Ancho de bus"), false);
    fila("CRAMBus", QStringLiteral("Un bloque"), false);
    fila("LERAMTamanio", QStringLiteral("Tamaño"));
    fila("ERAMTamanio", QStringLiteral("16777216"));
    fila("UERAMTamanio", QStringLiteral("(Palabras)"));
    fila("LERAMTamVirtual", QStringLiteral("Tamaño de bloque virtual"));
    fila("ERAMTamVirtual", QStringLiteral("2048"));
    fila("UERAMTamVirtual", QStringLiteral("(Palabras)"));
    fila("LERAMCD", QStringLiteral("Ciclos de dirección"));
    fila("ERAMCD", QStringLiteral("1"));
    fila("LERAMCL", QStringLiteral("Ciclos de lectura de datos"));
    fila("ERAMCL", QStringLiteral("3"));
    fila("LERAMCE", QStringLiteral("Ciclos de envío de datos"));
    fila("ERAMCE", QStringLiteral("1"));
    fila("BRAMAplicar", QStringLiteral("Aplicar"));
    // Disk.
    fila("LEDiscoTamSector", QStringLiteral("Tamaño de sector"));
    fila("EDiscoTamSector", QStringLiteral("512"));
    fila("UEDiscoTamSector", QStringLiteral("(Bytes)"));
    fila("LEDiscoSectores", QStringLiteral("Sectores por pista"));
    fila("EDiscoSectores", QStringLiteral("64"));
    fila("LEDiscoPistas", QStringLiteral("Pistas"));
    fila("EDiscoPistas", QStringLiteral("1024"));
    fila("LEDiscoCaras", QStringLiteral("Caras"));
    fila("EDiscoCaras", QStringLiteral("2"));
    fila("LEDiscoRPM", QStringLiteral("RPM"));
    fila("EDiscoRPM", QStringLiteral("5400"));
    fila("LCDiscoBus", QStringLiteral("Ancho de bus con RAM"));
    fila("CDiscoBus", QStringLiteral("1 palabra"));
    fila("BDiscoPredeterminados", QStringLiteral("Valores predeterminados"));
}

// The row's control is looked up as a plain QWidget, so labels, boxes, lists and groups pass
// through the same checks, with textoDe picking the text by kind.
void VentanaTest::arranque_controles() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(bool, habilitado);
    QWidget* w = c(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(textoDe(w), texto);
    QCOMPARE(w->isEnabled(), habilitado);
}

// Items are listed in their order on screen, and the comparison is of the whole list, so an item
// added, lost or moved fails the row.
void VentanaTest::arranque_listas_data() {
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("items");
    const QStringList organizacion = {QStringLiteral("Mapeo directo"),
                                      QStringLiteral("Asociativa por conjuntos"),
                                      QStringLiteral("Asociativa total")};
    const QStringList reemplazo = {QStringLiteral("LRU"), QStringLiteral("Aleatoria"),
                                   QStringLiteral("Pseudoaleatoria")};
    const QStringList acierto = {QStringLiteral("Escritura directa"),
                                 QStringLiteral("Post escritura")};
    const QStringList fallo = {QStringLiteral("Ubicación en escritura"),
                               QStringLiteral("No ubicación en escritura")};
    // Three caches by four lists give twelve rows. The names are built from the prefix: "Cod"
    // yields CCodTipo, CCodPolReemplazo, CCodPolEscAcierto and CCodPolEscFallo.
    for (const char* p : {"Cod", "Datos", "L2"}) {
        const QString prefijo = QLatin1String(p);
        QTest::addRow("C%sTipo", p) << QStringLiteral("C%1Tipo").arg(prefijo) << organizacion;
        QTest::addRow("C%sPolReemplazo", p)
            << QStringLiteral("C%1PolReemplazo").arg(prefijo) << reemplazo;
        QTest::addRow("C%sPolEscAcierto", p)
            << QStringLiteral("C%1PolEscAcierto").arg(prefijo) << acierto;
        QTest::addRow("C%sPolEscFallo", p)
            << QStringLiteral("C%1PolEscFallo").arg(prefijo) << fallo;
    }
    QTest::newRow("CRAMTipo") << QStringLiteral("CRAMTipo")
                              << QStringList{QStringLiteral("Simple"),
                                             QStringLiteral("Bus más ancho"),
                                             QStringLiteral("Agrupada en bancos")};
    QTest::newRow("CRAMBus") << QStringLiteral("CRAMBus")
                             << QStringList{QStringLiteral("Un bloque"),
                                            QStringLiteral("Medio bloque"),
                                            QStringLiteral("Cuarto bloque")};
    QTest::newRow("CDiscoBus") << QStringLiteral("CDiscoBus")
                               << QStringList{
                                      QStringLiteral("1 palabra"), QStringLiteral("2 palabras"),
                                      QStringLiteral("4 palabras"), QStringLiteral("8 palabras")};
    for (const char* lista : {"CPCC", "CPCD", "CPL", "CPE", "CGRepeticion"}) {
        QTest::newRow(lista) << QString::fromLatin1(lista) << itemsPorcentaje();
    }
    QTest::newRow("CTipoPedido") << QStringLiteral("CTipoPedido")
                                 << QStringList{QStringLiteral("Lectura a Cache Código"),
                                                QStringLiteral("Lectura a Cache Datos"),
                                                QStringLiteral("Escritura a Cache Datos")};
}

void VentanaTest::arranque_listas() {
    QFETCH(QString, lista);
    QFETCH(QStringList, items);
    auto* combo = c<QComboBox>(lista);
    QVERIFY(combo);
    QCOMPARE(itemsDe(combo), items);
    // A list that cannot be edited holds one of its items or nothing, so the tests can treat its
    // text as a choice.
    QVERIFY(!combo->isEditable());
}

void VentanaTest::arranque_principal() {
    QVERIFY(c<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
    QVERIFY(!c<QRadioButton>(QStringLiteral("RadioButton1"))->isChecked());
    QVERIFY(c<QRadioButton>(QStringLiteral("RBAzar"))->isChecked());
    // The step in force agrees with the "1" shown in ECantCiclos, though that field has not been
    // left yet.
    QCOMPARE(ventana_->ciclosPorPaso(), 1);
    QCOMPARE(ventana_->visualizador().ciclosRestantes(), 0);

    // The five results that depend only on the configuration; the others wait for a request.
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));
    // A sector of 512 bytes, 64 sectors a track and 5400 turns a minute give 512 x 64 x 90 =
    // 2949120 bytes a second; at 1000000 cycles a second that is 2.94912 bytes per cycle. With a
    // comma as separator the expected text has one decimal less.
    const QString disco =
        s == QLatin1String(",") ? QStringLiteral("2,9491") : QStringLiteral("2.94912");
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloRAM"))), QStringLiteral("44 ciclos"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloDisco"))), QStringLiteral("6943 ciclos"));
    // A word of 2 bytes takes 1 + 3 + 1 cycles for address, read and sending, and 2 / 5 = 0.4. The
    // separator is taken from the session, so the test holds under either one.
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadRAM"))),
             QStringLiteral("0") + s + QStringLiteral("4 bytes por ciclo"));
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))),
             disco + QStringLiteral(" bytes por ciclo"));
    // These are averages over requests, and none has been processed yet, so the fields are blank
    // instead of showing a zero.
    for (const char* vacio : {"ETiempoAcceso", "EFrecuenciaL2", "EFrecuenciaRAM"}) {
        QCOMPARE(textoDe(c(QLatin1String(vacio))), QString());
    }
    for (const char* campo :
         {"ETiempoAcceso", "EFalloL2", "EFalloRAM", "EFalloDisco", "EFrecuenciaL2",
          "EFrecuenciaRAM", "EVelocidadRAM", "EVelocidadDisco", "ECA", "ECR"}) {
        // Results can be read and copied but not typed over. The address field, checked just after
        // the loop, is the one the user writes in.
        QVERIFY2(c<QLineEdit>(QLatin1String(campo))->isReadOnly(), campo);
    }
    QVERIFY(!c<QLineEdit>(QStringLiteral("EDir"))->isReadOnly());

    for (const char* p : {"Cod", "Datos", "L2"}) {
        QCOMPARE(c(QStringLiteral("E%1Tamanio").arg(QLatin1String(p)))->toolTip(),
                 QStringLiteral("El valor debe ser múltiplo del tamaño del bloque"));
        QCOMPARE(c(QStringLiteral("E%1Velocidad").arg(QLatin1String(p)))->toolTip(),
                 QStringLiteral("Ciclos de reloj que demora la lectura de una palabra"));
    }

    // Sizes and places that the layout keeps: the picture, "&Ayuda" over its corner, Memo1.
    QWidget* pagina = c(QStringLiteral("PPrincipal"));
    auto* diagrama = c<TDiagrama>(QStringLiteral("Image1"));
    QVERIFY(diagrama);
    QCOMPARE(diagrama->geometry(), QRect(24, 24, 353, 257));
    // With the page as its parent, the picture's geometry above is in the page's coordinates, the
    // same ones used for the button below.
    QCOMPARE(diagrama->parentWidget(), pagina);
    QWidget* ayuda = c(QStringLiteral("Button2"));
    QCOMPARE(ayuda->geometry(), QRect(32, 32, 89, 33));
    // The point (40, 40) lies in both the button, which starts at (32, 32), and the picture, which
    // starts at (24, 24). childAt returns the topmost child there, so this proves that the button
    // is above the picture.
    QCOMPARE(pagina->childAt(40, 40), ayuda);
    QCOMPARE(c(QStringLiteral("Memo1"))->size(), QSize(353, 49));

    // The legend is drawn at start, right of the CPU box.
    const TLienzo& lienzo = diagrama->lienzo();
    // These coordinates belong to the canvas, not to the page: three points in one column, 30
    // pixels apart, fall on the legend's three colours.
    QCOMPARE(lienzo.pixel(300, 20), kRojo);
    QCOMPARE(lienzo.pixel(300, 50), kVerde);
    QCOMPARE(lienzo.pixel(300, 80), kAzul);
    QCOMPARE(lienzo.anchoLapiz(), 3);
}

// Every control of every page lies inside its parent at the designed size and when enlarged.
void VentanaTest::arranque_sinRecortes() {
    // A larger minimum would make the window refuse the designed size, and the loop below would
    // then measure another one.
    QVERIFY(ventana_->minimumSizeHint().width() <= 702);
    QVERIFY(ventana_->minimumSizeHint().height() <= 547);
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    for (const QSize tamanio : {QSize(702, 547), QSize(1000, 700)}) {
        ventana_->resize(tamanio);
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            // A page gets its final layout once it is current and the pending events have run;
            // geometry read earlier could be that of the previous size.
            QApplication::processEvents();
            QWidget* pagina = paginas->widget(i);
            for (QWidget* w : pagina->findChildren<QWidget*>()) {
                // Skips what the page does not show and the children that are windows of their
                // own, such as a list's popup, whose geometry refers to the screen and not to the
                // parent.
                if (!w->isVisibleTo(pagina) || w->isWindow()) continue;
                // Names that begin so belong to Qt's internal widgets, which the layout of the
                // pages does not place.
                if (!w->objectName().isEmpty() && w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QWidget* padre = w->parentWidget();
                // The geometry of a widget is given in its parent's coordinates, so it can be
                // compared with the parent's own rectangle directly. As every level is visited, a
                // control nested in a group is checked against that group.
                QVERIFY2(padre->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 recortado en %2")
                                        .arg(w->objectName(), paginas->tabText(i))));
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
                    // Below its minimum hint a button or label would cut its caption, even though
                    // its rectangle lies well inside the parent.
                    QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                             qPrintable(w->objectName()));
                }
                // Texts shown in boxes fit them whole.
                if (auto* caja = qobject_cast<QLineEdit*>(w); caja && !caja->text().isEmpty()) {
                    // The 8 pixels leave room for the frame and inner margins: a text 60 pixels
                    // wide needs a box of at least 68.
                    QVERIFY2(
                        caja->fontMetrics().horizontalAdvance(caja->text()) + 8 <= caja->width(),
                        qPrintable(caja->objectName()));
                }
            }
        }
    }
    paginas->setCurrentIndex(0);
}

// --- Apply ---------------------------------------------------------------------------------------

void VentanaTest::aplicarConErrores_data() {
    // Each row spoils one or more pages and presses an apply button, in some rows that of another
    // page. The messages expected come from the page that is wrong, which shows that applying
    // checks more than the page its button is on.
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QStringList>("mensajes");
    // Four fields on three pages are emptied, and the button pressed is RAM's. The two messages
    // are both from the code cache, the first page with errors; the empty RAM and disk fields are
    // not reported.
    QTest::newRow("la primera página que falla oculta las siguientes")
        << QStringLiteral("ECodTamanio=;ECodVelocidad=;ERAMTamanio=;EDiscoRPM=")
        << QStringLiteral("BRAMAplicar")
        << QStringList{QStringLiteral("ERROR en Cache Código: falta valor de \"Tamaño\""),
                       QStringLiteral("ERROR en Cache Código: falta valor de \"Velocidad\"")};
    // 128 words of 2 bytes make a virtual block of 256 bytes, which is no multiple of the 512 of a
    // sector. The page is right by itself; the rule joins RAM, disk and word size.
    QTest::newRow("regla entre niveles")
        << QStringLiteral("ERAMTamVirtual=128") << QStringLiteral("BGAplicar")
        << QStringList{QStringLiteral("Error general: tamaño de bloque virtual debe ser múltiplo "
                                      "de tamaño de sector de disco")};
    QTest::newRow("archivo sin nombre")
        << QStringLiteral("RBArchivo") << QStringLiteral("BDiscoAplicar")
        << QStringList{kArchivoOrigen};
    // 8 words a block by 3 ways are 24, and 512 is no multiple of 24.
    QTest::newRow("vías que no dividen")
        << QStringLiteral("CL2Tipo=Asociativa por conjuntos;EL2Vias=3")
        << QStringLiteral("BL2Aplicar")
        << QStringList{QStringLiteral("ERROR en Cache L2: \"Tamaño\" debe ser múltiplo de "
                                      "\"Tamaño de bloque\" x \"Vías\"")};
}

// A request is processed first so that there is something to lose: a rebuilt simulator would start
// again from 0 requests and the access time would be blank. The test then checks that the refusal
// left count, results and typed values alone.
void VentanaTest::aplicarConErrores() {
    QFETCH(QString, cambios);
    QFETCH(QString, boton);
    QFETCH(QStringList, mensajes);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    const QString tiempo = textoDe(c(QStringLiteral("ETiempoAcceso")));
    QVERIFY(!tiempo.isEmpty());
    const TConfiguracion antes = ventana_->configuracion();

    cambiar(cambios);
    // Taken after the changes and before the button, so the comparison below tells whether
    // pressing it altered what the user typed.
    const TConfiguracion pedida = ventana_->configuracion();
    pulsar(boton);

    QCOMPARE(dialogos_->mensajes, mensajes);
    // Nothing rebuilt: the statistics and results stay, and so do the values typed.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), tiempo);
    QVERIFY(ventana_->configuracion() == pedida);
    // Makes sure that the changes really reached the configuration; if they had not, the
    // comparison above would hold without proving anything.
    QVERIFY(!(pedida == antes));
}

void VentanaTest::aplicarSinErrores_data() {
    QTest::addColumn<QString>("boton");
    for (const char* b : {"BGAplicar", "BCodAplicar", "BDatosAplicar", "BL2Aplicar", "BRAMAplicar",
                          "BDiscoAplicar"}) {
        QTest::newRow(b) << QString::fromLatin1(b);
    }
}

// Whichever page's button is pressed, the change made on the RAM page has to take effect, so an
// apply button applies the whole configuration. The request processed first lets the test see that
// the count and the averages are cleared.
void VentanaTest::aplicarSinErrores() {
    QFETCH(QString, boton);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QVERIFY(!textoDe(c(QStringLiteral("ETiempoAcceso"))).isEmpty());
    // Kept to compare at the end: applying clears the statistics, but the cycles of the last
    // request can still be stepped through.
    const QString ecr = textoDe(c(QStringLiteral("ECR")));

    // RAM cycles 2 + 1 + 1: two bytes in four cycles.
    cambiar(QStringLiteral("ERAMCD=2;ERAMCL=1"));
    pulsar(boton);

    QVERIFY2(dialogos_->mensajes.isEmpty(),
             qPrintable(dialogos_->mensajes.join(QLatin1Char('\n'))));
    // A count of 0 shows that a new simulator took the place of the one that had served a request.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 0);
    QCOMPARE(ventana_->sesion().simulador().ram().ciclosDireccion(), 2);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QString());
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))), QString());
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadRAM"))),
             QStringLiteral("0") + s + QStringLiteral("5 bytes por ciclo"));
    // The stepper still walks the request processed before.
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), ecr);
}

// --- Page rules ----------------------------------------------------------------------------------

void VentanaTest::reglaOrganizacion_data() {
    // Nine rows: three caches by three organisations. Ways apply to the set associative one alone,
    // while the replacement policy applies to both associative ones; direct mapping needs neither.
    QTest::addColumn<QString>("prefijo");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("vias");
    QTest::addColumn<bool>("reemplazo");
    for (const char* p : {"Cod", "Datos", "L2"}) {
        QTest::addRow("%s conjuntos", p)
            << QString::fromLatin1(p) << QStringLiteral("Asociativa por conjuntos") << true << true;
        QTest::addRow("%s total", p)
            << QString::fromLatin1(p) << QStringLiteral("Asociativa total") << false << true;
        QTest::addRow("%s directo", p)
            << QString::fromLatin1(p) << QStringLiteral("Mapeo directo") << false << false;
    }
}

void VentanaTest::reglaOrganizacion() {
    QFETCH(QString, prefijo);
    QFETCH(QString, tipo);
    QFETCH(bool, vias);
    QFETCH(bool, reemplazo);
    const QString campoVias = QStringLiteral("E%1Vias").arg(prefijo);
    const QString listaReemplazo = QStringLiteral("C%1PolReemplazo").arg(prefijo);
    // Start from the other extreme, with texts that must survive being disabled.
    cambiar(QStringLiteral("C%1Tipo=Asociativa por conjuntos;%2=4;%3=Aleatoria")
                .arg(prefijo, campoVias, listaReemplazo));
    // For this row the preparation already chose the row's own type, and choosing the current item
    // again gives no signal. Passing through direct mapping makes the last change a real one, so
    // the rule has to enable the controls again.
    if (tipo == QLatin1String("Asociativa por conjuntos")) {
        cambiar(QStringLiteral("C%1Tipo=Mapeo directo").arg(prefijo));
    }
    cambiar(QStringLiteral("C%1Tipo=%2").arg(prefijo, tipo));

    QCOMPARE(c(campoVias)->isEnabled(), vias);
    QCOMPARE(c(QStringLiteral("L") + campoVias)->isEnabled(), vias);
    QCOMPARE(c(listaReemplazo)->isEnabled(), reemplazo);
    QCOMPARE(c(QStringLiteral("L") + listaReemplazo)->isEnabled(), reemplazo);
    // The "4" and "Aleatoria" set at the beginning must still be there, also where the
    // organisation disabled them.
    QCOMPARE(textoDe(c(campoVias)), QStringLiteral("4"));
    QCOMPARE(textoDe(c(listaReemplazo)), QStringLiteral("Aleatoria"));
    // The code cache's write policies stay out of reach whatever the organisation.
    QVERIFY(!c(QStringLiteral("CCodPolEscAcierto"))->isEnabled());
    QVERIFY(c(QStringLiteral("CDatosPolEscAcierto"))->isEnabled());
}

// Any of the three caches' block boxes may be the one typed in. Each is tried with a bus width
// that vanishes for small blocks, "Cuarto bloque", and with one that remains, "Medio bloque".
void VentanaTest::bloqueCompartido_data() {
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("busMostrado");
    QTest::addColumn<QString>("busDespues");
    for (const char* caja : {"ECodTamBloque", "EDatosTamBloque", "EL2TamBloque"}) {
        QTest::addRow("%s, cuarto bloque", caja)
            << QString::fromLatin1(caja) << QStringLiteral("Cuarto bloque")
            << QStringLiteral("Un bloque");
        QTest::addRow("%s, medio bloque", caja)
            << QString::fromLatin1(caja) << QStringLiteral("Medio bloque")
            << QStringLiteral("Medio bloque");
    }
}

// Follows one block size from empty to "1" to "16", typed key by key. After every key the three
// boxes must agree, and the list of bus widths must fit the size shown at that moment, with no
// apply in between.
void VentanaTest::bloqueCompartido() {
    QFETCH(QString, caja);
    QFETCH(QString, busMostrado);
    QFETCH(QString, busDespues);
    const QStringList cajas = {QStringLiteral("ECodTamBloque"), QStringLiteral("EDatosTamBloque"),
                               QStringLiteral("EL2TamBloque")};
    const QStringList tres = {QStringLiteral("Un bloque"), QStringLiteral("Medio bloque"),
                              QStringLiteral("Cuarto bloque")};
    auto* bus = c<QComboBox>(QStringLiteral("CRAMBus"));
    cambiar(QStringLiteral("CRAMBus=") + busMostrado);

    auto* campo = c<QLineEdit>(caja);
    mostrarPagina(campo);
    // The box needs the focus and its page in front, as the changes are made with real keys.
    // Selecting the whole text lets one Backspace empty it.
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QString());
    QCOMPARE(itemsDe(bus), tres);  // an empty text changes nothing

    QTest::keyClicks(campo, QStringLiteral("1"));
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QStringLiteral("1"));
    // A block of one word cannot be split in four, so the third width goes. If it was the chosen
    // one, the list falls back to "Un bloque"; "Medio bloque" stays chosen.
    QCOMPARE(itemsDe(bus), tres.mid(0, 2));
    QCOMPARE(bus->currentText(), busDespues);

    QTest::keyClicks(campo, QStringLiteral("6"));
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QStringLiteral("16"));
    QCOMPARE(itemsDe(bus), tres);
    // The third width is offered again with 16 words, but the earlier choice does not come back:
    // what "1" turned into "Un bloque" remains so.
    QCOMPARE(bus->currentText(), busDespues);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

// The limit lies at 4: up to 3 there are two widths, from 4 on three. The number of twenty digits,
// beyond any 64-bit integer, must count as large rather than as an error, and "000" counts as
// zero.
void VentanaTest::reglaBus_data() {
    QTest::addColumn<QString>("tamBloque");
    QTest::addColumn<int>("anchos");
    QTest::newRow("1") << QStringLiteral("1") << 2;
    QTest::newRow("3") << QStringLiteral("3") << 2;
    QTest::newRow("4") << QStringLiteral("4") << 3;
    QTest::newRow("8") << QStringLiteral("8") << 3;
    QTest::newRow("demasiadas cifras") << QStringLiteral("99999999999999999999") << 3;
    QTest::newRow("ceros") << QStringLiteral("000") << 2;
}

void VentanaTest::reglaBus() {
    QFETCH(QString, tamBloque);
    QFETCH(int, anchos);
    cambiar(QStringLiteral("EDatosTamBloque=") + tamBloque);
    auto* bus = c<QComboBox>(QStringLiteral("CRAMBus"));
    QCOMPARE(bus->count(), anchos);
    // The second width is there in every row, so the rule shortens the list from its end and the
    // two first indexes keep their meaning.
    QCOMPARE(bus->itemText(1), QStringLiteral("Medio bloque"));
    QCOMPARE(bus->currentText(), QStringLiteral("Un bloque"));
}

void VentanaTest::reglaTipoRAM_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("bus");
    QTest::newRow("bus más ancho") << QStringLiteral("Bus más ancho") << true;
    QTest::newRow("agrupada en bancos") << QStringLiteral("Agrupada en bancos") << false;
    QTest::newRow("simple") << QStringLiteral("Simple") << false;
}

void VentanaTest::reglaTipoRAM() {
    QFETCH(QString, tipo);
    QFETCH(bool, bus);
    // The wide bus comes first so that the width is chosen while its list is enabled; the row's
    // own type is set last. The width must survive the change, enabled or not.
    cambiar(QStringLiteral("CRAMTipo=Bus más ancho;CRAMBus=Medio bloque;CRAMTipo=") + tipo);
    QCOMPARE(c(QStringLiteral("CRAMBus"))->isEnabled(), bus);
    QCOMPARE(c(QStringLiteral("LCRAMBus"))->isEnabled(), bus);
    QCOMPARE(textoDe(c(QStringLiteral("CRAMBus"))), QStringLiteral("Medio bloque"));
}

// The two lists of a pair add up to 100, so the expected text is 100 less the value set. The last
// column tells whether reads and writes can be chosen: with 0 % for the data cache they cannot,
// since the code cache takes no write requests.
void VentanaTest::porcentajes_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("socio");
    QTest::addColumn<QString>("textoSocio");
    QTest::addColumn<bool>("grupo");
    QTest::newRow("código 100") << QStringLiteral("CPCC=100 %") << QStringLiteral("CPCD")
                                << QStringLiteral("0 %") << false;
    QTest::newRow("código 5") << QStringLiteral("CPCC=5 %") << QStringLiteral("CPCD")
                              << QStringLiteral("95 %") << true;
    QTest::newRow("código 0") << QStringLiteral("CPCC=0 %") << QStringLiteral("CPCD")
                              << QStringLiteral("100 %") << true;
    QTest::newRow("código 35") << QStringLiteral("CPCC=35 %") << QStringLiteral("CPCD")
                               << QStringLiteral("65 %") << true;
    QTest::newRow("datos 0") << QStringLiteral("CPCD=0 %") << QStringLiteral("CPCC")
                             << QStringLiteral("100 %") << false;
    // The first change disables the group and the second has to enable it again, this time started
    // from the partner list.
    QTest::newRow("datos 100 tras código 100")
        << QStringLiteral("CPCC=100 %;CPCD=100 %") << QStringLiteral("CPCC")
        << QStringLiteral("0 %") << true;
    QTest::newRow("código 5 tras datos 0")
        << QStringLiteral("CPCD=0 %;CPCC=5 %") << QStringLiteral("CPCD") << QStringLiteral("95 %")
        << true;
    QTest::newRow("lecturas 100") << QStringLiteral("CPL=100 %") << QStringLiteral("CPE")
                                  << QStringLiteral("0 %") << true;
    QTest::newRow("escrituras 35")
        << QStringLiteral("CPE=35 %") << QStringLiteral("CPL") << QStringLiteral("65 %") << true;
    // A list can be set from code even while disabled, and its partner must follow it: 0 % of
    // writes gives 100 % of reads with the group still off.
    QTest::newRow("lecturas con el grupo apagado")
        << QStringLiteral("CPCC=100 %;CPE=0 %") << QStringLiteral("CPL") << QStringLiteral("100 %")
        << false;
}

void VentanaTest::porcentajes() {
    QFETCH(QString, cambios);
    QFETCH(QString, socio);
    QFETCH(QString, textoSocio);
    QFETCH(bool, grupo);
    cambiar(cambios);
    QCOMPARE(textoDe(c(socio)), textoSocio);
    // The group and its parts are asked one by one, so a rule that disabled the lists and forgot
    // the labels would fail with the part's name.
    for (const char* parte : {"GroupBox8", "CPL", "CPE", "LCPL", "LCPE"}) {
        QVERIFY2(c(QLatin1String(parte))->isEnabled() == grupo, parte);
    }
    // The destination group itself is never disabled.
    QVERIFY(c(QStringLiteral("CPCC"))->isEnabled());
    QVERIFY(c(QStringLiteral("CPCD"))->isEnabled());
}

// The last column names the controls that the mode enables; those of the other modes in the test's
// list must be disabled. The random mode needs no data of its own, so its list is empty.
void VentanaTest::modosGenerador_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("habilitados");
    QTest::newRow("al azar") << QStringLiteral("RBAzar") << QStringList{};
    QTest::newRow("archivo") << QStringLiteral("RBArchivo")
                             << QStringList{QStringLiteral("EGArchivo"), QStringLiteral("BAbrir")};
    QTest::newRow("secuenciales") << QStringLiteral("RBSecuenciales")
                                  << QStringList{QStringLiteral("EGInicio"),
                                                 QStringLiteral("EGIncremento")};
    QTest::newRow("repetición") << QStringLiteral("RBRepeticiones")
                                << QStringList{QStringLiteral("CGRepeticion")};
}

void VentanaTest::modosGenerador() {
    QFETCH(QString, radio);
    QFETCH(QStringList, habilitados);
    // From another mode, with the reads-and-writes group off: the mode leaves it alone.
    cambiar(QStringLiteral("CPCC=100 %;RBRepeticiones;RBArchivo;EGArchivo=a.txt;EGInicio=7"));
    // The preparation ended in the file mode, so for three of the rows this is a change of mode;
    // for the file row the option is already chosen and the state must simply hold.
    cambiar(radio);
    QVERIFY(c<QRadioButton>(radio)->isChecked());
    for (const char* control :
         {"EGArchivo", "BAbrir", "EGInicio", "EGIncremento", "CGRepeticion"}) {
        const QString nombre = QLatin1String(control);
        const bool esperado = habilitados.contains(nombre);
        QVERIFY2(c(nombre)->isEnabled() == esperado, control);
        // Labels are named with an L before the control's name, as LEGInicio for EGInicio. A
        // control without such a label gives null here and the check is passed over.
        if (QWidget* rotulo = c(QStringLiteral("L") + nombre)) {
            QVERIFY2(rotulo->isEnabled() == esperado, control);
        }
    }
    QVERIFY(!c(QStringLiteral("GroupBox8"))->isEnabled());
    // The file name and the start address were written before the mode changed, and a mode that
    // disables their boxes must not clear them.
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), QStringLiteral("a.txt"));
    QCOMPARE(textoDe(c(QStringLiteral("EGInicio"))), QStringLiteral("7"));
}

// A row changes one or more pages, presses one page's button for default values and lists what the
// controls must show after it. Some items belong to other pages, to show how far that button
// reaches.
void VentanaTest::predeterminados_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("esperado");  // control=texto:habilitado (1 or 0)
    // The block of 16 is typed in L2 and so reaches the three caches; the code cache's defaults
    // must bring it back to 8 in all of them. The bus width belongs to the RAM page and keeps
    // "Cuarto bloque", disabled because the RAM is simple.
    QTest::newRow("código, con el bloque tecleado en L2")
        << QStringLiteral(
               "CCodTipo=Asociativa por conjuntos;ECodVias=4;ECodTamanio=1024;"
               "ECodVelocidad=9;CCodPolReemplazo=Aleatoria;EL2TamBloque=16;"
               "CRAMBus=Cuarto bloque")
        << QStringLiteral("BCodPredeterminados")
        << QStringLiteral(
               "CCodTipo=Mapeo directo:1;ECodVias=1:0;LECodVias=Vías:0;"
               "ECodTamanio=256:1;ECodTamBloque=8:1;EDatosTamBloque=8:1;"
               "EL2TamBloque=8:1;ECodVelocidad=2:1;CCodPolReemplazo=LRU:0;"
               "CCodPolEscAcierto=:0;CCodPolEscFallo=:0;CRAMBus=Cuarto bloque:0");
    // The block of 2 typed here is shared too, so the other two caches must return to 8 with the
    // data cache. Unlike the code cache's, these write policies are enabled and have defaults of
    // their own.
    QTest::newRow("datos") << QStringLiteral(
                                  "CDatosTipo=Asociativa total;EDatosTamanio=64;EDatosVelocidad=1;"
                                  "CDatosPolEscAcierto=Post escritura;"
                                  "CDatosPolEscFallo=Ubicación en escritura;EDatosTamBloque=2")
                           << QStringLiteral("BDatosPredeterminados")
                           << QStringLiteral(
                                  "CDatosTipo=Mapeo directo:1;EDatosVias=1:0;EDatosTamanio=256:1;"
                                  "EDatosTamBloque=8:1;ECodTamBloque=8:1;EL2TamBloque=8:1;"
                                  "EDatosVelocidad=2:1;CDatosPolReemplazo=LRU:0;"
                                  "CDatosPolEscAcierto=Escritura directa:1;"
                                  "CDatosPolEscFallo=No ubicación en escritura:1");
    QTest::newRow("L2") << QStringLiteral(
                               "CL2Tipo=Asociativa por conjuntos;EL2Vias=2;EL2Tamanio=2048;"
                               "EL2Velocidad=7;CL2PolEscAcierto=Post escritura")
                        << QStringLiteral("BL2Predeterminados")
                        << QStringLiteral(
                               "CL2Tipo=Mapeo directo:1;EL2Vias=1:0;EL2Tamanio=512:1;"
                               "EL2TamBloque=8:1;EL2Velocidad=4:1;CL2PolReemplazo=LRU:0;"
                               "CL2PolEscAcierto=Escritura directa:1");
    // The bus list keeps its items: with two-word blocks it offers two widths still.
    QTest::newRow("RAM")
        << QStringLiteral(
               "ECodTamBloque=2;CRAMTipo=Bus más ancho;CRAMBus=Medio bloque;"
               "ERAMTamanio=1024;ERAMTamVirtual=64;ERAMCD=5;ERAMCL=6;ERAMCE=7")
        << QStringLiteral("BRAMPredeterminados")
        << QStringLiteral(
               "CRAMTipo=Simple:1;CRAMBus=Un bloque:0;LCRAMBus=Ancho de bus:0;"
               "ERAMTamanio=16777216:1;ERAMTamVirtual=2048:1;ERAMCD=1:1;ERAMCL=3:1;"
               "ERAMCE=1:1;ECodTamBloque=2:1");
    // Each value starts away from its default, so a field the button forgot would show.
    QTest::newRow("disco")
        << QStringLiteral(
               "EDiscoTamSector=1024;EDiscoSectores=8;EDiscoPistas=9;EDiscoCaras=1;"
               "EDiscoRPM=7200;CDiscoBus=8 palabras")
        << QStringLiteral("BDiscoPredeterminados")
        << QStringLiteral(
               "EDiscoTamSector=512:1;EDiscoSectores=64:1;EDiscoPistas=1024:1;"
               "EDiscoCaras=2:1;EDiscoRPM=5400:1;CDiscoBus=1 palabra:1");
}

void VentanaTest::predeterminados() {
    QFETCH(QString, cambios);
    QFETCH(QString, boton);
    QFETCH(QString, esperado);
    // A request gives the session a count and results to keep, which the end of the test compares
    // with those stored here.
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("100"));
    const TResultados resultados = ventana_->sesion().resultados();

    cambiar(cambios);
    pulsar(boton);

    for (const QString& item : esperado.split(QLatin1Char(';'))) {
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        // The name ends at the first = and the flag follows the last colon. For "ECodVias=1:0" the
        // positions are 8 and 10, which gives a text of one character, "1", and the flag "0".
        // "CCodPolEscAcierto=:0" gives a text of length zero.
        const qsizetype dos = item.lastIndexOf(QLatin1Char(':'));
        const QString nombre = item.left(igual);
        QWidget* w = c(nombre);
        QVERIFY2(w, qPrintable(nombre));
        QCOMPARE(textoDe(w), item.mid(igual + 1, dos - igual - 1));
        QVERIFY2(w->isEnabled() == (item.mid(dos + 1) == QLatin1String("1")), qPrintable(item));
    }
    if (boton == QLatin1String("BRAMPredeterminados")) {
        // The defaults do not touch the block size, which is still 2, so the list must not grow
        // back to three widths when the RAM page is reset.
        QCOMPARE(c<QComboBox>(QStringLiteral("CRAMBus"))->count(), 2);
    }
    // Defaults only touch the page: nothing is validated or rebuilt.
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    // Compares with the results taken before the changes: new defaults on the page do not
    // recompute anything until they are applied.
    QCOMPARE(ventana_->sesion().resultados().ETiempoAcceso, resultados.ETiempoAcceso);
    QCOMPARE(ventana_->sesion().resultados().EFalloL2, resultados.EFalloL2);
}

// The one value these defaults leave alone is the file name: the mode returns to random, which
// disables the box, but the path stays in it for the next time. The group of reads and writes, off
// because of the 100 % of code requests, must come back as the proportion returns to 10 %.
void VentanaTest::predeterminadosGeneradorConservaArchivo() {
    cambiar(
        QStringLiteral("RBArchivo;EGArchivo=/tmp/pedidos.txt;CPCC=100 %;CPL=35 %;"
                       "EGInicio=3;EGIncremento=2;CGRepeticion=80 %"));
    pulsar(QStringLiteral("BGPredeterminados"));
    QVERIFY(c<QRadioButton>(QStringLiteral("RBAzar"))->isChecked());
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), QStringLiteral("/tmp/pedidos.txt"));
    QVERIFY(!c(QStringLiteral("EGArchivo"))->isEnabled());
    QVERIFY(!c(QStringLiteral("BAbrir"))->isEnabled());
    QVERIFY(c(QStringLiteral("GroupBox8"))->isEnabled());
    QVERIFY(c(QStringLiteral("LCPL"))->isEnabled());
    const QStringList esperados = {
        QStringLiteral("CPCC=10 %"),        QStringLiteral("CPCD=90 %"),
        QStringLiteral("CPL=90 %"),         QStringLiteral("CPE=10 %"),
        QStringLiteral("EGInicio=0"),       QStringLiteral("EGIncremento=5"),
        QStringLiteral("CGRepeticion=50 %")};
    for (const QString& e : esperados) {
        // "CPCC=10 %" parts into the control's name and its text; no value here holds a second =.
        const QStringList partes = e.split(QLatin1Char('='));
        QCOMPARE(textoDe(c(partes[0])), partes[1]);
    }
    for (const char* apagado :
         {"EGInicio", "LEGInicio", "EGIncremento", "CGRepeticion", "LCGRepeticion", "LEGArchivo"}) {
        QVERIFY2(!c(QLatin1String(apagado))->isEnabled(), apagado);
    }
    // The configuration read from the window must agree with what the options show.
    QVERIFY(ventana_->configuracion().modo() == ModoGenerador::Azar);
}

// --- Key filters ---------------------------------------------------------------------------------

void VentanaTest::filtroNumerico_data() {
    // The boxes for numbers carry the filter. EGArchivo is the counterexample: a path needs
    // letters, points and signs, so there the same keys must go in untouched.
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("filtrada");
    for (const char* caja :
         {"ECodVias",        "ECodTamanio",     "ECodTamBloque", "ECodVelocidad", "EDatosVias",
          "EDatosTamanio",   "EDatosVelocidad", "EL2Vias",       "EL2Tamanio",    "EL2Velocidad",
          "ERAMTamanio",     "ERAMTamVirtual",  "ERAMCD",        "ERAMCL",        "ERAMCE",
          "EDiscoTamSector", "EDiscoSectores",  "EDiscoPistas",  "EDiscoCaras",   "EDiscoRPM",
          "EGInicio",        "EGIncremento",    "EDir",          "ECantCiclos"}) {
        QTest::newRow(caja) << QString::fromLatin1(caja) << true;
    }
    QTest::newRow("EGArchivo") << QStringLiteral("EGArchivo") << false;
}

// Types a mix of digits, letters, signs and a blank after an existing "1", and then deletes one
// character. The deletion shows that the filter stops unwanted characters without stopping the
// editing keys.
void VentanaTest::filtroNumerico() {
    QFETCH(QString, caja);
    QFETCH(bool, filtrada);
    // Enables the file box; the boxes of the other modes are enabled one by one below.
    cambiar(QStringLiteral("RBArchivo"));
    auto* campo = c<QLineEdit>(caja);
    campo->setEnabled(true);  // typing is what is tested here, whatever the mode
    campo->setText(QStringLiteral("1"));
    mostrarPagina(campo);
    campo->setFocus();
    // Puts the cursor after the "1" without selecting it, so that the keys add to the text instead
    // of replacing it.
    campo->end(false);
    QTest::keyClicks(campo, QStringLiteral("2a-, 3.x"));
    // Of "2a-, 3.x" the filter lets through the 2 and the 3, hence "123"; a character refused does
    // not block those after it.
    QCOMPARE(campo->text(), filtrada ? QStringLiteral("123") : QStringLiteral("12a-, 3.x"));
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), filtrada ? QStringLiteral("12") : QStringLiteral("12a-, 3."));
}

// Editing keys keep working, and text that reaches the box by other ways than typing is
// filtered too.
void VentanaTest::filtroNumericoEdicionYPegado() {
    auto* campo = c<QLineEdit>(QStringLiteral("EDir"));
    campo->setFocus();
    campo->setText(QStringLiteral("1234"));
    // From the start of "1234" Delete removes the 1. Right then passes the 2, and the 9 goes in
    // behind it: "2934".
    campo->setCursorPosition(0);
    QTest::keyClick(campo, Qt::Key_Delete);
    QCOMPARE(campo->text(), QStringLiteral("234"));
    QTest::keyClick(campo, Qt::Key_Right);
    QTest::keyClick(campo, Qt::Key_9);
    QCOMPARE(campo->text(), QStringLiteral("2934"));
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), QStringLiteral("293"));

    QApplication::clipboard()->setText(QStringLiteral("-5"));
    // A paste with one wrong character is refused whole: "-5" is not reduced to its 5. The same
    // holds for "4e2" pasted with the keys and for " 7" inserted from code, so the text stays
    // "293" throughout.
    campo->paste();
    QCOMPARE(campo->text(), QStringLiteral("293"));
    QApplication::clipboard()->setText(QStringLiteral("4e2"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("293"));
    campo->insert(QStringLiteral(" 7"));
    QCOMPARE(campo->text(), QStringLiteral("293"));
    QApplication::clipboard()->setText(QStringLiteral("56"));
    campo->paste();
    // After End and Backspace the cursor was left at the end and the refused texts did not move
    // it, so "56" is appended.
    QCOMPARE(campo->text(), QStringLiteral("29356"));
}

void VentanaTest::filtroListas_data() {
    QTest::addColumn<QString>("lista");
    for (const char* lista :
         {"CCodTipo", "CCodPolReemplazo", "CDatosTipo", "CDatosPolReemplazo", "CDatosPolEscAcierto",
          "CDatosPolEscFallo", "CL2Tipo", "CL2PolReemplazo", "CL2PolEscAcierto", "CL2PolEscFallo",
          "CRAMTipo", "CRAMBus", "CDiscoBus", "CPCC", "CPCD", "CPL", "CPE", "CGRepeticion",
          "CTipoPedido"}) {
        QTest::newRow(lista) << QString::fromLatin1(lista);
    }
}

void VentanaTest::filtroListas() {
    QFETCH(QString, lista);
    auto* combo = c<QComboBox>(lista);
    // Some of the lists are disabled at the start, such as the replacement policies under direct
    // mapping, and would ignore the keys; what is tested here is the filter and not the page's
    // rule.
    combo->setEnabled(true);
    mostrarPagina(combo);
    combo->setFocus();
    const QString antes = combo->currentText();
    const TConfiguracion configuracion = ventana_->configuracion();
    // Every character that begins an item would otherwise jump to it.
    // Initials of other items first: one that matched would already move the list.
    QString teclas;
    // For a list at "LRU" with "Aleatoria" and "Pseudoaleatoria" the keys are A, P and, last, L.
    // Starting with the initial of the item shown could match it and hide a search that works.
    for (const QString& item : itemsDe(combo)) {
        if (item.front() != antes.front()) teclas += item.front();
    }
    teclas += antes.front();
    for (const QChar tecla : teclas) {
        QTest::keyClicks(combo, QString(tecla));
        QCOMPARE(combo->currentText(), antes);
    }
    // Backspace and the blank are characters too; the blank would open the list.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Space);
    // A blank that got through would have opened the popup, even with the item unchanged.
    QVERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), antes);

    // Nor does the open list search as it is typed into.
    combo->showPopup();
    QAbstractItemView* vista = combo->view();
    // The popup is a window of its own; keys sent before it is exposed would prove nothing about
    // the open list.
    QVERIFY(QTest::qWaitForWindowExposed(vista->window()));
    for (const QChar tecla : teclas) QTest::keyClicks(vista, QString(tecla));
    // Return accepts the highlighted item. Had a typed letter moved the highlight, the list would
    // now change its choice, so this turns a silent move into a failure.
    QTest::keyClick(vista, Qt::Key_Return);
    QCOMPARE(combo->currentText(), antes);
    QVERIFY(ventana_->configuracion() == configuracion);

    // Choosing with the arrows still works.
    QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    // The key depends on the position: Down when an item follows, Up from the last one, as with
    // "No ubicación en escritura". Either way there is an item to move to, so the text has to
    // change.
    QVERIFY(combo->currentText() != antes);
}

// --- Requests ------------------------------------------------------------------------------------

void VentanaTest::procesarPedidoEscrito() {
    // The diagram with its legend and nothing lit, kept to recognise the same state after a later
    // request.
    const QImage limpia = c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen();
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));

    // The first request after start: a code read at 0 goes down to the disk.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7029"));
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("7029"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaRAM"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));
    // The field and the stepper's own count must agree: 7029 cycles, none of them walked yet.
    QCOMPARE(ventana_->visualizador().ciclosRestantes(), 7029);

    // Step a little, then the next request clears the diagram, the text and the position.
    pulsar(QStringLiteral("BAvanzar"));
    QVERIFY(!textoDe(c(QStringLiteral("Memo1"))).isEmpty());
    QVERIFY(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen() != limpia);

    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    // Words 0 to 7 share a block of 8, which the first request brought in, so address 1 is found
    // in the code cache and takes 3 cycles in place of 7029.
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("3"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), QString());
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen(), limpia);
    // The average over both requests: (7029 + 3) / 2 = 3516. One request of the two went down to
    // L2 and RAM, so both frequencies fall from 1 to 0.5.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("3516"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))),
             QStringLiteral("0") + s + QStringLiteral("5"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaRAM"))),
             QStringLiteral("0") + s + QStringLiteral("5"));

    // The last addressable word is still in range.
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("33554431"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    // The disk holds 512 x 64 x 1024 x 2 = 67108864 bytes, or 33554432 words of 2 bytes. Addresses
    // start at 0, so 33554431 is the last, and the count of 3 shows that it was accepted.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 3);
}

void VentanaTest::procesarPedidoRechazado_data() {
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<QString>("mensaje");  // empty: any conversion message
    // The first address past the end: the message gives the number of words, which is one more
    // than the highest address.
    QTest::newRow("fuera de rango")
        << QStringLiteral("33554432")
        << QStringLiteral("Dirección fuera de rango (33554432 palabras)");
    QTest::newRow("vacía") << QString() << QString();
    // 99999999999 exceeds a 32-bit integer, so it fails when converted and gets a different
    // message from a number that is merely out of range.
    QTest::newRow("demasiado grande") << QStringLiteral("99999999999") << QString();
}

// A request is processed and stepped once, so every part of the window shows something that a
// careless refusal would wipe: position 1, a lit diagram, a description and results. Both are
// stored to compare after the refused request.
void VentanaTest::procesarPedidoRechazado() {
    QFETCH(QString, direccion);
    QFETCH(QString, mensaje);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    const QImage pintada = c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen();
    const QString memo = textoDe(c(QStringLiteral("Memo1")));

    procesar(QStringLiteral("Lectura a Cache Datos"), direccion);

    QCOMPARE(dialogos_->mensajes.size(), 1);
    // An empty expectation leaves the wording open; for those rows the test asks for one message,
    // whatever it says.
    if (!mensaje.isEmpty()) QCOMPARE(dialogos_->mensajes.first(), mensaje);
    // Nothing changed: stepper, diagram, description and results are the previous request's.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), memo);
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen(), pintada);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("7029"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
}

void VentanaTest::obtenerPedidoGenerado() {
    // Sequential addresses from 0 in steps of 5, all of them code reads.
    cambiar(
        QStringLiteral("RBSecuenciales;CPCC=100 %;CTipoPedido=Escritura a Cache Datos;EDir=77"));
    // The mode and the proportions chosen on the page reach the generator when they are applied,
    // so this comes before asking for a request.
    pulsar(QStringLiteral("BGAplicar"));
    QVERIFY(dialogos_->mensajes.isEmpty());

    pulsar(QStringLiteral("BObtenerDir"));
    // The first address is 5 and not 0: the step of 5 is added to the start before the address is
    // handed out. The next one is 10.
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("5"));
    // The write and the address 77 set at the beginning must be replaced by the generated request,
    // so that the fields show what was processed.
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Lectura a Cache Código"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))),
             QString::number(ventana_->visualizador().ciclosRestantes()));
    QVERIFY(ventana_->visualizador().ciclosRestantes() > 0);
    // With a single request the average access time equals the cycles of that request.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), textoDe(c(QStringLiteral("ECR"))));

    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("10"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 2);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

void VentanaTest::abrirArchivoYReproducirlo() {
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("pedidos.txt"));
    {
        // The inner block closes the file before the window opens it, so that the text is written
        // out in full.
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // Two requests with different separators, a blank and a comma, and with CR and LF at the
        // line ends. The checks below show that 2 is a data read and 3 a data write.
        archivo.write("2 40\r\n3,1000\r\n");
    }
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->archivos << ruta;
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->filtros, QStringList{QStringLiteral("Archivos de texto (*.txt)")});
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    // The requests are loaded as soon as the file is chosen, before any apply.
    QCOMPARE(ventana_->sesion().pedidosArchivo().size(), size_t{2});
    QVERIFY(dialogos_->mensajes.isEmpty());

    // Another page's button does as well as the generator's own to put the file mode into effect.
    pulsar(QStringLiteral("BDatosAplicar"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("40"));
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Lectura a Cache Datos"));
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("1000"));
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Escritura a Cache Datos"));
    const QString ecr = textoDe(c(QStringLiteral("ECR")));

    // Past the end: only the message, every time.
    pulsar(QStringLiteral("BObtenerDir"));
    pulsar(QStringLiteral("BObtenerDir"));
    // Both presses give the same message: the end is neither forgotten nor followed by a fresh
    // start from the first request.
    QCOMPARE(dialogos_->mensajes,
             (QStringList{QStringLiteral("Fin de archivo"), QStringLiteral("Fin de archivo")}));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("1000"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), ecr);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 2);

    // A cancelled dialog changes nothing.
    pulsar(QStringLiteral("BAbrir"));
    // The fake's queue held one path and the first opening took it, so this second press received
    // nullopt, as from a user who cancels.
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    QCOMPARE(ventana_->sesion().pedidosArchivo().size(), size_t{2});
}

// The chosen name stays in its box although the file cannot be read, so the user sees what was
// tried; no requests are kept and one message is given.
void VentanaTest::abrirArchivoFallido() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("no-existe.txt"));
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->archivos << ruta;
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    QVERIFY(ventana_->sesion().pedidosArchivo().empty());
}

// --- Stepping
// --------------------------------------------------------------------------------------

void VentanaTest::pasosDesdeLaVentana() {
    // A code read at 0 after start takes 7029 cycles, long enough for the jumps below. At every
    // stop the current cycle and those remaining add up to 7029.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));
    const QString primero = textoDe(c(QStringLiteral("Memo1")));
    QVERIFY(!primero.isEmpty());
    // The code cache receives the request: its frame is lit.
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().pixel(104, 80), kRojo);

    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("100"));
    // The number of cycles per press is taken when the field is left, not as it is typed; without
    // this call a press would still move one cycle.
    salirDe(QStringLiteral("ECantCiclos"));
    QCOMPARE(ventana_->ciclosPorPaso(), 100);
    pulsar(QStringLiteral("BAvanzar"));
    pulsar(QStringLiteral("BAvanzar"));
    // From cycle 1, two presses of 100 lead to 201, and 7029 - 201 = 6828 remain. One press back
    // gives 101.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("201"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("6828"));
    pulsar(QStringLiteral("BRetroceder"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("101"));

    // Back past the start stops at the first cycle (after the warning for a long press).
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("5000"));
    salirDe(QStringLiteral("ECantCiclos"));
    pulsar(QStringLiteral("BRetroceder"));
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("Esta operación demorará unos segundos...")});
    // Clears the warning so that the last check of the test speaks of the press with 0 alone.
    dialogos_->mensajes.clear();
    // 101 - 5000 lies far before the start. Going back stops at 1, not at the 0 shown before the
    // first step.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));

    // 0 per press does nothing at all.
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("0"));
    salirDe(QStringLiteral("ECantCiclos"));
    // At cycle 1 there is a description to compare; a press with 0 must not even redraw it as
    // something else.
    const QString memo = textoDe(c(QStringLiteral("Memo1")));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), memo);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

// A page of 16777216 words read at 1000 cycles a word and written back: a timeline of more
// than 2^32 cycles, which the fields count and show whole.
void VentanaTest::pasosSobreMilesDeMillonesDeCiclos() {
    // The page now equals the whole RAM, 16777216 words, so just one fits. Addresses 0 and
    // 16777216 lie in different pages, and the second request has to drive out the page that the
    // first one wrote to.
    cambiar(QStringLiteral("ERAMTamVirtual=16777216;ERAMCL=1000"));
    pulsar(QStringLiteral("BRAMAplicar"));
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(QLatin1Char('|'))));
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("0"));
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("16777216"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    const int64_t total = ventana_->visualizador().ciclosRestantes();
    // Leaves room for two presses of 2000000000 with at least a cycle to spare, so the second
    // cannot run into the end of the request.
    QVERIFY(total > int64_t{4} * 1000 * 1000 * 1000 + 1);
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(total));

    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("2000000000"));
    salirDe(QStringLiteral("ECantCiclos"));
    pulsar(QStringLiteral("BAvanzar"));
    dialogos_->mensajes.clear();  // the warning of a long press
    pulsar(QStringLiteral("BAvanzar"));
    // Two presses reach 4000000000, beyond the 2147483647 of a signed 32-bit integer; a count kept
    // in one would show a wrong or negative number here.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("4000000000"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(total - 4000000000));
    QVERIFY(!textoDe(c(QStringLiteral("Memo1"))).isEmpty());
}

// The warning begins above 500 cycles a press. It depends on the number asked for and not on the
// cycles left, though the last row goes beyond both.
void VentanaTest::pasosAviso_data() {
    QTest::addColumn<QString>("ciclos");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("500") << QStringLiteral("500") << false;
    QTest::newRow("501") << QStringLiteral("501") << true;
    QTest::newRow("más que el pedido entero") << QStringLiteral("100000") << true;
}

void VentanaTest::pasosAviso() {
    QFETCH(QString, ciclos);
    QFETCH(bool, aviso);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(ciclos);
    salirDe(QStringLiteral("ECantCiclos"));
    QString memoAlAvisar;
    QString ecaAlAvisar;
    // Runs inside the window's call to show the message, when the steps have yet to be made. It
    // copies the two fields so that they can be checked after the press is over.
    dialogos_->alMostrar = [&](const QString&) {
        memoAlAvisar = textoDe(c(QStringLiteral("Memo1")));
        ecaAlAvisar = textoDe(c(QStringLiteral("ECA")));
    };
    pulsar(QStringLiteral("BAvanzar"));
    const qint64 n = ciclos.toLongLong();
    if (aviso) {
        QCOMPARE(dialogos_->mensajes,
                 QStringList{QStringLiteral("Esta operación demorará unos segundos...")});
        // The text that asks to wait is already in place when the warning appears, and the
        // position is still 0: the steps come after the box is closed.
        QCOMPARE(memoAlAvisar, QStringLiteral("ESPERE............"));
        QCOMPARE(ecaAlAvisar, QStringLiteral("0"));
    } else {
        QVERIFY(dialogos_->mensajes.isEmpty());
    }
    // The position stops at the request's 7029 cycles. For 501 the fields show 501 and 6528; for
    // 100000 they show 7029 and 0.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QString::number(qMin<qint64>(n, 7029)));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(qMax<qint64>(7029 - n, 0)));
    // The closing text appears when the press goes past the last cycle, which of these rows 100000
    // alone does.
    if (n > 7029) {
        QCOMPARE(textoDe(c(QStringLiteral("Memo1"))),
                 QStringLiteral("ATENCION DEL PEDIDO FINALIZADA"));
    }
}

void VentanaTest::cantidadCiclosInvalida_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("vacío") << QString();
    QTest::newRow("demasiado grande") << QStringLiteral("99999999999");
}

// A valid 7 is stored first, so that the test can tell a kept value from the start-up value of 1.
// An empty or too large number then gives one message and leaves 7 in force.
void VentanaTest::cantidadCiclosInvalida() {
    QFETCH(QString, texto);
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("7"));
    salirDe(QStringLiteral("ECantCiclos"));
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(texto);
    salirDe(QStringLiteral("ECantCiclos"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QVERIFY(dialogos_->mensajes.first().contains(texto));
    QCOMPARE(ventana_->ciclosPorPaso(), 7);
}

void VentanaTest::modoPorPedidoConservaPosicion() {
    // The controls for moving through a request, with their labels; the mode by requests disables
    // them together, and the mode by cycles enables them again.
    const QStringList ocho = {QStringLiteral("LECantCiclos"), QStringLiteral("LECA"),
                              QStringLiteral("LECR"),         QStringLiteral("ECantCiclos"),
                              QStringLiteral("ECA"),          QStringLiteral("ECR"),
                              QStringLiteral("BRetroceder"),  QStringLiteral("BAvanzar")};
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    pulsar(QStringLiteral("BAvanzar"));

    // Clicked straight away, with no change of page: processing and stepping have already brought
    // the main page forward.
    QTest::mouseClick(c(QStringLiteral("RadioButton1")), Qt::LeftButton);
    for (const QString& nombre : ocho) QVERIFY2(!c(nombre)->isEnabled(), qPrintable(nombre));
    QVERIFY(c(QStringLiteral("Button1"))->isEnabled());
    // The position reached is still shown while the controls are off: 2 cycles walked and 7029 - 2
    // = 7027 remaining.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("2"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7027"));

    // Requests are still processed in this mode.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    // Address 1 is in the block already brought in, so 3 cycles replace the 7027 left of the
    // request before.
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("3"));

    QTest::mouseClick(c(QStringLiteral("RadioButton2")), Qt::LeftButton);
    for (const QString& nombre : ocho) QVERIFY2(c(nombre)->isEnabled(), qPrintable(nombre));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    // The request processed in the other mode can be stepped as usual: one press takes it from 0
    // to 1 and leaves 2 of its 3 cycles.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("2"));
}

// --- System settings
// -------------------------------------------------------------------------------

void VentanaTest::tamPalabra_data() {
    // The last two columns tell the outcomes apart: the word size in force afterwards, and whether
    // the simulator was built again. A cancelled box rebuilds with the old size, while a refused
    // value does neither.
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<std::optional<QString>>("respuesta");
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<int>("tamPalabra");
    QTest::addColumn<bool>("reconstruida");
    QTest::newRow("letras") << QString() << std::optional<QString>(QStringLiteral("4a"))
                            << QStringList{QStringLiteral("Valor inválido")} << 2 << false;
    QTest::newRow("signo") << QString() << std::optional<QString>(QStringLiteral("-4"))
                           << QStringList{QStringLiteral("Valor inválido")} << 2 << false;
    QTest::newRow("regla entre niveles") << QString() << std::optional<QString>(QStringLiteral("3"))
                                         << QStringList{kReglaSector} << 2 << false;
    QTest::newRow("aceptado") << QString() << std::optional<QString>(QStringLiteral("4"))
                              << QStringList{} << 4 << true;
    QTest::newRow("cancelado reconstruye")
        << QString() << std::optional<QString>() << QStringList{} << 2 << true;
    // The value 4 is good, but the generator page lacks its file name. The message is that page's,
    // and the size goes back to 2.
    QTest::newRow("página inválida")
        << QStringLiteral("RBArchivo") << std::optional<QString>(QStringLiteral("4"))
        << QStringList{kArchivoOrigen} << 2 << false;
}

void VentanaTest::tamPalabra() {
    QFETCH(QString, cambios);
    QFETCH(std::optional<QString>, respuesta);
    QFETCH(QStringList, mensajes);
    QFETCH(int, tamPalabra);
    QFETCH(bool, reconstruida);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    cambiar(cambios);
    // Queued before the press, because the box is answered inside it. A nullopt in the queue is an
    // answer too: the user cancels.
    dialogos_->respuestas << respuesta;
    pulsar(QStringLiteral("BTamPalabra"));

    QCOMPARE(dialogos_->preguntas.size(), 1);
    QCOMPARE(dialogos_->preguntas[0].titulo, QStringLiteral("Tamaño de palabra del sistema"));
    QCOMPARE(dialogos_->preguntas[0].indicacion, QStringLiteral("Ingrese el valor en Bytes"));
    QCOMPARE(dialogos_->preguntas[0].inicial, QStringLiteral("2"));
    QCOMPARE(dialogos_->mensajes, mensajes);
    QCOMPARE(ventana_->sesion().tamPalabra(), tamPalabra);
    // One request was processed at the beginning; 0 means a new simulator and 1 the same one as
    // before.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), reconstruida ? 0 : 1);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))).isEmpty(), reconstruida);
    // The disk's 67108864 bytes hold half as many words when these grow from 2 to 4 bytes:
    // 16777216.
    if (tamPalabra == 4) QCOMPARE(ventana_->sesion().rangoDirecciones(), 16777216);
    // The next box starts from the word size in force.
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("x"));
    pulsar(QStringLiteral("BTamPalabra"));
    // The box is asked a second time with "x", which is no number. The question is recorded before
    // the answer counts, so its initial text shows the size that the first answer left.
    QCOMPARE(dialogos_->preguntas[1].inicial, QString::number(tamPalabra));
}

// Four boxes in a row on the same window: a malformed value, one refused by a page, a cancelled
// box and a zero. Unlike the word size, a frequency refused by a page is stored and comes back in
// the next box.
void VentanaTest::frecuencia() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    const QString disco = textoDe(c(QStringLiteral("EVelocidadDisco")));

    dialogos_->respuestas << std::optional<QString>(QStringLiteral("1e6"));
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->preguntas[0].titulo, QStringLiteral("Frecuencia de operación del sistema"));
    QCOMPARE(dialogos_->preguntas[0].indicacion,
             QStringLiteral("Ingrese el valor en ciclos por segundo"));
    QCOMPARE(dialogos_->preguntas[0].inicial, QStringLiteral("1000000"));
    // "1e6" would read as a million in scientific notation, but the box takes digits alone, so it
    // is refused and the frequency stays.
    QCOMPARE(dialogos_->mensajes, QStringList{QStringLiteral("Valor inválido")});
    QCOMPARE(ventana_->sesion().frecuencia(), 1000000);

    // Refused by a page: stored all the same, not applied, offered next time.
    dialogos_->mensajes.clear();
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("2000000"));
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->mensajes, QStringList{kArchivoOrigen});
    QCOMPARE(ventana_->sesion().frecuencia(), 2000000);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    // The disk speed depends on the frequency, so the unchanged text shows that the stored 2000000
    // has not been applied.
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))), disco);

    dialogos_->mensajes.clear();
    cambiar(QStringLiteral("RBAzar"));
    dialogos_->respuestas << std::optional<QString>();  // cancelled: the stored value again
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->preguntas[2].inicial, QStringLiteral("2000000"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    // Cancelling applies the value stored earlier, now that the page is valid again, and the
    // rebuilt simulator starts from 0 requests.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 0);
    const QString nuevaVelocidad = textoDe(c(QStringLiteral("EVelocidadDisco")));
    // The same 2949120 bytes a second spread over twice as many cycles give half the speed, about
    // 1.47 bytes per cycle. The L2 penalty, counted in cycles, does not move.
    QVERIFY(nuevaVelocidad != disco);
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));

    // A frequency of 0 would divide the disk speed by zero: refused with a message.
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("0"));
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    // The speed shown must still be that of the last frequency applied.
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))), nuevaVelocidad);
}

// --- Help, exit, standard texts ------------------------------------------------------------------

void VentanaTest::ayudaAbreVentanas() {
    // Pressed twice on purpose: each press opens a window of its own instead of bringing the first
    // one forward.
    pulsar(QStringLiteral("Button2"));
    pulsar(QStringLiteral("Button2"));
    const QList<TForm2*> ayudas = ventana_->findChildren<TForm2*>();
    QCOMPARE(ayudas.size(), 2);
    for (TForm2* ayuda : ayudas) {
        QVERIFY(ayuda->isWindow());
        QVERIFY(ayuda->isVisible());
        QVERIFY(!ayuda->isModal());
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("Ayuda para el uso del simulador"));
        // The page must come from the folder "help" beside the program, wherever the program lies,
        // so the path is taken apart and its folder compared with the program's own. The text is
        // checked too, since a wrong path would leave the viewer empty.
        const QString pagina = ayuda->WebBrowser1()->source().toLocalFile();
        QCOMPARE(QFileInfo(pagina).fileName(), QStringLiteral("index.htm"));
        QCOMPARE(QFileInfo(pagina).dir().dirName(), QStringLiteral("help"));
        QCOMPARE(QFileInfo(pagina).dir().absolutePath(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help")));
        QVERIFY(ayuda->WebBrowser1()->toPlainText().contains(QStringLiteral("Avanzar")));
    }
    // No window blocks the others, so the main one can still process a request.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window stays usable while they are open.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7029"));
}

void VentanaTest::salirCierra() {
    // A help window is left open to show that it does not keep the main one from closing.
    pulsar(QStringLiteral("Button2"));
    QVERIFY(ventana_->isVisible());
    pulsar(QStringLiteral("BSalir"));
    QVERIFY(!ventana_->isVisible());
}

void VentanaTest::botonesEnCastellano() {
    // Loaded before the message box is built, so that its standard buttons find the translations
    // in place.
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // The ampersand of the mnemonic is removed first, so the test does not depend on which letter
    // the translation underlines.
    QCOMPARE(caja.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
             QStringLiteral("Aceptar"));
    QCOMPARE(caja.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Cancelar"));
}

// Supplies the main function with a QApplication, which widgets need. The include after it brings
// in the code that moc makes for a Q_OBJECT class defined in a source file.
QTEST_MAIN(VentanaTest)
#include "VentanaTest.moc"
