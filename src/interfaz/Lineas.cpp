/*
 * Paints a memory hierarchy pixel by pixel and shows it in a widget. TDiagrama gives its TLienzo
 * the fixed black-on-white base made by TImagen; the other TImagen methods then draw channels,
 * frames and legend on whichever surface they receive. Each line or text drawn emits cambiado,
 * which schedules a repaint, and paintEvent copies the image out. Base and overlays share
 * hard-coded coordinates, so moving a box means moving its links, strokes and frame too. The
 * strokes also rely on the 3-pixel pen that TDiagrama sets before anything is drawn.
 */
#include "interfaz/Lineas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace piramide {

namespace {

// Faces tried after the one asked for: the classic dialog face is rarely installed, and these
// keep the legend's captions about as wide as it made them.
const QStringList& carasSustitutas() {
    static const QStringList caras = {"Nimbus Sans", "Liberation Sans",       "Arial",
                                      "Helvetica",   "DejaVu Sans Condensed", "DejaVu Sans"};
    return caras;
}

QFont fuenteDe(const QString& nombre, int pixeles) {
    QFont f;
    // Works on a copy, so that putting the requested face first leaves the shared static list
    // unchanged.
    QStringList caras = carasSustitutas();
    caras.prepend(nombre);
    f.setFamilies(caras);
    f.setStyleHint(QFont::SansSerif);
    // Qt rejects a pixel size of zero or less, hence the floor of 1.
    f.setPixelSize(std::max(1, pixeles));
    // Text stays pure black on white, like the rest of the picture.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Points at the 96 pixels per inch the picture is laid out for.
int pixelesDePuntos(int puntos) { return static_cast<int>(std::lround(puntos * 96.0 / 72.0)); }

// The ink of a text drawn in black on a white image: where it lies, with the pixels themselves.
struct Tinta {
    QImage imagen;
    QRect caja;  // inclusive ink rectangle inside imagen; empty when nothing was drawn
};

// Finds the ink by drawing the text and scanning the result, because the advance width is not the
// extent of the inked pixels. A margin of one font height on each side leaves room for glyphs that
// reach past their advance.
Tinta tintaDe(const QString& texto, const QFont& fuente) {
    const QFontMetrics medidas(fuente);
    Tinta t;
    t.imagen = QImage(medidas.horizontalAdvance(texto) + 2 * medidas.height(), 3 * medidas.height(),
                      QImage::Format_RGB32);
    t.imagen.fill(kBlanco);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&t.imagen);
        p.setFont(fuente);
        p.setPen(QColor(kNegro));
        p.drawText(medidas.height(), medidas.height() + medidas.ascent(), texto);
    }
    // The box starts inverted, so the first ink pixel sets all four sides. If x1 is still -1 after
    // the scan there was no ink, and caja stays empty.
    int x0 = t.imagen.width(), y0 = t.imagen.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < t.imagen.height(); ++y)
        for (int x = 0; x < t.imagen.width(); ++x)
            if (t.imagen.pixel(x, y) != kBlanco) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) t.caja = QRect(QPoint(x0, y0), QPoint(x1, y1));
    return t;
}

// Both ends count: the CPU box, 142 to 197, is 56 pixels wide.
struct Caja {
    int x0, x1, y0, y1;  // outer rectangle, inclusive
    const char* rotulo;
    int tx0, tx1, ty0, ty1;  // where the label's ink should lie, roughly
};

// Boxes of the hierarchy, top to bottom, with their 2-pixel black borders.
constexpr Caja kCajas[] = {
    {142, 197, 19, 40, "CPU", 158, 182, 25, 34},
    {100, 168, 65, 92, "Cache Código", 107, 163, 73, 82},
    {171, 239, 65, 92, "Cache Datos", 178, 230, 74, 80},
    {115, 224, 116, 144, "Cache L2", 146, 198, 124, 133},
    {79, 262, 168, 196, "RAM", 157, 183, 177, 186},
    {35, 312, 219, 247, "Disco", 154, 184, 228, 237},
};

