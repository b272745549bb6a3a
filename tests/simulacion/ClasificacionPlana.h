// The kinds of misses worked out the plain way, to check the classifier against: a std::set of the
// blocks asked for and a std::list as the fully associative LRU cache, most recent first, searched
// from end to end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <set>

#include "simulacion/ClasificacionFallos.h"

namespace piramide::prueba {

class ClasificacionPlana {
  public:
    ClasificacionPlana(int32_t tamBloque, int32_t cantBloques, bool ubicaEnEscritura)
        : tamBloque_(tamBloque), cantBloques_(cantBloques), ubicaEnEscritura_(ubicaEnEscritura) {}

    TipoFallo Clasificar(int32_t direccion, bool escritura, bool acierto) {
        const int32_t bloque = direccion / tamBloque_;
        const bool pedidoAntes = pedidos_.count(bloque) > 0;
        const auto enLista = std::find(lru_.begin(), lru_.end(), bloque);
        const bool enAsociativa = enLista != lru_.end();

        pedidos_.insert(bloque);
        if (enAsociativa) {
            lru_.erase(enLista);
            lru_.push_front(bloque);
        } else if (!escritura || ubicaEnEscritura_) {
            if (static_cast<int32_t>(lru_.size()) == cantBloques_) lru_.pop_back();
            lru_.push_front(bloque);
        }

        if (acierto) return TipoFallo::Ninguno;
        if (!pedidoAntes) return TipoFallo::Obligatorio;
        return enAsociativa ? TipoFallo::Conflicto : TipoFallo::Capacidad;
    }

  private:
    int32_t tamBloque_;
    int32_t cantBloques_;
    bool ubicaEnEscritura_;
    std::set<int32_t> pedidos_;
    std::list<int32_t> lru_;
};

}  // namespace piramide::prueba
