// TVentanaEventos: the non-modal window "Eventos del pedido": every event of the current request,
// and how its cycles divide among the levels. The main window makes it the first time it is asked
// for and keeps it; closing it only hides it.
#pragma once

#include <QWidget>

namespace piramide {

class TForm1;

inline constexpr const char* kTituloEventos = "Eventos del pedido";

class TVentanaEventos final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaEventos(TForm1& principal);

  private:
    TForm1& principal_;
};

}  // namespace piramide
