#include "sesion/CorridaComparacion.h"

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include "configuracion/Ensamblado.h"
#include "modelo/Azar.h"
#include "piramide/Instalacion.h"

namespace piramide {

namespace {

std::vector<std::string> nombrados(const std::string& nombre,
                                   const std::vector<std::string>& mensajes) {
    std::vector<std::string> r;
    for (const std::string& m : mensajes) r.push_back(nombre + ": " + m);
    return r;
}

// A session with the configuration assembled, or the messages that refuse it. conArchivo: load
// the file a file generator reads first, as "Abrir" would.
std::variant<std::unique_ptr<TSesion>, std::vector<std::string>> armar(
    const TConfiguracionComparada& c, const TOpcionesComparacion& opciones, bool conArchivo) {
    auto sesion =
        std::make_unique<TSesion>(opciones.separador, TConfiguracion(), opciones.clasificarFallos);
    sesion->fijarTamPalabra(c.archivo.tamPalabra);
    sesion->fijarFrecuencia(c.archivo.frecuencia);
    const TConfiguracion& configuracion = c.archivo.configuracion;
    if (auto mensajes = sesion->VerificarValores(configuracion); !mensajes.empty()) {
        return nombrados(c.nombre, mensajes);
    }
    if (conArchivo && configuracion.modo() == ModoGenerador::Archivo) {
        if (const TRespuesta r = sesion->CargarArchivo(configuracion["EGArchivo"]); !r.hecho) {
            return nombrados(c.nombre, r.mensajes);
        }
    }
    if (const TRespuesta r = sesion->InstanciarObjetos(configuracion); !r.hecho) {
        return nombrados(c.nombre, r.mensajes);
    }
    return sesion;
}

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

bool cancelado(const TControlComparacion* control) {
    return control != nullptr && control->cancelar.load(std::memory_order_relaxed);
}

struct TRechazos {
    int64_t cantidad = 0;
    std::string primero;
};

// One configuration's run on the calling thread: false when cancelled.
bool correrUna(TSesion& sesion, const std::vector<TPedido>& pedidos,
               const TOpcionesComparacion& opciones, TControlComparacion* control,
               TSeriesCorrida& series, TRechazos& rechazos) {
    if (cancelado(control)) return false;  // even with no requests to check it between
    if (opciones.semilla) semilla = *opciones.semilla;
    const size_t paso =
        std::max<size_t>(1, pedidos.size() / std::max<size_t>(1, opciones.muestras));
    bool contados = false;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        if (cancelado(control)) return false;
        const TRespuestaPedido r = sesion.ContarPedido(pedidos[i]);
        contados |= r.hecho;
        if (!r.hecho && rechazos.cantidad++ == 0) rechazos.primero = r.mensajes.front();
        if (control != nullptr) control->procesados.fetch_add(1, std::memory_order_relaxed);
        if ((i + 1) % paso == 0 || i + 1 == pedidos.size()) muestrear(sesion.simulador(), series);
    }
    if (contados) sesion.actualizarResultados();
    return true;
}

}  // namespace

std::vector<std::vector<TPedido>> pedidosPorConfiguracion(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const std::vector<TPedido>& pedidos) {
    std::vector<std::vector<TPedido>> listas;
    for (const TConfiguracionComparada& c : configuraciones) {
        const int32_t rango = rangoDe(c.archivo);
        std::vector<TPedido>& lista = listas.emplace_back();
        lista.reserve(pedidos.size());
        for (const TPedido& p : pedidos) lista.push_back({p.tipo, p.direccion % rango});
    }
    return listas;
}

std::vector<std::string> verificarConfiguraciones(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const TOpcionesComparacion& opciones) {
    std::vector<std::string> errores;
    for (const TConfiguracionComparada& c : configuraciones) {
        auto armado = armar(c, opciones, false);
        if (auto* mensajes = std::get_if<std::vector<std::string>>(&armado)) {
            errores.insert(errores.end(), mensajes->begin(), mensajes->end());
        }
    }
    return errores;
}

TResultadoComparacion correrComparacion(const std::vector<TConfiguracionComparada>& configuraciones,
                                        const std::vector<const std::vector<TPedido>*>& pedidos,
                                        const TOpcionesComparacion& opciones,
                                        TControlComparacion* control) {
    TResultadoComparacion resultado;
    std::vector<std::unique_ptr<TSesion>> sesiones;
    for (const TConfiguracionComparada& c : configuraciones) {
        auto armado = armar(c, opciones, false);
        if (auto* mensajes = std::get_if<std::vector<std::string>>(&armado)) {
            resultado.errores.insert(resultado.errores.end(), mensajes->begin(), mensajes->end());
            continue;
        }
        sesiones.push_back(std::get<std::unique_ptr<TSesion>>(std::move(armado)));
    }
    if (!resultado.errores.empty()) return resultado;
    const std::vector<TPedido> ninguno;
    std::vector<TSeriesCorrida> series(configuraciones.size());
    std::vector<char> terminadas(configuraciones.size(), 0);
    std::vector<TRechazos> rechazos(configuraciones.size());
    const auto correr = [&](size_t i) {
        const auto* lista = i < pedidos.size() && pedidos[i] != nullptr ? pedidos[i] : &ninguno;
        terminadas[i] = correrUna(*sesiones[i], *lista, opciones, control, series[i], rechazos[i]);
    };
    if constexpr (kConHilos) {
        // One thread per configuration, each with a random sequence of its own.
        std::vector<std::thread> hilos;
        const auto unir = [&] {
            for (std::thread& h : hilos) h.join();
        };
        try {
            for (size_t i = 0; i < sesiones.size(); ++i) hilos.emplace_back(correr, i);
        } catch (...) {
            unir();
            throw;
        }
        unir();
    } else {
        // One after another, each from the random state a new thread starts with, as above.
        const uint32_t delLlamador = semilla;
        for (size_t i = 0; i < sesiones.size(); ++i) {
            semilla = 0;
            correr(i);
        }
        semilla = delLlamador;
    }
    for (size_t i = 0; i < sesiones.size(); ++i) {
        if (!terminadas[i]) {
            resultado.cancelada = true;
            return resultado;
        }
        resultado.medidas.push_back(medidasDe(configuraciones[i].nombre, *sesiones[i]));
        if (rechazos[i].cantidad > 0) {
            resultado.avisos.push_back(configuraciones[i].nombre + ": " +
                                       std::to_string(rechazos[i].cantidad) +
                                       " pedidos rechazados; el primero: " + rechazos[i].primero);
        }
    }
    resultado.series = std::move(series);
    return resultado;
}

std::variant<std::vector<TPedido>, std::vector<std::string>> generarPedidos(
    const TConfiguracionComparada& configuracion, int32_t cantidad,
    const TOpcionesComparacion& opciones, TControlComparacion* control) {
    auto armado = armar(configuracion, opciones, true);
    if (auto* mensajes = std::get_if<std::vector<std::string>>(&armado)) return *mensajes;
    TSesion& sesion = *std::get<std::unique_ptr<TSesion>>(armado);
    if (opciones.semilla) semilla = *opciones.semilla;
    std::vector<TPedido> pedidos;
    for (int32_t i = 0; i < cantidad && !cancelado(control); ++i) {
        const TRespuestaPedido r = sesion.ObtenerYContarPedido();
        if (!r.hecho) break;
        pedidos.push_back(*r.pedido);
    }
    return pedidos;
}

}  // namespace piramide
