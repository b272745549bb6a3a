/*
 * Loads a file in pieces of 64 KiB and checks the total after each one, so the text held passes
 * the bound by at most one piece. A failure to open, to read or to fit comes back as a message.
 */
#include "archivos/LecturaArchivo.h"

#include <array>
#include <exception>

#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

std::string mensajeDemasiadoGrande(const std::string& nombre, std::string_view queEs) {
    return alComienzo(NombreArchivo(nombre)) + " es demasiado grande para ser " + std::string(queEs);
}

std::optional<std::string> leerArchivoLimitado(const std::string& ruta, int64_t maximo,
                                               std::string_view queEs, std::string& texto) {
    TArchivoEntrada archivo;
    if (auto error = AbrirArchivo(ruta, archivo)) return error;
    texto.clear();
    std::array<char, 65536> trozo{};
    try {
        while (const std::streamsize n = archivo.rdbuf()->sgetn(trozo.data(), trozo.size())) {
            texto.append(trozo.data(), static_cast<size_t>(n));
            // A file of exactly maximo bytes is accepted. On this refusal, as on a read error,
            // texto keeps what was read.
            if (static_cast<int64_t>(texto.size()) > maximo) {
                return mensajeDemasiadoGrande(ruta, queEs);
            }
        }
    } catch (const std::exception& falla) {
        return "No se pudo leer " + NombreArchivo(ruta) + ": " + causaDeLectura(falla);
    }
    return std::nullopt;
}

}  // namespace piramide
