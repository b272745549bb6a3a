#include "pedidos/LectorPedidos.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

#include "archivos/LecturaNumeros.h"
#include "pedidos/LineaMala.h"

namespace piramide {

namespace {

constexpr unsigned char kFinDeArchivo = 26;  // Ctrl+Z
constexpr size_t kMuestra = kMuestraLinea;
constexpr unsigned char kMarcaOrden[] = {0xEF, 0xBB, 0xBF};  // UTF-8 byte order mark
constexpr int64_t kMaximaDireccion = std::numeric_limits<int32_t>::max();

bool esCifra(unsigned char c) { return c >= '0' && c <= '9'; }
bool terminaLinea(unsigned char c) { return c == '\n' || c == '\r' || c == kFinDeArchivo; }

// The leading decimal digits of q, at most ten, and their value. q must have 16 readable bytes.
// The first eight bytes are tested and converted together, eight bits per digit, so the usual
// address costs no branch per digit.
int leerCifras(const unsigned char* q, int64_t& valor) {
    uint64_t bytes;
    std::memcpy(&bytes, q, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    const uint64_t t = bytes ^ 0x3030303030303030ull;  // a digit becomes 0 .. 9
    const uint64_t noCifra =
        (t & 0xF0F0F0F0F0F0F0F0ull) |
        (((t & 0x0F0F0F0F0F0F0F0Full) + 0x0606060606060606ull) & 0x1010101010101010ull);
    const int cifras = noCifra == 0 ? 8 : std::countr_zero(noCifra) / 8;
    uint64_t v = 0;
    if (cifras > 0) {
        // The digits to the top bytes, zeros before them, then pairs, fours and eights combined.
        v = t << (8 * (8 - cifras));
        v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
        v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
        v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFull;
    }
    int n = cifras;
    if (n == 8) {
        for (; n < 10 && esCifra(q[n]); ++n) v = v * 10 + (q[n] - '0');
    }
    valor = static_cast<int64_t>(v);
    return n;
}

}  // namespace

TLectorPedidos::TLectorPedidos(std::istream& entrada, size_t tamBloque, std::string origen)
    : bloques_(entrada, tamBloque, std::move(origen)) {}

bool TLectorPedidos::cargar() {
    if (bloques_.cargar()) return true;
    if (bloques_.error) error_ = bloques_.error;
    return false;
}

void TLectorPedidos::agregar(unsigned char c) {
    if (muestra_.size() < kMuestra) muestra_.push_back(static_cast<char>(c));
    if (largo_ == 0) {
        if (esCifra(c)) {
            tipo_ = c - '0';
        } else {
            motivo_ = Motivo::Tipo;
        }
    } else if (largo_ >= 2 && motivo_ == Motivo::Ninguno) {
        // The second byte is a separator, whatever it is.
        if (!esCifra(c)) {
            motivo_ = Motivo::Cifras;
        } else {
            direccion_ = direccion_ * 10 + (c - '0');
            if (direccion_ > kMaximaDireccion) motivo_ = Motivo::Excede;
        }
    }
    ++largo_;
}

void TLectorPedidos::saltarMarca() {
    marcaRevisada_ = true;
    int iguales = 0;
    while (iguales < 3) {
        if (bloques_.p == bloques_.fin && !cargar()) {
            agotado_ = true;
            break;
        }
        if (static_cast<unsigned char>(*bloques_.p) != kMarcaOrden[iguales]) break;
        ++bloques_.p;
        ++iguales;
    }
    if (iguales == 3) return;
    // Not a mark: its bytes read so far are the first line's.
    for (int i = 0; i < iguales; ++i) agregar(kMarcaOrden[i]);
}

bool TLectorPedidos::cerrarLinea(TPedido& pedido) {
    ++numero_;
    const bool vacia = largo_ == 0;
    const Motivo motivo = motivo_;
    const TPedido leido{tipo_, static_cast<int32_t>(direccion_)};
    if (motivo != Motivo::Ninguno) {
        const char* texto =
            motivo == Motivo::Tipo     ? "el primer carácter debe ser la cifra del tipo de pedido"
            : motivo == Motivo::Cifras ? "la dirección debe tener solo cifras decimales"
                                       : "la dirección excede 2147483647";
        error_ = mensajeLineaMala(numero_, muestra_,
                                  static_cast<uint64_t>(largo_) > muestra_.size(), texto);
    }
    largo_ = 0;
    tipo_ = 0;
    direccion_ = 0;
    motivo_ = Motivo::Ninguno;
    muestra_.clear();
    if (vacia || motivo != Motivo::Ninguno) return false;
    pedido = leido;
    return true;
}

bool TLectorPedidos::siguiente(TPedido& pedido) { return leer({&pedido, 1}) == 1; }

size_t TLectorPedidos::leer(std::span<TPedido> destino) {
    size_t n = 0;
    if (error_) return 0;
    while (n < destino.size()) {
        // The usual lines, whole in the block: digit, separator, up to ten digits, LF, CR or
        // CRLF. The block's position stays in a register meanwhile.
        if (marcaRevisada_ && !saltarLF_ && largo_ == 0) {
            const char* p = bloques_.p;
            const char* const fin = bloques_.fin;
            int64_t numero = numero_;
            while (n < destino.size() && fin - p >= 16) {
                const auto* q = reinterpret_cast<const unsigned char*>(p);
                if (!esCifra(q[0]) || terminaLinea(q[1])) break;
                int64_t direccion = 0;
                const int cifras = 2 + leerCifras(q + 2, direccion);
                const unsigned char final = q[cifras];
                if ((final != '\n' && final != '\r') || direccion > kMaximaDireccion) break;
                ++numero;
                destino[n++] = {q[0] - '0', static_cast<int32_t>(direccion)};
                // At most 13 bytes were read: the one after the end is still in the block.
                p += cifras + 1 + (final == '\r' && q[cifras + 1] == '\n');
            }
            bloques_.p = p;
            numero_ = numero;
            if (n == destino.size()) break;
        }
        if (!leerLento(destino[n])) break;
        ++n;
    }
    return n;
}

bool TLectorPedidos::leerLento(TPedido& pedido) {
    if (!marcaRevisada_) [[unlikely]] {
        saltarMarca();
    }
    while (true) {
        if (bloques_.p == bloques_.fin && (agotado_ || !cargar())) {
            agotado_ = true;
            if (error_) return false;  // a failed read: the line it cut is not a line
            // The file's end also ends its last line.
            return largo_ > 0 && cerrarLinea(pedido);
        }
        if (saltarLF_) {
            saltarLF_ = false;
            if (*bloques_.p == '\n') {
                ++bloques_.p;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*bloques_.p++);
        if (c == kFinDeArchivo) {
            agotado_ = true;
            bloques_.p = bloques_.fin;
            return largo_ > 0 && cerrarLinea(pedido);
        }
        if (c == '\n' || c == '\r') {
            saltarLF_ = c == '\r';
            if (cerrarLinea(pedido)) return true;
            if (error_) return false;
            continue;
        }
        agregar(c);
        // A bad line is refused once its start to show, and whether more follows, is known:
        // its end may be gigabytes away or never come.
        if (motivo_ != Motivo::Ninguno && static_cast<uint64_t>(largo_) > kMuestra) {
            cerrarLinea(pedido);
            return false;
        }
    }
}

}  // namespace piramide
