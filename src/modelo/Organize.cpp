#include "modelo/Organize.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

void ExigirPositivo(int64_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
}

// Block numbers below this many times the line count go to an index's flat table: it then never
// takes more room than a full hash table of that cache would.
constexpr int64_t kClavesPorLinea = 4;

const TGrupoRecencia* SinEdad(int32_t) { return nullptr; }

}  // namespace

TStrategyOrganize::TStrategyOrganize(int32_t tamBloque, int32_t cantLineas)
    : tamBloque_(tamBloque),
      divisorBloque_(std::max(tamBloque, 1)),
      cantLineas_(cantLineas),
      escritAcierto_(std::make_unique<TEscrituraDirecta>()),
      escritFallo_(std::make_unique<TNoUbicacionEscritura>()) {
    ExigirPositivo(tamBloque, "El tamaño de bloque de una cache debe ser al menos 1.");
}

TStrategyOrganize::~TStrategyOrganize() = default;

void TStrategyOrganize::AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo) {
    if (!reemplazo) throw std::invalid_argument("Falta la política de reemplazo.");
    reemplazo_ = std::move(reemplazo);
}

void TStrategyOrganize::AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto) {
    if (!escritAcierto) throw std::invalid_argument("Falta la política de escritura en acierto.");
    escritAcierto_ = std::move(escritAcierto);
}

void TStrategyOrganize::AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo) {
    if (!escritFallo) throw std::invalid_argument("Falta la política de escritura en fallo.");
    escritFallo_ = std::move(escritFallo);
}

template <typename Organizacion>
TInforme TStrategyOrganize::LeerEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    TInforme informe;
    informe.ciclosBusqueda = 1;
    int32_t nodo = organizacion.BuscarNodo(direccion);
    if (nodo >= 0) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.dirEscritura = -1;
        informe.ciclosLectura = sum32(raiz.velocidad_, -informe.ciclosBusqueda);
    } else {
        informe.acierto = 0;
        informe.ciclosFallo = 1;
        nodo = organizacion.UbicarNodo(direccion);
        informe.ciclosActualizacion = mul32(raiz.velocidad_, raiz.tamBloque_);
        informe.ciclosLectura = raiz.velocidad_;
        if (raiz.hayDesplazado_) {
            informe.reemplazo = 1;
            informe.dirEscritura = raiz.escritAcierto_->Desalojar(raiz.desplazado_);
        }
    }
    organizacion.Usado(nodo);
    return informe;
}

template <typename Organizacion>
TInforme TStrategyOrganize::EscribirEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    TInforme informe;
    informe.ciclosBusqueda = 1;
    const int32_t ciclosEscritura = sum32(mul32(mul32(2, raiz.velocidad_), raiz.tamBloque_), 1);
    int32_t nodo = organizacion.BuscarNodo(direccion);
    if (nodo >= 0) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.ciclosEscritura = ciclosEscritura;
        TBloque& residente = organizacion.Bloque(nodo);
        raiz.escritAcierto_->Modificar(residente);
        informe.dirEscritura = raiz.escritAcierto_->Propagar(residente);
    } else {
        informe.acierto = 0;
        informe.ubicar = raiz.escritFallo_->Ubicar();
        if (informe.ubicar == 1) {
            informe.ciclosFallo = 1;
            nodo = organizacion.UbicarNodo(direccion);
            informe.ciclosActualizacion = mul32(raiz.velocidad_, raiz.tamBloque_);
            informe.ciclosEscritura = ciclosEscritura;
            TBloque& ubicado = organizacion.Bloque(nodo);
            raiz.escritAcierto_->Modificar(ubicado);
            if (raiz.hayDesplazado_) {
                informe.reemplazo = 1;
                informe.dirEscritura = raiz.escritAcierto_->Reemplazar(raiz.desplazado_, ubicado);
            } else {
                informe.dirEscritura = raiz.escritAcierto_->Propagar(ubicado);
            }
        } else {
            informe.dirEscritura = direccion;
        }
    }
    // A miss that placed nothing used no block, so the whole place ages.
    organizacion.Usado(nodo);
    return informe;
}

