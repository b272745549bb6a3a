/*
 * Builds the plots of a recorded run, the value axes under them, their CSV form, and the lines
 * that report progress and outcome. dibujoCorrida picks the builder for a plot type and returns
 * plain data, which textoCsvDibujo can write out row by row. ejeDeValores widens a range, such as
 * the one rangoDeValores gives, to round limits by means of numeroRedondo. The functions keep no
 * state: elapsed times and counts come from the caller on each call.
 */
#include "sesion/VistaCorrida.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <cstdio>

#include "sesion/Csv.h"
#include "sesion/SeriesCorrida.h"

namespace piramide {

namespace {

// The levels of the hit-rate plots, as the main window's pages name them.
constexpr const char* kNivelesGrafico[kNivelesGrabados] = {"Cache Código", "Cache Datos",
                                                           "Cache L2", "RAM"};
constexpr const char* kEjePedidos = "Pedido de la corrida";

// Without k the rates accumulate from the start of the run; with k they cover a window of that
// many requests. A level without points adds no line, so the position of a line in d.series does
// not tell its level and its name must be used.
TDibujoGrafico aciertos(const TGrabacionCorrida& g, std::optional<int64_t> k,
                        const std::string& nota) {
    TDibujoGrafico d;
    for (size_t n = 0; n < kNivelesGrabados; ++n) {
        SerieDePuntos puntos = k ? aciertosEnVentana(g, n, *k) : aciertosAcumulados(g, n);
        if (!puntos.empty()) d.series.push_back({kNivelesGrafico[n], std::move(puntos)});
    }
    d.titulo = (k ? "Tasa de aciertos en los últimos " + std::to_string(*k) + " pedidos"
                  : std::string("Tasa de aciertos acumulada")) +
               nota;
    d.ejeX = kEjePedidos;
    d.ejeY = "Tasa de aciertos (%)";
    // Fixed limits, so two runs can be compared by eye and a small change in a rate stays small on
    // the plot.
    d.rangoY = {{0.0, 100.0}};
    return d;
}

TDibujoGrafico fallosPorCausa(const TGrabacionCorrida& g, const std::string& nota) {
    TDibujoGrafico d;
    d.titulo = "Fallos por causa" + nota;
    d.ejeX = "Nivel";
    d.ejeY = "Fallos (cantidad)";
    // The order of these three parts is what the indices 0, 1 and 2 in the loop rely on. Each pass
    // adds one category and one value to each part, which keeps them aligned by index, as
    // textoCsvDibujo expects.
    d.partes = {{"Obligatorios", {}}, {"Capacidad", {}}, {"Conflicto", {}}};
    for (size_t c = 0; c < kCantCaches; ++c) {
        d.categorias.emplace_back(kNivelesGrafico[c]);
        const TFallosPorCausa& f = g.fallosPorCausa()[c];
        d.partes[0].valores.push_back(static_cast<double>(f.obligatorios));
        d.partes[1].valores.push_back(static_cast<double>(f.capacidad));
        d.partes[2].valores.push_back(static_cast<double>(f.conflicto));
    }
    return d;
}

// Heckbert's "nice number" near x (above zero): 1, 2 or 5 times a power of ten, the next one up
// when redondearArriba, otherwise the nearest.
double numeroRedondo(double x, bool redondearArriba) {
    // Splits x into a power of ten and a factor q from 1 up to 10. For 25, q is 2.5: rounding up
    // gives 50, the nearest gives 20. A q that passes every threshold keeps the initial 10, so 60
    // rounded up becomes 100. Zero or a negative x has no usable logarithm.
    const double potencia = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / potencia;
    double redondo = 10.0;
    if (redondearArriba) {
        if (q <= 1.0) {
            redondo = 1.0;
        } else if (q <= 2.0) {
            redondo = 2.0;
        } else if (q <= 5.0) {
            redondo = 5.0;
        }
    } else if (q < 1.5) {
        redondo = 1.0;
    } else if (q < 3.0) {
        redondo = 2.0;
    } else if (q < 7.0) {
        redondo = 5.0;
    }
    return redondo * potencia;
}

}  // namespace

TDibujoGrafico dibujoCorrida(const TGrabacionCorrida& grabacion, TipoGraficoCorrida tipo,
                             int64_t k, bool parcial) {
    const std::string nota = parcial ? std::string(" (") + kCorridaParcial + ")" : std::string();
    switch (tipo) {
        case TipoGraficoCorrida::TiempoMedio:
            // Leaves the switch for the code below it, which builds the mean time plot.
            break;
        case TipoGraficoCorrida::AciertosAcumulados:
            return aciertos(grabacion, std::nullopt, nota);
        case TipoGraficoCorrida::AciertosVentana:
            return aciertos(grabacion, k, nota);
        case TipoGraficoCorrida::FallosPorCausa:
            return fallosPorCausa(grabacion, nota);
    }
    TDibujoGrafico d;
    d.titulo = "Tiempo medio de acceso" + nota;
    d.ejeX = kEjePedidos;
    d.ejeY = "Tiempo medio de acceso (ciclos)";
    // rangoY is not set here, unlike in the hit rates, because a mean time has no natural upper
    // limit.
    d.series.push_back({"Tiempo medio", tiempoMedioDeCorrida(grabacion)});
    return d;
}

std::string numeroCsv(double valor) {
    // NaN is the one value that differs from itself; the infinities are then told apart by sign.
    if (!std::isfinite(valor)) return valor != valor ? "nan" : valor > 0 ? "inf" : "-inf";
    // The fewest significant digits that read back as the same number, then the shorter of the
    // fixed and the exponent notations with them (fixed on a tie), as std::to_chars writes it.
    char cientifica[40];
    // Tries one more digit each time until the text reads back as valor; 17 digits are enough for
    // any double, so the loop returns at the latest there. 0.1 stops at one digit with "1e-01" and
    // comes out as "0.1"; 100000 gives "1e+05", shorter than "100000", and keeps the exponent.
    for (int cifras = 1; cifras <= 17; ++cifras) {
        std::snprintf(cientifica, sizeof cientifica, "%.*e", cifras - 1, valor);
        if (std::strtod(cientifica, nullptr) == valor || cifras == 17) {
            const int exponente = std::atoi(std::strchr(cientifica, 'e') + 1);
            // Large enough for the fixed notation at both extremes: the largest double has 309
            // digits before the point, and the smallest need a little over 320 decimals.
            char fija[400];
            // The decimals needed to keep the same digits: 1.5e+03 has 2 digits and exponent 3, so
            // 2 - 1 - 3 is negative and becomes 0, giving "1500".
            std::snprintf(fija, sizeof fija, "%.*f", std::max(0, cifras - 1 - exponente), valor);
            // printf's exponent has at least two digits, as to_chars writes it.
            return std::strlen(fija) <= std::strlen(cientifica) ? fija : cientifica;
        }
    }
    return cientifica;
}

std::string textoCsvDibujo(const TDibujoGrafico& d) {
    std::string texto;
    // The axis titles serve as column headings. Lines and bars share the three columns; for bars
    // the second one holds the category's name instead of a number.
    agregarFilaCsv(texto, {"serie", d.ejeX, d.ejeY});
    for (const TSerieDibujo& serie : d.series) {
        for (const PuntoSerie& p : serie.puntos) {
            agregarFilaCsv(texto, {serie.nombre, numeroCsv(p.x), numeroCsv(p.y)});
        }
    }
    for (const TBarrasDibujo& parte : d.partes) {
        for (size_t c = 0; c < d.categorias.size(); ++c) {
            // A part with fewer values than there are categories is filled with 0, so each part
            // has a row for each category.
            const double v = c < parte.valores.size() ? parte.valores[c] : 0.0;
            agregarFilaCsv(texto, {parte.nombre, d.categorias[c], numeroCsv(v)});
        }
    }
    return texto;
}

std::pair<double, double> rangoDeValores(const std::vector<double>& valores) {
    if (valores.empty()) return {0.0, 1.0};
    const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
    // Equal values would give an axis without height; a constant 5 becomes 4 to 6.
    if (*menor == *mayor) return {*menor - 1.0, *mayor + 1.0};
    return {*menor, *mayor};
}

// marcas is a wish, not a promise: the step is rounded first and the count follows from it. For 0
// to 97 with 5 marks, the span rounds up to 100, a quarter of it is 25 and the nearest round step
// is 20, so the axis runs from 0 to 100 with 6 marks.
TEjeValores ejeDeValores(double menor, double mayor, int marcas) {
    // At least two marks, because the step divides by marcas - 1.
    TEjeValores eje{menor, mayor, std::max(2, marcas), 0};
    // An empty, reversed or infinite range skips the rounding and keeps its limits as given.
    if (mayor > menor && std::isfinite(mayor - menor)) {
        const double paso = numeroRedondo(numeroRedondo(mayor - menor, true) / (eje.marcas - 1),
                                          false);
        // Limits are counted in whole steps, outwards on both sides, so the marks fall on
        // multiples of the step and no value is cut off.
        const double desde = std::floor(menor / paso);
        const double hasta = std::ceil(mayor / paso);
        eje.marcas = static_cast<int>(hasta - desde) + 1;
        eje.minimo = desde * paso;
        eje.maximo = hasta * paso;
    }
    const double paso = (eje.maximo - eje.minimo) / std::max(1, eje.marcas - 1);
    // Enough decimals to show the first digit of the step: 20 needs none, 0.2 needs one and 0.05
    // needs two, up to 9. The negated test also catches a NaN step, which would otherwise reach
    // the logarithm.
    eje.decimales = paso >= 1.0 || !(paso > 0.0)
                        ? 0
                        : std::min(9, static_cast<int>(std::ceil(-std::log10(paso))));
    return eje;
}

// Widens to whole powers of two: 3 and 100 become 2 and 128. Both limits must be above zero for
// the logarithm.
std::pair<double, double> ejeLog2(double menor, double mayor) {
    return {std::exp2(std::floor(std::log2(menor))), std::exp2(std::ceil(std::log2(mayor)))};
}

std::string textoSegundos(int64_t ms) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f", static_cast<double>(ms) / 1000.0);
    return texto;
}

