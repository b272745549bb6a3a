// TDiagrama: the main page's picture of the hierarchy, the widget that shows the drawing surface
// the painter draws on.
#pragma once

#include <QSize>
#include <QWidget>

#include "interfaz/diagrama/Lienzo.h"

class QPaintEvent;

namespace piramide {

// Size of the area that shows the picture on the main page.
inline constexpr int kAnchoArea = 353;
inline constexpr int kAltoArea = 257;

// The picture on the main page (objectName "Image1"): 353 x 257, the surface shown unscaled from
// its top-left corner, repainted whenever the surface changes (on a screen that scales, drawn
// as vectors at the screen's resolution). It owns the surface, which starts
// as the base picture with pen width 3; the legend is drawn by whoever starts the window.
class TDiagrama : public QWidget {
    Q_OBJECT
  public:
    explicit TDiagrama(QWidget* padre = nullptr);

    TLienzo& lienzo() { return lienzo_; }
    const TLienzo& lienzo() const { return lienzo_; }

    QSize sizeHint() const override { return {kAnchoArea, kAltoArea}; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    TLienzo lienzo_;
};

}  // namespace piramide
