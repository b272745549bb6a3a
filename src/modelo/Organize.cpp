/*
 * Simulates reads and writes on a cache under three placements and reports the outcome and cycles
 * of each access. Leer and Escribir of each organisation enter the shared templates LeerEn and
 * EscribirEn, which map the address, look for its node, place the block on a miss if due, and
 * finish with Usado so the replacement policy learns of the access. Block contents live in
 * residentes_ while the indices hold node numbers into it, so a placement has to keep both in
 * step. An attached change record receives the steps before Usado alters any age.
 */
#include "modelo/Organize.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/CiclosAcceso.h"

namespace piramide {

namespace {

// Refuses 0 as well as negatives. The constructors call it from their bodies, so the member
// initialisers have already run with the unchecked value by then.
void ExigirPositivo(int64_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
}

// Block numbers below this many times the line count go to an index's flat table: it then never
// takes more room than a full hash table of that cache would.
constexpr int64_t kClavesPorLinea = 4;

// Direct mapping keeps no recency group, so there is none to give for any node when the blocks are
// listed.
const TGrupoRecencia* SinEdad(int32_t) { return nullptr; }

}  // namespace

// The divisor is built before the body can refuse the size, hence the floor of 1 on it. cantLineas
// is not checked here because the set-associative cache passes 0 and counts sets and ways instead.
TStrategyOrganize::TStrategyOrganize(int32_t tamBloque, int32_t cantLineas)
    : tamBloque_(tamBloque),
      divisorBloque_(std::max(tamBloque, 1)),
      cantLineas_(cantLineas),
      escritAcierto_(std::make_unique<TEscrituraDirecta>()),
      escritFallo_(std::make_unique<TNoUbicacionEscritura>()) {
    ExigirPositivo(tamBloque, "El tamaño de bloque de una cache debe ser al menos 1.");
}

TStrategyOrganize::~TStrategyOrganize() = default;

// Takes ownership and drops the former policy; a null is refused before the move, so the former
// one then stays in force. The recency groups belong to the organisation, not to the policy, so a
// swap keeps them.
void TStrategyOrganize::AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo) {
    if (!reemplazo) throw std::invalid_argument("Falta la política de reemplazo.");
    reemplazo_ = std::move(reemplazo);
}

// The access paths dereference this policy without a test. The default set by the constructor and
// the refusal of null here are what keep it non-null; the same holds for escritFallo_.
void TStrategyOrganize::AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto) {
    if (!escritAcierto) throw std::invalid_argument("Falta la política de escritura en acierto.");
    escritAcierto_ = std::move(escritAcierto);
}

void TStrategyOrganize::AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo) {
    if (!escritFallo) throw std::invalid_argument("Falta la política de escritura en fallo.");
    escritFallo_ = std::move(escritFallo);
}

// Organizacion is the concrete class, whose friend declaration opens its private BuscarNodo,
// UbicarNodo and Usado to this base. A missing block is placed on every read miss: escritFallo_ is
// consulted for writes alone.
template <typename Organizacion>
TInforme TStrategyOrganize::LeerEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    TInforme informe;
    informe.ciclosBusqueda = 1;
    const TMapeo mapeo = organizacion.Mapear(direccion);
    int32_t nodo = organizacion.BuscarNodo(mapeo);
    if (nodo >= 0) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.dirEscritura = -1;
        // The search cycle counts as part of the access time, so a hit costs velocidad_ in total:
        // with velocidad_ 5, 1 to search and 4 to read.
        informe.ciclosLectura = sum32(raiz.velocidad_, -informe.ciclosBusqueda);
        // Has to come before Usado, or the record would show the age after this access instead of
        // the one the block had when it was found.
        if (raiz.cambios_) AnotarAcierto(organizacion, mapeo, nodo, informe);
    } else {
        informe.acierto = 0;
        informe.ciclosFallo = 1;
        const TUbicacion ubicacion = organizacion.UbicarNodo(direccion, mapeo);
        nodo = ubicacion.nodo;
        // A miss pays velocidad_ for each unit of the block and then a whole read on top: with
        // velocidad_ 5 and tamBloque_ 4, 20 to fill and 5 to read.
        informe.ciclosActualizacion = mul32(raiz.velocidad_, raiz.tamBloque_);
        informe.ciclosLectura = raiz.velocidad_;
        if (ubicacion.desplazado) {
            informe.reemplazo = 1;
            informe.dirEscritura = raiz.escritAcierto_->Desalojar(*ubicacion.desplazado);
        }
        if (raiz.cambios_) AnotarUbicacion(organizacion, mapeo, ubicacion, informe);
    }
    // Comes last on both paths: a victim must be chosen from the ages left by earlier accesses,
    // and on a miss nodo is known only after the placement.
    organizacion.Usado(mapeo, nodo);
    return informe;
}

