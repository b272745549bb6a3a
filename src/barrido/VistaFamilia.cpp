/*
 * Turns a family of finished miss-rate curves into plain plot data and one note per curve. Each
 * curve's points become a line in percent over its sizes, and the knees of the plotted curves
 * gather in a single marks-only series added last. A refused curve leaves a note but no line, so
 * series and notes can differ in number.
 */
#include "barrido/VistaFamilia.h"

#include <algorithm>

#include "simulacion/NivelesVisibles.h"

namespace piramide {

TVistaFamilia vistaFamilia(const std::vector<TCurvaFamilia>& curvas, Nivel cache) {
    TVistaFamilia v;
    TDibujoGrafico& d = v.dibujo;
    if (curvas.empty()) {
        d.titulo = kSinCurvas;
        return v;
    }
    const std::string nombreCache = kNivelesVisibles[static_cast<size_t>(cache)].nombre;
    d.titulo = "Tasa de fallos de la " + nombreCache + " según su tamaño";
    d.ejeX = "Tamaño de la " + nombreCache + " (palabras)";
    d.ejeY = "Tasa de fallos (%)";
    d.rangoY = {0.0, 100.0};
    d.log2 = true;
    TSerieDibujo codos{"Codos", {}, /*soloPuntos=*/true};
    for (const TCurvaFamilia& curva : curvas) {
        if (curva.rechazo) {
            v.notas.push_back(curva.nombre + ": sin curva. " + *curva.rechazo);
            continue;
        }
        TSerieDibujo serie{curva.nombre, {}};
        std::string tamaniosCodo;
        // The i-th point belongs to the i-th size; stopping at the shorter list keeps both reads
        // in range.
        for (size_t i = 0; i < curva.puntos.size() && i < curva.palabras.size(); ++i) {
            const TPuntoCurva& p = curva.puntos[i];
            if (!p.corrido || p.medidas.accesos <= 0) continue;
            const PuntoSerie punto{static_cast<double>(curva.palabras[i]),
                                   100.0 * tasaFallos(p.medidas)};
            serie.puntos.push_back(punto);
            // codos holds positions in puntos, so the search must use i here, before the sort
            // below moves the plotted points.
            if (std::find(curva.codos.begin(), curva.codos.end(), i) != curva.codos.end()) {
                codos.puntos.push_back(punto);
                tamaniosCodo += (tamaniosCodo.empty() ? "" : ", ") + std::to_string(curva.palabras[i]);
            }
        }
        // Joined from the smallest size, whatever order they were given in.
        std::stable_sort(serie.puntos.begin(), serie.puntos.end(),
                         [](const PuntoSerie& a, const PuntoSerie& b) { return a.x < b.x; });
        d.series.push_back(std::move(serie));
        std::string nota = curva.nombre + ": ";
        nota += tamaniosCodo.empty() ? "sin codos" : "codos en " + tamaniosCodo + " palabras";
        if (curva.motivoSimulacion) nota += " (cada tamaño simulado: " + *curva.motivoSimulacion + ")";
        v.notas.push_back(std::move(nota));
    }
    // An empty marks series is left out, so a plot without knees gets no entry for it.
    if (!codos.puntos.empty()) d.series.push_back(std::move(codos));
    return v;
}

}  // namespace piramide
