// What a front end shows of a long run: the plots of its recording as plain data (title, axes in
// their units, lines or stacked bars), the numbers of a plot as CSV, the axis of values a plot
// draws (its ends on round numbers and the decimals its labels need), and the texts under the
// progress bar and of the run's outcome. The window draws the plots with Qt Charts, the page on
// a canvas: both from these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sesion/Corrida.h"
#include "sesion/Diezmado.h"
#include "sesion/GrabacionCorrida.h"

namespace piramide {

// In the order of the run tab's list.
enum class TipoGraficoCorrida { TiempoMedio, AciertosAcumulados, AciertosVentana, FallosPorCausa };

// The list's texts, in that order.
inline constexpr const char* kTiposGraficoCorrida[] = {
    "Tiempo medio de acceso", "Tasa de aciertos por nivel, acumulada",
    "Tasa de aciertos por nivel, últimos K pedidos", "Fallos por causa (3C)"};

inline constexpr const char* kCorridaParcial = "parcial";

struct TSerieDibujo {
    std::string nombre;
    SerieDePuntos puntos;
    bool soloPuntos = false;  // marks at its points that nothing joins (a curve's knees)
};

struct TBarrasDibujo {
    std::string nombre;
    std::vector<double> valores;  // one per category
};

// A plot: lines (series) or, when there are categories, stacked bars (partes).
struct TDibujoGrafico {
    std::string titulo;
    std::string ejeX;
    std::string ejeY;
    std::optional<std::pair<double, double>> rangoY;  // nothing: the data's own range
    bool log2 = false;  // the X axis of lines, for values that double from point to point
    std::vector<TSerieDibujo> series;
    std::vector<std::string> categorias;
    std::vector<TBarrasDibujo> partes;
};

// The plot tipo of grabacion (k: the requests of the moving window); a partial run says so in
// the title.
TDibujoGrafico dibujoCorrida(const TGrabacionCorrida& grabacion, TipoGraficoCorrida tipo,
                             int64_t k, bool parcial);

// The numbers of a plot, one row per point (serie, x, y) or per bar part (serie, categoria,
// valor), under a header with the axes' titles; numbers as short as they read back exactly.
std::string textoCsvDibujo(const TDibujoGrafico& dibujo);
std::string numeroCsv(double valor);

// The smallest and largest of the values, or (0, 1) for none; a single value is widened by one
// on each side so the axis still has a length.
std::pair<double, double> rangoDeValores(const std::vector<double>& valores);

// An axis of values over [menor, mayor]: its ends moved out to multiples of a round step (1, 2 or
// 5 times a power of ten) for about `marcas` ticks, the number of ticks that gives, and the
// decimals that tell one tick's label from the next (none for steps of 1 or more, at most 9).
struct TEjeValores {
    double minimo = 0.0;
    double maximo = 1.0;
    int marcas = 5;
    int decimales = 0;
};
TEjeValores ejeDeValores(double menor, double mayor, int marcas = 5);

// A log2 axis: its ends on the powers of two around the values (above zero).
std::pair<double, double> ejeLog2(double menor, double mayor);

// Milliseconds as seconds with one decimal, "3.2".
std::string textoSegundos(int64_t ms);
// What is left at the pace so far: ms spent on hechos of total. hechos above zero.
int64_t restanteEstimado(int64_t ms, int64_t hechos, int64_t total);

// Under the progress bar: "1200 de 100000 pedidos; 0.3 s transcurridos", and while the run goes
// on with something done, the time left.
std::string textoProgresoCorrida(int64_t hechos, int64_t total, int64_t ms, bool corriendo);

// Under a sweep's progress bar: "Transcurrido: 3.2 s", with the time left while it goes on, or
// "; cancelado" once it was.
std::string textoProgresoBarrido(int64_t hechos, int64_t total, int64_t ms, bool corriendo,
                                 bool cancelado);

// The outcome of a run of total requests that took ms; error: why it stopped, if it threw.
std::string textoResultadoCorrida(const TResultadoCorrida& resultado, int64_t total, int64_t ms,
                                  const std::string& error = {});

}  // namespace piramide