// Requires an attached record, since Anotar dereferences cambios_ without a test; the callers
// check it first. The same goes for AnotarUbicacion.
template <typename Organizacion>
void TStrategyOrganize::AnotarAcierto(Organizacion& organizacion, const TMapeo& mapeo, int32_t nodo,
                                      TInforme& informe) {
    const TBloque hallado = organizacion.ConEdad(mapeo, nodo);
    static_cast<TStrategyOrganize&>(organizacion).Anotar(TipoCambio::Acierto, hallado);
    AnotarLugar(informe, hallado);
}

template <typename Organizacion>
void TStrategyOrganize::AnotarUbicacion(Organizacion& organizacion, const TMapeo& mapeo,
                                        const TUbicacion& ubicacion, TInforme& informe) {
    TStrategyOrganize& raiz = organizacion;
    if (ubicacion.desplazado) {
        // The node still carries the displaced block's last use: its age as it leaves.
        TBloque desplazado = *ubicacion.desplazado;
        desplazado.edad = organizacion.ConEdad(mapeo, ubicacion.nodo).edad;
        raiz.Anotar(TipoCambio::Desalojo, desplazado);
    }
    TBloque ubicado = organizacion.Bloque(ubicacion.nodo);
    // The recency of this node is still that of its previous block until Usado runs, so the age of
    // the new block is set by hand rather than asked from ConEdad.
    ubicado.edad = 0;
    raiz.Anotar(TipoCambio::Ubicacion, ubicado);
    AnotarLugar(informe, ubicado);
}

template <typename Organizacion>
TInforme TStrategyOrganize::EscribirEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    TInforme informe;
    informe.ciclosBusqueda = 1;
    // Instantiated with uint32_t, where overflow wraps instead of being undefined as in int32_t.
    // Worked out before the lookup because a hit and a placed miss both charge it.
    const auto ciclosEscritura =
        static_cast<int32_t>(ciclosEscrituraCache<uint32_t>(raiz.velocidad_, raiz.tamBloque_));
    const TMapeo mapeo = organizacion.Mapear(direccion);
    int32_t nodo = organizacion.BuscarNodo(mapeo);
    if (nodo >= 0) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.ciclosEscritura = ciclosEscritura;
        if (raiz.cambios_) AnotarAcierto(organizacion, mapeo, nodo, informe);
        TBloque& residente = organizacion.Bloque(nodo);
        // The Modificacion entry stores the block as it is after the change, so the earlier flag
        // must be saved before Modificar overwrites it.
        const uint8_t antes = residente.modificado;
        raiz.escritAcierto_->Modificar(residente);
        if (raiz.cambios_) raiz.Anotar(TipoCambio::Modificacion, residente, antes);
        informe.dirEscritura = raiz.escritAcierto_->Propagar(residente);
    } else {
        informe.acierto = 0;
        informe.ubicar = raiz.escritFallo_->Ubicar();
        if (informe.ubicar == 1) {
            informe.ciclosFallo = 1;
            const TUbicacion ubicacion = organizacion.UbicarNodo(direccion, mapeo);
            nodo = ubicacion.nodo;
            informe.ciclosActualizacion = mul32(raiz.velocidad_, raiz.tamBloque_);
            informe.ciclosEscritura = ciclosEscritura;
            // Recorded before Modificar, so the placement entry shows the block as it came in and
            // the write appears as a separate step after it.
            if (raiz.cambios_) AnotarUbicacion(organizacion, mapeo, ubicacion, informe);
            TBloque& ubicado = organizacion.Bloque(nodo);
            const uint8_t antes = ubicado.modificado;
            raiz.escritAcierto_->Modificar(ubicado);
            if (raiz.cambios_) raiz.Anotar(TipoCambio::Modificacion, ubicado, antes);
            // The report has a single dirEscritura, so when a block left, one call to Reemplazar
            // settles it for both the displaced block and the written one.
            if (ubicacion.desplazado) {
                informe.reemplazo = 1;
                informe.dirEscritura =
                    raiz.escritAcierto_->Reemplazar(*ubicacion.desplazado, ubicado);
            } else {
                informe.dirEscritura = raiz.escritAcierto_->Propagar(ubicado);
            }
        } else {
            // No block here takes the data, so the write goes on to the address itself.
            // ciclosFallo, ciclosActualizacion and ciclosEscritura are left as TInforme starts
            // them, and nodo stays -1 for Usado.
            informe.dirEscritura = direccion;
            if (raiz.cambios_) {
                // Slot -1 says that no line was used, while the set is still the one searched, so
                // the event can be shown in its place.
                const TBloque ausente(direccion, mapeo.etiqueta, -1, mapeo.conjunto);
                raiz.Anotar(TipoCambio::SinUbicar, ausente);
                AnotarLugar(informe, ausente);
            }
        }
    }
    // A miss that placed nothing used no block, so the whole place ages.
    organizacion.Usado(mapeo, nodo);
    return informe;
}

