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

// The usual line read in place: the kind digit, a separator, up to ten address digits and LF, CR
// or CRLF. The line is taken by eight bytes at a time, so the usual address costs no branch per
// digit: its digits are found by testing the eight bytes after the separator together, and turned
// into a number by three multiplications. Lines of any other shape (an empty one, a longer or bad
// address, a Ctrl+Z) are left for the careful path, which gives every message.
constexpr ptrdiff_t kLineaEnBloque = 16;  // bytes the line's reading may look at from its start
constexpr ptrdiff_t kMaximaLinea = 14;    // bytes the longest line taken in place has, CRLF included
static_assert(kMaximaLinea <= 16);

// Digits to a number, eight bits per digit, the first one in the lowest byte: pairs, fours and
// eights are combined in place, each by one multiplication. The pairs (juntarPares, of the digits
// 0 .. 9 in each byte of t) hold at each byte the byte and ten times the one below it; the pairs
// of even bytes, as masked by kPares, are the digits two by two.
constexpr uint64_t kPares = 0x00FF00FF00FF00FFull;
uint64_t juntarPares(uint64_t t) { return t * (10 * 256 + 1); }
uint64_t valorDePares(uint64_t pares) {
    pares = (pares * (100 * 65536 + 1)) >> 16;
    return ((pares & 0x0000FFFF0000FFFFull) * (10000 * (uint64_t{1} << 32) + 1)) >> 32;
}

// The line starting at q, when it is a usual one: its request, and the start of the next line in
// siguiente. q must have kLineaEnBloque readable bytes.
[[gnu::always_inline]] inline bool lineaUsual(const unsigned char* q, TPedido& pedido,
                                              const unsigned char*& siguiente) {
    const unsigned tipo = q[0] - unsigned{'0'};
    if (tipo > 9) return false;
    // The separator may be any byte that does not end the line; it is usually a space.
    if (q[1] != ' ' && terminaLinea(q[1])) return false;
    uint64_t bytes;
    std::memcpy(&bytes, q + 2, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    // Each digit becomes 0 .. 9; the lowest byte that is no digit gets its top bit set in noCifra
    // (it is either above '9', pushed to 0x80 or more by the addition, or below '0', borrowed
    // from). Carries and borrows go only upwards, from that byte on.
    const uint64_t t = bytes - 0x3030303030303030ull;
    const uint64_t noCifra = ((bytes + 0x4646464646464646ull) | t) & 0x8080808080808080ull;
    uint64_t direccion;
    const unsigned char* fin;  // the byte after the address
    if (noCifra != 0) [[likely]] {
        // Up to seven digits. Their pairs depend on no byte above them: moved to the top bytes,
        // with zeros before them, they are the address's (no digit at all gives a zero).
        const auto bit = static_cast<unsigned>(std::countr_zero(noCifra));  // 8 * digits + 7
        direccion = valorDePares((juntarPares(t) << (bit ^ 63)) & kPares);
        const size_t cifras = bit / 8;
        // The usual end, a LF, straight from the digits' count: the next line's start is what
        // the reading of each line waits for.
        if (q[2 + cifras] == '\n') [[likely]] {
            pedido = {static_cast<int32_t>(tipo), static_cast<int32_t>(direccion)};
            siguiente = q + 3 + cifras;
            return true;
        }
        fin = q + 2 + cifras;
    } else {
        // Eight digits, and a ninth and tenth; more are left for the careful path.
        direccion = valorDePares((juntarPares(t) >> 8) & kPares);
        for (fin = q + 10; fin < q + 12 && esCifra(*fin); ++fin) {
            direccion = direccion * 10 + (*fin - '0');
        }
        if (direccion > static_cast<uint64_t>(kMaximaDireccion)) return false;
    }
    if (*fin == '\n') [[likely]] {
        siguiente = fin + 1;
    } else if (*fin == '\r') {
        siguiente = fin + 1 + (fin[1] == '\n');
    } else {
        return false;
    }
    pedido = {static_cast<int32_t>(tipo), static_cast<int32_t>(direccion)};
    return true;
}

// The usual lines from p on into [d, hasta), in stretches short enough that each line starts with
// kLineaEnBloque bytes before fin, so each line costs one test of where it is: where the reading
// stopped, at a line of another shape or near fin. Apart from its callers, so that its positions
// and constants keep to registers.
[[gnu::noinline]] const unsigned char* leerUsuales(const unsigned char* p,
                                                   const unsigned char* fin, TPedido*& d,
                                                   TPedido* hasta) {
    TPedido* e = d;
    while (e < hasta && fin - p >= kLineaEnBloque) {
        // At most kMaximaLinea bytes a line: sixteen is a bound found with a shift.
        const ptrdiff_t seguras = ((fin - p - kLineaEnBloque) >> 4) + 1;
        TPedido* const tope = e + std::min(seguras, hasta - e);
        while (e < tope && lineaUsual(p, *e, p)) ++e;
        if (e < tope) break;
    }
    d = e;
    return p;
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

bool TLectorPedidos::siguiente(TPedido& pedido) {
    // A usual line costs what it costs in a batch.
    if (!error_ && enLineaUsual() && bloques_.fin - bloques_.p >= kLineaEnBloque) {
        const auto* p = reinterpret_cast<const unsigned char*>(bloques_.p);
        if (lineaUsual(p, pedido, p)) {
            bloques_.p = reinterpret_cast<const char*>(p);
            ++numero_;
            return true;
        }
    }
    return leer({&pedido, 1}) == 1;
}

size_t TLectorPedidos::leer(std::span<TPedido> destino) {
    size_t n = 0;
    if (error_) return 0;
    while (n < destino.size()) {
        // A LF right after a CR ends the line the careful path took last.
        if (saltarLF_ && bloques_.p != bloques_.fin) {
            saltarLF_ = false;
            bloques_.p += *bloques_.p == '\n';
        }
        // The usual lines, whole in the block.
        if (enLineaUsual()) {
            TPedido* const inicio = destino.data() + n;
            TPedido* d = inicio;
            const auto* p = leerUsuales(reinterpret_cast<const unsigned char*>(bloques_.p),
                                        reinterpret_cast<const unsigned char*>(bloques_.fin), d,
                                        destino.data() + destino.size());
            bloques_.p = reinterpret_cast<const char*>(p);
            numero_ += d - inicio;
            n += static_cast<size_t>(d - inicio);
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
