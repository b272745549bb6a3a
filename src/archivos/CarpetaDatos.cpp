/*
 * Locates data folders and shipped examples starting from the program's folder. The example lookup
 * judges the name as text first, then reuses the folder lookup, and only then asks for the file.
 * Existence checks take an error code instead of throwing, so a path that cannot be examined
 * counts as absent.
 */
#include "archivos/CarpetaDatos.h"

#include <system_error>

#include "piramide/Instalacion.h"

namespace piramide {

namespace {

bool esCarpeta(const std::filesystem::path& ruta) {
    std::error_code error;
    return std::filesystem::is_directory(ruta, error);
}

bool esArchivo(const std::filesystem::path& ruta) {
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error);
}

}  // namespace

std::optional<std::filesystem::path> buscarCarpetaDatos(
    const std::filesystem::path& carpetaPrograma, std::string_view nombre) {
    // The order decides: a folder beside the program wins over the installed one. The paths are
    // normalized as text, without following symbolic links.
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

std::optional<std::filesystem::path> carpetaDelPrograma() {
    std::error_code error;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || programa.empty()) return std::nullopt;
    return programa.parent_path();
}

TEjemploBuscado buscarEjemplo(const std::filesystem::path& carpetaPrograma,
                              std::string_view nombre) {
    const std::filesystem::path relativa(nombre);
    bool valido = !nombre.empty() && relativa.is_relative();
    // Whole components are compared, so "a..b" passes and "trazas/../x" does not. The absolute
    // case is refused above because joining an absolute path with / would discard carpeta.
    for (const std::filesystem::path& parte : relativa) valido = valido && parte != "..";
    if (!valido) {
        return {{}, "\"" + std::string(kPrefijoEjemplo) + std::string(nombre) +
                        "\" no es el nombre de un ejemplo (como ejemplo:trazas/bucle.lackey.xz)"};
    }
    // When no folder is found, the installed place still stands in, so the message below can name
    // where the example was expected.
    const std::filesystem::path carpeta = buscarCarpetaDatos(carpetaPrograma, "ejemplos")
                                              .value_or(carpetaDatosInstalada(carpetaPrograma,
                                                                              "ejemplos"));
    const std::filesystem::path ruta = (carpeta / relativa).lexically_normal();
    if (!esArchivo(ruta)) {
        return {{}, "no hay un ejemplo \"" + std::string(nombre) + "\" en " + carpeta.string()};
    }
    return {ruta, {}};
}

}  // namespace piramide
