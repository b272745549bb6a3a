// TLienzo: the drawing surface of the hierarchy diagram. It holds the picture at 1x, pixel for
// pixel, and remembers what was drawn on it as shapes, so that any other scale paints them as
// vectors.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

#include "sesion/FigurasDiagrama.h"

class QPainter;

namespace piramide {

// A picture's drawing surface: pen colour and width, move-to / line-to, and text.
// Drawing is aliased and pixel-exact: a horizontal or vertical line covers both end points and
// the anchoLapiz() pixels centred across it (width 3: one each side), with flat ends. Where one
// lineaA continues the previous one, and where a lineaA comes back to the point of the last
// moverA, the corner square is filled too, so a closed outline has full corners.
class TLienzo : public QObject {
    Q_OBJECT
  public:
    // A surface over a picture known only by its pixels: at other scales it is enlarged as it is.
    explicit TLienzo(QImage inicial, QObject* padre = nullptr);
    // A white kAnchoDiagrama x kAltoDiagrama surface with the shapes drawn on it.
    explicit TLienzo(const std::vector<TFigura>& inicial, QObject* padre = nullptr);

    void colorLapiz(const QColor& color) { color_ = color; }
    QColor colorLapiz() const { return color_; }
    void anchoLapiz(int ancho);
    int anchoLapiz() const { return ancho_; }

    void moverA(int x, int y);
    void lineaA(int x, int y);

    // Font for textoEn; a face that is not installed falls back to one of carasSustitutas().
    void fuente(const QString& nombre, int puntos);
    // Black text with its top-left corner at (x, y), over what is there (the diagram writes
    // only on white). Text that would run past the picture's right edge is drawn in a smaller
    // size, so that it stays whole.
    void textoEn(int x, int y, const QString& texto);

    // Draws one shape as it says, whatever the pen and font: a line or a frame in its own colour
    // and width (the pen stays as it was), a text in its own font (which becomes the surface's).
    void dibujar(const TFigura& figura);

    const QImage& imagen() const { return imagen_; }
    QRgb pixel(int x, int y) const { return imagen_.pixel(x, y); }

    // What was drawn, in order, with what a later shape covers whole left out; empty when the
    // surface started from pixels alone.
    const std::vector<TFigura>& figuras() const { return figuras_; }
    bool vectorial() const { return vectorial_; }

    // The picture from (0, 0) in the painter's coordinates, one unit a pixel of the picture;
    // escala is how many device pixels a unit takes. At 1 the pixels themselves; at any other
    // scale the shapes as vectors (a surface made from pixels alone is enlarged as it is).
    void pintar(QPainter& pintor, qreal escala) const;

  signals:
    // Something was drawn: whoever shows the picture repaints.
    void cambiado();

  private:
    void rellenar(const TRectangulo& r);
    // Keeps the shape for other scales; shapes it covers whole go.
    void recordar(TFigura figura);

    QImage imagen_;
    std::vector<TFigura> figuras_;
    bool vectorial_ = false;
    QColor color_ = QColor(kNegro);
    int ancho_ = 1;
    int x_ = 0;
    int y_ = 0;
    int xInicio_ = 0;  // the point of the last moverA
    int yInicio_ = 0;
    bool continua_ = false;  // the pen position is the end of the previous lineaA
    QString nombreFuente_ = QStringLiteral("MS Sans Serif");
    int puntosFuente_ = 8;
};

// A font for pixel-exact text: the face asked for, else one of carasSustitutas(), pixeles high,
// never smoothed, so that black text on white stays pure black.
QFont fuenteDeDibujo(const QString& nombre, int pixeles);

}  // namespace piramide
