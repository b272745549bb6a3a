/*
 * Keeps the blocks of a cache with a single set, where any block may sit in any line. A read or
 * write enters through LeerEn or EscribirEn with this object. Lookups give a node, or -1 on a
 * miss, and a placement takes the next free line or a victim's. The index, the tag list and the
 * resident blocks must change together, because all of them identify a block by the same node
 * number, which is also its line.
 */
#include "modelo/AsociativoTotal.h"

#include <algorithm>

#include "modelo/AccesoOrganizacion.h"

namespace piramide {

using organizacion::ExigirPositivo;
using organizacion::kClavesPorLinea;
using organizacion::SinEdad;

// With 16 lines recorreLineas_ is true and the tag list is kept; with 17 every block goes through
// the index and etiquetas_ stays empty.
TAsociativoTotal::TAsociativoTotal(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas),
      porEtiqueta_(kClavesPorLinea * cantLineas),
      recorreLineas_(cantLineas <= kLineasRecorridas) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

// A cache searched line by line keeps 4 bytes of tag a line, far less than the hash table of the
// index it goes without.
int64_t TAsociativoTotal::OcupacionMaxima(int64_t cantLineas) {
    return TResidentes::OcupacionMaxima(cantLineas) +
           TIndice::OcupacionMaxima(kClavesPorLinea * cantLineas, cantLineas);
}

void TAsociativoTotal::ReemplazoAsignado() {
    reemplazo_.Asignar(politicaReemplazo());
}

TInforme TAsociativoTotal::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoTotal::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

// With one set, no part of the block number is implied by the place, so the whole number is the
// tag: with blocks of 4 words, address 37 gives block 9 and tag 9.
TMapeo TAsociativoTotal::Mapear(int32_t direccion) const {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    return TMapeo{bloque, bloque, 0, 0, cantLineas_};
}

// Lines fill in order and are never vacated, so the count of blocks is the next free line, and
// equals cantLineas_ when there is none.
int32_t TAsociativoTotal::LineaLibre() const { return residentes_.cantidad(); }

// Must follow a miss: a block already resident would be given a second line.
TStrategyOrganize::TUbicacion TAsociativoTotal::UbicarNodo(int32_t direccion, const TMapeo& mapeo) {
    TUbicacion ubicacion{-1, std::nullopt};
    if (LineaLibre() >= cantLineas_) {
        ubicacion.nodo = NodoVictima();
        // The newcomer inherits the victim's line, which keeps node and line equal.
        const TBloque nuevo(direccion, mapeo.etiqueta, residentes_.bloque(ubicacion.nodo).linea, 0);
        const TBloque& desplazado =
            ubicacion.desplazado.emplace(residentes_.Reemplazar(ubicacion.nodo, nuevo));
        if (recorreLineas_) etiquetas_[static_cast<size_t>(ubicacion.nodo)] = mapeo.etiqueta;
        // The displaced block's key leaves the index, or a later lookup of it would find the new
        // block's node.
        if (Indexado(desplazado.etiqueta)) porEtiqueta_.Quitar(desplazado.etiqueta);
    } else {
        ubicacion.nodo = residentes_.Agregar(TBloque(direccion, mapeo.etiqueta, LineaLibre(), 0));
        if (recorreLineas_) etiquetas_.push_back(mapeo.etiqueta);
    }
    if (Indexado(mapeo.etiqueta)) porEtiqueta_.Poner(mapeo.etiqueta, ubicacion.nodo);
    return ubicacion;
}

// The block of the slot the policy names; outside the cache (a policy built for another size), or
// without a policy, the oldest block placed, which only that fallback searches for.
int32_t TAsociativoTotal::NodoVictima() {
    const int32_t linea = reemplazo_.ElegirVictima(TRecencia(residentes_, recencia_));
    if (linea >= 0 && linea < residentes_.cantidad()) return linea;
    int32_t masAntiguo = 0;
    for (int32_t nodo = 1; nodo < residentes_.cantidad(); ++nodo) {
        if (residentes_.orden(nodo) < residentes_.orden(masAntiguo)) masAntiguo = nodo;
    }
    return masAntiguo;
}

void TAsociativoTotal::Usado(const TMapeo&, int32_t nodo) {
    reemplazo_.Actualizar(TRecencia(residentes_, recencia_), nodo);
}

// There is one recency group, so each node is given the same one.
std::vector<TBloque> TAsociativoTotal::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion([this](int32_t) { return &recencia_; });
}

// The age is filled in on a copy; the stored block stays as it is.
TBloque TAsociativoTotal::ConEdad(const TMapeo&, int32_t nodo) const {
    TBloque copia = residentes_.bloque(nodo);
    copia.edad = residentes_.Edad(recencia_, nodo);
    return copia;
}

std::optional<TBloque> TAsociativoTotal::Residente(int32_t conjunto, int32_t linea) const {
    // Each block's node number is its slot.
    if (conjunto != 0 || linea < 0 || linea >= residentes_.cantidad()) return std::nullopt;
    return ConEdad(TMapeo{}, linea);
}

// Does not call Usado, so looking at a block leaves the replacement order alone.
std::optional<TBloque> TAsociativoTotal::BuscarResidente(int32_t direccion) const {
    const TMapeo mapeo = Mapear(direccion);
    const int32_t nodo = BuscarNodo(mapeo);
    if (nodo < 0) return std::nullopt;
    return ConEdad(mapeo, nodo);
}

}  // namespace piramide
