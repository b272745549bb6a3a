// The cause of each cache miss, told the way a student looks for it: its kind (compulsory,
// capacity or conflict, as TClasificacionFallos judges it) and, for a block the cache held before,
// the request whose processing last evicted it and the block that took its place.
//
// TRegistroCausas follows one cache from outside, through read-only views: after every miss it asks
// the cache where the block now lives, and a copy of which block held each slot tells which one
// left. A block leaves a cache only when another takes its slot, so that is every eviction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelo/Indice.h"
#include "simulacion/ClasificacionFallos.h"
#include "simulacion/LineaTiempo.h"

namespace piramide {

class TStrategyOrganize;
enum class Nivel;  // simulacion/Simulador.h

struct TCausaFallo {
    Nivel nivel;
    int32_t bloque = 0;  // the block missed: word address div block size
    TipoFallo tipo = TipoFallo::Obligatorio;
    // Whether the miss placed the block (a write miss without write allocation does not): only
    // those show the miss's own event, "Fallo: buscando ubicación para el bloque".
    bool ubicado = false;
    // For a capacity or conflict miss of a block the level held before: the request (from 1,
    // in the order processed since the assembly) whose processing last evicted it, and the block
    // placed in its stead; 0 and 0 otherwise.
    int64_t desalojadoPor = 0;
    int32_t bloqueQueEntro = 0;

    bool desalojado() const { return desalojadoPor > 0; }
};

// "obligatorio", "capacidad" or "conflicto", as the command's output names a kind.
const char* claveCausa(TipoFallo tipo);

// The cause in one sentence, the same wherever it is shown:
// "Fallo de conflicto: el bloque 0 lo desalojó el pedido 4 al traer el bloque 8",
// "Fallo obligatorio: primera referencia al bloque 0",
// "Fallo de capacidad: el bloque 6 nunca estuvo en este nivel (solo lo pidieron escrituras que
// no lo ubicaron)".
std::string textoCausa(const TCausaFallo& causa);

// Who evicted an entry: "lo desalojó el pedido 4 al traer el bloque 8"; of a page (pagina):
// "la desalojó el pedido 4 al traer la página 8".
std::string textoDesalojadoPor(int64_t pedido, int64_t entro, bool pagina = false);

// The event that shows a miss ("Fallo: buscando ubicación para el bloque" at its cache) and the
// place of its cause in the request's causes.
struct TEventoCausa {
    int64_t evento;
    size_t causa;
};
// Every miss of causas that placed its block, with its event in linea, the timeline of the same
// request: each cache's misses in order are that cache's miss events in order. In event order;
// none when the two do not match (causas of another request).
std::vector<TEventoCausa> eventosDeCausas(const TLineaTiempo& linea,
                                          const std::vector<TCausaFallo>& causas);

class TRegistroCausas {
  public:
    // organizacion: the cache's, which must outlive this record.
    explicit TRegistroCausas(const TStrategyOrganize& organizacion);

    // One access of the cache, right after the cache answered it (acierto, reemplazo: its
    // report's flags) and the classification judged it (tipo, Ninguno for a hit): the cause of
    // the miss, none for a hit. pedido: the request being processed, from 1.
    std::optional<TCausaFallo> Anotar(Nivel nivel, int32_t direccion, bool acierto,
                                      bool reemplazo, TipoFallo tipo, int64_t pedido);

  private:
    struct TDesalojo {
        int64_t pedido;
        int32_t entro;
    };

    const TStrategyOrganize& organizacion_;
    int32_t lineasPorConjunto_;
    // The block each slot held after the last placement there, by entry (set x lines per set +
    // slot); grown as far as the slots placed so far reach.
    std::vector<int32_t> enEntrada_;
    // The blocks evicted and not placed again since, with who evicted them: by block number, the
    // place of its record; a record freed when its block comes back is used again.
    TIndice porBloque_;
    std::vector<TDesalojo> desalojos_;
    std::vector<int32_t> libres_;
};

}  // namespace piramide
