/*
 * Translates a level to its shown name, its question key or its cache, and a shown name back to
 * its level.
 */
#include "ejercicio/NivelesEjercicio.h"

#include "ejercicio/Ejercicio.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

// The level's value is the index, so kNivelesVisibles must keep the order of the enum.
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

std::optional<Nivel> nivelDeNombre(std::string_view nombre) {
    // Stops after the first kCantNivelesPregunta entries, which keeps the disk out. The name must
    // match exactly.
    for (size_t i = 0; i < kCantNivelesPregunta; ++i) {
        if (nombre == kNivelesVisibles[i].nombre) return kNivelesVisibles[i].nivel;
    }
    return std::nullopt;
}

const TCache& cacheDe(const TSimulador& simulador, Nivel nivel) {
    switch (nivel) {
        case Nivel::CacheCodigo:
            return simulador.cacheCodigo();
        case Nivel::CacheDatos:
            return simulador.cacheDatos();
        // Every level but the two first-level caches ends here, so callers must pass a cache: RAM
        // would get L2 as well.
        default:
            return simulador.cacheL2();
    }
}

}  // namespace piramide
