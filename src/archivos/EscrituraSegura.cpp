#include "archivos/EscrituraSegura.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <streambuf>
#include <utility>

#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"
#include "archivos/Temporales.h"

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

// Where the text goes: the path with its links followed, and what is there.
struct TEscrituraSegura::TDestino {
    std::string ruta;
    bool existe = false;
    struct stat datos {};
    bool porDescriptor = false;  // through a descriptor's link of /proc: datos are its object's
    int error = 0;               // the path cannot be followed
};

namespace {

namespace fs = std::filesystem;

// Links the system follows in one path, as many as it would.
constexpr int kMaximoEnlaces = 40;

bool enProc(const fs::path& carpeta) {
    struct statfs sistema {};
    return statfs(carpeta.empty() ? "." : carpeta.c_str(), &sistema) == 0 &&
           sistema.f_type == PROC_SUPER_MAGIC;
}

// The first bytes of nombre, at most maximo, not cutting a UTF-8 character.
std::string principio(const std::string& nombre, size_t maximo) {
    if (nombre.size() <= maximo) return nombre;
    size_t n = maximo;
    while (n > 0 && (static_cast<unsigned char>(nombre[n]) & 0xC0) == 0x80) --n;
    return nombre.substr(0, n);
}

}  // namespace

TEscrituraSegura::TDestino TEscrituraSegura::seguirEnlaces(const std::string& ruta) {
    TDestino destino;
    destino.ruta = ruta;
    for (int enlaces = 0;; ++enlaces) {
        if (lstat(destino.ruta.c_str(), &destino.datos) != 0) {
            // Nothing there yet (a dangling link's target included): a new file.
            if (errno != ENOENT) destino.error = errno;
            return destino;
        }
        if (!S_ISLNK(destino.datos.st_mode)) {
            destino.existe = true;
            return destino;
        }
        if (enlaces == kMaximoEnlaces) {
            destino.error = ELOOP;
            return destino;
        }
        const fs::path enlace(destino.ruta);
        // A descriptor's link (/dev/stdout's target) names no file that a rename could replace.
        if (enProc(enlace.parent_path())) {
            destino.porDescriptor = true;
            if (stat(ruta.c_str(), &destino.datos) != 0) destino.error = errno;
            destino.existe = destino.error == 0;
            return destino;
        }
        std::error_code e;
        const fs::path apunta = fs::read_symlink(enlace, e);
        if (e) {
            destino.error = e.value();
            return destino;
        }
        destino.ruta = (apunta.is_absolute() ? apunta : enlace.parent_path() / apunta).string();
    }
}

TEscrituraSegura::TEscrituraSegura(const std::string& ruta) : ruta_(ruta) {
    const TDestino destino = seguirEnlaces(ruta);
    if (destino.error != 0) {
        fallar(destino.error);
    } else if (destino.existe && S_ISDIR(destino.datos.st_mode)) {
        fallar(EISDIR);
    } else if (destino.porDescriptor || (destino.existe && !S_ISREG(destino.datos.st_mode))) {
        abrirEnSitio(destino);
    } else {
        crearTemporal(destino);
    }
}

void TEscrituraSegura::fallar(int error) {
    error_ = "No se pudo guardar " + NombreArchivo(ruta_) + ": " + causaDelSistema(error);
}

void TEscrituraSegura::abrirEnSitio(const TDestino& destino) {
    const mode_t tipo = destino.datos.st_mode & S_IFMT;
    if (tipo == S_IFBLK || tipo == S_IFSOCK) {
        error_ = "No se pudo guardar " + NombreArchivo(ruta_) + ": es " +
                 (tipo == S_IFBLK ? "un dispositivo de bloques" : "un socket");
        return;
    }
    // A regular file behind a descriptor's link goes on after what the descriptor wrote.
    const int modo = O_WRONLY | O_NOCTTY | O_CLOEXEC | (tipo == S_IFREG ? O_APPEND : 0);
    do {
        descriptor_ = open(ruta_.c_str(), modo);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) return fallar(errno);
    enSitio_ = true;
}

void TEscrituraSegura::crearTemporal(const TDestino& destino) {
    destino_ = destino.ruta;
    const fs::path archivo(destino_);
    const fs::path carpeta = archivo.has_parent_path() ? archivo.parent_path() : fs::path(".");
    const std::string nombre = archivo.filename().string();
    const long limite = pathconf(carpeta.c_str(), _PC_NAME_MAX);
    const size_t maximo = limite > 0 ? static_cast<size_t>(limite) : size_t{NAME_MAX};
    if (nombre.size() > maximo) return fallar(ENAMETOOLONG);
    // "." and ".XXXXXX" around as much of the name as the folder lets.
    const std::string plantilla =
        (carpeta / ("." + principio(nombre, maximo - 8) + ".XXXXXX")).string();
    temporal_.assign(plantilla.begin(), plantilla.end());
    temporal_.push_back('\0');
    {
        const TSenalesEnEspera espera;
        descriptor_ = mkostemp(temporal_.data(), O_CLOEXEC);
        if (descriptor_ >= 0) lugar_ = registrarTemporal(temporal_.data());
    }
    if (descriptor_ < 0) {
        temporal_.clear();
        return fallar(errno);
    }
    mode_t permisos = permisosNuevos();
    if (destino.existe) {
        const struct stat& anterior = destino.datos;
        permisos = anterior.st_mode & 07777;
        // The owner first: a change of owner clears the set-user-ID bits the mode then restores.
        struct stat nuevo {};
        if (fstat(descriptor_, &nuevo) == 0 &&
            (nuevo.st_uid != anterior.st_uid || nuevo.st_gid != anterior.st_gid)) {
            if (fchown(descriptor_, anterior.st_uid, anterior.st_gid) != 0 &&
                fchown(descriptor_, static_cast<uid_t>(-1), anterior.st_gid) != 0) {
                // Only the owner the system allows: the file is the user's now.
            }
        }
    }
    if (fchmod(descriptor_, permisos) != 0) errno_ = errno;
}

TEscrituraSegura::~TEscrituraSegura() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!temporal_.empty()) unlink(temporal_.data());
    olvidarTemporal(lugar_);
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
        fallar(0);
        return error_;
    }
    // A device has nothing to flush to a disk (and fsync refuses it).
    if (error == 0 && !enSitio_ && fsync(descriptor_) != 0) error = errno;
    if (close(descriptor_) != 0 && error == 0) error = errno;
    descriptor_ = -1;
    if (error == 0 && !enSitio_) {
        const TSenalesEnEspera espera;
        if (std::rename(temporal_.data(), destino_.c_str()) != 0) {
            error = errno;
        } else {
            temporal_.clear();  // it is the file now
            olvidarTemporal(std::exchange(lugar_, -1));
        }
    }
    if (error != 0) {
        fallar(error);
        return error_;
    }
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
