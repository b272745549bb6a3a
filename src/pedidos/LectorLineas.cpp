/*
 * Splits a block-buffered byte stream into numbered lines. A line's leading bytes are copied into
 * one buffer, so a line cut by a block's end comes out whole. The position in the block, the
 * pending LF after a CR and the end-of-file flag carry over from call to call.
 */
#include "pedidos/LectorLineas.h"

namespace piramide {

namespace {

constexpr char kFinDeArchivo = 26;  // Ctrl+Z
constexpr std::string_view kMarcaOrden = "\xEF\xBB\xBF";

}  // namespace

TLectorLineas::TLectorLineas(std::istream& entrada, size_t tamBloque, std::string origen,
                             const TConversionBytes& conversion)
    : bloques_(entrada, tamBloque, std::move(origen)), conversion_(conversion) {}

bool TLectorLineas::haySiguiente() {
    if (bloques_.p != bloques_.fin) return true;
    if (agotado_ || !bloques_.cargar()) {
        agotado_ = true;
        // The first message stays: a later failed load does not replace one already set.
        if (bloques_.error && !error_) error_ = bloques_.error;
        return false;
    }
    return true;
}

bool TLectorLineas::tomarLinea(TLinea& linea) {
    muestra_.clear();
    bool hayLinea = false;  // a byte of it was read, or its end
    bool sigue = false;
    // The byte order mark is looked for in bytes beyond the sample's size.
    const size_t tope = enMarcha_ ? kMuestraLinea : kMuestraLinea + kMarcaOrden.size();
    while (true) {
        if (!haySiguiente()) {
            if (error_) return false;  // a failed read: the line it cut is not a line
            break;
        }
        if (saltarLF_) {
            saltarLF_ = false;
            // The LF may be in the next block, so the flag is tested only once a byte is there.
            if (*bloques_.p == '\n') {
                ++bloques_.p;
                continue;
            }
        }
        const char c = *bloques_.p;
        if (c == kFinDeArchivo) {
            agotado_ = true;
            // Dropping the block's remaining bytes matters, since haySiguiente looks at them
            // before agotado_.
            bloques_.p = bloques_.fin;
            break;
        }
        hayLinea = true;
        if (c == '\n' || c == '\r') {
            ++bloques_.p;
            saltarLF_ = c == '\r';
            break;
        }
        if (muestra_.size() == tope) {
            sigue = true;  // the byte stays for saltarResto
            break;
        }
        muestra_.push_back(c);
        ++bloques_.p;
    }
    // Ctrl+Z straight after a line end adds no line, while "ab" followed by Ctrl+Z still gives
    // "ab".
    if (!hayLinea) return false;
    ++numero_;
    // A view into muestra_, good until the next tomarLinea clears it.
    std::string_view texto = muestra_;
    if (!enMarcha_) {
        enMarcha_ = true;
        if (texto.starts_with(kMarcaOrden)) {
            texto.remove_prefix(kMarcaOrden.size());
        } else if (texto.size() > kMuestraLinea) {
            texto.remove_suffix(texto.size() - kMuestraLinea);
            sigue = true;
        }
    }
    linea = {texto, sigue};
    return true;
}

// numero_ stays as it is: tomarLinea already counted this line.
void TLectorLineas::saltarResto() {
    while (haySiguiente()) {
        const char c = *bloques_.p;
        if (c == kFinDeArchivo) {
            agotado_ = true;
            bloques_.p = bloques_.fin;
            return;
        }
        ++bloques_.p;
        if (c == '\n' || c == '\r') {
            saltarLF_ = c == '\r';
            return;
        }
    }
}

}  // namespace piramide
