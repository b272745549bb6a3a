// A share as the windows write it (sesion/TablasInspeccion.h), as Qt text.
#pragma once

#include <QString>

#include "sesion/TablasInspeccion.h"

namespace piramide {

// parte of total as a percentage; total 0 gives an empty text (nothing to divide).
inline QString textoPorcentaje(double parte, double total, char separador) {
    return QString::fromStdString(textoProporcion(parte, total, separador));
}

}  // namespace piramide
