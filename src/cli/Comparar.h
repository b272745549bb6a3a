// piramide-cli's comparison: 2 to 4 configuration files over the same requests, as one table.
#pragma once

#include <istream>
#include <ostream>

#include "cli/Argumentos.h"

namespace piramide {

// The exit status: refused when a file cannot be read or built, or the requests cannot be read;
// nothing is written then.
int EjecutarComparacion(const TOpcionesCli& opciones, std::istream& entrada, std::ostream& salida,
                        std::ostream& errores);

}  // namespace piramide
