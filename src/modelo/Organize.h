// Cache organisations (the root of the family; each organisation is in a file of its own:
// MapeoDirecto.h, AsociativoConjuntos.h, AsociativoTotal.h): how an address maps to its place, how
// the resident blocks are found, where a missing block goes, and the cycles of each phase of a read
// or a write. Each organisation holds its cache's resident blocks indexed by what it looks them up
// by (line; set, and the tags of its ways or, in sets of many ways, block number; block number, or
// the lines' tags in a small fully associative cache), so a lookup, a placement and a victim
// choice cost the same however many blocks are resident. New blocks are the newest placement; the
// view lists them oldest placement first. Each access maps its address once, and its lookup,
// placement and ageing all take that mapping.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Cambios.h"
#include "modelo/Divisor.h"
#include "modelo/Elecciones.h"
#include "modelo/Escritura.h"
#include "modelo/Indice.h"
#include "modelo/Informes.h"
#include "modelo/Reemplazo.h"
#include "modelo/Residentes.h"

namespace piramide {

// Where an address goes in a cache, from the address and the cache's geometry alone. The block of
// the address may take the slots (the values of a block's linea) linea .. linea + candidatas - 1
// of its place: its one line under direct mapping, any way of its set, or any line of a fully
// associative cache.
struct TMapeo {
    int32_t bloque;      // block number, direccion div tamBloque
    int32_t etiqueta;    // what the resident block of the address carries in etiqueta
    int32_t conjunto;    // its set in a set-associative cache; 0 in the others
    int32_t linea;       // the first slot it may take: its line under direct mapping, else 0
    int32_t candidatas;  // the slots it may take: 1, the ways of a set, or the lines of the cache
};

class TStrategyOrganize {
  public:
    // Starts write-through without write allocation until other policies are attached.
    TStrategyOrganize(int32_t tamBloque, int32_t cantLineas);
    virtual ~TStrategyOrganize();
    TStrategyOrganize(const TStrategyOrganize&) = delete;
    TStrategyOrganize& operator=(const TStrategyOrganize&) = delete;

    virtual TInforme Leer(int32_t direccion) = 0;
    virtual TInforme Escribir(int32_t direccion) = 0;
    // Where direccion goes. Looks at no resident block and changes nothing, so any caller (a
    // contents view, a tool that shows where an address lives) may ask at any time.
    virtual TMapeo Mapear(int32_t direccion) const = 0;

    // Copies of the resident blocks, oldest placement first, with their ages.
    virtual std::vector<TBloque> bloquesResidentes() const = 0;

    // Read-only views by slot, for the contents windows: each call costs the same however many
    // blocks the cache holds. The slots are cantConjuntos() sets of lineasPorConjunto() slots each
    // (one set of every line outside set-associative caches).
    virtual int32_t cantConjuntos() const { return 1; }
    virtual int32_t lineasPorConjunto() const { return cantLineas_; }
    // A copy of the block in that slot, with its age; none when the slot is empty or outside the
    // cache.
    virtual std::optional<TBloque> Residente(int32_t conjunto, int32_t linea) const = 0;
    // A copy of the resident block of direccion's block, with its age; none when it is missing.
    virtual std::optional<TBloque> BuscarResidente(int32_t direccion) const = 0;
    virtual int32_t ocupadas() const = 0;  // slots that hold a block

    // While a record is attached, every access appends its steps to it; nullptr detaches it.
    void RegistrarCambios(TCambios* cambios) { cambios_ = cambios; }

    // Null policies are refused with std::invalid_argument.
    void AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo);
    void AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto);
    void AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo);
    void AsignarVelocidad(int32_t velocidad);

    // What a read that finds its block reports: the same for every hit of the cache.
    const TInforme& InformeAciertoLectura() const { return aciertoLectura_; }
    // What a write that finds its block reports, but for dirEscritura, which is the write-hit
    // policy's (Propagar); the same for every write hit of the cache.
    const TInforme& InformeAciertoEscritura() const { return aciertoEscritura_; }

    int32_t tamBloque() const { return tamBloque_; }
    int32_t cantLineas() const { return cantLineas_; }
    int32_t velocidad() const { return velocidad_; }
    const TStrategyReplace* reemplazo() const { return reemplazo_.get(); }  // null when direct
    const TEscritAcierto& escritAcierto() const { return *escritAcierto_; }
    const TEscritFallo& escritFallo() const { return *escritFallo_; }
    virtual Organizacion eleccion() const = 0;  // the choice that builds it
    std::string_view nombre() const;            // its text, as the configuration's list shows it

  protected:
    // What a placement did: the node that now holds the block, and the block it displaced.
    struct TUbicacion {
        int32_t nodo;
        std::optional<TBloque> desplazado;
    };

    // The read and the write, the same in the three organisations. Organizacion provides Mapear,
    // BuscarNodo(mapeo) (the matching node or -1), UbicarNodo(direccion, mapeo) (places the
    // missing block), Bloque(nodo), Usado(mapeo, nodo), which tells the replacement policy, if
    // any, which node the access used (-1 for none), and ConEdad(mapeo, nodo), a copy of nodo's
    // block with its age now, for the record of changes.
    template <typename Organizacion>
    static TInforme LeerEn(Organizacion& organizacion, int32_t direccion);
    template <typename Organizacion>
    static TInforme EscribirEn(Organizacion& organizacion, int32_t direccion);
    // The steps of an access that found its block, and of a placement (the block that left, if
    // any, then the one placed). Each also writes the entry it used into the report: only a
    // timeline, which attaches the record, says where its events take place, so the batch path
    // pays nothing for it.
    template <typename Organizacion>
    static void AnotarAcierto(Organizacion& organizacion, const TMapeo& mapeo, int32_t nodo,
                              TInforme& informe);
    template <typename Organizacion>
    static void AnotarUbicacion(Organizacion& organizacion, const TMapeo& mapeo,
                                const TUbicacion& ubicacion, TInforme& informe);
    static void AnotarLugar(TInforme& informe, const TBloque& usado) {
        informe.conjunto = usado.conjunto;
        informe.linea = usado.linea;
    }

    TStrategyReplace* politicaReemplazo() { return reemplazo_.get(); }
    // Called once a replacement policy is attached, so that the organisation may keep what it
    // needs of it at hand.
    virtual void ReemplazoAsignado() {}
    bool registraCambios() const { return cambios_ != nullptr; }
    void Anotar(TipoCambio tipo, const TBloque& bloque, uint8_t modificadoAntes = 0) {
        cambios_->push_back(TCambio{tipo, bloque.conjunto, bloque.linea, bloque, modificadoAntes});
    }

    int32_t tamBloque_;
    TDivisor divisorBloque_;
    int32_t cantLineas_;

  private:
    std::unique_ptr<TStrategyReplace> reemplazo_;
    std::unique_ptr<TEscritAcierto> escritAcierto_;
    std::unique_ptr<TEscritFallo> escritFallo_;
    int32_t velocidad_ = 0;
    // The two hit reports, worked out whenever the speed changes.
    TInforme aciertoLectura_;
    TInforme aciertoEscritura_;
    TCambios* cambios_ = nullptr;
};

}  // namespace piramide
