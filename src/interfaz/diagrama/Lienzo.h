// TLienzo: the drawing surface of the hierarchy diagram, with the colours it is painted in.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>

namespace piramide {

// Colours of the overlays: red for a read request and every working frame, blue for a write
// request, green for an answer; white erases.
inline constexpr QRgb kRojo = 0xffff0000;
inline constexpr QRgb kVerde = 0xff008000;
inline constexpr QRgb kAzul = 0xff0000ff;
inline constexpr QRgb kBlanco = 0xffffffff;
inline constexpr QRgb kNegro = 0xff000000;

// A picture's drawing surface: pen colour and width, move-to / line-to, and text.
// Drawing is aliased and pixel-exact: a horizontal or vertical line covers both end points and
// the anchoLapiz() pixels centred across it (width 3: one each side), with flat ends. Where one
// lineaA continues the previous one, and where a lineaA comes back to the point of the last
// moverA, the corner square is filled too, so a closed outline has full corners.
class TLienzo : public QObject {
    Q_OBJECT
  public:
    explicit TLienzo(QImage inicial, QObject* padre = nullptr);

    void colorLapiz(const QColor& color) { color_ = color; }
    QColor colorLapiz() const { return color_; }
    void anchoLapiz(int ancho);
    int anchoLapiz() const { return ancho_; }

    void moverA(int x, int y);
    void lineaA(int x, int y);

    // Font for textoEn; a face that is not installed falls back to a plain sans-serif one of
    // similar width.
    void fuente(const QString& nombre, int puntos);
    // Black text with its top-left corner at (x, y), over what is there (the diagram writes
    // only on white). Text that would run past the picture's right edge is drawn in a smaller
    // size, so that it stays whole.
    void textoEn(int x, int y, const QString& texto);

    const QImage& imagen() const { return imagen_; }
    QRgb pixel(int x, int y) const { return imagen_.pixel(x, y); }

  signals:
    // Something was drawn: whoever shows the picture repaints.
    void cambiado();

  private:
    void rellenar(int x0, int y0, int x1, int y1);  // inclusive corners, pen colour

    QImage imagen_;
    QColor color_ = QColor(kNegro);
    int ancho_ = 1;
    int x_ = 0;
    int y_ = 0;
    int xInicio_ = 0;  // the point of the last moverA
    int yInicio_ = 0;
    bool continua_ = false;  // the pen position is the end of the previous lineaA
    QFont fuente_;
};

// A font for pixel-exact text: the face asked for, else a plain sans-serif one of similar width,
// pixeles high, never smoothed, so that black text on white stays pure black.
QFont fuenteDeDibujo(const QString& nombre, int pixeles);

}  // namespace piramide
