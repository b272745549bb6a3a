// "LRU": the least recently used block of the group leaves. TLRU_AC serves set-associative
// caches (its group is one set), TLRU_AT fully associative ones (the whole cache).
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Reemplazo.h"

namespace piramide {

class TLRU_AC : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::LRU; }
};

class TLRU_AT : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::LRU; }
};

}  // namespace piramide
