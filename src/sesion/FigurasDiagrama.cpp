/*
 * Turns fixed coordinate tables into the shapes of the hierarchy picture and, for straight shapes,
 * into the exact pixel rectangles they cover. The base picture and the legend are each built once
 * and then shared; figurasDiagrama copies them and appends the overlays, which figuraDe looks up
 * by the numeric value of TTrazo. The tables depend on one another: lanes and frames are centre
 * lines placed so that a 3-pixel pen stays on the white between the black lines, so moving a box
 * means moving its links, lanes and frame too.
 */
#include "sesion/FigurasDiagrama.h"

#include <algorithm>

namespace piramide {

namespace {

// The width every overlay and legend line is drawn with.
constexpr int kAnchoLapiz = 3;

// Both x come before both y here, unlike TRectangulo, which takes a corner at a time.
struct Caja {
    int x0, x1, y0, y1;  // outer rectangle
    const char* rotulo;
    int tx0, tx1, ty0, ty1;  // where the label's ink lies
};

// Boxes of the hierarchy, top to bottom.
constexpr Caja kCajas[] = {
    {142, 197, 19, 40, "CPU", 158, 182, 25, 34},
    {100, 168, 65, 92, "Cache Código", 107, 163, 73, 82},
    {171, 239, 65, 92, "Cache Datos", 178, 230, 74, 80},
    {115, 224, 116, 144, "Cache L2", 146, 198, 124, 133},
    {79, 262, 168, 196, "RAM", 157, 183, 177, 186},
    {35, 312, 219, 247, "Disco", 154, 184, 228, 237},
};

// The labels' face: any plain sans-serif one fits them.
constexpr const char* kFuenteRotulos = "DejaVu Sans";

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

// The centre line of a lane: x = 148 with a 3-pixel pen fills 147..149, between the link lines at
// 146 and 150.
struct Carril {
    int x, arriba, abajo;
};

// The lanes, in the order of TTrazo.
constexpr Carril kCarriles[] = {
    {148, 42, 63},  {159, 42, 63},  {180, 42, 63},   {191, 42, 63},
    {148, 94, 114}, {159, 94, 114}, {180, 94, 114},  {191, 94, 114},
    {164, 146, 166}, {175, 146, 166}, {164, 198, 217}, {175, 198, 217},
};

// Centre lines, each 3 pixels inside its box's outer edge: the code cache's box starts at x = 100,
// its border takes 100..101 and the frame at 103 fills 102..104.
struct Rectangulo {
    int izquierda, derecha, arriba, abajo;
};

// The frames, in the order of TTrazo after the lanes.
constexpr Rectangulo kMarcos[] = {
    {103, 165, 68, 89}, {174, 236, 68, 89}, {118, 221, 119, 141},
    {82, 259, 171, 193}, {38, 309, 222, 244},
};

// Pen pixels on each side of the centre line; an even width leans up and left.
int antesDe(int ancho) { return ancho / 2; }
// The two sides and the centre pixel add up to ancho: 3 gives 1 and 1, 4 gives 2 before and 1
// after.
int despuesDe(int ancho) { return ancho - 1 - antesDe(ancho); }

// Widens a line only across its direction, so (280, 20) to (320, 20) with width 3 fills x
// 280..320, y 19..21. A line of a single point counts as both vertical and horizontal and becomes
// a square.
std::vector<TRectangulo> rellenosDeLinea(const TLinea& l) {
    if (l.x0 != l.x1 && l.y0 != l.y1) return {};
    const int antes = antesDe(l.ancho);
    const int despues = despuesDe(l.ancho);
    const bool vertical = l.x0 == l.x1;
    const bool horizontal = l.y0 == l.y1;
    return {{std::min(l.x0, l.x1) - (vertical ? antes : 0),
             std::min(l.y0, l.y1) - (horizontal ? antes : 0),
             std::max(l.x0, l.x1) + (vertical ? despues : 0),
             std::max(l.y0, l.y1) + (horizontal ? despues : 0), l.color}};
}

// The four sides with their corners: the top and bottom bands run corner to corner.
std::vector<TRectangulo> rellenosDeMarco(const TMarco& m) {
    const int antes = antesDe(m.ancho);
    const int despues = despuesDe(m.ancho);
    const int x0 = m.izquierda - antes;
    const int x1 = m.derecha + despues;
    return {
        {x0, m.arriba - antes, x1, m.arriba + despues, m.color},
        {m.derecha - antes, m.arriba, m.derecha + despues, m.abajo, m.color},
        {x0, m.abajo - antes, x1, m.abajo + despues, m.color},
        {m.izquierda - antes, m.arriba, m.izquierda + despues, m.abajo, m.color},
    };
}

std::vector<TFigura> armarBase() {
    std::vector<TFigura> figuras;
    for (const Caja& c : kCajas) {
        // The 2-pixel border grows inwards from the outer rectangle. No shape here paints the
        // white ground, so a painter must start from a white picture.
        figuras.emplace_back(TRectangulo{c.x0, c.y0, c.x1, c.y0 + 1, kNegro});
        figuras.emplace_back(TRectangulo{c.x0, c.y1 - 1, c.x1, c.y1, kNegro});
        figuras.emplace_back(TRectangulo{c.x0, c.y0, c.x0 + 1, c.y1, kNegro});
        figuras.emplace_back(TRectangulo{c.x1 - 1, c.y0, c.x1, c.y1, kNegro});
        figuras.emplace_back(TRotulo{c.rotulo, kFuenteRotulos, c.tx0, c.ty0, c.tx1, c.ty1});
    }
    for (const Enlace& e : kEnlaces)
        for (int x : e.columnas) figuras.emplace_back(TRectangulo{x, e.y0, x, e.y1, kNegro});
    return figuras;
}

// Each caption starts 15 pixels above its sample line, as 5 does for 20, so the two have to move
// together.
std::vector<TFigura> armarLeyenda() {
    constexpr const char* kFuente = "MS Sans Serif";
    return {
        TLinea{280, 20, 320, 20, kAnchoLapiz, kRojo},
        TLinea{280, 50, 320, 50, kAnchoLapiz, kVerde},
        TLinea{280, 80, 320, 80, kAnchoLapiz, kAzul},
        TTexto{"Pedido de lectura", kFuente, 8, 260, 5},
        TTexto{"Respuesta", kFuente, 8, 275, 35},
        TTexto{"Pedido de escritura", kFuente, 8, 254, 65},
    };
}

}  // namespace

const std::vector<std::string>& carasSustitutas() {
    static const std::vector<std::string> caras = {
        "Nimbus Sans", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans Condensed",
        "DejaVu Sans"};
    return caras;
}

TRectangulo esquinaDe(int x, int y, int ancho, uint32_t color) {
    return {x - antesDe(ancho), y - antesDe(ancho), x + despuesDe(ancho), y + despuesDe(ancho),
            color};
}

std::vector<TRectangulo> rellenosDe(const TFigura& figura) {
    if (const auto* r = std::get_if<TRectangulo>(&figura)) return {*r};
    if (const auto* l = std::get_if<TLinea>(&figura)) return rellenosDeLinea(*l);
    if (const auto* m = std::get_if<TMarco>(&figura)) return rellenosDeMarco(*m);
    return {};
}

// Built on the first call; the reference stays valid for later calls, so callers can keep it
// without copying.
const std::vector<TFigura>& figurasBase() {
    static const std::vector<TFigura> figuras = armarBase();
    return figuras;
}

const std::vector<TFigura>& figurasLeyenda() {
    static const std::vector<TFigura> figuras = armarLeyenda();
    return figuras;
}

TFigura figuraDe(TTrazo trazo, uint32_t color) {
    const auto indice = static_cast<size_t>(trazo);
    if (indice < std::size(kCarriles)) {
        const Carril& c = kCarriles[indice];
        return TLinea{c.x, c.arriba, c.x, c.abajo, kAnchoLapiz, color};
    }
    // Frames follow the twelve lanes in TTrazo, so MarcoCodigo, with value 12, takes entry 0.
    // Nothing checks the index: a new enumerator needs its table entry in the same position.
    const Rectangulo& m = kMarcos[indice - std::size(kCarriles)];
    return TMarco{m.izquierda, m.arriba, m.derecha, m.abajo, kAnchoLapiz, color};
}

std::vector<TFigura> figurasDiagrama(const std::vector<TSobrepuesto>& sobrepuestos) {
    std::vector<TFigura> figuras = figurasBase();
    figuras.insert(figuras.end(), figurasLeyenda().begin(), figurasLeyenda().end());
    // Later overlays cover earlier ones where they meet, so the order given by the caller counts.
    for (const TSobrepuesto& s : sobrepuestos) figuras.push_back(figuraDe(s.trazo, s.color));
    return figuras;
}

}  // namespace piramide
