// TVentanaEstadisticas: the non-modal window "Estadísticas": the counts of every level since the
// last assembly, with the causes of the caches' misses. The main window makes it the first time it
// is asked for and keeps it; closing it only hides it.
#pragma once

#include <QWidget>

namespace piramide {

class TForm1;

inline constexpr const char* kTituloEstadisticas = "Estadísticas";

class TVentanaEstadisticas final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaEstadisticas(TForm1& principal);

  private:
    TForm1& principal_;
};

}  // namespace piramide
