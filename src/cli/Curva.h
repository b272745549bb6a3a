// piramide-cli's miss-rate curve: --curva NIVEL=TAMAÑOS writes, for each size of one cache, its
// accesses, misses and miss rate, each what a sweep of that cache's size counts there.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/Argumentos.h"
#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

// The value of --curva, NIVEL=TAMAÑOS, into opciones.curva; the message when it cannot be read.
std::optional<std::string> leerOpcionCurva(TOpcionesCli& opciones, std::string_view valor);

// The options a curve has no use for; nothing without --curva.
std::optional<std::string> revisarCurva(const TOpcionesCli& opciones);

// base: --config with every --campo typed and the word size and frequency settled. The exit
// status: refused when the curve cannot be drawn or the requests cannot be read, or when any
// size was refused (its line says why).
int EjecutarCurva(const TOpcionesCli& opciones, const TArchivoConfiguracion& base,
                  std::istream& entrada, std::ostream& salida, std::ostream& errores);

}  // namespace piramide