// Direct mapping.

TMapeoDirecto::TMapeoDirecto(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas),
      porLinea_(cantLineas),
      divisorLineas_(std::max(cantLineas, 1)) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

TInforme TMapeoDirecto::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TMapeoDirecto::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

void TMapeoDirecto::Mapear(int32_t direccion) {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    etiqueta_ = bloque;  // the whole block number, so lines never share a tag
    linea_ = divisorLineas_.Resto(bloque);
}

int32_t TMapeoDirecto::BuscarNodo(int32_t direccion) {
    Mapear(direccion);
    const int32_t nodo = porLinea_.Buscar(linea_);
    return nodo >= 0 && residentes_.bloque(nodo).etiqueta == etiqueta_ ? nodo : -1;
}

int32_t TMapeoDirecto::UbicarNodo(int32_t direccion) {
    Mapear(direccion);
    const TBloque nuevo(direccion, etiqueta_, linea_, 0);
    int32_t nodo = porLinea_.Buscar(linea_);
    hayDesplazado_ = nodo >= 0;
    if (hayDesplazado_) {
        desplazado_ = residentes_.Reemplazar(nodo, nuevo);
    } else {
        nodo = residentes_.Agregar(nuevo);
        porLinea_.Poner(linea_, nodo);
    }
    return nodo;
}

std::vector<TBloque> TMapeoDirecto::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion(SinEdad);
}

std::string_view TMapeoDirecto::nombre() const { return kMapeoDirecto; }

// Set-associative.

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

TInforme TAsociativoConjuntos::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoConjuntos::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

void TAsociativoConjuntos::Mapear(int32_t direccion) {
    bloque_ = divisorBloque_.Cociente(direccion);
    etiqueta_ = divisorConjuntos_.Cociente(bloque_);
    conjunto_ = bloque_ - etiqueta_ * cantConjuntos_;
}

int32_t TAsociativoConjuntos::BuscarNodo(int32_t direccion) {
    Mapear(direccion);
    return porBloque_.Buscar(bloque_);
}

int32_t TAsociativoConjuntos::UbicarNodo(int32_t direccion) {
    Mapear(direccion);
    int32_t indice = porConjunto_.Buscar(conjunto_);
    if (indice < 0) {
        indice = static_cast<int32_t>(conjuntos_.size());
        conjuntos_.emplace_back();
        porConjunto_.Poner(conjunto_, indice);
    }
    TConjunto& conjunto = conjuntos_[static_cast<size_t>(indice)];
    int32_t nodo;
    hayDesplazado_ = conjunto.cantidad >= vias_;
    if (hayDesplazado_) {
        nodo = NodoVictima(indice);
        const TBloque nuevo(direccion, etiqueta_, residentes_.bloque(nodo).linea, conjunto_);
        desplazado_ = residentes_.Reemplazar(nodo, nuevo);
        porBloque_.Quitar(static_cast<int64_t>(desplazado_.etiqueta) * cantConjuntos_ +
                          desplazado_.conjunto);
    } else {
        const int32_t via = conjunto.cantidad++;
        nodo = residentes_.Agregar(TBloque(direccion, etiqueta_, via, conjunto_));
        porVia_.Poner(ClaveVia(conjunto_, via), nodo);
    }
    porBloque_.Poner(bloque_, nodo);
    return nodo;
}

