/*
 * Computes miss-rate curves on a worker thread and shows each one as it finishes. iniciar reads
 * the controls into a new TTrabajoCurva and, once everything is accepted, puts it in trabajo_ and
 * starts the thread with a pointer to it. The worker uses that job and emits signals, leaving
 * curvas_ and the widgets alone; queued slots on the tab's thread add to curvas_ and redraw. The
 * job also feeds the progress display and the plot's view, so it stays in place until the next
 * start.
 */
#include "interfaz/experimentos/PestanaCurva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "archivos/CausaSistema.h"
#include "barrido/ValoresBarrido.h"
#include "interfaz/comunes/Avance.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/ControlesExperimento.h"
#include "interfaz/experimentos/GraficosCorrida.h"
#include "sesion/Sesion.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

// What a run needs, kept on the heap so that its address holds while the worker uses it. The
// inputs are filled in before the thread starts; control and terminadas are what the two threads
// share while it runs.
struct TTrabajoCurva {
    TArchivoConfiguracion base;
    Nivel cache = Nivel::CacheDatos;
    std::vector<std::string> tamanios;
    std::vector<TAsociatividadCurva> asociatividades;
    TCorridaBarrido corrida;
    std::unique_ptr<TTrazaCorridas> traza;  // the loaded file's requests, when they are the ones
    TControlBarrido control;
    std::atomic<size_t> terminadas{0};
};

namespace {

// QProgressBar replaces %v with its value and %m with its maximum: 2 in a range of 0 to 4 reads "2
// de 4 curvas".
const QString kFormatoCurvas = QStringLiteral("%v de %m curvas");

}  // namespace

// trabajo_ starts as an empty job, so the other methods can use it without testing for null.
TPestanaCurva::TPestanaCurva(TVentanaPrincipal& principal, QWidget* padre)
    : QWidget(padre),
      principal_(principal),
      trabajo_(std::make_unique<TTrabajoCurva>()),
      tarea_(this, [this] { actualizarProgreso(); }) {
    setObjectName(QStringLiteral("PestanaCurva"));
    setAccessibleName(QString::fromUtf8(kTituloCurva));
    // A queued signal stores a copy of its argument until delivery, for which Qt must know the
    // type under the name the signal declares.
    qRegisterMetaType<TCurvaFamilia>("piramide::TCurvaFamilia");

    auto* marco = new QVBoxLayout(this);
    construirControles();

    grafico_ = new TGrafico(principal_.dialogos(), QStringLiteral("GraficoCurva"));
    grafico_->setMinimumHeight(240);
    marco->addWidget(grafico_, 1);
    notas_ = new QLabel;
    notas_->setObjectName(QStringLiteral("LNotasCurva"));
    notas_->setWordWrap(true);
    notas_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    marco->addWidget(notas_);

    // Both signals are emitted on the worker but handled on the tab's thread, in the order sent,
    // so the last curve arrives before the end of the run is handled.
    connect(this, &TPestanaCurva::curvaTerminada, this, &TPestanaCurva::alTerminarCurva,
            Qt::QueuedConnection);
    connect(this, &TPestanaCurva::curvasTerminadas, this, &TPestanaCurva::alTerminarCurvas,
            Qt::QueuedConnection);
    ajustarControles();
    actualizarGrafico();
}

// The worker writes to the job and emits through this tab, so it is joined while both still exist.
// The flag only asks it to stop; the wait lasts until its work returns.
TPestanaCurva::~TPestanaCurva() {
    tarea_.detener([this] { trabajo_->control.cancelar = true; });
}

