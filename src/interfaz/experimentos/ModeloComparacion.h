// TModeloComparacion: the comparison table for a QTableView: a row per measure (its name in the
// row header), a column per configuration (its name in the column header). The best values of
// a row are bold and followed by the same "*" the command writes, so the mark does not rest on
// the font alone.
#pragma once

#include <QAbstractTableModel>

#include "sesion/Comparacion.h"

namespace piramide {

class TModeloComparacion final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The value without the mark, with '.' whatever the separator, as the CSV writes it.
    static constexpr int kRolValor = Qt::UserRole;
    // Whether the value is the row's best (a bool).
    static constexpr int kRolMejor = Qt::UserRole + 1;

    explicit TModeloComparacion(QObject* padre = nullptr) : QAbstractTableModel(padre) {}

    // separador: the decimal separator the values are shown with.
    void mostrar(TComparacion comparacion, char separador);
    void vaciar() { mostrar({}, separador_); }
    const TComparacion& comparacion() const { return comparacion_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  private:
    TComparacion comparacion_;
    char separador_ = '.';
};

}  // namespace piramide
