// TVentanaExperimentos: the non-modal window "Experimentos": runs of many requests and their
// plots, one kind of experiment per tab. The main window makes it the first time it is asked for
// and keeps it; closing it only hides it (a run goes on meanwhile).
#pragma once

#include <QWidget>

class QTabWidget;

namespace piramide {

class TVentanaPrincipal;
class TPestanaCorrida;

inline constexpr const char* kTituloExperimentos = "Experimentos";

class TVentanaExperimentos final : public QWidget {
    Q_OBJECT

  public:
    // Works on the main window's session, which outlives it (the main window owns it).
    explicit TVentanaExperimentos(TVentanaPrincipal& principal);

    TPestanaCorrida& corrida() const { return *corrida_; }
    QTabWidget& pestanas() const { return *pestanas_; }

  private:
    QTabWidget* pestanas_;
    TPestanaCorrida* corrida_;
};

}  // namespace piramide
