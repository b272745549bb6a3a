#include "interfaz/experimentos/GraficosCorrida.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "interfaz/comunes/Grafico.h"
#include "sesion/GrabacionCorrida.h"
#include "sesion/SeriesCorrida.h"

namespace piramide {

namespace {

// The levels of the hit-rate plots, as the main window's pages name them.
constexpr const char* kNivelesGrafico[kNivelesGrabados] = {"Cache Código", "Cache Datos",
                                                           "Cache L2", "RAM"};
constexpr const char* kEjePedidos = "Pedido de la corrida";

SerieGrafico serieGrafico(const QString& nombre, const SerieDePuntos& puntos) {
    SerieGrafico serie{nombre, {}};
    serie.puntos.reserve(puntos.size());
    for (const PuntoSerie& p : puntos) serie.puntos.emplace_back(p.x, p.y);
    return serie;
}

void aciertos(TGrafico& grafico, const TGrabacionCorrida& g, std::optional<int64_t> k,
              const QString& parcial) {
    std::vector<SerieGrafico> series;
    for (size_t n = 0; n < kNivelesGrabados; ++n) {
        const SerieDePuntos puntos = k ? aciertosEnVentana(g, n, *k) : aciertosAcumulados(g, n);
        if (!puntos.empty()) {
            series.push_back(serieGrafico(QString::fromUtf8(kNivelesGrafico[n]), puntos));
        }
    }
    EjesGrafico porcentaje(QString::fromUtf8(kEjePedidos), QStringLiteral("Tasa de aciertos (%)"));
    porcentaje.rangoY = {{0.0, 100.0}};
    const QString titulo = k ? QStringLiteral("Tasa de aciertos en los últimos %1 pedidos").arg(*k)
                             : QStringLiteral("Tasa de aciertos acumulada");
    grafico.mostrarLineas(titulo + parcial, porcentaje, std::move(series));
}

void fallosPorCausa(TGrafico& grafico, const TGrabacionCorrida& g, const QString& parcial) {
    std::vector<BarrasGrafico> partes{{QStringLiteral("Obligatorios"), {}},
                                      {QStringLiteral("Capacidad"), {}},
                                      {QStringLiteral("Conflicto"), {}}};
    QStringList categorias;
    for (size_t c = 0; c < kCantCaches; ++c) {
        categorias << QString::fromUtf8(kNivelesGrafico[c]);
        const TFallosPorCausa& f = g.fallosPorCausa()[c];
        partes[0].valores.push_back(static_cast<double>(f.obligatorios));
        partes[1].valores.push_back(static_cast<double>(f.capacidad));
        partes[2].valores.push_back(static_cast<double>(f.conflicto));
    }
    grafico.mostrarBarrasApiladas(
        QStringLiteral("Fallos por causa") + parcial, categorias,
        EjesGrafico(QStringLiteral("Nivel"), QStringLiteral("Fallos (cantidad)")),
        std::move(partes));
}

}  // namespace

void mostrarGraficoCorrida(TGrafico& grafico, const TGrabacionCorrida& grabacion,
                           TipoGraficoCorrida tipo, int64_t k, bool parcial) {
    const QString nota =
        parcial ? QStringLiteral(" (%1)").arg(QString::fromUtf8(kCorridaParcial)) : QString();
    switch (tipo) {
        case TipoGraficoCorrida::TiempoMedio:
            grafico.mostrarLineas(
                QStringLiteral("Tiempo medio de acceso") + nota,
                EjesGrafico(QString::fromUtf8(kEjePedidos),
                            QStringLiteral("Tiempo medio de acceso (ciclos)")),
                {serieGrafico(QStringLiteral("Tiempo medio"), tiempoMedioDeCorrida(grabacion))});
            return;
        case TipoGraficoCorrida::AciertosAcumulados:
            aciertos(grafico, grabacion, std::nullopt, nota);
            return;
        case TipoGraficoCorrida::AciertosVentana:
            aciertos(grafico, grabacion, k, nota);
            return;
        case TipoGraficoCorrida::FallosPorCausa:
            fallosPorCausa(grafico, grabacion, nota);
            return;
    }
}

}  // namespace piramide
