#include "configuracion/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "configuracion/CausaSistema.h"
#include "configuracion/LectorPedidos.h"

namespace piramide {

namespace {

// The umask can only be read by setting it; set it back at once.
mode_t permisosNuevos() {
    const mode_t mascara = umask(0);
    umask(mascara);
    return 0666 & ~mascara;
}

bool escribirTodo(int descriptor, std::string_view contenido) {
    while (!contenido.empty()) {
        const ssize_t escritos = write(descriptor, contenido.data(), contenido.size());
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contenido.remove_prefix(static_cast<size_t>(escritos));
    }
    return true;
}

}  // namespace

std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido) {
    const std::string nombre = NombreArchivo(ruta);
    std::error_code e;
    if (std::filesystem::is_directory(ruta, e)) {
        return "No se pudo guardar " + nombre + ": es una carpeta";
    }
    const std::filesystem::path destino(ruta);
    const std::filesystem::path carpeta =
        destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
    std::string plantilla = (carpeta / ("." + destino.filename().string() + ".XXXXXX")).string();
    std::vector<char> temporal(plantilla.begin(), plantilla.end());
    temporal.push_back('\0');
    const int descriptor = mkstemp(temporal.data());
    if (descriptor < 0) return "No se pudo guardar " + nombre + ": " + causaDelSistema(errno);

    int error = 0;
    if (fchmod(descriptor, permisosNuevos()) != 0 || !escribirTodo(descriptor, contenido) ||
        fsync(descriptor) != 0) {
        error = errno;
    }
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporal.data(), ruta.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporal.data());
        return "No se pudo guardar " + nombre + ": " + causaDelSistema(error);
    }
    return std::nullopt;
}

}  // namespace piramide
