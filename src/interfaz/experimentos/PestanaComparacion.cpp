/*
 * Builds a tab where the user lists configurations, picks the requests and runs every listed
 * configuration over them on a worker thread, then sees the measures in a table and the curves in
 * a plot. The tab's thread copies everything the run needs before the start; after that the two
 * threads share control_, whose counter feeds the progress bar and whose flag asks the run to
 * stop. The result comes back through a queued call to terminada, which closes the task before it
 * refreshes anything, because the controls and the plot depend on corriendo(). LConfiguraciones
 * and configuraciones_ are kept row for row, as are series_ and nombresSeries_ with the table's
 * columns.
 */
#include "interfaz/experimentos/PestanaComparacion.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

#include "archivos/CausaSistema.h"
#include "archivos/EscrituraSegura.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "interfaz/comunes/Accesibilidad.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/GraficosCorrida.h"
#include "interfaz/experimentos/ModeloComparacion.h"
#include "sesion/ComparacionTexto.h"
#include "sesion/Sesion.h"
#include "sesion/VistaComparacion.h"

namespace piramide {

namespace {

// The spin box's upper limit, which fits an int. The product with the number of configurations is
// worked out in 64 bits: four runs of 10,000,000 make 40,000,000 requests, and the progress
// formula multiplies that by 1000.
constexpr int kPedidosMaximos = 10'000'000;
constexpr int kPedidosIniciales = 100'000;

// The accessible name is the visible text without its mnemonic mark, so "&Quitar" is announced as
// "Quitar". The button is created without a parent and gets one when its layout is installed in a
// widget.
QPushButton* boton(const QString& texto, const char* objeto) {
    return nombrado(new QPushButton(texto), objeto, QString(texto).remove(QLatin1Char('&')));
}

}  // namespace

// Widgets are created and given their first values, then laid out, and only then connected; the
// layouts give them their parents. The callback handed to tarea_ moves the progress bar from
// control_'s counter, so the worker never has to touch a widget.
TPestanaComparacion::TPestanaComparacion(TVentanaPrincipal& principal, QWidget* padre)
    : QWidget(padre), principal_(principal), tarea_(this, [this] { mostrarProgreso(); }) {
    setObjectName(QStringLiteral("PestanaComparacion"));

    auto* grupoConfiguraciones =
        new QGroupBox(QStringLiteral("Configuraciones a comparar (2 a 4)"));
    grupoConfiguraciones->setObjectName(QStringLiteral("GConfiguracionesComparadas"));
    LConfiguraciones =
        nombrado(new QListWidget, "LConfiguraciones", QStringLiteral("Configuraciones a comparar"));
    // Caps the list at about six lines of text, so the height left over goes to the table and the
    // plot.
    LConfiguraciones->setMaximumHeight(LConfiguraciones->fontMetrics().height() * 6);
    BAgregarArchivo = boton(QStringLiteral("Agregar &archivo…"), "BAgregarArchivo");
    BAgregarActual = boton(QStringLiteral("Agregar la configuración ac&tual"), "BAgregarActual");
    BQuitar = boton(QStringLiteral("&Quitar"), "BQuitar");
    // The buttons under the list, which keeps the group's whole width for the files' names.
    auto* botonesConfiguracion = new QGridLayout;
    botonesConfiguracion->addWidget(BAgregarArchivo, 0, 0);
    botonesConfiguracion->addWidget(BQuitar, 0, 1);
    botonesConfiguracion->addWidget(BAgregarActual, 1, 0, 1, 2);
    // An empty third column takes the spare width, which keeps the buttons at their natural size.
    botonesConfiguracion->setColumnStretch(2, 1);
    auto* filaConfiguraciones = new QVBoxLayout(grupoConfiguraciones);
    filaConfiguraciones->addWidget(LConfiguraciones, 1);
    filaConfiguraciones->addLayout(botonesConfiguracion);

    auto* grupoPedidos = new QGroupBox(QStringLiteral("Pedidos, los mismos para todas"));
    grupoPedidos->setObjectName(QStringLiteral("GPedidosComparacion"));
    RPedidosGenerados =
        nombrado(new QRadioButton(QStringLiteral("&Generados por la primera:")),
                 "RPedidosGenerados", QStringLiteral("Generados por la primera configuración"));
    // The two radio buttons end up with the same parent, the group box, and Qt makes such siblings
    // exclusive; checking one unchecks the other.
    RPedidosGenerados->setChecked(true);
    ECantidadComparacion = nombrado(new QSpinBox, "ECantidadComparacion",
                                    QStringLiteral("Cantidad de pedidos generados"));
    ECantidadComparacion->setRange(1, kPedidosMaximos);
    ECantidadComparacion->setValue(kPedidosIniciales);
    ECantidadComparacion->setSuffix(QStringLiteral(" pedidos"));
    ESemillaComparacion = nombrado(new QSpinBox, "ESemillaComparacion", QStringLiteral("Semilla"));
    // The range starts at zero, so the conversion to uint32_t in iniciar keeps the value
    // unchanged.
    ESemillaComparacion->setRange(0, std::numeric_limits<int>::max());
    ESemillaComparacion->setValue(1);
    auto* rotuloSemilla = new QLabel(QStringLiteral("con &semilla"));
    rotuloSemilla->setBuddy(ESemillaComparacion);
    // Created without text because its label carries the number of loaded requests;
    // actualizarControles writes both the label and the accessible name.
    RPedidosCargados = new QRadioButton;
    RPedidosCargados->setObjectName(QStringLiteral("RPedidosCargados"));
    auto* filasPedidos = new QGridLayout(grupoPedidos);
    filasPedidos->addWidget(RPedidosGenerados, 0, 0);
    filasPedidos->addWidget(ECantidadComparacion, 0, 1);
    filasPedidos->addWidget(rotuloSemilla, 0, 2);
    filasPedidos->addWidget(ESemillaComparacion, 0, 3);
    filasPedidos->addWidget(RPedidosCargados, 1, 0, 1, 4);
    filasPedidos->setColumnStretch(4, 1);

    BComparar = boton(QStringLiteral("Co&mparar"), "BComparar");
    BCancelarComparacion = boton(QStringLiteral("&Cancelar"), "BCancelarComparacion");
    BarraComparacion = nombrado(new QProgressBar, "BarraComparacion",
                                QStringLiteral("Progreso de la comparación"));
    // The bar runs in thousandths rather than in requests, so its range stays the same whatever
    // the size of the comparison.
    BarraComparacion->setRange(0, 1000);
    BarraComparacion->setValue(0);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BComparar);
    botones->addWidget(BCancelarComparacion);
    botones->addWidget(BarraComparacion, 1);
    LEstadoComparacion = new QLabel(aQt(kSinComparacion));
    LEstadoComparacion->setObjectName(QStringLiteral("LEstadoComparacion"));
    LEstadoComparacion->setWordWrap(true);
    LEstadoComparacion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    modelo_ = new TModeloComparacion(this);
    TablaComparacion =
        nombrado(new QTableView, "TablaComparacion", QStringLiteral("Tabla de la comparación"));
    TablaComparacion->setModel(modelo_);
    TablaComparacion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the table's own Tab navigation off, the Tab key moves on to the next control instead of
    // going through every cell.
    TablaComparacion->setTabKeyNavigation(false);
    // The configurations' columns share the table's width, so two to four fit side by side
    // without scrolling; a long file name wraps in its header (after its hyphens) instead of
    // widening its column.
    TablaComparacion->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TablaComparacion->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    TablaComparacion->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    BExportarTabla = boton(QStringLiteral("E&xportar tabla (CSV)…"), "BExportarTabla");
    auto* leyenda = new QLabel(QString::fromUtf8(kLeyendaMejor) + QStringLiteral(" (en negrita)"));
    leyenda->setObjectName(QStringLiteral("LLeyendaComparacion"));
    auto* filaExportar = new QHBoxLayout;
    filaExportar->addWidget(leyenda, 1);
    filaExportar->addWidget(BExportarTabla);

