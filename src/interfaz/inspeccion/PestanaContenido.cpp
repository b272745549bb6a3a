/*
 * Lays out one level's table with its explanatory labels and keeps them in step with the model
 * behind them. The tab holds no contents of its own: the labels take their texts from the model,
 * and the model also works out which row to mark or select. Whoever changes the model calls
 * actualizarTextos() afterwards, since nothing here connects to its signals. Both resaltar() and
 * seleccionar() turn an entry into a row first, because the filter can leave an entry without one.
 */
#include "interfaz/inspeccion/PestanaContenido.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "interfaz/inspeccion/ModeloContenido.h"
#include "interfaz/comunes/TablaDeFilas.h"

namespace piramide {

namespace {

QLabel* etiquetaDeTexto(const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

TPestanaContenido::TPestanaContenido(std::unique_ptr<TModeloContenido> modelo,
                                     const QString& sufijo, const QString& nombreNivel,
                                     QWidget* padre)
    : QWidget(padre), modelo_(modelo.release()) {
    setObjectName(QStringLiteral("Pestana") + sufijo);
    setAccessibleName(nombreNivel);
    // release() in the initialiser gave up the unique_ptr's hold, so this parent link is what
    // frees the model, together with the tab.
    modelo_->setParent(this);

    tabla_ = new QTableView(this);
    tabla_->setObjectName(QStringLiteral("Tabla") + sufijo);
    tabla_->setAccessibleName(QStringLiteral("Contenido de ") + nombreNivel);
    tabla_->setModel(modelo_);
    prepararTablaDeFilas(*tabla_);
    // Columns as wide as the rows in sight need, never measured over every row.
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla_->horizontalHeader()->setResizeContentsPrecision(0);
    tabla_->horizontalHeader()->setHighlightSections(false);

    ocupacion_ = etiquetaDeTexto(QStringLiteral("LOcupacion") + sufijo, this);
    campos_ = etiquetaDeTexto(QStringLiteral("LCampos") + sufijo, this);
    cambios_ = etiquetaDeTexto(QStringLiteral("LCambios") + sufijo, this);
    fallos_ = etiquetaDeTexto(QStringLiteral("LFallos") + sufijo, this);
    desalojados_ = etiquetaDeTexto(QStringLiteral("LDesalojados") + sufijo, this);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(ocupacion_);
    columna->addWidget(campos_);
    columna->addWidget(tabla_, 1);
    columna->addWidget(cambios_);
    columna->addWidget(fallos_);
    columna->addWidget(desalojados_);
}

void TPestanaContenido::actualizarTextos() {
    ocupacion_->setText(modelo_->textoOcupacion());
    cambios_->setText(modelo_->textoCambios());
    desalojados_->setText(modelo_->textoDesalojados());
    // The page table has no address fields and no classified misses.
    for (const auto& [rotulo, texto] :
         {std::pair{campos_, modelo_->textoCampos()}, std::pair{fallos_, modelo_->textoFallos()}}) {
        rotulo->setText(texto);
        // A hidden label takes no room in the column, so the table can grow into it.
        rotulo->setVisible(!texto.isEmpty());
    }
}

void TPestanaContenido::resaltar(int32_t conjunto, int32_t linea) {
    const int fila = modelo_->resaltar(conjunto, linea);
    // A negative row leaves the scroll position alone, and a row already in sight does not move
    // either.
    if (fila >= 0) tabla_->scrollTo(modelo_->index(fila, 0), QAbstractItemView::EnsureVisible);
}

void TPestanaContenido::seleccionar(int32_t entrada) {
    const int fila = modelo_->filaDeEntrada(entrada);
    if (fila < 0) {
        tabla_->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex indice = modelo_->index(fila, 0);
    // ClearAndSelect with Rows replaces an earlier selection by this whole row, though the index
    // names column 0 alone.
    tabla_->selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabla_->scrollTo(indice, QAbstractItemView::PositionAtCenter);
}

}  // namespace piramide