// Lines at 146 and 150 enclose the request channel, pixels 147 to 149; those at 157 and 161
// enclose the answer channel, 158 to 160. Rows 39 to 66 start on the CPU's lower border (39, 40)
// and end on the cache's upper one (65, 66).
struct Enlace {
    int columnas[4];
    int y0, y1;
};

// Each link: two 3-pixel channels (requests left, answers right) between 1-pixel lines that
// overlap both boxes' borders.
constexpr Enlace kEnlaces[] = {
    {{146, 150, 157, 161}, 39, 66},   {{178, 182, 189, 193}, 39, 66},
    {{146, 150, 157, 161}, 91, 117},  {{178, 182, 189, 193}, 91, 117},
    {{162, 166, 173, 177}, 143, 169}, {{162, 166, 173, 177}, 195, 220},
};

// Grace beyond the given ink width before a smaller size is taken.
constexpr int kHolguraRotulo = 2;

// Corners are inclusive and nothing is clipped, so callers must stay inside the image.
void rellenarNegro(QImage& imagen, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) imagen.setPixel(x, y, kNegro);
}

// The label in the largest size whose ink fits the given extent, centred on it.
void dibujarRotulo(QImage& imagen, const Caja& c) {
    const QString texto = QString::fromUtf8(c.rotulo);
    const int ancho = c.tx1 - c.tx0 + 1 + kHolguraRotulo;
    const int alto = c.ty1 - c.ty0 + 1;
    Tinta t;
    // The CPU label has 25 by 10 pixels, so it may be 27 wide and 10 high, and sizes are tried
    // from 20 down. If none fits, t still holds the 4-pixel attempt, which is drawn although it is
    // too big.
    for (int pixeles = 2 * alto; pixeles >= 4; --pixeles) {
        t = tintaDe(texto, fuenteDe("DejaVu Sans", pixeles));
        if (!t.caja.isEmpty() && t.caja.width() <= ancho && t.caja.height() <= alto) break;
    }
    if (t.caja.isEmpty()) return;
    // The + 1 turns inclusive ends into a centre: for 158 to 182 and ink 23 wide, (341 - 23) / 2 =
    // 159, one pixel free on each side.
    const int x = (c.tx0 + c.tx1 + 1 - t.caja.width()) / 2;
    const int y = (c.ty0 + c.ty1 + 1 - t.caja.height()) / 2;
    for (int dy = 0; dy < t.caja.height(); ++dy)
        for (int dx = 0; dx < t.caja.width(); ++dx)
            if (t.imagen.pixel(t.caja.left() + dx, t.caja.top() + dy) != kBlanco)
                imagen.setPixel(x + dx, y + dy, kNegro);
}

void lineaVertical(TLienzo& lienzo, const QColor& color, int x, int yArriba, int yAbajo) {
    lienzo.colorLapiz(color);
    lienzo.moverA(x, yArriba);
    lienzo.lineaA(x, yAbajo);
}

// Four joined strokes that end at the moverA point, which is what makes lineaA fill all four
// corners.
void rectangulo(TLienzo& lienzo, const QColor& color, int izquierda, int derecha, int arriba,
                int abajo) {
    lienzo.colorLapiz(color);
    lienzo.moverA(izquierda, arriba);
    lienzo.lineaA(derecha, arriba);
    lienzo.lineaA(derecha, abajo);
    lienzo.lineaA(izquierda, abajo);
    lienzo.lineaA(izquierda, arriba);
}

}  // namespace

// --- TLienzo ---

TLienzo::TLienzo(QImage inicial, QObject* padre)
    : QObject(padre), imagen_(inicial.convertToFormat(QImage::Format_RGB32)) {
    // 8 points become 10.67 pixels, rounded to 11.
    fuente_ = fuenteDe("MS Sans Serif", pixelesDePuntos(8));
}

void TLienzo::anchoLapiz(int ancho) { ancho_ = std::max(1, ancho); }

// Starts a new outline: clearing continua_ keeps the next lineaA from filling a corner where
// nothing joins.
void TLienzo::moverA(int x, int y) {
    x_ = xInicio_ = x;
    y_ = yInicio_ = y;
    continua_ = false;
}