    CGraficoComparacion = nombrado(new QComboBox, "CGraficoComparacion", QStringLiteral("Gráfico"));
    // The order matters: mostrarGrafico passes the chosen index to dibujoComparacion as the number
    // of the plot to draw.
    for (const char* nombre : kGraficosComparacion) CGraficoComparacion->addItem(aQt(nombre));
    auto* rotuloGrafico = new QLabel(QStringLiteral("Gr&áfico:"));
    rotuloGrafico->setBuddy(CGraficoComparacion);
    auto* eleccion = new QHBoxLayout;
    eleccion->addWidget(rotuloGrafico);
    eleccion->addWidget(CGraficoComparacion);
    eleccion->addStretch(1);
    grafico_ = new TGrafico(principal_.dialogos(), QStringLiteral("GraficoComparacion"));

    // The table above the plot, both the window's whole width: the columns of four long file
    // names and the plot's legend need it; the user drags the divider between them.
    auto* resultados = new QSplitter(Qt::Vertical);
    resultados->setObjectName(QStringLiteral("DivisorComparacion"));
    resultados->setAccessibleName(QStringLiteral("Tabla y gráfico de la comparación"));
    // Neither the table nor the plot can be dragged down to nothing with the divider.
    resultados->setChildrenCollapsible(false);
    auto* ladoTabla = new QWidget;
    auto* columnaTabla = new QVBoxLayout(ladoTabla);
    columnaTabla->setContentsMargins(0, 0, 0, 0);
    columnaTabla->addWidget(TablaComparacion, 1);
    columnaTabla->addLayout(filaExportar);
    auto* ladoGrafico = new QWidget;
    auto* columnaGrafico = new QVBoxLayout(ladoGrafico);
    columnaGrafico->setContentsMargins(0, 0, 0, 0);
    columnaGrafico->addLayout(eleccion);
    columnaGrafico->addWidget(grafico_, 1);
    resultados->addWidget(ladoTabla);
    resultados->addWidget(ladoGrafico);
    resultados->setStretchFactor(0, 3);
    resultados->setStretchFactor(1, 2);

