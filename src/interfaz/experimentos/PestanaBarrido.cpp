/*
 * Builds the sweep tab and runs its sweeps away from the window's thread. iniciar checks the
 * input, gathers a TTrabajoBarrido and starts tarea_ on it; the run reports through the signals
 * puntoTerminado and barridoTerminado, whose queued slots update the model, the bar and the plot.
 * While a run lasts, the worker and the tab share the job, and the tab touches only its control:
 * it reads the count done and raises the cancel flag. corriendo() decides which controls are
 * enabled, so ajustarControles has to follow each start and end.
 */
#include "interfaz/experimentos/PestanaBarrido.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "archivos/CausaSistema.h"
#include "archivos/EscrituraSegura.h"
#include "archivos/LecturaNumeros.h"
#include "barrido/CurvasBarrido.h"
#include "barrido/EjecucionBarrido.h"
#include "barrido/PuntosBarrido.h"
#include "barrido/ValoresBarrido.h"
#include "configuracion/CatalogoCampos.h"
#include "interfaz/comunes/Avance.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/comunes/TablaDeFilas.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/ControlesExperimento.h"
#include "interfaz/experimentos/GraficosCorrida.h"
#include "interfaz/experimentos/ModeloBarrido.h"
#include "sesion/Sesion.h"
#include "sesion/TextoMedida.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

// All that one run works on. The worker keeps a plain pointer to it, so the object must outlive
// the run and is replaced only when nothing runs.
struct TTrabajoBarrido {
    std::vector<TPuntoBarrido> puntos;
    TCorridaBarrido corrida;
    std::unique_ptr<TTrazaCorridas> traza;  // the loaded file's requests, when they are the ones
    TControlBarrido control;
};

namespace {

const QString kFormatoPuntos = QStringLiteral("%v de %m puntos");

}  // namespace

