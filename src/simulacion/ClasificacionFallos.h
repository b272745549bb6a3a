// TClasificacionFallos: the kind of each miss of one cache, compulsory, capacity or conflict.
// Two shadows follow the cache's own stream of accesses: a record of every block it was ever
// asked for, and a fully associative LRU cache with as many blocks as the cache. A miss is
// compulsory if its block was never asked for; a conflict if the fully associative shadow still
// holds it (the cache's organisation, not its size, lost it); capacity otherwise. The shadows use
// no random source and never touch the cache, so classifying changes nothing the levels do.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "modelo/Divisor.h"
#include "modelo/Indice.h"
#include "modelo/Residentes.h"

namespace piramide {

enum class TipoFallo : uint8_t {
    Ninguno,  // a hit: nothing to classify
    Obligatorio,
    Capacidad,
    Conflicto,
};

// Every block number ever marked, as bits in pages of consecutive blocks that exist once one of
// their blocks is marked: dense block numbers cost a bit each, and the memory follows the blocks
// the stream touches, never the address space.
class TRegistroBloques {
  public:
    TRegistroBloques();

    // Marks bloque; whether it was marked before.
    bool Marcar(int32_t bloque);

  private:
    static constexpr int kBitsPorPagina = 12;  // 4096 blocks, 512 bytes a page
    static constexpr int32_t kMascara = (int32_t{1} << kBitsPorPagina) - 1;
    using Pagina = std::array<uint64_t, (size_t{1} << kBitsPorPagina) / 64>;

    std::vector<Pagina> paginas_;
    TIndice porPagina_;  // page number -> position in paginas_
};

// A fully associative cache of a fixed number of blocks that replaces the least recently used.
class TAsociativaLRU {
  public:
    explicit TAsociativaLRU(int32_t cantBloques);

    // Whether bloque was held. A held block becomes the most recently used; a missing one is
    // placed as such when ubicar says so, over the least recently used block once the cache is
    // full, and otherwise nothing changes.
    bool Acceder(int32_t bloque, bool ubicar);

  private:
    int32_t cantBloques_;
    TResidentes residentes_;  // etiqueta is the block number
    TIndice porBloque_;       // block number -> node
    TGrupoRecencia recencia_;
};

class TClasificacionFallos {
  public:
    // tamBloque: words per block; cantBloques: the blocks the cache holds (lines, or ways x sets);
    // ubicaEnEscritura: whether the cache's write misses place the block. Throws
    // std::invalid_argument when a size is below 1.
    TClasificacionFallos(int32_t tamBloque, int32_t cantBloques, bool ubicaEnEscritura);

    // One access of the cache, in order, once the cache has answered it: the kind of the miss
    // (Ninguno for a hit). Both shadows are judged as they were before this access, then updated.
    TipoFallo Clasificar(int32_t direccion, bool escritura, bool acierto);

  private:
    TDivisor divisorBloque_;
    bool ubicaEnEscritura_;
    TRegistroBloques pedidos_;
    TAsociativaLRU asociativa_;
};

}  // namespace piramide
