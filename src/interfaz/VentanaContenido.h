// TVentanaContenido: the non-modal window "Contenido de la jerarquía": the contents of every level,
// slot by slot, with what the last request changed. The main window makes it the first time it is
// asked for and keeps it; closing it only hides it.
#pragma once

#include <QWidget>

namespace piramide {

class TForm1;

inline constexpr const char* kTituloContenido = "Contenido de la jerarquía";

class TVentanaContenido final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaContenido(TForm1& principal);

  private:
    TForm1& principal_;
};

}  // namespace piramide
