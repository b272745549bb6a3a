// Replacement policies: which resident block leaves when the place for a new block is full. This is
// the family's root; each choice is in a file of its own (LRU.h, Aleatorio.h, Pseudoaleatorio.h).
// The _AC variants serve set-associative caches (their group is one set), the _AT variants fully
// associative ones (their group is the whole cache); a direct-mapped cache has none. The
// least-recently-used variants keep no state of their own: they order the group they are handed by
// recency; the random variants draw from the shared source and look at nothing.
//
// When the organisation calls each hook:
//  - Actualizar: after every access, hit or miss, read or write, once the access is done.
//  - ElegirVictima: only when the set (or the whole cache) is full, before the new block is placed.
// And when assembly calls the last one:
//  - Sembrar: once the whole hierarchy is built, never on a refused one.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Elecciones.h"
#include "modelo/Residentes.h"

namespace piramide {

class TStrategyReplace {
  public:
    // cantLineas: the candidates, ways of a set (_AC) or lines of the cache (_AT).
    explicit TStrategyReplace(int32_t cantLineas) : cantLineas_(cantLineas) {}
    virtual ~TStrategyReplace() = default;
    TStrategyReplace(const TStrategyReplace&) = delete;
    TStrategyReplace& operator=(const TStrategyReplace&) = delete;

    // grupo: the set (or the whole cache) of the address; usado: the node of the block that matched
    // it, placed or found, or -1 when none did (a write miss that placed nothing). Does nothing in
    // the root.
    virtual void Actualizar(TRecencia grupo, int32_t usado);
    // The slot of the block to displace as stored in the blocks' linea (a way for _AC, a line for
    // _AT), never a position in a list.
    virtual int32_t ElegirVictima(TRecencia grupo) = 0;
    // Seeds the shared source as the policy asks. Does nothing in the root.
    virtual void Sembrar() const;

    int32_t cantLineas() const { return cantLineas_; }
    virtual PoliticaReemplazo eleccion() const = 0;  // the choice that builds it
    std::string_view nombre() const;  // its text, as the configuration's list shows it

  private:
    int32_t cantLineas_;
};

// A cache's replacement policy as its organisation calls it: when it is the LRU variant Variante,
// its hooks are called as that class (LRU.h), inline and without a virtual call.
template <class Variante>
class TReemplazoAsignado {
  public:
    void Asignar(TStrategyReplace* politica) {
        politica_ = politica;
        lru_ = dynamic_cast<Variante*>(politica);
    }
    void Actualizar(TRecencia grupo, int32_t usado) const {
        if (lru_ != nullptr) {
            lru_->Actualizar(grupo, usado);
        } else if (politica_ != nullptr) {
            politica_->Actualizar(grupo, usado);
        }
    }
    // The slot the policy names; -1 without a policy.
    int32_t ElegirVictima(TRecencia grupo) const {
        if (lru_ != nullptr) return lru_->ElegirVictima(grupo);
        return politica_ != nullptr ? politica_->ElegirVictima(grupo) : -1;
    }

  private:
    TStrategyReplace* politica_ = nullptr;
    Variante* lru_ = nullptr;
};

}  // namespace piramide
