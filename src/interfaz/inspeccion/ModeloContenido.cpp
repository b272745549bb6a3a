/*
 * Puts a Qt table model over a TContenidoNivel, which holds the rows, texts and marks; here its
 * plain strings and colours become Qt values. What this class adds is the notice to the views. A
 * change that can alter which rows exist runs between beginResetModel() and endResetModel(), and
 * one that only alters how they look is followed by dataChanged(). Changes to the content have to
 * go through these methods, or the views keep showing the old state.
 */
#include "interfaz/inspeccion/ModeloContenido.h"

#include <QFont>

#include "interfaz/comunes/Textos.h"

namespace piramide {

// An invalid QColor stands for no colour when the marks have none.
QColor colorMarca(uint8_t marcas) {
    const std::optional<uint32_t> color = colorMarcas(marcas);
    return color ? QColor::fromRgba(*color) : QColor();
}

TModeloContenido::TModeloContenido(const TSesion& sesion, Nivel nivel, QObject* padre)
    : QAbstractTableModel(padre), contenido_(TContenidoNivel::crear(sesion, nivel)) {}

TModeloContenido::~TModeloContenido() = default;

int TModeloContenido::rowCount(const QModelIndex& padre) const {
    // A table has no child rows, so a valid parent gets 0.
    return padre.isValid() ? 0 : contenido_->cantFilas();
}

int TModeloContenido::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : contenido_->cantColumnas();
}

void TModeloContenido::rearmar() {
    beginResetModel();
    contenido_->rearmar();
    endResetModel();
}

// The change comes as a callable because its place depends on the case: inside the reset when the
// filter is on, before dataChanged() when it is off.
template <typename Cambio>
void TModeloContenido::repintar(Cambio cambiar) {
    if (contenido_->soloOcupadas()) {
        // The occupied entries may be others now.
        beginResetModel();
        cambiar();
        endResetModel();
        return;
    }
    cambiar();
    // Every age may have changed, so every row is repainted; none is rebuilt.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TModeloContenido::actualizarPedido() {
    repintar([this] { contenido_->actualizarPedido(); });
}

void TModeloContenido::mostrarAnterior(bool anterior) {
    // Asking for the state already shown returns here, which spares a repaint or, under the
    // filter, a reset that would lose the view's selection.
    if (anterior == contenido_->anterior()) return;
    repintar([this, anterior] { contenido_->mostrarAnterior(anterior); });
}

void TModeloContenido::mostrarSoloOcupadas(bool solo) {
    if (solo == contenido_->soloOcupadas()) return;
    // Switching the filter changes the number of rows, which dataChanged() can't tell the views.
    beginResetModel();
    contenido_->mostrarSoloOcupadas(solo);
    endResetModel();
}

int TModeloContenido::resaltar(int32_t conjunto, int32_t linea) {
    // Read before the content moves its mark, since the old row has to be repainted to lose the
    // bold. Either row may be -1, when there was no mark or the entry is filtered out, and is then
    // skipped.
    const int anteriorFila = contenido_->filaResaltada();
    contenido_->resaltar(conjunto, linea);
    const int fila = contenido_->filaResaltada();
    for (const int f : {anteriorFila, fila}) {
        if (f >= 0) emit dataChanged(index(f, 0), index(f, columnCount() - 1));
    }
    return fila;
}

QVariant TModeloContenido::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) {
        return {};
    }
    const int fila = indice.row();
    switch (rol) {
        case Qt::DisplayRole:
            return aQt(contenido_->celda(fila, indice.column()));
        case Qt::BackgroundRole:
            if (const auto color = contenido_->fondo(fila)) return QColor::fromRgba(*color);
            return {};
        case Qt::FontRole:
            if (contenido_->resaltada(fila)) {
                QFont negrita;
                negrita.setBold(true);
                return negrita;
            }
            return {};
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const std::string texto = contenido_->descripcion(fila);
            if (texto.empty()) return {};
            return aQt(texto);
        }
        default:
            return {};
    }
}

QVariant TModeloContenido::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) {
        // Row headers and other roles keep Qt's defaults, which number the rows from 1.
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    const std::vector<std::string> titulos = contenido_->encabezados();
    if (seccion < 0 || seccion >= static_cast<int>(titulos.size())) return {};
    return aQt(titulos[static_cast<size_t>(seccion)]);
}

// These summaries are asked for on each call and no signal announces them, so whoever shows them
// has to read them again after a change.
QString TModeloContenido::textoOcupacion() const { return aQt(contenido_->textoOcupacion()); }
QString TModeloContenido::textoCambios() const { return aQt(contenido_->textoCambios()); }
QString TModeloContenido::textoDesalojados() const { return aQt(contenido_->textoDesalojados()); }
QString TModeloContenido::textoFallos() const { return aQt(contenido_->textoFallos()); }
QString TModeloContenido::textoCampos() const { return aQt(contenido_->textoCampos()); }

}  // namespace piramide
