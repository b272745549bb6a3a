// From the byte addresses of a trace of another simulator to this hierarchy's word addresses: the
// byte address divided by the word size (integer division), then reduced modulo the address range
// (the disk's capacity in words), as the file generator reduces the addresses of an address file.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "modelo/Divisor.h"

namespace piramide {

class TConversionBytes {
  public:
    // A word size or a range below 1 counts as 1.
    TConversionBytes(int32_t tamPalabra, int32_t rango)
        : palabra_(std::max(tamPalabra, 1)), rango_(std::max(rango, 1)) {
        const auto tam = static_cast<uint32_t>(std::max(tamPalabra, 1));
        const auto cantidad = static_cast<uint32_t>(std::max(rango, 1));
        potencias_ = std::has_single_bit(tam) && std::has_single_bit(cantidad);
        desplazamiento_ = std::countr_zero(tam);
        mascara_ = cantidad - 1;
    }

    int32_t palabra(uint64_t byte) const {
        // The usual sizes are powers of two: a shift and a mask.
        if (potencias_) return static_cast<int32_t>((byte >> desplazamiento_) & mascara_);
        return static_cast<int32_t>(rango_.Resto(palabra_.Cociente(byte)));
    }

  private:
    TDivisorAncho palabra_;
    TDivisorAncho rango_;
    bool potencias_ = false;
    int desplazamiento_ = 0;
    uint64_t mascara_ = 0;
};

}  // namespace piramide
