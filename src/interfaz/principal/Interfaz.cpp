/*
 * Joins the tabbed pages, the simulation session, the diagram stepper and the secondary windows
 * into one main window. Page values are gathered into a TConfiguracion, the session does the work
 * and answers with messages and a success flag, and the window shows the messages and then the
 * results. Each processed request brings a new stepper over the session's current timeline.
 * Signals tell the outside that the hierarchy was set up, a request was processed or a step was
 * taken. tomarSesion and devolverSesion enclose the time during which the session is lent out.
 */
#include "interfaz/principal/Interfaz.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "ejercicio/ClaseArchivo.h"
#include "interfaz/principal/AccionesConfiguracion.h"
#include "interfaz/principal/AccionesEjercicio.h"
#include "interfaz/principal/AccionesExportacion.h"
#include "interfaz/comunes/Browser.h"
#include "interfaz/comunes/Colocacion.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/VentanaDiagrama.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/PaginaCache.h"
#include "interfaz/principal/PaginaDisco.h"
#include "interfaz/principal/PaginaGenerador.h"
#include "interfaz/principal/PaginaPrincipal.h"
#include "interfaz/principal/PaginaRAM.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/inspeccion/VentanaContenido.h"
#include "interfaz/ejercicios/VentanaEjercicio.h"
#include "interfaz/inspeccion/VentanaEstadisticas.h"
#include "interfaz/inspeccion/VentanaEventos.h"
#include "interfaz/experimentos/VentanaExperimentos.h"
#include "interfaz/diagrama/Visualizador.h"
#include "sesion/CamposResultado.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

constexpr int kAnchoVentana = 702;
constexpr int kAltoVentana = 547;
constexpr int kVentanaX = 199;
constexpr int kVentanaY = 140;

}  // namespace

// The order of construction matters. configuracion() reads the six configuration pages, so they
// must exist before the session is created from it. The results need the session, conectar needs
// the pages, and crearMenu needs the tab widget.
TForm1::TForm1(TDialogos& dialogos, QWidget* padre)
    : TVentanaPrincipal(padre), dialogos_(dialogos) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kTituloPrincipal));

    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    Paginas->setAccessibleName(QStringLiteral("Páginas"));
    marco->addWidget(Paginas);

    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    principal_ = new TPaginaPrincipal;
    generador_ = new TPaginaGenerador;
    codigo_ =
        new TPaginaCache(QStringLiteral("PCodigo"), QStringLiteral("Cod"), Pagina::CacheCodigo);
    datos_ = new TPaginaCache(QStringLiteral("PDatos"), QStringLiteral("Datos"), Pagina::CacheDatos);
    l2_ = new TPaginaCache(QStringLiteral("PL2"), QStringLiteral("L2"), Pagina::CacheL2);
    ram_ = new TPaginaRAM;
    disco_ = new TPaginaDisco;
    Paginas->addTab(principal_, QStringLiteral("Principal"));
    Paginas->addTab(generador_, aQt(tituloPagina(Pagina::Generador)));
    Paginas->addTab(codigo_, aQt(tituloPagina(Pagina::CacheCodigo)));
    Paginas->addTab(datos_, aQt(tituloPagina(Pagina::CacheDatos)));
    Paginas->addTab(l2_, aQt(tituloPagina(Pagina::CacheL2)));
    Paginas->addTab(ram_, aQt(tituloPagina(Pagina::RAM)));
    Paginas->addTab(disco_, aQt(tituloPagina(Pagina::Disco)));
    Paginas->setCurrentWidget(principal_);
    for (TPaginaConfiguracion* pagina : paginasConfiguracion()) {
        pagina->botonesAlFinalDeLaTabulacion();
    }

    imagen_.dibujarLeyenda(principal_->Image1->lienzo());
    // Starts from the values the pages show, so the session is built from what the user sees.
    sesion_ = std::make_unique<TSesion>(separadorDelEntorno(), configuracion(),
                                        /*clasificarFallos=*/true, /*causasFallos=*/true);
    // No request has been processed yet, so the stepper gets no timeline. pedidoProcesado replaces
    // it with one that has.
    visualizador_ = std::make_unique<TVisualizador>(
        principal_->Image1->lienzo(), nullptr, principal_->Memo1, principal_->ECA, principal_->ECR);
    // Holds until the cycle box loses the focus with a valid number in it.
    ciclosPorPaso_ = 1;
    mostrarResultados();

    conectar();
    crearMenu();
    resize(kAnchoVentana, kAltoVentana);
    move(kVentanaX, kVentanaY);
}

