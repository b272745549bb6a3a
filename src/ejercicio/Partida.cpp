/*
 * Plays an exercise request by request: it assembles the session, sets the seed, draws or copies
 * the requests, asks the questions and corrects the answers. The global semilla ties the steps
 * together: it is set after the assembly, and the outcomes are worked out ahead on a separate
 * simulator that puts it back afterwards. A TPartida should therefore be built right after the
 * start, before anything else draws random numbers.
 */
#include "ejercicio/Partida.h"

#include <exception>
#include <memory>

#include "configuracion/Ensamblado.h"
#include "modelo/Azar.h"

namespace piramide {

void TPuntaje::sumar(const TCorreccion& correccion) {
    puntos += correccion.puntos;
    total += correccion.total;
    ++pedidos;
}

std::string TPuntaje::texto() const {
    std::string t = std::to_string(puntos) + " de " + std::to_string(total);
    if (total > 0) t += " (" + std::to_string(porcentaje()) + " %)";
    return t;
}

// Adding half the total before dividing rounds to the nearest whole: 2 of 3 gives (200 + 1) / 3 =
// 67. A total of 0 gives 0 and avoids the division.
int64_t TPuntaje::porcentaje() const { return total > 0 ? (puntos * 100 + total / 2) / total : 0; }

TInicioEjercicio iniciarEjercicio(TSesion& sesion, const TEjercicio& ejercicio) {
    const TArchivoConfiguracion& c = ejercicio.configuracion;
    TRespuesta armado = sesion.AplicarConAjustes(c.configuracion, c.tamPalabra, c.frecuencia);
    if (!armado.hecho) return {false, std::move(armado.mensajes), {}};
    // The address range is asked for only once the session is assembled, since it depends on the
    // new configuration.
    return sembrarEjercicio(ejercicio, sesion.rangoDirecciones());
}

TInicioEjercicio sembrarEjercicio(const TEjercicio& ejercicio, int32_t rangoDirecciones) {
    const TArchivoConfiguracion& c = ejercicio.configuracion;
    TInicioEjercicio inicio{true, {}, ejercicio.pedidos};
    if (ejercicio.generador) {
        std::unique_ptr<TGeneradorPedidos> generador;
        try {
            generador = CrearGenerador(parametrosGeneradorDesde(c.configuracion), rangoDirecciones,
                                       std::make_shared<std::vector<TPedido>>());
        } catch (const std::exception& e) {
            return {false, {e.what()}, {}};
        }
        // Building a generator reseeds from the clock: the exercise's seed comes after.
        semilla = ejercicio.semilla;
        // The generator may run out first, and the exercise then has fewer requests than cantidad.
        // The list starts empty here when a generator gives the requests.
        for (int32_t i = 0; i < ejercicio.generador->cantidad; ++i) {
            const auto pedido = generador->ObtenerPedido();
            if (!pedido) break;
            inicio.pedidos.push_back(*pedido);
        }
    } else {
        semilla = ejercicio.semilla;
    }
    return inicio;
}

std::vector<TDesenlacePedido> desenlacesEjercicio(const TEjercicio& ejercicio,
                                                  const std::vector<TPedido>& pedidos) {
    // Kept from before the simulation, so that the session later starts from the same random state
    // as this rehearsal and picks the same random victims.
    const uint32_t alEmpezar = semilla;
    std::vector<TDesenlacePedido> desenlaces;
    try {
        const TArchivoConfiguracion& c = ejercicio.configuracion;
        // Building it seeds the random source for its policies: the start's seed comes after.
        TSimulador adelante(definicionDesde(c.configuracion, c.tamPalabra, c.frecuencia));
        semilla = alEmpezar;
        desenlaces.reserve(pedidos.size());
        for (const TPedido& p : pedidos) {
            adelante.SimularPedido(p.tipo, p.direccion);
            desenlaces.push_back(desenlaceDe(adelante, p));
        }
    } catch (const std::exception&) {
        // A failure drops even the outcomes already worked out. The empty list makes
        // preguntasDeEjercicio fall back to desenlacePrevisto for every request.
        desenlaces.clear();
    }
    semilla = alEmpezar;
    return desenlaces;
}

std::vector<TPregunta> preguntasDeEjercicio(const TSimulador& simulador,
                                            const TPreguntasEjercicio& filtro, size_t indice,
                                            const TPedido& pedido,
                                            const std::vector<TDesenlacePedido>& desenlaces) {
    const TDesenlacePedido desenlace =
        indice < desenlaces.size() ? desenlaces[indice] : desenlacePrevisto(simulador, pedido);
    // indice counts from 0 and the filter from 1: indice 2 asks for the questions of request 3.
    return preguntasDelPedido(simulador, pedido, filtro.delPedido(static_cast<int32_t>(indice + 1)),
                              desenlace);
}

// The outcomes are computed from the member pedidos_, because the parameter has been moved from.
// That needs pedidos_ to be declared before desenlaces_, as members are initialized in declaration
// order.
TPartida::TPartida(TSesion& sesion, const TEjercicio& ejercicio, std::vector<TPedido> pedidos)
    : sesion_(sesion),
      filtro_(ejercicio.preguntas),
      pedidos_(std::move(pedidos)),
      desenlaces_(desenlacesEjercicio(ejercicio, pedidos_)) {
    prepararSiguiente();
}

const TPedido* TPartida::pedidoActual() const {
    return terminada() ? nullptr : &pedidos_[siguiente_];
}

// Must run before the session processes the request, since the questions are built from the
// simulator's state at that point. Once the exercise is over the list stays empty.
void TPartida::prepararSiguiente() {
    preguntas_.clear();
    if (!terminada()) {
        preguntas_ = preguntasDeEjercicio(sesion_.simulador(), filtro_, siguiente_,
                                          pedidos_[siguiente_], desenlaces_);
    }
}

// Processes the current request in the session, then corrects the answers with the questions
// prepared beforehand and the timeline it left. If the session refuses the request, the score, the
// sheet and the position stay as they were, so the same request remains current.
TPartida::TComprobacion TPartida::comprobar(const std::vector<std::string>& dadas) {
    if (terminada()) return {false, {"El ejercicio ya no tiene más pedidos"}, {}};
    TRespuestaPedido procesado = sesion_.ProcesarPedido(pedidos_[siguiente_]);
    if (!procesado.hecho) return {false, std::move(procesado.mensajes), {}};
    TComprobacion comprobacion;
    comprobacion.hecho = true;
    comprobacion.correccion =
        corregir(preguntas_, sesion_.simulador(), *sesion_.lineaTiempo(), dadas);
    puntaje_.sumar(comprobacion.correccion);
    for (const TRespuestaCorregida& r : comprobacion.correccion.respuestas) {
        hoja_.push_back(TFilaHoja{static_cast<int32_t>(siguiente_ + 1), r.clave, r.texto, r.dada,
                                  r.correcta, r.bien});
    }
    // Advances only after the rows are stored, as their request number is siguiente_ + 1: the
    // first request is written as 1.
    ++siguiente_;
    prepararSiguiente();
    return comprobacion;
}

}  // namespace piramide
