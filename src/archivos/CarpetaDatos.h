// Where the program's data folders (the help pages, the examples) are, seen from the running
// program's own folder, so that an installation can be moved and a build tree still works.
#pragma once

#include <filesystem>
#include <optional>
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

}  // namespace piramide
