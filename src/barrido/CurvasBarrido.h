// The lines a sweep's plot draws: one measure of the points run against the first field's value,
// one line per value of the second field (a single line without one).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "barrido/FilaBarrido.h"
#include "sesion/VistaCorrida.h"

namespace piramide {

enum class MedidaBarrido {
    TiempoMedio,   // ciclos
    TasaAciertos,  // percent, of the chosen level
    TasaFallos,    // percent, of the chosen level
    Fallos,        // of the chosen level
};

// The measures a sweep's plot offers, in the order of its list.
struct TMedidaVisible {
    MedidaBarrido medida;
    const char* nombre;
    bool porNivel;  // of the chosen level
};
inline constexpr TMedidaVisible kMedidasBarrido[] = {
    {MedidaBarrido::TiempoMedio, "Tiempo medio de acceso", false},
    {MedidaBarrido::TasaAciertos, "Tasa de aciertos", true},
    {MedidaBarrido::TasaFallos, "Tasa de fallos", true},
    {MedidaBarrido::Fallos, "Fallos", true},
};

struct TCurvaBarrido {
    std::string segundoValor;  // the second field's value; empty without a second field
    std::vector<std::pair<double, double>> puntos;  // in the order of the first field's values
};

// The measure of a point run; nullopt when it has none (a level never accessed has no rate).
std::optional<double> valorMedida(const TMedidasPunto& medidas, MedidaBarrido medida, Nivel nivel);

// Points refused or not run, and first values that are not numbers, are left out; a line
// without points is still there, so every value of the second field keeps its place.
std::vector<TCurvaBarrido> curvasBarrido(const std::vector<TFilaBarrido>& filas,
                                         MedidaBarrido medida, Nivel nivel);

// The sweep's plot of the measure (an index of kMedidasBarrido) of the level: one line per value
// of the second field, titled "<field's title> = <value>" (the measure's name without one),
// against the first field's values, on a log2 axis for sizes and powers of two. Rates go from 0
// to 100; the rest from the curves' own range. No rows: an empty plot whose title says why.
TDibujoGrafico dibujoBarrido(const std::vector<TFilaBarrido>& filas, size_t medida, Nivel nivel);

// Whether every value of the first field is a power of two (above zero): such values read best
// on a log2 axis.
bool potenciasDeDos(const std::vector<TFilaBarrido>& filas);

}  // namespace piramide