// The block of the way the policy names. A way outside the set (a policy built for another size)
// or a missing policy falls back to the oldest block placed in the set, so the set never grows
// beyond its ways; only that fallback looks at every way.
int32_t TAsociativoConjuntos::NodoVictima(int32_t indiceConjunto) {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        TConjunto& conjunto = conjuntos_[static_cast<size_t>(indiceConjunto)];
        const int32_t via = politica->ElegirVictima(TRecencia(residentes_, conjunto.recencia));
        if (via >= 0 && via < vias_) {
            const int32_t nodo = porVia_.Buscar(ClaveVia(conjunto_, via));
            if (nodo >= 0) return nodo;
        }
    }
    int32_t masAntiguo = -1;
    for (int32_t via = 0; via < vias_; ++via) {
        const int32_t nodo = porVia_.Buscar(ClaveVia(conjunto_, via));
        if (nodo >= 0 &&
            (masAntiguo < 0 || residentes_.orden(nodo) < residentes_.orden(masAntiguo))) {
            masAntiguo = nodo;
        }
    }
    return masAntiguo;
}

void TAsociativoConjuntos::Usado(int32_t nodo) {
    TStrategyReplace* politica = politicaReemplazo();
    if (politica == nullptr) return;
    // A set that never held a block has nothing to age.
    const int32_t indice = porConjunto_.Buscar(conjunto_);
    if (indice < 0) return;
    politica->Actualizar(TRecencia(residentes_, conjuntos_[static_cast<size_t>(indice)].recencia),
                         nodo);
}

std::vector<TBloque> TAsociativoConjuntos::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion([this](int32_t nodo) {
        const int32_t indice = porConjunto_.Buscar(residentes_.bloque(nodo).conjunto);
        return &conjuntos_[static_cast<size_t>(indice)].recencia;
    });
}

std::string_view TAsociativoConjuntos::nombre() const { return kAsociativaConjuntos; }

// Fully associative.

TAsociativoTotal::TAsociativoTotal(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas), porEtiqueta_(kClavesPorLinea * cantLineas) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

TInforme TAsociativoTotal::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoTotal::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

void TAsociativoTotal::Mapear(int32_t direccion) { etiqueta_ = divisorBloque_.Cociente(direccion); }

int32_t TAsociativoTotal::BuscarNodo(int32_t direccion) {
    Mapear(direccion);
    return porEtiqueta_.Buscar(etiqueta_);
}

int32_t TAsociativoTotal::LineaLibre() const { return residentes_.cantidad(); }

int32_t TAsociativoTotal::UbicarNodo(int32_t direccion) {
    Mapear(direccion);
    int32_t nodo;
    hayDesplazado_ = LineaLibre() >= cantLineas_;
    if (hayDesplazado_) {
        nodo = NodoVictima();
        const TBloque nuevo(direccion, etiqueta_, residentes_.bloque(nodo).linea, 0);
        desplazado_ = residentes_.Reemplazar(nodo, nuevo);
        porEtiqueta_.Quitar(desplazado_.etiqueta);
    } else {
        nodo = residentes_.Agregar(TBloque(direccion, etiqueta_, LineaLibre(), 0));
    }
    porEtiqueta_.Poner(etiqueta_, nodo);
    return nodo;
}

// The block of the slot the policy names; outside the cache (a policy built for another size), or
// without a policy, the oldest block placed, which only that fallback searches for.
int32_t TAsociativoTotal::NodoVictima() {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        const int32_t linea = politica->ElegirVictima(TRecencia(residentes_, recencia_));
        if (linea >= 0 && linea < residentes_.cantidad()) return linea;
    }
    int32_t masAntiguo = 0;
    for (int32_t nodo = 1; nodo < residentes_.cantidad(); ++nodo) {
        if (residentes_.orden(nodo) < residentes_.orden(masAntiguo)) masAntiguo = nodo;
    }
    return masAntiguo;
}

void TAsociativoTotal::Usado(int32_t nodo) {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        politica->Actualizar(TRecencia(residentes_, recencia_), nodo);
    }
}

std::vector<TBloque> TAsociativoTotal::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion([this](int32_t) { return &recencia_; });
}

std::string_view TAsociativoTotal::nombre() const { return kAsociativaTotal; }

}  // namespace piramide
