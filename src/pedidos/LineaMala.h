// The message of a bad line of a file of requests, the same for every format, for instance
// Línea 3 no válida: "2 12a" (la dirección debe tener solo cifras decimales).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace piramide {

// Bytes of a bad line kept to show it.
inline constexpr size_t kMuestraLinea = 100;

// muestra: the line's first bytes, at most kMuestraLinea; sigue: the line goes on after them.
std::string mensajeLineaMala(int64_t numero, std::string_view muestra, bool sigue,
                             std::string_view motivo);

}  // namespace piramide
