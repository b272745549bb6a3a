/*
 * Counts the misses of many cache sizes in one pass over the accesses, under LRU replacement.
 * Fully associative sizes share one structure: the stack distance of each reuse goes into a
 * histogram, and a size misses the reuses whose distance reaches its number of blocks. The other
 * organisations keep LRU stacks of their own for each size, and use the distance just to tell
 * conflict from capacity. Accesses must arrive in stream order through Acceso; Fallos derives the
 * totals from the counters and can be called at any point.
 */
#include "simulacion/CurvaFallos.h"

#include <algorithm>
#include <stdexcept>

namespace piramide {

namespace {

// Below this the renumbering would come too often for a small cache.
constexpr int32_t kPosicionesMinimas = int32_t{1} << 12;
// Far beyond any cache the configuration admits; keeps twice it within 32 bits.
constexpr int32_t kDistanciaMaxima = int32_t{1} << 29;

// TRegistroBloques hands out places page by page, 4096 to a page.
constexpr int64_t kLugaresPorPagina = int64_t{1} << 12;

}  // namespace

// A shared distance works only if the recency order is the same in all sizes. Direct-mapped and
// set-associative levels without classification still admit writes that do not place, because each
// size there has its own stacks.
std::optional<std::string> sinPasadaUnica(const TNivelCurva& nivel) {
    if (!nivel.ubicaEnEscritura) {
        if (nivel.organizacion == Organizacion::AsociativaTotal) {
            return std::string(
                "con «No ubicación en escritura» un acierto de escritura sube su bloque solo en "
                "los tamaños que lo tienen, y ya no hay una sola pila LRU para todos");
        }
        if (nivel.clasificar) {
            return std::string(
                "con «No ubicación en escritura» la cache asociativa total LRU que separa los "
                "fallos de capacidad de los de conflicto sube un bloque escrito solo en los "
                "tamaños que lo tienen, y ya no hay una sola pila LRU para todos");
        }
    }
    if (nivel.organizacion == Organizacion::AsociativaConjuntos && nivel.vias > kViasMaximasCurva) {
        return "con más de " + std::to_string(kViasMaximasCurva) +
               " vías, recorrer las vías de cada conjunto en cada tamaño cuesta más que simular";
    }
    return std::nullopt;
}

// TDistanciasPila.

int32_t TDistanciasPila::Capacidad(int32_t maximo) {
    // At least twice maximo, so that a renumbering, which keeps maximo marks at most, frees half
    // the positions or more and its cost is spread over many uses. A maximo of 100 gives 4096
    // positions; 5000 gives 10000.
    return std::max(kPosicionesMinimas, 2 * std::clamp(maximo, 1, kDistanciaMaxima));
}

int32_t TDistanciasPila::Revisado(int32_t maximo) {
    if (maximo < 1 || maximo > kDistanciaMaxima) {
        throw std::invalid_argument("La distancia de pila máxima debe ir de 1 a " +
                                    std::to_string(kDistanciaMaxima));
    }
    return maximo;
}

TDistanciasPila::TDistanciasPila(int32_t maximo)
    : maximo_(Revisado(maximo)),
      capacidad_(Capacidad(maximo_)),
      arbol_(static_cast<size_t>(capacidad_) + 1, 0),
      lugarEn_(static_cast<size_t>(capacidad_), -1) {}

int64_t TDistanciasPila::OcupacionMaxima(int32_t maximo) {
    const int64_t posiciones = Capacidad(maximo);
    return posiciones * static_cast<int64_t>(sizeof(int32_t) + sizeof(int64_t));
}

// A Fenwick tree over positions, with nodes numbered from 1: position 4 updates nodes 5, 6, 8, 16
// and so on. The index is 64 bits wide because at the largest capacity, 2^30, the last step
// reaches 2^31.
void TDistanciasPila::Marcar(int32_t posicion, int32_t cambio) {
    for (int64_t i = int64_t{posicion} + 1; i <= capacidad_; i += i & -i)
        arbol_[static_cast<size_t>(i)] += cambio;
}

// Counts the marks at positions 0 to posicion, both included; for position 4 it adds nodes 5 and
// 4.
int32_t TDistanciasPila::MarcasHasta(int32_t posicion) const {
    int32_t suma = 0;
    for (int64_t i = int64_t{posicion} + 1; i > 0; i -= i & -i)
        suma += arbol_[static_cast<size_t>(i)];
    return suma;
}

// Each block remembered has one mark, at the position of its latest use, so the marks after it
// count the distinct blocks used since. For A B C B A, the second B finds one newer mark (C) and
// the second A finds two (C and B). The result is cut at maximo_, which is also what a first use
// returns.
int32_t TDistanciasPila::Usar(int64_t lugar) {
    const auto indice = static_cast<size_t>(lugar);
    if (indice >= posicionDe_.size()) {
        // Grows by whole pages, as places are handed out: place 5000 makes the table 8192 long.
        const int64_t paginas = lugar / kLugaresPorPagina + 1;
        posicionDe_.resize(static_cast<size_t>(paginas * kLugaresPorPagina), -1);
    }
    int32_t distancia = maximo_;
    if (const int32_t anterior = posicionDe_[indice]; anterior >= 0) {
        distancia = std::min(maximo_, marcas_ - MarcasHasta(anterior));
        Marcar(anterior, -1);
        lugarEn_[static_cast<size_t>(anterior)] = -1;
        --marcas_;
    }
    // Comes after the block's old mark is removed, so that mark does not take one of the maximo_
    // places kept. At least half the positions are free afterwards, so siguiente_ is valid again.
    if (siguiente_ == capacidad_) Renumerar();
    Marcar(siguiente_, 1);
    lugarEn_[static_cast<size_t>(siguiente_)] = lugar;
    posicionDe_[indice] = siguiente_++;
    ++marcas_;
    return distancia;
}

// Keeps the maximo newest marks, forgetting the older ones (their blocks are at a distance of
// maximo or more until they are used again), and moves them to positions 0, 1, ... in order.
void TDistanciasPila::Renumerar() {
    int32_t quedan = std::min(marcas_, maximo_);
    // From newest to oldest, so the marks dropped are the oldest ones. Their blocks go back to -1
    // and will answer maximo_, like a first use.
    for (int32_t p = siguiente_ - 1; p >= 0; --p) {
        int64_t& lugar = lugarEn_[static_cast<size_t>(p)];
        if (lugar < 0) continue;
        if (quedan > 0) {
            --quedan;
        } else {
            posicionDe_[static_cast<size_t>(lugar)] = -1;
            lugar = -1;
        }
    }
    int32_t n = 0;
    // n never passes p, so a move cannot overwrite a mark still to be read. Clearing p before
    // writing n matters when both are the same position.
    for (int32_t p = 0; p < siguiente_; ++p) {
        const int64_t lugar = lugarEn_[static_cast<size_t>(p)];
        if (lugar < 0) continue;
        lugarEn_[static_cast<size_t>(p)] = -1;
        lugarEn_[static_cast<size_t>(n)] = lugar;
        posicionDe_[static_cast<size_t>(lugar)] = n++;
    }
    // A 1 at positions 0 .. n-1: each node holds the count of its range that lies below n.
    for (int32_t i = 1; i <= capacidad_; ++i) {
        const int32_t desde = i - (i & -i);  // the node covers positions desde .. i-1
        // Rebuilds the tree in one linear sweep. With n = 5, node 8 covers positions 0 to 7 and
        // gets 5, while node 6 covers 4 and 5 and gets 1.
        arbol_[static_cast<size_t>(i)] = std::clamp(n - desde, 0, i & -i);
    }
    marcas_ = n;
    siguiente_ = n;
}

// TCurvaFallos.

namespace {

// The blocks one size holds, checked as the configuration checks a cache's size.
int32_t bloquesDe(const TNivelCurva& nivel, int32_t tamanio) {
    if (tamanio < 1 || tamanio % nivel.tamBloque != 0) {
        throw std::invalid_argument("El tamaño " + std::to_string(tamanio) +
                                    " no es múltiplo del tamaño de bloque");
    }
    const int32_t bloques = tamanio / nivel.tamBloque;
    // The blocks must fill whole sets, since the constructor divides them by the ways to get the
    // number of sets.
    if (nivel.organizacion == Organizacion::AsociativaConjuntos && bloques % nivel.vias != 0) {
        throw std::invalid_argument("El tamaño " + std::to_string(tamanio) +
                                    " no es múltiplo del tamaño de bloque por las vías");
    }
    return bloques;
}

int32_t viasDe(const TNivelCurva& nivel, int32_t bloques) {
    switch (nivel.organizacion) {
        case Organizacion::MapeoDirecto:
            return 1;
        case Organizacion::AsociativaConjuntos:
            return nivel.vias;
        case Organizacion::AsociativaTotal:
            return bloques;
    }
    return 1;
}

TNivelCurva revisado(const TNivelCurva& nivel) {
    if (nivel.tamBloque < 1) throw std::invalid_argument("El tamaño de bloque debe ser al menos 1");
    if (nivel.organizacion == Organizacion::AsociativaConjuntos && nivel.vias < 1) {
        throw std::invalid_argument("Las vías deben ser al menos 1");
    }
    if (auto motivo = sinPasadaUnica(nivel))
        throw std::invalid_argument("Sin pasada única: " + *motivo);
    return nivel;
}

}  // namespace

// Throws std::invalid_argument for a level or size it cannot follow. The results of Fallos keep
// the order of tamanios, repeated sizes included. The distances need just one structure, cut at
// the largest size, because a distance cut there still compares correctly with the smaller ones.
TCurvaFallos::TCurvaFallos(const TNivelCurva& nivel, const std::vector<int32_t>& tamanios)
    : nivel_(revisado(nivel)),
      total_(nivel.organizacion == Organizacion::AsociativaTotal),
      divisorBloque_(nivel.tamBloque) {
    int32_t maximo = 1;
    for (const int32_t tamanio : tamanios) {
        const int32_t bloques = bloquesDe(nivel_, tamanio);
        bloquesPorTamanio_.push_back(bloques);
        maximo = std::max(maximo, bloques);
        if (total_) continue;
        const int32_t vias = viasDe(nivel_, bloques);
        conjuntos_.push_back(TConjuntos{TDivisor(bloques / vias), bloques,
                                        std::vector<int32_t>(static_cast<size_t>(bloques), -1)});
    }
    if (usaDistancias()) {
        pedidos_.emplace();
        distancias_.emplace(maximo);
    }
    // One bucket more than the largest size: the last one collects the reuses at a distance of
    // maximo or more, which miss in all the sizes.
    if (total_) histograma_.assign(static_cast<size_t>(maximo) + 1, 0);
}

// Raises a size or block below 1 to usable values instead of throwing, so it can be asked before
// the constructor checks them.
int64_t TCurvaFallos::OcupacionMaxima(const TNivelCurva& nivel,
                                      const std::vector<int32_t>& tamanios) {
    int64_t bytes = 0;
    int32_t maximo = 1;
    for (const int32_t tamanio : tamanios) {
        const int32_t bloques = std::max(tamanio / std::max(nivel.tamBloque, 1), 1);
        maximo = std::max(maximo, bloques);
        if (nivel.organizacion != Organizacion::AsociativaTotal) {
            bytes += int64_t{bloques} * static_cast<int64_t>(sizeof(int32_t)) +
                     static_cast<int64_t>(sizeof(TConjuntos));
        }
    }
    if (nivel.organizacion == Organizacion::AsociativaTotal || nivel.clasificar) {
        bytes += TDistanciasPila::OcupacionMaxima(maximo);
    }
    if (nivel.organizacion == Organizacion::AsociativaTotal) {
        bytes += (int64_t{maximo} + 1) * static_cast<int64_t>(sizeof(int64_t));
    }
    return bytes;
}

// Vias fixes the number of ways at compile time, and 0 takes it from the level. Each set is a run
// of vias entries ordered from most to least recently used, with -1 for free ways, so the entry to
// replace is the last one.
template <int32_t Vias>
void TCurvaFallos::AccederConjuntos(int32_t bloque, bool ubicar, bool antes, int32_t distancia) {
    const int32_t vias = Vias > 0 ? Vias : nivel_.vias;
    const bool clasificar = nivel_.clasificar && antes;
    for (TConjuntos& t : conjuntos_) {
        int32_t* pila = t.pilas.data() + static_cast<size_t>(t.cantConjuntos.Resto(bloque)) *
                                             static_cast<size_t>(vias);
        int32_t en = 0;
        while (en < vias && pila[en] != bloque) ++en;
        if (en < vias) {  // a hit: the block goes to the top of its set
            // Shifts the entries above the hit down by one: in [7, 3, 9], a hit on 9 leaves [9, 7,
            // 3].
            std::copy_backward(pila, pila + en, pila + en + 1);
            pila[0] = bloque;
            continue;
        }
        ++t.fallos;
        // A distance below the size's blocks means a fully associative LRU cache of that size
        // would still hold the block. At distance 5, a miss is a conflict for 8 blocks and a
        // capacity miss for 4.
        if (clasificar && distancia < t.bloques) ++t.conflicto;
        if (ubicar) {  // over the least recently used way, or the first one free
            std::copy_backward(pila, pila + vias - 1, pila + vias);
            pila[0] = bloque;
        }
    }
}

void TCurvaFallos::Acceso(int32_t direccion, bool escritura) {
    ++accesos_;
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    // The block is already on top in all sizes, so this is a hit everywhere and changes no order.
    // The access has been counted by now, and the missing distance of 0 alters no result, since
    // sizes have at least 1 block.
    if (ultimoEnTodos_ && bloque == ultimoBloque_) return;
    const bool ubicar = !escritura || nivel_.ubicaEnEscritura;
    ultimoBloque_ = bloque;
    // After a write that does not place, some sizes may lack the block, so the next access to it
    // must go the long way.
    ultimoEnTodos_ = ubicar;

    bool antes = true;
    int32_t distancia = 0;
    if (usaDistancias()) {
        const TRegistroBloques::TMarca marca = pedidos_->Marcar(bloque);
        antes = marca.antes;
        distancia = distancias_->Usar(marca.lugar);
        if (!antes) ++obligatorios_;
    }
    if (total_) {
        // First uses are left out of the histogram because obligatorios_ already counts them, and
        // Fallos adds the two.
        if (antes) ++histograma_[static_cast<size_t>(distancia)];
        return;
    }
    if (nivel_.organizacion == Organizacion::MapeoDirecto) {
        AccederConjuntos<1>(bloque, ubicar, antes, distancia);
    } else {
        AccederConjuntos<0>(bloque, ubicar, antes, distancia);
    }
}

std::vector<TFallosTamanio> TCurvaFallos::Fallos() const {
    std::vector<TFallosTamanio> fallos(bloquesPorTamanio_.size());
    // Fully associative: the uses at a distance of d or more, for every d.
    std::vector<int64_t> desde(histograma_.size() + 1, 0);
    // Sums from the end, so one sweep serves all sizes. With buckets [4, 2, 1, 3], a size of 2
    // blocks misses 1 + 3 = 4 reuses.
    for (size_t d = histograma_.size(); d-- > 0;) desde[d] = desde[d + 1] + histograma_[d];
    for (size_t i = 0; i < fallos.size(); ++i) {
        TFallosTamanio& f = fallos[i];
        f.accesos = accesos_;
        if (total_) {
            f.capacidad = desde[static_cast<size_t>(bloquesPorTamanio_[i])];
            f.fallos = obligatorios_ + f.capacidad;
        } else {
            f.fallos = conjuntos_[i].fallos;
            f.conflicto = conjuntos_[i].conflicto;
            // What is neither compulsory nor conflict. Without classification the two subtracted
            // counts are 0 here, so this holds all the misses until it is cleared below.
            f.capacidad = f.fallos - obligatorios_ - f.conflicto;
        }
        if (nivel_.clasificar) {
            f.obligatorios = obligatorios_;
        } else {
            f.capacidad = 0;
            f.conflicto = 0;
        }
    }
    return fallos;
}

}  // namespace piramide
