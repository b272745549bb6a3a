/*
 * Reduces a typed text to a plain form, so that two answers can be compared with simple string
 * equality. It trims the ends, then folds accents and case in one pass over the UTF-8 bytes, and
 * finally joins runs of spaces.
 */
#include "ejercicio/TextoRespuesta.h"

#include <cctype>

namespace piramide {

std::string normalizarTexto(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) {
        texto.remove_suffix(1);
    }
    std::string salida;
    for (size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // 0xC3 opens a two-byte UTF-8 letter: "á" is C3 A1 and "Á" is C3 81, and both become "a".
        // The bound keeps a lone C3 at the end from reading past the text.
        if (c == 0xC3 && i + 1 < texto.size()) {
            const unsigned char d = static_cast<unsigned char>(texto[i + 1]);
            const char* sin = nullptr;
            switch (d) {
                case 0xA1:
                case 0x81:
                    sin = "a";
                    break;
                case 0xA9:
                case 0x89:
                    sin = "e";
                    break;
                case 0xAD:
                case 0x8D:
                    sin = "i";
                    break;
                case 0xB3:
                case 0x93:
                    sin = "o";
                    break;
                case 0xBA:
                case 0x9A:
                case 0xBC:
                case 0x9C:
                    sin = "u";
                    break;
                case 0xB1:
                case 0x91:
                    sin = "n";
                    break;
                default:
                    break;
            }
            if (sin != nullptr) {
                salida += sin;
                // Skips the second byte; the loop's own increment skips the first.
                ++i;
                continue;
            }
        }
        // Other bytes pass one by one, as unsigned char because tolower is undefined for negative
        // values.
        salida += static_cast<char>(std::tolower(c));
    }
    // Inner runs of spaces count as one.
    std::string unida;
    for (const char c : salida) {
        // Tabs and line breaks also become a single space.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!unida.empty() && unida.back() != ' ') unida += ' ';
        } else {
            unida += c;
        }
    }
    return unida;
}

}  // namespace piramide