// Assumes the remaining requests take as long on average as those done: 200 of 1000 in 3000 ms
// leaves 12000 ms. hechos must not be 0, which both callers check first. The product is made in
// double, so it cannot overflow an int64_t.
int64_t restanteEstimado(int64_t ms, int64_t hechos, int64_t total) {
    return static_cast<int64_t>(static_cast<double>(ms) * static_cast<double>(total - hechos) /
                                static_cast<double>(hechos));
}

std::string textoProgresoCorrida(int64_t hechos, int64_t total, int64_t ms, bool corriendo) {
    std::string texto = std::to_string(hechos) + " de " + std::to_string(total) + " pedidos; " +
                        textoSegundos(ms) + " s transcurridos";
    if (corriendo && hechos > 0) {
        texto += "; quedan unos " + textoSegundos(restanteEstimado(ms, hechos, total)) + " s";
    }
    return texto;
}

std::string textoProgresoBarrido(int64_t hechos, int64_t total, int64_t ms, bool corriendo,
                                 bool cancelado) {
    std::string texto = "Transcurrido: " + textoSegundos(ms) + " s";
    // No estimate once everything is done, even while the sweep is still marked as running, so it
    // does not announce 0.0 seconds left.
    if (corriendo && hechos > 0 && hechos < total) {
        texto += "; faltan unos " + textoSegundos(restanteEstimado(ms, hechos, total)) + " s";
    } else if (!corriendo && cancelado) {
        texto += "; cancelado";
    }
    return texto;
}

