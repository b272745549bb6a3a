// "No ubicación en escritura" (no write allocate): a write miss leaves the cache as it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TNoUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 0; }
    EscrituraFallo eleccion() const override { return EscrituraFallo::NoUbicacion; }
};

}  // namespace piramide
