#include "archivos/LecturaArchivo.h"

#include <array>
#include <fstream>

#include "archivos/NombreArchivo.h"

namespace piramide {

std::optional<std::string> leerArchivoLimitado(const std::string& ruta, int64_t maximo,
                                               std::string_view queEs, std::string& texto) {
    std::ifstream archivo;
    if (auto error = AbrirArchivo(ruta, archivo)) return error;
    texto.clear();
    std::array<char, 65536> trozo{};
    while (archivo.read(trozo.data(), trozo.size()) || archivo.gcount() > 0) {
        texto.append(trozo.data(), static_cast<size_t>(archivo.gcount()));
        if (static_cast<int64_t>(texto.size()) > maximo) {
            return alComienzo(NombreArchivo(ruta)) + " es demasiado grande para ser " +
                   std::string(queEs);
        }
    }
    if (archivo.bad()) return "No se pudo leer " + NombreArchivo(ruta) + ": error de lectura";
    return std::nullopt;
}

}  // namespace piramide