    auto* columna = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(grupoConfiguraciones, 1);
    arriba->addWidget(grupoPedidos, 1);
    columna->addLayout(arriba);
    columna->addLayout(botones);
    columna->addWidget(LEstadoComparacion);
    columna->addWidget(resultados, 1);

    // The connections come after every widget exists. The pointers have no initial value, so an
    // earlier signal, such as the index change when the first plot name is added, would run a slot
    // over pointers not yet set.
    connect(BAgregarArchivo, &QPushButton::clicked, this, &TPestanaComparacion::agregarArchivo);
    connect(BAgregarActual, &QPushButton::clicked, this, &TPestanaComparacion::agregarActual);
    connect(BQuitar, &QPushButton::clicked, this, &TPestanaComparacion::quitar);
    connect(BComparar, &QPushButton::clicked, this, &TPestanaComparacion::iniciar);
    connect(BCancelarComparacion, &QPushButton::clicked, this, &TPestanaComparacion::cancelar);
    connect(BExportarTabla, &QPushButton::clicked, this, &TPestanaComparacion::exportarTabla);
    // One connection covers both radio buttons: being exclusive, choosing either one toggles this
    // one.
    connect(RPedidosGenerados, &QRadioButton::toggled, this,
            &TPestanaComparacion::actualizarControles);
    connect(LConfiguraciones, &QListWidget::currentRowChanged, this,
            &TPestanaComparacion::actualizarControles);
    connect(CGraficoComparacion, &QComboBox::currentIndexChanged, this,
            &TPestanaComparacion::mostrarGrafico);
    // The columns stretch with the table, so resizing the window changes where the names wrap and
    // the header's height must be worked out again.
    connect(TablaComparacion->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TPestanaComparacion::ajustarEncabezado);
    // A new comparison can bring other names while the widths stay as they were, in which case no
    // resize signal would arrive.
    connect(modelo_, &QAbstractItemModel::modelReset, this,
            &TPestanaComparacion::ajustarEncabezado);
    // No signal has fired yet, so these two calls set the first enabled states and the plot's
    // empty text.
    actualizarControles();
    mostrarGrafico();
}

// The wait has to happen in the destructor's body, while control_ and the other members the worker
// uses still exist. A call to terminada still queued by then is dropped by Qt, since this object
// is its context.
TPestanaComparacion::~TPestanaComparacion() {
    tarea_.detener([this] { control_.cancelar = true; });
}

void TPestanaComparacion::showEvent(QShowEvent* evento) {
    // A file may have been opened meanwhile: the main window says nothing of it.
    actualizarControles();
    QWidget::showEvent(evento);
}

