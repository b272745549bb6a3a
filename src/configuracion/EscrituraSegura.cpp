/*
 * Writes to a temporary file beside the destination and renames it over the destination as the
 * last step, so the old content stays until the new one is complete. The text passes from escribir
 * through an ostream and TBufferArchivo to write(). After the first error the later steps are
 * skipped, except closing, and the temporary file is removed. The order matters: permissions,
 * text, flush, fsync, close, rename.
 */
#include "configuracion/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <streambuf>
#include <vector>

#include "configuracion/CausaSistema.h"
#include "configuracion/LectorPedidos.h"

namespace piramide {

namespace {

// The umask can only be read by setting it; set it back at once.
mode_t permisosNuevos() {
    const mode_t mascara = umask(0);
    umask(mascara);
    // Read and write for everyone minus the masked bits: a umask of 022 gives 0644.
    return 0666 & ~mascara;
}

bool escribirTodo(int descriptor, std::string_view contenido) {
    while (!contenido.empty()) {
        // write may take only a part: if it accepts 40000 of 65536 bytes, the loop sends the other
        // 25536. On failure errno is left as it was for vaciar to read.
        const ssize_t escritos = write(descriptor, contenido.data(), contenido.size());
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contenido.remove_prefix(static_cast<size_t>(escritos));
    }
    return true;
}

// A stream buffer over an open file that keeps the errno of the first write that failed; after
// it every write fails, so the stream stays failed.
class TBufferArchivo final : public std::streambuf {
  public:
    // Does not own the descriptor and does not flush when destroyed: the caller must flush the
    // stream and close the file.
    explicit TBufferArchivo(int descriptor) : descriptor_(descriptor) {
        setp(bufer_.data(), bufer_.data() + bufer_.size());
    }

    int error() const { return error_; }

  protected:
    int_type overflow(int_type caracter) override {
        if (!vaciar()) return traits_type::eof();
        // An eof argument brings no character to store; not_eof then returns a value that does not
        // read as failure.
        if (!traits_type::eq_int_type(caracter, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(caracter);
            pbump(1);
        }
        return traits_type::not_eof(caracter);
    }

    int sync() override { return vaciar() ? 0 : -1; }

  private:
    bool vaciar() {
        if (error_ != 0) return false;
        const std::string_view pendiente(pbase(), static_cast<size_t>(pptr() - pbase()));
        if (!escribirTodo(descriptor_, pendiente)) {
            // error_ must not stay 0 after a failure, since 0 lets the next write go ahead.
            error_ = errno != 0 ? errno : EIO;
            return false;
        }
        setp(bufer_.data(), bufer_.data() + bufer_.size());
        return true;
    }

    int descriptor_;
    int error_ = 0;
    std::array<char, size_t{1} << 16> bufer_{};
};

}  // namespace

std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido) {
    return escribirArchivoSeguro(ruta, [contenido](std::ostream& salida) {
        salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    });
}

std::optional<std::string> escribirArchivoSeguro(
    const std::string& ruta, const std::function<void(std::ostream&)>& escribir) {
    const std::string nombre = NombreArchivo(ruta);
    std::error_code e;
    // With an error code the query does not throw; a path that does not exist yet gives false and
    // writing goes on.
    if (std::filesystem::is_directory(ruta, e)) {
        return "No se pudo guardar " + nombre + ": es una carpeta";
    }
    const std::filesystem::path destino(ruta);
    const std::filesystem::path carpeta =
        destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
    // The same folder keeps the rename within one file system, as rename requires. "datos/a.json"
    // gives "datos/.a.json.XXXXXX".
    std::string plantilla = (carpeta / ("." + destino.filename().string() + ".XXXXXX")).string();
    // mkstemp writes the chosen name over the X's, hence a writable, null-terminated copy.
    std::vector<char> temporal(plantilla.begin(), plantilla.end());
    temporal.push_back('\0');
    const int descriptor = mkstemp(temporal.data());
    if (descriptor < 0) return "No se pudo guardar " + nombre + ": " + causaDelSistema(errno);

    int error = 0;
    // mkstemp gives access to the owner alone, so the usual permissions are set here.
    if (fchmod(descriptor, permisosNuevos()) != 0) error = errno;
    if (error == 0) {
        TBufferArchivo bufer(descriptor);
        std::ostream salida(&bufer);
        try {
            escribir(salida);
        } catch (...) {
            close(descriptor);
            unlink(temporal.data());
            throw;
        }
        salida.flush();
        // EIO is used when escribir itself failed the stream, with no system error behind it.
        if (!salida) error = bufer.error() != 0 ? bufer.error() : EIO;
    }
    // Without this, a crash soon after the rename could leave the destination's name on incomplete
    // data.
    if (error == 0 && fsync(descriptor) != 0) error = errno;
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporal.data(), ruta.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporal.data());
        return "No se pudo guardar " + nombre + ": " + causaDelSistema(error);
    }
    return std::nullopt;
}

}  // namespace piramide
