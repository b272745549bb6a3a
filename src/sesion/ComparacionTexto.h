// A comparison of configurations written out: a readable table and CSV.
#pragma once

#include <string>

#include "sesion/Comparacion.h"

namespace piramide {

inline constexpr const char* kMarcaMejor = "*";
inline constexpr const char* kLeyendaMejor = "* el mejor valor de la fila";

// A value as a person reads it: an integer whole, a real with textoMedida's fixed decimals;
// "" where there is none. The CSV keeps textoValor's every digit.
std::string textoValorLegible(const TFilaComparacion& fila, size_t columna, char separador);

// Aligned columns (by characters, not bytes), the values as textoValorLegible writes them, the
// best followed by kMarcaMejor, and the legend on the last line.
std::string textoComparacion(const TComparacion& comparacion, char separador);

// The header "medida,criterio,<nombre>...,mejor"; then one row per measure: its name, "menor",
// "mayor" or "" for which value is best, the values (reals with '.') and the names of the best
// columns separated by "; ".
std::string csvComparacion(const TComparacion& comparacion);

// "menor", "mayor" or "".
const char* nombreCriterio(Criterio criterio);

// The best columns' names separated by "; ".
std::string nombresMejores(const TComparacion& comparacion, const TFilaComparacion& fila);

}  // namespace piramide
