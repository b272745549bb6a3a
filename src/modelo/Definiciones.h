// Plain descriptions of the levels, enough to build a hierarchy in code. Choices are held as the
// texts of the configuration lists (see Catalogo.h); the defaults are the program's start-up
// values.
#pragma once

#include <cstdint>
#include <string>

#include "modelo/Organize.h"
#include "modelo/Reemplazo.h"

namespace piramide {

struct DefinicionCache {
    std::string tipo{TMapeoDirecto::kNombre};  // organisation
    int32_t vias = 1;                          // read only for a set-associative cache
    int32_t tamanio = 256;                     // words
    int32_t tamBloque = 8;                     // words
    int32_t velocidad = 2;                     // cycles per word
    std::string reemplazo{TLRU_AC::kNombre};   // not used by direct mapping
    std::string escritAcierto = "Escritura directa";
    std::string escritFallo = "No ubicación en escritura";
};

struct DefinicionRAM {
    int32_t tamanio = 16777216;       // words
    int32_t tamBloqueVirtual = 2048;  // page size in words
    int32_t ciclosDireccion = 1;
    int32_t ciclosLecturaDatos = 3;
    int32_t ciclosEnvio = 1;
    int32_t tipoRAM = 1;   // the position + 1 of its item in opcionesTipoRAM
    int32_t anchoBus = 1;  // the position + 1 of its item in opcionesBusRAM
};

struct DefinicionDisco {
    int32_t tamSector = 512;  // bytes
    int32_t sectoresPorPista = 64;
    int32_t pistas = 1024;
    int32_t caras = 2;
    int32_t rpm = 5400;
    int32_t anchoBus = 1;  // words per transfer with the RAM: 1, 2, 4 or 8
};

}  // namespace piramide
