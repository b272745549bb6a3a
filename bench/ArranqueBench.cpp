// The desktop program's start-up and its first request, timed to the screen. A window counts as
// open, and a request as shown, at the end of the event loop pass that painted the window for
// the last time before it stayed still for kReposo: a just shown window is laid out and painted
// more than once. Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise
// (QT_QPA_PLATFORM=xcb under xvfb-run for a real X server).
//
// The cold rows (application, first window, first request of the process) happen once per
// process and are measured before the others; the repeated rows build a fresh window per
// iteration, so each request is the first one of its window, with lazily loaded resources warm.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "PlataformaQt.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/Interfaz.h"
#include "interfaz/comunes/Traduccion.h"

namespace piramide {
namespace {

using Reloj = std::chrono::steady_clock;

// Quiet time that ends a measurement: longer than the window system takes to send its last
// events about a new window, shorter than a line edit's cursor blink.
constexpr auto kReposo = std::chrono::milliseconds(50);
// A window that never paints, or never stops, would hang the run.
constexpr auto kEsperaMaxima = std::chrono::seconds(10);

double segundos(Reloj::duration d) { return std::chrono::duration<double>(d).count(); }

// No modal box may stop the run: messages are only counted (the defaults raise none).
class TDialogosMudos final : public TDialogos {
  public:
    void mensaje(QWidget*, const QString&) override { ++mensajes; }
    std::optional<QString> entrada(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> abrirArchivo(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> guardarArchivo(QWidget*, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }

    int mensajes = 0;
};

// Counts every widget paint event of the application (one window is alive at a time).
class TVigiaPintado final : public QObject {
  public:
    TVigiaPintado() { QCoreApplication::instance()->installEventFilter(this); }
    ~TVigiaPintado() override { QCoreApplication::instance()->removeEventFilter(this); }

    int pinturas = 0;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) ++pinturas;
        return QObject::eventFilter(objeto, evento);
    }
};

// When the first and the last painting passes of a measurement ended.
struct TPintura {
    Reloj::time_point primera;
    Reloj::time_point ultima;
};

// A main window with the program's dialogs replaced.
struct TVentanaMedida {
    TVigiaPintado vigia;
    TDialogosMudos dialogos;
    TForm1 ventana{dialogos};

    // Runs the event loop until something has been painted and then kReposo passes without
    // another paint. Painting and flushing the window happen within one pass.
    std::optional<TPintura> pintarHastaReposo() {
        const Reloj::time_point inicio = Reloj::now();
        const int previas = vigia.pinturas;
        int vistas = previas;
        std::optional<TPintura> pintura;
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const Reloj::time_point ahora = Reloj::now();
            if (vigia.pinturas != vistas) {
                if (vistas == previas) pintura = TPintura{ahora, ahora};
                pintura->ultima = ahora;
                vistas = vigia.pinturas;
            }
            if (ahora - inicio > kEsperaMaxima) return std::nullopt;
            if (pintura && ahora - pintura->ultima > kReposo) return pintura;
        }
    }

    std::optional<TPintura> abrir() {
        ventana.show();
        return pintarHastaReposo();
    }

    void pulsar(const char* nombre) {
        ventana.findChild<QPushButton*>(QLatin1String(nombre))->click();
    }

    // "Procesar pedido" with the request the main page shows at start (a code read at 0, which
    // misses down to the disk), optionally the first "Avanzar" (one cycle), then to the screen.
    std::optional<TPintura> pedir(bool primerPaso) {
        pulsar("Button1");
        if (primerPaso) pulsar("BAvanzar");
        std::optional<TPintura> pintura = pintarHastaReposo();
        if (dialogos.mensajes != 0) return std::nullopt;
        return pintura;
    }
};

// Pending deletions and events of a closed window must not fall into the next measurement.
void vaciarEventos() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// One measurement: the time to the last paint, and to the first one when it is a window's.
struct TMedida {
    double segundos = 0;
    std::optional<double> primeraPintura;
};

// Sets each iteration's time and, for windows, the mean time to the first paint.
class TInforme {
  public:
    explicit TInforme(benchmark::State& estado) : estado_(estado) {}

    void anotar(const TMedida& medida) {
        estado_.SetIterationTime(medida.segundos);
        if (medida.primeraPintura) {
            sumaPrimeras_ += *medida.primeraPintura;
            conPrimera_ = true;
        }
    }

