// TVentanaEventos: the non-modal window "Eventos del pedido": every event of the current request,
// and how its cycles divide among the levels. The main window makes it the first time it is asked
// for and keeps it; closing it only hides it. It follows the main window: a processed request
// shows its events, a step marks the stepper's current event, and a double-click or Enter on a
// row moves the stepper there. A button writes the request's events as CSV.
#pragma once

#include <QWidget>

#include "sesion/TablasInspeccion.h"

class QPushButton;
class QTableView;

namespace piramide {

class TBarraCiclos;
class TModeloEventos;
class TVentanaPrincipal;


class TVentanaEventos final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaEventos(TVentanaPrincipal& principal);

    const TModeloEventos& modelo() const { return *modelo_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // A hidden window leaves its table alone: a table of millions of rows costs a quarter of a
    // second to lay out, so it is filled when the window shows again.
    void showEvent(QShowEvent* evento) override;

  private:
    // The session's current request: its events and its shares of cycles.
    void mostrarPedido();
    // Marks and brings into view the stepper's current event; none before the first step.
    void seguirPaso();
    void irAFila(int fila);

    TVentanaPrincipal& principal_;
    TModeloEventos* modelo_;
    QTableView* tabla_;
    TBarraCiclos* barra_;
    QPushButton* exportar_;   // the events as CSV, once there is a request
    bool pendiente_ = false;  // a request came while the window was hidden
};

}  // namespace piramide
