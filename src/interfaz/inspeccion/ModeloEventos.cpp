/*
 * Shows a shared timeline as a table without copying its events: the row number is the event
 * number, and fila() writes a row's texts when data() needs them. mostrar() swaps the timeline
 * under a model reset and drops what depended on the old one, namely the causes, the marked row
 * and the stored row. resaltar() only moves the mark, which data() turns into colours and bold
 * type, and announces the rows concerned.
 */
#include "interfaz/inspeccion/ModeloEventos.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <climits>

#include "interfaz/comunes/Textos.h"
#include "sesion/TablasInspeccion.h"

namespace piramide {

TModeloEventos::TModeloEventos(QObject* padre) : QAbstractTableModel(padre) {}

void TModeloEventos::mostrar(std::shared_ptr<const TLineaTiempo> linea,
                             const std::vector<TCausaFallo>& causas) {
    beginResetModel();
    linea_ = std::move(linea);
    // Built after linea_ is set, because it reads the new timeline; with none, an empty object
    // replaces the previous causes.
    causas_ = linea_ != nullptr ? TCausasEventos(*linea_, causas) : TCausasEventos();
    resaltado_ = -1;
    // The stored row is known only by its event number, so without this event 0 of the new request
    // could show the texts of event 0 of the old one.
    eventoGuardado_ = -1;
    guardada_.clear();
    endResetModel();
}

void TModeloEventos::resaltar(int64_t evento) {
    // Out of range means no mark: with 10 events the valid numbers are 0 to 9, and 10 becomes -1.
    // This comes before the comparison, so clearing an absent mark does nothing.
    if (evento < 0 || evento >= rowCount()) evento = -1;
    if (evento == resaltado_) return;
    const int64_t anterior = resaltado_;
    resaltado_ = evento;
    // The row losing the mark is announced as well as the one gaining it; filaCambiada() ignores
    // -1.
    filaCambiada(anterior);
    filaCambiada(resaltado_);
}

void TModeloEventos::filaCambiada(int64_t evento) {
    if (evento < 0) return;
    const int fila = static_cast<int>(evento);
    emit dataChanged(index(fila, 0), index(fila, kCantColumnas - 1),
                     {Qt::BackgroundRole, Qt::FontRole});
}

int TModeloEventos::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || linea_ == nullptr) return 0;
    // Views count rows in int; a request has far fewer events than that.
    return static_cast<int>(std::min<int64_t>(linea_->cantidad(), INT_MAX));
}

int TModeloEventos::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : kCantColumnas;
}

// Needs a timeline and an event in range, which data() checks first. The reference points to the
// single stored row, so asking for another event overwrites it. Painting the cells of row 5 one
// after another writes its texts once.
const std::vector<std::string>& TModeloEventos::fila(int64_t evento) const {
    if (evento != eventoGuardado_ || guardada_.empty()) {
        guardada_ = filaEvento(*linea_, evento, causas_);
        eventoGuardado_ = evento;
    }
    return guardada_;
}

QVariant TModeloEventos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || linea_ == nullptr || indice.row() >= rowCount()) return {};
    const int64_t evento = indice.row();
    if (indice.column() < 0 || indice.column() >= kCantColumnas) return {};
    const auto columna = static_cast<Columna>(indice.column());
    const auto celda = static_cast<size_t>(indice.column());
    switch (rol) {
        case Qt::DisplayRole:
            return aQt(fila(evento)[celda]);
        // An empty cause gives no tooltip.
        case Qt::ToolTipRole:
            // A long text is cut in its cell; the whole text on hovering.
            if (columna == Columna::Descripcion ||
                (columna == Columna::Causa && !fila(evento)[celda].empty()))
                return aQt(fila(evento)[celda]);
            return {};
        case Qt::TextAlignmentRole:
            if (columna == Columna::Inicio || columna == Columna::Ciclos)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::BackgroundRole:
            if (evento == resaltado_) return QColor::fromRgba(kFondoEventoPaso);
            return {};
        case Qt::ForegroundRole:
            // Dark on the amber whatever the palette.
            if (evento == resaltado_) return QColor(Qt::black);
            return {};
        case Qt::FontRole:
            if (evento == resaltado_) {
                QFont negrita;
                negrita.setBold(true);
                return negrita;
            }
            return {};
        default:
            return {};
    }
}

QVariant TModeloEventos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // Unlike the content tables, this one gives its rows no header text.
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= kCantColumnas) return {};
    if (rol == Qt::DisplayRole) return QString::fromUtf8(kColumnasEventos[seccion].titulo);
    if (rol == Qt::ToolTipRole) return QString::fromUtf8(kColumnasEventos[seccion].ayuda);
    return {};
}

}  // namespace piramide
