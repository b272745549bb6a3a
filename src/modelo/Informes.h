// TInforme: what one Leer or Escribir of a level did, and what the level below must be asked.
// The levels never call one another; the engine reads the report and makes the further accesses.
#pragma once

#include <cstdint>

namespace piramide {

struct TInforme {
    uint8_t acierto = 0;              // 1 = the block or page was resident
    uint8_t reemplazo = 0;            // 1 = a resident block or page was displaced
    int32_t dirEscritura = -1;        // address to write to the next level, -1 = nothing
    uint8_t ubicar = 0;               // cache write miss: 1 = the block was placed
    int32_t ciclosBusqueda = 0;       // reception and search / page table / head positioning
    int32_t ciclosLectura = 0;        // reading the requested data
    int32_t ciclosFallo = 0;          // finding a place on a miss
    int32_t ciclosActualizacion = 0;  // bringing the missing block into a cache
    int32_t ciclosEscritura = 0;      // a write
    // While the level records its changes: the entry the access used (found or placed), its set
    // and its slot (line, way or page frame); linea is -1 when it used none (a write miss that
    // placed nothing, the disk) and whenever no record is attached.
    int32_t conjunto = 0;
    int32_t linea = -1;
};

}  // namespace piramide
