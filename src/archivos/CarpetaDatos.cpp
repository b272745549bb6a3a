#include "archivos/CarpetaDatos.h"

#include <system_error>

#include "piramide/Instalacion.h"

namespace piramide {

namespace {

bool esCarpeta(const std::filesystem::path& ruta) {
    std::error_code error;
    return std::filesystem::is_directory(ruta, error);
}

}  // namespace

std::optional<std::filesystem::path> buscarCarpetaDatos(
    const std::filesystem::path& carpetaPrograma, std::string_view nombre) {
    for (const std::filesystem::path& candidata :
         {(carpetaPrograma / nombre).lexically_normal(),
          carpetaDatosInstalada(carpetaPrograma, nombre)}) {
        if (esCarpeta(candidata)) return candidata;
    }
    return std::nullopt;
}

std::filesystem::path carpetaDatosInstalada(const std::filesystem::path& carpetaPrograma,
                                            std::string_view nombre) {
    return (carpetaPrograma / kDatosDesdePrograma / nombre).lexically_normal();
}

}  // namespace piramide
