/*
 * Serves a stream's bytes as a stream buffer, decompressing gzip or xz data and passing other data
 * through unchanged. Raw bytes enter crudo_ through rellenarCrudo, reconocer picks the format from
 * the first of them, and producir writes the result into salida_, for underflow and vistazo, or
 * straight into the caller's memory, for xsgetn. Two stored exceptions keep failures in order:
 * pendiente_ holds one met while looking ahead, raised once by a later read, and falla_ holds
 * damaged data, raised again by every further producir.
 */
#include "pedidos/EntradaDescomprimida.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "archivos/CausaSistema.h"

namespace piramide {

namespace {

constexpr size_t kCrudo = size_t{1} << 18;
// Least size of salida_ once in use, and also the smallest read of uncompressed data that may
// bypass crudo_.
constexpr size_t kSalida = size_t{1} << 16;
// What an xz file may make the decoder take: xz -9 needs 65 MiB, a damaged header could ask for
// gigabytes.
constexpr uint64_t kMemoriaXz = uint64_t{1} << 30;
constexpr unsigned char kMagiaGzip[] = {0x1F, 0x8B};
constexpr unsigned char kMagiaXz[] = {0xFD, '7', 'z', 'X', 'Z', 0x00};

template <size_t N>
bool empiezaCon(const char* p, const char* fin, const unsigned char (&magia)[N]) {
    // The length is checked first, so memcmp does not read past fin when the data is shorter than
    // the mark.
    return static_cast<size_t>(fin - p) >= N && std::memcmp(p, magia, N) == 0;
}

// Decompressed bytes a damage check reads past a refused line: enough for the usual trace's
// damage to show, bounded for a file of gigabytes of zeros.
constexpr uint64_t kRevisionDano = uint64_t{1} << 24;

[[noreturn]] void danado(const char* formato, const char* detalle = nullptr) {
    std::string texto = std::string("los datos comprimidos con ") + formato + " están dañados";
    if (detalle != nullptr) texto += std::string(" (") + detalle + ")";
    throw TFallaDeDatos(texto);
}

// What zlib's message says of a gzip member's trailer, in the program's words.
const char* detalleGzip(const char* mensaje) {
    // zlib can leave its message null; that and any text not listed here give null, and danado
    // then omits the detail.
    if (mensaje == nullptr) return nullptr;
    const std::string_view m(mensaje);
    if (m == "incorrect length check") return "la longitud no coincide";
    if (m == "incorrect data check") return "la suma de verificación no coincide";
    return nullptr;
}
[[noreturn]] void cortado(const char* formato) {
    throw TFallaDeDatos(std::string("los datos comprimidos con ") + formato +
                        " terminan antes de tiempo");
}

}  // namespace

// The state of zlib or liblzma, whichever the stream needs.
struct TEntradaDescomprimida::Descompresor {
    z_stream gzip{};
    lzma_stream xz = LZMA_STREAM_INIT;
    Compresion tipo;

    explicit Descompresor(Compresion t) : tipo(t) {
        if (tipo == Compresion::Gzip) {
            // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of
            // its own zlib wrapper.
            if (inflateInit2(&gzip, 15 + 16) != Z_OK) throw TFallaDeDatos("sin memoria para gzip");
        } else if (lzma_stream_decoder(&xz, kMemoriaXz, LZMA_CONCATENATED) != LZMA_OK) {
            throw TFallaDeDatos("sin memoria para xz");
        }
    }
    ~Descompresor() {
        // Only the library chosen by tipo was initialised, so only that one is released.
        if (tipo == Compresion::Gzip) {
            inflateEnd(&gzip);
        } else {
            lzma_end(&xz);
        }
    }
    Descompresor(const Descompresor&) = delete;
    Descompresor& operator=(const Descompresor&) = delete;

