// Plain descriptions of the levels, enough to build a hierarchy in code. Choices are held by
// identity (Elecciones.h). Every number starts at zero and every choice at its list's first item:
// the start-up values are those of the configuration's start-up pages.
#pragma once

#include <cstdint>

#include "modelo/Elecciones.h"

namespace piramide {

struct DefinicionCache {
    Organizacion tipo = Organizacion::MapeoDirecto;
    int32_t vias = 0;       // read only for a set-associative cache
    int32_t tamanio = 0;    // words
    int32_t tamBloque = 0;  // words
    int32_t velocidad = 0;  // cycles per word
    PoliticaReemplazo reemplazo = PoliticaReemplazo::LRU;  // not used by a direct-mapped cache
    EscrituraAcierto escritAcierto = EscrituraAcierto::Directa;
    EscrituraFallo escritFallo = EscrituraFallo::Ubicacion;
};

struct DefinicionRAM {
    int32_t tamanio = 0;           // words
    int32_t tamBloqueVirtual = 0;  // page size in words
    int32_t ciclosDireccion = 0;
    int32_t ciclosLecturaDatos = 0;
    int32_t ciclosEnvio = 0;
    TipoRAM tipoRAM = TipoRAM::Simple;
    BusRAM anchoBus = BusRAM::UnBloque;  // read only with TipoRAM::BusMasAncho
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
