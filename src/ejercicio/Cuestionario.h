// An exercise as a question bank for the course's learning platform (Moodle): its variants, each
// request one question that holds that request's questions, with the answers the simulator
// computes and their explanations as feedback. Each question states the exercise's instructions
// and the requests processed before it, so it stands on its own: a quiz may draw each request's
// question from any variant.
//
// Moodle XML: one category for the exercise ("$course$/top/Pirámide/TITULO") and inside it one
// per request ("Pedido 01" ...), each holding that request's question of every variant: a cloze
// question ("respuestas anidadas") whose subquestions are NUMERICAL for a number (the mean time
// within 0.01), MULTICHOICE for a fixed choice (hit or miss, yes or no) and SHORTANSWER for a word
// where a number may also be typed ("ninguno"), with every spelling the grading takes.
// GIFT: the same categories, one question per question.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ejercicio/Clave.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {

// A quiz asks each request with every one before it: more than this is not one.
inline constexpr int32_t kPedidosMaximosCuestionario = 100;

struct TVarianteClave {
    int32_t variante = 0;  // 0: the exercise as written
    std::vector<TPedidoClave> clave;
};

// The keys of variants 1 to variantes.cantidad, or of the exercise itself (variant 0) when it has
// none; the messages of a configuration the session refuses.
std::variant<std::vector<TVarianteClave>, std::string> clavesVariantes(const TEjercicio& ejercicio,
                                                                      const TVariantes& variantes);

// Why the exercise cannot be a quiz (more than kPedidosMaximosCuestionario requests); nothing
// when it can.
std::optional<std::string> revisarCuestionario(const TEjercicio& ejercicio);

// The files' texts.
std::string escribirMoodleXml(const TEjercicio& ejercicio,
                              const std::vector<TVarianteClave>& variantes);
std::string escribirGift(const TEjercicio& ejercicio, const std::vector<TVarianteClave>& variantes);

}  // namespace piramide
