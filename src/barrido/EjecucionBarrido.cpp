#include "barrido/EjecucionBarrido.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "barrido/MemoriaBarrido.h"
#include "modelo/Azar.h"
#include "pedidos/LecturaEnHilo.h"
#include "pedidos/LecturaLista.h"
#include "piramide/Instalacion.h"
#include "sesion/Corrida.h"

namespace piramide {

namespace {

// The most threads a core runs when points share one reading (see correrBarrido): with twice
// the cores, no thread runs more points than the cores' share of all of them.
constexpr unsigned kHilosPorNucleo = 2;

// Runs trabajo(k) for k = 0 .. n - 1 on n threads, the calling one among them, with n at most
// cantidad: fewer when the system refuses more threads. preparar(n) runs on the calling thread
// once n is known, before any trabajo starts.
void enHilos(unsigned cantidad, const std::function<void(unsigned)>& preparar,
             const std::function<void(unsigned)>& trabajo) {
    std::mutex mutex;
    std::condition_variable listo;
    bool empezar = false;
    bool parar = false;  // preparar failed: the threads end without working
    std::vector<std::thread> hilos;
    for (unsigned k = 1; k < cantidad; ++k) {
        try {
            hilos.emplace_back([&, k] {
                {
                    std::unique_lock<std::mutex> cerrojo(mutex);
                    listo.wait(cerrojo, [&] { return empezar || parar; });
                    if (parar) return;
                }
                trabajo(k);
            });
        } catch (const std::system_error&) {
            break;  // the threads the system gave do the work
        }
    }
    // The threads wait for the go, which they get on every path out, and are always joined.
    const auto soltar = [&](bool trabajar) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex);
            empezar = trabajar;
            parar = !trabajar;
        }
        listo.notify_all();
    };
    const auto n = static_cast<unsigned>(hilos.size() + 1);
    std::exception_ptr falla;
    try {
        preparar(n);
        soltar(true);
        trabajo(0);
    } catch (...) {
        falla = std::current_exception();
        if (!empezar) soltar(false);  // preparar failed: nothing is to be done
    }
    for (std::thread& h : hilos) h.join();
    if (falla) std::rethrow_exception(falla);
}

TDefinicionCorrida definicionDe(const TPuntoBarrido& punto, const TCorridaBarrido& corrida) {
    return {punto.configuracion, corrida.separador, corrida.clasificarFallos, corrida.semilla,
            corrida.generar > 0};
}

// What the threads share.
class TBarrido {
  public:
    TBarrido(const std::vector<TPuntoBarrido>& puntos, const TCorridaBarrido& corrida,
             const TResumirPunto& resumir, TControlBarrido& control)
        : puntos_(puntos),
          corrida_(corrida),
          resumir_(resumir),
          control_(control),
          resultados_(puntos.size()) {}

    const TPuntoBarrido& punto(size_t i) const { return puntos_[i]; }
    const TCorridaBarrido& corrida() const { return corrida_; }
    bool parado() const { return control_.cancelar.load(std::memory_order_relaxed); }
    const std::atomic<bool>* cancelar() const { return &control_.cancelar; }

    // A point finished, run or refused: told to whoever watches, then counted.
    void terminado(size_t i) {
        if (control_.terminado) control_.terminado(i, resultados_[i]);
        ++control_.hechos;
    }
    void rechazado(size_t i, std::vector<std::string> errores) {
        resultados_[i].errores = std::move(errores);
        terminado(i);
    }
    void corrido(size_t i, const TSesion& sesion) {
        TResultadoPunto& r = resultados_[i];
        r.corrido = true;
        r.medidas = medirSesion(sesion);
        if (resumir_) r.resumen = resumir_(sesion);
        terminado(i);
    }

