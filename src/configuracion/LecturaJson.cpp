#include "configuracion/LecturaJson.h"

#include <algorithm>
#include <limits>

#include "archivos/NombreArchivo.h"
#include "archivos/LecturaNumeros.h"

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

std::optional<std::string> TObjetoJson::revisarEncabezado(
    std::string_view formato, std::string_view que, int64_t versionMaxima,
    std::span<const std::string_view> claves, std::string_view porQueDesconocida) const {
    const std::string noEs = "no es " + std::string(que);
    if (!raiz_.is_object()) return error(noEs);
    const auto dado = raiz_.find("formato");
    if (dado == raiz_.end() || !dado->is_string() || dado->get<std::string>() != formato) {
        return error(noEs + " (falta \"formato\": \"" + std::string(formato) + "\")");
    }
    const auto version = raiz_.find("version");
    if (version == raiz_.end()) return "En " + nombre_ + " falta la clave \"version\"";
    const auto numero = naturalJson(*version, std::numeric_limits<int32_t>::max());
    if (!numero || *numero < 1) return tipo("version", "un número entero positivo");
    if (*numero > versionMaxima) {
        return error("es de la versión " + std::to_string(*numero) +
                     " del formato, y este programa lee hasta la versión " +
                     std::to_string(versionMaxima));
    }
    for (const auto& [clave, valor] : raiz_.items()) {
        if (std::find(claves.begin(), claves.end(), clave) == claves.end()) {
            return error("tiene una clave desconocida: " + comillas(clave) +
                         std::string(porQueDesconocida));
        }
    }
    return std::nullopt;
}

std::string TObjetoJson::error(const std::string& que) const {
    return alComienzo(nombre_) + " " + que;
}

std::string TObjetoJson::tipo(std::string_view clave, std::string_view esperado) const {
    return "En " + nombre_ + ", la clave " + comillas(clave) + " debe ser " + std::string(esperado);
}

std::optional<std::string> TObjetoJson::leerTexto(std::string_view clave,
                                                  std::string& destino) const {
    const auto valor = raiz_.find(clave);
    if (valor == raiz_.end()) return std::nullopt;
    if (!valor->is_string()) return tipo(clave, "un texto");
    destino = valor->get<std::string>();
    return std::nullopt;
}

}  // namespace piramide