    // After the loop: a counter set inside it would only keep the last iteration.
    void terminar() {
        if (!conPrimera_) return;
        estado_.counters["primeraPintura_ms"] =
            benchmark::Counter(sumaPrimeras_ * 1e3, benchmark::Counter::kAvgIterations);
    }

  private:
    benchmark::State& estado_;
    double sumaPrimeras_ = 0;
    bool conPrimera_ = false;
};

std::optional<TMedida> medirApertura(TVentanaMedida& ventana, Reloj::time_point inicio) {
    const std::optional<TPintura> pintura = ventana.abrir();
    if (!pintura) return std::nullopt;
    return TMedida{segundos(pintura->ultima - inicio), segundos(pintura->primera - inicio)};
}

std::optional<TMedida> medirPedido(TVentanaMedida& ventana, bool primerPaso) {
    const Reloj::time_point inicio = Reloj::now();
    const std::optional<TPintura> pintura = ventana.pedir(primerPaso);
    if (!pintura) return std::nullopt;
    return TMedida{segundos(pintura->ultima - inicio), std::nullopt};
}

// One fresh window per iteration; medir gives the iteration's figure, nullopt when it failed.
template <typename Medir>
void porVentana(benchmark::State& estado, const char* error, Medir medir) {
    TInforme informe(estado);
    for (auto _ : estado) {
        const Reloj::time_point inicio = Reloj::now();
        auto ventana = std::make_unique<TVentanaMedida>();
        const std::optional<TMedida> medida = medir(*ventana, inicio);
        if (!medida) {
            estado.SkipWithError(error);
            break;
        }
        informe.anotar(*medida);
        ventana.reset();
        vaciarEventos();
    }
    informe.terminar();
}

// From constructing the main window to its opened, painted, settled state.
void AbrirVentana(benchmark::State& estado) {
    porVentana(estado, "la ventana no se pintó", medirApertura);
}

// The first request of a freshly opened window, to the screen; Arg 1 adds the first step.
void PrimerPedido(benchmark::State& estado) {
    const bool primerPaso = estado.range(0) != 0;
    porVentana(estado, "el pedido no se mostró o dio mensajes",
               [primerPaso](TVentanaMedida& ventana, Reloj::time_point inicio) {
                   return medirApertura(ventana, inicio) ? medirPedido(ventana, primerPaso)
                                                         : std::nullopt;
               });
}

// A once-per-process figure, measured before the benchmarks run.
void registrarEnFrio(const char* nombre, const std::optional<TMedida>& medida) {
    benchmark::RegisterBenchmark(nombre,
                                 [medida](benchmark::State& estado) {
                                     TInforme informe(estado);
                                     for (auto _ : estado) {
                                         if (!medida) {
                                             estado.SkipWithError("no se pudo medir");
                                             break;
                                         }
                                         informe.anotar(*medida);
                                     }
                                     informe.terminar();
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Registered here rather than statically, so that the cold rows come first. Fixed counts: each
// iteration also spends about 0.1 s untimed, opening a window and waiting for it to settle.
void registrar() {
    benchmark::RegisterBenchmark("AbrirVentana", AbrirVentana)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
    benchmark::RegisterBenchmark("PrimerPedido", PrimerPedido)
        ->ArgName("primerPaso")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60);
}

}  // namespace
}  // namespace piramide

int main(int argc, char* argv[]) {
    using namespace piramide;
    prepararPlataforma();

    // As the program starts: the application, its names and the Spanish Qt texts.
    Reloj::time_point inicio = Reloj::now();
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("piramide"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pirámide"));
    cargarTraduccionesQt(aplicacion);
    const TMedida frioAplicacion{segundos(Reloj::now() - inicio), std::nullopt};

    std::optional<TMedida> frioVentana;
    std::optional<TMedida> frioPedido;
    {
        inicio = Reloj::now();
        TVentanaMedida ventana;
        frioVentana = medirApertura(ventana, inicio);
        if (frioVentana) frioPedido = medirPedido(ventana, true);
    }
    vaciarEventos();
    registrarEnFrio("EnFrio/CrearAplicacion", frioAplicacion);
    registrarEnFrio("EnFrio/AbrirVentana", frioVentana);
    registrarEnFrio("EnFrio/PrimerPedidoYPrimerPaso", frioPedido);
    registrar();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