// Direct mapping.

TMapeoDirecto::TMapeoDirecto(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas),
      porLinea_(cantLineas),
      divisorLineas_(std::max(cantLineas, 1)) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

// The keys of porLinea_ are line numbers, so its key range and its most entries are both
// cantLineas. The range must match the one the constructor gives the index, or the bound no longer
// describes it.
int64_t TMapeoDirecto::OcupacionMaxima(int64_t cantLineas) {
    return TResidentes::OcupacionMaxima(cantLineas) +
           TIndice::OcupacionMaxima(cantLineas, cantLineas);
}

TInforme TMapeoDirecto::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TMapeoDirecto::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

TMapeo TMapeoDirecto::Mapear(int32_t direccion) const {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    // The tag is the whole block number, so lines never share a tag.
    return TMapeo{bloque, bloque, 0, divisorLineas_.Resto(bloque), 1};
}

int32_t TMapeoDirecto::BuscarNodo(const TMapeo& mapeo) const {
    const int32_t nodo = porLinea_.Buscar(mapeo.linea);
    return nodo >= 0 && residentes_.bloque(nodo).etiqueta == mapeo.etiqueta ? nodo : -1;
}

TStrategyOrganize::TUbicacion TMapeoDirecto::UbicarNodo(int32_t direccion, const TMapeo& mapeo) {
    const TBloque nuevo(direccion, mapeo.etiqueta, mapeo.linea, 0);
    const int32_t nodo = porLinea_.Buscar(mapeo.linea);
    // The occupant leaves whatever replacement policy is attached, as the block has no other line.
    // The node is reused, so porLinea_ already points to it and needs no update.
    if (nodo >= 0) return TUbicacion{nodo, residentes_.Reemplazar(nodo, nuevo)};
    const int32_t agregado = residentes_.Agregar(nuevo);
    porLinea_.Poner(mapeo.linea, agregado);
    return TUbicacion{agregado, std::nullopt};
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

// Like the other views, returns a copy and does not call Usado, so looking at the contents leaves
// the replacement order alone.
std::optional<TBloque> TMapeoDirecto::BuscarResidente(int32_t direccion) const {
    const int32_t nodo = BuscarNodo(Mapear(direccion));
    if (nodo < 0) return std::nullopt;
    return residentes_.bloque(nodo);
}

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

// For 4 sets of 2 ways there are 8 lines: porBloque_ has a key range of 32 for 8 entries, porVia_
// 8 for 8 and porConjunto_ 4 for 4. conjuntos_ grows by emplace_back, so it is counted at three
// times its 4 elements.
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
    // The set is the remainder, taken from the quotient just computed. With tamBloque 4 and 8
    // sets, address 77 is in block 19, so its tag is 2 and its set 19 - 2 * 8 = 3.
    return TMapeo{bloque, etiqueta, bloque - etiqueta * cantConjuntos_, 0, vias_};
}

