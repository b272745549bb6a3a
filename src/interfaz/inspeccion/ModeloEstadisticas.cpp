/*
 * Maps the statistics to a table of fixed size, with levels as rows and counts as columns. No
 * count is kept here: each cell is read from the session through textoEstadistica(), so the views
 * show new figures once actualizar() makes them ask again.
 */
#include "interfaz/inspeccion/ModeloEstadisticas.h"

#include "interfaz/comunes/Textos.h"
#include "sesion/Sesion.h"
#include "sesion/TablasInspeccion.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

TModeloEstadisticas::TModeloEstadisticas(const TSesion& sesion, QObject* padre)
    : QAbstractTableModel(padre), sesion_(sesion) {}

void TModeloEstadisticas::actualizar() {
    // The rows and columns never change in number, so a repaint is enough and selection and scroll
    // position survive.
    emit dataChanged(index(0, 0), index(rowCount() - 1, kCantColumnas - 1), {Qt::DisplayRole});
}

int TModeloEstadisticas::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(kCantNiveles);
}

int TModeloEstadisticas::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : kCantColumnas;
}

QString TModeloEstadisticas::texto(Nivel nivel, Columna columna) const {
    return aQt(textoEstadistica(sesion_, nivel, columna));
}

QVariant TModeloEstadisticas::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= kCantColumnas)
        return {};
    // The row is an index into kNivelesVisibles, as in the vertical header, so title and figures
    // belong to the same level.
    if (rol == Qt::DisplayRole)
        return texto(kNivelesVisibles[indice.row()].nivel, static_cast<Columna>(indice.column()));
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloEstadisticas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // Handled first because here the section is a row, and the check below is against the number
    // of columns.
    if (orientacion == Qt::Vertical) {
        if (rol != Qt::DisplayRole || seccion < 0 || seccion >= rowCount()) return {};
        return QString::fromUtf8(kNivelesVisibles[seccion].nombre);
    }
    if (seccion < 0 || seccion >= kCantColumnas) return {};
    if (rol == Qt::DisplayRole) return QString::fromUtf8(kColumnasEstadisticas[seccion].titulo);
    if (rol == Qt::ToolTipRole) return QString::fromUtf8(kColumnasEstadisticas[seccion].ayuda);
    return {};
}

}  // namespace piramide
