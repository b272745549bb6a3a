// Direct mapping: each block has one line, block number mod lines; nothing ages and no
// replacement policy is asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Indice.h"
#include "modelo/Organize.h"
#include "modelo/Residentes.h"

namespace piramide {

class TMapeoDirecto final : public TStrategyOrganize {
  public:
    TMapeoDirecto(int32_t tamBloque, int32_t cantLineas);
    // The most the blocks of a full cache of cantLineas lines may occupy, in bytes.
    static int64_t OcupacionMaxima(int64_t cantLineas);

    TInforme Leer(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    TMapeo Mapear(int32_t direccion) const override;
    std::vector<TBloque> bloquesResidentes() const override;
    std::optional<TBloque> Residente(int32_t conjunto, int32_t linea) const override;
    std::optional<TBloque> BuscarResidente(int32_t direccion) const override;
    int32_t ocupadas() const override { return residentes_.cantidad(); }

    // Whether the block of direccion (0 or more) is resident: the counting path's hit test, with
    // a shift and a mask where the block size and the line count are powers of two.
    bool Reside(int32_t direccion) const { return NodoResidente(direccion) >= 0; }

    // The counting path's write hit: when the block of direccion (0 or more) is resident and no
    // record is attached, the write-hit policy's change to it, as Escribir makes it, and the
    // address that policy passes down (-1: none); otherwise nothing, and no change.
    std::optional<int32_t> EscribirSiReside(int32_t direccion) {
        const int32_t nodo = registraCambios() ? -1 : NodoResidente(direccion);
        if (nodo < 0) return std::nullopt;
        TBloque& residente = residentes_.bloque(nodo);
        escritAcierto().Modificar(residente);
        return escritAcierto().Propagar(residente);
    }

    Organizacion eleccion() const override { return Organizacion::MapeoDirecto; }

  private:
    friend class TStrategyOrganize;
    // The block number and the line of direccion: a shift and a mask where the block size and
    // the line count are powers of two, the divisors otherwise (and for a negative address, which
    // they divide truncating toward zero, as the shift would not).
    struct TLineaBloque {
        int32_t bloque;
        int32_t linea;
    };
    TLineaBloque LineaDe(int32_t direccion) const {
        if (potencias_ && direccion >= 0) {
            const uint32_t bloque = static_cast<uint32_t>(direccion) >> desplazamientoBloque_;
            return {static_cast<int32_t>(bloque), static_cast<int32_t>(bloque & mascaraLineas_)};
        }
        const int32_t bloque = divisorBloque_.Cociente(direccion);
        return {bloque, divisorLineas_.Resto(bloque)};
    }
    // The node of the resident block of direccion, or -1.
    int32_t NodoResidente(int32_t direccion) const {
        const TLineaBloque l = LineaDe(direccion);
        const int32_t nodo = porLinea_.Buscar(l.linea);
        return nodo >= 0 && residentes_.bloque(nodo).etiqueta == l.bloque ? nodo : -1;
    }
    int32_t BuscarNodo(const TMapeo& mapeo) const;
    // Inlined into the read and the write: every miss of a direct-mapped cache places.
    [[gnu::always_inline]] inline TUbicacion UbicarNodo(int32_t direccion, const TMapeo& mapeo);
    int32_t Agregar(const TBloque& nuevo);  // a new node for nuevo, in its line
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(const TMapeo&, int32_t) {}  // nothing ages
    TBloque ConEdad(const TMapeo&, int32_t nodo) const { return residentes_.bloque(nodo); }

    TResidentes residentes_;
    TIndice porLinea_;  // line -> node
    TDivisor divisorLineas_;
    int desplazamientoBloque_;  // log2 of the block size, or -1 when it is no power of two
    uint32_t mascaraLineas_;    // lines - 1 when they are a power of two, else 0
    bool potencias_;            // the block size and the line count are powers of two
};

}  // namespace piramide
