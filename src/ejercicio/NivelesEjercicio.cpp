/*
 * Translates a level into its display name, its question key or the simulator's cache object.
 */
#include "ejercicio/NivelesEjercicio.h"

#include "simulacion/NivelesVisibles.h"

namespace piramide {

// The enumerator's value is the index, so kNivelesVisibles must follow the order of Nivel.
std::string nombreNivel(Nivel nivel) { return kNivelesVisibles[static_cast<size_t>(nivel)].nombre; }

std::string claveNivel(Nivel nivel) {
    switch (nivel) {
        case Nivel::CacheCodigo:
            return "CacheCodigo";
        case Nivel::CacheDatos:
            return "CacheDatos";
        case Nivel::CacheL2:
            return "CacheL2";
        case Nivel::RAM:
            return "RAM";
        case Nivel::Disco:
            return "Disco";
    }
    return "";
}

const TCache& cacheDe(const TSimulador& simulador, Nivel nivel) {
    switch (nivel) {
        case Nivel::CacheCodigo:
            return simulador.cacheCodigo();
        case Nivel::CacheDatos:
            return simulador.cacheDatos();
        // RAM and Disco would land here too, so callers must pass a cache level.
        default:
            return simulador.cacheL2();
    }
}

}  // namespace piramide
