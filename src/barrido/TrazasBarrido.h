// A sweep's trace, read once for each address range among its points: din and lackey byte
// addresses are reduced into the range of the hierarchy that runs them, and points whose
// ranges agree share one list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "barrido/EjecucionBarrido.h"

namespace piramide {

// Reads the whole trace into pedidos, its byte addresses reduced into rango; the message when
// it cannot.
using TLeerTrazaBarrido =
    std::function<std::optional<std::string>(int32_t rango, std::vector<TPedido>& pedidos)>;

// The lists themselves; TCorridaBarrido::pedidos points into them, so they outlive the run.
using TTrazasBarrido = std::map<int32_t, std::vector<TPedido>>;

// Fills corrida.pedidos, one list per point, reading each range's list with leer the first time
// a point needs it. unaLectura: the trace can be read only once (the standard input), so every
// point takes the first point's list. The first message of leer stops it.
std::optional<std::string> leerTrazasBarrido(const std::vector<TPuntoBarrido>& puntos,
                                             const TLeerTrazaBarrido& leer, bool unaLectura,
                                             TTrazasBarrido& trazas, TCorridaBarrido& corrida);

}  // namespace piramide
