// "Ubicación en escritura" (write allocate): a write miss places the block.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 1; }
    EscrituraFallo eleccion() const override { return EscrituraFallo::Ubicacion; }
};

}  // namespace piramide
