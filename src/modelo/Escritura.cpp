#include "modelo/Escritura.h"

namespace piramide {

void TEscritAcierto::Modificar(TBloque&) const {}

}  // namespace piramide