    // The first trace error or exception stops every point.
    void fallar(std::string error) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            if (!error_ && !excepcion_) error_ = std::move(error);
        }
        control_.cancelar = true;
    }
    void fallar(std::exception_ptr excepcion) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            if (!error_ && !excepcion_) excepcion_ = excepcion;
        }
        control_.cancelar = true;
    }
    void avisar(const std::optional<std::string>& aviso) {
        if (aviso && control_.avisar) control_.avisar(*aviso);
    }
    // A thread's work, whatever it throws.
    void trabajar(const std::function<void()>& trabajo) {
        try {
            trabajo();
        } catch (...) {
            fallar(std::current_exception());
        }
    }

    TResultadoBarrido resultado() {
        if (excepcion_) std::rethrow_exception(excepcion_);
        return {std::move(resultados_), std::move(error_)};
    }

  private:
    const std::vector<TPuntoBarrido>& puntos_;
    const TCorridaBarrido& corrida_;
    const TResumirPunto& resumir_;
    TControlBarrido& control_;
    std::vector<TResultadoPunto> resultados_;
    std::mutex mutex_;
    std::optional<std::string> error_;
    std::exception_ptr excepcion_;
};

// One point from its assembly to its measures, reading the trace through abrir (or none): the
// point's reader, by its place among the points that run.
using TAbrirTraza = std::function<std::variant<std::unique_ptr<TLectorTraza>, std::string>(size_t)>;

void correrPunto(TBarrido& b, size_t i, size_t j, const TAbrirTraza& abrir) {
    if (!b.punto(i).errores.empty()) return b.rechazado(i, b.punto(i).errores);
    TSesionCorrida s = prepararSesion(definicionDe(b.punto(i), b.corrida()));
    if (s.sesion == nullptr) return b.rechazado(i, std::move(s.errores));
    if (b.corrida().alEnsamblar) b.corrida().alEnsamblar(*s.sesion);
    std::unique_ptr<TLectorTraza> traza;
    if (abrir) {
        auto abierta = abrir(j);
        if (auto* error = std::get_if<std::string>(&abierta)) return b.fallar(*error);
        traza = std::get<std::unique_ptr<TLectorTraza>>(std::move(abierta));
    }
    TPedidosCorrida pedidos{{}, b.corrida().generar};
    if (traza) pedidos.trazas.push_back(traza.get());
    const TResultadoCorrida r = contarCorrida(*s.sesion, pedidos, {b.cancelar(), nullptr, nullptr});
    if (r.error) return b.fallar(*r.error);
    if (!r.cancelada) b.corrido(i, *s.sesion);
}

// The points taken in order, one after another, by alaVez threads. lugares: each point's place
// among those that run (the refused ones are answered as they are taken).
void correrDeAUno(TBarrido& b, const std::vector<size_t>& lugares, unsigned alaVez,
                  const TAbrirTraza& abrir) {
    std::atomic<size_t> siguiente{0};
    enHilos(
        alaVez, [](unsigned) {},
        [&](unsigned) {
            b.trabajar([&] {
                for (size_t i; !b.parado() && (i = siguiente.fetch_add(1)) < lugares.size();) {
                    correrPunto(b, i, lugares[i], abrir);
                }
            });
        });
}

// A point of a stream fanned out: its session, and its random sequence while another point's
// runs on the same thread.
struct TPuntoEnCurso {
    size_t indice;
    std::unique_ptr<TSesion> sesion;
    std::unique_ptr<TCuentaCorrida> cuenta;
    uint32_t semilla;
};

// Every point at once over one reading of a stream: each thread takes its share of the reading
// and hands every block to each of its points in turn.
void correrALaVez(TBarrido& b, size_t puntos, unsigned hilos, std::unique_ptr<TLectorTraza> traza) {
    std::vector<std::unique_ptr<TLecturaEnHilo>> partes;
    unsigned n = 1;
    enHilos(
        hilos,
        [&](unsigned creados) {
            n = creados;
            partes = TLecturaEnHilo::difundir(std::move(traza), n);
        },
        [&](unsigned k) {
            b.trabajar([&] {
                std::unique_ptr<TLecturaEnHilo> parte = std::move(partes[k]);
                std::vector<TPuntoEnCurso> propios;
                for (size_t i = k; i < puntos; i += n) {
                    if (!b.punto(i).errores.empty()) {
                        b.rechazado(i, b.punto(i).errores);
                        continue;
                    }
                    TSesionCorrida s = prepararSesion(definicionDe(b.punto(i), b.corrida()));
                    if (s.sesion == nullptr) {
                        b.rechazado(i, std::move(s.errores));
                        continue;
                    }
                    if (b.corrida().alEnsamblar) b.corrida().alEnsamblar(*s.sesion);
                    auto cuenta = std::make_unique<TCuentaCorrida>(*s.sesion);
                    propios.push_back({i, std::move(s.sesion), std::move(cuenta), semilla});
                }
                if (propios.empty()) return;  // its share let go at once
                std::vector<TPedido> lote(TLecturaEnHilo::kPedidosPorBloque);
                while (const size_t m = parte->leer(lote)) {
                    if (b.parado()) return;
                    for (TPuntoEnCurso& p : propios) {
                        semilla = p.semilla;
                        p.cuenta->contar({lote.data(), m});
                        p.semilla = semilla;
                    }
                }
                if (parte->error()) return b.fallar(*parte->error());
                parte.reset();
                for (TPuntoEnCurso& p : propios) {
                    semilla = p.semilla;
                    for (int64_t hechos = 0; hechos < b.corrida().generar;
                         hechos += kPedidosPorControl) {
                        if (b.parado()) return;
                        const int64_t tramo =
                            std::min<int64_t>(kPedidosPorControl, b.corrida().generar - hechos);
                        if (!p.cuenta->generar(tramo)) break;
                    }
                    p.cuenta->terminar();
                    b.corrido(p.indice, *p.sesion);
                    p.sesion.reset();
                }
            });
        });
}

