#include "modelo/AsociativoConjuntos.h"

#include <algorithm>

#include "modelo/AccesoOrganizacion.h"

namespace piramide {

using organizacion::ExigirPositivo;
using organizacion::kClavesPorLinea;

TAsociativoConjuntos::TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque)
    : TStrategyOrganize(tamBloque, 0),
      porConjunto_(cantConjuntos),
      porBloque_(kClavesPorLinea * cantConjuntos * vias),
      vias_(vias),
      viasPorPosicion_(static_cast<size_t>(std::max(vias, 0))),
      cantConjuntos_(cantConjuntos),
      divisorConjuntos_(std::max(cantConjuntos, 1)),
      recorreVias_(vias <= kViasRecorridas) {
    ExigirPositivo(vias, "Una cache asociativa por conjuntos debe tener al menos una vía.");
    ExigirPositivo(cantConjuntos,
                   "Una cache asociativa por conjuntos debe tener al menos un conjunto.");
}

// The bound the configurations are checked against: that of an index of the block numbers and one
// of the ways, both full, which the storage of either kind of set stays below (the ways' tags and
// nodes take 8 bytes a way, less than the index of the ways alone).
int64_t TAsociativoConjuntos::OcupacionMaxima(int64_t cantConjuntos, int64_t vias) {
    const int64_t lineas = cantConjuntos * vias;
    return TResidentes::OcupacionMaxima(lineas) +
           TIndice::OcupacionMaxima(kClavesPorLinea * lineas, lineas) +  // block numbers
           TIndice::OcupacionMaxima(lineas, lineas) +                    // ways
           TIndice::OcupacionMaxima(cantConjuntos, cantConjuntos) +      // porConjunto_
           OcupacionConDuplicacion(cantConjuntos * static_cast<int64_t>(sizeof(TConjunto)));
}

void TAsociativoConjuntos::ReemplazoAsignado() {
    reemplazo_.Asignar(politicaReemplazo());
}

TInforme TAsociativoConjuntos::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoConjuntos::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

TStrategyOrganize::TUbicacion TAsociativoConjuntos::UbicarNodo(int32_t direccion,
                                                               const TMapeo& mapeo) {
    int32_t posicion = porConjunto_.Buscar(mapeo.conjunto);
    if (posicion < 0) {
        posicion = static_cast<int32_t>(conjuntos_.size());
        conjuntos_.emplace_back();
        ranuras_.resize(ranuras_.size() + viasPorPosicion_);
        porConjunto_.Poner(mapeo.conjunto, posicion);
    }
    TConjunto& lugar = conjuntos_[static_cast<size_t>(posicion)];
    TRanura* ranuras = &ranuras_[static_cast<size_t>(posicion) * viasPorPosicion_];
    TUbicacion ubicacion{-1, std::nullopt};
    int32_t via;
    if (lugar.cantidad >= vias_) {
        via = ViaVictima(lugar, ranuras);
        ubicacion.nodo = ranuras[via].nodo;
        const TBloque& desplazado = ubicacion.desplazado.emplace(residentes_.Reemplazar(
            ubicacion.nodo, TBloque(direccion, mapeo.etiqueta, via, mapeo.conjunto)));
        const int64_t bloqueDesplazado =
            static_cast<int64_t>(desplazado.etiqueta) * cantConjuntos_ + desplazado.conjunto;
        if (Indexado(bloqueDesplazado)) porBloque_.Quitar(bloqueDesplazado);
    } else {
        via = lugar.cantidad++;
        ubicacion.nodo =
            residentes_.Agregar(TBloque(direccion, mapeo.etiqueta, via, mapeo.conjunto));
    }
    ranuras[via] = TRanura{mapeo.etiqueta, ubicacion.nodo};
    if (Indexado(mapeo.bloque)) porBloque_.Poner(mapeo.bloque, ubicacion.nodo);
    return ubicacion;
}

// The way the policy names. A way outside the set (a policy built for another size) or a missing
// policy falls back to the way of the oldest block placed in the set, so the set never grows
// beyond its ways; only that fallback looks at every way.
int32_t TAsociativoConjuntos::ViaVictima(TConjunto& conjunto, const TRanura* ranuras) {
    const int32_t via = reemplazo_.ElegirVictima(TRecencia(residentes_, conjunto.recencia));
    if (via >= 0 && via < vias_) return via;
    int32_t masAntigua = 0;
    for (int32_t otra = 1; otra < vias_; ++otra) {
        if (residentes_.orden(ranuras[otra].nodo) < residentes_.orden(ranuras[masAntigua].nodo)) {
            masAntigua = otra;
        }
    }
    return masAntigua;
}

TBloque TAsociativoConjuntos::ConEdad(const TMapeo& mapeo, int32_t nodo) const {
    TBloque copia = residentes_.bloque(nodo);
    copia.edad = residentes_.Edad(RecenciaDe(mapeo.conjunto), nodo);
    return copia;
}

std::optional<TBloque> TAsociativoConjuntos::Residente(int32_t conjunto, int32_t linea) const {
    if (conjunto < 0 || conjunto >= cantConjuntos_ || linea < 0 || linea >= vias_) {
        return std::nullopt;
    }
    const int32_t posicion = porConjunto_.Buscar(conjunto);
    if (posicion < 0 || linea >= conjuntos_[static_cast<size_t>(posicion)].cantidad) {
        return std::nullopt;
    }
    const int32_t nodo =
        ranuras_[static_cast<size_t>(posicion) * viasPorPosicion_ + static_cast<size_t>(linea)]
            .nodo;
    return ConEdad(TMapeo{0, 0, conjunto, 0, vias_}, nodo);
}

std::optional<TBloque> TAsociativoConjuntos::BuscarResidente(int32_t direccion) const {
    const TMapeo mapeo = MapearEn(direccion);
    const int32_t nodo = BuscarNodo(mapeo);
    if (nodo < 0) return std::nullopt;
    return ConEdad(mapeo, nodo);
}

std::vector<TBloque> TAsociativoConjuntos::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion(
        [this](int32_t nodo) { return &RecenciaDe(residentes_.bloque(nodo).conjunto); });
}

}  // namespace piramide
