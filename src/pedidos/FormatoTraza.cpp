#include "pedidos/FormatoTraza.h"

#include <array>
#include <cstddef>

namespace piramide {

namespace {

constexpr std::array<std::string_view, 3> kNombres = {"direcciones", "din", "lackey"};

bool esCifra(char c) { return c >= '0' && c <= '9'; }
bool esHexadecimal(char c) {
    return esCifra(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// "<kind digit><one separator><decimal digits>"
bool esLineaDirecciones(std::string_view linea) {
    if (linea.size() < 3 || !esCifra(linea[0])) return false;
    for (size_t i = 2; i < linea.size(); ++i) {
        if (!esCifra(linea[i])) return false;
    }
    return true;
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
    while (i < linea.size() && esHexadecimal(linea[i])) ++i;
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
    while (i < linea.size() && esHexadecimal(linea[i])) ++i;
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

FormatoTraza detectarFormato(std::string_view inicio) {
    if (inicio.starts_with("\xEF\xBB\xBF")) inicio.remove_prefix(3);
    size_t lineas = 0;
    size_t lackey = 0;
    size_t soloDin = 0;  // din lines an address file would refuse
    while (!inicio.empty() && lineas < kLineasDetectadas) {
        const size_t fin = inicio.find_first_of("\r\n\x1A");
        if (fin == std::string_view::npos && lineas > 0) break;  // cut short: it proves nothing
        const std::string_view linea = inicio.substr(0, fin);
        const bool ultima = fin == std::string_view::npos || inicio[fin] == '\x1A';
        inicio.remove_prefix(ultima ? inicio.size() : fin + 1);
        if (linea.empty()) continue;
        ++lineas;
        lackey += esLineaLackey(linea);
        soloDin += esLineaDin(linea) && !esLineaDirecciones(linea);
    }
    if (lineas == 0) return FormatoTraza::Direcciones;
    if (2 * lackey > lineas) return FormatoTraza::Lackey;
    if (2 * soloDin >= lineas) return FormatoTraza::Din;
    return FormatoTraza::Direcciones;
}

FormatoTraza formatoPorExtension(std::string_view ruta) {
    for (const std::string_view compresion : {".gz", ".xz"}) {
        if (ruta.ends_with(compresion)) ruta.remove_suffix(compresion.size());
    }
    return ruta.ends_with(".din") ? FormatoTraza::Din : FormatoTraza::Direcciones;
}

}  // namespace piramide
