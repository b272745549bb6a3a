// The example configurations that ship with the program (ejemplos/configuraciones/*.json, built
// into it), each teaching one thing: the start-up hierarchy, conflict misses and how more ways
// remove them, write-back against write-through, a RAM with few frames, a wide bus against banks.
// They are configuration files like any other, with their title and description.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

struct TEjemplo {
    std::string_view nombre;  // the file's name without extension ("02-conflictos-mapeo-directo")
    std::string_view texto;   // the file's text
};

// In the order of their names, which is the order of the lessons.
const std::vector<TEjemplo>& ejemplosConfiguracion();

// The configuration of the example of that name; nullopt when none has it. Every example is
// read by the tests, so reading one never fails.
std::optional<TArchivoConfiguracion> ejemploConfiguracion(std::string_view nombre);

}  // namespace piramide
