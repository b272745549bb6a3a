// The levels as the program shows them. Events name the code cache without its accent; the
// diagram, the tabs and the new windows write it "Cache Código".
#pragma once

#include <QString>
#include <string>

#include "simulacion/Descriptor.h"

namespace piramide {

inline constexpr const char* kCacheCodigoVisible = "Cache Código";

// An event's requester or level name as the windows show it.
inline QString nombreVisible(const std::string& nombre) {
    if (nombre == kCacheCodigo) return QString::fromUtf8(kCacheCodigoVisible);
    return QString::fromStdString(nombre);
}

}  // namespace piramide
