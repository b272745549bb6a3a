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
// the stream touches, never the address space. Each block marked has a place in the record, its
// page's position (pages in the order first touched) and its bit: places are as dense as the
// pages touched, whatever the block numbers.
class TRegistroBloques {
  public:
    struct TMarca {
        bool antes;     // whether the block was marked before
        int64_t lugar;  // its place: page position x blocks per page + its bit
    };

    TRegistroBloques();

    TMarca Marcar(int32_t bloque);

  private:
    static constexpr int kBitsPorPagina = 12;  // 4096 blocks, 512 bytes a page
    static constexpr int32_t kMascara = (int32_t{1} << kBitsPorPagina) - 1;
    using Pagina = std::array<uint64_t, (size_t{1} << kBitsPorPagina) / 64>;

    std::vector<Pagina> paginas_;
    TIndice porPagina_;  // page number -> position in paginas_
    // The page of the last block marked: a stream stays within one page for long runs.
    int32_t ultimaPagina_ = 0;
    int32_t ultimaPosicion_ = -1;  // -1 before the first mark
};

// A fully associative cache of a fixed number of blocks that replaces the least recently used,
// holding blocks by their place in the record, so that its index is the flat table for streams
// of up to 1024 pages and a hash table only beyond.
class TAsociativaLRU {
  public:
    explicit TAsociativaLRU(int32_t cantBloques);

    // Whether the block at lugar was held. A held block becomes the most recently used; a
    // missing one is placed as such when ubicar says so, over the least recently used block once
    // the cache is full, and otherwise nothing changes.
    bool Acceder(int64_t lugar, bool ubicar);

  private:
    int32_t cantBloques_;
    TResidentes residentes_;        // for the recency order only
    std::vector<int64_t> lugares_;  // node -> the place of the block it holds
    TIndice porLugar_;              // place -> node
    TGrupoRecencia recencia_;
};

class TClasificacionFallos {
  public:
    // tamBloque: words per block; cantBloques: the blocks the cache holds (lines, or ways x sets);
    // ubicaEnEscritura: whether the cache's write misses place the block. Throws
    // std::invalid_argument when a size is below 1.
    TClasificacionFallos(int32_t tamBloque, int32_t cantBloques, bool ubicaEnEscritura);
    // The most both shadows may occupy, in bytes, for a cache over addresses below rango.
    static int64_t OcupacionMaxima(int32_t tamBloque, int32_t cantBloques, int32_t rango);

    // One access of the cache, in order, once the cache has answered it: the kind of the miss
    // (Ninguno for a hit). Both shadows are judged as they were before this access, then updated.
    TipoFallo Clasificar(int32_t direccion, bool escritura, bool acierto);

  private:
    TDivisor divisorBloque_;
    bool ubicaEnEscritura_;
    TRegistroBloques pedidos_;
    TAsociativaLRU asociativa_;
    // The block of the last access, while it is the most recently used of the fully associative
    // shadow: asking for it again changes neither shadow, so the next access of the same block
    // (most accesses, a block holding several words) skips both.
    int32_t ultimoBloque_ = 0;
    bool ultimoEsReciente_ = false;
};

}  // namespace piramide
