/*
 * Fixes a table view's selection, keyboard and row-height behaviour in one call.
 */
#include "interfaz/comunes/TablaDeFilas.h"

#include <QHeaderView>
#include <QTableView>

namespace piramide {

void prepararTablaDeFilas(QTableView& tabla) {
    tabla.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla.setSelectionMode(QAbstractItemView::SingleSelection);
    tabla.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla.setWordWrap(false);
    tabla.setTabKeyNavigation(false);
    tabla.verticalHeader()->setVisible(false);
    // The header, though hidden, still sets the row heights; Fixed keeps every row at the default
    // size.
    tabla.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla.verticalHeader()->setDefaultSectionSize(tabla.fontMetrics().height() + 6);
}

}  // namespace piramide
