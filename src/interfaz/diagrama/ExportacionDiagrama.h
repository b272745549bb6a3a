// The diagram as pictures to keep: at scale 1 exactly the pixels the main page shows, as PNG; at
// any larger scale its shapes drawn anew as vectors, crisp, as PNG; and as SVG, a vector drawing
// of the same shapes whose texts name a face every browser has, with fallbacks.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "sesion/Exportaciones.h"

namespace piramide {

class TDiagrama;

// The largest factor the export offers.
inline constexpr int kEscalaMaxima = kEscalaMaximaDiagrama;

// What the diagram widget shows at 1x: its surface over white, cut to the widget's area; opaque.
QImage imagenVisible(const TDiagrama& diagrama);

// The same area escala times larger (escala from 1): at 1 imagenVisible, at any other scale the
// shapes painted as vectors.
QImage imagenDiagrama(const TDiagrama& diagrama, int escala);

// imagen as a PNG file's bytes.
QByteArray textoPng(const QImage& imagen);

// The diagram as an SVG document of escala times the widget's size in pixels, in the widget's
// units: a white rectangle under it all, then every shape the surface holds, in order
// (rectangles with crisp edges, texts as text). A surface known only by its pixels has no
// shapes to give.
std::string textoSvg(const TDiagrama& diagrama, int escala);

}  // namespace piramide
