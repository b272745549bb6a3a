// The answer sheet in CSV: a header and one row per question,
//
//   alumno,variante,pedido,pregunta,texto,respuesta dada,resultado
//   Ana Pérez,2,1,CacheDatos.acierto,¿La lectura de la dirección 12 acierta en la caché de
//   datos?,fallo,bien
//
// "alumno" is the student's name or identifier, "variante" the variant played (0: the exercise as
// written), "pedido" counts from 1, "pregunta" is the question's key, "resultado" is "bien" or
// "mal". The sheet holds no correct answer: grading computes them. A sheet to grade needs only
// the columns pedido, pregunta and respuesta dada, in any order; alumno and variante are read
// when present, and any other column (an older sheet's "respuesta correcta" too) is ignored.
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
// missing column, a row with too many or too few fields, a request or a variant that is not a
// number (from 1, from 0), an unclosed quote, a key given twice for one request, a row of another
// student or variant than the first.
std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestasTexto(
    std::string_view texto, const std::string& nombre);
std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestas(const std::string& ruta);

// Whose sheet it is: the student and the variant of its rows; a sheet without them (an older one,
// or one with no rows) is the file's name without its extension (nombreArchivo), variant 0.
struct TAutorHoja {
    std::string alumno;
    int32_t variante = 0;
};
TAutorHoja autorHoja(const std::vector<TFilaHoja>& filas, const std::string& nombreArchivo);

}  // namespace piramide
