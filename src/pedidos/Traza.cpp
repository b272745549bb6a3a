/*
 * Turns a stream or file of requests into TPedido values. Bytes go from the source through the
 * decompression buffer and an istream over it to the format's reader, whose requests leer passes
 * on. The format is settled in the constructor, before that reader is built, and errors are picked
 * up by leer when a read comes back short. abrirTraza adds the opening of the file and ties its
 * lifetime to the trace's.
 */
#include "pedidos/Traza.h"

#include <fstream>

#include "archivos/ArchivoEntrada.h"
#include "archivos/NombreArchivo.h"
#include "pedidos/ConversionBytes.h"
#include "pedidos/LectorDin.h"
#include "pedidos/LectorLackey.h"
#include "pedidos/LectorPedidos.h"

namespace piramide {

// Members are declared in the order of the layers: contenido_ receives a buffer already built, and
// destruction in reverse drops the reader before the stream and buffer it uses. origen is copied
// into origen_ because the switch below moves it away.
TTraza::TTraza(std::istream& entrada, std::string origen, const TOpcionesTraza& opciones)
    : descompresion_(std::make_unique<TEntradaDescomprimida>(entrada)),
      contenido_(std::make_unique<std::istream>(descompresion_.get())),
      origen_(origen) {
    compresion_ = descompresion_->compresion();
    if (opciones.formato) {
        formato_ = *opciones.formato;
    } else {
        // Runs only when no format was given, so an explicit format brings no note either.
        const TDeteccionFormato deteccion =
            detectarFormato(descompresion_->vistazo(kVistazoFormato), opciones.ruta);
        formato_ = deteccion.formato;
        if (deteccion.otro && opciones.avisar) {
            opciones.avisar(avisoFormato(origen_, formato_, *deteccion.otro));
        }
    }
    const TConversionBytes conversion(opciones.tamPalabra, opciones.rango);
    switch (formato_) {
        case FormatoTraza::Din:
            lector_ = std::make_unique<TLectorDin>(*contenido_, conversion, opciones.tamBloque,
                                                   std::move(origen));
            break;
        case FormatoTraza::Lackey:
            lector_ = std::make_unique<TLectorLackey>(*contenido_, conversion, opciones.tamBloque,
                                                      std::move(origen));
            break;
        // This reader gets no conversion, so tamPalabra and rango have no effect on its addresses
        // here.
        case FormatoTraza::Direcciones:
            lector_ = std::make_unique<TLectorPedidos>(*contenido_, opciones.tamBloque,
                                                       std::move(origen));
            break;
    }
}

TTraza::~TTraza() = default;

size_t TTraza::leer(std::span<TPedido> destino) {
    const size_t n = lector_->leer(destino);
    // A full buffer means the reading may go on, so the error is looked up only after a short
    // count. Testing error_ keeps the first message on later calls.
    if (n < destino.size() && !error_ && lector_->error()) {
        error_ = lector_->error();
        // Damaged data can surface as a bad line, so the damage, when there is any, replaces the
        // reader's message.
        if (auto dano = descompresion_->danoRestante()) {
            error_ = "No se pudo leer " + origen_ + ": " + *dano;
        }
    }
    return n;
}

uint64_t TTraza::bytesLeidos() const {
    // A plain file's count is the reader's own, exact to the byte consumed; a compressed one's
    // is what the decompression took of the file.
    return compresion_ == Compresion::Ninguna ? lector_->bytesLeidos()
                                              : descompresion_->bytesFuente();
}

namespace {

// The file and its trace together, the file first so that it outlives the trace.
class TTrazaDeArchivo final : public TLectorTraza {
  public:
    // traza_ reads from *archivo_, so archivo_ must stay declared first: it is then built before
    // the trace and destroyed after it.
    TTrazaDeArchivo(std::unique_ptr<TArchivoEntrada> archivo, const std::string& ruta,
                    const TOpcionesTraza& opciones)
        : archivo_(std::move(archivo)), traza_(*archivo_, NombreArchivo(ruta), opciones) {}

    size_t leer(std::span<TPedido> destino) override { return traza_.leer(destino); }
    const std::optional<std::string>& error() const override { return traza_.error(); }
    uint64_t bytesLeidos() const override { return traza_.bytesLeidos(); }
    int64_t lineasOmitidas() const override { return traza_.lineasOmitidas(); }

  private:
    std::unique_ptr<TArchivoEntrada> archivo_;
    TTraza traza_;
};

}  // namespace

std::variant<std::unique_ptr<TLectorTraza>, std::string> abrirTraza(
    const std::string& ruta, const TOpcionesTraza& opciones) {
    auto archivo = std::make_unique<TArchivoEntrada>();
    // On failure the caller gets the message alternative of the variant, and the unopened file
    // object is freed on return.
    if (auto error = AbrirArchivo(ruta, *archivo)) return *error;
    return std::make_unique<TTrazaDeArchivo>(std::move(archivo), ruta, opciones);
}

}  // namespace piramide
