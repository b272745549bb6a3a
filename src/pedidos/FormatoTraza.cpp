#include "pedidos/FormatoTraza.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "archivos/NombreArchivo.h"
#include "pedidos/Hexadecimal.h"

namespace piramide {

namespace {

constexpr std::array<std::string_view, 3> kNombres = {"direcciones", "din", "lackey"};

bool esCifra(char c) { return c >= '0' && c <= '9'; }
bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// As the address file's reader takes a line: "<kind digit><one separator><decimal digits>", the
// address within 32 bits (a line of one or two bytes is address 0).
bool esLineaDirecciones(std::string_view linea) {
    if (linea.empty() || !esCifra(linea[0])) return false;
    int64_t direccion = 0;
    for (size_t i = 2; i < linea.size(); ++i) {
        if (!esCifra(linea[i])) return false;
        direccion = direccion * 10 + (linea[i] - '0');
        if (direccion > std::numeric_limits<int32_t>::max()) return false;
    }
    return true;
}

// As din's reader takes a line: a decimal label, and for the labels of accesses (0, 1 and 2) a
// hexadecimal address of up to 64 bits, "0x" optional, then a blank or the end; the reader skips
// the other labels. acceso: the label is one of those.
bool aceptaDin(std::string_view linea, bool& acceso) {
    size_t i = 0;
    while (i < linea.size() && esBlanco(linea[i])) ++i;
    const size_t inicio = i;
    unsigned etiqueta = 0;
    for (; i < linea.size() && esCifra(linea[i]); ++i) {
        if (etiqueta < 10) etiqueta = etiqueta * 10 + static_cast<unsigned>(linea[i] - '0');
    }
    if (i == inicio || (i < linea.size() && !esBlanco(linea[i]))) return false;
    acceso = etiqueta <= 2;
    if (!acceso) return true;
    while (i < linea.size() && esBlanco(linea[i])) ++i;
    if (linea.substr(i, 2) == "0x" || linea.substr(i, 2) == "0X") i += 2;
    uint64_t direccion = 0;
    return leerHexadecimal(linea, i, direccion) == LecturaHexadecimal::Bien &&
           (i == linea.size() || esBlanco(linea[i]));
}

// The format a name settles between din and the address file, if any.
std::optional<FormatoTraza> formatoDelNombre(std::string_view ruta) {
    for (const std::string_view compresion : {".gz", ".xz"}) {
        if (ruta.ends_with(compresion)) ruta.remove_suffix(compresion.size());
    }
    if (ruta.ends_with(".din")) return FormatoTraza::Din;
    if (ruta.ends_with(".txt")) return FormatoTraza::Direcciones;
    return std::nullopt;
}

std::string_view descripcion(FormatoTraza formato) {
    switch (formato) {
        case FormatoTraza::Din:
            return "traza din";
        case FormatoTraza::Lackey:
            return "traza de lackey";
        case FormatoTraza::Direcciones:
            break;
    }
    return "archivo de direcciones";
}

// "<decimal label> <hexadecimal address, 0x optional>[ anything]"
bool esLineaDin(std::string_view linea) {
    size_t i = 0;
    while (i < linea.size() && esBlanco(linea[i])) ++i;
    const size_t etiqueta = i;
    while (i < linea.size() && esCifra(linea[i])) ++i;
    if (i == etiqueta || i == linea.size() || !esBlanco(linea[i])) return false;
    while (i < linea.size() && esBlanco(linea[i])) ++i;
    if (linea.substr(i, 2) == "0x" || linea.substr(i, 2) == "0X") i += 2;
    const size_t direccion = i;
    while (i < linea.size() && esHexadecimal(static_cast<unsigned char>(linea[i]))) ++i;
    return i > direccion && (i == linea.size() || esBlanco(linea[i]));
}

// The "==pid==" banner, or "I  addr,size", " L addr,size", " S addr,size", " M addr,size".
bool esLineaLackey(std::string_view linea) {
    if (linea.starts_with("==")) return true;
    size_t i = 0;
    if (linea.starts_with("I ")) {
        i = 2;
    } else if (linea.size() >= 3 && linea[0] == ' ' &&
               (linea[1] == 'L' || linea[1] == 'S' || linea[1] == 'M') && linea[2] == ' ') {
        i = 3;
    } else {
        return false;
    }
    while (i < linea.size() && esBlanco(linea[i])) ++i;
    const size_t direccion = i;
    while (i < linea.size() && esHexadecimal(static_cast<unsigned char>(linea[i]))) ++i;
    return i > direccion && i < linea.size() && linea[i] == ',';
}

}  // namespace

std::string_view nombreFormato(FormatoTraza formato) {
    return kNombres[static_cast<size_t>(formato)];
}

std::optional<FormatoTraza> formatoDeNombre(std::string_view nombre) {
    for (size_t i = 0; i < kNombres.size(); ++i) {
        if (kNombres[i] == nombre) return static_cast<FormatoTraza>(i);
    }
    return std::nullopt;
}

TDeteccionFormato detectarFormato(std::string_view inicio, std::string_view ruta) {
    if (inicio.starts_with("\xEF\xBB\xBF")) inicio.remove_prefix(3);
    size_t lineas = 0;
    size_t lackey = 0;
    size_t soloDin = 0;  // din lines an address file would refuse
    bool todasDirecciones = true;
    bool todasDin = true;  // din accesses, every one
    while (!inicio.empty() && lineas < kLineasDetectadas) {
        const size_t fin = inicio.find_first_of("\r\n\x1A");
        if (fin == std::string_view::npos && lineas > 0) break;  // cut short: it proves nothing
        const std::string_view linea = inicio.substr(0, fin);
        const bool ultima = fin == std::string_view::npos || inicio[fin] == '\x1A';
        inicio.remove_prefix(ultima ? inicio.size() : fin + 1);
        if (linea.empty()) continue;
        lackey += esLineaLackey(linea);
        const bool direcciones = esLineaDirecciones(linea);
        bool acceso = false;
        const bool din = aceptaDin(linea, acceso);
        todasDirecciones = todasDirecciones && direcciones;
        todasDin = todasDin && din && acceso;
        soloDin += esLineaDin(linea) && !direcciones;
        ++lineas;
    }
    if (lineas == 0) return {};
    if (2 * lackey > lineas) return {FormatoTraza::Lackey, std::nullopt};
    if (todasDirecciones && todasDin) {
        if (const auto nombrado = formatoDelNombre(ruta)) return {*nombrado, std::nullopt};
        return {FormatoTraza::Direcciones, FormatoTraza::Din};
    }
    if (todasDin) return {FormatoTraza::Din, std::nullopt};
    if (!todasDirecciones && 2 * soloDin >= lineas) return {FormatoTraza::Din, std::nullopt};
    return {};
}

std::string avisoFormato(const std::string& origen, FormatoTraza supuesto, FormatoTraza otro) {
    const std::string nombre(nombreFormato(otro));
    return alComienzo(origen) + " se lee como " + std::string(descripcion(supuesto)) +
           "; sus primeras líneas también son válidas en el formato " + nombre +
           ", que se elige con --formato " + nombre;
}

FormatoTraza formatoPorExtension(std::string_view ruta) {
    return formatoDelNombre(ruta).value_or(FormatoTraza::Direcciones);
}

}  // namespace piramide
