// TDivisor: division and remainder by a fixed positive 32-bit divisor, truncating toward zero like
// C++'s own / and %, with a multiplication and a shift in place of the processor's divide. Every
// access maps its address through two or three such divisions, and a hardware divide in that
// chain also holds back the memory reads that depend on it.
//
// For 0 <= n < 2^31 and 1 <= d < 2^31, with l = ceil(log2 d) and m = floor(2^(31+l) / d) + 1,
// m * d lies in (2^(31+l), 2^(31+l) + 2^l], so floor(n / d) = floor(n * m / 2^(31+l)); n * m stays
// below 2^64. Negative numerators, which no valid address produces, take the hardware divide.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace piramide {

class TDivisor {
  public:
    explicit TDivisor(int32_t divisor) : divisor_(divisor) {
        if (divisor < 1) throw std::invalid_argument("Un divisor debe ser al menos 1.");
        int l = 0;
        while ((int64_t{1} << l) < divisor) ++l;
        desplazamiento_ = 31 + l;
        multiplicador_ = (uint64_t{1} << desplazamiento_) / static_cast<uint64_t>(divisor) + 1;
    }

    int32_t divisor() const { return divisor_; }

    int32_t Cociente(int32_t n) const {
        if (n < 0) return n / divisor_;
        return static_cast<int32_t>(CocienteNatural(static_cast<uint32_t>(n)));
    }
    // The same for an n known to lie in 0 .. 2^31 - 1, with no test of its sign.
    uint32_t CocienteNatural(uint32_t n) const {
        return static_cast<uint32_t>((static_cast<uint64_t>(n) * multiplicador_) >> desplazamiento_);
    }
    int32_t Resto(int32_t n) const {
        if (n < 0) return n % divisor_;
        return n - Cociente(n) * divisor_;
    }

  private:
    int32_t divisor_;
    int desplazamiento_ = 31;
    uint64_t multiplicador_ = 0;
};

// TDivisorAncho: the same for 64-bit numerators (the byte addresses of a trace), unsigned, by a
// divisor of 1 to 2^31 - 1. With m = floor(2^96 / d) + 1, n * m / 2^96 exceeds n / d by less than
// 2^-32 <= 1 / d, so its floor is floor(n / d); m takes 97 bits, so it is kept in two halves.
class TDivisorAncho {
    __extension__ typedef unsigned __int128 Doble;  // the compilers' 128-bit integer

  public:
    explicit TDivisorAncho(int32_t divisor) : divisor_(static_cast<uint64_t>(divisor)) {
        if (divisor < 1) throw std::invalid_argument("Un divisor debe ser al menos 1.");
        const Doble m = ((static_cast<Doble>(1) << 96) / divisor_) + 1;
        bajo_ = static_cast<uint64_t>(m);
        alto_ = static_cast<uint64_t>(m >> 64);
    }

    uint64_t Cociente(uint64_t n) const {
        const auto acarreo = static_cast<uint64_t>((static_cast<Doble>(n) * bajo_) >> 64);
        return static_cast<uint64_t>(((static_cast<Doble>(n) * alto_) + acarreo) >> 32);
    }
    uint64_t Resto(uint64_t n) const { return n - Cociente(n) * divisor_; }

  private:
    uint64_t divisor_;
    uint64_t bajo_ = 0;
    uint64_t alto_ = 0;
};

}  // namespace piramide