// trabajo_ starts as an empty job, so the progress and cancel code can read its control before the
// first sweep. The function given to tarea_ is the periodic tick that refreshes the bar and, when
// needed, the plot.
TPestanaBarrido::TPestanaBarrido(TVentanaPrincipal& principal, QWidget* padre)
    : QWidget(padre),
      principal_(principal),
      trabajo_(std::make_unique<TTrabajoBarrido>()),
      tarea_(this, [this] { actualizarProgreso(); }) {
    setObjectName(QStringLiteral("PestanaBarrido"));
    setAccessibleName(QString::fromUtf8(kTituloBarrido));
    // Queued signals copy their arguments into an event, and Qt must know the types by name to do
    // so.
    qRegisterMetaType<qsizetype>("qsizetype");
    qRegisterMetaType<TResultadoPunto>("piramide::TResultadoPunto");

    auto* marco = new QVBoxLayout(this);
    // Needs the layout created just above, which it fetches from the widget, and adds its groups
    // to it ahead of the splitter.
    construirCampos(this);

    auto* division = new QSplitter(Qt::Vertical);
    division->setObjectName(QStringLiteral("DivisionBarrido"));
    division->setChildrenCollapsible(false);
    marco->addWidget(division, 1);

    auto* arriba = new QWidget;
    auto* tablaMarco = new QVBoxLayout(arriba);
    tablaMarco->setContentsMargins(0, 0, 0, 0);
    modelo_ = new TModeloBarrido(this);
    tabla_ = new QTableView;
    tabla_->setObjectName(QStringLiteral("TablaBarrido"));
    tabla_->setAccessibleName(QStringLiteral("Resultados por punto"));
    tabla_->setModel(modelo_);
    prepararTablaDeFilas(*tabla_);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* rotuloTabla =
        rotuloDe(QStringLiteral("&Resultados por punto"), QStringLiteral("LTablaBarrido"), tabla_);
    tablaMarco->addWidget(rotuloTabla);
    tablaMarco->addWidget(tabla_, 1);
    auto* exportar = new QPushButton(QStringLiteral("E&xportar tabla (CSV)…"));
    exportar->setObjectName(QStringLiteral("BExportarBarrido"));
    exportar->setAccessibleName(QStringLiteral("Exportar tabla (CSV)…"));
    tablaMarco->addWidget(exportar, 0, Qt::AlignLeft);
    connect(exportar, &QPushButton::clicked, this, &TPestanaBarrido::exportarTabla);
    division->addWidget(arriba);

    auto* abajo = new QWidget;
    auto* graficoMarco = new QVBoxLayout(abajo);
    graficoMarco->setContentsMargins(0, 0, 0, 0);
    auto* eleccion = new QHBoxLayout;
    medida_ = new QComboBox;
    medida_->setObjectName(QStringLiteral("CMedidaBarrido"));
    // Items are added in the order of kMedidasBarrido, because the combo's index is later used
    // directly as an index into that list. The level combo follows kNivelesVisibles in the same
    // way.
    for (const TMedidaVisible& m : kMedidasBarrido) medida_->addItem(QString::fromUtf8(m.nombre));
    medida_->setAccessibleName(QStringLiteral("Medida"));
    nivel_ = new QComboBox;
    nivel_->setObjectName(QStringLiteral("CNivelBarrido"));
    for (const TNivelVisible& n : kNivelesVisibles) nivel_->addItem(QString::fromUtf8(n.nombre));
    // The enum's value serves as a position in the combo, which relies on that level having the
    // same position in kNivelesVisibles.
    nivel_->setCurrentIndex(static_cast<int>(Nivel::CacheL2));
    nivel_->setAccessibleName(QStringLiteral("Nivel"));
    eleccion->addWidget(
        rotuloDe(QStringLiteral("Me&dida"), QStringLiteral("LMedidaBarrido"), medida_));
    eleccion->addWidget(medida_);
    eleccion->addWidget(
        rotuloDe(QStringLiteral("&Nivel"), QStringLiteral("LNivelBarrido"), nivel_));
    eleccion->addWidget(nivel_);
    eleccion->addStretch(1);
    graficoMarco->addLayout(eleccion);
    grafico_ = new TGrafico(principal_.dialogos(), QStringLiteral("GraficoBarrido"));
    // Room for the axis titles and the legend, and for a few rows of the table above.
    grafico_->setMinimumHeight(240);
    // Six rows of the default height, whatever the font makes that height.
    tabla_->setMinimumHeight(6 * tabla_->verticalHeader()->defaultSectionSize());
    graficoMarco->addWidget(grafico_, 1);
    division->addWidget(abajo);
    division->setStretchFactor(0, 1);
    division->setStretchFactor(1, 2);
    // Connected after the initial selection, so filling the combos triggers no drawing. A new
    // measure may also turn the level combo on or off, hence the call to ajustarControles.
    connect(medida_, &QComboBox::currentIndexChanged, this, [this] {
        ajustarControles();
        actualizarGrafico();
    });
    connect(nivel_, &QComboBox::currentIndexChanged, this, &TPestanaBarrido::actualizarGrafico);

    // The signals are emitted from the run, outside the window's thread; queued delivery brings
    // the slots back to it, where widgets and model may be touched. The end is posted after
    // correrBarrido returns, so results posted before it are handled first.
    connect(this, &TPestanaBarrido::puntoTerminado, this, &TPestanaBarrido::alTerminarPunto,
            Qt::QueuedConnection);
    connect(this, &TPestanaBarrido::barridoTerminado, this, &TPestanaBarrido::alTerminarBarrido,
            Qt::QueuedConnection);

    ajustarControles();
    actualizarGrafico();
}

TPestanaBarrido::~TPestanaBarrido() {
    // The worker uses this and the job in trabajo_, so it has to be stopped before the members are
    // destroyed. Raising the flag lets it end early instead of finishing the sweep.
    tarea_.detener([this] { trabajo_->control.cancelar = true; });
}

QString TPestanaBarrido::tituloCampo(const QString& campo) const {
    const TCampo* c = campoConfiguracion(deQt(campo));
    // A name the catalogue does not know is shown as it is.
    return c != nullptr ? aQt(tituloCompleto(*c)) : campo;
}

QString TPestanaBarrido::campoElegido(const QComboBox* lista) const {
    // The item's data is the bare field name; its visible text also carries the title and cannot
    // be parsed as a field.
    return lista->currentData().toString();
}

