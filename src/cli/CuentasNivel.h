// The counts of a level as the command's summaries name them: the jsonl summary's keys and the
// columns of a sweep's CSV, in one order.
#pragma once

#include <cstdint>

#include "simulacion/Descriptor.h"
#include "simulacion/NivelesVisibles.h"
#include "simulacion/Simulador.h"

namespace piramide {

// Named as the events name them (the code cache without its accent), which the jsonl keys have
// always been.
inline constexpr TNivelVisible kNivelesSalida[kCantNiveles] = {
    {Nivel::CacheCodigo, kCacheCodigo},
    {Nivel::CacheDatos, kCacheDatos},
    {Nivel::CacheL2, kCacheL2},
    {Nivel::RAM, kRAM},
    {Nivel::Disco, kDisco},
};

struct TCuentaNivel {
    const char* clave;
    int64_t EstadisticasNivel::*cuenta;
    bool causa;  // a miss cause: only for caches, and only while misses are classified
};
inline constexpr TCuentaNivel kCuentasNivel[] = {
    {"accesos", &EstadisticasNivel::accesos, false},
    {"aciertos", &EstadisticasNivel::aciertos, false},
    {"fallos", &EstadisticasNivel::fallos, false},
    {"lecturas", &EstadisticasNivel::lecturas, false},
    {"escrituras", &EstadisticasNivel::escrituras, false},
    {"reemplazos", &EstadisticasNivel::reemplazos, false},
    {"escriturasAlInferior", &EstadisticasNivel::escriturasAlInferior, false},
    {"escriturasDirectas", &EstadisticasNivel::escriturasDirectas, false},
    {"fallosObligatorios", &EstadisticasNivel::fallosObligatorios, true},
    {"fallosCapacidad", &EstadisticasNivel::fallosCapacidad, true},
    {"fallosConflicto", &EstadisticasNivel::fallosConflicto, true},
};

// Whether the summary gives that count of that level.
constexpr bool seInforma(const TCuentaNivel& cuenta, Nivel nivel, bool clasificaFallos) {
    return !cuenta.causa || (clasificaFallos && esCache(nivel));
}

}  // namespace piramide
