// The base picture: six labelled boxes with 2-pixel black borders and the link channels between
// them, drawn anew at start.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "interfaz/diagrama/Imagen.h"

namespace piramide {

namespace {

// The ink of a text drawn in black on a white image: where it lies, with the pixels themselves.
struct Tinta {
    QImage imagen;
    QRect caja;  // inclusive ink rectangle inside imagen; empty when nothing was drawn
};

Tinta tintaDe(const QString& texto, const QFont& fuente) {
    const QFontMetrics medidas(fuente);
    Tinta t;
    t.imagen = QImage(medidas.horizontalAdvance(texto) + 2 * medidas.height(), 3 * medidas.height(),
                      QImage::Format_RGB32);
    t.imagen.fill(kBlanco);
    {
        QPainter p(&t.imagen);
        p.setFont(fuente);
        p.setPen(QColor(kNegro));
        p.drawText(medidas.height(), medidas.height() + medidas.ascent(), texto);
    }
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
    for (int pixeles = 2 * alto; pixeles >= 4; --pixeles) {
        t = tintaDe(texto, fuenteDeDibujo("DejaVu Sans", pixeles));
        if (!t.caja.isEmpty() && t.caja.width() <= ancho && t.caja.height() <= alto) break;
    }
    if (t.caja.isEmpty()) return;
    const int x = (c.tx0 + c.tx1 + 1 - t.caja.width()) / 2;
    const int y = (c.ty0 + c.ty1 + 1 - t.caja.height()) / 2;
    for (int dy = 0; dy < t.caja.height(); ++dy)
        for (int dx = 0; dx < t.caja.width(); ++dx)
            if (t.imagen.pixel(t.caja.left() + dx, t.caja.top() + dy) != kBlanco)
                imagen.setPixel(x + dx, y + dy, kNegro);
}

}  // namespace

QImage TImagen::imagenBase() {
    QImage imagen(kAnchoDiagrama, kAltoDiagrama, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    for (const Caja& c : kCajas) {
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

}  // namespace piramide
