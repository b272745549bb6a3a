// Plain descriptions of the levels, enough to build a hierarchy in code. Choices are held as the
// texts of the configuration lists (see Catalogo.h). Every member starts empty or zero: the
// start-up values are those of the configuration's start-up pages.
#pragma once

#include <cstdint>
#include <string>

namespace piramide {

struct DefinicionCache {
    std::string tipo;       // organisation
    int32_t vias = 0;       // read only for a set-associative cache
    int32_t tamanio = 0;    // words
    int32_t tamBloque = 0;  // words
    int32_t velocidad = 0;  // cycles per word
    std::string reemplazo;  // not used by a direct-mapped cache
    std::string escritAcierto;
    std::string escritFallo;
};

struct DefinicionRAM {
    int32_t tamanio = 0;           // words
    int32_t tamBloqueVirtual = 0;  // page size in words
    int32_t ciclosDireccion = 0;
    int32_t ciclosLecturaDatos = 0;
    int32_t ciclosEnvio = 0;
    int32_t tipoRAM = 0;   // the position + 1 of its item in opcionesTipoRAM
    int32_t anchoBus = 0;  // the position + 1 of its item in opcionesBusRAM
};

struct DefinicionDisco {
    int32_t tamSector = 0;  // bytes
    int32_t sectoresPorPista = 0;
    int32_t pistas = 0;
    int32_t caras = 0;
    int32_t rpm = 0;
    int32_t anchoBus = 0;  // words per transfer with the RAM: 1, 2, 4 or 8
};

}  // namespace piramide
