// Fases: records the phases of one level's work into the engine's destination (a timeline or a
// cycle counter), every event carrying the same requester, level and operation, so each
// simulation states only what changes between phases.
#pragma once

#include <cstdint>

#include "modelo/Informes.h"
#include "simulacion/Descripciones.h"
#include "simulacion/Serie.h"

namespace piramide {

template <class Destino>
class Fases {
  public:
    Fases(Destino& destino, CodigoNombre solicitante, CodigoNombre nivel, CodigoNombre operacion)
        : destino_(destino), sello_{solicitante, nivel, operacion} {}

    // Phases of 0 or fewer cycles are dropped by the destination itself.
    void agregar(Descripcion descripcion, int32_t accion, int32_t ciclos, int64_t a = 0,
                 int64_t b = 0, int32_t g = 0) {
        destino_.agregar(sello_, descripcion, accion, ciclos, a, b, g);
    }
    void agregar(const TSerie& serie) { destino_.agregar(sello_, serie); }

  private:
    Destino& destino_;
    TSello sello_;
};

// A displaced block or page that must be written back before the missing one is fetched.
inline bool victimaModificada(const TInforme& informe) {
    return informe.reemplazo == 1 && informe.dirEscritura != -1;
}

}  // namespace piramide
