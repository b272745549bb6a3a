// Replacement policies: which resident block leaves when the place for a new block is full.
// The _AC variants serve set-associative caches (their group is one set), the _AT variants fully
// associative ones (their group is the whole cache). The least-recently-used variants keep no state
// of their own: they order the group they are handed by recency; the random variants draw from the
// shared source and look at nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Residentes.h"

namespace piramide {

class TStrategyReplace {
  public:
    // cantLineas: the candidates, ways of a set (_AC) or lines of the cache (_AT).
    explicit TStrategyReplace(int32_t cantLineas) : cantLineas_(cantLineas) {}
    virtual ~TStrategyReplace() = default;
    TStrategyReplace(const TStrategyReplace&) = delete;
    TStrategyReplace& operator=(const TStrategyReplace&) = delete;

    // Called by the organisation after every access, hit or miss, read or write, once the access
    // is done: grupo is the set (or the whole cache) of the address, usado the node of the block
    // that matched it, placed or found, or -1 when none did (a write miss that placed nothing).
    // Does nothing in the root.
    virtual void Actualizar(TRecencia grupo, int32_t usado);
    // Called only when the set (or the whole cache) is full, before the new block is placed: the
    // slot of the block to displace as stored in the blocks' linea (a way for _AC, a line for _AT).
    virtual int32_t ElegirVictima(TRecencia grupo) = 0;

    // The same rules stated over a plain list of blocks that carries its own ages, in placement
    // order: the definition the indexed hooks above reproduce. etiqueta and conjunto are those of
    // the address just accessed. A slot number as stored in linea, never a position in the list.
    virtual void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto);
    virtual int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) = 0;

    int32_t cantLineas() const { return cantLineas_; }
    virtual std::string_view nombre() const = 0;  // the choice text that builds it

  private:
    int32_t cantLineas_;
};

class TLRU_AC : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override;
    int32_t ElegirVictima(TRecencia grupo) override;
    void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "LRU"; }
};

class TLRU_AT : public TStrategyReplace {
  public:
    using TStrategyReplace::TStrategyReplace;
    void Actualizar(TRecencia grupo, int32_t usado) override;
    int32_t ElegirVictima(TRecencia grupo) override;
    void Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "LRU"; }
};

// Reseeds the shared source from the clock when built.
class TAleatorio_AC : public TStrategyReplace {
  public:
    explicit TAleatorio_AC(int32_t cantLineas);
    int32_t ElegirVictima(TRecencia grupo) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Aleatoria"; }
};

class TAleatorio_AT : public TStrategyReplace {
  public:
    explicit TAleatorio_AT(int32_t cantLineas);
    int32_t ElegirVictima(TRecencia grupo) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Aleatoria"; }
};

// Sets the shared source to 34 when built, so the draws that follow are repeatable.
class TPseudoaleatorio_AC : public TStrategyReplace {
  public:
    explicit TPseudoaleatorio_AC(int32_t cantLineas);
    int32_t ElegirVictima(TRecencia grupo) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Pseudoaleatoria"; }
};

class TPseudoaleatorio_AT : public TStrategyReplace {
  public:
    explicit TPseudoaleatorio_AT(int32_t cantLineas);
    int32_t ElegirVictima(TRecencia grupo) override;
    int32_t ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) override;
    std::string_view nombre() const override { return "Pseudoaleatoria"; }
};

}  // namespace piramide
