// Write policies of a cache. The write-hit family says what a write to a resident block does and
// which address must then be written to the next level (-1 = nothing); the write-miss family
// decides whether a write miss places the block. Write-back state lives in the blocks' modificado.
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Bloque.h"

namespace piramide {

class TStrategyEscritura {
  public:
    TStrategyEscritura() = default;
    virtual ~TStrategyEscritura() = default;
    TStrategyEscritura(const TStrategyEscritura&) = delete;
    TStrategyEscritura& operator=(const TStrategyEscritura&) = delete;

    virtual std::string_view nombre() const = 0;  // the choice text that builds it
};

class TEscritAcierto : public TStrategyEscritura {
  public:
    // A block just displaced: the address to write back, or -1.
    virtual int32_t Desalojar(const TBloque& victima) const = 0;
    // A resident block was just written.
    virtual void Modificar(TBloque& bloque) const;
    // A write miss placed bloque and displaced victima.
    virtual int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const = 0;
    // A write to bloque that displaced nothing.
    virtual int32_t Propagar(const TBloque& bloque) const = 0;
};

class TEscrituraDirecta : public TEscritAcierto {
  public:
    int32_t Desalojar(const TBloque& victima) const override;
    int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const override;
    int32_t Propagar(const TBloque& bloque) const override;
    static constexpr std::string_view kNombre = "Escritura directa";
    std::string_view nombre() const override { return kNombre; }
};

class TPostescritura : public TEscritAcierto {
  public:
    int32_t Desalojar(const TBloque& victima) const override;
    void Modificar(TBloque& bloque) const override;
    int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const override;
    int32_t Propagar(const TBloque& bloque) const override;
    static constexpr std::string_view kNombre = "Post escritura";
    std::string_view nombre() const override { return kNombre; }
};

class TEscritFallo : public TStrategyEscritura {
  public:
    // 1 = a write miss places the block, 0 = it does not.
    virtual uint8_t Ubicar() const = 0;
};

class TUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 1; }
    static constexpr std::string_view kNombre = "Ubicación en escritura";
    std::string_view nombre() const override { return kNombre; }
};

class TNoUbicacionEscritura : public TEscritFallo {
  public:
    uint8_t Ubicar() const override { return 0; }
    static constexpr std::string_view kNombre = "No ubicación en escritura";
    std::string_view nombre() const override { return kNombre; }
};

}  // namespace piramide
