// The faces an SVG document names for its texts: the one it was drawn with, then the program's
// substitutes and faces every browser has or stands in for, then the generic sans-serif, so that
// a browser on any system shows the texts in a plain face of about the same width.
#pragma once

#include <QByteArray>
#include <string>

namespace piramide {

// The font-family list for the face nombre, quoted as SVG and CSS want it.
std::string familiasSvg(const std::string& nombre);

// svg with each font-family attribute that names one face (as Qt's SVG writer does) given the
// whole list of familiasSvg.
QByteArray conFamiliasComunes(const QByteArray& svg);

}  // namespace piramide
