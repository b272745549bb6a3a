/*
 * Settles how several runs share one trace: a regular file is opened anew by each call to abrir,
 * while standard input or a pipe yields a single reader. The constructor picks the case and stores
 * a failed opening, which abrir later returns as its message. The callback given to avisos is
 * copied into the options when abrir runs, so it must be set before.
 */
#include "sesion/TrazaCorridas.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "archivos/ArchivoEntrada.h"
#include "archivos/NombreArchivo.h"
#include "pedidos/Traza.h"

namespace piramide {

std::vector<TRangoTraza> rangosDeLectura(
    const std::vector<const TArchivoConfiguracion*>& configuraciones, bool unaLectura) {
    std::vector<TRangoTraza> rangos;
    for (const TArchivoConfiguracion* c : configuraciones) {
        rangos.push_back(unaLectura && !rangos.empty() ? rangos.front()
                                                       : TRangoTraza{c->tamPalabra, rangoDe(*c)});
    }
    return rangos;
}

TTrazaCorridas::TTrazaCorridas(std::string ruta, std::optional<FormatoTraza> formato,
                               std::istream* entrada)
    : ruta_(std::move(ruta)), flujo_(entrada), formato_(formato) {
    if (ruta_ == "-") {
        unaLectura_ = true;
        nombre_ = "la entrada estándar";
        return;
    }
    nombre_ = NombreArchivo(ruta_);
    std::error_code e;
    // The error_code overload does not throw: a missing path counts as not regular, and
    // AbrirArchivo below supplies the message.
    if (std::filesystem::is_regular_file(ruta_, e)) return;
    unaLectura_ = true;
    auto archivo = std::make_unique<TArchivoEntrada>();
    errorApertura_ = AbrirArchivo(ruta_, *archivo);
    flujo_ = archivo.get();
    propio_ = std::move(archivo);
}

TTrazaCorridas::~TTrazaCorridas() = default;

std::variant<std::unique_ptr<TLectorTraza>, std::string> TTrazaCorridas::abrir(
    const TRangoTraza& rango) {
    TOpcionesTraza opciones;
    opciones.formato = formato_;
    opciones.avisar = avisar_;
    opciones.tamPalabra = rango.tamPalabra;
    opciones.rango = rango.rango;
    if (!unaLectura_) return abrirTraza(ruta_, opciones);
    if (errorApertura_) return *errorApertura_;
    if (abierta_) return "No se puede leer dos veces " + nombre_;
    if (flujo_ == nullptr || flujo_->rdbuf() == nullptr) return "No se pudo leer " + nombre_;
    // Set after the checks, so a failed attempt does not use up the one reader.
    abierta_ = true;
    return std::make_unique<TTraza>(*flujo_, nombre_, opciones);
}

}  // namespace piramide