// A stream's requests kept in memory, its addresses reduced into rango, up to maximo of them.
std::variant<std::vector<TPedido>, std::string> guardarTraza(std::unique_ptr<TLectorTraza> traza,
                                                             size_t maximo) {
    std::vector<TPedido> pedidos;
    std::vector<TPedido> lote(TLecturaEnHilo::kPedidosPorBloque);
    while (const size_t m = traza->leer(lote)) {
        if (pedidos.size() + m > maximo) {
            return "Barrido: la entrada estándar tiene más de " + std::to_string(maximo) +
                   " pedidos, los que caben en la memoria para correr los puntos por tandas: "
                   "guarde los pedidos en un archivo y dé su nombre a --pedidos";
        }
        pedidos.insert(pedidos.end(), lote.begin(), lote.begin() + static_cast<ptrdiff_t>(m));
    }
    if (traza->error()) return *traza->error();
    return pedidos;
}

std::optional<std::string> errorDeTraza(TLectorTraza& traza) {
    std::vector<TPedido> lote(TLecturaEnHilo::kPedidosPorBloque);
    while (traza.leer(lote) > 0) {
    }
    return traza.error();
}

// A stream read once for every point: fanned out to all of them at once when they fit in the
// memory together; otherwise its requests are kept in memory, with half of what is available,
// and the points run a few at a time over them.
TResultadoBarrido correrUnaLectura(TBarrido& b, const std::vector<size_t>& lugares, size_t corren,
                                   int64_t porPunto, size_t deseados, size_t juntos,
                                   std::optional<int64_t> disponible,
                                   std::unique_ptr<TLectorTraza> lector) {
    if (!disponible || porPunto * static_cast<int64_t>(corren) <= *disponible) {
        correrALaVez(b, lugares.size(), static_cast<unsigned>(juntos), std::move(lector));
        return b.resultado();
    }
    const TPuntosALaVez alaVez = puntosALaVez(deseados, porPunto, *disponible / 2);
    const auto maximo = static_cast<size_t>(*disponible / 2 / int64_t{sizeof(TPedido)});
    b.avisar("Barrido: los " + std::to_string(corren) +
             " puntos no caben a la vez en la memoria (cada uno puede ocupar hasta " +
             megabytes(porPunto) + " MB y hay unos " + megabytes(*disponible) +
             " MB disponibles): los pedidos de la entrada estándar, que se lee una sola vez, se "
             "guardan en memoria (a lo sumo " +
             std::to_string(maximo) + ") y los puntos corren de a " +
             std::to_string(alaVez.cantidad));
    auto guardados = guardarTraza(std::move(lector), maximo);
    if (auto* error = std::get_if<std::string>(&guardados)) {
        b.fallar(*error);
        return b.resultado();
    }

    const auto& lista = std::get<std::vector<TPedido>>(guardados);
    correrDeAUno(b, lugares, static_cast<unsigned>(alaVez.cantidad),
                 [&](size_t) -> std::variant<std::unique_ptr<TLectorTraza>, std::string> {
                     return std::make_unique<TLecturaLista>(lista);
                 });
    return b.resultado();
}

}  // namespace

