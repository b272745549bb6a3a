// "Pseudoaleatoria": as "Aleatoria", with the shared source set to a fixed seed at assembly, so
// runs repeat. TPseudoaleatorio_AC for set-associative caches, TPseudoaleatorio_AT for fully
// associative ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Reemplazo.h"

namespace piramide {

// Sembrar sets the shared source to 34, so the draws that follow are repeatable.
class TPseudoaleatorio_AC : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::Pseudoaleatoria; }
};

class TPseudoaleatorio_AT : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    PoliticaReemplazo eleccion() const override { return PoliticaReemplazo::Pseudoaleatoria; }
};

}  // namespace piramide
