/*
 * Gives the policies their defaults: hooks that do nothing, and a name derived from eleccion().
 */
#include "modelo/Reemplazo.h"

#include "modelo/Catalogo.h"

namespace piramide {

std::string_view TStrategyReplace::nombre() const { return textoEleccion(eleccion()); }

void TStrategyReplace::Actualizar(TRecencia, int32_t) {}

void TStrategyReplace::Sembrar() const {}

}  // namespace piramide
