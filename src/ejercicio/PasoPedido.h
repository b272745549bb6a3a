// A request's own access of a level, found in the simulator's record of what the request just
// did (TSimulador::cambios()): the questions' answers and which questions a request gets both
// read it.
#pragma once

#include <cstdint>

#include "modelo/Cambios.h"
#include "simulacion/Simulador.h"

namespace piramide {

// The first step for the request's block or page (found, placed or written around), and the
// block that left to make room for it; both null when the request did not reach the level.
struct TPasoPedido {
    const TCambio* paso = nullptr;
    const TCambio* desalojo = nullptr;
};

// The block number (cache) or page number (RAM) a step concerns.
int32_t numeroDe(const TSimulador& simulador, Nivel nivel, const TCambio& cambio);

// The step of block or page numero at nivel in the last request's record.
TPasoPedido pasoDelPedido(const TSimulador& simulador, Nivel nivel, int32_t numero);

}  // namespace piramide
