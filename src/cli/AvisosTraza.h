// The trace of --pedidos as the command reads it for several runs (a sweep's points, a
// comparison's configurations, a curve's run), with its notes (which format was assumed) written
// to the command's standard error.
#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "cli/Argumentos.h"
#include "pedidos/Traza.h"
#include "sesion/TrazaCorridas.h"

namespace piramide {

// Writes each note to errores once, however often the trace is read and from however many threads.
TAvisoTraza avisosUnaVez(std::ostream& errores);

// The trace of --pedidos in its --formato ("-" is entrada), its notes going to errores once;
// nullptr when no --pedidos was given.
std::unique_ptr<TTrazaCorridas> trazaDeLasCorridas(const TOpcionesCli& opciones,
                                                   std::istream& entrada, std::ostream& errores);

}  // namespace piramide
