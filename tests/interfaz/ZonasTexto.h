// Where the diagram's texts lie, with a margin: the labels' extents and the legend's captions
// down to the top row of their sample lines (where a face's descenders may reach). Outside them
// a picture drawn as vectors at a whole scale is exactly the 1x picture grown; inside, its texts
// are smooth outlines.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <variant>
#include <vector>

#include "sesion/FigurasDiagrama.h"

inline bool enUnTexto(int x, int y) {
    static const std::vector<QRect> zonas = [] {
        std::vector<QRect> z;
        for (const piramide::TFigura& f : piramide::figurasLeyenda())
            if (const auto* linea = std::get_if<piramide::TLinea>(&f))
                z.push_back(QRect(QPoint(250, linea->y0 - 20), QPoint(352, linea->y0 - 1)));
        for (const piramide::TFigura& f : piramide::figurasBase())
            if (const auto* r = std::get_if<piramide::TRotulo>(&f))
                z.push_back(QRect(QPoint(r->x0 - 3, r->y0 - 3), QPoint(r->x1 + 3, r->y1 + 3)));
        return z;
    }();
    return std::any_of(zonas.begin(), zonas.end(),
                       [&](const QRect& zona) { return zona.contains(x, y); });
}
