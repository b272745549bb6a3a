// TModeloBarrido: the points of a sweep, one row each: the fields' values, the mean access time,
// each level's hit rate and misses, each cache's misses by cause, and where the point stands (a
// refused point says why there). The tab owns the rows and tells the model of each change.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "barrido/FilaBarrido.h"

namespace piramide {

struct TPuntoBarrido;
struct TResultadoPunto;

class TModeloBarrido final : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TModeloBarrido(QObject* padre = nullptr);

    // New rows, every point pending. titulosCampos: the caption of each axis's field, in order.
    // separador: the decimal separator the cells use.
    void reiniciar(const std::vector<TPuntoBarrido>& puntos, const QStringList& titulosCampos,
                   char separador);
    // The point's outcome: run, or refused with its messages; one cut short stays pending.
    void poner(size_t indice, const TResultadoPunto& resultado);
    // The sweep is over: the points still pending were not run.
    void cerrar();

    const std::vector<TFilaBarrido>& filas() const { return filas_; }
    // The first column after the fields: what the fields' count moves.
    int columnaTiempoMedio() const { return static_cast<int>(titulosCampos_.size()); }
    int columnaEstado() const { return columnCount() - 1; }

    // The whole table as CSV: the headers, then each row's cells, numbers with a point.
    std::string textoCsv() const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

  private:
    // paraArchivo: the CSV's text, every digit of a real; otherwise the table's.
    QString texto(const TFilaBarrido& fila, int columna, char separador,
                  bool paraArchivo = false) const;
    QString titulo(int columna) const;

    std::vector<TFilaBarrido> filas_;
    QStringList titulosCampos_;
    char separador_ = '.';
};

// What the state column says of a row.
QString textoEstado(const TFilaBarrido& fila);

}  // namespace piramide
