// "Aleatoria": a block of the group drawn at random leaves, the shared source reseeded from the
// clock at assembly. TAleatorio_AC for set-associative caches, TAleatorio_AT for fully associative.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Reemplazo.h"

namespace piramide {

// Sembrar reseeds the shared source from the clock.
class TAleatorio_AC : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::Aleatoria; }
};

class TAleatorio_AT : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::Aleatoria; }
};

}  // namespace piramide
