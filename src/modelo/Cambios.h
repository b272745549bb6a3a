// What one access did to the entries of a level, step by step, for the views that show a request's
// effect and the state before it. A level writes these only while a record is attached to it, so
// the counting path pays nothing.
//
// Every access writes at least one step: Acierto (it found its block), Ubicacion (it placed it,
// after a Desalojo when the slot was taken) or SinUbicar (a write miss that placed nothing); then
// Modificacion when it wrote into a resident block. Each of the first three is one access of the
// entry's group, which ages the other blocks of a least-recently-used group by one: with that, the
// state before the request follows from the state after it and its steps alone.
#pragma once

#include <cstdint>
#include <vector>

#include "modelo/Bloque.h"

namespace piramide {

enum class TipoCambio : uint8_t {
    Acierto,       // bloque: the block found, as it was before this access used it (its age too)
    Ubicacion,     // bloque: the block placed
    Desalojo,      // bloque: the block that left, as it was when it left (its age included)
    SinUbicar,     // a write miss that placed nothing; linea is -1
    Modificacion,  // bloque: the block after the write; modificadoAntes: its flag before
};

struct TCambio {
    TipoCambio tipo;
    int32_t conjunto;  // the entry's set; 0 outside set-associative caches
    int32_t linea;     // its slot: line, way or page frame; -1 for SinUbicar
    TBloque bloque;
    uint8_t modificadoAntes = 0;  // Modificacion
};

using TCambios = std::vector<TCambio>;

}  // namespace piramide
