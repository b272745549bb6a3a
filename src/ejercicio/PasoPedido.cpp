/*
 * Finds what the last request did to one block or page at one level, by scanning that level's
 * recorded changes in order. A cache change is matched by mapping its address again; a RAM change
 * carries its page number in the tag.
 */
#include "ejercicio/PasoPedido.h"

#include "ejercicio/NivelesEjercicio.h"
#include "modelo/Organize.h"

namespace piramide {

int32_t numeroDe(const TSimulador& simulador, Nivel nivel, const TCambio& cambio) {
    if (nivel == Nivel::RAM) return cambio.bloque.etiqueta;
    return cacheDe(simulador, nivel).organizacion().Mapear(cambio.bloque.direccion).bloque;
}

TPasoPedido pasoDelPedido(const TSimulador& simulador, Nivel nivel, int32_t numero) {
    const TCambio* anterior = nullptr;
    for (const TCambio& c : simulador.cambios().de(nivel)) {
        const bool acceso = c.tipo == TipoCambio::Acierto || c.tipo == TipoCambio::Ubicacion ||
                            c.tipo == TipoCambio::SinUbicar;
        if (acceso && numeroDe(simulador, nivel, c) == numero) {
            TPasoPedido paso{&c, nullptr};
            // An eviction counts only when it comes right before the placement, so one made for
            // another block written back earlier is not taken for this one's.
            if (c.tipo == TipoCambio::Ubicacion && anterior != nullptr &&
                anterior->tipo == TipoCambio::Desalojo) {
                paso.desalojo = anterior;
            }
            return paso;
        }
        anterior = &c;
    }
    return {};
}

}  // namespace piramide
