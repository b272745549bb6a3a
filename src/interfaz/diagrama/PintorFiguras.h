// The diagram's shapes painted with Qt: at 1x into the picture's own pixels, exactly as the shapes
// say, and at any other scale as vectors through a painter. Also where each text goes, for the
// SVG export.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

#include "sesion/FigurasDiagrama.h"

class QPainter;

namespace piramide {

// Pixels for a size in points, at the 96 pixels per inch the picture is laid out for.
int pixelesDePuntos(int puntos);

// The shape drawn into imagen, one pixel a pixel: rectangles and lines aliased and exact, texts
// in black never smoothed.
void pintarPixeles(QImage& imagen, const TFigura& figura);

// The shape drawn through pintor, one unit a pixel of the picture, whatever its transform:
// rectangles and lines with crisp edges, texts as smooth outlines. anchoImagen is the width of
// the picture at 1x, which a legend text must fit as it does there.
void pintarVectores(QPainter& pintor, const TFigura& figura, int anchoImagen);

// Where a text lies as pintarVectores draws it, in units of the picture: its face, its size in
// pixels, and the point its baseline starts at (a legend text) or is centred on (a label).
struct TColocacionTexto {
    QFont fuente;
    qreal pixeles = 0;
    QPointF base;
    bool centrado = false;
};
TColocacionTexto colocacionDe(const TTexto& texto, int anchoImagen);
TColocacionTexto colocacionDe(const TRotulo& rotulo);

}  // namespace piramide
