/*
 * Runs a batch of requests on a worker thread and plots what it recorded. iniciar settles the
 * count, takes the session from the main window and passes it to the thread; the worker's queued
 * call then brings terminada onto the window's thread, which takes the session back and opens the
 * controls again. Both threads share control_: cancelar sets its flag, and the timer in tarea_ has
 * mostrarProgreso read its count. The plot is drawn from grabacion_ only while corriendo() is
 * false.
 */
#include "interfaz/experimentos/PestanaCorrida.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "interfaz/comunes/Accesibilidad.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/GraficosCorrida.h"
#include "modelo/Azar.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

// What the run may ask for: its recording takes 8 bytes a request.
constexpr int kPedidosMaximos = 100'000'000;
constexpr int kPedidosIniciales = 100'000;
constexpr int kVentanaInicial = 1000;

// The buddy makes the label's & letter move the focus to the control. The label has no parent
// until a layout takes it in.
QLabel* rotuloDe(const QString& texto, QWidget* control) {
    auto* rotulo = new QLabel(texto);
    rotulo->setBuddy(control);
    return rotulo;
}

}  // namespace

// tarea_ only stores the progress callback here; its timer starts with a run, so mostrarProgreso
// cannot be called before the widgets exist.
TPestanaCorrida::TPestanaCorrida(TVentanaPrincipal& principal, QWidget* padre)
    : QWidget(padre), principal_(principal), tarea_(this, [this] { mostrarProgreso(); }) {
    setObjectName(QStringLiteral("PestanaCorrida"));

    auto* grupo = new QGroupBox(QStringLiteral("Pedidos de la corrida"));
    grupo->setObjectName(QStringLiteral("GPedidosCorrida"));
    RGenerador = nombrado(new QRadioButton(QStringLiteral("Del &generador de pedidos:")),
                          "RGenerador", QStringLiteral("Del generador de pedidos"));
    RGenerador->setChecked(true);
    ECantidad = nombrado(new QSpinBox, "ECantidad", QStringLiteral("Cantidad de pedidos"));
    ECantidad->setRange(1, kPedidosMaximos);
    ECantidad->setValue(kPedidosIniciales);
    ECantidad->setSuffix(QStringLiteral(" pedidos"));
    // Made without text: actualizarOrigen writes it, since it carries the number of requests
    // loaded.
    RArchivo = new QRadioButton;
    RArchivo->setObjectName(QStringLiteral("RArchivo"));
    auto* filas = new QGridLayout(grupo);
    filas->addWidget(RGenerador, 0, 0);
    filas->addWidget(ECantidad, 0, 1);
    filas->addWidget(RArchivo, 1, 0, 1, 2);
    filas->setColumnStretch(2, 1);
    connect(RGenerador, &QRadioButton::toggled, ECantidad, &QWidget::setEnabled);

    BIniciar = nombrado(new QPushButton(QStringLiteral("&Iniciar")), "BIniciar",
                        QStringLiteral("Iniciar"));
    BCancelar = nombrado(new QPushButton(QStringLiteral("&Cancelar")), "BCancelar",
                         QStringLiteral("Cancelar"));
    BCancelar->setEnabled(false);
    BarraProgreso =
        nombrado(new QProgressBar, "BarraProgreso", QStringLiteral("Progreso de la corrida"));
    // The bar counts thousandths of the run, whatever its size; mostrarProgreso does the scaling.
    BarraProgreso->setRange(0, 1000);
    BarraProgreso->setValue(0);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BIniciar);
    botones->addWidget(BCancelar);
    botones->addWidget(BarraProgreso, 1);
    LProgreso = new QLabel;
    LProgreso->setObjectName(QStringLiteral("LProgreso"));
    LResultado = new QLabel(QStringLiteral("Todavía no hay una corrida"));
    LResultado->setObjectName(QStringLiteral("LResultado"));
    LResultado->setWordWrap(true);
    LResultado->setTextInteractionFlags(Qt::TextSelectableByMouse);

    CTipoGrafico = nombrado(new QComboBox, "CTipoGrafico", QStringLiteral("Gráfico"));
    // The row chosen is later cast to TipoGraficoCorrida, so this array and the enum must keep the
    // same order.
    for (const char* tipo : kTiposGraficoCorrida) CTipoGrafico->addItem(QString::fromUtf8(tipo));
    EVentanaK = nombrado(new QSpinBox, "EVentanaK", QStringLiteral("K, pedidos de la ventana"));
    EVentanaK->setRange(1, kPedidosMaximos);
    EVentanaK->setValue(kVentanaInicial);
    // Set by hand because adding the items chose the first row before currentIndexChanged was
    // connected.
    EVentanaK->setEnabled(false);
    grafico_ = new TGrafico(principal_.dialogos(), QStringLiteral("GraficoCorrida"));
    auto* eleccion = new QHBoxLayout;
    eleccion->addWidget(rotuloDe(QStringLiteral("Gr&áfico:"), CTipoGrafico));
    eleccion->addWidget(CTipoGrafico);
    eleccion->addSpacing(12);
    eleccion->addWidget(rotuloDe(QStringLiteral("&K:"), EVentanaK));
    eleccion->addWidget(EVentanaK);
    eleccion->addStretch(1);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addLayout(botones);
    columna->addWidget(LProgreso);
    columna->addWidget(LResultado);
    columna->addLayout(eleccion);
    columna->addWidget(grafico_, 1);

    connect(BIniciar, &QPushButton::clicked, this, &TPestanaCorrida::iniciar);
    connect(BCancelar, &QPushButton::clicked, this, &TPestanaCorrida::cancelar);
    connect(CTipoGrafico, &QComboBox::currentIndexChanged, this, [this] {
        EVentanaK->setEnabled(CTipoGrafico->currentIndex() ==
                              static_cast<int>(TipoGraficoCorrida::AciertosVentana));
        mostrarGrafico();
    });
    // A new K redraws the recording already held; it needs no new run.
    connect(EVentanaK, &QSpinBox::valueChanged, this, &TPestanaCorrida::mostrarGrafico);
    connect(&principal_, &TVentanaPrincipal::jerarquiaArmada, this,
            &TPestanaCorrida::actualizarOrigen);
    actualizarOrigen();
    mostrarGrafico();
}

