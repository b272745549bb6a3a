#include "sesion/CorridaComparacion.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

#include "modelo/Azar.h"
#include "piramide/Instalacion.h"
#include "pedidos/LecturaEnHilo.h"
#include "pedidos/LecturaLista.h"

namespace piramide {

namespace {

std::vector<std::string> nombrados(const std::string& nombre,
                                   const std::vector<std::string>& mensajes) {
    std::vector<std::string> r;
    for (const std::string& m : mensajes) r.push_back(nombre + ": " + m);
    return r;
}

TDefinicionCorrida definicionDe(const TConfiguracionComparada& c,
                                const TOpcionesComparacion& opciones, bool conGenerador) {
    return {c.archivo, opciones.separador, opciones.clasificarFallos, opciones.semilla,
            conGenerador};
}

// Adds one point to every series at once, so that index k means the same moment in all of them. A
// level without accesses gets NaN to keep its place without passing for a rate of 0%; 3 hits in 4
// accesses give 75.
void muestrear(const TSimulador& s, TSeriesCorrida& series) {
    series.pedidos.push_back(s.cantPedidos());
    series.tiempoMedio.push_back(s.tiempoMedio());
    for (size_t n = 0; n < kCantNiveles; ++n) {
        const EstadisticasNivel& e = s.estadisticas(static_cast<Nivel>(n));
        series.tasaAciertos[n].push_back(e.accesos == 0 ? std::numeric_limits<double>::quiet_NaN()
                                                        : 100.0 * static_cast<double>(e.aciertos) /
                                                              static_cast<double>(e.accesos));
    }
}

// A point of the series every paso requests taken, and one after the last.
class TMuestreo final : public TObservadorCorrida {
  public:
    TMuestreo(TSeriesCorrida& series, int64_t paso) : series_(series), paso_(paso) {}
    void tomado(bool, int64_t, const TSimulador& simulador) override {
        if (++tomados_ % paso_ == 0) muestrear(simulador, series_);
    }
    void terminar(const TSimulador& simulador) {
        if (tomados_ % paso_ != 0) muestrear(simulador, series_);
    }

  private:
    TSeriesCorrida& series_;
    int64_t paso_;
    int64_t tomados_ = 0;
};

// The first configuration's generator as a trace: its requests, each simulated on its own
// session as a single run would (a random replacement draws from the same sequence), on the
// thread that reads it, from where the random sequence stood after its assembly and the seed.
class TGeneracion final : public TLectorTraza {
  public:
    TGeneracion(std::unique_ptr<TSesion> sesion, int64_t cantidad)
        : sesion_(std::move(sesion)), faltan_(cantidad), semilla_(semilla) {}

    // The random sequence is the generator's own, also where the runs read it on their thread
    // (a build without threads, a run in a worker of its own): theirs goes on where it stood.
    size_t leer(std::span<TPedido> destino) override {
        const uint32_t delLector = semilla;
        semilla = semilla_;
        const size_t n = generar(destino);
        semilla_ = semilla;
        semilla = delLector;
        return n;
    }
    const std::optional<std::string>& error() const override { return sinError_; }
    uint64_t bytesLeidos() const override { return 0; }

  private:
    size_t generar(std::span<TPedido> destino) {
        size_t n = 0;
        for (; n < destino.size() && faltan_ > 0; ++n, --faltan_) {
            const TRespuestaPedido r = sesion_->ObtenerYContarPedido();
            if (!r.hecho) {
                faltan_ = 0;
                break;
            }
            destino[n] = *r.pedido;
        }
        return n;
    }

    std::unique_ptr<TSesion> sesion_;
    int64_t faltan_;
    uint32_t semilla_;
    std::optional<std::string> sinError_;
};

// What each configuration reads, in order, and what owns it: a configuration's readers go as
// soon as its run is over, so that a share of a stream it stopped reading holds no one back.
struct TLecturas {
    explicit TLecturas(size_t configuraciones)
        : propios(configuraciones), porConfiguracion(configuraciones) {}

    TLectorTraza* guardar(size_t i, std::unique_ptr<TLectorTraza> lector) {
        return propios[i].emplace_back(std::move(lector)).get();
    }
    void leer(size_t i, std::unique_ptr<TLectorTraza> lector) {
        porConfiguracion[i].push_back(guardar(i, std::move(lector)));
    }

