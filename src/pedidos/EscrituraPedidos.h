// TEscrituraPedidos: requests written as a file of requests, so a run's sequence can be replayed
// here or in another simulator: the address-file format ("<kind> <word address>") or din ("<label>
// <hexadecimal byte address>", label 2 for a read of code, 0 a read of data, 1 a write; the byte
// address is the word address times the word size). The file is written safely (see
// TEscrituraSegura): until terminar() the previous one stays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "archivos/EscrituraSegura.h"
#include "pedidos/FormatoTraza.h"
#include "pedidos/Pedidos.h"

namespace piramide {

// The formats requests can be written in: the address file and din.
bool formatoExportable(FormatoTraza formato);

class TEscrituraPedidos {
  public:
    // formato must be exportable; anything else writes the address file.
    TEscrituraPedidos(const std::string& ruta, FormatoTraza formato, int32_t tamPalabra);

    void agregar(const TPedido& pedido) {
        agregarTexto(pedido);
        if (texto_.size() >= kTanda) vaciar();
    }
    // Nothing when the file was written; otherwise a message naming it and the cause.
    std::optional<std::string> terminar();

  private:
    static constexpr size_t kTanda = size_t{1} << 20;
    void agregarTexto(const TPedido& pedido);
    void vaciar();

    TEscrituraSegura archivo_;
    FormatoTraza formato_;
    int64_t tamPalabra_;
    std::string texto_;
};

// The whole list at once: what the window's session exports.
std::optional<std::string> exportarPedidos(const std::string& ruta,
                                           std::span<const TPedido> pedidos, FormatoTraza formato,
                                           int32_t tamPalabra);

}  // namespace piramide
