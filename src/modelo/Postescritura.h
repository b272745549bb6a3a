// "Post escritura" (write-back): a written block is marked modified and written to the next
// level only when it leaves.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Escritura.h"

namespace piramide {

class TPostescritura : public TEscritAcierto {
  public:
    int32_t Desalojar(const TBloque& victima) const override;
    void Modificar(TBloque& bloque) const override;
    int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const override;
    int32_t Propagar(const TBloque& bloque) const override;
    EscrituraAcierto eleccion() const override { return EscrituraAcierto::Postescritura; }
};

}  // namespace piramide
