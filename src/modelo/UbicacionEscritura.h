// "Ubicación en escritura" (write allocate): a write miss places the block.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 1; }
    static constexpr std::string_view kNombre = "Ubicación en escritura";
    std::string_view nombre() const override { return kNombre; }
};

}  // namespace piramide
