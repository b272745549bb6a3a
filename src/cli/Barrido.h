// piramide-cli's sweep: the points of --barrido over the base configuration, one line each.
#pragma once

#include <istream>
#include <ostream>

#include "cli/Argumentos.h"
#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

// base: --config with every --campo typed and the word size and frequency settled. The exit
// status: refused when the requests cannot be read, or when any point was refused (its line
// says why).
int EjecutarBarrido(const TOpcionesCli& opciones, const TArchivoConfiguracion& base,
                    std::istream& entrada, std::ostream& salida, std::ostream& errores);

}  // namespace piramide
