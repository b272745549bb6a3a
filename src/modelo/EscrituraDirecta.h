// "Escritura directa" (write-through): every write goes on to the next level at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TEscrituraDirecta : public TEscritAcierto {
  public:
    int32_t Desalojar(const TBloque& victima) const override;
    int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const override;
    int32_t Propagar(const TBloque& bloque) const override;
    EscrituraAcierto eleccion() const override { return EscrituraAcierto::Directa; }
};

}  // namespace piramide