void TPestanaCurva::construirControles() {
    // The cast relies on the constructor having installed a QVBoxLayout before calling this.
    auto* marco = static_cast<QVBoxLayout*>(layout());
    auto* grupo = new QGroupBox(QStringLiteral("Cache y tamaños"));
    grupo->setObjectName(QStringLiteral("GCacheCurva"));
    auto* columna = new QVBoxLayout(grupo);
    auto* arriba = new QHBoxLayout;
    cache_ = new QComboBox;
    cache_->setObjectName(QStringLiteral("CCacheCurva"));
    // Levels that are not caches are left out, so a row number does not give the level. The enum
    // value travels as the item's data, and iniciar casts it back.
    for (const TNivelVisible& n : kNivelesVisibles) {
        if (esCache(n.nivel))
            cache_->addItem(QString::fromUtf8(n.nombre), static_cast<int>(n.nivel));
    }
    cache_->setCurrentIndex(cache_->findData(static_cast<int>(Nivel::CacheDatos)));
    cache_->setAccessibleName(QStringLiteral("Cache"));
    tamanios_ = new QLineEdit(QStringLiteral("64..65536*2"));
    tamanios_->setObjectName(QStringLiteral("ETamaniosCurva"));
    tamanios_->setAccessibleName(QStringLiteral("Tamaños (palabras)"));
    tamanios_->setToolTip(
        QStringLiteral("En palabras: una lista (256,512,1024), un rango con paso "
                       "(256..4096+256) o con factor (64..65536*2)"));
    arriba->addWidget(rotuloDe(QStringLiteral("Ca&che"), QStringLiteral("LCacheCurva"), cache_));
    arriba->addWidget(cache_);
    arriba->addSpacing(12);
    auto* rotuloTamanios = rotuloDe(QStringLiteral("&Tamaños (palabras)"),
                                    QStringLiteral("LTamaniosCurva"), tamanios_);
    // The style's measure leaves the last letter a pixel short.
    rotuloTamanios->setMinimumWidth(rotuloTamanios->sizeHint().width() +
                                    rotuloTamanios->fontMetrics().averageCharWidth());
    arriba->addWidget(rotuloTamanios);
    arriba->addWidget(tamanios_, 1);
    columna->addLayout(arriba);
    auto* fila = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Una curva por asociatividad:"));
    rotulo->setObjectName(QStringLiteral("LAsociatividadesCurva"));
    fila->addWidget(rotulo);
    int n = 0;
    for (const TAsociatividadCurva& a : asociatividadesUsuales()) {
        const QString nombre = aQt(nombreAsociatividad(a));
        auto* caja = new QCheckBox(nombre);
        caja->setObjectName(QStringLiteral("CHCurva%1").arg(n++));
        caja->setAccessibleName(nombre);
        caja->setChecked(true);
        fila->addWidget(caja);
        // Each box is stored with its associativity, so iniciar can collect the chosen ones in the
        // order shown.
        asociatividades_.emplace_back(a, caja);
        // Connected after setChecked, because contarCurvas uses the progress bar, which is only
        // made further down.
        connect(caja, &QCheckBox::toggled, this, &TPestanaCurva::contarCurvas);
    }
    fila->addStretch(1);
    columna->addLayout(fila);
    marco->addWidget(grupo);

    pedidos_ = TPedidosExperimento::crear(QStringLiteral("Curva"));
    connect(pedidos_.generados, &QRadioButton::toggled, this, &TPestanaCurva::ajustarControles);
    marco->addWidget(pedidos_.grupo);

    marcha_ = TMarchaExperimento::crear(QStringLiteral("Curva"),
                                        QStringLiteral("Curvas terminadas"), kFormatoCurvas);
    marco->addLayout(marcha_.fila);
    connect(marcha_.iniciar, &QPushButton::clicked, this, &TPestanaCurva::iniciar);
    connect(marcha_.cancelar, &QPushButton::clicked, this, &TPestanaCurva::cancelar);
    // Enter in a text box does the same as the button; iniciar itself refuses if a run is going
    // on.
    for (QLineEdit* caja : {tamanios_, pedidos_.cantidad, pedidos_.semilla})
        connect(caja, &QLineEdit::returnPressed, this, &TPestanaCurva::iniciar);
    contarCurvas();
}

void TPestanaCurva::contarCurvas() {
    // During a run the bar's range and value belong to that run.
    if (corriendo()) return;
    const auto marcadas = std::count_if(asociatividades_.begin(), asociatividades_.end(),
                                        [](const auto& a) { return a.second->isChecked(); });
    marcha_.progreso->setRange(0, static_cast<int>(marcadas));
    marcha_.progreso->setValue(0);
}

// Everything follows from corriendo(), so this has to be called after the thread is started or
// joined, not before.
void TPestanaCurva::ajustarControles() {
    const bool libre = !corriendo();
    for (QWidget* w : std::initializer_list<QWidget*>{cache_, tamanios_, marcha_.iniciar})
        w->setEnabled(libre);
    for (const auto& [a, caja] : asociatividades_) caja->setEnabled(libre);
    pedidos_.habilitar(libre);
    marcha_.cancelar->setEnabled(!libre);
}