TStrategyOrganize::TUbicacion TAsociativoConjuntos::UbicarNodo(int32_t direccion,
                                                               const TMapeo& mapeo) {
    int32_t indice = porConjunto_.Buscar(mapeo.conjunto);
    if (indice < 0) {
        // Sets get their entry on first use, in order of arrival: if set 5 is used first and set 2
        // next, they take positions 0 and 1. The size must be read before emplace_back to be the
        // position of the new entry.
        indice = static_cast<int32_t>(conjuntos_.size());
        conjuntos_.emplace_back();
        porConjunto_.Poner(mapeo.conjunto, indice);
    }
    // Bound only after the possible emplace_back, which may reallocate the vector and would leave
    // an earlier reference dangling.
    TConjunto& lugar = conjuntos_[static_cast<size_t>(indice)];
    TUbicacion ubicacion{-1, std::nullopt};
    if (lugar.cantidad >= vias_) {
        ubicacion.nodo = NodoVictima(mapeo.conjunto, lugar);
        // The new block inherits the way of the victim along with its node, so porVia_ stays right
        // without being touched.
        const TBloque nuevo(direccion, mapeo.etiqueta, residentes_.bloque(ubicacion.nodo).linea,
                            mapeo.conjunto);
        // emplace returns a reference to the copy now held in the result, so desplazado is the
        // block that left and not the new contents of the node.
        const TBloque& desplazado =
            ubicacion.desplazado.emplace(residentes_.Reemplazar(ubicacion.nodo, nuevo));
        // Rebuilds the block number by undoing Mapear: tag 2 and set 3 with 8 sets give 2 * 8 + 3
        // = 19, in 64 bits so the product cannot overflow. If the key stayed, a later access to
        // the displaced block would be taken for a hit on a node that holds another.
        porBloque_.Quitar(static_cast<int64_t>(desplazado.etiqueta) * cantConjuntos_ +
                          desplazado.conjunto);
    } else {
        // The count before the increment is the new way, so ways fill as 0, 1, 2 and so on. Blocks
        // are replaced but never removed, which keeps the used ways contiguous.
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
    // A smaller orden means an earlier placement. UbicarNodo calls this for full sets only, so at
    // least one way has a node and the result is not -1.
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

// Ages just the set of the access, so a block's age counts accesses to its own set and not to the
// whole cache.
void TAsociativoConjuntos::Usado(const TMapeo& mapeo, int32_t nodo) {
    TStrategyReplace* politica = politicaReemplazo();
    if (politica == nullptr) return;
    // A set that never held a block has nothing to age.
    const int32_t indice = porConjunto_.Buscar(mapeo.conjunto);
    if (indice < 0) return;
    politica->Actualizar(TRecencia(residentes_, conjuntos_[static_cast<size_t>(indice)].recencia),
                         nodo);
}

// The age is worked out from the recency group on request and written to the copy alone. indice is
// used unchecked: nodo must be resident in mapeo.conjunto, which guarantees that the set has an
// entry.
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
    // ConEdad reads only conjunto from the mapping, so the other fields can be placeholders.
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
        // The lookup always succeeds, because UbicarNodo creates the set's entry before adding its
        // first block and entries are not removed. The pointer holds during the listing since
        // conjuntos_ does not grow meanwhile.
        const int32_t indice = porConjunto_.Buscar(residentes_.bloque(nodo).conjunto);
        return &conjuntos_[static_cast<size_t>(indice)].recencia;
    });
}

// Fully associative.

TAsociativoTotal::TAsociativoTotal(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas), porEtiqueta_(kClavesPorLinea * cantLineas) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

// With 8 lines the index has a key range of 32 for at most 8 entries. The single recency group is
// a member of the cache itself, so no term grows with it.
int64_t TAsociativoTotal::OcupacionMaxima(int64_t cantLineas) {
    return TResidentes::OcupacionMaxima(cantLineas) +
           TIndice::OcupacionMaxima(kClavesPorLinea * cantLineas, cantLineas);
}

