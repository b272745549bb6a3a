#include "modelo/AsociativoConjuntos.h"

#include <algorithm>

#include "modelo/AccesoOrganizacion.h"

namespace piramide {

using organizacion::ExigirPositivo;
using organizacion::kClavesPorLinea;
using organizacion::SinEdad;

TAsociativoConjuntos::TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque)
    : TStrategyOrganize(tamBloque, 0),
      porBloque_(kClavesPorLinea * cantConjuntos * vias),
      porVia_(static_cast<int64_t>(cantConjuntos) * vias),
      porConjunto_(cantConjuntos),
      vias_(vias),
      cantConjuntos_(cantConjuntos),
      divisorConjuntos_(std::max(cantConjuntos, 1)) {
    ExigirPositivo(vias, "Una cache asociativa por conjuntos debe tener al menos una vía.");
    ExigirPositivo(cantConjuntos,
                   "Una cache asociativa por conjuntos debe tener al menos un conjunto.");
}

int64_t TAsociativoConjuntos::OcupacionMaxima(int64_t cantConjuntos, int64_t vias) {
    const int64_t lineas = cantConjuntos * vias;
    return TResidentes::OcupacionMaxima(lineas) +
           TIndice::OcupacionMaxima(kClavesPorLinea * lineas, lineas) +  // porBloque_
           TIndice::OcupacionMaxima(lineas, lineas) +                    // porVia_
           TIndice::OcupacionMaxima(cantConjuntos, cantConjuntos) +      // porConjunto_
           OcupacionConDuplicacion(cantConjuntos * static_cast<int64_t>(sizeof(TConjunto)));
}

TInforme TAsociativoConjuntos::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoConjuntos::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

TMapeo TAsociativoConjuntos::Mapear(int32_t direccion) const {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    const int32_t etiqueta = divisorConjuntos_.Cociente(bloque);
    return TMapeo{bloque, etiqueta, bloque - etiqueta * cantConjuntos_, 0, vias_};
}

TStrategyOrganize::TUbicacion TAsociativoConjuntos::UbicarNodo(int32_t direccion,
                                                               const TMapeo& mapeo) {
    int32_t indice = porConjunto_.Buscar(mapeo.conjunto);
    if (indice < 0) {
        indice = static_cast<int32_t>(conjuntos_.size());
        conjuntos_.emplace_back();
        porConjunto_.Poner(mapeo.conjunto, indice);
    }
    TConjunto& lugar = conjuntos_[static_cast<size_t>(indice)];
    TUbicacion ubicacion{-1, std::nullopt};
    if (lugar.cantidad >= vias_) {
        ubicacion.nodo = NodoVictima(mapeo.conjunto, lugar);
        const TBloque nuevo(direccion, mapeo.etiqueta, residentes_.bloque(ubicacion.nodo).linea,
                            mapeo.conjunto);
        const TBloque& desplazado =
            ubicacion.desplazado.emplace(residentes_.Reemplazar(ubicacion.nodo, nuevo));
        porBloque_.Quitar(static_cast<int64_t>(desplazado.etiqueta) * cantConjuntos_ +
                          desplazado.conjunto);
    } else {
        const int32_t via = lugar.cantidad++;
        ubicacion.nodo =
            residentes_.Agregar(TBloque(direccion, mapeo.etiqueta, via, mapeo.conjunto));
        porVia_.Poner(ClaveVia(mapeo.conjunto, via), ubicacion.nodo);
    }
    porBloque_.Poner(mapeo.bloque, ubicacion.nodo);
    return ubicacion;
}

// The block of the way the policy names. A way outside the set (a policy built for another size)
// or a missing policy falls back to the oldest block placed in the set, so the set never grows
// beyond its ways; only that fallback looks at every way.
int32_t TAsociativoConjuntos::NodoVictima(int32_t conjunto, TConjunto& lugar) {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        const int32_t via = politica->ElegirVictima(TRecencia(residentes_, lugar.recencia));
        if (via >= 0 && via < vias_) {
            const int32_t nodo = porVia_.Buscar(ClaveVia(conjunto, via));
            if (nodo >= 0) return nodo;
        }
    }
    int32_t masAntiguo = -1;
    for (int32_t via = 0; via < vias_; ++via) {
        const int32_t nodo = porVia_.Buscar(ClaveVia(conjunto, via));
        if (nodo >= 0 &&
            (masAntiguo < 0 || residentes_.orden(nodo) < residentes_.orden(masAntiguo))) {
            masAntiguo = nodo;
        }
    }
    return masAntiguo;
}

void TAsociativoConjuntos::Usado(const TMapeo& mapeo, int32_t nodo) {
    TStrategyReplace* politica = politicaReemplazo();
    if (politica == nullptr) return;
    // A set that never held a block has nothing to age.
    const int32_t indice = porConjunto_.Buscar(mapeo.conjunto);
    if (indice < 0) return;
    politica->Actualizar(TRecencia(residentes_, conjuntos_[static_cast<size_t>(indice)].recencia),
                         nodo);
}

TBloque TAsociativoConjuntos::ConEdad(const TMapeo& mapeo, int32_t nodo) const {
    TBloque copia = residentes_.bloque(nodo);
    const int32_t indice = porConjunto_.Buscar(mapeo.conjunto);
    copia.edad = residentes_.Edad(conjuntos_[static_cast<size_t>(indice)].recencia, nodo);
    return copia;
}

std::optional<TBloque> TAsociativoConjuntos::Residente(int32_t conjunto, int32_t linea) const {
    if (conjunto < 0 || conjunto >= cantConjuntos_ || linea < 0 || linea >= vias_) {
        return std::nullopt;
    }
    const int32_t nodo = porVia_.Buscar(ClaveVia(conjunto, linea));
    if (nodo < 0) return std::nullopt;
    return ConEdad(TMapeo{0, 0, conjunto, 0, vias_}, nodo);
}

std::optional<TBloque> TAsociativoConjuntos::BuscarResidente(int32_t direccion) const {
    const TMapeo mapeo = Mapear(direccion);
    const int32_t nodo = BuscarNodo(mapeo);
    if (nodo < 0) return std::nullopt;
    return ConEdad(mapeo, nodo);
}

std::vector<TBloque> TAsociativoConjuntos::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion([this](int32_t nodo) {
        const int32_t indice = porConjunto_.Buscar(residentes_.bloque(nodo).conjunto);
        return &conjuntos_[static_cast<size_t>(indice)].recencia;
    });
}

}  // namespace piramide
