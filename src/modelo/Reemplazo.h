// Replacement policies: which resident block leaves when the place for a new block is full.
// A set-associative or fully associative organisation calls Actualizar after every access, hit or
// miss, read or write, with the tag and set just mapped; it calls ElegirVictima only when the set
// (or the whole cache) is full. The _AC variants work within one set, the _AT variants on the
// whole cache. Ages live in the blocks; the random variants draw from the shared source.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"

namespace piramide {

class TStrategyReplace {
  public:
    // cantLineas: the candidates, ways of a set (_AC) or lines of the cache (_AT).
    explicit TStrategyReplace(int32_t cantLineas) : cantLineas_(cantLineas) {}
    virtual ~TStrategyReplace() = default;
    TStrategyReplace(const TStrategyReplace&) = delete;
    TStrategyReplace& operator=(const TStrategyReplace&) = delete;

    virtual void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto);
    // A slot number as stored in the blocks' linea, never a position in the list.
    virtual int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) = 0;

    int32_t cantLineas() const { return cantLineas_; }
    virtual std::string_view nombre() const = 0;  // the choice text that builds it

  private:
    int32_t cantLineas_;
};

class TLRU_AC : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "LRU"; }
};

class TLRU_AT : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "LRU"; }
};

// Reseeds the shared source from the clock when built.
class TAleatorio_AC : public TStrategyReplace {
  public:
    explicit TAleatorio_AC(int32_t cantLineas);
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Aleatoria"; }
};

class TAleatorio_AT : public TStrategyReplace {
  public:
    explicit TAleatorio_AT(int32_t cantLineas);
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Aleatoria"; }
};

// Sets the shared source to 34 when built, so the draws that follow are repeatable.
class TPseudoaleatorio_AC : public TStrategyReplace {
  public:
    explicit TPseudoaleatorio_AC(int32_t cantLineas);
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Pseudoaleatoria"; }
};

class TPseudoaleatorio_AT : public TStrategyReplace {
  public:
    explicit TPseudoaleatorio_AT(int32_t cantLineas);
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Pseudoaleatoria"; }
};

}  // namespace piramide