TResultadoBarrido correrBarrido(const std::vector<TPuntoBarrido>& puntos,
                                const TCorridaBarrido& corrida, const TResumirPunto& resumir,
                                unsigned hilos, TControlBarrido* control) {
    TControlBarrido propio;
    TBarrido b(puntos, corrida, resumir, control != nullptr ? *control : propio);
    // The points the validation did not refuse run; each has its place among them.
    std::vector<size_t> corren;
    std::vector<size_t> lugares;
    int64_t porPunto = 0;
    for (size_t i = 0; i < puntos.size(); ++i) {
        lugares.push_back(corren.size());
        if (!puntos[i].errores.empty()) continue;
        corren.push_back(i);
        porPunto = std::max(porPunto, memoriaDelPunto(puntos[i], corrida.clasificarFallos));
    }
    if (b.parado()) return b.resultado();
    const bool hilosDeLaMaquina = hilos == 0;
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    if (hilosDeLaMaquina) hilos = nucleos;
    if constexpr (!kConHilos) hilos = 1;  // every point on the calling thread
    const size_t deseados = std::min<size_t>(hilos, std::max<size_t>(corren.size(), 1));
    // Points that share one reading advance together, block by block, so a thread that ran two
    // of them would hold all the others back: with the machine's threads each point gets one of
    // its own (the system shares the cores among them), up to kHilosPorNucleo a core.
    const size_t juntos =
        hilosDeLaMaquina && kConHilos
            ? std::min<size_t>(std::max<size_t>(corren.size(), 1), size_t{kHilosPorNucleo} * nucleos)
            : deseados;
    const std::optional<int64_t> disponible = memoriaDisponible();
    TTrazaCorridas* traza = corrida.traza;
    std::vector<const TArchivoConfiguracion*> archivos;
    for (const size_t i : corren) archivos.push_back(&puntos[i].configuracion);
    const std::vector<TRangoTraza> rangos =
        rangosDeLectura(archivos, traza != nullptr && traza->unaLectura());
    const TRangoTraza primero = rangos.empty() ? TRangoTraza{} : rangos.front();

    if (traza != nullptr) {
        // A trace that cannot be opened stops the sweep before any point runs; one that no point
        // reads is read through all the same, for its error.
        auto abierta = traza->abrir(primero);
        if (auto* error = std::get_if<std::string>(&abierta)) {
            b.fallar(*error);
            return b.resultado();
        }
        auto lector = std::get<std::unique_ptr<TLectorTraza>>(std::move(abierta));
        if (corren.empty()) {
            if (auto error = errorDeTraza(*lector)) {
                b.fallar(*error);
                return b.resultado();
            }
            traza = nullptr;
        } else if (traza->unaLectura()) {
            return correrUnaLectura(b, lugares, corren.size(), porPunto, deseados, juntos,
                                    disponible,
                                    std::move(lector));
        } else if (corren.size() > 1 && disponible &&
                   porPunto * static_cast<int64_t>(corren.size()) <= *disponible &&
                   std::all_of(rangos.begin(), rangos.end(),
                               [&](const TRangoTraza& r) { return r == primero; })) {
            // Points that reduce the file alike and fit in memory together share one reading of
            // it: the same requests in the same order, parsed once for all of them.
            correrALaVez(b, lugares.size(), static_cast<unsigned>(juntos), std::move(lector));
            return b.resultado();
        }
    }

    TAbrirTraza abrir;
    if (traza != nullptr) {
        // Each point reads the file on its own.
        abrir = [traza,
                 &rangos](size_t j) -> std::variant<std::unique_ptr<TLectorTraza>, std::string> {
            auto abierta = traza->abrir(rangos[j]);
            if (auto* error = std::get_if<std::string>(&abierta)) return *error;
            return std::make_unique<TLecturaEnHilo>(
                std::get<std::unique_ptr<TLectorTraza>>(std::move(abierta)));
        };
    }
    const TPuntosALaVez alaVez = puntosALaVez(deseados, porPunto, disponible);
    b.avisar(alaVez.aviso);
    correrDeAUno(b, lugares, static_cast<unsigned>(alaVez.cantidad), abrir);
    return b.resultado();
}

}  // namespace piramide
