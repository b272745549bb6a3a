#include "modelo/MapeoDirecto.h"

#include <algorithm>
#include <bit>

#include "modelo/AccesoOrganizacion.h"

namespace piramide {

using organizacion::ExigirPositivo;
using organizacion::kClavesPorLinea;
using organizacion::SinEdad;

TMapeoDirecto::TMapeoDirecto(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas),
      porLinea_(cantLineas),
      divisorLineas_(std::max(cantLineas, 1)),
      desplazamientoBloque_(std::has_single_bit(static_cast<uint32_t>(tamBloque))
                                ? std::countr_zero(static_cast<uint32_t>(tamBloque))
                                : -1),
      mascaraLineas_(std::has_single_bit(static_cast<uint32_t>(cantLineas))
                         ? static_cast<uint32_t>(cantLineas) - 1
                         : 0),
      potencias_(desplazamientoBloque_ >= 0 &&
                 std::has_single_bit(static_cast<uint32_t>(cantLineas))) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

int64_t TMapeoDirecto::OcupacionMaxima(int64_t cantLineas) {
    return TResidentes::OcupacionMaxima(cantLineas) +
           TIndice::OcupacionMaxima(cantLineas, cantLineas);
}

TMapeo TMapeoDirecto::Mapear(int32_t direccion) const {
    const TLineaBloque l = LineaDe(direccion);
    // The tag is the whole block number, so lines never share a tag.
    return TMapeo{l.bloque, l.bloque, 0, l.linea, 1};
}

int32_t TMapeoDirecto::BuscarNodo(const TMapeo& mapeo) const {
    const int32_t nodo = porLinea_.Buscar(mapeo.linea);
    return nodo >= 0 && residentes_.bloque(nodo).etiqueta == mapeo.etiqueta ? nodo : -1;
}

TStrategyOrganize::TUbicacion TMapeoDirecto::UbicarNodo(int32_t direccion, const TMapeo& mapeo) {
    const TBloque nuevo(direccion, mapeo.etiqueta, mapeo.linea, 0);
    const int32_t nodo = porLinea_.Buscar(mapeo.linea);
    if (nodo >= 0) return TUbicacion{nodo, residentes_.Reemplazar(nodo, nuevo)};
    return TUbicacion{Agregar(nuevo), std::nullopt};
}

// A line's first block: once per line, so out of the way of the lookups and the replacements.
[[gnu::noinline]] int32_t TMapeoDirecto::Agregar(const TBloque& nuevo) {
    const int32_t agregado = residentes_.Agregar(nuevo);
    porLinea_.Poner(nuevo.linea, agregado);
    return agregado;
}

// Everything they call is inlined into them (the mapping, the lookup, the placement), so a miss,
// which the counting path cannot answer in its loop, costs little; they stay out of line, so the
// engine's counting body (TSimulador::SimularPedidoCuenta) holds no copy of the record's steps.
[[gnu::flatten, gnu::noinline]] TInforme TMapeoDirecto::Leer(int32_t direccion) {
    return LeerEn(*this, direccion);
}

[[gnu::flatten, gnu::noinline]] TInforme TMapeoDirecto::Escribir(int32_t direccion) {
    return EscribirEn(*this, direccion);
}

std::vector<TBloque> TMapeoDirecto::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion(SinEdad);
}

std::optional<TBloque> TMapeoDirecto::Residente(int32_t conjunto, int32_t linea) const {
    if (conjunto != 0 || linea < 0 || linea >= cantLineas_) return std::nullopt;
    const int32_t nodo = porLinea_.Buscar(linea);
    if (nodo < 0) return std::nullopt;
    return residentes_.bloque(nodo);
}

std::optional<TBloque> TMapeoDirecto::BuscarResidente(int32_t direccion) const {
    const int32_t nodo = BuscarNodo(Mapear(direccion));
    if (nodo < 0) return std::nullopt;
    return residentes_.bloque(nodo);
}

}  // namespace piramide
