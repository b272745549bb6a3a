// TModeloContenido: the entries of one level of the hierarchy as the rows of a table, for the
// contents window: the rows, their texts, backgrounds and summaries are those of the level's
// TContenidoNivel (sesion/ContenidoNivel.h), asked for in data() row by row, so a level of a
// million entries costs no more than one of eight; a request repaints the rows, and only a new
// hierarchy or a change of filter resets them.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>

#include "sesion/ContenidoNivel.h"

namespace piramide {

class TSesion;

QColor colorMarca(uint8_t marcas);  // invalid for kSinMarca

class TModeloContenido : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The session outlives the model.
    TModeloContenido(const TSesion& sesion, Nivel nivel, QObject* padre = nullptr);
    ~TModeloContenido() override;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

    // A new hierarchy (or the first look at it): geometry, marks and rows anew.
    void rearmar();
    // After a processed request: its marks and the state before it; the rows repainted.
    void actualizarPedido();
    // Shows the entries as they were before the last request instead of as they are.
    void mostrarAnterior(bool anterior);
    // Shows only the entries that hold a block or page.
    void mostrarSoloOcupadas(bool solo);
    // Marks the entry of the stepper's current event (linea -1: none); its row, or -1 when it is
    // not shown.
    int resaltar(int32_t conjunto, int32_t linea);

    int filaDeEntrada(int32_t entrada) const { return contenido_->filaDeEntrada(entrada); }
    int filaResaltada() const { return contenido_->filaResaltada(); }
    const TContenidoNivel& contenido() const { return *contenido_; }

    // The texts under the table: occupied entries, the request's changes, the blocks it displaced.
    QString textoOcupacion() const;
    QString textoCambios() const;
    QString textoDesalojados() const;
    // The causes of the request's misses in a cache, and how an address divides into fields
    // there; empty for the page table.
    QString textoFallos() const;
    QString textoCampos() const;

  private:
    // The rows once the state shown changed (cambiar does it): a new list under the filter, else
    // a repaint.
    template <typename Cambio>
    void repintar(Cambio cambiar);

    std::unique_ptr<TContenidoNivel> contenido_;
};

}  // namespace piramide
