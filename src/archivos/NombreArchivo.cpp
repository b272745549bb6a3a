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
    // Reads of 1 MiB where the standard library reads through its own buffer: libc++ (the
    // WebAssembly build's) reads a file in pieces of 4 KiB by default, each a call to the host;
    // libstdc++ reads a large request at once and leaves its buffer as it is on this call.
    archivo.rdbuf()->pubsetbuf(nullptr, std::streamsize{1} << 20);
    archivo.open(ruta, std::ios::binary);
    if (!archivo.is_open()) return "No se puede abrir " + nombre;
    return std::nullopt;
}

}  // namespace piramide
