// The reference model of least-recently-used replacement: the rule stated literally over a plain
// list of blocks in placement order, each carrying its own age, added to one by one on every
// access. The levels keep recency instead; the equivalence tests hold them to this list rule.
#pragma once

#include <cstdint>
#include <vector>

#include "modelo/Aritmetica.h"
#include "modelo/Bloque.h"

namespace piramide::referencia {

// One access of a place (a set, a whole cache, the page table): the block of etiqueta gets age 0,
// every other block of the place one more. enLugar(bloque) tells the place's blocks; a block of
// another place keeps its age.
template <typename EnLugar>
void Envejecer(std::vector<TBloque>& bloques, int32_t etiqueta, EnLugar enLugar) {
    for (TBloque& bloque : bloques) {
        if (enLugar(bloque)) bloque.edad = bloque.etiqueta == etiqueta ? 0 : sum32(bloque.edad, 1);
    }
}

// The list position of the place's oldest block: the strictly greatest age above 0, so the first
// of equally old blocks; -1 when no block of the place has aged.
template <typename EnLugar>
int PosicionMasVieja(const std::vector<TBloque>& bloques, EnLugar enLugar) {
    int32_t mejorEdad = 0;
    int posicion = -1;
    for (int i = 0; i < static_cast<int>(bloques.size()); ++i) {
        const TBloque& bloque = bloques[static_cast<size_t>(i)];
        if (enLugar(bloque) && bloque.edad > mejorEdad) {
            mejorEdad = bloque.edad;
            posicion = i;
        }
    }
    return posicion;
}

// The victim's slot as stored in linea; 0 when no block of the place has aged.
template <typename EnLugar>
int32_t LineaMasVieja(const std::vector<TBloque>& bloques, EnLugar enLugar) {
    const int posicion = PosicionMasVieja(bloques, enLugar);
    return posicion < 0 ? 0 : bloques[static_cast<size_t>(posicion)].linea;
}

}  // namespace piramide::referencia
