// Fully associative: any block may take any line; the replacement policy chooses over the whole
// cache.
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

class TAsociativoTotal final : public TStrategyOrganize {
  public:
    // A cache of at most this many lines finds the block numbers beyond its index's flat table by
    // its lines' tags, one after another, instead of the index's hash table; a larger one finds
    // every block by the index, at the same cost however many lines it has.
    static constexpr int32_t kLineasRecorridas = 16;

    TAsociativoTotal(int32_t tamBloque, int32_t cantLineas);
    // The most the blocks of a full cache of cantLineas lines may occupy, in bytes.
    static int64_t OcupacionMaxima(int64_t cantLineas);

    TInforme Leer(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    TMapeo Mapear(int32_t direccion) const override;
    std::vector<TBloque> bloquesResidentes() const override;
    std::optional<TBloque> Residente(int32_t conjunto, int32_t linea) const override;
    std::optional<TBloque> BuscarResidente(int32_t direccion) const override;
    int32_t ocupadas() const override { return residentes_.cantidad(); }
    int32_t LineaLibre() const;

    Organizacion eleccion() const override { return Organizacion::AsociativaTotal; }

  private:
    friend class TStrategyOrganize;
    int32_t BuscarNodo(const TMapeo& mapeo) const {
        if (Indexado(mapeo.etiqueta)) return porEtiqueta_.Buscar(mapeo.etiqueta);
        for (size_t linea = 0; linea < etiquetas_.size(); ++linea) {
            if (etiquetas_[linea] == mapeo.etiqueta) return static_cast<int32_t>(linea);
        }
        return -1;
    }
    TUbicacion UbicarNodo(int32_t direccion, const TMapeo& mapeo);
    // Whether the index holds that block number.
    bool Indexado(int32_t etiqueta) const {
        return !recorreLineas_ || porEtiqueta_.EnPlano(etiqueta);
    }
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(const TMapeo&, int32_t nodo);
    TBloque ConEdad(const TMapeo&, int32_t nodo) const;
    int32_t NodoVictima();
    void ReemplazoAsignado() override;

    // Slots are taken in order 0, 1, 2 ... and a placement in a full cache reuses the victim's
    // node, so each block's node number is its slot number.
    TResidentes residentes_;
    // block number -> node, but for the numbers beyond its flat table when the lines are
    // searched one by one
    TIndice porEtiqueta_;
    std::vector<int32_t> etiquetas_;  // by node: its block's tag, when they are
    TGrupoRecencia recencia_;
    bool recorreLineas_;
    TReemplazoAsignado<TLRU_AT> reemplazo_;
};

}  // namespace piramide
