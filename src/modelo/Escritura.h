// Write policies of a cache. The write-hit family says what a write to a resident block does and
// which address must then be written to the next level (-1 = nothing); the write-miss family
// decides whether a write miss places the block. Write-back state lives in the blocks' modificado.
// These are the families' roots; each choice is in a file of its own (EscrituraDirecta.h,
// Postescritura.h, UbicacionEscritura.h, NoUbicacionEscritura.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "modelo/Bloque.h"
#include "modelo/Elecciones.h"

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
    virtual EscrituraAcierto eleccion() const = 0;  // the choice that builds it
    std::string_view nombre() const;  // its text, as the configuration's list shows it
    // A block just displaced: the address to write back, or -1.
    virtual int32_t Desalojar(const TBloque& victima) const = 0;
    // A resident block was just written.
    virtual void Modificar(TBloque& bloque) const;
    // A write miss placed bloque and displaced victima.
    virtual int32_t Reemplazar(const TBloque& victima, const TBloque& bloque) const = 0;
    // A write to bloque that displaced nothing.
    virtual int32_t Propagar(const TBloque& bloque) const = 0;
};

class TEscritFallo : public TStrategyEscritura {
  public:
    virtual EscrituraFallo eleccion() const = 0;  // the choice that builds it
    std::string_view nombre() const;  // its text, as the configuration's list shows it
    // 1 = a write miss places the block, 0 = it does not.
    virtual uint8_t Ubicar() const = 0;
};

}  // namespace piramide
