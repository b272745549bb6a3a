// TImagen: the painter of the hierarchy diagram. It draws the base picture, the colour legend and
// the overlays over it (the working level's frame and the channel lanes of requests and answers),
// each the shape FigurasDiagrama gives, on a drawing surface.
#pragma once

#include <QColor>
#include <QImage>

#include "interfaz/diagrama/Lienzo.h"
#include "sesion/FigurasDiagrama.h"

namespace piramide {

// The painter. It holds no data: any instance does the same.
class TImagen {
  public:
    // The fixed picture of the hierarchy: six labelled boxes and their link channels.
    static QImage imagenBase();

    // Channel lanes: one vertical 3-pixel line inside a channel of the base picture.
    void pedidoCPUCodigo(TLienzo& lienzo, const QColor& color) const;
    void respuestaCodigoCPU(TLienzo& lienzo, const QColor& color) const;
    void pedidoCPUDatos(TLienzo& lienzo, const QColor& color) const;
    void respuestaDatosCPU(TLienzo& lienzo, const QColor& color) const;
    void pedidoCodigoL2(TLienzo& lienzo, const QColor& color) const;
    void respuestaL2Codigo(TLienzo& lienzo, const QColor& color) const;
    void pedidoDatosL2(TLienzo& lienzo, const QColor& color) const;
    void respuestaL2Datos(TLienzo& lienzo, const QColor& color) const;
    void pedidoL2RAM(TLienzo& lienzo, const QColor& color) const;
    void respuestaRAML2(TLienzo& lienzo, const QColor& color) const;
    void pedidoRAMDisco(TLienzo& lienzo, const QColor& color) const;
    void respuestaDiscoRAM(TLienzo& lienzo, const QColor& color) const;

    // Frames: the 3-pixel band just inside a box's black border (the CPU box has none).
    void marcoCodigo(TLienzo& lienzo, const QColor& color) const;
    void marcoDatos(TLienzo& lienzo, const QColor& color) const;
    void marcoL2(TLienzo& lienzo, const QColor& color) const;
    void marcoRAM(TLienzo& lienzo, const QColor& color) const;
    void marcoDisco(TLienzo& lienzo, const QColor& color) const;

    // Any overlay by its identity.
    void trazo(TLienzo& lienzo, TTrazo trazo, const QColor& color) const;
    // Paints every lane and frame white: the base picture returns, the legend stays.
    void limpiar(TLienzo& lienzo) const;
    // The colour legend right of the CPU box; drawn once, at start.
    void dibujarLeyenda(TLienzo& lienzo) const;
};

}  // namespace piramide
