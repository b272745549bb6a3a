#include "pedidos/LineaMala.h"

#include <algorithm>

#include "archivos/LecturaNumeros.h"

namespace piramide {

namespace {

// Characters shown of a bad line with control bytes: a binary file's bytes say nothing to the
// reader, a long row of '?' only fills the message box.
constexpr size_t kMuestraBinaria = 40;

bool esControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

}  // namespace

std::string mensajeLineaMala(int64_t numero, std::string_view muestra, bool sigue,
                             std::string_view motivo) {
    const bool binaria = std::any_of(muestra.begin(), muestra.end(), [](char c) {
        return esControl(static_cast<unsigned char>(c));
    });
    return "Línea " + std::to_string(numero) + " no válida: \"" +
           textoVisible(muestra, binaria ? kMuestraBinaria : kMuestraLinea, sigue) + "\" (" +
           std::string(motivo) + ")";
}

}  // namespace piramide
