// TVentanaDiagrama: the window "Diagrama ampliado", the main page's diagram enlarged from 100 to
// 400 % for a projector, drawn as vectors at every size and following every step. It can take
// the whole screen (F11 or its button); Escape closes it. The main window makes it the first time
// it is asked for and keeps it; closing it only hides it.
#pragma once

#include <QSize>
#include <QWidget>

#include "sesion/FigurasDiagrama.h"

class QPaintEvent;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace piramide {

class TDiagrama;
class TLienzo;

// The diagram's area at a zoom: what the main page shows, each of its pixels a square of the
// zoom's side, repainted whenever the surface changes.
class TVistaAmpliada final : public QWidget {
    Q_OBJECT
  public:
    // The surface outlives the view (the main page owns it). size: the area shown at 100 %.
    TVistaAmpliada(const TLienzo& lienzo, QSize area, QWidget* padre = nullptr);

    void ampliar(int porciento);
    int ampliacion() const { return porciento_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    const TLienzo& lienzo_;
    QSize area_;
    int porciento_ = kAmpliacionMinima;
};

class TVentanaDiagrama final : public QWidget {
    Q_OBJECT
  public:
    // Shows diagrama's surface, which outlives the window (the main window owns both).
    TVentanaDiagrama(const TDiagrama& diagrama, QWidget* padre);

    TVistaAmpliada& vista() { return *vista_; }
    // Between the whole screen and a window, as F11 and the button do.
    void alternarPantallaCompleta();

  protected:
    void changeEvent(QEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    void ampliar(int porciento);

    QSpinBox* ampliacion_;
    QPushButton* pantallaCompleta_;
    QScrollArea* desplazamiento_;
    TVistaAmpliada* vista_;
};

}  // namespace piramide
