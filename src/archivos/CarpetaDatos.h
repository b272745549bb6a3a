// Where the program's data folders (the help pages, the examples) are, seen from the running
// program's own folder, so that an installation can be moved and a build tree still works.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace piramide {

// The folder nombre beside the program (a build tree copies it there) or, failing that, in the
// installed data folder reached from the program's folder (../share/piramide/nombre from bin).
// Nothing when neither is a folder.
std::optional<std::filesystem::path> buscarCarpetaDatos(
    const std::filesystem::path& carpetaPrograma, std::string_view nombre);

// Where the folder nombre is once installed: the place to name when it is missing.
std::filesystem::path carpetaDatosInstalada(const std::filesystem::path& carpetaPrograma,
                                            std::string_view nombre);

// The folder of the running program (its executable's, through /proc/self/exe); nothing when the
// system does not say.
std::optional<std::filesystem::path> carpetaDelPrograma();

// A shipped example named on the command line as "ejemplo:NOMBRE", NOMBRE its path inside the
// examples folder ("trazas/bucle.lackey.xz", "configuraciones/01-inicial.json").
inline constexpr std::string_view kPrefijoEjemplo = "ejemplo:";

struct TEjemploBuscado {
    std::filesystem::path ruta;  // the example's file when found
    std::string error;           // otherwise why not, in Spanish; empty when found
};

// Where the example nombre (the text after the prefix) is, in the examples folder found from
// carpetaPrograma as the other data folders are. A name that is empty, absolute or climbs out of
// the folder with ".." is refused, as is one that names no file there.
TEjemploBuscado buscarEjemplo(const std::filesystem::path& carpetaPrograma,
                              std::string_view nombre);

}  // namespace piramide
