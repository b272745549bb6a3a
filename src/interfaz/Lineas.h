// The hierarchy diagram: its drawing surface, the widget that shows it, and TImagen, the painter
// of the working-level frames and the channel lanes over the fixed base picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

namespace piramide {

// Colours of the overlays: red for a read request and every working frame, blue for a write
// request, green for an answer; white erases.
inline constexpr QRgb kRojo = 0xffff0000;
inline constexpr QRgb kVerde = 0xff008000;
inline constexpr QRgb kAzul = 0xff0000ff;
inline constexpr QRgb kBlanco = 0xffffffff;
inline constexpr QRgb kNegro = 0xff000000;

// Size of the base picture and of the area that shows it on the main page.
inline constexpr int kAnchoDiagrama = 356;
inline constexpr int kAltoDiagrama = 254;
inline constexpr int kAnchoArea = 353;
inline constexpr int kAltoArea = 257;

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

// The painter. It holds no data: any instance does the same.
class TImagen {
  public:
    // The fixed picture of the hierarchy: six labelled boxes and their link channels.
    static QImage imagenBase();

    // Channel lanes: one vertical 3-pixel line inside a channel of the base picture.
    void pedidoCPUCodigo(TLienzo& lienzo, const QColor& color) const;
    void respuestaCodigoCPU(TLienzo& lienzo, const QColor& color) const;
    void pedidoCPUDatos(TLienzo& lienzo, const QColor& color) const;
    void respuestaDatosCPU(TLienzo& lienzo, const QColor& color) const;
    void pedidoCodigoL2(TLienzo& lienzo, const QColor& color) const;
    void respuestaL2Codigo(TLienzo& lienzo, const QColor& color) const;
    void pedidoDatosL2(TLienzo& lienzo, const QColor& color) const;
    void respuestaL2Datos(TLienzo& lienzo, const QColor& color) const;
    void pedidoL2RAM(TLienzo& lienzo, const QColor& color) const;
    void respuestaRAML2(TLienzo& lienzo, const QColor& color) const;
    void pedidoRAMDisco(TLienzo& lienzo, const QColor& color) const;
    void respuestaDiscoRAM(TLienzo& lienzo, const QColor& color) const;

    // Frames: the 3-pixel band just inside a box's black border (the CPU box has none).
    void marcoCodigo(TLienzo& lienzo, const QColor& color) const;
    void marcoDatos(TLienzo& lienzo, const QColor& color) const;
    void marcoL2(TLienzo& lienzo, const QColor& color) const;
    void marcoRAM(TLienzo& lienzo, const QColor& color) const;
    void marcoDisco(TLienzo& lienzo, const QColor& color) const;

    // Paints every lane and frame white: the base picture returns, the legend stays.
    void limpiar(TLienzo& lienzo) const;
    // The colour legend right of the CPU box; drawn once, at start.
    void dibujarLeyenda(TLienzo& lienzo) const;
};

// The picture on the main page (objectName "Image1"): 353 x 257, the surface shown unscaled from
// its top-left corner, repainted whenever the surface changes. It owns the surface, which starts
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
