/*
 * Reads lackey's accesses along two paths, a quick loop over plain lines within the block and a
 * careful one, interpretar, for the rest. Both store through agregar, which turns a modify into a
 * read and a write of the same word. When only the read fits, the write waits in pendiente_ and
 * opens the next call of leer. Lines that are not accesses are counted as skipped by the careful
 * path.
 */
#include "pedidos/LectorLackey.h"

#include "pedidos/Hexadecimal.h"

namespace piramide {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }
bool esCifra(unsigned char c) { return c >= '0' && c <= '9'; }

// The letter of an access line's start ("I  ", " L ", " S ", " M "), or 0 for any other line.
unsigned char letraDeAcceso(const unsigned char* q, size_t largo) {
    // The length is tested before the bytes, since the careful path may pass a text shorter than
    // the three bytes looked at.
    if (largo >= 2 && q[0] == 'I' && q[1] == ' ') return 'I';
    if (largo >= 3 && q[0] == ' ' && q[2] == ' ' && (q[1] == 'L' || q[1] == 'S' || q[1] == 'M')) {
        return q[1];
    }
    return 0;
}

}  // namespace

TLectorLackey::TLectorLackey(std::istream& entrada, const TConversionBytes& conversion,
                             size_t tamBloque, std::string origen)
    : TLectorLineas(entrada, tamBloque, std::move(origen), conversion) {}

// Needs one free place in destino; the callers check it before each line.
void TLectorLackey::agregar(unsigned char letra, int32_t palabra, std::span<TPedido> destino,
                            size_t& n) {
    const int32_t tipo = letra == 'I' ? 1 : letra == 'S' ? 3 : 2;
    destino[n++] = {tipo, palabra};
    if (letra != 'M') return;
    if (n < destino.size()) {
        destino[n++] = {3, palabra};
    } else {
        // One place is enough for the held write: it is kept only when destino is full, and the
        // next leer with room delivers it before taking any line.
        pendiente_ = TPedido{3, palabra};
    }
}

bool TLectorLackey::interpretar(const TLinea& linea, std::span<TPedido> destino, size_t& n) {
    const std::string_view t = linea.texto;
    const unsigned char letra =
        letraDeAcceso(reinterpret_cast<const unsigned char*>(t.data()), t.size());
    if (letra == 0) {
        if (!t.empty() || linea.sigue) ++omitidas_;
        return true;
    }
    size_t i = letra == 'I' ? 2 : 3;
    while (i < t.size() && esBlanco(t[i])) ++i;
    uint64_t direccion = 0;
    LecturaHexadecimal lectura = leerHexadecimal(t, i, direccion);
    if (lectura != LecturaHexadecimal::NoHexadecimal && i == t.size() && linea.sigue) {
        lectura = LecturaHexadecimal::Excede;  // the sample ends within the address
    }
    const char* motivo = nullptr;
    switch (lectura) {
        case LecturaHexadecimal::Bien:
            // An address must be followed by a comma: " L 1f,4" passes, " L 1f" lacks its size and
            // " L 1fg,4" is not hexadecimal.
            if (i == t.size()) {
                motivo = "falta el tamaño del acceso tras la dirección";
            } else if (t[i] != ',') {
                motivo = "la dirección debe ser hexadecimal";
            }
            break;
        case LecturaHexadecimal::Falta:
            motivo = "falta la dirección";
            break;
        case LecturaHexadecimal::NoHexadecimal:
            motivo = "la dirección debe ser hexadecimal";
            break;
        case LecturaHexadecimal::Excede:
            motivo = "la dirección excede 64 bits";
            break;
    }
    if (motivo != nullptr) {
        rechazar(linea, motivo);
        return false;
    }
    // Nothing after the comma is checked here, so a line whose size the quick loop turned down
    // still gives its request.
    agregar(letra, conversion_.palabra(direccion), destino, n);
    return true;
}

size_t TLectorLackey::leer(std::span<TPedido> destino) {
    size_t n = 0;
    // Comes before the check of error_, so a write held from a good line is delivered even when a
    // later line was bad.
    if (pendiente_ && !destino.empty()) {
        destino[n++] = *pendiente_;
        pendiente_.reset();
    }
    if (error_) return n;
    while (n < destino.size()) {
        // The usual lines, whole in the block: the access letter, the address, a comma, the
        // size. A modify needs room for its two requests.
        if (const unsigned char* ultimo = finEnBloque()) {
            const unsigned char* q = inicioEnBloque();
            // A copy of its own stays in registers: the requests' stores could change a member.
            const TConversionBytes conversion = conversion_;
            int64_t lineas = 0;
            // With a single place left the loop stops and the careful path fills it, so a modify's
            // write is held only there.
            while (n + 1 < destino.size() && q <= ultimo) {
                const unsigned char letra = letraDeAcceso(q, 3);
                // letraDeAcceso checks just two bytes of an "I" line, while the address is read
                // from the fourth, so the third must be a space as well.
                if (letra == 0 || q[2] != ' ') break;
                uint64_t direccion = 0;
                const int cifras = leerHexadecimalRapido(q + 3, direccion);
                const unsigned char* f = q + 3 + cifras;
                if (cifras == 0 || cifras > 16 || *f != ',') break;
                // f starts on the comma and steps to the last digit of the size, nine digits at
                // most, then one past it. For ",8" it ends on the line end, one byte after
                // tamanio; with no digits it equals tamanio and the line is left to the careful
                // path.
                const unsigned char* tamanio = f + 1;
                while (f - tamanio < 8 && esCifra(f[1])) ++f;
                ++f;
                if ((*f != '\n' && *f != '\r') || f == tamanio) break;
                q = trasElFin(f);
                ++lineas;
                agregar(letra, conversion.palabra(direccion), destino, n);
            }
            avanzarEnBloque(q, lineas);
            if (n == destino.size()) break;
        }
        TLinea linea;
        if (!tomarLinea(linea)) break;
        if (!interpretar(linea, destino, n)) break;
        // The text was only the first part of a long line; without skipping the rest, it would be
        // taken as a line of its own.
        if (linea.sigue) saltarResto();
    }
    return n;
}

}  // namespace piramide
