// "LRU": the least recently used block of the group leaves. TLRU_AC serves set-associative
// caches (its group is one set), TLRU_AT fully associative ones (the whole cache). Both are final
// and their hooks are defined here, so an organisation that holds its policy as one of them
// updates the recency on every access without a virtual call.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Reemplazo.h"

namespace piramide {

namespace lru {

// Least recently used by recency. Each access of a group either uses one block (no two blocks of
// a group share a tag) or none; ageing resets the used block and adds 1 to every other, so a
// block's age is the number of the group's accesses since its last use: its recency. In a full
// group of two or more blocks every block was last used at a distinct access, so the ages are
// distinct and not all 0: the oldest block, the strictly greatest age (the first of equals, were
// there any), is the one alone at the head of the recency order. A one-block group gives its only
// slot. Ages counted one by one in 32 bits would wrap after 2^31 accesses without a use; recency
// never does.
inline void Actualizar(TRecencia grupo, int32_t usado) {
    if (usado >= 0) {
        grupo.Usar(usado);
    } else {
        grupo.Envejecer();
    }
}

inline int32_t ElegirVictima(TRecencia grupo) { return grupo.LineaMasAntigua(); }

}  // namespace lru

class TLRU_AC final : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override { lru::Actualizar(grupo, usado); }
    int32_t ElegirVictima(TRecencia grupo) override { return lru::ElegirVictima(grupo); }
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::LRU; }
};

class TLRU_AT final : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override { lru::Actualizar(grupo, usado); }
    int32_t ElegirVictima(TRecencia grupo) override { return lru::ElegirVictima(grupo); }
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::LRU; }
};

}  // namespace piramide
