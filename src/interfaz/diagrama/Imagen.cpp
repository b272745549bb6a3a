/*
 * Draws the diagram's overlays and legend on a surface the caller supplies. The named methods only
 * pick a TTrazo and go through trazo, which asks figuraDe for the shape and hands it to
 * TLienzo::dibujar; what has been drawn, shapes and pixels alike, is kept by the surface.
 */
#include "interfaz/diagrama/Imagen.h"

namespace piramide {

QImage TImagen::imagenBase() { return TLienzo(figurasBase()).imagen(); }

// rgb() drops any transparency, so the overlay is drawn opaque.
void TImagen::trazo(TLienzo& lienzo, TTrazo trazo, const QColor& color) const {
    lienzo.dibujar(figuraDe(trazo, color.rgb()));
}

void TImagen::pedidoCPUCodigo(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::PedidoCPUCodigo, c);
}
void TImagen::respuestaCodigoCPU(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaCodigoCPU, c);
}
void TImagen::pedidoCPUDatos(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::PedidoCPUDatos, c);
}
void TImagen::respuestaDatosCPU(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaDatosCPU, c);
}
void TImagen::pedidoCodigoL2(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::PedidoCodigoL2, c);
}
void TImagen::respuestaL2Codigo(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaL2Codigo, c);
}
void TImagen::pedidoDatosL2(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::PedidoDatosL2, c);
}
void TImagen::respuestaL2Datos(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaL2Datos, c);
}
void TImagen::pedidoL2RAM(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::PedidoL2RAM, c); }
void TImagen::respuestaRAML2(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaRAML2, c);
}
void TImagen::pedidoRAMDisco(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::PedidoRAMDisco, c);
}
void TImagen::respuestaDiscoRAM(TLienzo& l, const QColor& c) const {
    trazo(l, TTrazo::RespuestaDiscoRAM, c);
}

void TImagen::marcoCodigo(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::MarcoCodigo, c); }
void TImagen::marcoDatos(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::MarcoDatos, c); }
void TImagen::marcoL2(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::MarcoL2, c); }
void TImagen::marcoRAM(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::MarcoRAM, c); }
void TImagen::marcoDisco(TLienzo& l, const QColor& c) const { trazo(l, TTrazo::MarcoDisco, c); }

// White lanes and frames are drawn, not removed: each takes the place of its coloured twin in the
// surface's list, because shapes are matched without their colour, so repeated calls do not
// lengthen the list.
void TImagen::limpiar(TLienzo& lienzo) const {
    for (const TTrazo t : kTrazos) trazo(lienzo, t, QColor(kBlanco));
}

// Drawing it again would replace its shapes in the list rather than double them, but would move
// them over the shapes drawn since.
void TImagen::dibujarLeyenda(TLienzo& lienzo) const {
    for (const TFigura& figura : figurasLeyenda()) lienzo.dibujar(figura);
}

}  // namespace piramide
