// Grading a class: every student's answer sheet against the variant it names, into one gradebook,
//
//   alumno,variante,puntos,total,porcentaje,archivo
//   Ana Pérez,2,31,37,84,ana.csv
//
// one row per sheet, in the order given. A sheet that cannot be read or graded keeps its row,
// with the student named by the file and no score, and its message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ejercicio/Clave.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {

struct TNotaHoja {
    std::string archivo;  // as given
    std::string alumno;
    std::optional<int32_t> variante;  // none when the sheet could not be read
    std::optional<TCorreccionHoja> correccion;
    std::string error;    // why there is no grading; empty when there is one
    bool hojaMala = false;  // the sheet itself cannot be read (not the exercise or its variant)
};

// Reads and grades the sheet at ruta: its rows against variant k of the exercise (the sheet's
// "variante", 0 without it), with the variants' seed; the correct answers are computed again.
TNotaHoja corregirArchivoHoja(const TEjercicio& ejercicio, const TVariantes& variantes,
                              const std::string& ruta);

// The gradebook's text, header first; the percentage rounded like the score's.
std::string escribirPlanilla(const std::vector<TNotaHoja>& notas);

}  // namespace piramide
