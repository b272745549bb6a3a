#include "archivos/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <streambuf>

#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"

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

// A stream buffer over a safe writing, in pieces of 64 KiB; once a piece is refused every later
// write fails, so the stream stays failed.
class TBufferSeguro final : public std::streambuf {
  public:
    explicit TBufferSeguro(TEscrituraSegura& archivo) : archivo_(archivo) {
        setp(bufer_.data(), bufer_.data() + bufer_.size());
    }

  protected:
    int_type overflow(int_type caracter) override {
        if (!vaciar()) return traits_type::eof();
        if (!traits_type::eq_int_type(caracter, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(caracter);
            pbump(1);
        }
        return traits_type::not_eof(caracter);
    }

    int sync() override { return vaciar() ? 0 : -1; }

  private:
    bool vaciar() {
        const std::string_view pendiente(pbase(), static_cast<size_t>(pptr() - pbase()));
        setp(bufer_.data(), bufer_.data() + bufer_.size());
        return archivo_.escribir(pendiente);
    }

    TEscrituraSegura& archivo_;
    std::array<char, size_t{1} << 16> bufer_{};
};

}  // namespace

TEscrituraSegura::TEscrituraSegura(const std::string& ruta) : ruta_(ruta) {
    std::error_code e;
    if (std::filesystem::is_directory(ruta, e)) {
        error_ = "No se pudo guardar " + NombreArchivo(ruta) + ": es una carpeta";
        return;
    }
    const std::filesystem::path destino(ruta);
    const std::filesystem::path carpeta =
        destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
    std::string plantilla = (carpeta / ("." + destino.filename().string() + ".XXXXXX")).string();
    temporal_.assign(plantilla.begin(), plantilla.end());
    temporal_.push_back('\0');
    descriptor_ = mkstemp(temporal_.data());
    if (descriptor_ < 0) {
        error_ = "No se pudo guardar " + NombreArchivo(ruta) + ": " + causaDelSistema(errno);
        temporal_.clear();
        return;
    }
    if (fchmod(descriptor_, permisosNuevos()) != 0) errno_ = errno;
}

TEscrituraSegura::~TEscrituraSegura() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!temporal_.empty()) unlink(temporal_.data());
}

bool TEscrituraSegura::escribir(std::string_view contenido) {
    if (error_ || errno_ != 0) return false;
    if (!escribirTodo(descriptor_, contenido)) errno_ = errno;
    return errno_ == 0;
}

std::optional<std::string> TEscrituraSegura::terminar() {
    if (error_ || descriptor_ < 0) return error_;  // refused, or already done
    int error = errno_;
    if (error == 0 && abandonada_) {
        error_ = "No se pudo guardar " + NombreArchivo(ruta_) + ": " + causaDelSistema(0);
        return error_;
    }
    if (error == 0 && fsync(descriptor_) != 0) error = errno;
    if (close(descriptor_) != 0 && error == 0) error = errno;
    descriptor_ = -1;
    if (error == 0 && std::rename(temporal_.data(), ruta_.c_str()) != 0) error = errno;
    if (error != 0) {
        error_ = "No se pudo guardar " + NombreArchivo(ruta_) + ": " + causaDelSistema(error);
        return error_;
    }
    temporal_.clear();  // it is the file now
    return std::nullopt;
}

void TEscrituraSegura::abandonar() { abandonada_ = true; }

std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido) {
    TEscrituraSegura archivo(ruta);
    archivo.escribir(contenido);
    return archivo.terminar();
}

std::optional<std::string> escribirArchivoSeguro(
    const std::string& ruta, const std::function<void(std::ostream&)>& escribir) {
    TEscrituraSegura archivo(ruta);
    {
        // An exception leaves through here: the writing's destructor removes the new file.
        TBufferSeguro bufer(archivo);
        std::ostream salida(&bufer);
        escribir(salida);
        salida.flush();
        if (!salida) archivo.abandonar();
    }
    return archivo.terminar();
}

}  // namespace piramide