std::string textoResultadoCorrida(const TResultadoCorrida& resultado, int64_t total, int64_t ms,
                                  const std::string& error) {
    const std::string tiempo = textoSegundos(ms);
    const std::string procesados = std::to_string(resultado.procesados);
    std::string texto;
    // Cancellation is tested first, so a run that was cancelled is reported as partial even if
    // finDeArchivo is set too.
    if (resultado.cancelada) {
        texto = std::string("Corrida ") + kCorridaParcial + " (cancelada): " + procesados +
                " de " + std::to_string(total) + " pedidos procesados en " + tiempo + " s";
    } else if (resultado.finDeArchivo) {
        texto = "Corrida completa: el generador llegó al fin de su archivo tras " + procesados +
                " pedidos, en " + tiempo + " s";
    } else {
        texto = "Corrida completa: " + procesados + " pedidos procesados en " + tiempo + " s";
    }
    if (resultado.rechazados > 0) {
        texto += "; " + std::to_string(resultado.rechazados) +
                 " pedidos del archivo no se procesaron (el primero: " + resultado.primerRechazo +
                 ")";
    }
    // The error inside the result and the one passed by the caller are separate; each is added
    // when present, after whichever opening was chosen above.
    if (resultado.error) texto += "; la corrida se detuvo: " + *resultado.error;
    if (!error.empty()) texto += "; la corrida se detuvo: " + error;
    return texto;
}

}  // namespace piramide
