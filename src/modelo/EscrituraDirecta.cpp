#include "modelo/EscrituraDirecta.h"

namespace piramide {

// The next level already holds every word written through, so nothing is ever written back.
int32_t TEscrituraDirecta::Desalojar(const TBloque&) const { return -1; }

int32_t TEscrituraDirecta::Reemplazar(const TBloque&, const TBloque& bloque) const {
    return bloque.direccion;
}

int32_t TEscrituraDirecta::Propagar(const TBloque& bloque) const { return bloque.direccion; }

}  // namespace piramide
