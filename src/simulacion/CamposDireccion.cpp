/*
 * Splits a word address into tag, index and offset, and words the same split as one line of text.
 * Both jobs rest on a single count of index places taken from the cache's organisation: lines,
 * sets, or 1 when fully associative. With 1 the divisions need no special case, since the tag
 * becomes the whole block number and the index 0. The text gives widths in bits only where the
 * divisions match groups of bits.
 */
#include "simulacion/CamposDireccion.h"

#include <algorithm>
#include <bit>

#include "modelo/Organize.h"

namespace piramide {

namespace {

// The lines of a direct-mapped cache or the sets of a set-associative one: what the index
// counts; 1 in a fully associative cache, which has none.
int64_t lugaresIndice(const TStrategyOrganize& o) {
    // Both counts are raised to at least 1 because callers divide by the result.
    switch (o.eleccion()) {
        case Organizacion::MapeoDirecto:
            return std::max(1, o.cantLineas());
        case Organizacion::AsociativaConjuntos:
            return std::max(1, o.cantConjuntos());
        default:
            return 1;
    }
}

// log2 of a power of two.
int bits(uint64_t potencia) { return std::countr_zero(potencia); }

}  // namespace

int64_t etiquetaDeLibro(const TStrategyOrganize& organizacion, int64_t bloque) {
    return bloque / lugaresIndice(organizacion);
}

// With blocks of 8 words and 32 lines, address 1003 is block 125, offset 3; block 125 then gives
// tag 3 and index 29, as 3 x 32 + 29 = 125.
TCamposDireccion camposDireccion(const TStrategyOrganize& organizacion, int32_t direccion) {
    TCamposDireccion c;
    const int32_t tam = std::max(1, organizacion.tamBloque());
    c.bloque = direccion / tam;
    c.desplazamiento = direccion % tam;
    const int64_t lugares = lugaresIndice(organizacion);
    c.etiqueta = static_cast<int32_t>(c.bloque / lugares);
    c.indice = static_cast<int32_t>(c.bloque % lugares);
    return c;
}

std::string textoCamposDireccion(const TStrategyOrganize& organizacion, int32_t rango) {
    const auto tam = static_cast<uint64_t>(std::max(1, organizacion.tamBloque()));
    const auto lugares = static_cast<uint64_t>(lugaresIndice(organizacion));
    const bool total = organizacion.eleccion() == Organizacion::AsociativaTotal;
    const bool conjuntos = organizacion.eleccion() == Organizacion::AsociativaConjuntos;
    const std::string nombreIndice = conjuntos ? "conjunto" : "línea";
    const std::string plural = conjuntos ? " conjuntos" : " líneas";
    const std::string n = std::to_string(lugares);
    const std::string palabra = "dirección mod " + std::to_string(tam);
    const std::string etiqueta = total ? "el número de bloque" : "bloque div " + n + plural;

    // Both sizes must be powers of two: a single one that is not already keeps the fields from
    // being plain slices of the address.
    if (std::has_single_bit(tam) && std::has_single_bit(lugares)) {
        // Addresses 0 .. rango - 1 need the bits of rango - 1.
        const int direccion = std::bit_width(static_cast<uint64_t>(std::max(1, rango) - 1));
        const int desplazamiento = bits(tam);
        const int indice = bits(lugares);
        // A range smaller than the cache leaves no tag bits: below 100, addresses take 7 bits,
        // while 8-word blocks and 32 lines use 3 + 5, so -1 is shown as 0.
        const int resto = std::max(0, direccion - desplazamiento - indice);
        std::string texto = "Campos de la dirección (" + std::to_string(direccion) +
                            " bits): etiqueta " + std::to_string(resto) + " bits (" + etiqueta +
                            ")";
        if (!total) {
            texto += ", " + nombreIndice + " " + std::to_string(indice) + " bits (bloque mod " +
                     n + ")";
        }
        return texto + ", palabra " + std::to_string(desplazamiento) + " bits (" + palabra + ")";
    }
    std::string texto = "Campos de la dirección: etiqueta = " + etiqueta;
    if (!total) texto += ", " + nombreIndice + " = bloque mod " + n;
    // Names the number that prevents the bit fields; when neither is a power of two, it is the
    // block size.
    return texto + ", palabra = " + palabra + " (" +
           (std::has_single_bit(tam) ? n : std::to_string(tam)) +
           " no es potencia de 2: los campos no son grupos de bits)";
}

}  // namespace piramide
