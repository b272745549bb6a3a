/*
 * Builds the Spanish texts that show a request, its score and its verdicts, and chooses how a
 * question is answered. The functions keep no state: each result depends on its arguments alone,
 * and the longer texts are put together from the shorter ones, as the numbered request line is
 * from textoPedido.
 */
#include "ejercicio/TextosPartida.h"

namespace piramide {

namespace {

// More options than this go in a list: a row of them would not fit a window.
constexpr size_t kMaximoOpcionesSueltas = 3;

}  // namespace

// The order of the tests decides. A question that takes a number and also has options is
// ListaONumero however few they are, so the count matters only for questions without a number:
// three options give Opciones, four give Lista.
FormaRespuesta formaRespuesta(const TPregunta& pregunta) {
    if (pregunta.admiteNumero && pregunta.opciones.empty()) {
        return pregunta.aspecto == AspectoPregunta::TiempoMedio ? FormaRespuesta::Real
                                                                : FormaRespuesta::Numero;
    }
    if (pregunta.admiteNumero) return FormaRespuesta::ListaONumero;
    if (pregunta.opciones.size() > kMaximoOpcionesSueltas) return FormaRespuesta::Lista;
    return FormaRespuesta::Opciones;
}

std::string textoNumeroOPalabra(const std::string& palabra) { return "número o «" + palabra + "»"; }

std::string textoPedido(const TPedido& pedido) {
    return std::string(textoTipoPedido(pedido.tipo)) + ", dirección " +
           std::to_string(pedido.direccion);
}

std::string textoPedidoEjercicio(size_t numero, size_t total, const TPedido& pedido) {
    std::string texto = "Pedido " + std::to_string(numero);
    if (total > 0) texto += " de " + std::to_string(total);
    return texto + ": " + textoPedido(pedido);
}

// A null correccion means the request has not been graded yet, which is a different text from a
// score of 0.
std::string textoPuntajePedido(const TCorreccion* correccion) {
    if (correccion == nullptr) return "Puntaje del pedido: sin comprobar";
    return "Puntaje del pedido: " + std::to_string(correccion->puntos) + " de " +
           std::to_string(correccion->total);
}

std::string textoPuntajeSesion(const TPuntaje& puntaje) {
    return "Puntaje de la sesión: " + puntaje.texto();
}

std::string textoEjercicioTerminado(const TPuntaje& puntaje) {
    return "Ejercicio terminado. Puntaje final: " + puntaje.texto();
}

std::string textoCorrecta(const TRespuestaCorregida& respuesta) {
    return "Correcta: " + respuesta.correcta;
}

std::string textoVeredicto(const TRespuestaCorregida& respuesta) {
    return std::string(respuesta.bien ? "✓ Bien" : "✗ Mal") + ": " + respuesta.explicacion;
}

}  // namespace piramide
