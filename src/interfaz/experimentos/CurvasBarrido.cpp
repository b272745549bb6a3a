/*
 * Turns the rows of a sweep into curves: the first field gives x, the chosen measure gives y, and
 * each distinct value of the second field gets its own curve. curvasBarrido takes y from
 * valorMedida and drops a point that lacks either coordinate. potenciasDeDos tells whether every x
 * is a power of two.
 */
#include "interfaz/experimentos/CurvasBarrido.h"

#include <algorithm>
#include <charconv>

namespace piramide {

namespace {

// The number must take up the whole text: "12k" stops at the k, so fin falls short and there is no
// value.
std::optional<double> numero(const std::string& texto) {
    double valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

}  // namespace

std::optional<double> valorMedida(const TMedidasPunto& medidas, MedidaBarrido medida, Nivel nivel) {
    switch (medida) {
        case MedidaBarrido::TiempoMedio:
            return medidas.tiempoMedio;
        case MedidaBarrido::TasaAciertos:
            if (const auto tasa = medidas.de(nivel).tasaAciertos()) return 100.0 * *tasa;
            return std::nullopt;
        case MedidaBarrido::TasaFallos:
            if (const auto tasa = medidas.de(nivel).tasaAciertos()) return 100.0 * (1.0 - *tasa);
            return std::nullopt;
        case MedidaBarrido::Fallos:
            return static_cast<double>(medidas.de(nivel).fallos);
    }
    return std::nullopt;
}

std::vector<TCurvaBarrido> curvasBarrido(const std::vector<TFilaBarrido>& filas,
                                         MedidaBarrido medida, Nivel nivel) {
    std::vector<TCurvaBarrido> curvas;
    for (const TFilaBarrido& fila : filas) {
        if (fila.campos.empty()) continue;
        const std::string segundo = fila.campos.size() > 1 ? fila.campos[1].second : "";
        auto curva = std::find_if(curvas.begin(), curvas.end(),
                                  [&](const auto& c) { return c.segundoValor == segundo; });
        // The curve is made before the state is looked at, so a row not yet run already fixes its
        // curve's place in the order. insert returns the new element because growing the vector
        // invalidates older iterators.
        if (curva == curvas.end()) curva = curvas.insert(curvas.end(), TCurvaBarrido{segundo, {}});
        if (fila.estado != EstadoPunto::Corrido) continue;
        const auto x = numero(fila.campos[0].second);
        const auto y = valorMedida(fila.medidas, medida, nivel);
        if (x && y) curva->puntos.emplace_back(*x, *y);
    }
    return curvas;
}

bool potenciasDeDos(const std::vector<TFilaBarrido>& filas) {
    // all_of is true of an empty range, hence the separate test. A power of two shares no bit with
    // its predecessor: 64 & 63 is 0, while 96 & 95 is 64.
    return !filas.empty() && std::all_of(filas.begin(), filas.end(), [](const auto& fila) {
        if (fila.campos.empty()) return false;
        const std::string& texto = fila.campos[0].second;
        uint64_t valor = 0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        return error == std::errc() && fin == texto.data() + texto.size() && valor > 0 &&
               (valor & (valor - 1)) == 0;
    });
}

}  // namespace piramide
