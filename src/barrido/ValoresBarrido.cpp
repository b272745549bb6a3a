/*
 * Reads the text of a sweep axis, CAMPO=VALORES, into a field name and its values as text. The
 * values are either a comma-separated list, kept as written, or a range with a step or a factor,
 * which is expanded into decimal numbers. Both forms stop with a message once they exceed
 * kPuntosMaximos values. Whether a field exists or accepts a value is not checked here.
 */
#include "barrido/ValoresBarrido.h"

#include <cstdint>

#include "archivos/LecturaNumeros.h"

namespace piramide {

namespace {

// Decimal digits only, up to 2^62 so a step added to an end never overflows.
std::optional<uint64_t> leerNatural(std::string_view texto) {
    constexpr uint64_t kMaximo = uint64_t{1} << 62;
    if (texto.empty()) return std::nullopt;
    uint64_t valor = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + static_cast<uint64_t>(c - '0');
        if (valor > kMaximo) return std::nullopt;
    }
    return valor;
}

std::string noEsNatural(std::string_view quien, std::string_view que, std::string_view texto) {
    return std::string(quien) + ": " + std::string(que) + " \"" + textoVisible(texto) +
           "\" no es un número natural";
}

std::optional<std::string> leerLista(std::string_view quien, std::string_view texto,
                                     std::vector<std::string>& valores) {
    for (size_t inicio = 0;;) {
        const size_t coma = texto.find(',', inicio);
        // Without another comma the count is huge and substr cuts it at the end of the text. A
        // trailing comma, as in "4,8,", leaves an empty last value and is refused.
        const std::string_view valor = texto.substr(inicio, coma - inicio);
        if (valor.empty())
            return std::string(quien) + ": la lista \"" + textoVisible(texto) +
                   "\" tiene un valor vacío";
        valores.emplace_back(valor);
        if (valores.size() > kPuntosMaximos) {
            return std::string(quien) + ": más de " + std::to_string(kPuntosMaximos) + " valores";
        }
        if (coma == std::string_view::npos) return std::nullopt;
        inicio = coma + 1;
    }
}

std::optional<std::string> leerRango(std::string_view quien, std::string_view texto, size_t puntos,
                                     std::vector<std::string>& valores) {
    // puntos must be the position of \"..\" in texto, which keeps puntos + 2 within the text.
    // "1024..8192*2" splits into 1024, 8192 and 2, and gives 1024, 2048, 4096 and 8192.
    const std::string_view desde = texto.substr(0, puntos);
    const std::string_view resto = texto.substr(puntos + 2);
    const size_t signo = resto.find_first_of("+*");
    if (signo == std::string_view::npos) {
        return std::string(quien) + ": al rango \"" + textoVisible(texto) +
               "\" le falta el paso (+N) o el factor (*N)";
    }
    const std::string_view hasta = resto.substr(0, signo);
    const std::string_view paso = resto.substr(signo + 1);
    const bool suma = resto[signo] == '+';
    const auto inicio = leerNatural(desde);
    if (!inicio) return noEsNatural(quien, "el inicio", desde);
    const auto fin = leerNatural(hasta);
    if (!fin) return noEsNatural(quien, "el final", hasta);
    const auto incremento = leerNatural(paso);
    if (!incremento) return noEsNatural(quien, suma ? "el paso" : "el factor", paso);
    if (*fin < *inicio) {
        return std::string(quien) + ": el final del rango (" + std::to_string(*fin) +
               ") es menor que su inicio (" + std::to_string(*inicio) + ")";
    }
    // A step of 0, a factor below 2 or a factor applied to 0 would never carry the loop past the
    // end of the range, so each is refused beforehand.
    if (suma && *incremento == 0) return std::string(quien) + ": el paso del rango no puede ser 0";
    if (!suma && *incremento < 2)
        return std::string(quien) + ": el factor del rango debe ser 2 o más";
    if (!suma && *inicio == 0) {
        return std::string(quien) + ": un rango por factor no puede empezar en 0";
    }
    // The end is included only when a step lands on it: "1..10+4" gives 1, 5 and 9. Both terms of
    // the sum are at most 2^62, so it fits in 64 bits.
    for (uint64_t v = *inicio; v <= *fin; v = suma ? v + *incremento : v * *incremento) {
        valores.push_back(std::to_string(v));
        if (valores.size() > kPuntosMaximos) {
            return std::string(quien) + ": más de " + std::to_string(kPuntosMaximos) + " valores";
        }
        // Tested by division because the product itself could overflow. In "4..20*2" the quotient
        // is 10, so 4 and 8 go on and 16 ends the loop.
        if (!suma && v > *fin / *incremento) break;  // the next one is past the end
    }
    return std::nullopt;
}

}  // namespace

TLecturaEje leerEjeBarrido(std::string_view texto) {
    TLecturaEje lectura;
    const size_t igual = texto.find('=');
    // The first equals sign splits the text, so later ones stay in the values; an empty field name
    // is refused like a missing sign.
    if (igual == std::string_view::npos || igual == 0) {
        lectura.error = "--barrido espera CAMPO=VALORES: \"" + textoVisible(texto) + "\"";
        return lectura;
    }
    lectura.eje.campo = std::string(texto.substr(0, igual));
    const std::string_view valores = texto.substr(igual + 1);
    if (valores.empty()) {
        lectura.error =
            "Barrido: el campo " + textoVisible(lectura.eje.campo) + " no tiene valores";
    } else {
        // On an error the axis may still hold the values read before it, so the error has to be
        // looked at first.
        lectura.error = leerValoresBarrido(valores, "Barrido", lectura.eje.valores);
    }
    return lectura;
}

std::optional<std::string> leerValoresBarrido(std::string_view valores, std::string_view quien,
                                              std::vector<std::string>& destino) {
    // The two dots are looked for before any comma, so a list cannot contain a range: "1,2..8*2"
    // is read as a range starting at "1,2" and refused. Single dots do not matter, and a list may
    // hold 2.5.
    if (const size_t puntos = valores.find(".."); puntos != std::string_view::npos) {
        return leerRango(quien, valores, puntos, destino);
    }
    return leerLista(quien, valores, destino);
}

}  // namespace piramide
