/*
 * Folds the steps of one request into a bit mask per entry and two paired lists of blocks. The
 * constructor does this in one ordered pass over the steps. Lookups then scan the few marked
 * entries, matching set and line.
 */
#include "sesion/MarcasPedido.h"

#include <algorithm>

namespace piramide {

namespace {

uint8_t marcaDe(TipoCambio tipo) {
    switch (tipo) {
        case TipoCambio::Acierto:
            return kMarcaAcierto;
        case TipoCambio::Ubicacion:
            return kMarcaUbicacion;
        case TipoCambio::Modificacion:
            return kMarcaModificacion;
        case TipoCambio::Desalojo:
        case TipoCambio::SinUbicar:
            break;
    }
    return kSinMarca;
}

}  // namespace

TMarcasPedido::TMarcasPedido(const TCambios& cambios) {
    for (const TCambio& c : cambios) {
        if (c.tipo == TipoCambio::SinUbicar) sinUbicar_ = true;
        if (c.tipo == TipoCambio::Desalojo) desalojados_.push_back(c.bloque);
        // A displaced block's slot is taken at once: the placement follows its step.
        if (c.tipo == TipoCambio::Ubicacion && entraron_.size() < desalojados_.size()) {
            // Runs only while a displaced block still lacks its replacement, which keeps both
            // lists paired by position; a placement into a free slot is left out.
            entraron_.push_back(c.bloque);
        }
        const uint8_t marca = marcaDe(c.tipo);
        if (marca == kSinMarca || c.linea < 0) continue;
        const auto entrada =
            std::find_if(marcadas_.begin(), marcadas_.end(), [&](const TEntradaMarcada& e) {
                return e.conjunto == c.conjunto && e.linea == c.linea;
            });
        if (entrada == marcadas_.end()) {
            marcadas_.push_back(TEntradaMarcada{c.conjunto, c.linea, marca});
        } else {
            // The bits add up: an entry found and then modified holds 1 | 4 = 5.
            entrada->marcas |= marca;
        }
    }
}

uint8_t TMarcasPedido::de(int32_t conjunto, int32_t linea) const {
    for (const TEntradaMarcada& e : marcadas_) {
        if (e.conjunto == conjunto && e.linea == linea) return e.marcas;
    }
    return kSinMarca;
}

}  // namespace piramide
