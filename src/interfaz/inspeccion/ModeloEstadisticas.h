// TModeloEstadisticas: the counts of every level since the last assembly, one row per level:
// reads, writes, hits, misses, hit rate, replacements, the writes sent to the level below and,
// for the caches, the misses by cause. It reads the session's simulator whenever a cell is
// asked for; actualizar() tells the views that the counts moved.
#pragma once

#include <QAbstractTableModel>

#include "sesion/TablasInspeccion.h"
#include "simulacion/Simulador.h"

namespace piramide {

class TSesion;

class TModeloEstadisticas final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The session's columns, in its order; col() gives a column's number in the model.
    using Columna = ColumnaEstadistica;
    static constexpr int kCantColumnas = kCantColumnasEstadisticas;
    static constexpr int col(Columna c) { return static_cast<int>(c); }

    // The session outlives the model.
    explicit TModeloEstadisticas(const TSesion& sesion, QObject* padre = nullptr);

    void actualizar();

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

  private:
    QString texto(Nivel nivel, Columna columna) const;

    const TSesion& sesion_;
};

}  // namespace piramide
