// TLectorPedidos: the address-file reader, one request at a time over large blocks of bytes, so a
// file of millions of lines is read at memory speed and never held whole. One request per line
// (the kind digit, one separator character that is ignored, the word address in decimal digits);
// LF, CR and CRLF end a line (CRLF is one end), empty lines are skipped but counted, and a Ctrl+Z
// byte ends the file; a UTF-8 byte order mark at the file's start is skipped. A bad line ends the
// reading with a message naming the line and showing its start, for instance
// Línea 3 no válida: "2 12a" (la dirección debe tener solo cifras decimales). The reading stops
// as soon as the start to show is read, so a file with no line end (a device of zeros, a binary
// file) is refused at once. A stream that fails to read ends the reading with a message too;
// nothing is thrown.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "pedidos/BloquesEntrada.h"
#include "pedidos/LectorTraza.h"
#include "pedidos/Pedidos.h"

namespace piramide {

class TLectorPedidos final : public TLectorTraza {
  public:
    static constexpr size_t kBloque = TBloquesEntrada::kBloque;

    // The stream is read, not owned, and must outlive the reader. origen names it in the
    // message of a failed read ("la entrada", or NombreArchivo(ruta)).
    explicit TLectorPedidos(std::istream& entrada, size_t tamBloque = kBloque,
                            std::string origen = "la entrada");

    // The next request; false at the end of the file and at a bad line (see error()).
    bool siguiente(TPedido& pedido);
    size_t leer(std::span<TPedido> destino) override;
    // The bad line's or the failed read's message, once siguiente() stopped at one.
    const std::optional<std::string>& error() const override { return error_; }
    // Bytes taken from the stream and consumed so far.
    uint64_t bytesLeidos() const override { return bloques_.bytesLeidos(); }

  private:
    enum class Motivo : uint8_t { Ninguno, Tipo, Cifras, Excede };

    bool cargar();
    // Whether the next line may be read in place: the stream's start was looked at, and no line
    // or line end is half read.
    bool enLineaUsual() const { return marcaRevisada_ && !saltarLF_ && largo_ == 0; }
    void agregar(unsigned char c);
    // Skips a byte order mark at the stream's start; bytes that begin one and turn out not to be
    // go to the first line.
    void saltarMarca();
    // The end of the current line: true when it holds a request, which goes to pedido.
    bool cerrarLinea(TPedido& pedido);
    // The next request byte by byte, for what the usual line's path leaves: the file's start,
    // a line cut by the block's end, a line of any other shape.
    bool leerLento(TPedido& pedido);

    TBloquesEntrada bloques_;
    bool agotado_ = false;        // the stream gave its last byte or a Ctrl+Z was read
    bool saltarLF_ = false;       // the last line ended with CR: a LF right after belongs to it
    bool marcaRevisada_ = false;  // the stream's start was checked for a byte order mark

    int64_t numero_ = 0;  // lines ended so far
    int64_t largo_ = 0;   // bytes of the current line
    int32_t tipo_ = 0;
    int64_t direccion_ = 0;
    Motivo motivo_ = Motivo::Ninguno;
    std::string muestra_;  // the line's first bytes, to show it
    std::optional<std::string> error_;
};

}  // namespace piramide
