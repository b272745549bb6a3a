// The notes of reading a trace (which format was assumed), written to the command's standard error.
#pragma once

#include <ostream>

#include "pedidos/Traza.h"

namespace piramide {

// Writes each note to errores once, however often the trace is read and from however many threads.
TAvisoTraza avisosUnaVez(std::ostream& errores);

}  // namespace piramide
