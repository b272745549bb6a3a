/*
 * Works out what a level's slots held before a request by one forward pass over its steps, keeping
 * the first step seen at each slot and a running count of accesses per set. Queries then answer
 * from that record for touched slots, and by taking the set's full count off the age for the
 * others.
 */
#include "simulacion/EstadoAnterior.h"

#include <algorithm>

namespace piramide {

namespace {

// Ages count accesses; before the request they were fewer by the accesses it made.
TBloque Rejuvenecido(TBloque bloque, int32_t accesos) {
    bloque.edad = std::max(0, bloque.edad - accesos);
    return bloque;
}

// Desalojo is left out, so a displacement followed by a placement in one set counts as one access.
bool AccedeAlGrupo(TipoCambio tipo) {
    return tipo == TipoCambio::Acierto || tipo == TipoCambio::Ubicacion ||
           tipo == TipoCambio::SinUbicar;
}

}  // namespace

TEstadoAnterior::TEstadoAnterior(const TCambios& cambios) {
    for (const TCambio& c : cambios) {
        if (c.linea >= 0 && !tocada(c.conjunto, c.linea)) {
            std::optional<TBloque> previo;
            if (c.tipo == TipoCambio::Acierto || c.tipo == TipoCambio::Desalojo) {
                previo = Rejuvenecido(c.bloque, accesosDe(c.conjunto));
            }
            primeros_.push_back(TPrimerPaso{c.conjunto, c.linea, previo});
        }
        // Counted after the slot is recorded, so a step's own access is not taken off the age it
        // found. Steps without a slot count too.
        if (AccedeAlGrupo(c.tipo)) ++accesosDe(c.conjunto);
    }
}

std::optional<TBloque> TEstadoAnterior::antes(int32_t conjunto, int32_t linea,
                                              const std::optional<TBloque>& ahora) const {
    for (const TPrimerPaso& p : primeros_) {
        // A recorded empty slot is returned as empty, whatever it holds now.
        if (p.conjunto == conjunto && p.linea == linea) return p.bloque;
    }
    if (!ahora) return std::nullopt;
    return Rejuvenecido(*ahora, accesosDe(conjunto));
}

bool TEstadoAnterior::tocada(int32_t conjunto, int32_t linea) const {
    return std::any_of(primeros_.begin(), primeros_.end(), [&](const TPrimerPaso& p) {
        return p.conjunto == conjunto && p.linea == linea;
    });
}

int32_t TEstadoAnterior::accesosDe(int32_t conjunto) const {
    for (const TAccesosGrupo& g : grupos_) {
        if (g.conjunto == conjunto) return g.accesos;
    }
    return 0;
}

int32_t& TEstadoAnterior::accesosDe(int32_t conjunto) {
    for (TAccesosGrupo& g : grupos_) {
        if (g.conjunto == conjunto) return g.accesos;
    }
    return grupos_.emplace_back(TAccesosGrupo{conjunto, 0}).accesos;
}

}  // namespace piramide
