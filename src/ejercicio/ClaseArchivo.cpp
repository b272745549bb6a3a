/*
 * Tells a configuration, an exercise and a request file apart by their first bytes, without
 * parsing the JSON. claseDeArchivoEn reads those bytes and hands them to claseDeArchivo, which
 * looks for the quoted key, a colon and a quoted value, with saltarBlancos stepping between them.
 * Whatever breaks that pattern ends as Pedidos.
 */
#include "ejercicio/ClaseArchivo.h"

#include <fstream>

#include "configuracion/ArchivoConfiguracion.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {

namespace {

constexpr std::string_view kBlancos = " \t\r\n";

// Past the blanks from posicion.
size_t saltarBlancos(std::string_view texto, size_t posicion) {
    // The end of the text stands in for npos, so callers need a single bound check before
    // indexing.
    const size_t siguiente = texto.find_first_not_of(kBlancos, posicion);
    return siguiente == std::string_view::npos ? texto.size() : siguiente;
}

}  // namespace

ClaseArchivo claseDeArchivo(std::string_view inicio) {
    // A UTF-8 byte-order mark, which some editors write.
    if (inicio.substr(0, 3) == "\xEF\xBB\xBF") inicio.remove_prefix(3);
    size_t i = saltarBlancos(inicio, 0);
    if (i >= inicio.size() || inicio[i] != '{') return ClaseArchivo::Pedidos;
    // The key as the program writes it, wherever it stands among the object's first keys.
    constexpr std::string_view kClave = "\"formato\"";
    for (size_t clave = inicio.find(kClave, i); clave != std::string_view::npos;
         clave = inicio.find(kClave, clave + 1)) {
        i = saltarBlancos(inicio, clave + kClave.size());
        // In {"x": "formato", ...} the first match is a value followed by a comma, so the search
        // moves on.
        if (i >= inicio.size() || inicio[i] != ':') continue;
        i = saltarBlancos(inicio, i + 1);
        if (i >= inicio.size() || inicio[i] != '"') continue;
        const size_t fin = inicio.find('"', i + 1);
        if (fin == std::string_view::npos) break;
        const std::string_view formato = inicio.substr(i + 1, fin - i - 1);
        if (formato == kFormatoConfiguracion) return ClaseArchivo::Configuracion;
        if (formato == kFormatoEjercicio) return ClaseArchivo::Ejercicio;
        // The first string value decides; an unknown one ends the search.
        break;
    }
    return ClaseArchivo::Pedidos;
}

ClaseArchivo claseDeArchivoEn(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) return ClaseArchivo::Pedidos;
    std::string inicio(kBytesParaReconocer, '\0');
    archivo.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
    // Drops the NUL padding left by a file shorter than the buffer.
    inicio.resize(static_cast<size_t>(archivo.gcount()));
    return claseDeArchivo(inicio);
}

}  // namespace piramide
