/*
 * Plays a whole exercise without a user, either to collect the right answers or to grade a sheet.
 * Both functions start a new session through iniciar, give its requests to a TPartida and call
 * comprobar until the game is over. The current questions have to be read before each call, since
 * it moves the game on. The first refusal ends the run, and its message is returned in place of
 * the result.
 */
#include "ejercicio/Clave.h"

#include <map>
#include <set>
#include <utility>

#include "archivos/LecturaNumeros.h"
#include "ejercicio/TextoRespuesta.h"

namespace piramide {

namespace {

// A fresh session with the exercise started on it; the messages of a refused configuration.
std::variant<std::vector<TPedido>, std::string> iniciar(TSesion& sesion,
                                                        const TEjercicio& ejercicio) {
    // The requests are moved out of the start's result. On refusal its messages are joined with
    // line breaks between them and none after the last.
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
    TSesion sesion('.', TConfiguracion(), /*clasificarFallos=*/true, /*causasFallos=*/true);
    auto pedidos = iniciar(sesion, ejercicio);
    if (auto* mensaje = std::get_if<std::string>(&pedidos)) return *mensaje;
    TPartida partida(sesion, ejercicio, std::get<std::vector<TPedido>>(std::move(pedidos)));
    std::vector<TPedidoClave> clave;
    while (!partida.terminada()) {
        TPedidoClave pedido{*partida.pedidoActual(), partida.preguntas(), {}, 0};
        // Graded with no answers: the marks are ignored and only the correct answers and
        // explanations are kept. The request and its questions were copied above because this call
        // leaves the game at the next request.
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
                                                        const std::vector<TFilaHoja>& hoja,
                                                        const std::string& nombreHoja) {
    // Points into hoja, which stays unchanged throughout, so a row's address also serves as its
    // identity in usadas. Of two rows with the same request and normalised key, the later one is
    // kept.
    std::map<std::pair<int32_t, std::string>, const TFilaHoja*> porPregunta;
    for (const TFilaHoja& fila : hoja) {
        porPregunta[{fila.pedido, normalizarTexto(fila.clave)}] = &fila;
    }

    TSesion sesion('.', TConfiguracion(), /*clasificarFallos=*/true, /*causasFallos=*/true);
    auto pedidos = iniciar(sesion, ejercicio);
    if (auto* mensaje = std::get_if<std::string>(&pedidos)) return *mensaje;
    TPartida partida(sesion, ejercicio, std::get<std::vector<TPedido>>(std::move(pedidos)));
    TCorreccionHoja correccion;
    std::set<const TFilaHoja*> usadas;
    while (!partida.terminada()) {
        // indice counts from 0 and the sheet from 1.
        const int32_t numero = static_cast<int32_t>(partida.indice() + 1);
        std::vector<std::string> dadas;
        for (const TPregunta& p : partida.preguntas()) {
            const auto fila = porPregunta.find({numero, normalizarTexto(p.clave)});
            if (fila == porPregunta.end()) {
                // An empty answer holds the place of a question without a row, so that dadas stays
                // parallel to preguntas.
                dadas.emplace_back();
            } else {
                dadas.push_back(fila->second->dada);
                usadas.insert(fila->second);
            }
        }
        auto comprobacion = partida.comprobar(dadas);
        if (!comprobacion.hecho) return comprobacion.mensajes.front();
        correccion.porPedido.push_back(std::move(comprobacion.correccion));
    }
    correccion.puntaje = partida.puntaje();
    const int32_t cantidad = static_cast<int32_t>(partida.cantidad());
    for (const TFilaHoja& fila : hoja) {
        if (usadas.contains(&fila)) continue;
        const std::string donde = "En " + nombreHoja + ", línea " + std::to_string(fila.linea);
        const std::string pedido = std::to_string(fila.pedido);
        // With 10 requests, a row for request 12 gets the first message; a row within range whose
        // key matched no question gets the second.
        correccion.avisos.push_back(
            fila.pedido > cantidad
                ? donde + ": el ejercicio no tiene el pedido " + pedido + " (tiene " +
                      std::to_string(cantidad) + "); la fila no se corrige"
                : donde + ": el pedido " + pedido + " no tiene la pregunta \"" +
                      textoVisible(fila.clave) + "\"; la fila no se corrige");
    }
    return correccion;
}

}  // namespace piramide