    std::vector<std::vector<std::unique_ptr<TLectorTraza>>> propios;
    std::vector<std::vector<TLectorTraza*>> porConfiguracion;
};

// The trace for every configuration: each its own reading of a file, or its share of a stream.
std::optional<std::string> abrirTraza(TTrazaCorridas& traza, const std::vector<TRangoTraza>& rangos,
                                      const std::vector<size_t>& elegidas, TLecturas& lecturas) {
    if (traza.unaLectura()) {
        auto abierta = traza.abrir(rangos.front());
        if (auto* error = std::get_if<std::string>(&abierta)) return *error;
        auto partes = TLecturaEnHilo::difundir(
            std::get<std::unique_ptr<TLectorTraza>>(std::move(abierta)), elegidas.size());
        for (size_t k = 0; k < elegidas.size(); ++k) {
            lecturas.leer(elegidas[k], std::move(partes[k]));
        }
        return std::nullopt;
    }
    for (const size_t i : elegidas) {
        auto abierta = traza.abrir(rangos[i]);
        if (auto* error = std::get_if<std::string>(&abierta)) return *error;
        lecturas.leer(i, std::make_unique<TLecturaEnHilo>(
                             std::get<std::unique_ptr<TLectorTraza>>(std::move(abierta))));
    }
    return std::nullopt;
}

// A trace's error, read through: what a comparison that cannot run says first.
std::optional<std::string> errorDeTraza(TLectorTraza& traza) {
    TPedido lote[kPedidosPorControl];
    while (traza.leer(lote) > 0) {
    }
    return traza.error();
}

// The comparison's runs of the configurations elegidas (indices, in order), each over the requests
// the whole comparison gives it.
TResultadoComparacion correrElegidas(const std::vector<TConfiguracionComparada>& configuraciones,
                                     const std::vector<size_t>& elegidas,
                                     const TPedidosComparacion& pedidos,
                                     const TOpcionesComparacion& opciones,
                                     TControlComparacion* control) {
    TResultadoComparacion resultado;
    std::vector<std::unique_ptr<TSesion>> sesiones;
    for (const TConfiguracionComparada& c : configuraciones) {
        TSesionCorrida creada = prepararSesion(definicionDe(c, opciones, false));
        const auto mensajes = nombrados(c.nombre, creada.errores);
        resultado.errores.insert(resultado.errores.end(), mensajes.begin(), mensajes.end());
        sesiones.push_back(std::move(creada.sesion));
    }
    if (!resultado.errores.empty() || elegidas.empty()) return resultado;

    std::vector<const TArchivoConfiguracion*> archivos;
    for (const TConfiguracionComparada& c : configuraciones) archivos.push_back(&c.archivo);
    const std::vector<TRangoTraza> rangos =
        rangosDeLectura(archivos, pedidos.traza != nullptr && pedidos.traza->unaLectura());
    TLecturas lecturas(configuraciones.size());
    if (pedidos.traza != nullptr) {
        if (auto error = abrirTraza(*pedidos.traza, rangos, elegidas, lecturas)) {
            resultado.errores = {*error};
            return resultado;
        }
    } else if (pedidos.lista != nullptr) {
        for (const size_t i : elegidas) {
            TLectorTraza* lista =
                lecturas.guardar(i, std::make_unique<TLecturaLista>(*pedidos.lista));
            lecturas.leer(i, std::make_unique<TLecturaReducida>(*lista, rangos[i].rango));
        }
    }
    if (pedidos.generar > 0) {
        TSesionCorrida generadora =
            prepararSesion(definicionDe(configuraciones.front(), opciones, true));
        if (generadora.sesion == nullptr) {
            // A trace that cannot be read is said first, as it is read first: the first
            // run's reading alone, the others' shares of a stream let go.
            for (size_t k = 1; k < elegidas.size(); ++k) lecturas.propios[elegidas[k]].clear();
            if (!lecturas.porConfiguracion[elegidas.front()].empty()) {
                if (auto error = errorDeTraza(*lecturas.porConfiguracion[elegidas.front()].front())) {
                    resultado.errores = {*error};
                    return resultado;
                }
            }
            resultado.errores = nombrados(configuraciones.front().nombre, generadora.errores);
            return resultado;
        }
        auto partes = TLecturaEnHilo::difundir(
            std::make_unique<TGeneracion>(std::move(generadora.sesion), pedidos.generar),
            elegidas.size());
        for (size_t k = 0; k < elegidas.size(); ++k) {
            const size_t i = elegidas[k];
            TLectorTraza* parte = lecturas.guardar(i, std::move(partes[k]));
            lecturas.leer(i, std::make_unique<TLecturaReducida>(*parte, rangos[i].rango));
        }
    }

    // The series need the number of requests beforehand.
    std::optional<int64_t> total;
    if (pedidos.traza == nullptr) {
        total = pedidos.generar +
                (pedidos.lista != nullptr ? static_cast<int64_t>(pedidos.lista->size()) : 0);
    }
    const size_t n = elegidas.size();
    std::vector<TSeriesCorrida> series(n);
    std::vector<TResultadoCorrida> corridas(n);
    std::vector<std::exception_ptr> excepciones(n);
    const auto correr = [&](size_t k) {
        const size_t i = elegidas[k];
        try {
            // Each thread's random sequence starts where a single run's would.
            if (opciones.semilla) semilla = *opciones.semilla;
            std::optional<TMuestreo> muestreo;
            if (total) {
                const auto muestras = static_cast<int64_t>(std::max<size_t>(1, opciones.muestras));
                muestreo.emplace(series[k], std::max<int64_t>(1, *total / muestras));
            }
            corridas[k] = contarCorrida(*sesiones[i], {lecturas.porConfiguracion[i], 0},
                                        seguimientoDe(control, muestreo ? &*muestreo : nullptr));
            if (muestreo) muestreo->terminar(sesiones[i]->simulador());
        } catch (...) {
            excepciones[k] = std::current_exception();
        }
        lecturas.propios[i].clear();
    };
    std::exception_ptr falla;
    if constexpr (kConHilos) {
        std::vector<std::thread> hilos;
        for (size_t k = 0; k < n; ++k) {
            try {
                hilos.emplace_back(correr, k);
            } catch (...) {
                // The system gave no more threads: the runs that did not start let go of their
                // shares of a stream, so that the others end, and the comparison fails.
                for (size_t j = k; j < n; ++j) lecturas.propios[elegidas[j]].clear();
                falla = std::current_exception();
                break;
            }
        }
        for (std::thread& h : hilos) h.join();
    } else {
        // One after another, each from the random state a new thread starts with, as above.
        const uint32_t delLlamador = semilla;
        for (size_t k = 0; k < n; ++k) {
            semilla = 0;
            correr(k);
        }
        semilla = delLlamador;
    }
    if (falla) std::rethrow_exception(falla);
    for (const std::exception_ptr& e : excepciones) {
        if (e) std::rethrow_exception(e);
    }
    for (size_t k = 0; k < n; ++k) {
        if (corridas[k].error) {
            resultado.errores = {*corridas[k].error};
            return resultado;
        }
    }
    for (size_t k = 0; k < n; ++k) {
        const TConfiguracionComparada& c = configuraciones[elegidas[k]];
        if (corridas[k].cancelada) {
            resultado.cancelada = true;
            return resultado;
        }
        resultado.medidas.push_back(medidasDe(c.nombre, *sesiones[elegidas[k]]));
        if (corridas[k].rechazados > 0) {
            resultado.avisos.push_back(c.nombre + ": " + std::to_string(corridas[k].rechazados) +
                                       " pedidos rechazados; el primero: " +
                                       corridas[k].primerRechazo);
        }
    }
    resultado.series = std::move(series);
    return resultado;
}

}  // namespace

std::vector<std::string> verificarConfiguraciones(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const TOpcionesComparacion& opciones) {
    std::vector<std::string> errores;
    for (const TConfiguracionComparada& c : configuraciones) {
        const TSesionCorrida creada = prepararSesion(definicionDe(c, opciones, false));
        const auto mensajes = nombrados(c.nombre, creada.errores);
        errores.insert(errores.end(), mensajes.begin(), mensajes.end());
    }
    return errores;
}

TResultadoComparacion correrComparacion(const std::vector<TConfiguracionComparada>& configuraciones,
                                        const TPedidosComparacion& pedidos,
                                        const TOpcionesComparacion& opciones,
                                        TControlComparacion* control) {
    std::vector<size_t> todas(configuraciones.size());
    for (size_t i = 0; i < todas.size(); ++i) todas[i] = i;
    return correrElegidas(configuraciones, todas, pedidos, opciones, control);
}

TResultadoComparacion correrComparada(const std::vector<TConfiguracionComparada>& configuraciones,
                                      size_t indice, const TPedidosComparacion& pedidos,
                                      const TOpcionesComparacion& opciones,
                                      TControlComparacion* control) {
    if (indice >= configuraciones.size()) return {};
    return correrElegidas(configuraciones, {indice}, pedidos, opciones, control);
}

}  // namespace piramide
