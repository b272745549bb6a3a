#include "archivos/NombreArchivo.h"

#include <filesystem>
#include <system_error>

#include "archivos/LecturaNumeros.h"

namespace piramide {

std::string NombreArchivo(const std::string& ruta) {
    return "el archivo \"" + textoVisible(ruta, 200) + "\"";
}

std::string alComienzo(std::string nombre) {
    if (!nombre.empty() && nombre[0] >= 'a' && nombre[0] <= 'z') nombre[0] = nombre[0] - 'a' + 'A';
    return nombre;
}

std::optional<std::string> AbrirArchivo(const std::string& ruta, std::ifstream& archivo) {
    const std::string nombre = NombreArchivo(ruta);
    std::error_code error;
    if (std::filesystem::is_directory(ruta, error)) {
        return "No se puede abrir " + nombre + ": es una carpeta";
    }
    archivo.open(ruta, std::ios::binary);
    if (!archivo.is_open()) return "No se puede abrir " + nombre;
    return std::nullopt;
}

}  // namespace piramide
