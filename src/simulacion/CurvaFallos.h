// TCurvaFallos: the misses of one cache at many sizes, from a single pass over the accesses that
// cache receives. It serves the caches whose contents at every size follow from the order in which
// blocks were used: LRU replacement (fully associative, or sets of a fixed number of ways) and
// direct mapping. A size sweep keeps the block size and the ways, so its sizes differ in lines
// (fully associative) or in sets (the others).
//
// Fully associative LRU, Mattson's stack: a cache of C blocks holds exactly the C blocks used most
// recently, so an access hits when fewer than C other blocks were used since its own block's last
// use, its stack distance. The distance is counted as Bennett and Kruskal do (TDistanciasPila): a
// Fenwick tree over the positions of the accesses marks each block's last use, and a block's
// distance is the number of marks after its own. Every size then comes from one histogram of
// distances: its misses are the first uses plus the accesses at a distance of C or more.
//
// Direct mapping and sets of W ways: the sizes differ in their number of sets, and a set of one
// size mixes blocks that other sizes keep apart, so there is no common stack; each size keeps, per
// set, the stack of that set's blocks cut at W (a set holds its W blocks used most recently, and a
// direct-mapped line is a set of one way). An access costs W comparisons per size, and nothing
// else of the level is simulated. A write that misses and places nothing leaves every stack as it
// was, and a write hit moves its block to the top of its set, as the cache does: both write-miss
// policies are exact here.
//
// Miss causes (as TClasificacionFallos counts them): compulsory, the first use of a block, which
// misses at every size; conflict, a miss at a size whose fully associative LRU shadow of as many
// blocks would hit, that is a miss at a stack distance below the size's block count; capacity,
// the rest. The stack distances come from the same Fenwick tree.
//
// What one pass cannot do is a fully associative stack (the cache's own, or the shadow of the
// causes) when write misses place nothing: a write hit then moves its block only at the sizes that
// hold it, the larger sizes no longer hold the blocks the smaller ones hold (the inclusion that
// makes one stack serve every size fails), and each size must be simulated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelo/Divisor.h"
#include "modelo/Elecciones.h"
#include "simulacion/ClasificacionFallos.h"
#include "simulacion/ObservadorAccesos.h"

namespace piramide {

// The cache, apart from its size: what every size of the curve shares.
struct TNivelCurva {
    Organizacion organizacion = Organizacion::MapeoDirecto;
    int32_t vias = 1;              // ways per set; read only for AsociativaConjuntos
    int32_t tamBloque = 1;         // words per block
    bool ubicaEnEscritura = true;  // whether a write miss places its block
    bool clasificar = false;       // whether misses are counted by cause
};

// Sets of more ways than this are simulated size by size: each access would compare its block
// with every way of its set at every size, more than the simulation of one size costs.
inline constexpr int32_t kViasMaximasCurva = 64;

// Why one pass cannot give that cache's misses at several sizes; nullopt when it can.
std::optional<std::string> sinPasadaUnica(const TNivelCurva& nivel);

// One size's counts. The causes are counted only when the curve classifies.
struct TFallosTamanio {
    int64_t accesos = 0;
    int64_t fallos = 0;
    int64_t obligatorios = 0;
    int64_t capacidad = 0;
    int64_t conflicto = 0;

    bool operator==(const TFallosTamanio&) const = default;
};

// The stack distance of each use of a block: how many other blocks were used since its last use.
// Positions are numbered in order of use; the Fenwick tree holds a 1 at the position of each
// block's last use. Distances of maximo or more are all told as maximo: a mark older than the
// maximo newest ones can give no distance below maximo before its block is used again, so when the
// positions run out they are renumbered keeping only those, and memory follows maximo, not the
// length of the stream.
class TDistanciasPila {
  public:
    // maximo: 1 to 2^29; throws std::invalid_argument otherwise.
    explicit TDistanciasPila(int32_t maximo);

    // The distance of the block at lugar (dense numbers, as TRegistroBloques gives them): maximo
    // for a block never used or used too long ago; the block becomes the most recently used.
    int32_t Usar(int64_t lugar);

    // The most its arrays take, besides 4 bytes per place used.
    static int64_t OcupacionMaxima(int32_t maximo);

  private:
    static int32_t Capacidad(int32_t maximo);
    static int32_t Revisado(int32_t maximo);
    void Marcar(int32_t posicion, int32_t cambio);
    int32_t MarcasHasta(int32_t posicion) const;  // marks at positions 0 .. posicion
    void Renumerar();

    int32_t maximo_;
    int32_t capacidad_;
    std::vector<int32_t> arbol_;       // the Fenwick tree, 1-based: capacidad_ + 1 entries
    std::vector<int64_t> lugarEn_;     // position -> the place whose last use it is, or -1
    std::vector<int32_t> posicionDe_;  // place -> the position of its last use, or -1
    int32_t siguiente_ = 0;            // the position of the next use
    int32_t marcas_ = 0;
};

class TCurvaFallos final : public TObservadorAccesos {
  public:
    // tamanios: words, in any order, each a positive multiple of the block size (and of the block
    // size times the ways, for sets). Throws std::invalid_argument, with a Spanish message, for a
    // size that is not, or for a cache sinPasadaUnica refuses.
    TCurvaFallos(const TNivelCurva& nivel, const std::vector<int32_t>& tamanios);

    // One access of the cache, in order. direccion is a word address, 0 or more.
    void Acceso(int32_t direccion, bool escritura) override;

    // The counts of each size so far, in the order of tamanios.
    std::vector<TFallosTamanio> Fallos() const;

    // The most the pass takes for those sizes, in bytes, besides 4 bytes per block the stream
    // touches when it counts distances; sizes as the constructor takes them.
    static int64_t OcupacionMaxima(const TNivelCurva& nivel, const std::vector<int32_t>& tamanios);

  private:
    // One size with sets: per set, its blocks most recently used first, -1 in the ways still free.
    struct TConjuntos {
        TDivisor cantConjuntos;
        int32_t bloques;  // the blocks the size holds: sets x ways
        std::vector<int32_t> pilas;
        int64_t fallos = 0;
        int64_t conflicto = 0;
    };

    bool usaDistancias() const { return total_ || nivel_.clasificar; }
    template <int32_t Vias>
    void AccederConjuntos(int32_t bloque, bool ubicar, bool antes, int32_t distancia);

    TNivelCurva nivel_;
    bool total_;  // fully associative: every size from the histogram
    TDivisor divisorBloque_;
    std::vector<int32_t> bloquesPorTamanio_;
    std::vector<TConjuntos> conjuntos_;  // by size, unless fully associative
    std::optional<TRegistroBloques> pedidos_;
    std::optional<TDistanciasPila> distancias_;
    std::vector<int64_t> histograma_;  // fully associative: uses seen before, by distance
    int64_t accesos_ = 0;
    int64_t obligatorios_ = 0;
    // The block of the last access, while it is the most recent at every size: asking for it
    // again changes nothing and hits everywhere, so it is only counted.
    int32_t ultimoBloque_ = -1;
    bool ultimoEnTodos_ = false;
};

}  // namespace piramide
