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
    Fases(Destino& destino, CodigoNombre solicitante, CodigoNombre nivel, CodigoNombre operacion,
          TLugar lugar = {})
        : destino_(destino), sello_{solicitante, nivel, operacion, lugar} {}

    // Phases of 0 or fewer cycles are dropped by the destination itself.
    void agregar(Descripcion descripcion, int32_t accion, int32_t ciclos, int64_t a = 0,
                 int64_t b = 0, int32_t g = 0) {
        destino_.agregar(sello_, descripcion, accion, ciclos, a, b, g);
    }
    void agregar(const TSerie& serie) { destino_.agregar(sello_, serie); }
    // The address the phases from now on concern: a displaced block's, then the request's again.
    void concernir(int32_t direccion) { sello_.lugar.direccion = direccion; }
    int32_t direccion() const { return sello_.lugar.direccion; }

  private:
    Destino& destino_;
    TSello sello_;
};

// A displaced block or page that must be written back before the missing one is fetched.
inline bool victimaModificada(const TInforme& informe) {
    return informe.reemplazo == 1 && informe.dirEscritura != -1;
}

// Where a level's events take place: the entry its access used, and the request's address.
inline TLugar lugarDe(const TInforme& informe, int32_t direccion) {
    return TLugar{informe.conjunto, informe.linea, direccion};
}

}  // namespace piramide
