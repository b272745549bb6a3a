// What the three organisations share in their source files: the read and the write, written once
// as templates over the organisation (see TStrategyOrganize::LeerEn), and a few small helpers.
// Only the organisations' own .cpp files include it.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/CiclosAcceso.h"
#include "modelo/Organize.h"

namespace piramide {

namespace organizacion {

// The smallest accepted value is 1: zero and negatives throw std::invalid_argument with the given
// message.
inline void ExigirPositivo(int64_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
}

// Block numbers below this many times the line count go to an index's flat table: it then never
// takes more room than a full hash table of that cache would.
inline constexpr int64_t kClavesPorLinea = 4;

inline const TGrupoRecencia* SinEdad(int32_t) { return nullptr; }

}  // namespace organizacion

// Organizacion must derive from TStrategyOrganize and supply the mapping, search and placement
// used here. A negative node from BuscarNodo is a miss, which places the block and leaves its node
// in nodo. Usado comes last on both paths, so that the changes noted before it carry the ages from
// before this access.
template <typename Organizacion>
TInforme TStrategyOrganize::LeerEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    const TMapeo mapeo = organizacion.Mapear(direccion);
    int32_t nodo = organizacion.BuscarNodo(mapeo);
    TInforme informe;
    if (nodo >= 0) {
        informe = raiz.InformeAciertoLectura();
        if (raiz.cambios_) AnotarAcierto(organizacion, mapeo, nodo, informe);
    } else {
        informe.ciclosBusqueda = 1;
        informe.acierto = 0;
        informe.ciclosFallo = 1;
        const TUbicacion ubicacion = organizacion.UbicarNodo(direccion, mapeo);
        nodo = ubicacion.nodo;
        // Bringing the block in is charged for its whole size, the read itself for one access:
        // speed 2 and block size 16 give 32 update cycles and 2 read cycles.
        informe.ciclosActualizacion = mul32(raiz.velocidad_, raiz.tamBloque_);
        informe.ciclosLectura = raiz.velocidad_;
        // With no displaced block, reemplazo and dirEscritura keep their default values.
        if (ubicacion.desplazado) {
            informe.reemplazo = 1;
            informe.dirEscritura = raiz.escritAcierto_->Desalojar(*ubicacion.desplazado);
        }
        if (raiz.cambios_) AnotarUbicacion(organizacion, mapeo, ubicacion, informe);
    }
    organizacion.Usado(mapeo, nodo);
    return informe;
}

// Must run before Usado, and on a write before Modificar, so that the block is noted with the age
// and state in which it was found.
template <typename Organizacion>
void TStrategyOrganize::AnotarAcierto(Organizacion& organizacion, const TMapeo& mapeo, int32_t nodo,
                                      TInforme& informe) {
    const TBloque hallado = organizacion.ConEdad(mapeo, nodo);
    static_cast<TStrategyOrganize&>(organizacion).Anotar(TipoCambio::Acierto, hallado);
    AnotarLugar(informe, hallado);
}

// Notes the departure before the arrival, the order in which the place changes hands. It must run
// before Usado, while the node still has its old age.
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
    // Usado has not yet renewed the node, so the age is zeroed on this copy; the stored block is
    // untouched.
    ubicado.edad = 0;
    raiz.Anotar(TipoCambio::Ubicacion, ubicado);
    AnotarLugar(informe, ubicado);
}

// A write ends in one of three ways. A hit modifies the resident block and lets escritAcierto_
// decide what is propagated. On a miss escritFallo_ decides: 1 from Ubicar places the block and
// then modifies it, while another value places nothing and reports direccion itself as the address
// written.
template <typename Organizacion>
TInforme TStrategyOrganize::EscribirEn(Organizacion& organizacion, int32_t direccion) {
    TStrategyOrganize& raiz = organizacion;
    TInforme informe;
    informe.ciclosBusqueda = 1;
    const auto ciclosEscritura =
        static_cast<int32_t>(ciclosEscrituraCache<uint32_t>(raiz.velocidad_, raiz.tamBloque_));
    const TMapeo mapeo = organizacion.Mapear(direccion);
    int32_t nodo = organizacion.BuscarNodo(mapeo);
    if (nodo >= 0) {
        // Replaces the whole report, so the search cycle set above survives only on a miss.
        informe = raiz.InformeAciertoEscritura();
        if (raiz.cambios_) AnotarAcierto(organizacion, mapeo, nodo, informe);
        TBloque& residente = organizacion.Bloque(nodo);
        // Modificar changes the stored block through the reference, so the earlier mark is saved
        // for the note that follows.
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
            // Noted before Modificar, so that the placement shows the block as it came in and the
            // modification follows as a change of its own.
            if (raiz.cambios_) AnotarUbicacion(organizacion, mapeo, ubicacion, informe);
            TBloque& ubicado = organizacion.Bloque(nodo);
            const uint8_t antes = ubicado.modificado;
            raiz.escritAcierto_->Modificar(ubicado);
            if (raiz.cambios_) raiz.Anotar(TipoCambio::Modificacion, ubicado, antes);
            if (ubicacion.desplazado) {
                informe.reemplazo = 1;
                // One call receives both the block that left and the one just written, since the
                // report has a single dirEscritura for the two; Propagar serves when nothing left.
                informe.dirEscritura =
                    raiz.escritAcierto_->Reemplazar(*ubicacion.desplazado, ubicado);
            } else {
                informe.dirEscritura = raiz.escritAcierto_->Propagar(ubicado);
            }
        } else {
            informe.dirEscritura = direccion;
            if (raiz.cambios_) {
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

}  // namespace piramide
