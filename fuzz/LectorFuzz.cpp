// The address-file reader against a plain reading of the line rules, on any bytes: the reader
// cuts its input into blocks of any size and takes the usual line whole when it can; the model
// below splits the text into lines first and reads each one byte by byte, so where the reader's
// shortcuts and block edges go wrong the two differ. Both must give the same requests and the
// same message, with every block size, request by request and in batches.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pedidos/LectorPedidos.h"
#include "archivos/LecturaNumeros.h"

namespace {

using namespace piramide;

struct Lectura {
    std::vector<TPedido> pedidos;
    std::optional<std::string> error;
};

bool iguales(const Lectura& a, const Lectura& b) {
    if (a.error != b.error || a.pedidos.size() != b.pedidos.size()) return false;
    for (size_t i = 0; i < a.pedidos.size(); ++i) {
        if (a.pedidos[i].tipo != b.pedidos[i].tipo ||
            a.pedidos[i].direccion != b.pedidos[i].direccion) {
            return false;
        }
    }
    return true;
}

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// The message of a bad line: its number, its first 100 bytes (40 characters when it has control
// bytes), "..." when it goes on, and the reason.
std::string mensaje(size_t numero, std::string_view linea, const char* motivo) {
    const std::string_view muestra = linea.substr(0, 100);
    bool binaria = false;
    for (const char c : muestra) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F) binaria = true;
    }
    return "Línea " + std::to_string(numero) + " no válida: \"" +
           textoVisible(muestra, binaria ? 40 : 100, linea.size() > muestra.size()) + "\" (" +
           motivo + ")";
}

Lectura modelo(std::string_view texto) {
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    if (const size_t fin = texto.find('\x1a'); fin != std::string_view::npos) {
        texto = texto.substr(0, fin);
    }
    // LF, CR and CRLF end a line; the text's end ends the last one.
    std::vector<std::string_view> lineas;
    size_t inicio = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\n' && texto[i] != '\r') continue;
        lineas.push_back(texto.substr(inicio, i - inicio));
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) lineas.push_back(texto.substr(inicio));

    Lectura r;
    for (size_t n = 0; n < lineas.size(); ++n) {
        const std::string_view linea = lineas[n];
        if (linea.empty()) continue;
        if (!esCifra(linea[0])) {
            r.error =
                mensaje(n + 1, linea, "el primer carácter debe ser la cifra del tipo de pedido");
            return r;
        }
        int64_t direccion = 0;
        for (size_t k = 2; k < linea.size(); ++k) {
            if (!esCifra(linea[k])) {
                r.error = mensaje(n + 1, linea, "la dirección debe tener solo cifras decimales");
                return r;
            }
            direccion = direccion * 10 + (linea[k] - '0');
            if (direccion > std::numeric_limits<int32_t>::max()) {
                r.error = mensaje(n + 1, linea, "la dirección excede 2147483647");
                return r;
            }
        }
        r.pedidos.push_back({linea[0] - '0', static_cast<int32_t>(direccion)});
    }
    return r;
}

// The reading in blocks of tamBloque bytes, lote requests at a time (one by siguiente when lote
// is 0).
Lectura conBloques(const std::string& bytes, size_t tamBloque, size_t lote) {
    std::istringstream entrada(bytes);
    TLectorPedidos lector(entrada, tamBloque);
    Lectura r;
    uint64_t antes = 0;
    std::vector<TPedido> pedidos(std::max<size_t>(lote, 1));
    while (true) {
        const size_t n = lote == 0 ? (lector.siguiente(pedidos[0]) ? 1 : 0) : lector.leer(pedidos);
        r.pedidos.insert(r.pedidos.end(), pedidos.begin(),
                         pedidos.begin() + static_cast<ptrdiff_t>(n));
        if (lector.bytesLeidos() < antes || lector.bytesLeidos() > bytes.size()) {
            std::fprintf(stderr, "bytes leídos fuera de orden\n");
            std::abort();
        }
        antes = lector.bytesLeidos();
        if (n < pedidos.size()) break;
    }
    r.error = lector.error();
    TPedido otro;
    if (lector.siguiente(otro)) {
        std::fprintf(stderr, "el lector siguió tras detenerse\n");
        std::abort();
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tamanio);
    const Lectura esperada = modelo(bytes);
    // Blocks that cut every line, blocks around the whole-line path's 16 bytes, and one block.
    for (const size_t bloque : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{15}, size_t{16},
                                size_t{17}, size_t{64}, tamanio + 1}) {
        for (const size_t lote : {size_t{0}, size_t{3}, size_t{1000}}) {
            if (!iguales(conBloques(bytes, bloque, lote), esperada)) {
                std::fprintf(stderr,
                             "el lector y el modelo difieren con bloques de %zu bytes y lotes de "
                             "%zu pedidos\n",
                             bloque, lote);
                std::abort();
            }
        }
    }
    return 0;
}
