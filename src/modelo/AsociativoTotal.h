// Fully associative: any block may take any line; the replacement policy chooses over the whole
// cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Indice.h"
#include "modelo/Organize.h"
#include "modelo/Residentes.h"

namespace piramide {

class TAsociativoTotal final : public TStrategyOrganize {
  public:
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
    int32_t BuscarNodo(const TMapeo& mapeo) const { return porEtiqueta_.Buscar(mapeo.etiqueta); }
    TUbicacion UbicarNodo(int32_t direccion, const TMapeo& mapeo);
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(const TMapeo&, int32_t nodo);
    TBloque ConEdad(const TMapeo&, int32_t nodo) const;
    int32_t NodoVictima();

    // Slots are taken in order 0, 1, 2 ... and a placement in a full cache reuses the victim's
    // node, so each block's node number is its slot number.
    TResidentes residentes_;
    TIndice porEtiqueta_;  // block number -> node
    TGrupoRecencia recencia_;
};

}  // namespace piramide
