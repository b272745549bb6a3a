// Fases: records the phases of one level's work into a timeline, every event carrying the same
// requester, level and operation, so each simulation states only what changes between phases.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "modelo/Informes.h"
#include "simulacion/LineaTiempo.h"

namespace piramide {

class Fases {
  public:
    Fases(TLineaTiempo& linea, std::string solicitante, std::string nivel, std::string operacion)
        : linea_(linea),
          solicitante_(std::move(solicitante)),
          nivel_(std::move(nivel)),
          operacion_(std::move(operacion)) {}

    // Phases of 0 or fewer cycles are dropped by the timeline itself.
    void agregar(std::string descripcion, int32_t accion, int32_t ciclos) {
        linea_.agregar(
            TDescriptor(solicitante_, nivel_, operacion_, std::move(descripcion), accion, ciclos));
    }

    // Splices in the timeline of a call to the level below, at this point.
    void incorporar(TLineaTiempo&& inferior) { concatenar(linea_, std::move(inferior)); }

  private:
    TLineaTiempo& linea_;
    std::string solicitante_;
    std::string nivel_;
    std::string operacion_;
};

// A displaced block or page that must be written back before the missing one is fetched.
inline bool victimaModificada(const TInforme& informe) {
    return informe.reemplazo == 1 && informe.dirEscritura != -1;
}

}  // namespace piramide
