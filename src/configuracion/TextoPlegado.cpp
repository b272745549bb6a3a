#include "configuracion/TextoPlegado.h"

namespace piramide {

namespace {

// The letter that an accented vowel or "Ñ" folds to, as the second byte of its two-byte UTF-8
// form after 0xC3; nullptr for any other.
const char* plegada(unsigned char segundo) {
    switch (segundo) {
        case 0xA1:  // á
        case 0x81:  // Á
            return "a";
        case 0xA9:  // é
        case 0x89:  // É
            return "e";
        case 0xAD:  // í
        case 0x8D:  // Í
            return "i";
        case 0xB3:  // ó
        case 0x93:  // Ó
            return "o";
        case 0xBA:  // ú
        case 0x9A:  // Ú
        case 0xBC:  // ü
        case 0x9C:  // Ü
            return "u";
        case 0xB1:  // ñ
        case 0x91:  // Ñ
            return "\xC3\xB1";
        default:
            return nullptr;
    }
}

}  // namespace

std::string sinMayusculasNiTildes(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < texto.size()) {
            if (const char* letra = plegada(static_cast<unsigned char>(texto[i + 1]))) {
                salida += letra;
                ++i;
                continue;
            }
        }
        salida += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return salida;
}

}  // namespace piramide
