/*
 * Reads a file through its descriptor as a stream buffer, checking along the way that a regular
 * file keeps the length it had on opening. Opening records that length and whether it can be
 * relied on. Buffered and direct reads both go through leer, which counts the bytes and throws
 * when count and length disagree. An end of file reported on a watched file therefore means that
 * all of it was delivered.
 */
#include "archivos/ArchivoEntrada.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <system_error>

#include "archivos/CausaSistema.h"

namespace piramide {

namespace {

constexpr size_t kBufer = size_t{1} << 16;

[[noreturn]] void lecturaRechazada(int error) {
    throw std::ios_base::failure("lectura rechazada",
                                 std::error_code(error, std::generic_category()));
}

// The files of /proc and /sys say a length their reading does not keep.
bool longitudFiable(int descriptor, const struct stat& datos) {
    // A reported length of 0 is not relied on either, so such a file is read to its end unwatched.
    if (!S_ISREG(datos.st_mode) || datos.st_size <= 0) return false;
    struct statfs sistema {};
    if (fstatfs(descriptor, &sistema) != 0) return false;
    return sistema.f_type != PROC_SUPER_MAGIC && sistema.f_type != SYSFS_MAGIC;
}

}  // namespace

TBufferArchivo::~TBufferArchivo() { cerrar(); }

void TBufferArchivo::cerrar() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    // Without this, a buffer opened again would first hand out bytes left from the previous file.
    setg(nullptr, nullptr, nullptr);
}

int TBufferArchivo::abrir(const std::string& ruta) {
    cerrar();
    int descriptor;
    do {
        descriptor = open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return errno;
    struct stat datos {};
    // Opening a folder read-only succeeds, so it has to be refused here. When fstat fails, datos
    // is still zeroed and S_ISDIR is false, which selects errno; it is saved before close can
    // change it.
    if (fstat(descriptor, &datos) != 0 || S_ISDIR(datos.st_mode)) {
        const int error = S_ISDIR(datos.st_mode) ? EISDIR : errno;
        close(descriptor);
        return error;
    }
    descriptor_ = descriptor;
    vigilado_ = longitudFiable(descriptor, datos);
    largo_ = static_cast<uint64_t>(datos.st_size);
    leidos_ = 0;
    return 0;
}

size_t TBufferArchivo::leer(char* destino, size_t maximo) {
    if (descriptor_ < 0) lecturaRechazada(EBADF);
    ssize_t n;
    do {
        n = ::read(descriptor_, destino, maximo);
    } while (n < 0 && errno == EINTR);
    if (n < 0) lecturaRechazada(errno);
    leidos_ += static_cast<uint64_t>(n);
    // With largo_ 10, reads of 6 and 4 bytes return here, and the following read of 0 goes on to
    // the checks. A total of 12 throws at the first of them, and a read of 0 after only 6 bytes
    // throws at the second.
    if (!vigilado_ || (n > 0 && leidos_ <= largo_)) return static_cast<size_t>(n);
    // Past the length, or at the end: the file must have kept it.
    struct stat ahora {};
    // The fresh fstat at the end catches a file that was cut or extended although the count of
    // bytes came out right.
    if (leidos_ > largo_ ||
        (leidos_ == largo_ &&
         (fstat(descriptor_, &ahora) != 0 || static_cast<uint64_t>(ahora.st_size) != largo_))) {
        throw TFallaDeDatos("cambió de tamaño mientras se leía");
    }
    if (leidos_ < largo_) {
        throw TFallaDeDatos("terminó antes de los " + std::to_string(largo_) +
                            " bytes que tenía al abrirlo");
    }
    return static_cast<size_t>(n);
}

TBufferArchivo::int_type TBufferArchivo::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Allocated at the first small read, so a file read only in large pieces never needs it.
    if (bufer_.empty()) bufer_.resize(kBufer);
    const size_t n = leer(bufer_.data(), bufer_.size());
    if (n == 0) return traits_type::eof();
    setg(bufer_.data(), bufer_.data(), bufer_.data() + n);
    return traits_type::to_int_type(*gptr());
}

std::streamsize TBufferArchivo::xsgetn(char* destino, std::streamsize cantidad) {
    std::streamsize dados = std::min<std::streamsize>(cantidad, egptr() - gptr());
    if (dados > 0) {
        std::memcpy(destino, gptr(), static_cast<size_t>(dados));
        gbump(static_cast<int>(dados));
    }
    // Large reads go straight from the file; small ones through the buffer.
    while (dados < cantidad) {
        const auto falta = static_cast<size_t>(cantidad - dados);
        // Here the buffer is already drained, otherwise a direct read would skip ahead of its
        // bytes. For 200000 bytes the first read goes straight to destino; if it gives 150000, the
        // 50000 left are under 65536 and come through the buffer.
        if (falta < kBufer) {
            if (traits_type::eq_int_type(underflow(), traits_type::eof())) break;
            const std::streamsize n = std::min<std::streamsize>(cantidad - dados, egptr() - gptr());
            std::memcpy(destino + dados, gptr(), static_cast<size_t>(n));
            gbump(static_cast<int>(n));
            dados += n;
            continue;
        }
        const size_t n = leer(destino + dados, falta);
        if (n == 0) break;
        dados += static_cast<std::streamsize>(n);
    }
    return dados;
}

}  // namespace piramide