// The worker uses control_ and grabacion_ through this tab, so it is joined before any member is
// destroyed. Qt drops its queued call to terminada if the tab goes first.
TPestanaCorrida::~TPestanaCorrida() {
    tarea_.detener([this] { control_.cancelar = true; });
}

void TPestanaCorrida::showEvent(QShowEvent* evento) {
    // A file may have been opened meanwhile: the main window says nothing of it.
    if (!corriendo()) actualizarOrigen();
    QWidget::showEvent(evento);
}

void TPestanaCorrida::actualizarOrigen() {
    // During a run the session belongs to the worker and must not be read here. Nothing is lost by
    // skipping: terminada calls this again.
    if (corriendo()) return;
    const size_t cantidad = principal_.sesion().pedidosArchivo().size();
    const QString texto =
        QStringLiteral("Todos los pedidos del &archivo cargado (%1)").arg(cantidad);
    RArchivo->setText(texto);
    // The & marks the shortcut letter on screen and has no place in the accessible name.
    RArchivo->setAccessibleName(QString(texto).remove(QLatin1Char('&')));
}

void TPestanaCorrida::iniciar() {
    if (corriendo()) return;
    const bool archivo = RArchivo->isChecked();
    const OrigenCorrida origen = archivo ? OrigenCorrida::Archivo : OrigenCorrida::Generador;
    // Read while the session is still the window's. The spin box starts at 1, so a zero can only
    // come from the file's list being empty.
    total_ = archivo ? static_cast<int64_t>(principal_.sesion().pedidosArchivo().size())
                     : ECantidad->value();
    if (total_ == 0) {
        principal_.dialogos().mensaje(
            this, QStringLiteral("No hay pedidos cargados: abra un archivo de pedidos en la "
                                 "página \"Generador de pedidos\""));
        return;
    }
    TTomaSesion toma = principal_.tomarSesion();
    grabacion_ = std::make_unique<TGrabacionCorrida>(toma.sesion().simulador());
    // Both are reset before the thread exists; a cancel flag left from the last run would
    // otherwise reach the new one.
    control_.hechos = 0;
    control_.cancelar = false;
    parcial_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{RGenerador, RArchivo, ECantidad, BIniciar}) {
        w->setEnabled(false);
    }
    BCancelar->setEnabled(true);
    // BIniciar has just been disabled, so the keyboard focus goes to the button that is still of
    // use.
    BCancelar->setFocus();
    LResultado->setText(QStringLiteral("Corrida en curso…"));
    // Started before mostrarProgreso, which reads the elapsed time.
    tiempo_.start();
    mostrarProgreso();

    // The random sequence is each thread's own: the run takes up this thread's and hands it back.
    const uint32_t inicio = semilla;
    // The worker keeps this bare pointer for the whole run. It stays good because grabacion_ is
    // replaced only in iniciar, which returns at once while a run is going on.
    TGrabacionCorrida* grabacion = grabacion_.get();
    const int64_t cantidad = total_;
    toma.entregar();  // from here on, the session is the run's thread's
    // toma is moved in, so the thread owns it, and the lambda is mutable because recibir and
    // soltar act on that captured object.
    tarea_.iniciar([this, toma = std::move(toma), origen, cantidad, inicio, grabacion]() mutable {
        toma.recibir();
        TResultadoCorrida resultado;
        QString error;
        // An exception leaving a thread's function would end the program, so it becomes a
        // cancelled result with its text.
        try {
            resultado = correrPedidos(toma.sesion(), origen, cantidad, inicio, control_, grabacion);
        } catch (const std::exception& e) {
            resultado.cancelada = true;
            error = QString::fromUtf8(e.what());
        }
        // Released before the window hears of it: it reads the session at once.
        toma.soltar();
        // The worker's last act, since terminada joins this thread. Queued with this as its
        // context, it runs on the window's thread.
        QMetaObject::invokeMethod(
            this, [this, resultado, error] { terminada(resultado, error); }, Qt::QueuedConnection);
    });
    mostrarGrafico();  // says the run is going on
}

