// piramide-cli's exercises: --ejercicio prints an exercise's key (every request's questions,
// correct answers and explanations), and with --respuestas grades a student's answer sheet.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/Argumentos.h"

namespace piramide {

// A student's answer sheet that cannot be read (a missing column, a bad line): not the same as
// a refused option or exercise, so a script that grades many sheets can tell them apart.
inline constexpr int kSalidaHojaMala = 3;

// Why the options cannot go together with --ejercicio (the exercise brings its configuration
// and its requests), or --respuestas without it; nothing when they can.
std::optional<std::string> revisarEjercicio(const TOpcionesCli& opciones);

// The key or the grading, as --salida says (resumen or jsonl). Exit status: 0 once written;
// 2 for an exercise that cannot be read or output that cannot be written; kSalidaHojaMala for a
// sheet that cannot be read.
int EjecutarEjercicio(const TOpcionesCli& opciones, std::ostream& salida, std::ostream& errores);

}  // namespace piramide
