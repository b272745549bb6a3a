// TLectorLineas: the line rules the trace formats of other simulators share with the address file
// (LF, CR and CRLF end a line, CRLF being one end; empty lines are skipped but counted; a Ctrl+Z
// byte ends the file; a UTF-8 byte order mark at its start is skipped), under the readers of din
// and lackey, which add their line's grammar. A line is judged by its first kMuestraLinea bytes, so
// a bad one is refused once they are read, and the rest of a good one is skipped unread.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "pedidos/BloquesEntrada.h"
#include "pedidos/ConversionBytes.h"
#include "pedidos/LectorTraza.h"
#include "pedidos/LineaMala.h"

namespace piramide {

class TLectorLineas : public TLectorTraza {
  public:
    const std::optional<std::string>& error() const final { return error_; }
    uint64_t bytesLeidos() const final { return bloques_.bytesLeidos(); }
    int64_t lineasOmitidas() const final { return omitidas_; }

  protected:
    // Bytes a usual line may take, with room to look past its end: a format's quick path reads
    // in place only with that many left in the block.
    static constexpr ptrdiff_t kHolgura = 48;

    TLectorLineas(std::istream& entrada, size_t tamBloque, std::string origen,
                  const TConversionBytes& conversion);

    struct TLinea {
        std::string_view texto;  // its first bytes, at most kMuestraLinea
        bool sigue = false;      // more bytes follow them before the line's end
    };
    // The next line, empty ones included; false at the file's end or a failed read (error()).
    bool tomarLinea(TLinea& linea);
    // The rest of the line last taken, when it goes on.
    void saltarResto();
    void rechazar(const TLinea& linea, std::string_view motivo) {
        error_ = mensajeLineaMala(numero_, linea.texto, linea.sigue, motivo);
    }
    // Where a format's quick path may read lines in place, with kHolgura bytes after each
    // start: from the block's position up to and including the returned end; none (the end is
    // before the start) while the first line or a CR's pending LF needs the careful path.
    const unsigned char* inicioEnBloque() const {
        return reinterpret_cast<const unsigned char*>(bloques_.p);
    }
    const unsigned char* finEnBloque() const {
        if (!enMarcha_ || saltarLF_ || bloques_.fin - bloques_.p < kHolgura) return nullptr;
        return reinterpret_cast<const unsigned char*>(bloques_.fin - kHolgura);
    }
    // After lineas lines read in place, the next one starting at p.
    void avanzarEnBloque(const unsigned char* p, int64_t lineas) {
        bloques_.p = reinterpret_cast<const char*>(p);
        numero_ += lineas;
    }
    // Past the end of a line read in place at fin (its LF, CR or CRLF).
    static const unsigned char* trasElFin(const unsigned char* fin) {
        return fin + 1 + (fin[0] == '\r' && fin[1] == '\n');
    }

    TBloquesEntrada bloques_;
    TConversionBytes conversion_;
    int64_t omitidas_ = 0;
    std::optional<std::string> error_;

  private:
    bool haySiguiente();  // a byte at p, loading the next block when needed

    int64_t numero_ = 0;     // lines ended so far
    bool agotado_ = false;   // the stream gave its last byte or a Ctrl+Z was read
    bool saltarLF_ = false;  // the last line ended with CR: a LF right after belongs to it
    bool enMarcha_ = false;  // the first line, which may start with a byte order mark, is read
    std::string muestra_;
};

}  // namespace piramide