// Works out every state afresh from the run, the session, the list and the selection, so it can be
// called at any moment and in any order. With a single configuration listed and nothing running,
// adding is allowed and comparing is not; at the maximum, both add buttons go off.
void TPestanaComparacion::actualizarControles() {
    const bool libre = !corriendo();
    // The main window's session is only read while no run of the "Corrida" tab has it.
    const bool sesionLibre = !principal_.sesion().tomada();
    // While the session is taken the label keeps its last count, and it is brought up to date on a
    // later call.
    if (sesionLibre) {
        const QString texto = QStringLiteral("Los del a&rchivo cargado (%1)")
                                  .arg(principal_.sesion().pedidosArchivo().size());
        RPedidosCargados->setText(texto);
        RPedidosCargados->setAccessibleName(QString(texto).remove(QLatin1Char('&')));
    }
    const size_t cantidad = configuraciones_.size();
    BAgregarArchivo->setEnabled(libre && cantidad < kMaximoComparadas);
    BAgregarActual->setEnabled(libre && sesionLibre && cantidad < kMaximoComparadas);
    // The current row is -1 when nothing is selected, which disables the button.
    BQuitar->setEnabled(libre && LConfiguraciones->currentRow() >= 0);
    RPedidosGenerados->setEnabled(libre);
    RPedidosCargados->setEnabled(libre);
    // The amount and the seed only apply to generated requests, so they follow that radio button.
    ECantidadComparacion->setEnabled(libre && RPedidosGenerados->isChecked());
    ESemillaComparacion->setEnabled(libre && RPedidosGenerados->isChecked());
    BComparar->setEnabled(libre && cantidad >= kMinimoComparadas);
    BCancelarComparacion->setEnabled(!libre);
}

// Checks the new configuration by itself; it is not compared with those already listed, and the
// limit on their number is the callers' task. Any message means it is refused, and the list and
// the vector stay as they were.
void TPestanaComparacion::agregar(TConfiguracionComparada configuracion) {
    TOpcionesComparacion opciones;
    opciones.separador = principal_.sesion().separador();
    if (auto mensajes = verificarConfiguraciones({configuracion}, opciones); !mensajes.empty()) {
        for (const std::string& m : mensajes) principal_.dialogos().mensaje(this, aQt(m));
        return;
    }
    // The name is shown before the configuration is moved into the vector, because the move may
    // leave it empty.
    LConfiguraciones->addItem(aQt(configuracion.nombre));
    configuraciones_.push_back(std::move(configuracion));
    // Selecting the row can emit currentRowChanged and so run actualizarControles, which counts
    // configuraciones_; the vector must already hold the new entry.
    LConfiguraciones->setCurrentRow(LConfiguraciones->count() - 1);
    actualizarControles();
}

void TPestanaComparacion::agregarArchivo() {
    // The guards repeat the buttons' conditions because the method is public and can be called
    // without them.
    if (corriendo() || configuraciones_.size() >= kMaximoComparadas) return;
    const auto ruta =
        principal_.dialogos().abrirArchivo(this, QString::fromUtf8(kFiltroConfiguraciones));
    if (!ruta) return;
    auto leido = cargarConfiguracion(rutaLocal(*ruta));
    // The loader gives either an error text or the configuration; a text is shown and nothing is
    // added.
    if (auto* error = std::get_if<std::string>(&leido)) {
        principal_.dialogos().mensaje(this, aQt(*error));
        return;
    }
    // Only the file's name is kept, without its folder; it labels the list entry.
    agregar({QFileInfo(*ruta).fileName().toStdString(),
             std::get<TArchivoConfiguracion>(std::move(leido))});
}

// Puts what the main window holds now into the same structure a loaded file gives, so both sources
// go through agregar alike. The word size and the frequency come from the session, so nothing is
// read while a run has it.
void TPestanaComparacion::agregarActual() {
    if (corriendo() || principal_.sesion().tomada() ||
        configuraciones_.size() >= kMaximoComparadas) {
        return;
    }
    TArchivoConfiguracion archivo;
    archivo.configuracion = principal_.configuracion();
    archivo.tamPalabra = principal_.sesion().tamPalabra();
    archivo.frecuencia = principal_.sesion().frecuencia();
    agregar({kConfiguracionActual, std::move(archivo)});
}

void TPestanaComparacion::quitar() {
    const int fila = LConfiguraciones->currentRow();
    if (corriendo() || fila < 0) return;
    // The vector goes first: taking the item out can change the current row and run
    // actualizarControles, which must count the shortened vector.
    configuraciones_.erase(configuraciones_.begin() + fila);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete LConfiguraciones->takeItem(fila);
    actualizarControles();
}

