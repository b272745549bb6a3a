/*
 * Copies requests from a list in memory behind a cursor, or folds another reader's addresses
 * inside the caller's buffer.
 */
#include "pedidos/LecturaLista.h"

#include <algorithm>

namespace piramide {

size_t TLecturaLista::leer(std::span<TPedido> destino) {
    const size_t n = std::min(destino.size(), pedidos_.size() - indice_);
    std::copy_n(pedidos_.begin() + static_cast<ptrdiff_t>(indice_), n, destino.begin());
    indice_ += n;
    return n;
}

size_t TLecturaReducida::leer(std::span<TPedido> destino) {
    const size_t n = lector_.leer(destino);
    // Touches just the n entries written; 70 with a range of 64 becomes 6.
    for (size_t i = 0; i < n; ++i) destino[i].direccion %= rango_;
    return n;
}

}  // namespace piramide
