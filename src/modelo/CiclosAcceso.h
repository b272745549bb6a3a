// What an access to a level costs in cycles, worked out from the level's description alone. The
// levels charge these, and validation refuses a configuration whose costs would not fit the
// levels' 32-bit counts, so the two can never disagree.
#pragma once

#include <cstdint>
#include <optional>

#include "modelo/Definiciones.h"

namespace piramide {

// A write to a cache block: the block is read and written back word by word, then the tag
// (2 x velocidad x tamBloque + 1). Over the number type the caller counts in, as the RAM's below.
template <typename Numero>
Numero ciclosEscrituraCache(int32_t velocidad, int32_t tamBloque) {
    return static_cast<Numero>(2) * static_cast<Numero>(velocidad) *
               static_cast<Numero>(tamBloque) +
           static_cast<Numero>(1);
}

// The RAM formulas are written once over the number type the caller counts in. TRAM counts in
// uint32_t, whose wrap-around is the 32-bit arithmetic its fields define; validation counts in
// double, exact up to 2^53 and above every 32-bit count beyond it, to see whether the true value
// fits. K is the words of an L2 block.

// S: one word's address, data read and send cycles.
template <typename Numero>
Numero ciclosPorPalabraRAM(const DefinicionRAM& ram) {
    return static_cast<Numero>(ram.ciclosDireccion) + static_cast<Numero>(ram.ciclosLecturaDatos) +
           static_cast<Numero>(ram.ciclosEnvio);
}

// The goes in which a block crosses the wider bus: 1 for a whole block, 2 for half, 4 for a
// quarter.
constexpr int32_t idasPorBloque(BusRAM bus) {
    return bus == BusRAM::UnBloque ? 1 : bus == BusRAM::MedioBloque ? 2 : 4;
}

// One read of an L2 block (R), by organisation.
template <typename Numero>
Numero ciclosLecturaRAM(const DefinicionRAM& ram, int32_t tamBloqueCache) {
    const Numero s = ciclosPorPalabraRAM<Numero>(ram);
    const auto k = static_cast<Numero>(tamBloqueCache);
    switch (ram.tipoRAM) {
        case TipoRAM::Simple:
            return s * k;
        case TipoRAM::BusMasAncho:
            // The block crosses the bus in one, two or four goes.
            return static_cast<Numero>(idasPorBloque(ram.anchoBus)) * s;
        default:
            // Banks read in parallel; only the sending is word by word.
            return static_cast<Numero>(ram.ciclosDireccion) +
                   static_cast<Numero>(ram.ciclosLecturaDatos) +
                   static_cast<Numero>(ram.ciclosEnvio) * k;
    }
}

// One write: the whole L2 block goes down word by word, whatever the organisation (2 x S x K + 1).
template <typename Numero>
Numero ciclosEscrituraRAM(const DefinicionRAM& ram, int32_t tamBloqueCache) {
    return static_cast<Numero>(2) * ciclosPorPalabraRAM<Numero>(ram) *
               static_cast<Numero>(tamBloqueCache) +
           static_cast<Numero>(1);
}

// Bytes per cycle of one track per revolution: the product in 32-bit arithmetic, then / 60 / f.
// 0 when frecuencia is 0.
double velocidadDisco(int32_t tamSector, int32_t sectoresPorPista, int32_t rpm, int32_t frecuencia);

struct CiclosDisco {
    int32_t latencia;       // half a revolution
    int32_t transferencia;  // one page
};

// Half a revolution at rpm and the transfer of bytesPagina at velocidad bytes per cycle (rpm and
// frecuencia at least 1, velocidad positive), each real converted to whole cycles by parteEntera.
// nullopt when a real is beyond 2147483647 cycles, or a read, a write (twice the transfer) or the
// miss penalty (both added) would not fit 32 bits.
std::optional<CiclosDisco> ciclosDisco(int32_t rpm, int32_t frecuencia, int64_t bytesPagina,
                                       double velocidad);

}  // namespace piramide