void TPestanaBarrido::construirCampos(QWidget* padre) {
    auto* marco = static_cast<QVBoxLayout*>(padre->layout());
    auto* grupo = new QGroupBox(QStringLiteral("Campos"));
    grupo->setObjectName(QStringLiteral("GCamposBarrido"));
    auto* grilla = new QGridLayout(grupo);
    // Both combos offer the fields marked as sweepable and differ only in object name and initial
    // choice. The field name goes in twice, in brackets for the reader and as data for
    // campoElegido.
    const auto lista = [&](const QString& nombre, const QString& inicial) {
        auto* c = new QComboBox;
        c->setObjectName(nombre);
        for (const TCampo& campo : camposConfiguracion()) {
            if (!campo.barrible) continue;
            const QString control = aQt(campo.nombre);
            c->addItem(tituloCampo(control) + QStringLiteral(" (") + control + QLatin1Char(')'),
                       control);
        }
        // findData gives -1 for a field that is not offered, which leaves the combo without a
        // selection.
        c->setCurrentIndex(c->findData(inicial));
        return c;
    };
    campo1_ = lista(QStringLiteral("CCampoBarrido1"), QStringLiteral("EL2Tamanio"));
    campo1_->setAccessibleName(QStringLiteral("Primer campo"));
    valores1_ = new QLineEdit(QStringLiteral("64..8192*2"));
    valores1_->setObjectName(QStringLiteral("EValoresBarrido1"));
    valores1_->setAccessibleName(QStringLiteral("Valores del primer campo"));
    valores1_->setToolTip(
        QStringLiteral("Una lista (1,2,4), un rango con paso (100..1000+100) o con factor "
                       "(64..8192*2)"));
    grilla->addWidget(
        rotuloDe(QStringLiteral("&Primer campo"), QStringLiteral("LCampoBarrido1"), campo1_), 0, 0);
    grilla->addWidget(campo1_, 0, 1);
    grilla->addWidget(
        rotuloDe(QStringLiteral("&Valores"), QStringLiteral("LValoresBarrido1"), valores1_), 0, 2);
    grilla->addWidget(valores1_, 0, 3);

    conSegundo_ = new QCheckBox(QStringLiteral("&Segundo campo"));
    conSegundo_->setObjectName(QStringLiteral("CHSegundoCampo"));
    conSegundo_->setAccessibleName(QStringLiteral("Segundo campo"));
    campo2_ = lista(QStringLiteral("CCampoBarrido2"), QStringLiteral("EL2TamBloque"));
    campo2_->setAccessibleName(QStringLiteral("Campo del segundo eje"));
    valores2_ = new QLineEdit(QStringLiteral("4,8,16"));
    valores2_->setObjectName(QStringLiteral("EValoresBarrido2"));
    valores2_->setAccessibleName(QStringLiteral("Valores del segundo campo"));
    valores2_->setToolTip(valores1_->toolTip());
    grilla->addWidget(conSegundo_, 1, 0);
    grilla->addWidget(campo2_, 1, 1);
    grilla->addWidget(
        rotuloDe(QStringLiteral("V&alores"), QStringLiteral("LValoresBarrido2"), valores2_), 1, 2);
    grilla->addWidget(valores2_, 1, 3);
    grilla->setColumnStretch(3, 1);
    connect(conSegundo_, &QCheckBox::toggled, this, &TPestanaBarrido::ajustarControles);
    marco->addWidget(grupo);

    pedidos_ = TPedidosExperimento::crear(QStringLiteral("Barrido"));
    connect(pedidos_.generados, &QRadioButton::toggled, this, &TPestanaBarrido::ajustarControles);
    marco->addWidget(pedidos_.grupo);

    marcha_ = TMarchaExperimento::crear(QStringLiteral("Barrido"),
                                        QStringLiteral("Puntos terminados"), kFormatoPuntos);
    marco->addLayout(marcha_.fila);
    connect(marcha_.iniciar, &QPushButton::clicked, this, &TPestanaBarrido::iniciar);
    connect(marcha_.cancelar, &QPushButton::clicked, this, &TPestanaBarrido::cancelar);
    // Enter in any of the text boxes starts the sweep, as the button does; iniciar itself refuses
    // a second start.
    for (QLineEdit* caja : {valores1_, valores2_, pedidos_.cantidad, pedidos_.semilla})
        connect(caja, &QLineEdit::returnPressed, this, &TPestanaBarrido::iniciar);
    for (QLineEdit* caja : {valores1_, valores2_})
        connect(caja, &QLineEdit::textChanged, this, &TPestanaBarrido::contarPuntos);
    connect(conSegundo_, &QCheckBox::toggled, this, &TPestanaBarrido::contarPuntos);
    // Has to come after marcha_ is created, since the count is written on its bar.
    contarPuntos();
}

