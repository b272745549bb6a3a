#include "interfaz/diagrama/Lienzo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace piramide {

namespace {

// Faces tried after the one asked for: the classic dialog face is rarely installed, and these
// keep the legend's captions about as wide as it made them.
const QStringList& carasSustitutas() {
    static const QStringList caras = {"Nimbus Sans", "Liberation Sans",       "Arial",
                                      "Helvetica",   "DejaVu Sans Condensed", "DejaVu Sans"};
    return caras;
}

// Points at the 96 pixels per inch the picture is laid out for.
int pixelesDePuntos(int puntos) { return static_cast<int>(std::lround(puntos * 96.0 / 72.0)); }

}  // namespace

QFont fuenteDeDibujo(const QString& nombre, int pixeles) {
    QFont f;
    QStringList caras = carasSustitutas();
    caras.prepend(nombre);
    f.setFamilies(caras);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixeles));
    // Text stays pure black on white, like the rest of the picture.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

TLienzo::TLienzo(QImage inicial, QObject* padre)
    : QObject(padre), imagen_(inicial.convertToFormat(QImage::Format_RGB32)) {
    fuente_ = fuenteDeDibujo("MS Sans Serif", pixelesDePuntos(8));
}

void TLienzo::anchoLapiz(int ancho) { ancho_ = std::max(1, ancho); }

void TLienzo::moverA(int x, int y) {
    x_ = xInicio_ = x;
    y_ = yInicio_ = y;
    continua_ = false;
}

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
    if (continua_) rellenar(x_ - antes, y_ - antes, x_ + despues, y_ + despues);
    if (x == xInicio_ && y == yInicio_ && continua_)
        rellenar(x - antes, y - antes, x + despues, y + despues);
    x_ = x;
    y_ = y;
    continua_ = true;
    emit cambiado();
}

void TLienzo::fuente(const QString& nombre, int puntos) {
    fuente_ = fuenteDeDibujo(nombre, pixelesDePuntos(puntos));
}

void TLienzo::textoEn(int x, int y, const QString& texto) {
    QFont f = fuente_;
    while (f.pixelSize() > 4 && x + QFontMetrics(f).horizontalAdvance(texto) > imagen_.width())
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetrics medidas(f);
    QPainter p(&imagen_);
    p.setFont(f);
    p.setPen(QColor(kNegro));
    p.drawText(x, y + medidas.ascent(), texto);
    p.end();
    emit cambiado();
}

}  // namespace piramide
