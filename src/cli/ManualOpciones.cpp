/*
 * Copies a manual page line by line, swapping each marker line for a heading built from the
 * options' table. Names are checked in both directions: unknown or repeated ones stop the copy at
 * once, and table options without a marker are found after the last line. On an error, salida
 * keeps the text converted so far.
 */
#include "cli/ManualOpciones.h"

#include <map>
#include <sstream>

namespace piramide {

namespace {

// Starts with roff's comment mark. The final space belongs to the marker, so the rest of the line
// must be the exact option name.
constexpr std::string_view kMarca = ".\\\" opción ";

std::string roff(std::string_view texto) {
    std::string r;
    for (const char c : texto) {
        if (c == '-') r += '\\';
        r += c;
    }
    return r;
}

}  // namespace

std::string encabezadoManual(const TOpcionCli& opcion) {
    if (!opcion.alias.empty()) {
        std::string r = ".BR " + roff(opcion.nombre);
        for (const std::string& a : opcion.alias) r += " \", \" " + roff(a);
        return r;
    }
    if (opcion.argumento.empty()) return ".B " + roff(opcion.nombre);
    // The argument in italics, its '=' in bold and its brackets upright.
    std::string r = ".BI " + roff(opcion.nombre) + " \" ";
    for (const char c : opcion.argumento) {
        if (c == '=') {
            // Closing and reopening the quotes makes the sign a .BI argument of its own, which
            // falls on a bold turn: A=B ends up as " A" = "B".
            r += "\" = \"";
        } else if (c == '[' || c == ']') {
            // \fP goes back to the font in use before the bracket, so the italics resume.
            r += std::string("\\fR") + c + "\\fP";
        } else if (c == '-') {
            r += "\\-";
        } else {
            r += c;
        }
    }
    return r + '"';
}

std::optional<std::string> manualConOpciones(std::string_view pagina, std::string& salida) {
    std::map<std::string, const TOpcionCli*, std::less<>> porNombre;
    std::map<std::string, int, std::less<>> vistas;
    for (const TOpcionCli& o : opcionesCli()) porNombre[o.nombre] = &o;
    std::istringstream lineas{std::string(pagina)};
    salida.clear();
    for (std::string linea; std::getline(lineas, linea);) {
        if (!linea.starts_with(kMarca)) {
            // getline drops the newline, so it is put back, even after a last line that had none.
            salida += linea + '\n';
            continue;
        }
        const std::string nombre = linea.substr(kMarca.size());
        const auto o = porNombre.find(nombre);
        if (o == porNombre.end()) {
            return "La página de manual describe " + nombre + ", que no es una opción";
        }
        if (++vistas[nombre] > 1) return "La página de manual describe dos veces " + nombre;
        salida += ".TP\n" + encabezadoManual(*o->second) + '\n';
    }
    for (const TOpcionCli& o : opcionesCli()) {
        if (!vistas.contains(o.nombre)) {
            return "La página de manual no describe la opción " + o.nombre;
        }
    }
    return std::nullopt;
}

}  // namespace piramide
