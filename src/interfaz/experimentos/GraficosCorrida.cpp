/*
 * Carries the session layer's plain description of a plot over to the plot widget, converting its
 * strings to Qt's. mostrarGraficoCorrida has dibujoCorrida build the description of a recorded run
 * and hands it to mostrarDibujo, which needs nothing but the description and so serves other plots
 * too.
 */
#include "interfaz/experimentos/GraficosCorrida.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "interfaz/comunes/Grafico.h"
#include "sesion/GrabacionCorrida.h"

namespace piramide {

void mostrarDibujo(TGrafico& grafico, const TDibujoGrafico& d) {
    EjesGrafico ejes(QString::fromStdString(d.ejeX), QString::fromStdString(d.ejeY),
                     d.log2 ? EscalaX::Log2 : EscalaX::Lineal);
    ejes.rangoY = d.rangoY;
    // Categories decide the kind of plot: with at least one, the bars are shown and d.series is
    // not read; with none, d.partes is not read.
    if (!d.categorias.empty()) {
        QStringList categorias;
        for (const std::string& c : d.categorias) categorias << QString::fromStdString(c);
        std::vector<BarrasGrafico> partes;
        for (const TBarrasDibujo& p : d.partes) {
            partes.push_back({QString::fromStdString(p.nombre), p.valores});
        }
        grafico.mostrarBarrasApiladas(QString::fromStdString(d.titulo), categorias, ejes,
                                      std::move(partes));
        return;
    }
    std::vector<SerieGrafico> series;
    for (const TSerieDibujo& s : d.series) {
        SerieGrafico serie{QString::fromStdString(s.nombre), {}};
        serie.soloPuntos = s.soloPuntos;
        serie.puntos.reserve(s.puntos.size());
        for (const PuntoSerie& p : s.puntos) serie.puntos.emplace_back(p.x, p.y);
        series.push_back(std::move(serie));
    }
    grafico.mostrarLineas(QString::fromStdString(d.titulo), ejes, std::move(series));
}

void mostrarGraficoCorrida(TGrafico& grafico, const TGrabacionCorrida& grabacion,
                           TipoGraficoCorrida tipo, int64_t k, bool parcial) {
    mostrarDibujo(grafico, dibujoCorrida(grabacion, tipo, k, parcial));
}

}  // namespace piramide