// Everything that can refuse the start is checked before any state changes, so a refusal leaves
// the previous table and plot in place. From there on the order is: total and counters, old
// results cleared, thread started, controls refreshed.
void TPestanaComparacion::iniciar() {
    if (corriendo() || configuraciones_.size() < kMinimoComparadas) return;
    TOpcionesComparacion opciones;
    opciones.separador = principal_.sesion().separador();
    opciones.clasificarFallos = true;  // as the window's own session
    const bool generados = RPedidosGenerados->isChecked();
    if (generados) opciones.semilla = static_cast<uint32_t>(ESemillaComparacion->value());
    std::vector<TPedido> cargados;
    if (!generados) {
        // The loaded requests belong to the main window's session, which cannot be read while a
        // run has it. Generated requests do not need this check.
        if (principal_.sesion().tomada()) {
            principal_.dialogos().mensaje(
                this, QStringLiteral("Hay una corrida en curso: espere a que termine"));
            return;
        }
        cargados = principal_.sesion().pedidosArchivo();
        if (cargados.empty()) {
            principal_.dialogos().mensaje(
                this, QStringLiteral("No hay pedidos cargados: abra un archivo de pedidos en la "
                                     "página \"Generador de pedidos\""));
            return;
        }
    }
    // Taken before cargados is moved into the worker's function, since its size would no longer be
    // reliable afterwards. With 100,000 requests and three configurations, total_ is 300,000.
    const int64_t porCorrida =
        generados ? ECantidadComparacion->value() : static_cast<int64_t>(cargados.size());
    total_ = porCorrida * static_cast<int64_t>(configuraciones_.size());
    // Reset before the thread starts; otherwise the count and a cancellation from the previous
    // comparison would carry over into this one.
    control_.hechos = 0;
    control_.cancelar = false;
    // Cleared at the start, so a comparison that ends cancelled or with errors leaves no older
    // curves behind.
    series_.clear();
    nombresSeries_.clear();
    modelo_->vaciar();
    LEstadoComparacion->setText(aQt(kComparacionEnCurso));

    // Read here because widgets may only be used from the interface's thread.
    const int32_t cantidad = ECantidadComparacion->value();
    // The worker gets its own configurations, options and requests. Through the captured pointer
    // it uses control_ and names the object that will receive the result.
    tarea_.iniciar([this, configuraciones = configuraciones_, opciones, generados, cantidad,
                    cargados = std::move(cargados)]() mutable {
        // Shared ownership keeps the result alive after the worker's function ends, until the
        // queued call has used it.
        auto resultado = std::make_shared<TResultadoComparacion>();
        try {
            // One source is filled in and the other left null or zero. The pointer refers to the
            // function's own requests, which last as long as the run.
            const TPedidosComparacion pedidos{nullptr, generados ? nullptr : &cargados,
                                              generados ? cantidad : 0};
            *resultado = correrComparacion(configuraciones, pedidos, opciones, &control_);
        } catch (const std::exception& e) {
            // An exception must not leave the thread's function, as that would end the program. It
            // becomes an error text, which terminada shows like any other.
            resultado->errores = {"La comparación se detuvo: " + causaDeFalla(e)};
        }
        // Queued, so terminada runs on the tab's thread and not before iniciar has returned to the
        // event loop. Even a very short comparison therefore finds the steps below already done.
        QMetaObject::invokeMethod(
            this, [this, resultado] { terminada(resultado); }, Qt::QueuedConnection);
    });
    actualizarControles();
    // "Comparar" has just been disabled and cannot keep the focus. This must follow
    // actualizarControles, because a disabled button does not accept focus.
    BCancelarComparacion->setFocus();
    mostrarGrafico();
    mostrarProgreso();
}

// Only raises the flag; the tab stays in its running state until terminada arrives. Raising it
// with nothing running has no lasting effect, since iniciar lowers it again.
void TPestanaComparacion::cancelar() { control_.cancelar = true; }

void TPestanaComparacion::mostrarProgreso() {
    // Relaxed order is enough because the count is only displayed; no other data is read on the
    // strength of it.
    const int64_t hechos = control_.hechos.load(std::memory_order_relaxed);
    // Multiplying before dividing keeps the fraction: 75,000 of 300,000 gives 250 thousandths,
    // while dividing first would give 0. Before the first comparison total_ is 0 and the bar stays
    // empty.
    BarraComparacion->setValue(total_ > 0 ? static_cast<int>(hechos * 1000 / total_) : 0);
}

