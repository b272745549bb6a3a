// Hexadecimal addresses of up to 64 bits, as the trace formats of other simulators write them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace piramide {

inline bool esHexadecimal(unsigned char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
inline uint64_t valorHexadecimal(unsigned char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

namespace detalle {

// The leading hexadecimal digits of eight bytes (the first in the lowest byte): how many, and
// their value. Every byte is classified at once, so a line costs no branch per digit.
inline int hexadecimalesDeOcho(uint64_t bytes, uint64_t& valor) {
    constexpr uint64_t uno = 0x0101010101010101ull;
    constexpr uint64_t alto = 0x8080808080808080ull;
    // A byte below 0x80 is within [a, b] when adding 0x80 - a sets its top bit and adding
    // 0x7F - b does not; no sum carries into the next byte.
    const auto entre = [&](uint64_t x, unsigned a, unsigned b) {
        return (x + (0x80 - a) * uno) & ~(x + (0x7F - b) * uno) & ~bytes & alto;
    };
    const uint64_t bajo = bytes & 0x7F7F7F7F7F7F7F7Full;
    const uint64_t cifra = entre(bajo, '0', '9');
    const uint64_t letra = entre(bajo | 0x2020202020202020ull, 'a', 'f');  // either case
    const uint64_t otro = ~(cifra | letra) & alto;
    // A digit's low four bits are its value; a letter's, plus 9. Each byte then joins the one
    // before it (the more significant digit): the pairs of the digits depend on no byte above
    // them, so the other bytes are left out afterwards, by moving the pairs to the top bytes.
    const uint64_t pares =
        ((bytes & 0x0F0F0F0F0F0F0F0Full) + (letra >> 7) * 9) * (16 * 256 + 1);
    constexpr uint64_t kPares = 0x00FF00FF00FF00FFull;
    // Fours and eights, in place, by one multiplication each.
    const auto valorDePares = [](uint64_t v) {
        v = ((v * (256 * 65536 + 1)) >> 16) & 0x0000FFFF0000FFFFull;
        return (v * ((uint64_t{65536} << 32) + 1)) >> 32;
    };
    if (otro == 0) {
        valor = valorDePares((pares >> 8) & kPares);
        return 8;
    }
    const auto bit = static_cast<unsigned>(std::countr_zero(otro));  // 8 * digits + 7
    valor = valorDePares((pares << (bit ^ 63)) & kPares);             // no digit gives 0
    return static_cast<int>(bit / 8);
}

inline uint64_t ochoBytes(const unsigned char* q) {
    uint64_t bytes;
    std::memcpy(&bytes, q, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    return bytes;
}

}  // namespace detalle

// The leading hexadecimal digits of q and their value, for the usual line of a trace: up to 16
// digits; 17 when a 17th follows (too long for this path, which then leaves the line to the
// careful one). q must have 17 readable bytes.
inline int leerHexadecimalRapido(const unsigned char* q, uint64_t& valor) {
    uint64_t primeros = 0;
    const int n = detalle::hexadecimalesDeOcho(detalle::ochoBytes(q), primeros);
    // Most addresses take at most eight digits: one byte tells whether more follow.
    if (n < 8 || !esHexadecimal(q[8])) {
        valor = primeros;
        return n;
    }
    uint64_t siguientes = 0;
    const int m = detalle::hexadecimalesDeOcho(detalle::ochoBytes(q + 8), siguientes);
    valor = m == 0 ? primeros : (primeros << (4 * m)) | siguientes;
    if (m == 8 && esHexadecimal(q[16])) return 17;
    return 8 + m;
}

// How reading an address from a line's text went.
enum class LecturaHexadecimal { Bien, Falta, NoHexadecimal, Excede };

// The hexadecimal digits at texto[i] (leading zeros allowed, any number), advancing i past them.
// Falta when none is there and the text ends; NoHexadecimal when something else is there.
inline LecturaHexadecimal leerHexadecimal(std::string_view texto, size_t& i, uint64_t& valor) {
    const size_t inicio = i;
    int significativas = 0;
    valor = 0;
    for (; i < texto.size() && esHexadecimal(static_cast<unsigned char>(texto[i])); ++i) {
        if (significativas == 0 && texto[i] == '0') continue;
        if (++significativas > 16) return LecturaHexadecimal::Excede;
        valor = valor << 4 | valorHexadecimal(static_cast<unsigned char>(texto[i]));
    }
    if (i > inicio) return LecturaHexadecimal::Bien;
    return i == texto.size() ? LecturaHexadecimal::Falta : LecturaHexadecimal::NoHexadecimal;
}

}  // namespace piramide