TInforme TAsociativoTotal::Leer(int32_t direccion) { return LeerEn(*this, direccion); }

TInforme TAsociativoTotal::Escribir(int32_t direccion) { return EscribirEn(*this, direccion); }

TMapeo TAsociativoTotal::Mapear(int32_t direccion) const {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    return TMapeo{bloque, bloque, 0, 0, cantLineas_};
}

// Slots fill from 0 and none is ever vacated, so the number of resident blocks is the next free
// slot: with 3 blocks, slot 3. Once it equals cantLineas_ the cache is full and the value is not a
// slot.
int32_t TAsociativoTotal::LineaLibre() const { return residentes_.cantidad(); }

TStrategyOrganize::TUbicacion TAsociativoTotal::UbicarNodo(int32_t direccion, const TMapeo& mapeo) {
    TUbicacion ubicacion{-1, std::nullopt};
    if (LineaLibre() >= cantLineas_) {
        ubicacion.nodo = NodoVictima();
        const TBloque nuevo(direccion, mapeo.etiqueta, residentes_.bloque(ubicacion.nodo).linea, 0);
        const TBloque& desplazado =
            ubicacion.desplazado.emplace(residentes_.Reemplazar(ubicacion.nodo, nuevo));
        // Without this the old tag would still lead to the reused node, and an access to the
        // displaced block would count as a hit.
        porEtiqueta_.Quitar(desplazado.etiqueta);
    } else {
        // LineaLibre() is evaluated before Agregar runs, so the slot stored in the block equals
        // the number of the node about to be added.
        ubicacion.nodo = residentes_.Agregar(TBloque(direccion, mapeo.etiqueta, LineaLibre(), 0));
    }
    porEtiqueta_.Poner(mapeo.etiqueta, ubicacion.nodo);
    return ubicacion;
}

// The block of the slot the policy names; outside the cache (a policy built for another size), or
// without a policy, the oldest block placed, which only that fallback searches for.
int32_t TAsociativoTotal::NodoVictima() {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        const int32_t linea = politica->ElegirVictima(TRecencia(residentes_, recencia_));
        // The slot is returned directly as a node, since the two numbers coincide here; no index
        // from slot to node is needed.
        if (linea >= 0 && linea < residentes_.cantidad()) return linea;
    }
    // Starting from node 0 is valid because this is called on a full cache, which has at least one
    // line.
    int32_t masAntiguo = 0;
    for (int32_t nodo = 1; nodo < residentes_.cantidad(); ++nodo) {
        if (residentes_.orden(nodo) < residentes_.orden(masAntiguo)) masAntiguo = nodo;
    }
    return masAntiguo;
}

// There is a single group, so every access ages the blocks of the whole cache, whichever address
// it was for.
void TAsociativoTotal::Usado(const TMapeo&, int32_t nodo) {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        politica->Actualizar(TRecencia(residentes_, recencia_), nodo);
    }
}

std::vector<TBloque> TAsociativoTotal::bloquesResidentes() const {
    return residentes_.EnOrdenDeUbicacion([this](int32_t) { return &recencia_; });
}

TBloque TAsociativoTotal::ConEdad(const TMapeo&, int32_t nodo) const {
    TBloque copia = residentes_.bloque(nodo);
    copia.edad = residentes_.Edad(recencia_, nodo);
    return copia;
}

std::optional<TBloque> TAsociativoTotal::Residente(int32_t conjunto, int32_t linea) const {
    // Each block's node number is its slot.
    if (conjunto != 0 || linea < 0 || linea >= residentes_.cantidad()) return std::nullopt;
    // An empty mapping will do, as ConEdad ignores it here: all the blocks share recencia_.
    return ConEdad(TMapeo{}, linea);
}

std::optional<TBloque> TAsociativoTotal::BuscarResidente(int32_t direccion) const {
    const TMapeo mapeo = Mapear(direccion);
    const int32_t nodo = BuscarNodo(mapeo);
    if (nodo < 0) return std::nullopt;
    return ConEdad(mapeo, nodo);
}

}  // namespace piramide