// Takes in the end of a run, whatever its outcome. Errors are looked at before cancellation, so a
// result with both is reported as not done; only a complete one fills the table and the curves.
void TPestanaComparacion::terminada(std::shared_ptr<TResultadoComparacion> resultado) {
    // Has to come first: while corriendo() is true the controls would stay locked and
    // mostrarGrafico would show the running text.
    tarea_.cerrar();
    mostrarProgreso();
    actualizarControles();
    BComparar->setFocus();
    if (!resultado->errores.empty()) {
        LEstadoComparacion->setText(aQt(kComparacionNoHecha));
        for (const std::string& m : resultado->errores) principal_.dialogos().mensaje(this, aQt(m));
    } else if (resultado->cancelada) {
        LEstadoComparacion->setText(aQt(kComparacionCancelada));
    } else {
        LEstadoComparacion->setText(aQt(textoComparacionCompleta(*resultado)));
        // Names and series are stored in the order of the result, which pairs each curve with its
        // name. Moving the series out leaves the measures intact for the table built next.
        for (const TMedidasCorrida& m : resultado->medidas) nombresSeries_.push_back(m.nombre);
        series_ = std::move(resultado->series);
        modelo_->mostrar(comparar(resultado->medidas), principal_.sesion().separador());
    }
    mostrarGrafico();
    // Emitted last, so whoever listens finds the table, the plot and the controls already up to
    // date.
    emit comparacionTerminada();
}

// Draws from the stored series, so changing the chosen plot does not run anything again. Empty
// series mean there is no completed comparison to draw: none yet, or the last one was cancelled or
// failed.
void TPestanaComparacion::mostrarGrafico() {
    if (corriendo()) {
        grafico_->vaciar(aQt(kComparacionEnCurso));
        return;
    }
    if (series_.empty()) {
        grafico_->vaciar(aQt(kSinComparacion));
        return;
    }
    // A combo box without a selection gives -1, which would become a huge number as size_t; it is
    // raised to 0, the first plot.
    mostrarDibujo(*grafico_,
                  dibujoComparacion(series_, nombresSeries_,
                                    static_cast<size_t>(std::max(0, CGraficoComparacion->currentIndex()))));
}

// True only when the file was written. Closing the dialog without choosing gives false with no
// message, while an empty table or a failed write tells the user why.
bool TPestanaComparacion::exportarTabla() {
    if (modelo_->rowCount() == 0) {
        principal_.dialogos().mensaje(
            this, QStringLiteral("No hay tabla que exportar: todavía no hay una comparación"));
        return false;
    }
    const auto ruta = principal_.dialogos().guardarArchivo(this, QString::fromUtf8(kFiltroCsv),
                                                           QStringLiteral("csv"));
    if (!ruta) return false;
    // The CSV is made from the comparison the model holds, not from the cells' displayed text. A
    // value returned by the writer is its error text.
    if (auto error =
            escribirArchivoSeguro(rutaLocal(*ruta), csvComparacion(modelo_->comparacion()))) {
        principal_.dialogos().mensaje(this, aQt(*error));
        return false;
    }
    return true;
}

// Finds the tallest name once wrapped in its column and makes the header that high. With a margin
// of 4, a section 120 wide leaves 112 for text; a name that takes 48 in height there gives a
// minimum of 56.
void TPestanaComparacion::ajustarEncabezado() {
    QHeaderView* encabezado = TablaComparacion->horizontalHeader();
    const QFontMetrics medidas(encabezado->font());
    // The style's room around a section's text, on each side.
    const int margen = encabezado->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, encabezado);
    // Starting from one line of text keeps a usable height when there are no columns or their
    // names are empty.
    int alto = medidas.height();
    for (int columna = 0; columna < modelo_->columnCount(); ++columna) {
        const QString nombre = modelo_->headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString();
        // A section narrower than its two margins would give zero or a negative width, so at least
        // 1 is used.
        const int ancho = std::max(1, encabezado->sectionSize(columna) - 2 * margen);
        // The rectangle is practically unlimited in height, so only the column's width decides
        // where the text wraps.
        alto = std::max(alto, medidas
                                  .boundingRect(QRect(0, 0, ancho, std::numeric_limits<int>::max() / 2),
                                                Qt::AlignCenter | Qt::TextWordWrap, nombre)
                                  .height());
    }
    // Computed from scratch on each call, so the minimum also goes down when wider columns need
    // fewer lines.
    encabezado->setMinimumHeight(alto + 2 * margen);
}

}  // namespace piramide
