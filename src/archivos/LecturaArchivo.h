// Reading a whole small file (a configuration, an exercise, an answer sheet) into memory, with a
// bound, so a huge file or a device is refused instead of filling the memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace piramide {

// The file's bytes into texto; otherwise a Spanish message naming it: a folder or a file that
// cannot be opened, a read error, or more than maximo bytes ("El archivo "x" es demasiado grande
// para ser " + queEs).
std::optional<std::string> leerArchivoLimitado(const std::string& ruta, int64_t maximo,
                                               std::string_view queEs, std::string& texto);

// That refusal for a file too large, by the file's name as the user knows it: "El archivo
// "x.json" es demasiado grande para ser un ejercicio".
std::string mensajeDemasiadoGrande(const std::string& nombre, std::string_view queEs);

}  // namespace piramide
