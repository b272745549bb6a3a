/*
 * A modified victim yields its address and an unmodified one -1; a write only sets the mark, so
 * Propagar has no address to give and returns -1.
 */
#include "modelo/Postescritura.h"

namespace piramide {

int32_t TPostescritura::Desalojar(const TBloque& victima) const {
    return victima.modificado == 1 ? victima.direccion : -1;
}

void TPostescritura::Modificar(TBloque& bloque) const { bloque.modificado = 1; }

int32_t TPostescritura::Reemplazar(const TBloque& victima, const TBloque&) const {
    return Desalojar(victima);
}

int32_t TPostescritura::Propagar(const TBloque&) const { return -1; }

}  // namespace piramide
