#include "interfaz/diagrama/PintorFiguras.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "interfaz/diagrama/Lienzo.h"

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

void rellenarPixeles(QImage& imagen, const TRectangulo& r) {
    const int x0 = std::max(r.x0, 0);
    const int y0 = std::max(r.y0, 0);
    const int x1 = std::min(r.x1, imagen.width() - 1);
    const int y1 = std::min(r.y1, imagen.height() - 1);
    if (imagen.format() != QImage::Format_RGB32) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) imagen.setPixel(x, y, r.color);
        return;
    }
    // What setPixel stores in this format, a row at a time.
    const QRgb color = r.color | 0xff000000u;
    for (int y = y0; y <= y1 && x0 <= x1; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        std::fill(fila + x0, fila + x1 + 1, color);
    }
}

bool inclinada(const TLinea& l) { return l.x0 != l.x1 && l.y0 != l.y1; }

// The label's ink in the largest size whose ink fits its extent; empty when none does.
Tinta tintaAjustada(const TRotulo& r) {
    const QString texto = QString::fromStdString(r.texto);
    const int ancho = r.x1 - r.x0 + 1 + kHolguraRotulo;
    const int alto = r.y1 - r.y0 + 1;
    Tinta t;
    for (int pixeles = 2 * alto; pixeles >= 4; --pixeles) {
        t = tintaDe(texto, fuenteDeDibujo(QString::fromStdString(r.fuente), pixeles));
        if (!t.caja.isEmpty() && t.caja.width() <= ancho && t.caja.height() <= alto) break;
    }
    return t;
}

// Where that ink goes in the picture: centred on the extent.
QRect lugarDeTinta(const TRotulo& r, const QRect& caja) {
    return {(r.x0 + r.x1 + 1 - caja.width()) / 2, (r.y0 + r.y1 + 1 - caja.height()) / 2,
            caja.width(), caja.height()};
}

void rotuloEnPixeles(QImage& imagen, const TRotulo& r) {
    const Tinta t = tintaAjustada(r);
    if (t.caja.isEmpty()) return;
    const QRect lugar = lugarDeTinta(r, t.caja);
    for (int dy = 0; dy < t.caja.height(); ++dy)
        for (int dx = 0; dx < t.caja.width(); ++dx)
            if (t.imagen.pixel(t.caja.left() + dx, t.caja.top() + dy) != kBlanco)
                imagen.setPixel(lugar.x() + dx, lugar.y() + dy, kNegro);
}

// The rectangle the label's ink takes at 1x, which its outline fills at any other scale; asked
// for at every repaint, so each label is fitted once.
QRectF tintaEnLaImagen(const TRotulo& r) {
    static std::map<std::string, QRectF> medidas;
    const std::string clave = r.texto + '\t' + r.fuente + '\t' + std::to_string(r.x0) + ',' +
                              std::to_string(r.y0) + ',' + std::to_string(r.x1) + ',' +
                              std::to_string(r.y1);
    const auto hallada = medidas.find(clave);
    if (hallada != medidas.end()) return hallada->second;
    const Tinta t = tintaAjustada(r);
    const QRectF lugar = t.caja.isEmpty() ? QRectF() : QRectF(lugarDeTinta(r, t.caja));
    medidas.emplace(clave, lugar);
    return lugar;
}

