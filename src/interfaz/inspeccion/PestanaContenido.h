// TPestanaContenido: one tab of the contents window: a level's table, how many of its entries are
// occupied, and what the last request changed and displaced there, in words.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QTableView;

namespace piramide {

class TModeloContenido;

class TPestanaContenido final : public QWidget {
    Q_OBJECT

  public:
    // The tab keeps the model. sufijo ends its controls' object names ("TablaDatos",
    // "LOcupacionDatos" ...); nombreNivel is the level's name as the tab shows it.
    TPestanaContenido(std::unique_ptr<TModeloContenido> modelo, const QString& sufijo,
                      const QString& nombreNivel, QWidget* padre = nullptr);

    TModeloContenido& modelo() { return *modelo_; }
    QTableView* tabla() const { return tabla_; }

    // The texts under the table, after any change of the model.
    void actualizarTextos();
    // Marks the entry of the stepper's current event (linea -1: none) and scrolls to its row.
    void resaltar(int32_t conjunto, int32_t linea);
    // Selects the row of that entry and scrolls to it; -1, or an entry the filter hides, clears
    // the selection.
    void seleccionar(int32_t entrada);

  private:
    TModeloContenido* modelo_;  // a child of the tab
    QTableView* tabla_;
    QLabel* ocupacion_;
    QLabel* campos_;
    QLabel* cambios_;
    QLabel* fallos_;
    QLabel* desalojados_;
};

}  // namespace piramide
