// TVentanaContenido: the non-modal window "Contenido de la jerarquía": the contents of every level,
// slot by slot, with what the last request changed. The main window makes it the first time it is
// asked for and keeps it; closing it only hides it.
//
// One tab per level (the three caches and the page table). It follows the main window: a
// processed request repaints the rows and marks what it found, placed, modified and displaced;
// a new hierarchy rebuilds the tables; each step highlights the entry its event concerns. "Ir a
// dirección" tells where a word address maps in every level and selects that row.
#pragma once

#include <QWidget>
#include <array>

#include "sesion/TablasInspeccion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace piramide {

class TPestanaContenido;
class TVentanaPrincipal;


class TVentanaContenido final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaContenido(TVentanaPrincipal& principal);

  private:
    void crearControles();
    void conectar();

    // A new hierarchy: every table anew.
    void jerarquiaArmada();
    // A processed request: contents, marks and texts.
    void pedidoHecho();
    // A move of the stepper: the entry of its current event, in its level's tab.
    void pasoHecho();
    void irADireccion();
    void mostrarAnterior(bool anterior);
    void mostrarSoloOcupadas(bool solo);
    void actualizarTextos();

    TVentanaPrincipal& principal_;
    QLineEdit* EIrDireccion = nullptr;
    QPushButton* BIrDireccion = nullptr;
    QLabel* LMensajeDireccion = nullptr;
    QLabel* LUbicacionDireccion = nullptr;
    QCheckBox* CEstadoAnterior = nullptr;
    QCheckBox* CSoloOcupadas = nullptr;
    QCheckBox* CSeguirPaso = nullptr;
    QTabWidget* PaginasContenido = nullptr;
    std::array<TPestanaContenido*, 4> pestanas_{};
};

}  // namespace piramide
