// Writing a whole file so that a failure never destroys the one that was there: the text goes to
// a new file in the same folder, is flushed to the disk, and only then takes the old one's name.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace piramide {

// Nothing when the file was written; otherwise a Spanish message naming it and the cause. The
// new file gets the permissions a file created by the program would (the user's umask).
std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido);

// The same for a text that escribir produces on the stream it is given, piece by piece, so that
// an export of gigabytes is never held whole. A write the system refuses (a full disk) fails the
// stream: escribir may stop when it sees that, and the message gives the system's cause. An
// exception from escribir removes the new file and goes on.
std::optional<std::string> escribirArchivoSeguro(
    const std::string& ruta, const std::function<void(std::ostream&)>& escribir);

}  // namespace piramide
