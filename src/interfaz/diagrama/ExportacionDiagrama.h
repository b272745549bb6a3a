// The diagram as pictures to keep: exactly the pixels the main page shows, enlarged by a whole
// factor without smoothing, as PNG or as SVG (each run of same-coloured pixels one rectangle, so
// that it stays crisp at any size).
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace piramide {

class TDiagrama;

// The largest factor the export offers.
inline constexpr int kEscalaMaxima = 8;

// What the diagram widget shows: its surface over white, cut to the widget's area; opaque.
QImage imagenVisible(const TDiagrama& diagrama);

// Each pixel of imagen as a square of escala x escala pixels (escala from 1).
QImage ampliada(const QImage& imagen, int escala);

// ampliada(imagen, escala) as a PNG file's bytes.
QByteArray textoPng(const QImage& imagen, int escala);

// imagen as an SVG document escala times its size in pixels: a white rectangle under it all, then
// one rectangle per block of pixels of another colour (a horizontal run, joined with the same run
// in the rows below). The alpha of imagen is ignored.
std::string textoSvg(const QImage& imagen, int escala);

}  // namespace piramide
