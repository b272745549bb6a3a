// The levels as the questions name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simulacion/Simulador.h"

namespace piramide {

// The level's name as the program shows it ("Cache Datos", "Cache L2", "RAM" ...), and the key
// prefix of its questions ("CacheDatos", "CacheL2", "RAM" ...).
std::string nombreNivel(Nivel nivel);
std::string claveNivel(Nivel nivel);
// The level with questions of that shown name; nullopt for another text, the disk included.
std::optional<Nivel> nivelDeNombre(std::string_view nombre);

// One of the three caches of the simulator.
const TCache& cacheDe(const TSimulador& simulador, Nivel nivel);

}  // namespace piramide
