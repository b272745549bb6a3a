// TBloque: one resident cache block or one main-memory page.
// The fields are read and written directly by the levels and their policies.
#pragma once

#include <cstdint>

namespace piramide {

struct TBloque {
    TBloque(int32_t direccion, int32_t etiqueta, int32_t linea, int32_t conjunto)
        : direccion(direccion), etiqueta(etiqueta), linea(linea), conjunto(conjunto) {}

    int32_t direccion;  // word address of the access that placed it (the write-back address)
    int32_t etiqueta;   // identity compared on lookups (block number, tag or page number)
    int32_t linea;      // slot: line, fully associative slot, or way within the set; 0 for a page
    int32_t conjunto;   // set index in a set-associative cache; 0 otherwise
    uint8_t modificado = 0;  // 1 once written under write-back, or once the page was written
    int32_t edad = 0;        // accesses to its group since it was last used (LRU)
};

}  // namespace piramide
