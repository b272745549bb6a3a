// "No ubicación en escritura" (no write allocate): a write miss leaves the cache as it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TNoUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 0; }
    static constexpr std::string_view kNombre = "No ubicación en escritura";
    std::string_view nombre() const override { return kNombre; }
};

}  // namespace piramide
