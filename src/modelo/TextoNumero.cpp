/*
 * Turns reals into text and into whole numbers from one shared decimal rounding, so both results
 * agree on the digits. Redondear prints the value in scientific notation and splits it into sign,
 * digits and exponent; textoReal lays those digits out, and parteEntera rebuilds an integer from
 * them. Both deal with NaN and infinities first, because Redondear needs a text with an exponent.
 */
#include "modelo/TextoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

namespace piramide {

namespace {

// A finite real rounded to 15 significant digits: digitos without trailing zeros ("0" for zero)
// and the decimal exponent of the first digit, after any carry of the rounding.
struct Redondeado {
    bool negativo = false;
    std::string digitos;
    int exponente = 0;
};

constexpr int kCifras = 15;
constexpr int kMenorExponenteFijo = -5;           // 0.00001
constexpr int kMayorExponenteFijo = kCifras - 1;  // up to 15 integer digits

// For 1234.5 the stream writes 1.23450000000000e+03, which becomes digitos "12345" and exponente
// 3. valor must be finite.
Redondeado Redondear(double valor) {
    // Correctly rounded digits in the classic locale, whatever the C locale (a GUI may have
    // switched it to a comma).
    std::ostringstream flujo;
    flujo.imbue(std::locale::classic());
    // The precision counts digits after the point, so 14 of them plus the leading one make 15.
    flujo << std::scientific << std::setprecision(kCifras - 1) << valor;
    const std::string texto = flujo.str();
    const std::string_view escrito(texto);

    Redondeado r;
    size_t i = 0;
    if (escrito[i] == '-') {
        r.negativo = true;
        ++i;
    }
    for (; i < escrito.size() && escrito[i] != 'e'; ++i) {
        if (escrito[i] != '.') r.digitos += escrito[i];
    }
    const std::string_view exponente = escrito.substr(i + 1);
    // from_chars accepts a minus sign but not a plus, so the plus of "e+03" has to be skipped.
    const size_t desde = exponente.front() == '+' ? 1 : 0;
    std::from_chars(exponente.data() + desde, exponente.data() + exponente.size(), r.exponente);

    while (r.digitos.size() > 1 && r.digitos.back() == '0') r.digitos.pop_back();
    // Negative zero loses its sign here, so it is never shown as "-0".
    if (r.digitos == "0") {
        r.negativo = false;
        r.exponente = 0;
    }
    return r;
}

std::string TextoNoFinito(double valor) {
    if (std::isnan(valor)) return "NAN";
    return valor < 0 ? "-INF" : "INF";
}

}  // namespace

std::string textoReal(double valor, char separador) {
    if (!std::isfinite(valor)) return TextoNoFinito(valor);
    const Redondeado r = Redondear(valor);
    if (r.digitos == "0") return "0";

    const int cifras = static_cast<int>(r.digitos.size());
    std::string texto = r.negativo ? "-" : "";
    if (r.exponente >= kMenorExponenteFijo && r.exponente <= kMayorExponenteFijo) {
        if (r.exponente >= 0) {
            const int enteras = r.exponente + 1;
            // 1200 has the digits "12" and exponent 3: enteras is 4, so two zeros restore its
            // size.
            if (cifras <= enteras) {
                texto += r.digitos;
                texto.append(static_cast<size_t>(enteras - cifras), '0');
            } else {
                texto += r.digitos.substr(0, static_cast<size_t>(enteras));
                texto += separador;
                texto += r.digitos.substr(static_cast<size_t>(enteras));
            }
        } else {
            texto += '0';
            texto += separador;
            // 0.00012 has exponent -4, so three zeros go between the separator and "12".
            texto.append(static_cast<size_t>(-r.exponente - 1), '0');
            texto += r.digitos;
        }
        return texto;
    }

    texto += r.digitos.front();
    if (cifras > 1) {
        texto += separador;
        texto += r.digitos.substr(1);
    }
    texto += 'E';
    if (r.exponente < 0) texto += '-';
    texto += std::to_string(std::abs(r.exponente));
    return texto;
}

int64_t parteEntera(double valor) {
    if (std::isnan(valor)) return 0;
    if (std::isinf(valor)) {
        return valor < 0 ? std::numeric_limits<int64_t>::min()
                         : std::numeric_limits<int64_t>::max();
    }
    const Redondeado r = Redondear(valor);
    if (r.exponente < 0 || r.digitos == "0") return 0;

    // Whole digits: those of the rounded value before the separator, then zeros up to the exponent.
    uint64_t entero = 0;
    constexpr uint64_t kTope = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (int posicion = 0; posicion <= r.exponente; ++posicion) {
        const size_t indice = static_cast<size_t>(posicion);
        const uint64_t cifra =
            indice < r.digitos.size() ? static_cast<uint64_t>(r.digitos[indice] - '0') : 0;
        // Tested before multiplying, so entero * 10 + cifra cannot pass the int64 maximum. It also
        // ends the loop early for huge exponents: 1E300 saturates after about twenty digits
        // instead of running through 301.
        if (entero > (kTope - cifra) / 10) {
            return r.negativo ? std::numeric_limits<int64_t>::min()
                              : std::numeric_limits<int64_t>::max();
        }
        entero = entero * 10 + cifra;
    }
    return r.negativo ? -static_cast<int64_t>(entero) : static_cast<int64_t>(entero);
}

}  // namespace piramide
