// How the cycles of one request divide among the levels that worked in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulacion/LineaTiempo.h"

namespace piramide {

struct TCiclosNivel {
    std::string nivel;  // as the events name it
    int64_t ciclos = 0;
};

// The cycles of every level that has events, in the order each first works. Every stretch has
// one level, so the cost grows with the stretches, not with the events.
std::vector<TCiclosNivel> ciclosPorNivel(const TLineaTiempo& linea);

}  // namespace piramide