// Clipping to the image lets strokes run over its edge; a rectangle wholly outside leaves the
// loops empty.
void TLienzo::rellenar(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, imagen_.width() - 1);
    y1 = std::min(y1, imagen_.height() - 1);
    const QRgb rgb = color_.rgb();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) imagen_.setPixel(x, y, rgb);
}

void TLienzo::lineaA(int x, int y) {
    // Pen pixels on each side of the centre line; an even width leans up and left.
    const int antes = ancho_ / 2;
    // Width 3 gives 1 and 1; width 2 gives 1 and 0.
    const int despues = ancho_ - 1 - antes;
    if (x == x_ || y == y_) {
        rellenar(std::min(x, x_) - (x == x_ ? antes : 0), std::min(y, y_) - (y == y_ ? antes : 0),
                 std::max(x, x_) + (x == x_ ? despues : 0),
                 std::max(y, y_) + (y == y_ ? despues : 0));
    } else {
        QPainter p(&imagen_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(color_, ancho_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawLine(x_, y_, x, y);
    }
    // Flat ends leave a notch where strokes meet. With width 3, going right to (165, 68) and then
    // down leaves pixel (166, 67) bare until this square covers it. The test must come before
    // continua_ is set below, or the first stroke would get a square too.
    if (continua_) rellenar(x_ - antes, y_ - antes, x_ + despues, y_ + despues);
    if (x == xInicio_ && y == yInicio_ && continua_)
        rellenar(x - antes, y - antes, x + despues, y + despues);
    x_ = x;
    y_ = y;
    continua_ = true;
    emit cambiado();
}

void TLienzo::fuente(const QString& nombre, int puntos) {
    fuente_ = fuenteDe(nombre, pixelesDePuntos(puntos));
}

void TLienzo::textoEn(int x, int y, const QString& texto) {
    // Shrinking a copy keeps fuente_ at its size for later texts. Sizes stop at 4 pixels, so a
    // very long text can still be cut off.
    QFont f = fuente_;
    while (f.pixelSize() > 4 && x + QFontMetrics(f).horizontalAdvance(texto) > imagen_.width())
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetrics medidas(f);
    QPainter p(&imagen_);
    p.setFont(f);
    p.setPen(QColor(kNegro));
    // drawText takes the baseline, so the ascent is added to make y the top.
    p.drawText(x, y + medidas.ascent(), texto);
    // Ended explicitly so that no painter is active on the image when the slots of cambiado run.
    p.end();
    emit cambiado();
}

// --- TImagen ---

QImage TImagen::imagenBase() {
    QImage imagen(kAnchoDiagrama, kAltoDiagrama, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    for (const Caja& c : kCajas) {
        // Each side is two pixels thick; for the CPU, rows 19-20 and 39-40, columns 142-143 and
        // 196-197.
        rellenarNegro(imagen, c.x0, c.y0, c.x1, c.y0 + 1);
        rellenarNegro(imagen, c.x0, c.y1 - 1, c.x1, c.y1);
        rellenarNegro(imagen, c.x0, c.y0, c.x0 + 1, c.y1);
        rellenarNegro(imagen, c.x1 - 1, c.y0, c.x1, c.y1);
        dibujarRotulo(imagen, c);
    }
    for (const Enlace& e : kEnlaces)
        for (int x : e.columnas) rellenarNegro(imagen, x, e.y0, x, e.y1);
    return imagen;
}

// With the 3-pixel pen, x = 148 fills the channel 147 to 149 exactly. Rows 42 to 63 leave one
// white row before each box, whose borders end at 40 and start at 65. The other channels follow
// the same pattern.
void TImagen::pedidoCPUCodigo(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 148, 42, 63);
}
void TImagen::respuestaCodigoCPU(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 159, 42, 63);
}
void TImagen::pedidoCPUDatos(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 180, 42, 63);
}
void TImagen::respuestaDatosCPU(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 191, 42, 63);
}
void TImagen::pedidoCodigoL2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 148, 94, 114);
}
void TImagen::respuestaL2Codigo(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 159, 94, 114);
}
void TImagen::pedidoDatosL2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 180, 94, 114);
}
void TImagen::respuestaL2Datos(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 191, 94, 114);
}
void TImagen::pedidoL2RAM(TLienzo& l, const QColor& c) const { lineaVertical(l, c, 164, 146, 166); }
void TImagen::respuestaRAML2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 175, 146, 166);
}
void TImagen::pedidoRAMDisco(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 164, 198, 217);
}
void TImagen::respuestaDiscoRAM(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 175, 198, 217);
}

