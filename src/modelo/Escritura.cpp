#include "modelo/Escritura.h"

namespace piramide {

void TEscritAcierto::Modificar(TBloque&) const {}

// The next level already holds every word written through, so nothing is ever written back.
int32_t TEscrituraDirecta::Desalojar(const TBloque&) const { return -1; }

int32_t TEscrituraDirecta::Reemplazar(const TBloque&, const TBloque& bloque) const {
    return bloque.direccion;
}

int32_t TEscrituraDirecta::Propagar(const TBloque& bloque) const { return bloque.direccion; }

int32_t TPostescritura::Desalojar(const TBloque& victima) const {
    return victima.modificado == 1 ? victima.direccion : -1;
}

void TPostescritura::Modificar(TBloque& bloque) const { bloque.modificado = 1; }

int32_t TPostescritura::Reemplazar(const TBloque& victima, const TBloque&) const {
    return Desalojar(victima);
}

int32_t TPostescritura::Propagar(const TBloque&) const { return -1; }

}  // namespace piramide
