// Writing a whole file so that a failure never destroys the one that was there: the text goes to
// a new file in the same folder, is flushed to the disk, and only then takes the old one's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace piramide {

// Nothing when the file was written; otherwise a Spanish message naming it and the cause. The
// new file gets the permissions a file created by the program would (the user's umask).
std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido);

}  // namespace piramide