// The pixel font of a legend text, made smaller while it runs past the picture's right edge.
QFont fuenteAjustada(const TTexto& t, int anchoImagen) {
    const QString texto = QString::fromStdString(t.texto);
    QFont f = fuenteDeDibujo(QString::fromStdString(t.fuente), pixelesDePuntos(t.puntos));
    while (f.pixelSize() > 4 && t.x + QFontMetrics(f).horizontalAdvance(texto) > anchoImagen)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void textoEnPixeles(QImage& imagen, const TTexto& t) {
    const QFont f = fuenteAjustada(t, imagen.width());
    QPainter p(&imagen);
    p.setFont(f);
    p.setPen(QColor(kNegro));
    p.drawText(t.x, t.y + QFontMetrics(f).ascent(), QString::fromStdString(t.texto));
}

// The same face smoothed and unhinted, for outlines at any size.
QFont suavizada(QFont f) {
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A large size to take a label's outline at; it is scaled to its place afterwards.
constexpr int kPixelesReferencia = 100;

// The label's outline at kPixelesReferencia, its ink box, and how it is scaled and moved onto
// the place its ink takes at 1x.
struct Contorno {
    QPainterPath camino;
    QRectF tinta;
    qreal factor = 0;
    QPointF centro;  // of the ink at 1x
    QFont fuente;
};

Contorno contornoDe(const TRotulo& r) {
    Contorno c;
    c.fuente = suavizada(fuenteDeDibujo(QString::fromStdString(r.fuente), kPixelesReferencia));
    c.camino.addText(0, 0, c.fuente, QString::fromStdString(r.texto));
    c.tinta = c.camino.boundingRect();
    const QRectF destino = tintaEnLaImagen(r);
    c.centro = destino.center();
    if (c.tinta.width() > 0 && c.tinta.height() > 0 && !destino.isEmpty())
        c.factor = std::min(destino.width() / c.tinta.width(), destino.height() / c.tinta.height());
    return c;
}

void rectanguloVectorial(QPainter& p, const TRectangulo& r) {
    p.fillRect(QRectF(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1), QColor::fromRgba(r.color));
}

}  // namespace

int pixelesDePuntos(int puntos) { return static_cast<int>(std::lround(puntos * 96.0 / 72.0)); }

void pintarPixeles(QImage& imagen, const TFigura& figura) {
    if (const auto* l = std::get_if<TLinea>(&figura); l != nullptr && inclinada(*l)) {
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor::fromRgba(l->color), l->ancho, Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
        p.drawLine(l->x0, l->y0, l->x1, l->y1);
        return;
    }
    if (const auto* t = std::get_if<TTexto>(&figura)) return textoEnPixeles(imagen, *t);
    if (const auto* r = std::get_if<TRotulo>(&figura)) return rotuloEnPixeles(imagen, *r);
    for (const TRectangulo& r : rellenosDe(figura)) rellenarPixeles(imagen, r);
}

TColocacionTexto colocacionDe(const TTexto& t, int anchoImagen) {
    const QFont f = fuenteAjustada(t, anchoImagen);
    TColocacionTexto c;
    c.fuente = suavizada(f);
    c.pixeles = f.pixelSize();
    c.base = QPointF(t.x, t.y + QFontMetrics(f).ascent());
    return c;
}

TColocacionTexto colocacionDe(const TRotulo& r) {
    const Contorno contorno = contornoDe(r);
    TColocacionTexto c;
    c.fuente = contorno.fuente;
    c.pixeles = kPixelesReferencia * contorno.factor;
    c.centrado = true;
    // The advance's middle, where a centred text is anchored, and the baseline.
    const qreal medio =
        QFontMetricsF(contorno.fuente).horizontalAdvance(QString::fromStdString(r.texto)) / 2;
    c.base = QPointF(contorno.centro.x() + contorno.factor * (medio - contorno.tinta.center().x()),
                     contorno.centro.y() - contorno.factor * contorno.tinta.center().y());
    return c;
}

void pintarVectores(QPainter& p, const TFigura& figura, int anchoImagen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (const auto* l = std::get_if<TLinea>(&figura); l != nullptr && inclinada(*l)) {
        // Through the pixels' centres, as at 1x.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor::fromRgba(l->color), l->ancho, Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
        p.drawLine(QPointF(l->x0 + 0.5, l->y0 + 0.5), QPointF(l->x1 + 0.5, l->y1 + 0.5));
    } else if (const auto* t = std::get_if<TTexto>(&figura)) {
        const TColocacionTexto c = colocacionDe(*t, anchoImagen);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(c.fuente);
        p.setPen(QColor(kNegro));
        p.drawText(c.base, QString::fromStdString(t->texto));
    } else if (const auto* r = std::get_if<TRotulo>(&figura)) {
        const Contorno c = contornoDe(*r);
        QTransform ubicar;
        ubicar.translate(c.centro.x(), c.centro.y());
        ubicar.scale(c.factor, c.factor);
        ubicar.translate(-c.tinta.center().x(), -c.tinta.center().y());
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(ubicar.map(c.camino), QColor(kNegro));
    } else {
        for (const TRectangulo& relleno : rellenosDe(figura)) rectanguloVectorial(p, relleno);
    }
    p.restore();
}

}  // namespace piramide
