// Configurations side by side: the measures of finished runs over the same requests, one row per
// measure and one column per configuration, with the best value of each row marked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sesion/Sesion.h"
#include "simulacion/Simulador.h"

namespace piramide {

inline constexpr size_t kMinimoComparadas = 2;
inline constexpr size_t kMaximoComparadas = 4;

// What a comparison reads of a finished run, copied out of its session so the run can end.
struct TMedidasCorrida {
    std::string nombre;  // how the configuration's column is headed
    double tiempoMedio = 0.0;
    int64_t cantPedidos = 0;
    bool clasificaFallos = false;
    std::array<EstadisticasNivel, kCantNiveles> niveles{};
};

TMedidasCorrida medidasDe(std::string nombre, const TSesion& sesion);

// Which value of a row is best. Counts that follow from the requests and from how many reached
// the level (accesses, hits, replacements) have none: more hits in the L2 may only mean more
// misses above it, and the hit rate is the comparable measure.
enum class Criterio { Ninguno, Menor, Mayor };

struct TFilaComparacion {
    std::string medida;  // "Tiempo medio de acceso (ciclos)", "Cache L2: fallos"...
    Criterio criterio = Criterio::Ninguno;
    bool entera = true;  // a count, written without decimals
    // One per configuration; none where the measure does not exist (the hit rate of a level
    // never accessed, a miss cause of a run that did not classify them).
    std::vector<std::optional<double>> valores;
    // One per configuration: whether its value is the best of the row; every tied value is.
    std::vector<bool> mejores;
};

struct TComparacion {
    std::vector<std::string> nombres;  // of the configurations, in their columns' order
    std::vector<TFilaComparacion> filas;
};

// The time, then each level's rows in the levels' order; the miss causes of the caches only when
// some run classified them.
TComparacion comparar(const std::vector<TMedidasCorrida>& corridas);

// A value as the table shows it: counts as integers, reals as textoReal with separador, and ""
// where there is none.
std::string textoValor(const TFilaComparacion& fila, size_t columna, char separador);

}  // namespace piramide
