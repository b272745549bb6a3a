/*
 * Serves a finished comparison to a table view, with measures as rows and configurations as
 * columns. mostrar replaces everything at once, and data answers from the stored comparison
 * without computing which value is best: that comes in each row's mejores. Each role gives the
 * same cell in another form, for the eye, for a screen reader or for code that wants the bare
 * value.
 */
#include "interfaz/experimentos/ModeloComparacion.h"

#include <QFont>

#include "interfaz/comunes/Textos.h"
#include "sesion/ComparacionTexto.h"

namespace piramide {

void TModeloComparacion::mostrar(TComparacion comparacion, char separador) {
    beginResetModel();
    comparacion_ = std::move(comparacion);
    separador_ = separador;
    endResetModel();
}

int TModeloComparacion::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(comparacion_.filas.size());
}

int TModeloComparacion::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(comparacion_.nombres.size());
}

QVariant TModeloComparacion::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    const TFilaComparacion& fila = comparacion_.filas.at(static_cast<size_t>(indice.row()));
    const auto columna = static_cast<size_t>(indice.column());
    // mejores must hold one entry per configuration; at throws if a row is shorter than the table
    // is wide.
    const bool mejor = fila.mejores.at(columna);
    switch (rol) {
        case Qt::DisplayRole:
            return aQt(textoValorLegible(fila, columna, separador_) + (mejor ? kMarcaMejor : ""));
        // The mark is replaced by words here, and an empty cell is named, so neither depends on
        // how a reader speaks "*" or silence.
        case Qt::AccessibleTextRole: {
            const QString valor = aQt(textoValorLegible(fila, columna, separador_));
            if (valor.isEmpty()) return QStringLiteral("sin valor");
            return mejor ? valor + QStringLiteral(", el mejor") : valor;
        }
        case Qt::FontRole: {
            if (!mejor) return {};
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case kRolValor:
            // The point is fixed here, so whoever reads this role gets the same text under any
            // separador_.
            return aQt(textoValor(fila, columna, '.'));
        case kRolMejor:
            return mejor;
        default:
            return {};
    }
}

QVariant TModeloComparacion::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // Captions are the same for display and for accessibility; other roles get Qt's defaults.
    if (rol != Qt::DisplayRole && rol != Qt::AccessibleTextRole) return {};
    if (orientacion == Qt::Horizontal) {
        if (seccion < 0 || seccion >= columnCount()) return {};
        return aQt(comparacion_.nombres[static_cast<size_t>(seccion)]);
    }
    if (seccion < 0 || seccion >= rowCount()) return {};
    return aQt(comparacion_.filas[static_cast<size_t>(seccion)].medida);
}

}  // namespace piramide
