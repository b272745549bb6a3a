/*
 * Builds the quoted, cleaned file name that messages share, and words the refusal of a file that
 * does not open.
 */
#include "archivos/NombreArchivo.h"

#include <cerrno>

#include "archivos/CausaSistema.h"
#include "archivos/LecturaNumeros.h"

namespace piramide {

std::string NombreArchivo(const std::string& ruta) {
    return "el archivo \"" + textoVisible(ruta, 200) + "\"";
}

std::string alComienzo(std::string nombre) {
    // Only an ASCII letter changes.
    if (!nombre.empty() && nombre[0] >= 'a' && nombre[0] <= 'z') nombre[0] = nombre[0] - 'a' + 'A';
    return nombre;
}

std::optional<std::string> AbrirArchivo(const std::string& ruta, TArchivoEntrada& archivo) {
    const int error = archivo.abrir(ruta);
    if (error == 0) return std::nullopt;
    const std::string mensaje = "No se puede abrir " + NombreArchivo(ruta);
    // A path that goes through something that is no folder counts as missing too, and gets no
    // cause.
    if (error == ENOENT || error == ENOTDIR) return mensaje;
    return mensaje + ": " + causaDelSistema(error);
}

}  // namespace piramide
