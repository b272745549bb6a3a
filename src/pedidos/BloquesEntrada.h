// TBloquesEntrada: the bytes of a stream one large block at a time, for the readers of requests,
// which walk the block themselves through p and fin. A stream that fails to read leaves a message
// naming it; nothing is thrown.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace piramide {

class TBloquesEntrada {
  public:
    static constexpr size_t kBloque = size_t{1} << 20;

    // The stream is read, not owned, and must outlive this. origen names it in the message of a
    // failed read ("la entrada", or NombreArchivo(ruta)).
    TBloquesEntrada(std::istream& entrada, size_t tamBloque, std::string origen);

    // The next block into [p, fin); false at the end of the stream or at a failed read (error).
    bool cargar();
    // Bytes taken from the stream and consumed so far.
    uint64_t bytesLeidos() const { return consumidos_ + static_cast<uint64_t>(p - inicio_); }

    const char* p = nullptr;
    const char* fin = nullptr;
    std::optional<std::string> error;

  private:
    std::istream& entrada_;
    std::string origen_;
    std::vector<char> bloque_;
    const char* inicio_ = nullptr;
    uint64_t consumidos_ = 0;  // bytes of the blocks before the current one
};

}  // namespace piramide