bool TPestanaCurva::iniciar() {
    if (corriendo()) return false;
    // Returns false so that each refusal below is a single return statement.
    const auto rechazar = [&](const std::string& mensaje) {
        principal_.dialogos().mensaje(this, aQt(mensaje));
        return false;
    };
    // Filled in as a local: a refusal on the way leaves the previous curves, and the job they are
    // drawn with, untouched.
    auto trabajo = std::make_unique<TTrabajoCurva>();
    trabajo->cache = static_cast<Nivel>(cache_->currentData().toInt());
    if (auto error = leerValoresBarrido(deQt(tamanios_->text()), "Curva", trabajo->tamanios))
        return rechazar(*error);
    for (const auto& [a, caja] : asociatividades_) {
        if (caja->isChecked()) trabajo->asociatividades.push_back(a);
    }
    if (trabajo->asociatividades.empty())
        return rechazar("Curva: elija al menos una asociatividad");
    const TSesion& sesion = principal_.sesion();
    // Set before pedidos_.leer, which is given this configuration.
    trabajo->base.configuracion = principal_.configuracion();
    trabajo->base.tamPalabra = sesion.tamPalabra();
    trabajo->base.frecuencia = sesion.frecuencia();
    if (auto error = pedidos_.leer(trabajo->base.configuracion, trabajo->corrida, trabajo->traza))
        return rechazar(*error);
    trabajo->corrida.separador = sesion.separador();

    // Nothing is refused from here on. The old curves go along with their job, because
    // actualizarGrafico combines curvas_ with trabajo_->cache.
    curvas_.clear();
    marcha_.progreso->setRange(0, static_cast<int>(trabajo->asociatividades.size()));
    marcha_.progreso->setValue(0);
    trabajo_ = std::move(trabajo);
    transcurrido_.start();
    actualizarGrafico();

    // The bare pointer lasts the whole run: trabajo_ is replaced only in iniciar, which returns
    // early while corriendo().
    tarea_.iniciar([this, t = trabajo_.get()] {
        std::optional<std::string> error;
        try {
            error = correrFamilia(t->base, t->cache, t->tamanios, t->asociatividades, t->corrida, 0,
                                  &t->control,
                                  [&](size_t, const TCurvaFamilia& curva) {
                                      // Counted before the signal is sent, so the progress shown
                                      // may be one curve ahead of the plot until the queued slot
                                      // runs.
                                      ++t->terminadas;
                                      emit curvaTerminada(curva);
                                  })
                        .error;
        } catch (const std::exception& e) {
            // Left uncaught on this thread, the exception would end the program; its cause goes to
            // the user as the run's error.
            error = "La curva se detuvo: " + causaDeFalla(e);
        }
        // Sent after success, cancellation or a caught failure alike, since its slot is what joins
        // the thread. An empty text means no error.
        emit curvasTerminadas(error ? aQt(*error) : QString());
    });
    // The thread is joinable by now, so this closes the inputs and opens "Cancelar". Even a run
    // that has already ended is handled only after this method returns, its signals being queued.
    ajustarControles();
    actualizarProgreso();
    return true;
}

void TPestanaCurva::cancelar() {
    // Without a run the flag is left alone, as it would mark a finished job as cancelled.
    if (corriendo()) trabajo_->control.cancelar = true;
}

void TPestanaCurva::alTerminarCurva(const TCurvaFamilia& curva) {
    curvas_.push_back(curva);
    actualizarGrafico();
}

void TPestanaCurva::alTerminarCurvas(const QString& error) {
    // Joined first, because the progress and the controls updated below depend on corriendo()
    // being false.
    tarea_.cerrar();
    if (!error.isEmpty()) curvas_.clear();  // the trace could not be read: nothing stands
    actualizarProgreso();
    actualizarGrafico();
    ajustarControles();
    // The message waits until the plot and the controls are settled, and curvasCerradas follows
    // it.
    if (!error.isEmpty()) principal_.dialogos().mensaje(this, error);
    emit curvasCerradas();
}

// Reads the shared counters through load() and otherwise only what was set before the thread
// began, so the timer may call it in mid-run.
void TPestanaCurva::actualizarProgreso() {
    mostrarAvance(*marcha_.progreso, *marcha_.tiempos, trabajo_->terminadas.load(),
                  trabajo_->asociatividades.size(), transcurrido_.elapsed(), corriendo(),
                  trabajo_->control.cancelar.load());
}

void TPestanaCurva::actualizarGrafico() {
    if (curvas_.empty()) {
        grafico_->vaciar(aQt(kSinCurvas));
        notas_->clear();
        return;
    }
    // The view is rebuilt from all the curves finished so far, with the cache of the job that
    // produced them rather than the combo box's present choice.
    const TVistaFamilia vista = vistaFamilia(curvas_, trabajo_->cache);
    QStringList notas;
    for (const std::string& nota : vista.notas) notas << aQt(nota);
    notas_->setText(notas.join(QLatin1Char('\n')));
    notas_->setAccessibleName(notas_->text());
    mostrarDibujo(*grafico_, vista.dibujo);
}

}  // namespace piramide