// The centre line lies 3 pixels inside the box's outer edge, so the stroke covers columns 102 to
// 104, flush against the border at 100 and 101. The other frames use the same inset.
void TImagen::marcoCodigo(TLienzo& l, const QColor& c) const { rectangulo(l, c, 103, 165, 68, 89); }
void TImagen::marcoDatos(TLienzo& l, const QColor& c) const { rectangulo(l, c, 174, 236, 68, 89); }
void TImagen::marcoL2(TLienzo& l, const QColor& c) const { rectangulo(l, c, 118, 221, 119, 141); }
void TImagen::marcoRAM(TLienzo& l, const QColor& c) const { rectangulo(l, c, 82, 259, 171, 193); }
void TImagen::marcoDisco(TLienzo& l, const QColor& c) const { rectangulo(l, c, 38, 309, 222, 244); }

// Erases by repainting every channel and frame in white, so the pen must be as wide as when they
// were drawn; a narrower one would leave coloured edges. The legend lies outside these strokes and
// survives. The pen is left white.
void TImagen::limpiar(TLienzo& lienzo) const {
    const QColor blanco(kBlanco);
    pedidoCPUCodigo(lienzo, blanco);
    respuestaCodigoCPU(lienzo, blanco);
    pedidoCPUDatos(lienzo, blanco);
    respuestaDatosCPU(lienzo, blanco);
    pedidoCodigoL2(lienzo, blanco);
    respuestaL2Codigo(lienzo, blanco);
    pedidoDatosL2(lienzo, blanco);
    respuestaL2Datos(lienzo, blanco);
    pedidoL2RAM(lienzo, blanco);
    respuestaRAML2(lienzo, blanco);
    pedidoRAMDisco(lienzo, blanco);
    respuestaDiscoRAM(lienzo, blanco);
    marcoCodigo(lienzo, blanco);
    marcoDatos(lienzo, blanco);
    marcoL2(lienzo, blanco);
    marcoRAM(lienzo, blanco);
    marcoDisco(lienzo, blanco);
}

// Each caption starts 15 pixels above its sample line. Pen colour and font stay changed
// afterwards, so later drawing must set its own.
void TImagen::dibujarLeyenda(TLienzo& lienzo) const {
    lienzo.colorLapiz(QColor(kRojo));
    lienzo.moverA(280, 20);
    lienzo.lineaA(320, 20);
    lienzo.colorLapiz(QColor(kVerde));
    lienzo.moverA(280, 50);
    lienzo.lineaA(320, 50);
    lienzo.colorLapiz(QColor(kAzul));
    lienzo.moverA(280, 80);
    lienzo.lineaA(320, 80);
    lienzo.fuente("MS Sans Serif", 8);
    lienzo.textoEn(260, 5, "Pedido de lectura");
    lienzo.textoEn(275, 35, "Respuesta");
    lienzo.textoEn(254, 65, "Pedido de escritura");
}

// --- TDiagrama ---

TDiagrama::TDiagrama(QWidget* padre) : QWidget(padre), lienzo_(TImagen::imagenBase()) {
    setObjectName("Image1");
    setFixedSize(kAnchoArea, kAltoArea);
    // Must match the 3-pixel channels of the base image.
    lienzo_.anchoLapiz(3);
    // update() only schedules a paint, so the many signals of one limpiar can merge into a single
    // repaint.
    connect(&lienzo_, &TLienzo::cambiado, this, qOverload<>(&QWidget::update));
}

void TDiagrama::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    p.setClipRegion(evento->region());
    // White covers whatever part of the widget the image, drawn unscaled at the top left, does not
    // reach.
    p.fillRect(rect(), QColor(kBlanco));
    p.drawImage(0, 0, lienzo_.imagen());
}

}  // namespace piramide