// The inspection windows read the session and the stepper, members that go before the widget's
// children would: the windows go first.
TForm1::~TForm1() {
    // A run still going works on the session: the window stops it and waits for it.
    delete experimentos_;
    // A window that was never opened is still a null pointer, which delete ignores.
    delete ejercicio_;
    delete contenido_;
    delete estadisticas_;
    delete eventos_;
    delete ampliado_;
}

// The pages that hold configuration values, in tab order. The main page is not among them, as it
// has requests and results instead. Gathering, showing and wiring all loop over this list, so a
// new configuration page must be added here.
std::array<TPaginaConfiguracion*, 6> TForm1::paginasConfiguracion() const {
    return {generador_, codigo_, datos_, l2_, ram_, disco_};
}

void TForm1::conectar() {
    for (TPaginaConfiguracion* pagina : paginasConfiguracion()) {
        connect(pagina->botonAplicar(), &QPushButton::clicked, this, &TForm1::BAplicarClick);
    }
    connect(codigo_->botonPredeterminados(), &QPushButton::clicked, this,
            &TForm1::valoresCacheCodigo);
    connect(datos_->botonPredeterminados(), &QPushButton::clicked, this,
            &TForm1::valoresCacheDatos);
    connect(l2_->botonPredeterminados(), &QPushButton::clicked, this, &TForm1::valoresCacheL2);
    connect(ram_->botonPredeterminados(), &QPushButton::clicked, this, &TForm1::valoresRAM);
    connect(disco_->botonPredeterminados(), &QPushButton::clicked, this, &TForm1::valoresDisco);
    connect(generador_->botonPredeterminados(), &QPushButton::clicked, this,
            &TForm1::valoresGenerador);

    // textChanged also fires when the program sets the text, unlike textEdited. The block size
    // rules therefore run on values loaded from a file or restored as defaults, not just on
    // typing.
    connect(codigo_->tamBloque(), &QLineEdit::textChanged, this, &TForm1::ECodTamBloqueChange);
    connect(datos_->tamBloque(), &QLineEdit::textChanged, this, &TForm1::EDatosTamBloqueChange);
    connect(l2_->tamBloque(), &QLineEdit::textChanged, this, &TForm1::EL2TamBloqueChange);
    connect(generador_->botonAbrir(), &QPushButton::clicked, this, &TForm1::BAbrirClick);

    TPaginaPrincipal* p = principal_;
    connect(p->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(p->BObtenerDir, &QPushButton::clicked, this, &TForm1::BObtenerDirClick);
    connect(p->BTamPalabra, &QPushButton::clicked, this, &TForm1::BTamPalabraClick);
    connect(p->BFrecuencia, &QPushButton::clicked, this, &TForm1::BFrecuenciaClick);
    connect(p->BAvanzar, &QPushButton::clicked, this, &TForm1::BAvanzarClick);
    connect(p->BRetroceder, &QPushButton::clicked, this, &TForm1::BRetrocederClick);
    connect(p->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(p->BSalir, &QPushButton::clicked, this, &TForm1::BSalirClick);
    // RadioButton1 disables the stepping controls and RadioButton2 enables them again.
    connect(p->RadioButton2, &QRadioButton::toggled, p, &TPaginaPrincipal::habilitarPasos);
    // The box is read when it loses the focus, in eventFilter, so half-typed numbers are not
    // judged at every key.
    p->ECantCiclos->installEventFilter(this);
}

void TForm1::crearMenu() {
    BMenu = new QToolButton(Paginas);
    // First: assistive technology is told of a button that opens its menu at once from the
    // moment it first hears of it (comunes/Accesibilidad.h).
    BMenu->setPopupMode(QToolButton::InstantPopup);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    BMenu->setText(QStringLiteral("&Menú"));
    BMenu->setAccessibleName(QStringLiteral("Menú"));
    BMenu->setAutoRaise(true);
    // Outside the pages' Tab order, which stays as it was; Alt+M and the shortcuts reach it.
    BMenu->setFocusPolicy(Qt::NoFocus);
    // Child of the button, which is a child of the tab widget, so the menu and the action objects
    // parented to it go when the window's children do.
    auto* menu = new QMenu(BMenu);
    menu->setObjectName(QStringLiteral("MenuPrincipal"));
    menu->setAccessibleName(QStringLiteral("Menú"));
    // Each of these objects appends its items to the menu as it is constructed, so the order of
    // these statements is the order of the menu.
    configuraciones_ = new TAccionesConfiguracion(*this, *menu);
    menu->addSeparator();
    // The files the program writes for use elsewhere, beside its own; the windows come last.
    exportaciones_ = new TAccionesExportacion(*this, *menu);
    menu->addSeparator();
    // The exercise mode changes what the processing buttons do, so it stands apart.
    ejercicios_ = new TAccionesEjercicio(*this, *menu);
    menu->addSeparator();
    // Adds one window item with its shortcut. permitirContenido and tomarSesion look items up by
    // the object name given here, so those names cannot be changed alone.
    const auto agregar = [this, menu](const char* objeto, const char* texto, const char* atajo,
                                      void (TForm1::*mostrar)()) {
        QAction* accion = menu->addAction(QString::fromUtf8(texto));
        accion->setObjectName(QString::fromUtf8(objeto));
        accion->setShortcut(QKeySequence(QString::fromUtf8(atajo)));
        // Also on the window, so the shortcut works with the menu closed.
        addAction(accion);
        connect(accion, &QAction::triggered, this, mostrar);
    };
    agregar("AContenido", kTituloContenido, "Ctrl+J", &TForm1::mostrarContenido);
    agregar("AEstadisticas", kTituloEstadisticas, "Ctrl+E", &TForm1::mostrarEstadisticas);
    agregar("AEventos", kTituloEventos, "Ctrl+L", &TForm1::mostrarEventos);
    agregar("AExperimentos", "Experimentos…", "Ctrl+R", &TForm1::mostrarExperimentos);
    agregar("AAmpliarDiagrama", kAmpliarDiagrama, "Ctrl+D", &TForm1::mostrarDiagramaAmpliado);
    BMenu->setMenu(menu);
    Paginas->setCornerWidget(BMenu, Qt::TopRightCorner);
    // The tabs keep their whole captions beside the button: with large fonts the window may
    // not shrink past both.
    Paginas->ensurePolished();
    // Size hints depend on the style and font, hence the polishing first.
    const int tabs = Paginas->tabBar()->sizeHint().width() + BMenu->sizeHint().width();
    // If the tabs ask for 600 pixels and the button for 70, the minimum becomes 670, or the tab
    // widget's own minimum if that is larger.
    Paginas->setMinimumWidth(std::max(Paginas->minimumSizeHint().width(), tabs));
}

// The session judges the configuration first, and the pages change only if it accepts, so a
// refused one leaves the boxes as they were. The results are refreshed and jerarquiaArmada is
// emitted in both cases.
bool TForm1::cargarConfiguracion(const TConfiguracion& c, int32_t tamPalabra, int32_t frecuencia) {
    const TRespuesta respuesta = sesion_->AplicarConAjustes(c, tamPalabra, frecuencia);
    mostrarMensajes(respuesta.mensajes);
    if (respuesta.hecho) {
        // Comes before the pages show c, the same order that tamBloqueCambiado keeps.
        ram_->ofrecerBuses(c);
        for (TPaginaConfiguracion* pagina : paginasConfiguracion()) pagina->mostrar(c);
    }
    mostrarResultados();
    emit jerarquiaArmada();
    return respuesta.hecho;
}

namespace {

// Takes the member pointer by reference, so the window created on the first call is remembered by
// the form. The placement is done only then; later calls bring the same window to the front and
// leave its position alone.
template <typename Ventana>
void mostrarVentana(Ventana*& ventana, TVentanaPrincipal& principal) {
    if (ventana == nullptr) {
        ventana = new Ventana(principal);
        colocarAlMostrar(*ventana, principal);
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

}  // namespace

void TForm1::mostrarContenido() { mostrarVentana(contenido_, *this); }
// Creates the exercise window without showing it, so that the exercise menu can connect to it and
// start it first.
TVentanaEjercicio& TForm1::ventanaEjercicio() {
    if (ejercicio_ == nullptr) {
        ejercicio_ = new TVentanaEjercicio(*this);
        colocarAlMostrar(*ejercicio_, *this);
    }
    return *ejercicio_;
}
void TForm1::mostrarEstadisticas() { mostrarVentana(estadisticas_, *this); }
void TForm1::mostrarEventos() { mostrarVentana(eventos_, *this); }
void TForm1::mostrarExperimentos() { mostrarVentana(experimentos_, *this); }
void TForm1::mostrarDiagramaAmpliado() {
    // Does not use mostrarVentana because this window is built from the diagram and a parent, not
    // from the main window alone.
    if (ampliado_ == nullptr) ampliado_ = new TVentanaDiagrama(*principal_->Image1, this);
    ampliado_->show();
    ampliado_->raise();
    ampliado_->activateWindow();
}

// Lends the session out and closes the ways in that would use it meanwhile: the pages, the menu
// items and the windows that show or process requests. What gets switched off is recorded, so
// devolverSesion can undo exactly that; each call needs its matching return.
TTomaSesion TForm1::tomarSesion() {
    TTomaSesion toma = sesion_->tomar();
    sesionTomada_ = true;
    Paginas->setEnabled(false);
    for (QAction* accion : BMenu->menu()->actions()) {
        // Items that are already disabled are not recorded, or devolverSesion would enable
        // something that was off for another reason. The experiments item stays on, so its window
        // can still be brought to the front.
        if (accion->isEnabled() && accion->objectName() != QLatin1String("AExperimentos")) {
            accion->setEnabled(false);
            deshabilitadas_.push_back(accion);
        }
    }
    // The exercise window too: its buttons process requests.
    for (QWidget* ventana :
         std::initializer_list<QWidget*>{contenido_, estadisticas_, eventos_, ejercicio_}) {
        // A window that is closed or was never created is left out, so it does not pop up when the
        // session comes back.
        if (ventana != nullptr && ventana->isVisible()) {
            ocultas_.push_back({ventana, ventana->geometry()});
            ventana->hide();
        }
    }
    return toma;
}

void TForm1::devolverSesion() {
    sesionTomada_ = false;
    // The results are refreshed and pedidoHecho is emitted while the windows are still hidden, so
    // whatever listens can update before they reappear.
    mostrarResultados();
    emit pedidoHecho();
    // Back where they were, and behind the window that ran.
    for (const auto& [ventana, lugar] : ocultas_) {
        ventana->setGeometry(lugar);
        ventana->show();
        // Set again after showing, because the window system may place a window anew when it
        // appears.
        ventana->setGeometry(lugar);
    }
    if (!ocultas_.empty() && experimentos_ != nullptr && experimentos_->isVisible()) {
        experimentos_->raise();
        experimentos_->activateWindow();
    }
    // Enables only what tomarSesion switched off.
    for (QAction* accion : deshabilitadas_) accion->setEnabled(true);
    // Both lists must end empty; leftovers would be shown and enabled again after the next loan.
    ocultas_.clear();
    deshabilitadas_.clear();
    Paginas->setEnabled(true);
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == principal_->ECantCiclos && evento->type() == QEvent::FocusOut) {
        // The event is only observed. It still goes on to the base class, so the box handles its
        // loss of focus as usual.
        ECantCiclosChange();
    }
    return QWidget::eventFilter(objeto, evento);
}

const TDiagrama& TForm1::diagrama() const { return *principal_->Image1; }

const TRecorrido& TForm1::recorrido() const { return visualizador_->recorrido(); }

bool TForm1::exportarEventos(QWidget* padre) { return exportaciones_->exportarEventos(padre); }

bool TForm1::exportarEstadisticas(QWidget* padre) {
    return exportaciones_->exportarEstadisticas(padre);
}

// Built afresh from the boxes at each call, with every page writing its part into the same record.
// It reflects what is on screen, which may differ from what the session last applied.
TConfiguracion TForm1::configuracion() const {
    TConfiguracion c;
    for (const TPaginaConfiguracion* pagina : paginasConfiguracion()) {
        pagina->escribir(c);
    }
    return c;
}

// --- Configuration pages ---------------------------------------------------------------------

void TForm1::BAplicarClick() {
    // The pages are the source here, so unlike cargarConfiguracion nothing is written back to
    // them.
    const TRespuesta respuesta = sesion_->Aplicar(configuracion());
    mostrarMensajes(respuesta.mensajes);
    mostrarResultados();
    emit jerarquiaArmada();
}

void TForm1::ECodTamBloqueChange() { tamBloqueCambiado("ECodTamBloque"); }
void TForm1::EDatosTamBloqueChange() { tamBloqueCambiado("EDatosTamBloque"); }
void TForm1::EL2TamBloqueChange() { tamBloqueCambiado("EL2TamBloque"); }

// The record's rules say what follows; the pages show it. Each box that changes raises its own
// change, which finds the record already consistent, so the chain ends there.
void TForm1::tamBloqueCambiado(std::string_view campo) {
    TConfiguracion c = configuracion();
    aplicarReglas(c, campo);
    ram_->ofrecerBuses(c);
    // Setting a QLineEdit to the text it already has raises no textChanged, which is what lets the
    // chain of changes come to rest.
    for (TPaginaConfiguracion* pagina : {codigo_, datos_, l2_}) pagina->mostrar(c);
}

// Starts from the current boxes, so the member function in valores changes its own group and the
// other values stay. The session is not told: the defaults count once the configuration is
// applied.
void TForm1::restablecer(TPaginaConfiguracion* pagina, void (TConfiguracion::*valores)()) {
    TConfiguracion c = configuracion();
    (c.*valores)();
    pagina->mostrar(c);
    pagina->estadoInicial();
}

void TForm1::valoresCacheCodigo() { restablecer(codigo_, &TConfiguracion::valoresCacheCodigo); }
void TForm1::valoresCacheDatos() { restablecer(datos_, &TConfiguracion::valoresCacheDatos); }
void TForm1::valoresCacheL2() { restablecer(l2_, &TConfiguracion::valoresCacheL2); }
void TForm1::valoresRAM() { restablecer(ram_, &TConfiguracion::valoresRAM); }
void TForm1::valoresDisco() { restablecer(disco_, &TConfiguracion::valoresDisco); }
void TForm1::valoresGenerador() { restablecer(generador_, &TConfiguracion::valoresGenerador); }

void TForm1::BAbrirClick() {
    const std::optional<QString> ruta = dialogos_.abrirPedidos(
        this, QString::fromUtf8(kFiltroArchivos), QString::fromUtf8(kFiltrosTrazas));
    if (!ruta) return;
    cargarPedidos(*ruta);
}

void TForm1::cargarPedidos(const QString& ruta) {
    // The path is shown before the file is loaded, so it stays visible even if loading brings up
    // messages.
    generador_->archivo()->setText(ruta);
    // encodeName turns the path into the bytes the file system expects, so names with accents
    // reach the session in the right form.
    const TRespuesta respuesta = sesion_->CargarArchivo(QFile::encodeName(ruta).toStdString());
    mostrarMensajes(respuesta.mensajes);
}

bool TForm1::abrir(const QString& ruta) {
    // The kind of file decides which part opens it. Configurations and exercises report their own
    // success; request files leave the switch and are handled below.
    switch (claseDeArchivoEn(rutaLocal(ruta))) {
        case ClaseArchivo::Configuracion:
            return configuraciones_->abrirArchivo(ruta);
        case ClaseArchivo::Ejercicio:
            return ejercicios_->abrirArchivo(ruta);
        case ClaseArchivo::Pedidos:
            break;
    }
    // The requests are the file's from now on: the generator page reads them, as if chosen
    // there.
    cargarPedidos(ruta);
    // Success is judged by whether the session now holds requests from a file, and only then is
    // the file chosen as their source.
    const bool cargado = !sesion_->pedidosArchivo().empty();
    // click() acts like the user's press, so handlers of clicked run as well as those of toggled,
    // which setChecked would not achieve.
    if (cargado) generador_->findChild<QRadioButton*>(QStringLiteral("RBArchivo"))->click();
    return cargado;
}

// --- Main page ---------------------------------------------------------------------------------

void TForm1::Button1Click() {
    const std::string direccion = deQt(principal_->EDir->text());
    const std::string tipo = deQt(principal_->CTipoPedido->currentText());
    // With a destination set, the request is only read and handed over. It is not processed here,
    // and the diagram and results do not change.
    if (destinoPedidos_) {
        const TRespuestaPedido leido = sesion_->LeerPedido(direccion, tipo);
        mostrarMensajes(leido.mensajes);
        if (leido.hecho) destinoPedidos_(*leido.pedido);
        return;
    }
    const TRespuestaPedido respuesta = sesion_->ProcesarPedido(direccion, tipo);
    mostrarMensajes(respuesta.mensajes);
    // A refused request leaves the previous diagram and stepper in place.
    if (respuesta.hecho) pedidoProcesado();
}

void TForm1::BObtenerDirClick() {
    if (destinoPedidos_) {
        // obtenerPedido has already shown any messages, so an empty result needs nothing more.
        if (const auto pedido = obtenerPedido()) destinoPedidos_(*pedido);
        return;
    }
    const TRespuestaPedido respuesta = sesion_->ObtenerYProcesarPedido();
    mostrarMensajes(respuesta.mensajes);
    if (!respuesta.hecho || !respuesta.pedido) return;
    // Puts the request just obtained into the address box and type list, so they match the diagram
    // drawn next.
    mostrarPedido(*respuesta.pedido);
    pedidoProcesado();
}

void TForm1::mostrarPedido(const TPedido& pedido) {
    principal_->EDir->setText(QString::number(pedido.direccion));
    mostrarEnLista(principal_->CTipoPedido, aQt(textoTipoPedido(pedido.tipo)));
}

// The button handlers test destinoPedidos_ before using it, so passing an empty one returns them
// to normal processing.
void TForm1::desviarPedidos(TDestinoPedidos destino) { destinoPedidos_ = std::move(destino); }

// Does not consult destinoPedidos_, so the receiver of diverted requests can call this to process
// one without getting it back.
bool TForm1::procesarPedido(const TPedido& pedido) {
    const TRespuestaPedido respuesta = sesion_->ProcesarPedido(pedido);
    mostrarMensajes(respuesta.mensajes);
    if (!respuesta.hecho) return false;
    mostrarPedido(pedido);
    pedidoProcesado();
    return true;
}

// Takes the next request from the session without processing it: neither the boxes nor the diagram
// change.
std::optional<TPedido> TForm1::obtenerPedido() {
    const TRespuestaPedido respuesta = sesion_->ObtenerPedido();
    mostrarMensajes(respuesta.mensajes);
    if (!respuesta.hecho) return std::nullopt;
    return respuesta.pedido;
}

void TForm1::permitirContenido(bool permitido) {
    if (auto* accion = findChild<QAction*>(QStringLiteral("AContenido"))) {
        accion->setEnabled(permitido);
    }
    // Disabling the item does not close a window that is already open, so it is hidden here.
    // Allowing it again does not reopen it.
    if (!permitido && contenido_ != nullptr) contenido_->hide();
}

void TForm1::pedidoProcesado() {
    TLienzo& lienzo = principal_->Image1->lienzo();
    imagen_.limpiar(lienzo);
    // The old stepper is destroyed before the new one is built. Assigning alone would construct
    // the new one first, and for a moment two would share the same canvas and text boxes.
    visualizador_.reset();
    principal_->Memo1->clear();
    visualizador_ = std::make_unique<TVisualizador>(
        lienzo, sesion_->lineaTiempo(), principal_->Memo1, principal_->ECA, principal_->ECR);
    // Results come before the signal, so listeners find the main page up to date.
    mostrarResultados();
    emit pedidoHecho();
}

void TForm1::BTamPalabraClick() {
    const QString inicial = QString::number(sesion_->tamPalabra());
    // A cancelled box gives back its initial text, which is handled like a confirmed one.
    const QString texto = dialogos_
                              .entrada(this, QStringLiteral("Tamaño de palabra del sistema"),
                                       QStringLiteral("Ingrese el valor en Bytes"), inicial)
                              .value_or(inicial);
    // The text goes to the session unparsed, together with the pages' current values. Any
    // complaint comes back in mensajes, and the results are refreshed in either case.
    const TRespuesta respuesta = sesion_->CambiarTamPalabra(configuracion(), deQt(texto));
    mostrarMensajes(respuesta.mensajes);
    mostrarResultados();
    emit jerarquiaArmada();
}

void TForm1::BFrecuenciaClick() {
    const QString inicial = QString::number(sesion_->frecuencia());
    // Cancelling works as in BTamPalabraClick: the value in force comes back as text and is
    // submitted again.
    const QString texto =
        dialogos_
            .entrada(this, QStringLiteral("Frecuencia de operación del sistema"),
                     QStringLiteral("Ingrese el valor en ciclos por segundo"), inicial)
            .value_or(inicial);
    const TRespuesta respuesta = sesion_->CambiarFrecuencia(configuracion(), deQt(texto));
    mostrarMensajes(respuesta.mensajes);
    mostrarResultados();
    emit jerarquiaArmada();
}

void TForm1::BAvanzarClick() {
    // The stepper receives the dialogs and this window because it may have something to tell the
    // user. pasoHecho follows whatever the step did.
    visualizador_->avanzar(ciclosPorPaso_, dialogos_, this);
    emit pasoHecho();
}

void TForm1::BRetrocederClick() {
    visualizador_->retroceder(ciclosPorPaso_, dialogos_, this);
    emit pasoHecho();
}

// Jumps straight to an event, ignoring ciclosPorPaso_, and announces it like an ordinary step so
// that listeners follow along.
void TForm1::irAEvento(int64_t indice) {
    visualizador_->irAEvento(indice);
    emit pasoHecho();
}

void TForm1::ECantCiclosChange() {
    const std::string texto = deQt(principal_->ECantCiclos->text());
    const std::optional<int32_t> valor = leerEntero(texto);
    // Text that is not a number brings up a message and keeps the last valid step: with 5 in
    // force, "abc" leaves it at 5.
    if (!valor) {
        dialogos_.mensaje(this, aQt(mensajeConversion(texto)));
        return;
    }
    ciclosPorPaso_ = *valor;
}

void TForm1::Button2Click() {
    // Created on first use and then reused. As a child of this window it is destroyed with it, so
    // the destructor does not name it.
    if (ayuda_ == nullptr) {
        ayuda_ = new TForm2(this);
        ayuda_->setWindowTitle(QString::fromUtf8(kTituloAyuda));
    }
    ayuda_->show();
    // Already open, it may lie behind the main window: bring it to the front.
    ayuda_->raise();
    ayuda_->activateWindow();
}

void TForm1::BSalirClick() { close(); }

void TForm1::mostrarMensajes(const std::vector<std::string>& mensajes) {
    // One box per message, in the order the session gave them; an empty list shows nothing.
    for (const std::string& mensaje : mensajes) dialogos_.mensaje(this, aQt(mensaje));
}

void TForm1::mostrarResultados() {
    const TResultados& r = sesion_->resultados();
    // Each entry pairs the object name of a box with a pointer to the member of TResultados it
    // shows. Every name in the table must belong to a QLineEdit under the main page, because the
    // found pointer is used directly.
    for (const TCampoResultado& c : kCamposResultado)
        principal_->findChild<QLineEdit*>(QLatin1String(c.nombre))->setText(aQt(r.*c.texto));
}

}  // namespace piramide
