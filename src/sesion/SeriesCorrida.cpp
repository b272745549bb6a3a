/*
 * Turns a recorded run into point series in one forward pass per call. Each request updates a
 * running value, and the resulting point goes to a TDiezmado built with the number of requests and
 * the point limit, whose terminar() yields the series. The cumulative hit rate is the windowed one
 * with a window longer than the run, so one loop serves both.
 */
#include "sesion/SeriesCorrida.h"

#include <algorithm>
#include <vector>

namespace piramide {

namespace {

double porcentaje(int64_t aciertos, int64_t accesos) {
    return 100.0 * static_cast<double>(aciertos) / static_cast<double>(accesos);
}

}  // namespace

SerieDePuntos tiempoMedioDeCorrida(const TGrabacionCorrida& grabacion, size_t maximo) {
    const std::vector<TPedidoGrabado>& pedidos = grabacion.pedidos();
    TDiezmado diezmado(static_cast<int64_t>(pedidos.size()), maximo);
    // The recurrence the simulator's mean follows, so the last point is the result's value
    // when the run began from an assembly.
    double media = 0.0;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        const auto n = static_cast<double>(i);
        // Cycles of 10 and then 20 give (0 * 0 + 10) / 1 = 10 and (1 * 10 + 20) / 2 = 15.
        media = (n * media + static_cast<double>(pedidos[i].ciclos)) / (n + 1.0);
        diezmado.agregar({n + 1.0, media});
    }
    return diezmado.terminar();
}

SerieDePuntos aciertosAcumulados(const TGrabacionCorrida& grabacion, size_t nivel, size_t maximo) {
    return aciertosEnVentana(grabacion, nivel, static_cast<int64_t>(grabacion.cantidad()) + 1,
                             maximo);
}

SerieDePuntos aciertosEnVentana(const TGrabacionCorrida& grabacion, size_t nivel, int64_t k,
                                size_t maximo) {
    const std::vector<TPedidoGrabado>& pedidos = grabacion.pedidos();
    // Raised to 1 before the cast: a negative k would turn into a huge size_t, and 0 would
    // subtract each request just added.
    const auto ventana = static_cast<size_t>(std::max<int64_t>(k, 1));
    TDiezmado diezmado(static_cast<int64_t>(pedidos.size()), maximo);
    int64_t accesos = 0;
    int64_t aciertos = 0;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        accesos += pedidos[i].accesos(nivel);
        aciertos += pedidos[i].aciertos(nivel);
        // With a window of 3, at i = 3 request 0 leaves and requests 1 to 3 remain.
        if (i >= ventana) {
            accesos -= pedidos[i - ventana].accesos(nivel);
            aciertos -= pedidos[i - ventana].aciertos(nivel);
        }
        // porcentaje divides by this count without checking it.
        if (accesos > 0) {
            diezmado.agregar({static_cast<double>(i + 1), porcentaje(aciertos, accesos)});
        }
    }
    return diezmado.terminar();
}

}  // namespace piramide
