/*
 * Converts the series of each compared configuration into a plot ready to draw, and sums up a
 * finished comparison in one line. Plot 0 is the mean time; a higher tipo picks a level's hit rate
 * through kNivelesGrafico at tipo - 1. Each series is used twice: whole for the value axis, and
 * without its NaN points for the curve.
 */
#include "sesion/VistaComparacion.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "sesion/TextoMedida.h"

namespace piramide {

namespace {

// The levels of the hit-rate plots, in the list's order after the time.
constexpr Nivel kNivelesGrafico[] = {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2,
                                     Nivel::RAM};
// Stops the build when a plot is added to one list alone, which would leave tipo - 1 without its
// level.
static_assert(std::size(kNivelesGrafico) + 1 == std::size(kGraficosComparacion));

// The first tenth of each run, where the mean still carries the first misses.
constexpr double kArranque = 0.1;

}  // namespace

TDibujoGrafico dibujoComparacion(const std::vector<TSeriesCorrida>& series,
                                 const std::vector<std::string>& nombres, size_t tipo) {
    // An index past the list falls back to the last plot.
    tipo = std::min(tipo, std::size(kGraficosComparacion) - 1);
    TDibujoGrafico d;
    d.titulo = kGraficosComparacion[tipo];
    d.ejeX = "Pedido de la corrida";
    d.ejeY = tipo == 0 ? "Tiempo medio de acceso (ciclos)" : "Tasa de aciertos (%)";
    std::vector<std::vector<double>> valores;
    for (size_t c = 0; c < series.size(); ++c) {
        const TSeriesCorrida& s = series[c];
        const std::vector<double>& ys =
            tipo == 0 ? s.tiempoMedio
                      : s.tasaAciertos[static_cast<size_t>(kNivelesGrafico[tipo - 1])];
        // Unfiltered, so the tenth that kArranque leaves out is measured over the whole series: 10
        // of 100 points. rangoEjeMedidas skips the NaN values itself.
        valores.push_back(ys);
        TSerieDibujo curva{c < nombres.size() ? nombres[c] : std::string(), {}};
        // Stops at the shorter of the two vectors, since a point needs both its request number and
        // its value.
        for (size_t k = 0; k < ys.size() && k < s.pedidos.size(); ++k) {
            if (!std::isnan(ys[k])) {
                curva.puntos.push_back({static_cast<double>(s.pedidos[k]), ys[k]});
            }
        }
        d.series.push_back(std::move(curva));
    }
    d.rangoY = tipo == 0 ? rangoEjeMedidas(valores, kArranque) : std::pair{0.0, 100.0};
    return d;
}

std::string textoComparacionCompleta(const TResultadoComparacion& resultado) {
    // The count of requests comes from the first configuration and stands for them all; without
    // measures it is 0.
    std::string texto = "Comparación completa: " + std::to_string(resultado.medidas.size()) +
                        " configuraciones, " +
                        std::to_string(resultado.medidas.empty()
                                           ? 0
                                           : resultado.medidas.front().cantPedidos) +
                        " pedidos cada una";
    for (const std::string& aviso : resultado.avisos) texto += "; " + aviso;
    return texto;
}

}  // namespace piramide
