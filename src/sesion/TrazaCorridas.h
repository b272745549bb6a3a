// The trace of several runs (a sweep's points, a comparison's configurations) and how each run
// reads it: the requests per address range. A din or lackey trace's byte addresses are reduced
// with each run's word size into its range, so every run reads the trace on its own: a file is
// opened again by each run (the memory stays constant; the parsing is repeated). A stream that
// can be read only once, the standard input or a pipe, is read once with the first run's word
// size and range for every run, and fanned out to them block by block (TLecturaEnHilo::difundir),
// so those runs must all read at once.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/FormatoTraza.h"
#include "pedidos/LectorTraza.h"
#include "pedidos/Traza.h"

namespace piramide {

// How a run reduces a trace's byte addresses.
struct TRangoTraza {
    int32_t tamPalabra = 1;
    int32_t rango = 1;

    bool operator==(const TRangoTraza&) const = default;
};

// Each configuration's word size and range; when the trace is read once, the first one's for
// every one.
std::vector<TRangoTraza> rangosDeLectura(
    const std::vector<const TArchivoConfiguracion*>& configuraciones, bool unaLectura);

class TTrazaCorridas {
  public:
    // ruta "-" is entrada (the standard input), which must outlive this. Any other path is a
    // file; one that is not a regular file (a pipe, a device) is opened here, once, and read as a
    // stream.
    explicit TTrazaCorridas(std::string ruta, std::optional<FormatoTraza> formato = std::nullopt,
                            std::istream* entrada = nullptr);
    ~TTrazaCorridas();
    TTrazaCorridas(const TTrazaCorridas&) = delete;
    TTrazaCorridas& operator=(const TTrazaCorridas&) = delete;

    // Where the notes of reading it go (the format assumed when two fit); called from the runs'
    // threads, so it must be safe to call from several at once.
    void avisos(TAvisoTraza avisar) { avisar_ = std::move(avisar); }

    // Whether the trace can be read only once.
    bool unaLectura() const { return unaLectura_; }
    // How messages name it: "la entrada estándar", or the file's name.
    const std::string& nombre() const { return nombre_; }

    // A reader of the whole trace, its addresses reduced with rango; the message when the file
    // cannot be opened. A trace read once gives one reader only.
    std::variant<std::unique_ptr<TLectorTraza>, std::string> abrir(const TRangoTraza& rango);

  private:
    std::string ruta_;
    std::istream* flujo_;
    std::unique_ptr<std::istream> propio_;  // a stream opened by name
    std::optional<std::string> errorApertura_;
    std::optional<FormatoTraza> formato_;
    bool unaLectura_ = false;
    bool abierta_ = false;  // the stream's one reader was given
    std::string nombre_;
    TAvisoTraza avisar_;
};

}  // namespace piramide
