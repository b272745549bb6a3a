// The answer sheet in CSV: a header and one row per question,
//
//   pedido,pregunta,texto,respuesta dada,respuesta correcta,resultado
//   1,CacheDatos.acierto,¿La lectura de la dirección 12 acierta en la caché de
//   datos?,fallo,fallo,bien
//
// "pedido" counts from 1, "pregunta" is the question's key, "resultado" is "bien" or "mal". A
// student's sheet to grade needs only the columns pedido, pregunta and respuesta dada, in any
// order; the others are read and ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ejercicio/Partida.h"

namespace piramide {

inline constexpr int64_t kTamanioMaximoHoja = 1 << 20;

// The sheet's text, header first.
std::string escribirHojaRespuestas(const std::vector<TFilaHoja>& filas);
// Writes it without ever leaving a half-written file; the message names the file and the cause.
std::optional<std::string> guardarHojaRespuestas(const std::string& ruta,
                                                 const std::vector<TFilaHoja>& filas);

// The rows of a sheet, or a Spanish message naming the file (nombre) and the line at fault: a
// missing column, a row with too many or too few fields, a request that is not a number from 1,
// an unclosed quote, a key given twice for one request.
std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestasTexto(
    std::string_view texto, const std::string& nombre);
std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestas(const std::string& ruta);

}  // namespace piramide
