/*
 * Plays a whole exercise without a user, on a session of its own. Both functions start the
 * session, hand its requests to a TPartida and call comprobar until the game is over: one submits
 * no answers and keeps the correct ones, the other submits the rows of a sheet and keeps the
 * grades. A refusal at any point gives up the partial result and returns text instead.
 */
#include "ejercicio/Clave.h"

#include <map>
#include <utility>

#include "ejercicio/TextoRespuesta.h"

namespace piramide {

namespace {

// A fresh session with the exercise started on it; the messages of a refused configuration.
std::variant<std::vector<TPedido>, std::string> iniciar(TSesion& sesion,
                                                        const TEjercicio& ejercicio) {
    TInicioEjercicio inicio = iniciarEjercicio(sesion, ejercicio);
    if (inicio.hecho) return std::move(inicio.pedidos);
    std::string mensajes;
    for (const std::string& m : inicio.mensajes) {
        if (!mensajes.empty()) mensajes += '\n';
        mensajes += m;
    }
    return mensajes;
}

}  // namespace

std::variant<std::vector<TPedidoClave>, std::string> claveEjercicio(const TEjercicio& ejercicio) {
    TSesion sesion('.');
    auto pedidos = iniciar(sesion, ejercicio);
    if (auto* mensaje = std::get_if<std::string>(&pedidos)) return *mensaje;
    TPartida partida(sesion, ejercicio, std::get<std::vector<TPedido>>(std::move(pedidos)));
    std::vector<TPedidoClave> clave;
    while (!partida.terminada()) {
        TPedidoClave pedido{*partida.pedidoActual(), partida.preguntas(), {}, 0};
        // Checking with no answers still yields every correct one, because corregir treats a
        // missing answer as empty.
        const auto comprobacion = partida.comprobar({});
        if (!comprobacion.hecho) return comprobacion.mensajes.front();
        for (const TRespuestaCorregida& r : comprobacion.correccion.respuestas) {
            pedido.respuestas.push_back({r.correcta, r.explicacion});
        }
        pedido.ciclos = sesion.lineaTiempo()->totalCiclos();
        clave.push_back(std::move(pedido));
    }
    return clave;
}

std::variant<TCorreccionHoja, std::string> corregirHoja(const TEjercicio& ejercicio,
                                                        const std::vector<TFilaHoja>& hoja) {
    std::map<std::pair<int32_t, std::string>, const TFilaHoja*> porPregunta;
    for (const TFilaHoja& fila : hoja) {
        // Rows are indexed by pointer into hoja. When two rows share request and normalized key,
        // the later one wins.
        porPregunta[{fila.pedido, normalizarTexto(fila.clave)}] = &fila;
    }

    TSesion sesion('.');
    auto pedidos = iniciar(sesion, ejercicio);
    if (auto* mensaje = std::get_if<std::string>(&pedidos)) return *mensaje;
    TPartida partida(sesion, ejercicio, std::get<std::vector<TPedido>>(std::move(pedidos)));
    TCorreccionHoja correccion;
    while (!partida.terminada()) {
        // Rows count requests from 1 and indice() from 0, so index 0 looks up the rows of request
        // 1.
        const int32_t numero = static_cast<int32_t>(partida.indice() + 1);
        std::vector<std::string> dadas;
        for (const TPregunta& p : partida.preguntas()) {
            const auto fila = porPregunta.find({numero, normalizarTexto(p.clave)});
            // A question without a row still pushes an empty answer, which keeps the positions of
            // dadas aligned with the questions.
            dadas.push_back(fila == porPregunta.end() ? std::string() : fila->second->dada);
        }
        auto comprobacion = partida.comprobar(dadas);
        if (!comprobacion.hecho) return comprobacion.mensajes.front();
        correccion.porPedido.push_back(std::move(comprobacion.correccion));
    }
    correccion.puntaje = partida.puntaje();
    return correccion;
}

}  // namespace piramide
