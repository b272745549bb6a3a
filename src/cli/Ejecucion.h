// One run of piramide-cli over given streams, so tests can drive it without a process.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Argumentos.h"

namespace piramide {

inline constexpr int kSalidaCorrecta = 0;
inline constexpr int kSalidaRechazo = 2;  // an option, the record or an address file refused

// Requests of a stream that cannot be read again (the standard input, a pipe) held before any is
// processed: within them a bad line processes nothing, as in a file. A longer stream goes on
// being read as it is processed, in constant memory.
inline constexpr size_t kPedidosRetenidos = size_t{1} << 16;

// argumentos excludes the program name; entrada serves "--pedidos -". erroresEnTerminal: whether
// errores is a terminal, where "--progreso" draws its bar.
int EjecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada,
                std::ostream& salida, std::ostream& errores, bool erroresEnTerminal = false);

}  // namespace piramide
