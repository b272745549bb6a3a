// TSerie: a long regular run of events (a word-by-word or part-by-part transfer, a page
// write-back) kept as one group of event templates repeated with a running number k. Both the
// timeline and the cycle counter take runs in this form, so they agree on what a run holds.
#pragma once

#include <array>
#include <cstdint>

#include "simulacion/Descripciones.h"

namespace piramide {

// What an event concerns in its level: the entry (its set, and its slot: line, way or page frame;
// linea -1 where the level has no entry for it, as the disk) and the word address.
struct TLugar {
    int32_t conjunto = 0;
    int32_t linea = -1;
    int32_t direccion = -1;
};

// Who sends the request, who works and for which operation, and where: the same for all of a
// level's events, except the address of a displaced block's write-back.
struct TSello {
    CodigoNombre solicitante;
    CodigoNombre nivel;
    CodigoNombre operacion;
    TLugar lugar{};
};

// One event of a group; its description's numbers are a = k + desplA and b = k + desplB.
struct TPlantilla {
    Descripcion descripcion{};
    int32_t accion = 0;
    int32_t ciclos = 0;
    int64_t desplA = 0;
    int64_t desplB = 0;
};

struct TSerie {
    TSerie(int64_t primerK, int64_t paso, int64_t repeticiones, int32_t g = 0)
        : primerK(primerK), paso(paso), repeticiones(repeticiones < 0 ? 0 : repeticiones), g(g) {}

    // Templates of 0 or fewer cycles are left out of the group, as single events are.
    TSerie& con(const TPlantilla& plantilla) {
        if (plantilla.ciclos > 0 && cantidad < static_cast<int32_t>(plantillas.size())) {
            plantillas[static_cast<size_t>(cantidad++)] = plantilla;
        }
        return *this;
    }

    int64_t ciclosGrupo() const {
        int64_t total = 0;
        for (int32_t i = 0; i < cantidad; ++i) total += plantillas[static_cast<size_t>(i)].ciclos;
        return total;
    }
    int64_t eventos() const { return repeticiones * cantidad; }
    int64_t ciclos() const { return repeticiones * ciclosGrupo(); }
    bool vacia() const { return eventos() == 0; }

    int64_t primerK;
    int64_t paso;
    int64_t repeticiones;
    int32_t g;  // words per group in the page write-back's word runs
    std::array<TPlantilla, 2> plantillas{};
    int32_t cantidad = 0;
};

}  // namespace piramide