// Previews the size of the sweep on the idle progress bar as the values are typed, and reports a
// mistake there rather than in a dialog.
void TPestanaBarrido::contarPuntos() {
    // During a run the bar belongs to the progress.
    if (corriendo()) return;
    std::vector<TEjeBarrido> ejes;
    std::optional<std::string> error;
    // Builds the text leerEjeBarrido takes, such as "EL2Tamanio=64..8192*2". The axis is kept only
    // when it reads well, and the first error found stops the later checks.
    const auto leer = [&](const QComboBox* lista, const QLineEdit* valores) {
        TLecturaEje lectura =
            leerEjeBarrido(deQt(campoElegido(lista) + QLatin1Char('=') + valores->text()));
        if (lectura.error) return lectura.error;
        ejes.push_back(std::move(lectura.eje));
        return std::optional<std::string>();
    };
    error = leer(campo1_, valores1_);
    if (!error && conSegundo_->isChecked()) error = leer(campo2_, valores2_);
    if (!error) error = demasiadosPuntos(ejes);
    // The range is 0 to 1 because Qt draws a bar whose ends are both 0 as a busy indicator.
    if (error) {
        // No count to show: the bar says why instead.
        marcha_.progreso->setRange(0, 1);
        marcha_.progreso->setFormat(QStringLiteral("Valores inválidos"));
        marcha_.progreso->setToolTip(aQt(*error));
    } else {
        marcha_.progreso->setRange(0, static_cast<int>(cantidadPuntos(ejes)));
        marcha_.progreso->setFormat(kFormatoPuntos);
        marcha_.progreso->setToolTip(QString());
    }
    marcha_.progreso->setValue(0);
}

// Sets every control from the current state instead of toggling it, so it can be called at any
// time and as often as needed.
void TPestanaBarrido::ajustarControles() {
    const bool libre = !corriendo();
    for (QWidget* w :
         std::initializer_list<QWidget*>{campo1_, valores1_, conSegundo_, marcha_.iniciar})
        w->setEnabled(libre);
    pedidos_.habilitar(libre);
    // The second axis needs both: no run going on and its box ticked.
    campo2_->setEnabled(libre && conSegundo_->isChecked());
    valores2_->setEnabled(libre && conSegundo_->isChecked());
    marcha_.cancelar->setEnabled(!libre);
    // Does not depend on libre: the plot can be switched to another level during a run. An empty
    // selection has index -1, which max turns into the first measure.
    nivel_->setEnabled(kMedidasBarrido[std::max(0, medida_->currentIndex())].porNivel);
}

// Everything is read and checked before the model or trabajo_ is touched, so a refused start
// leaves the previous table and plot as they were. Returns true once the run has been started.
bool TPestanaBarrido::iniciar() {
    if (corriendo()) return false;
    TDialogos& dialogos = principal_.dialogos();
    const auto rechazar = [&](const std::string& mensaje) {
        dialogos.mensaje(this, aQt(mensaje));
        return false;
    };
    std::vector<TEjeBarrido> ejes;
    QStringList titulos;
    const auto leer = [&](const QComboBox* lista, const QLineEdit* valores) {
        const QString campo = campoElegido(lista);
        TLecturaEje lectura = leerEjeBarrido(deQt(campo + QLatin1Char('=') + valores->text()));
        if (lectura.error) return lectura.error;
        ejes.push_back(std::move(lectura.eje));
        titulos << tituloCampo(campo);
        return std::optional<std::string>();
    };
    if (auto error = leer(campo1_, valores1_)) return rechazar(*error);
    if (conSegundo_->isChecked()) {
        // Compared before the second axis is read, so a repeated field gets this message even if
        // its values are also wrong.
        if (campoElegido(campo2_) == campoElegido(campo1_))
            return rechazar("Barrido: el segundo campo no puede ser el mismo que el primero");
        if (auto error = leer(campo2_, valores2_)) return rechazar(*error);
    }

    // The new job is filled apart from trabajo_; any return before the handover simply discards
    // it.
    auto trabajo = std::make_unique<TTrabajoBarrido>();
    const TSesion& sesion = principal_.sesion();
    // The sweep starts from the main window's present configuration, copied here so that later
    // edits in the window do not reach the run.
    TArchivoConfiguracion base;
    base.configuracion = principal_.configuracion();
    base.tamPalabra = sesion.tamPalabra();
    base.frecuencia = sesion.frecuencia();
    if (auto error = pedidos_.leer(base.configuracion, trabajo->corrida, trabajo->traza))
        return rechazar(*error);
    TPuntosBarrido puntos = puntosBarrido(base, ejes);
    if (puntos.error) return rechazar(*puntos.error);

    trabajo->puntos = std::move(puntos.puntos);
    trabajo->corrida.separador = sesion.separador();
    trabajo->corrida.clasificarFallos = true;  // as the window's own session
    // Called by the run as points end, so it does no more than emit; the queued slot does the
    // work.
    trabajo->control.terminado = [this](size_t indice, const TResultadoPunto& resultado) {
        emit puntoTerminado(static_cast<qsizetype>(indice), resultado);
    };
    // One row per point in the order of trabajo->puntos, which is what lets the index reported by
    // the run address the row directly.
    modelo_->reiniciar(trabajo->puntos, titulos, sesion.separador());
    marcha_.progreso->setFormat(kFormatoPuntos);
    marcha_.progreso->setToolTip(QString());
    marcha_.progreso->setRange(0, static_cast<int>(trabajo->puntos.size()));
    marcha_.progreso->setValue(0);
    // Frees the previous job. That is possible only here, after corriendo() was found false,
    // because a running worker would still be pointing at it.
    trabajo_ = std::move(trabajo);
    transcurrido_.start();
    // The rows are all pending by now, so this clears the previous sweep's points from the plot.
    actualizarGrafico();

    // The pointer is taken here, so the worker never reads the member trabajo_ itself.
    tarea_.iniciar([this, t = trabajo_.get()] {
        std::optional<std::string> error;
        // An exception must not leave the worker's function: it becomes a message, and the end is
        // still announced so that the tab can close the run.
        try {
            error = correrBarrido(t->puntos, t->corrida, {}, 0, &t->control).error;
        } catch (const std::exception& e) {
            error = "El barrido se detuvo: " + causaDeFalla(e);
        }
        // An empty text stands for a run without error.
        emit barridoTerminado(error ? aQt(*error) : QString());
    });
    // After tarea_.iniciar, because the controls and the progress both depend on corriendo().
    ajustarControles();
    actualizarProgreso();
    return true;
}

