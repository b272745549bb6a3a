#include "modelo/Reemplazo.h"

namespace piramide {

void TStrategyReplace::Actualizar(TRecencia, int32_t) {}

void TStrategyReplace::Sembrar() const {}

}  // namespace piramide
