// The texts of the exercise window, for every front end that plays an exercise: its title, the
// free exercise's header and hints, the request being asked about, the scores, the verdicts.
#pragma once

#include <string>

#include "ejercicio/Correccion.h"
#include "ejercicio/Partida.h"
#include "ejercicio/Preguntas.h"
#include "pedidos/Pedidos.h"

namespace piramide {

inline constexpr const char* kTituloEjercicio = "Modo ejercicio";
inline constexpr const char* kEjercicioLibre = "Ejercicio libre";
inline constexpr const char* kInstruccionesLibre =
    "Antes de que se procese cada pedido, responda qué hará cada nivel.";
// Free mode before its first request.
inline constexpr const char* kIndicacionLibre =
    "Escriba un pedido en la ventana principal y pulse «Procesar pedido», o pulse «Siguiente» (u "
    "«Obtener y procesar pedido») para pedirle uno al generador: sus preguntas aparecen aquí "
    "antes de procesarlo.";
// A request given in the main window while an exercise gives them.
inline constexpr const char* kPedidosDelEjercicio =
    "Durante un ejercicio los pedidos los da el ejercicio: responda sus preguntas en la ventana "
    "«Modo ejercicio» y pulse «Comprobar». Para procesar otros pedidos, apague «Modo ejercicio» "
    "en el menú.";
// The hierarchy was assembled again, or other requests processed, during an exercise.
inline constexpr const char* kEjercicioReiniciado =
    "La jerarquía se volvió a armar o procesó otros pedidos: el ejercicio vuelve a empezar desde "
    "el primer pedido, con su configuración.";
// ... and during the free exercise, with a request asked about.
inline constexpr const char* kPreguntasCaducas =
    "La jerarquía cambió: las preguntas del pedido ya no valen. Pida otro pedido.";
// The answer control's words: none given yet, and the hint of a box that takes a number or a
// word.
inline constexpr const char* kSinResponder = "sin responder";
std::string textoNumeroOPalabra(const std::string& palabra);  // "número o «ninguno»"

// How a question is answered: a whole number, a real (the mean time), one word of a list (that
// also takes a typed number when ListaONumero), or one of a few options side by side.
enum class FormaRespuesta { Numero, Real, Lista, ListaONumero, Opciones };
FormaRespuesta formaRespuesta(const TPregunta& pregunta);

// "Lectura de datos, dirección 12".
std::string textoPedido(const TPedido& pedido);
// "Pedido 2 de 5: Lectura de datos, dirección 12"; with total 0 (the free exercise)
// "Pedido 2: ...". numero from 1.
std::string textoPedidoEjercicio(size_t numero, size_t total, const TPedido& pedido);
// "Puntaje del pedido: 3 de 4", or "Puntaje del pedido: sin comprobar" for none.
std::string textoPuntajePedido(const TCorreccion* correccion);
// "Puntaje de la sesión: 7 de 9 (78 %)".
std::string textoPuntajeSesion(const TPuntaje& puntaje);
// "Ejercicio terminado. Puntaje final: 7 de 9 (78 %)".
std::string textoEjercicioTerminado(const TPuntaje& puntaje);
// Under a graded question: "Correcta: fallo" and "✓ Bien: explanation" or "✗ Mal: explanation".
std::string textoCorrecta(const TRespuestaCorregida& respuesta);
std::string textoVeredicto(const TRespuestaCorregida& respuesta);

}  // namespace piramide
