// The levels as the windows show them (simulacion/NivelesVisibles.h), as Qt text.
#pragma once

#include <QString>
#include <string>

#include "simulacion/NivelesVisibles.h"

namespace piramide {

// An event's requester or level name as the windows show it.
inline QString nombreVisible(const std::string& nombre) {
    const std::string_view visible = nombreVisibleNivel(nombre);
    return QString::fromUtf8(visible.data(), static_cast<qsizetype>(visible.size()));
}

}  // namespace piramide
