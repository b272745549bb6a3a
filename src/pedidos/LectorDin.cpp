/*
 * Reads din references along two paths that share the conversion and the count of skipped lines.
 * leer first runs a quick loop over plain lines lying whole in the block, and leaves any line of
 * another shape to tomarLinea and interpretar, which accept the looser forms and word the errors.
 * It goes on until the destination is full, the input gives no more lines or a line is bad.
 */
#include "pedidos/LectorDin.h"

#include "pedidos/Hexadecimal.h"

namespace piramide {

namespace {

// The request kind of labels 0, 1 and 2.
constexpr int32_t kTipoDeEtiqueta[] = {2, 3, 1};

bool esBlanco(char c) { return c == ' ' || c == '\t'; }
bool esCifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TLectorDin::TLectorDin(std::istream& entrada, const TConversionBytes& conversion, size_t tamBloque,
                       std::string origen)
    : TLectorLineas(entrada, tamBloque, std::move(origen), conversion) {}

bool TLectorDin::interpretar(const TLinea& linea, std::optional<TPedido>& pedido) {
    const std::string_view t = linea.texto;
    // A blank line is passed over without counting as skipped; an empty sample of a longer line
    // goes on and is refused for its missing label.
    if (t.empty() && !linea.sigue) return true;
    size_t i = 0;
    while (i < t.size() && esBlanco(t[i])) ++i;
    const size_t inicioEtiqueta = i;
    uint32_t etiqueta = 0;
    for (; i < t.size() && esCifra(t[i]); ++i) {
        // The label stops growing once it has two significant digits, so a long one cannot
        // overflow: 12345 stays at 12, still above 2, while 007 gives 7.
        if (etiqueta < 10) etiqueta = etiqueta * 10 + static_cast<uint32_t>(t[i] - '0');
    }
    if (i == inicioEtiqueta || (i < t.size() && !esBlanco(t[i]))) {
        rechazar(linea, "la etiqueta debe ser un número decimal");
        return false;
    }
    if (etiqueta > 2) {
        ++omitidas_;
        return true;
    }
    while (i < t.size() && esBlanco(t[i])) ++i;
    if (t.substr(i, 2) == "0x" || t.substr(i, 2) == "0X") i += 2;
    uint64_t direccion = 0;
    LecturaHexadecimal lectura = leerHexadecimal(t, i, direccion);
    // A sample that ends within the address hides how long it is.
    if (lectura != LecturaHexadecimal::NoHexadecimal && i == t.size() && linea.sigue) {
        lectura = LecturaHexadecimal::Excede;
    }
    // The digits must end at a blank or at the end of the line: "0 1f 4" is accepted, "0 1f,4" is
    // not.
    if (lectura == LecturaHexadecimal::Bien && i < t.size() && !esBlanco(t[i])) {
        lectura = LecturaHexadecimal::NoHexadecimal;
    }
    switch (lectura) {
        case LecturaHexadecimal::Bien:
            pedido = TPedido{kTipoDeEtiqueta[etiqueta], conversion_.palabra(direccion)};
            return true;
        case LecturaHexadecimal::Falta:
            rechazar(linea, "falta la dirección");
            return false;
        case LecturaHexadecimal::NoHexadecimal:
            rechazar(linea, "la dirección debe ser hexadecimal");
            return false;
        case LecturaHexadecimal::Excede:
            break;
    }
    rechazar(linea, "la dirección excede 64 bits");
    return false;
}

size_t TLectorDin::leer(std::span<TPedido> destino) {
    size_t n = 0;
    if (error_) return 0;
    while (n < destino.size()) {
        // The usual lines, whole in the block: a label of one digit, a space, the address.
        if (const unsigned char* ultimo = finEnBloque()) {
            const unsigned char* q = inicioEnBloque();
            int64_t lineas = 0;
            while (n < destino.size() && q <= ultimo) {
                const unsigned etiqueta = q[0] - '0';
                // The subtraction is unsigned, so a byte below '0' wraps to a huge label and this
                // one comparison refuses it too.
                if (etiqueta > 9 || q[1] != ' ') break;
                const unsigned char* h = q + 2;
                if (h[0] == '0' && (h[1] | 0x20) == 'x') h += 2;
                uint64_t direccion = 0;
                const int cifras = leerHexadecimalRapido(h, direccion);
                const unsigned char final = h[cifras];
                // Leaving here keeps q at the start of the line, so the careful path reads it
                // again from its label.
                if (cifras == 0 || cifras > 16 || (final != '\n' && final != '\r')) break;
                q = trasElFin(h + cifras);
                ++lineas;
                if (etiqueta <= 2) {
                    destino[n++] = {kTipoDeEtiqueta[etiqueta], conversion_.palabra(direccion)};
                } else {
                    ++omitidas_;
                }
            }
            // The loop moved only its own q; the position and the line count must be handed over
            // before tomarLinea takes the next line.
            avanzarEnBloque(q, lineas);
            if (n == destino.size()) break;
        }
        TLinea linea;
        if (!tomarLinea(linea)) break;
        std::optional<TPedido> pedido;
        // Requests stored before the bad line are still returned; the next call gives 0 through
        // the check of error_.
        if (!interpretar(linea, pedido)) break;
        if (linea.sigue) saltarResto();
        if (pedido) destino[n++] = *pedido;
    }
    return n;
}

}  // namespace piramide