// Only asks for the end. The controls stay as during a run until alTerminarBarrido handles it, and
// the points already done keep their results.
void TPestanaBarrido::cancelar() {
    if (corriendo()) trabajo_->control.cancelar = true;
}

void TPestanaBarrido::alTerminarPunto(qsizetype indice, const TResultadoPunto& resultado) {
    modelo_->poner(static_cast<size_t>(indice), resultado);
    graficoPendiente_ = true;  // drawn at the next tick: thousands of points would redraw it
                               // as many times
}

void TPestanaBarrido::alTerminarBarrido(const QString& error) {
    // Comes first so that the calls below find corriendo() false: the time label drops its
    // estimate and the controls are enabled again.
    tarea_.cerrar();
    // By now the results posted earlier are in the model, so what is still pending was really not
    // run.
    modelo_->cerrar();
    actualizarProgreso();
    graficoPendiente_ = true;
    actualizarGrafico();
    ajustarControles();
    // Shown last, with table, plot and controls already settled, since a dialog may hold this
    // function until it is closed. barridoCerrado is emitted after it, with or without an error.
    if (!error.isEmpty()) principal_.dialogos().mensaje(this, error);
    emit barridoCerrado();
}

// Runs on each tick of tarea_, and also right after the start and at the end. The count and the
// flag are read with load because the worker shares them.
void TPestanaBarrido::actualizarProgreso() {
    mostrarAvance(*marcha_.progreso, *marcha_.tiempos, trabajo_->control.hechos.load(),
                  trabajo_->puntos.size(), transcurrido_.elapsed(), corriendo(),
                  trabajo_->control.cancelar.load());
    if (graficoPendiente_) actualizarGrafico();
}

void TPestanaBarrido::actualizarGrafico() {
    // Lowered by every redraw, whoever asked for it, so the next tick does not repeat the work.
    graficoPendiente_ = false;
    const std::vector<TFilaBarrido>& filas = modelo_->filas();
    // Built even without rows, since the empty plot still shows its title. max guards against the
    // -1 of a combo without a selection.
    const TDibujoGrafico dibujo =
        dibujoBarrido(filas, static_cast<size_t>(std::max(0, medida_->currentIndex())),
                      kNivelesVisibles[std::max(0, nivel_->currentIndex())].nivel);
    if (filas.empty()) {
        grafico_->vaciar(QString::fromStdString(dibujo.titulo));
        return;
    }
    mostrarDibujo(*grafico_, dibujo);
}

bool TPestanaBarrido::exportarTabla() {
    TDialogos& dialogos = principal_.dialogos();
    // The model has rows from the first start on, so a table can be exported during a run too;
    // points not yet run then have blank measures and their state in the last column.
    if (modelo_->rowCount() == 0) {
        dialogos.mensaje(this, QStringLiteral("No hay puntos que exportar: todavía no se inició "
                                              "ningún barrido"));
        return false;
    }
    const auto ruta = dialogos.guardarArchivo(this, QString::fromUtf8(kFiltroCsv),
                                              QStringLiteral("csv"), QStringLiteral("barrido.csv"));
    // The user closed the dialog without choosing a file: nothing is written and no message is
    // shown.
    if (!ruta) return false;
    if (auto error = escribirArchivoSeguro(rutaLocal(*ruta), modelo_->textoCsv())) {
        dialogos.mensaje(this, aQt(*error));
        return false;
    }
    return true;
}

}  // namespace piramide
