/*
 * Write policies get their text through the choice each concrete class reports.
 */
#include "modelo/Escritura.h"

#include "modelo/Catalogo.h"

namespace piramide {

std::string_view TEscritAcierto::nombre() const { return textoEleccion(eleccion()); }

std::string_view TEscritFallo::nombre() const { return textoEleccion(eleccion()); }

// Write-through keeps this default: it never writes back, so it marks nothing.
void TEscritAcierto::Modificar(TBloque&) const {}

}  // namespace piramide
