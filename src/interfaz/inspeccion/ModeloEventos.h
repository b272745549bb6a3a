// TModeloEventos: the events of one request as table rows. Rows are written when the view asks
// for them, straight from the compact timeline, so a page write-back of millions of events costs
// no more than a request of ten. One row can be marked as the stepper's current event.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sesion/TablasInspeccion.h"
#include "simulacion/LineaTiempo.h"

namespace piramide {

class TModeloEventos final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The session's columns, in its order; col() gives a column's number in the model.
    using Columna = ColumnaEvento;
    static constexpr int kCantColumnas = kCantColumnasEventos;
    static constexpr int col(Columna c) { return static_cast<int>(c); }

    explicit TModeloEventos(QObject* padre = nullptr);

    // Shows another request's timeline (null: none), with no row marked; the model shares it.
    // causas: the causes of that request's misses, each beside its miss's event.
    void mostrar(std::shared_ptr<const TLineaTiempo> linea,
                 const std::vector<TCausaFallo>& causas = {});
    // Marks the row of event evento as the current step; -1 marks none.
    void resaltar(int64_t evento);
    int64_t resaltado() const { return resaltado_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

  private:
    // The view asks for every column of a row in turn: the last row written is kept.
    const std::vector<std::string>& fila(int64_t evento) const;
    void filaCambiada(int64_t evento);

    std::shared_ptr<const TLineaTiempo> linea_;
    TCausasEventos causas_;
    int64_t resaltado_ = -1;
    mutable int64_t eventoGuardado_ = -1;
    mutable std::vector<std::string> guardada_;
};

}  // namespace piramide
