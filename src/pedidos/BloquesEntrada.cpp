#include "pedidos/BloquesEntrada.h"

#include <exception>

#include "archivos/CausaSistema.h"

namespace piramide {

TBloquesEntrada::TBloquesEntrada(std::istream& entrada, size_t tamBloque, std::string origen)
    : entrada_(entrada), origen_(std::move(origen)), bloque_(tamBloque < 1 ? 1 : tamBloque) {}

bool TBloquesEntrada::cargar() {
    consumidos_ += static_cast<uint64_t>(fin - inicio_);
    inicio_ = p = fin = bloque_.data();
    std::streambuf* bytes = entrada_.rdbuf();
    if (bytes == nullptr) return false;
    std::streamsize leidos = 0;
    try {
        // A file buffer throws when the system refuses the read (a folder, a closed descriptor,
        // a device error), whatever the stream's exception mask; a decompressing one when its
        // data is damaged.
        leidos = bytes->sgetn(bloque_.data(), static_cast<std::streamsize>(bloque_.size()));
    } catch (const std::exception& e) {
        error = "No se pudo leer " + origen_ + ": " + causaDeLectura(e);
        return false;
    }
    if (leidos <= 0) return false;
    fin = inicio_ + leidos;
    return true;
}

}  // namespace piramide
