#include "configuracion/LecturaJson.h"

#include "configuracion/LectorPedidos.h"
#include "configuracion/LecturaNumeros.h"

namespace piramide {

namespace {

// Line and column of the byte-th byte of the text (the parser counts from 1; so do lines and
// columns), for the parser's messages.
std::string lineaDe(std::string_view texto, size_t byte) {
    if (byte > 0) --byte;
    size_t linea = 1;
    size_t columna = 1;
    for (size_t i = 0; i < byte && i < texto.size(); ++i) {
        if (texto[i] == '\n') {
            ++linea;
            columna = 1;
        } else {
            ++columna;
        }
    }
    return "línea " + std::to_string(linea) + ", columna " + std::to_string(columna);
}

}  // namespace

std::variant<JsonOrdenado, std::string> analizarJson(std::string_view texto,
                                                     const std::string& nombre) {
    try {
        return JsonOrdenado::parse(texto.begin(), texto.end());
    } catch (const JsonOrdenado::parse_error& e) {
        return alComienzo(nombre) + " no es JSON válido (" + lineaDe(texto, e.byte) + ")";
    } catch (const JsonOrdenado::out_of_range&) {
        return alComienzo(nombre) + " no es JSON válido (tiene un número fuera de rango)";
    } catch (const JsonOrdenado::exception&) {
        return alComienzo(nombre) + " no es JSON válido";
    }
}

std::optional<int64_t> naturalJson(const JsonOrdenado& valor, int64_t maximo) {
    if (!valor.is_number_integer()) return std::nullopt;
    if (valor.is_number_unsigned()) {
        const auto n = valor.get<uint64_t>();
        if (n > static_cast<uint64_t>(maximo)) return std::nullopt;
        return static_cast<int64_t>(n);
    }
    const auto n = valor.get<int64_t>();
    if (n < 0 || n > maximo) return std::nullopt;
    return n;
}

std::string comillas(std::string_view texto) { return "\"" + textoVisible(texto) + "\""; }

}  // namespace piramide
