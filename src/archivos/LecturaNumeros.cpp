/*
 * Turns typed digits into 32-bit integers and arbitrary bytes into UTF-8 that can be shown. Both
 * number readers share one accumulator, which works in 64 bits against the limit its caller gives,
 * and they report a refusal as an empty optional. The message for a refused text is built apart,
 * from its cleaned form.
 */
#include "archivos/LecturaNumeros.h"

#include <limits>

namespace piramide {

bool soloCifras(std::string_view texto) {
    for (const char c : texto) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

namespace {

// Digits to a magnitude, stopping once it passes limite so long texts cannot overflow.
std::optional<int64_t> magnitud(std::string_view cifras, int64_t limite) {
    if (cifras.empty() || !soloCifras(cifras)) return std::nullopt;
    int64_t valor = 0;
    for (const char c : cifras) {
        valor = valor * 10 + (c - '0');
        // Checked at every digit: with a limit near 2^31, valor is at most about ten times that
        // before the check. Leading zeros are accepted.
        if (valor > limite) return std::nullopt;
    }
    return valor;
}

}  // namespace

std::optional<int32_t> leerNatural(std::string_view texto) {
    const auto valor = magnitud(texto, std::numeric_limits<int32_t>::max());
    if (!valor) return std::nullopt;
    return static_cast<int32_t>(*valor);
}

std::optional<int32_t> leerEntero(std::string_view texto) {
    if (texto.starts_with('-')) {
        // The negative side reaches one further: "-2147483648" has the magnitude 2147483648, which
        // is negated in 64 bits before it is narrowed. A lone "-" leaves no digits and is refused.
        const int64_t limite = -static_cast<int64_t>(std::numeric_limits<int32_t>::min());
        const auto valor = magnitud(texto.substr(1), limite);
        if (!valor) return std::nullopt;
        return static_cast<int32_t>(-*valor);
    }
    return leerNatural(texto);
}

std::string mensajeConversion(std::string_view texto) {
    return "'" + textoVisible(texto) + "' no es un valor entero válido";
}

namespace {

// Length of the UTF-8 sequence starting at i, or 0 when the bytes there are not one.
size_t largoUtf8(std::string_view t, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    size_t largo = 0;
    uint32_t minimo = 0;
    uint32_t punto = 0;
    // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2, minimo = 0x80, punto = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3, minimo = 0x800, punto = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4, minimo = 0x10000, punto = c & 0x07u;
    } else {
        return 0;
    }
    if (i + largo > t.size()) return 0;
    for (size_t k = 1; k < largo; ++k) {
        if ((b(i + k) & 0xC0u) != 0x80u) return 0;
        punto = (punto << 6) | (b(i + k) & 0x3Fu);
    }
    // Refuses overlong forms and surrogates: E0 80 80 decodes to 0, below the minimum 0x800.
    if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return 0;
    return largo;
}

}  // namespace

std::string textoVisible(std::string_view texto, size_t maximo, bool sigue) {
    std::string visible;
    size_t caracteres = 0;
    for (size_t i = 0; i < texto.size();) {
        // Tested before the next character is taken, so a text of exactly maximo characters is not
        // cut. The count is of characters, not bytes.
        if (caracteres == maximo) {
            sigue = true;
            break;
        }
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            visible += (c < 0x20 && c != '\t') || c == 0x7F ? '?' : static_cast<char>(c);
            ++i;
        } else if (const size_t largo = largoUtf8(texto, i); largo > 0) {
            visible.append(texto.substr(i, largo));
            i += largo;
        } else if (c < 0xA0) {
            visible += '?';  // Latin-1 has control characters here too
            ++i;
        } else {
            // A Latin-1 byte, written as its two-byte UTF-8 form.
            visible += static_cast<char>(0xC0 | (c >> 6));
            // The byte E9 becomes C3 A9.
            visible += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
        ++caracteres;
    }
    if (sigue) visible += "...";
    return visible;
}

}  // namespace piramide
