// TEntradaDescomprimida: a stream buffer over another stream that gives its bytes decompressed
// when they are gzip or xz (told by their first bytes, through zlib and liblzma) and as they are
// otherwise, so every reader of requests reads compressed files unchanged. Concatenated members
// or streams are read one after the other. Damaged or cut compressed data makes a read throw
// TFallaDeDatos, whose text says so; a failed read of the stream under it throws as that stream
// did.
#pragma once

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

enum class Compresion { Ninguna, Gzip, Xz };

class TEntradaDescomprimida final : public std::streambuf {
  public:
    // The stream is read, not owned, and must outlive this.
    explicit TEntradaDescomprimida(std::istream& fuente);
    ~TEntradaDescomprimida() override;
    TEntradaDescomprimida(const TEntradaDescomprimida&) = delete;
    TEntradaDescomprimida& operator=(const TEntradaDescomprimida&) = delete;

    // The first bytes of the content, up to maximo, before anything is read: they are still
    // given by the reads that follow. A failure meanwhile is kept and thrown by the next read.
    std::string_view vistazo(size_t maximo);
    Compresion compresion();
    // Reads on in compressed data for nothing but its soundness, up to some megabytes (a damage
    // beyond them goes unseen): the cause when it is damaged. A bad line read from damaged data
    // is the damage's doing (a gzip member's check comes at its end, after the garbage it lets
    // through).
    std::optional<std::string> danoRestante();
    // Bytes taken from the stream underneath and used so far.
    uint64_t bytesFuente() const;

  protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* destino, std::streamsize cantidad) override;

  private:
    struct Descompresor;

    void reconocer();  // reads the first bytes and tells the compression
    bool rellenarCrudo();
    // Up to maximo bytes of the content into destino; 0 at its end. After a failure of the
    // data, throws it again.
    size_t producir(char* destino, size_t maximo);
    size_t producirDatos(char* destino, size_t maximo);
    void lanzarPendiente();

    std::streambuf* fuente_;
    std::vector<char> crudo_;
    const char* crudoP_ = nullptr;
    const char* crudoFin_ = nullptr;
    bool fuenteAgotada_ = false;
    uint64_t tomados_ = 0;
    bool reconocida_ = false;
    Compresion compresion_ = Compresion::Ninguna;
    std::unique_ptr<Descompresor> descompresor_;
    std::vector<char> salida_;
    std::exception_ptr pendiente_;
    std::exception_ptr falla_;  // the data's damage, once found
};

}  // namespace piramide
