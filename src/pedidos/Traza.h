// TTraza: a file of requests ready to read, whatever its format and its compression. It owns the
// decompression and the reader of the format, given or detected from the first lines.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "pedidos/EntradaDescomprimida.h"
#include "pedidos/FormatoTraza.h"
#include "pedidos/LectorTraza.h"

namespace piramide {

// Takes a note for the user about how a file is read.
using TAvisoTraza = std::function<void(const std::string&)>;

struct TOpcionesTraza {
    std::optional<FormatoTraza> formato;  // detected from the first lines when not given
    // The file's name, when it has one: its ending settles first lines that din and the address
    // file both accept (see detectarFormato).
    std::string ruta;
    // Told the note of a format assumed between two that accept the first lines (avisoFormato).
    TAvisoTraza avisar;
    // How din and lackey byte addresses become word addresses (see TConversionBytes).
    int32_t tamPalabra = 1;
    int32_t rango = std::numeric_limits<int32_t>::max();
    size_t tamBloque = size_t{1} << 20;
};

// Bytes of the content looked at to detect its format.
inline constexpr size_t kVistazoFormato = 4096;

class TTraza final : public TLectorTraza {
  public:
    // The stream is read, not owned, and must outlive this; origen names it in messages.
    TTraza(std::istream& entrada, std::string origen, const TOpcionesTraza& opciones);
    ~TTraza() override;

    size_t leer(std::span<TPedido> destino) override;
    // A bad line of damaged compressed data is reported as the damage.
    const std::optional<std::string>& error() const override { return error_; }
    uint64_t bytesLeidos() const override;
    int64_t lineasOmitidas() const override { return lector_->lineasOmitidas(); }

    FormatoTraza formato() const { return formato_; }
    Compresion compresion() const { return compresion_; }

  private:
    std::unique_ptr<TEntradaDescomprimida> descompresion_;
    std::unique_ptr<std::istream> contenido_;
    std::unique_ptr<TLectorTraza> lector_;
    std::string origen_;
    std::optional<std::string> error_;
    FormatoTraza formato_ = FormatoTraza::Direcciones;
    Compresion compresion_ = Compresion::Ninguna;
};

// A file of requests opened for reading, in whichever format and compression: the reader owns the
// file. The message when it cannot be opened names it.
std::variant<std::unique_ptr<TLectorTraza>, std::string> abrirTraza(const std::string& ruta,
                                                                    const TOpcionesTraza& opciones);

}  // namespace piramide
