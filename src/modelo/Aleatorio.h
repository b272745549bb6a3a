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
    static constexpr std::string_view kNombre = "Aleatoria";

    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    std::string_view nombre() const override { return kNombre; }
};

class TAleatorio_AT : public TStrategyReplace {
  public:
    static constexpr std::string_view kNombre = TAleatorio_AC::kNombre;

    using TStrategyReplace::TStrategyReplace;
    void Sembrar() const override;
    int32_t ElegirVictima(TRecencia grupo) override;
    std::string_view nombre() const override { return kNombre; }
};

}  // namespace piramide
