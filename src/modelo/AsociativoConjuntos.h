// Set-associative: each block has one set, block number mod sets, and any of its ways; the
// replacement policy chooses within the set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Indice.h"
#include "modelo/LRU.h"
#include "modelo/Organize.h"
#include "modelo/Residentes.h"

namespace piramide {

class TAsociativoConjuntos final : public TStrategyOrganize {
  public:
    // A set of at most this many ways finds the block numbers beyond its index's flat table by its
    // ways' tags, one after another, instead of the index's hash table; a set of more finds every
    // block by the index, at the same cost however many ways it has.
    static constexpr int32_t kViasRecorridas = 16;

    TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque);
    // The most the blocks of a full cache may occupy, in bytes, with every set in use.
    static int64_t OcupacionMaxima(int64_t cantConjuntos, int64_t vias);

    TInforme Leer(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    TMapeo Mapear(int32_t direccion) const override { return MapearEn(direccion); }
    std::vector<TBloque> bloquesResidentes() const override;
    std::optional<TBloque> Residente(int32_t conjunto, int32_t linea) const override;
    std::optional<TBloque> BuscarResidente(int32_t direccion) const override;
    int32_t ocupadas() const override { return residentes_.cantidad(); }

    // The counting path's read hit: when the block of direccion is resident and no record is
    // attached, what Leer does to the cache at that hit (the set's recency), and true; otherwise
    // nothing, and false.
    bool LeerSiReside(int32_t direccion) {
        if (registraCambios()) return false;
        const TMapeo mapeo = MapearEn(direccion);
        const TEncontrado encontrado = Encontrar(mapeo);
        if (encontrado.nodo < 0) return false;
        UsadoEn(encontrado.posicion, encontrado.nodo);
        return true;
    }
    // The counting path's write hit: when the block of direccion is resident and no record is
    // attached, what Escribir does to the cache at that hit (the write-hit policy's change to
    // the block, the set's recency), and the address that policy passes down (-1: none);
    // otherwise nothing, and no change.
    std::optional<int32_t> EscribirSiReside(int32_t direccion) {
        if (registraCambios()) return std::nullopt;
        const TMapeo mapeo = MapearEn(direccion);
        const TEncontrado encontrado = Encontrar(mapeo);
        if (encontrado.nodo < 0) return std::nullopt;
        TBloque& residente = residentes_.bloque(encontrado.nodo);
        escritAcierto().Modificar(residente);
        const int32_t abajo = escritAcierto().Propagar(residente);
        UsadoEn(encontrado.posicion, encontrado.nodo);
        return abajo;
    }

    int32_t vias() const { return vias_; }
    int32_t cantConjuntos() const override { return cantConjuntos_; }
    int32_t lineasPorConjunto() const override { return vias_; }
    Organizacion eleccion() const override { return Organizacion::AsociativaConjuntos; }

  private:
    friend class TStrategyOrganize;

    // A set that holds at least one block.
    struct TConjunto {
        TGrupoRecencia recencia;
        int32_t cantidad = 0;  // ways in use: exactly 0 .. cantidad-1
    };
    // A way in use: the tag of its block and the node that holds it.
    struct TRanura {
        int32_t etiqueta = 0;
        int32_t nodo = -1;
    };
    // The position of an address's set in conjuntos_ (-1 while it never held a block), and the
    // node of the address's block there, or -1.
    struct TEncontrado {
        int32_t posicion;
        int32_t nodo;
    };

    [[gnu::always_inline]] TMapeo MapearEn(int32_t direccion) const {
        if (direccion >= 0) {
            const uint32_t bloque = divisorBloque_.CocienteNatural(static_cast<uint32_t>(direccion));
            const uint32_t etiqueta = divisorConjuntos_.CocienteNatural(bloque);
            return TMapeo{static_cast<int32_t>(bloque), static_cast<int32_t>(etiqueta),
                          static_cast<int32_t>(bloque - etiqueta * static_cast<uint32_t>(
                                                                       cantConjuntos_)),
                          0, vias_};
        }
        const int32_t bloque = divisorBloque_.Cociente(direccion);
        const int32_t etiqueta = divisorConjuntos_.Cociente(bloque);
        return TMapeo{bloque, etiqueta, bloque - etiqueta * cantConjuntos_, 0, vias_};
    }
    [[gnu::always_inline]] TEncontrado Encontrar(const TMapeo& mapeo) const {
        const int32_t posicion = porConjunto_.Buscar(mapeo.conjunto);
        if (posicion < 0) return TEncontrado{-1, -1};
        if (Indexado(mapeo.bloque)) return TEncontrado{posicion, porBloque_.Buscar(mapeo.bloque)};
        const TRanura* ranura = &ranuras_[static_cast<size_t>(posicion) * viasPorPosicion_];
        const TRanura* fin = ranura + conjuntos_[static_cast<size_t>(posicion)].cantidad;
        for (; ranura != fin; ++ranura) {
            if (ranura->etiqueta == mapeo.etiqueta) return TEncontrado{posicion, ranura->nodo};
        }
        return TEncontrado{posicion, -1};
    }
    // One access of the set at posicion (none, -1, when it never held a block: it has nothing to
    // age) that used nodo (-1: none), as the replacement policy ages it.
    [[gnu::always_inline]] void UsadoEn(int32_t posicion, int32_t nodo) {
        if (posicion < 0) return;
        reemplazo_.Actualizar(
            TRecencia(residentes_, conjuntos_[static_cast<size_t>(posicion)].recencia), nodo);
    }

    int32_t BuscarNodo(const TMapeo& mapeo) const { return Encontrar(mapeo).nodo; }
    TUbicacion UbicarNodo(int32_t direccion, const TMapeo& mapeo);
    // Whether porBloque_ holds that block number.
    bool Indexado(int64_t bloque) const { return !recorreVias_ || porBloque_.EnPlano(bloque); }
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(const TMapeo& mapeo, int32_t nodo) {
        UsadoEn(porConjunto_.Buscar(mapeo.conjunto), nodo);
    }
    // A copy of nodo's block with its age in the set of mapeo.
    TBloque ConEdad(const TMapeo& mapeo, int32_t nodo) const;
    // The way that leaves a full set.
    int32_t ViaVictima(TConjunto& conjunto, const TRanura* ranuras);
    const TGrupoRecencia& RecenciaDe(int32_t conjunto) const {
        return conjuntos_[static_cast<size_t>(porConjunto_.Buscar(conjunto))].recencia;
    }
    void ReemplazoAsignado() override;

    TResidentes residentes_;
    TIndice porConjunto_;  // set -> its position in conjuntos_, in order of the first placement
    std::vector<TConjunto> conjuntos_;
    std::vector<TRanura> ranuras_;  // the ways of the set at each position, one after another
    // block number -> node (the block number names set and tag at once), but for the numbers
    // beyond its flat table when the sets are searched way by way
    TIndice porBloque_;
    int32_t vias_;
    size_t viasPorPosicion_;
    int32_t cantConjuntos_;
    TDivisor divisorConjuntos_;
    bool recorreVias_;
    TReemplazoAsignado<TLRU_AC> reemplazo_;
};

}  // namespace piramide