// Only asks: the controls stay as they are until the worker returns and terminada runs.
void TPestanaCorrida::cancelar() { control_.cancelar = true; }

void TPestanaCorrida::mostrarProgreso() {
    // Relaxed order is enough, as the count is only displayed and no other data is read on the
    // strength of it.
    const int64_t hechos = control_.hechos.load(std::memory_order_relaxed);
    const qint64 ms = tiempo_.elapsed();
    // The product needs 64 bits: 100,000,000 * 1000 does not fit an int. With 25,000 of 100,000
    // done the bar stands at 250; a zero total gives 0 and avoids the division.
    BarraProgreso->setValue(total_ > 0 ? static_cast<int>(hechos * 1000 / total_) : 0);
    LProgreso->setText(QString::fromStdString(textoProgresoCorrida(hechos, total_, ms, corriendo())));
}

void TPestanaCorrida::terminada(const TResultadoCorrida& resultado, const QString& error) {
    // Comes first because corriendo() holds until the join: before it, actualizarOrigen would
    // return at once and mostrarGrafico would still announce a run. The wait is short, the worker
    // having nothing left to do.
    tarea_.cerrar();
    semilla = resultado.semilla;
    parcial_ = resultado.cancelada;
    principal_.devolverSesion();
    mostrarProgreso();
    for (QWidget* w : std::initializer_list<QWidget*>{RGenerador, RArchivo, BIniciar}) {
        w->setEnabled(true);
    }
    // Kept out of the loop above: the count applies only to generated requests, so it opens only
    // if that source is chosen.
    ECantidad->setEnabled(RGenerador->isChecked());
    BCancelar->setEnabled(false);
    BIniciar->setFocus();

    LResultado->setText(QString::fromStdString(
        textoResultadoCorrida(resultado, total_, tiempo_.elapsed(), error.toStdString())));
    actualizarOrigen();
    mostrarGrafico();
    // Last, so that a listener finds the session returned, the controls open and the plot drawn.
    emit corridaTerminada();
}

void TPestanaCorrida::mostrarGrafico() {
    if (corriendo()) {
        // This case goes first because the worker may still be writing the recording. An existing
        // recording with nothing in it is treated below like no run at all.
        grafico_->vaciar(QStringLiteral("Corrida en curso…"));
    } else if (grabacion_ == nullptr || grabacion_->cantidad() == 0) {
        grafico_->vaciar(QStringLiteral("Todavía no hay una corrida"));
    } else {
        mostrarGraficoCorrida(*grafico_, *grabacion_,
                              static_cast<TipoGraficoCorrida>(CTipoGrafico->currentIndex()),
                              EVentanaK->value(), parcial_);
    }
}

}  // namespace piramide
