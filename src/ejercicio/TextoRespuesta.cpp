/*
 * Brings a typed text to one comparable form: the ends are trimmed, the text is folded, and one
 * pass over the bytes joins space runs and replaces ñ.
 */
#include "ejercicio/TextoRespuesta.h"

#include <cctype>

#include "configuracion/TextoPlegado.h"

namespace piramide {

std::string normalizarTexto(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) {
        texto.remove_suffix(1);
    }
    const std::string plegado = sinMayusculasNiTildes(texto);
    // "ñ" counts as "n" in an answer; inner runs of spaces count as one.
    std::string unida;
    for (size_t i = 0; i < plegado.size(); ++i) {
        const char c = plegado[i];
        // ñ takes two bytes in UTF-8, so the extra ++i skips the second. On the last byte compare
        // sees a shorter piece, which cannot match.
        if (plegado.compare(i, 2, "\xC3\xB1") == 0) {
            unida += 'n';
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (!unida.empty() && unida.back() != ' ') unida += ' ';
        } else {
            unida += c;
        }
    }
    return unida;
}

}  // namespace piramide
