/*
 * Formats requests as lines of text in memory and passes them to the safe writer in batches of
 * about a mebibyte. Each request goes through agregar, which flushes once the text reaches kTanda.
 * terminar flushes what is left and then finishes the file, so it comes after the last request.
 */
#include "pedidos/EscrituraPedidos.h"

#include <charconv>

namespace piramide {

bool formatoExportable(FormatoTraza formato) {
    return formato == FormatoTraza::Direcciones || formato == FormatoTraza::Din;
}

TEscrituraPedidos::TEscrituraPedidos(const std::string& ruta, FormatoTraza formato,
                                     int32_t tamPalabra)
    : archivo_(ruta),
      formato_(formatoExportable(formato) ? formato : FormatoTraza::Direcciones),
      tamPalabra_(tamPalabra < 1 ? 1 : tamPalabra) {
    // The batch is flushed only after the line that reaches kTanda is in, so the spare bytes hold
    // that last line without a reallocation.
    texto_.reserve(kTanda + 64);
}

void TEscrituraPedidos::agregarTexto(const TPedido& pedido) {
    char linea[48];
    char* p = linea;
    if (formato_ == FormatoTraza::Din) {
        *p++ = pedido.tipo == 1 ? '2' : pedido.tipo == 2 ? '0' : '1';
        *p++ = ' ';
        // Multiplied in 64 bits because the byte address can outgrow 32: word 1073741824 with
        // words of 4 bytes is written as 100000000.
        const auto byte =
            static_cast<uint64_t>(pedido.direccion) * static_cast<uint64_t>(tamPalabra_);
        p = std::to_chars(p, linea + sizeof linea, byte, 16).ptr;
    } else {
        // A kind the address file cannot write as one digit is a write, as it is processed.
        *p++ = static_cast<char>('0' + (pedido.tipo >= 0 && pedido.tipo <= 9 ? pedido.tipo : 3));
        *p++ = ' ';
        p = std::to_chars(p, linea + sizeof linea, pedido.direccion).ptr;
    }
    *p++ = '\n';
    texto_.append(linea, p);
}

void TEscrituraPedidos::vaciar() {
    archivo_.escribir(texto_);
    texto_.clear();
}

std::optional<std::string> TEscrituraPedidos::terminar() {
    vaciar();
    return archivo_.terminar();
}

std::optional<std::string> exportarPedidos(const std::string& ruta,
                                           std::span<const TPedido> pedidos, FormatoTraza formato,
                                           int32_t tamPalabra) {
    TEscrituraPedidos escritura(ruta, formato, tamPalabra);
    for (const TPedido& p : pedidos) escritura.agregar(p);
    return escritura.terminar();
}

}  // namespace piramide
