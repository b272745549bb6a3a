#include "sesion/TextoMedida.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace piramide {

std::string textoMedida(double valor, char separador) {
    if (!std::isfinite(valor)) return "";
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", kDecimalesMedida, valor);
    std::string resultado(texto);
    // "-0.000" reads as a negative measure that is not there.
    if (resultado.front() == '-' && resultado.find_first_not_of("-0.") == std::string::npos)
        resultado.erase(0, 1);
    std::replace(resultado.begin(), resultado.end(), '.', separador);
    return resultado;
}

std::pair<double, double> rangoEjeMedidas(const std::vector<std::vector<double>>& series,
                                          double desdePunto) {
    // A tenth above the top, so the highest curve does not run along the frame.
    constexpr double kMargenArriba = 1.1;
    double menor = 0.0;
    double mayor = 0.0;
    bool alguno = false;
    for (const std::vector<double>& serie : series) {
        const auto primero = static_cast<size_t>(
            std::floor(std::clamp(desdePunto, 0.0, 1.0) * static_cast<double>(serie.size())));
        for (size_t i = 0; i < serie.size(); ++i) {
            const double v = serie[i];
            if (!std::isfinite(v)) continue;
            menor = std::min(menor, v);
            // The last point always counts: it is where the series ends up.
            if (i >= primero || i + 1 == serie.size()) {
                mayor = alguno ? std::max(mayor, v) : std::max(0.0, v);
                alguno = true;
            }
        }
    }
    if (!alguno) return {0.0, 1.0};
    const double arriba = mayor > 0.0 ? mayor * kMargenArriba : 1.0;
    return {menor, std::max(arriba, menor + 1.0)};
}

}  // namespace piramide
