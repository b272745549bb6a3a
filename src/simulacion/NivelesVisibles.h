// The levels as people read them. Events name the code cache without its accent; the diagram, the
// tabs, the windows and the exports write it "Cache Código".
#pragma once

#include <string_view>

#include "simulacion/Descriptor.h"
#include "simulacion/Simulador.h"

namespace piramide {

inline constexpr const char* kCacheCodigoVisible = "Cache Código";

// An event's requester or level name as people read it.
constexpr std::string_view nombreVisibleNivel(std::string_view nombreEnEvento) {
    return nombreEnEvento == kCacheCodigo ? std::string_view(kCacheCodigoVisible) : nombreEnEvento;
}

struct TNivelVisible {
    Nivel nivel;
    const char* nombre;
};

// The five levels in the order of their counts, each with its name.
inline constexpr TNivelVisible kNivelesVisibles[kCantNiveles] = {
    {Nivel::CacheCodigo, kCacheCodigoVisible},
    {Nivel::CacheDatos, kCacheDatos},
    {Nivel::CacheL2, kCacheL2},
    {Nivel::RAM, kRAM},
    {Nivel::Disco, kDisco},
};

}  // namespace piramide
