// Cache organisations: how an address maps to its place, how the resident blocks are found, where
// a missing block goes, and the cycles of each phase of a read or a write. Each organisation holds
// its cache's resident blocks indexed by what it looks them up by (line; block number and way;
// block number), so a lookup, a placement and a victim choice cost the same however many blocks
// are resident. New blocks are the newest placement; the view lists them oldest placement first.
// Each access maps its address first; etiqueta, linea and conjunto are scratch for that access.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Divisor.h"
#include "modelo/Escritura.h"
#include "modelo/Indice.h"
#include "modelo/Informes.h"
#include "modelo/Reemplazo.h"
#include "modelo/Residentes.h"

namespace piramide {

class TStrategyOrganize {
  public:
    // Starts write-through without write allocation until other policies are attached.
    TStrategyOrganize(int32_t tamBloque, int32_t cantLineas);
    virtual ~TStrategyOrganize();
    TStrategyOrganize(const TStrategyOrganize&) = delete;
    TStrategyOrganize& operator=(const TStrategyOrganize&) = delete;

    virtual TInforme Leer(int32_t direccion) = 0;
    virtual void Mapear(int32_t direccion) = 0;
    virtual TInforme Escribir(int32_t direccion) = 0;

    // Copies of the resident blocks, oldest placement first, with their ages.
    virtual std::vector<TBloque> bloquesResidentes() const = 0;

    // Null policies are refused with std::invalid_argument.
    void AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo);
    void AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto);
    void AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo);
    void AsignarVelocidad(int32_t velocidad) { velocidad_ = velocidad; }

    int32_t tamBloque() const { return tamBloque_; }
    int32_t etiqueta() const { return etiqueta_; }
    int32_t cantLineas() const { return cantLineas_; }
    int32_t velocidad() const { return velocidad_; }
    const TStrategyReplace* reemplazo() const { return reemplazo_.get(); }  // null when direct
    const TEscritAcierto& escritAcierto() const { return *escritAcierto_; }
    const TEscritFallo& escritFallo() const { return *escritFallo_; }
    virtual std::string_view nombre() const = 0;  // the choice text that builds it

  protected:
    // The read and the write, the same in the three organisations. Organizacion provides
    // BuscarNodo (maps; the matching node or -1), UbicarNodo (maps and places; the node placed,
    // with the displaced block in desplazado_), Bloque(nodo), and Usado(nodo), which tells the
    // replacement policy, if any, which node the access used (-1 for none).
    template <typename Organizacion>
    static TInforme LeerEn(Organizacion& organizacion, int32_t direccion);
    template <typename Organizacion>
    static TInforme EscribirEn(Organizacion& organizacion, int32_t direccion);

    TStrategyReplace* politicaReemplazo() { return reemplazo_.get(); }

    int32_t tamBloque_;
    TDivisor divisorBloque_;
    int32_t etiqueta_ = 0;
    int32_t cantLineas_;
    TBloque desplazado_{-1, 0, 0, 0};  // the block the latest placement displaced
    bool hayDesplazado_ = false;

  private:
    std::unique_ptr<TStrategyReplace> reemplazo_;
    std::unique_ptr<TEscritAcierto> escritAcierto_;
    std::unique_ptr<TEscritFallo> escritFallo_;
    int32_t velocidad_ = 0;
};

class TMapeoDirecto final : public TStrategyOrganize {
  public:
    TMapeoDirecto(int32_t tamBloque, int32_t cantLineas);

    TInforme Leer(int32_t direccion) override;
    void Mapear(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    std::vector<TBloque> bloquesResidentes() const override;

    int32_t linea() const { return linea_; }
    std::string_view nombre() const override;

  private:
    friend class TStrategyOrganize;
    int32_t BuscarNodo(int32_t direccion);
    int32_t UbicarNodo(int32_t direccion);
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(int32_t) {}  // nothing ages

    TResidentes residentes_;
    TIndice porLinea_;  // line -> node
    TDivisor divisorLineas_;
    int32_t linea_ = 0;
};

class TAsociativoConjuntos final : public TStrategyOrganize {
  public:
    TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque);

    TInforme Leer(int32_t direccion) override;
    void Mapear(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    std::vector<TBloque> bloquesResidentes() const override;

    int32_t vias() const { return vias_; }
    int32_t conjunto() const { return conjunto_; }
    int32_t cantConjuntos() const { return cantConjuntos_; }
    std::string_view nombre() const override;

  private:
    friend class TStrategyOrganize;

    // A set that holds at least one block.
    struct TConjunto {
        TGrupoRecencia recencia;
        int32_t cantidad = 0;  // ways in use: exactly 0 .. cantidad-1
    };

    int32_t BuscarNodo(int32_t direccion);
    int32_t UbicarNodo(int32_t direccion);
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(int32_t nodo);
    int32_t NodoVictima(int32_t indiceConjunto);
    int64_t ClaveVia(int32_t conjunto, int32_t via) const {
        return static_cast<int64_t>(conjunto) * vias_ + via;
    }

    TResidentes residentes_;
    TIndice porBloque_;    // block number -> node: the block number names set and tag at once
    TIndice porVia_;       // (set, way) -> node
    TIndice porConjunto_;  // set -> position in conjuntos_
    std::vector<TConjunto> conjuntos_;
    int32_t vias_;
    int32_t conjunto_ = 0;
    int32_t cantConjuntos_;
    TDivisor divisorConjuntos_;
    int32_t bloque_ = 0;  // block number of the address last mapped
};

class TAsociativoTotal final : public TStrategyOrganize {
  public:
    TAsociativoTotal(int32_t tamBloque, int32_t cantLineas);

    TInforme Leer(int32_t direccion) override;
    void Mapear(int32_t direccion) override;
    TInforme Escribir(int32_t direccion) override;
    std::vector<TBloque> bloquesResidentes() const override;
    int32_t LineaLibre() const;

    std::string_view nombre() const override;

  private:
    friend class TStrategyOrganize;
    int32_t BuscarNodo(int32_t direccion);
    int32_t UbicarNodo(int32_t direccion);
    TBloque& Bloque(int32_t nodo) { return residentes_.bloque(nodo); }
    void Usado(int32_t nodo);
    int32_t NodoVictima();

    // Slots are taken in order 0, 1, 2 ... and a placement in a full cache reuses the victim's
    // node, so each block's node number is its slot number.
    TResidentes residentes_;
    TIndice porEtiqueta_;  // block number -> node
    TGrupoRecencia recencia_;
};

}  // namespace piramide