    bool terminado = false;
};

// Keeps just the source's buffer, not the stream, so reads leave the stream's state flags alone.
// That buffer must outlive this object.
TEntradaDescomprimida::TEntradaDescomprimida(std::istream& fuente)
    : fuente_(fuente.rdbuf()), crudo_(kCrudo) {
    crudoP_ = crudoFin_ = crudo_.data();
}

TEntradaDescomprimida::~TEntradaDescomprimida() = default;

// Adds raw bytes after the unused ones; false at the end of the source, and from then on. crudo_
// must have room left: a full buffer would ask for 0 bytes and take the answer for the end. If the
// source throws, the pointers are already consistent and fuenteAgotada_ stays unset, so a later
// call reads again.
bool TEntradaDescomprimida::rellenarCrudo() {
    if (fuenteAgotada_ || fuente_ == nullptr) return false;
    // Bytes left unused move to the front, so the first ones can be looked at together.
    const size_t quedan = static_cast<size_t>(crudoFin_ - crudoP_);
    std::memmove(crudo_.data(), crudoP_, quedan);
    crudoP_ = crudo_.data();
    crudoFin_ = crudoP_ + quedan;
    const std::streamsize leidos = fuente_->sgetn(
        crudo_.data() + quedan, static_cast<std::streamsize>(crudo_.size() - quedan));
    if (leidos <= 0) {
        fuenteAgotada_ = true;
        return false;
    }
    tomados_ += static_cast<uint64_t>(leidos);
    crudoFin_ += leidos;
    return true;
}

void TEntradaDescomprimida::reconocer() {
    if (reconocida_) return;
    // One read may bring fewer bytes than the longest mark, so it repeats until they are there or
    // the source ends.
    while (static_cast<size_t>(crudoFin_ - crudoP_) < sizeof kMagiaXz && rellenarCrudo()) {
    }
    reconocida_ = true;
    if (empiezaCon(crudoP_, crudoFin_, kMagiaGzip)) {
        compresion_ = Compresion::Gzip;
    } else if (empiezaCon(crudoP_, crudoFin_, kMagiaXz)) {
        compresion_ = Compresion::Xz;
    }
    if (compresion_ != Compresion::Ninguna) {
        descompresor_ = std::make_unique<Descompresor>(compresion_);
    }
}

// A failure met while looking is stored instead of thrown, and the next read raises it.
Compresion TEntradaDescomprimida::compresion() {
    try {
        reconocer();
    } catch (...) {
        pendiente_ = std::current_exception();
    }
    return compresion_;
}

// Raw bytes taken less those still waiting in crudo_: 262144 taken with 1000 unused gives 261144.
// For compressed data this counts compressed bytes.
uint64_t TEntradaDescomprimida::bytesFuente() const {
    return tomados_ - static_cast<uint64_t>(crudoFin_ - crudoP_);
}

size_t TEntradaDescomprimida::producir(char* destino, size_t maximo) {
    // Once the data proved damaged, the decompression cannot go on: every read says the same.
    if (falla_) std::rethrow_exception(falla_);
    try {
        // Only TFallaDeDatos is remembered; a failed read of the source passes through, so a later
        // call may try again.
        return producirDatos(destino, maximo);
    } catch (const TFallaDeDatos&) {
        falla_ = std::current_exception();
        throw;
    }
}

// Writes up to maximo bytes and returns how many. maximo must be above 0, because a result of 0
// tells the callers that the data has ended.
size_t TEntradaDescomprimida::producirDatos(char* destino, size_t maximo) {
    reconocer();
    if (compresion_ == Compresion::Ninguna) {
        // Bytes read ahead by reconocer are still in crudo_ and must go out first; a direct read
        // before that would change the order.
        if (crudoP_ == crudoFin_) {
            // Large reads go straight from the stream underneath: no copy on the usual path.
            if (maximo >= kSalida && !fuenteAgotada_ && fuente_ != nullptr) {
                const std::streamsize leidos =
                    fuente_->sgetn(destino, static_cast<std::streamsize>(maximo));
                if (leidos <= 0) {
                    fuenteAgotada_ = true;
                    return 0;
                }
                tomados_ += static_cast<uint64_t>(leidos);
                return static_cast<size_t>(leidos);
            }
            if (!rellenarCrudo()) return 0;
        }
        const size_t n = std::min(maximo, static_cast<size_t>(crudoFin_ - crudoP_));
        std::memcpy(destino, crudoP_, n);
        crudoP_ += n;
        return n;
    }
    Descompresor& d = *descompresor_;
    while (!d.terminado) {
        if (crudoP_ == crudoFin_) rellenarCrudo();
        // Still empty after the refill means that the source itself is over.
        const bool sinMas = crudoP_ == crudoFin_;
        size_t producidos = 0;
        if (compresion_ == Compresion::Gzip) {
            // A complete member ends with Z_STREAM_END, so running out of input before that means
            // it was cut short.
            if (sinMas) cortado("gzip");
            z_stream& z = d.gzip;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(crudoP_));
            z.avail_in = static_cast<uInt>(crudoFin_ - crudoP_);
            z.next_out = reinterpret_cast<Bytef*>(destino);
            // zlib counts in 32 bits, so a larger maximo is capped and the caller asks again for
            // the rest.
            z.avail_out = static_cast<uInt>(std::min<size_t>(maximo, UINT32_MAX));
            const int r = inflate(&z, Z_NO_FLUSH);
            producidos = static_cast<size_t>(reinterpret_cast<char*>(z.next_out) - destino);
            crudoP_ = reinterpret_cast<const char*>(z.next_in);
            if (r == Z_STREAM_END) {
                // Another member may follow; anything else after the last one ends the data.
                if (crudoP_ == crudoFin_) rellenarCrudo();
                if (empiezaCon(crudoP_, crudoFin_, kMagiaGzip)) {
                    // The reset keeps the gzip setting, and crudoP_ still points at the next
                    // member's header, so its output follows on directly.
                    inflateReset(&z);
                } else {
                    d.terminado = true;
                }
            } else if (r != Z_OK && r != Z_BUF_ERROR) {
                // Z_BUF_ERROR is not damage: it says that this call could make no progress, and
                // the loop goes round again.
                danado("gzip", detalleGzip(z.msg));
            }
        } else {
            lzma_stream& x = d.xz;
            x.next_in = reinterpret_cast<const uint8_t*>(crudoP_);
            x.avail_in = static_cast<size_t>(crudoFin_ - crudoP_);
            x.next_out = reinterpret_cast<uint8_t*>(destino);
            x.avail_out = maximo;
            // With LZMA_CONCATENATED another stream may always follow, so the decoder reports the
            // end only after LZMA_FINISH says that no input is left.
            const lzma_ret r = lzma_code(&x, sinMas ? LZMA_FINISH : LZMA_RUN);
            producidos = static_cast<size_t>(reinterpret_cast<char*>(x.next_out) - destino);
            crudoP_ = reinterpret_cast<const char*>(x.next_in);
            if (r == LZMA_STREAM_END) {
                d.terminado = true;
            } else if (r == LZMA_BUF_ERROR && sinMas) {
                cortado("xz");
            } else if (r == LZMA_MEMLIMIT_ERROR) {
                throw TFallaDeDatos("los datos comprimidos con xz piden más de 1 GiB de memoria");
            } else if (r != LZMA_OK && r != LZMA_BUF_ERROR) {
                danado("xz");
            }
        }
        // A call may consume headers and yield nothing, so the loop goes on until there are bytes
        // or the end.
        if (producidos > 0) return producidos;
    }
    return 0;
}

