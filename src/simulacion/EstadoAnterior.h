// TEstadoAnterior: the entries of one level as they were before the last request, worked out from
// the entries now and the request's steps (modelo/Cambios.h), so no level is ever copied to show
// what a request changed. An entry the request touched was, before it, what its first step found
// there (a block found or displaced, or nothing where a block was placed in an empty slot); every
// block of a least-recently-used group was younger by the accesses the request made to its group.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Cambios.h"

namespace piramide {

class TEstadoAnterior {
  public:
    explicit TEstadoAnterior(const TCambios& cambios);

    // What slot linea of set conjunto held before the request, given what it holds now.
    std::optional<TBloque> antes(int32_t conjunto, int32_t linea,
                                 const std::optional<TBloque>& ahora) const;
    // Whether the request touched that entry at all.
    bool tocada(int32_t conjunto, int32_t linea) const;

  private:
    struct TPrimerPaso {
        int32_t conjunto;
        int32_t linea;
        std::optional<TBloque> bloque;  // as it was before the request
    };
    struct TAccesosGrupo {
        int32_t conjunto;
        int32_t accesos;
    };

    int32_t accesosDe(int32_t conjunto) const;
    int32_t& accesosDe(int32_t conjunto);

    // A request makes a handful of steps per level, so plain lists are the fastest lookup.
    std::vector<TPrimerPaso> primeros_;
    std::vector<TAccesosGrupo> grupos_;
};

}  // namespace piramide
