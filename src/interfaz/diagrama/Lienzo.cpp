/*
 * Keeps one drawing in two forms, an image for scale 1 and a list of shapes for other scales, and
 * each drawing call updates both. Pen strokes run from moverA through lineaA, which relies on the
 * position and stroke start left by earlier calls; dibujar turns lines, frames and texts into
 * those pen calls. Changes are announced through cambiado, and pintar picks the form to show.
 */
#include "interfaz/diagrama/Lienzo.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "interfaz/diagrama/PintorFiguras.h"

namespace piramide {

namespace {

// Whether b covers exactly what a covers: the same kind of shape at the same place, whatever
// its colour.
bool mismaForma(const TFigura& a, const TFigura& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& primera) {
            // The copy takes the other's colour, so the remaining fields decide; kinds without a
            // colour are compared as they are.
            auto segunda = std::get<std::decay_t<decltype(primera)>>(b);
            if constexpr (requires { segunda.color; }) segunda.color = primera.color;
            return primera == segunda;
        },
        a);
}

}  // namespace

QFont fuenteDeDibujo(const QString& nombre, int pixeles) {
    QFont f;
    QStringList caras{nombre};
    for (const std::string& cara : carasSustitutas()) caras << QString::fromStdString(cara);
    f.setFamilies(caras);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixeles));
    // Text stays pure black on white, like the rest of the picture.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

TLienzo::TLienzo(QImage inicial, QObject* padre)
    : QObject(padre), imagen_(inicial.convertToFormat(QImage::Format_RGB32)) {}

TLienzo::TLienzo(const std::vector<TFigura>& inicial, QObject* padre)
    : QObject(padre),
      imagen_(kAnchoDiagrama, kAltoDiagrama, QImage::Format_RGB32),
      vectorial_(true) {
    imagen_.fill(kBlanco);
    for (const TFigura& figura : inicial) {
        pintarPixeles(imagen_, figura);
        recordar(figura);
    }
}

void TLienzo::anchoLapiz(int ancho) { ancho_ = std::max(1, ancho); }

void TLienzo::moverA(int x, int y) {
    x_ = xInicio_ = x;
    y_ = yInicio_ = y;
    continua_ = false;
}

void TLienzo::recordar(TFigura figura) {
    // The newest goes last, as its pixels lie on top: a lane drawn red and then white leaves one
    // white entry at the end.
    std::erase_if(figuras_, [&figura](const TFigura& f) { return mismaForma(f, figura); });
    figuras_.push_back(std::move(figura));
}

void TLienzo::rellenar(const TRectangulo& r) {
    pintarPixeles(imagen_, r);
    recordar(r);
}

void TLienzo::lineaA(int x, int y) {
    const uint32_t color = color_.rgb();
    const TLinea linea{x_, y_, x, y, ancho_, color};
    pintarPixeles(imagen_, linea);
    recordar(linea);
    if (continua_) rellenar(esquinaDe(x_, y_, ancho_, color));
    // Back at its start the stroke closes and gets its last corner: a square from (10, 10) through
    // (20, 10), (20, 20) and (10, 20) has three joints filled by the line above and the fourth
    // here.
    if (x == xInicio_ && y == yInicio_ && continua_) rellenar(esquinaDe(x, y, ancho_, color));
    x_ = x;
    y_ = y;
    continua_ = true;
    emit cambiado();
}

void TLienzo::fuente(const QString& nombre, int puntos) {
    nombreFuente_ = nombre;
    puntosFuente_ = puntos;
}

void TLienzo::textoEn(int x, int y, const QString& texto) {
    const TTexto figura{texto.toStdString(), nombreFuente_.toStdString(), puntosFuente_, x, y};
    pintarPixeles(imagen_, figura);
    recordar(figura);
    emit cambiado();
}

// Lines and frames through the pen, as the painter's routines draw them, in their own width.
void TLienzo::dibujar(const TFigura& figura) {
    // Only the width is put back at the end; colour, position and font stay as the shape left
    // them.
    const int ancho = ancho_;
    if (const auto* l = std::get_if<TLinea>(&figura)) {
        colorLapiz(QColor::fromRgba(l->color));
        anchoLapiz(l->ancho);
        moverA(l->x0, l->y0);
        lineaA(l->x1, l->y1);
    } else if (const auto* m = std::get_if<TMarco>(&figura)) {
        colorLapiz(QColor::fromRgba(m->color));
        anchoLapiz(m->ancho);
        // A frame is remembered as four lines and four corner rectangles, not as a TMarco, so a
        // redraw replaces them one by one.
        moverA(m->izquierda, m->arriba);
        lineaA(m->derecha, m->arriba);
        lineaA(m->derecha, m->abajo);
        lineaA(m->izquierda, m->abajo);
        lineaA(m->izquierda, m->arriba);
    } else if (const auto* t = std::get_if<TTexto>(&figura)) {
        fuente(QString::fromStdString(t->fuente), t->puntos);
        textoEn(t->x, t->y, QString::fromStdString(t->texto));
    } else {
        pintarPixeles(imagen_, figura);
        recordar(figura);
        emit cambiado();
    }
    ancho_ = ancho;
}

void TLienzo::pintar(QPainter& pintor, qreal escala) const {
    if (!vectorial_ || qFuzzyCompare(escala, qreal(1))) {
        pintor.drawImage(0, 0, imagen_);
        return;
    }
    // The list holds no background, so white goes first. escala only chose this path; the
    // painter's own scale does the enlarging.
    pintor.fillRect(QRect(QPoint(0, 0), imagen_.size()), QColor(kBlanco));
    for (const TFigura& figura : figuras_) pintarVectores(pintor, figura, imagen_.width());
}

}  // namespace piramide