// Decompresses onwards, discarding the output, to find out whether the data is damaged. Gives the
// damage message, or nothing when the data ends or 16 MiB pass without any. It uses up what it
// reads, so normal reading cannot resume from the same place.
std::optional<std::string> TEntradaDescomprimida::danoRestante() {
    if (compresion_ == Compresion::Ninguna) return std::nullopt;
    std::vector<char> descarte(kSalida);
    try {
        lanzarPendiente();
        for (uint64_t revisados = 0; revisados < kRevisionDano;) {
            const size_t n = producir(descarte.data(), descarte.size());
            if (n == 0) break;
            revisados += n;
        }
    } catch (const TFallaDeDatos& falla) {
        return falla.what();
    } catch (const std::exception&) {
        // A failed read of the file is not the data's damage: the line's message stays.
    }
    return std::nullopt;
}

void TEntradaDescomprimida::lanzarPendiente() {
    // Cleared as it is thrown, so it is raised once; damage is also in falla_ and keeps being
    // reported by producir.
    if (pendiente_) std::rethrow_exception(std::exchange(pendiente_, nullptr));
}

// Shows the first bytes without consuming them; fewer than maximo when the data ends or fails.
// Call it before reading, since setg puts the read position back at the start of salida_. The view
// lasts until salida_ is refilled or resized.
std::string_view TEntradaDescomprimida::vistazo(size_t maximo) {
    if (salida_.size() < maximo) salida_.resize(std::max(maximo, kSalida));
    // A longer second look keeps the bytes already there and appends to them.
    size_t llenos = static_cast<size_t>(egptr() - eback());
    try {
        while (llenos < maximo) {
            const size_t n = producir(salida_.data() + llenos, maximo - llenos);
            if (n == 0) break;
            llenos += n;
        }
    } catch (...) {
        pendiente_ = std::current_exception();
    }
    setg(salida_.data(), salida_.data(), salida_.data() + llenos);
    return {salida_.data(), llenos};
}

// Normally called once the buffered bytes are spent, so those seen by vistazo are delivered before
// its stored failure is raised.
TEntradaDescomprimida::int_type TEntradaDescomprimida::underflow() {
    lanzarPendiente();
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (salida_.size() < kSalida) salida_.resize(kSalida);
    const size_t n = producir(salida_.data(), salida_.size());
    if (n == 0) return traits_type::eof();
    setg(salida_.data(), salida_.data(), salida_.data() + n);
    return traits_type::to_int_type(*gptr());
}

std::streamsize TEntradaDescomprimida::xsgetn(char* destino, std::streamsize cantidad) {
    std::streamsize dados = 0;
    // After a look of 4096 bytes, a read of 1 MiB copies those first and has the rest written
    // directly into destino, without passing through salida_.
    const auto enEspera = std::min<std::streamsize>(cantidad, egptr() - gptr());
    if (enEspera > 0) {
        std::memcpy(destino, gptr(), static_cast<size_t>(enEspera));
        gbump(static_cast<int>(enEspera));
        dados = enEspera;
    }
    if (pendiente_ && dados > 0) return dados;  // the failure comes with the next read
    lanzarPendiente();
    while (dados < cantidad) {
        const size_t n = producir(destino + dados, static_cast<size_t>(cantidad - dados));
        if (n == 0) break;
        dados += static_cast<std::streamsize>(n);
    }
    return dados;
}

}  // namespace piramide
