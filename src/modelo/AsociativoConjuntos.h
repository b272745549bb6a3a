// Set-associative: each block has one set, block number mod sets, and any of its ways; the
// replacement policy chooses within the set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Indice.h"
#include "modelo/Organize.h"
#include "modelo/Residentes.h"

namespace piramide {

class TAsociativoConjuntos final : public TStrategyOrganize {
  public:
    TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque);
    // The most the blocks of a full cache may occupy, in bytes, with every set in use.
    static int64_t OcupacionMaxima(int64_t cantConjuntos, int64_t vias);

    TInforme Leer(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    TMapeo Mapear(int32_t direccion) const override;
    std::vector<TBloque> bloquesResidentes() const override;
    std::optional<TBloque> Residente(int32_t conjunto, int32_t linea) const override;
    std::optional<TBloque> BuscarResidente(int32_t direccion) const override;
    int32_t ocupadas() const override { return residentes_.cantidad(); }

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

    int32_t BuscarNodo(const TMapeo& mapeo) const { return porBloque_.Buscar(mapeo.bloque); }
    TUbicacion UbicarNodo(int32_t direccion, const TMapeo& mapeo);
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(const TMapeo& mapeo, int32_t nodo);
    // A copy of nodo's block with its age in its set.
    TBloque ConEdad(const TMapeo& mapeo, int32_t nodo) const;
    int32_t NodoVictima(int32_t conjunto, TConjunto& lugar);
    int64_t ClaveVia(int32_t conjunto, int32_t via) const {
        return static_cast<int64_t>(conjunto) * vias_ + via;
    }

    TResidentes residentes_;
    TIndice porBloque_;    // block number -> node: the block number names set and tag at once
    TIndice porVia_;       // (set, way) -> node
    TIndice porConjunto_;  // set -> position in conjuntos_
    std::vector<TConjunto> conjuntos_;
    int32_t vias_;
    int32_t cantConjuntos_;
    TDivisor divisorConjuntos_;
};

}  // namespace piramide
