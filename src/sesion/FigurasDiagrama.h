// The hierarchy diagram as shapes at fixed coordinates, for every front end to paint: the base
// picture (six labelled boxes and their link channels), the colour legend, and the overlays that
// light a working level (a frame) and a channel (a lane).
//
// Coordinates are pixels of the 356 x 254 picture: origin at its top-left corner, x to the right,
// y downwards, ranges inclusive. Colours are 0xAARRGGBB. At 1x a painter fills exactly the pixels
// rellenosDe() gives and draws the texts as described below; at any other scale the same shapes
// are vectors, each pixel a square of the scale's side.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace piramide {

// Size of the base picture.
inline constexpr int kAnchoDiagrama = 356;
inline constexpr int kAltoDiagrama = 254;

// "Diagrama ampliado": the diagram enlarged for a projector, from 100 to 400 % in steps of 25.
inline constexpr const char* kTituloDiagramaAmpliado = "Diagrama ampliado";
inline constexpr const char* kAmpliarDiagrama = "Ampliar diagrama";
inline constexpr int kAmpliacionMinima = 100;  // per cent
inline constexpr int kAmpliacionMaxima = 400;
inline constexpr int kAmpliacionInicial = 200;
inline constexpr int kPasoAmpliacion = 25;

// Red for a read request and every working frame, blue for a write request, green for an
// answer; white erases; black draws the base picture and the texts.
inline constexpr uint32_t kRojo = 0xffff0000;
inline constexpr uint32_t kVerde = 0xff008000;
inline constexpr uint32_t kAzul = 0xff0000ff;
inline constexpr uint32_t kBlanco = 0xffffffff;
inline constexpr uint32_t kNegro = 0xff000000;

// The pixels x0..x1, y0..y1 filled with color.
struct TRectangulo {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    uint32_t color = kNegro;
    bool operator==(const TRectangulo&) const = default;
};

// A pen line from (x0, y0) to (x1, y1), ancho pixels wide. A horizontal or vertical one covers
// both end points and the ancho pixels centred across it (an even width leans up and left), with
// flat ends. A slanted one has no exact pixels: each painter draws it with its own pen.
struct TLinea {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int ancho = 1;
    uint32_t color = kNegro;
    bool operator==(const TLinea&) const = default;
};

// The four sides of a rectangle through the given corners, drawn as lines ancho wide, with the
// corner squares filled too: a closed outline.
struct TMarco {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
    int ancho = 1;
    uint32_t color = kNegro;
    bool operator==(const TMarco&) const = default;
};

// Black text with its top-left corner at (x, y), over what is there, in the face fuente (or,
// when it is not installed, the first of carasSustitutas() that is) of puntos points at 96
// pixels per inch. Text that would run past the picture's right edge is drawn in a smaller size,
// so that it stays whole.
struct TTexto {
    std::string texto;  // UTF-8
    std::string fuente;
    int puntos = 8;
    int x = 0;
    int y = 0;
    bool operator==(const TTexto&) const = default;
};

// A box's label: black text in a plain sans-serif face (fuente, or its substitutes), in the
// largest size whose ink fits the extent x0..x1, y0..y1 (kHolguraRotulo pixels wider allowed),
// centred on it.
struct TRotulo {
    std::string texto;  // UTF-8
    std::string fuente;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool operator==(const TRotulo&) const = default;
};

inline constexpr int kHolguraRotulo = 2;

using TFigura = std::variant<TRectangulo, TLinea, TMarco, TTexto, TRotulo>;

// The faces tried after the one a text asks for: the classic dialog face is rarely installed,
// and these keep the legend's captions about as wide as it made them.
const std::vector<std::string>& carasSustitutas();

// The pixels a shape fills, as rectangles that may overlap: none for texts and slanted lines.
std::vector<TRectangulo> rellenosDe(const TFigura& figura);
// The square a pen ancho wide covers at (x, y): the corner where two lines meet.
TRectangulo esquinaDe(int x, int y, int ancho, uint32_t color);

// The base picture: white, with six boxes outlined by 2-pixel black borders, their labels, and
// the pairs of 3-pixel channels that join them (four 1-pixel black lines each).
const std::vector<TFigura>& figurasBase();
// The colour legend right of the CPU box: a 40-pixel sample line per colour, each with its
// caption just above it.
const std::vector<TFigura>& figurasLeyenda();

// The overlays: the twelve channel lanes (one vertical 3-pixel line inside a channel of the base
// picture) and the five frames (the 3-pixel band just inside a box's black border; the CPU box
// has none). Every one lies on pixels that are white in the base picture.
enum class TTrazo {
    PedidoCPUCodigo,
    RespuestaCodigoCPU,
    PedidoCPUDatos,
    RespuestaDatosCPU,
    PedidoCodigoL2,
    RespuestaL2Codigo,
    PedidoDatosL2,
    RespuestaL2Datos,
    PedidoL2RAM,
    RespuestaRAML2,
    PedidoRAMDisco,
    RespuestaDiscoRAM,
    MarcoCodigo,
    MarcoDatos,
    MarcoL2,
    MarcoRAM,
    MarcoDisco,
};

// Every overlay, lanes first, in the order above: painting them all in white erases the diagram
// back to the base picture, the legend untouched.
inline constexpr std::array<TTrazo, 17> kTrazos = {
    TTrazo::PedidoCPUCodigo, TTrazo::RespuestaCodigoCPU, TTrazo::PedidoCPUDatos,
    TTrazo::RespuestaDatosCPU, TTrazo::PedidoCodigoL2, TTrazo::RespuestaL2Codigo,
    TTrazo::PedidoDatosL2, TTrazo::RespuestaL2Datos, TTrazo::PedidoL2RAM,
    TTrazo::RespuestaRAML2, TTrazo::PedidoRAMDisco, TTrazo::RespuestaDiscoRAM,
    TTrazo::MarcoCodigo, TTrazo::MarcoDatos, TTrazo::MarcoL2,
    TTrazo::MarcoRAM, TTrazo::MarcoDisco,
};

// One overlay in one colour: a TLinea for a lane, a TMarco for a frame, both 3 pixels wide.
TFigura figuraDe(TTrazo trazo, uint32_t color);

// An overlay as a step shows it.
struct TSobrepuesto {
    TTrazo trazo;
    uint32_t color;
    bool operator==(const TSobrepuesto&) const = default;
};

// The whole picture with these overlays painted over it: the base picture, the legend, then
// the overlays in order.
std::vector<TFigura> figurasDiagrama(const std::vector<TSobrepuesto>& sobrepuestos);

}  // namespace piramide
