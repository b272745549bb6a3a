// The teacher's key of an exercise: for every request its questions and correct answers with
// their explanations, played on a fresh session exactly as the desktop program plays it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ejercicio/Correccion.h"
#include "ejercicio/Ejercicio.h"
#include "ejercicio/Partida.h"

namespace piramide {

struct TPedidoClave {
    TPedido pedido;
    std::vector<TPregunta> preguntas;
    std::vector<TRespuestaCorrecta> respuestas;  // one per question
    int64_t ciclos = 0;
};

// Per request, in order. A configuration the session refuses (a file read by leerEjercicio
// never has one) gives its messages, one per line.
std::variant<std::vector<TPedidoClave>, std::string> claveEjercicio(const TEjercicio& ejercicio);

// Grades a whole answer sheet against the exercise: each row's answer is taken by its request
// and key, and questions without a row are wrong. A row that answers nothing (a request the
// exercise does not have, a question its request does not ask) counts for nothing and gets a
// warning naming the sheet (nombreHoja, as the user knows it) and the row's line.
struct TCorreccionHoja {
    std::vector<TCorreccion> porPedido;
    TPuntaje puntaje;
    std::vector<std::string> avisos;  // one per row left out, in the sheet's order
};
std::variant<TCorreccionHoja, std::string> corregirHoja(
    const TEjercicio& ejercicio, const std::vector<TFilaHoja>& hoja,
    const std::string& nombreHoja = "la hoja de respuestas");

}  // namespace piramide
