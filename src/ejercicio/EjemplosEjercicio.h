// The example exercises that ship with the program (ejemplos/ejercicios/*.json, built into it),
// of rising difficulty: hits and misses under direct mapping, LRU victims in a set-associative
// cache, write-back against write-through traffic, a page fault with a modified page, and the
// questions of the data cache alone, chosen by level and per request.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "configuracion/Ejemplos.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {

// In the order of their names, which is the order of difficulty.
const std::vector<TEjemplo>& ejemplosEjercicio();

// The exercise of the example of that name; nullopt when none has it. Every example is read by
// the tests, so reading one never fails.
std::optional<TEjercicio> ejemploEjercicio(std::string_view nombre);

}  // namespace piramide
