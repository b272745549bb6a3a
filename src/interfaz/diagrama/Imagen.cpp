#include "interfaz/diagrama/Imagen.h"

namespace piramide {

namespace {

void lineaVertical(TLienzo& lienzo, const QColor& color, int x, int yArriba, int yAbajo) {
    lienzo.colorLapiz(color);
    lienzo.moverA(x, yArriba);
    lienzo.lineaA(x, yAbajo);
}

void rectangulo(TLienzo& lienzo, const QColor& color, int izquierda, int derecha, int arriba,
                int abajo) {
    lienzo.colorLapiz(color);
    lienzo.moverA(izquierda, arriba);
    lienzo.lineaA(derecha, arriba);
    lienzo.lineaA(derecha, abajo);
    lienzo.lineaA(izquierda, abajo);
    lienzo.lineaA(izquierda, arriba);
}

}  // namespace

void TImagen::pedidoCPUCodigo(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 148, 42, 63);
}
void TImagen::respuestaCodigoCPU(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 159, 42, 63);
}
void TImagen::pedidoCPUDatos(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 180, 42, 63);
}
void TImagen::respuestaDatosCPU(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 191, 42, 63);
}
void TImagen::pedidoCodigoL2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 148, 94, 114);
}
void TImagen::respuestaL2Codigo(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 159, 94, 114);
}
void TImagen::pedidoDatosL2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 180, 94, 114);
}
void TImagen::respuestaL2Datos(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 191, 94, 114);
}
void TImagen::pedidoL2RAM(TLienzo& l, const QColor& c) const { lineaVertical(l, c, 164, 146, 166); }
void TImagen::respuestaRAML2(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 175, 146, 166);
}
void TImagen::pedidoRAMDisco(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 164, 198, 217);
}
void TImagen::respuestaDiscoRAM(TLienzo& l, const QColor& c) const {
    lineaVertical(l, c, 175, 198, 217);
}

void TImagen::marcoCodigo(TLienzo& l, const QColor& c) const { rectangulo(l, c, 103, 165, 68, 89); }
void TImagen::marcoDatos(TLienzo& l, const QColor& c) const { rectangulo(l, c, 174, 236, 68, 89); }
void TImagen::marcoL2(TLienzo& l, const QColor& c) const { rectangulo(l, c, 118, 221, 119, 141); }
void TImagen::marcoRAM(TLienzo& l, const QColor& c) const { rectangulo(l, c, 82, 259, 171, 193); }
void TImagen::marcoDisco(TLienzo& l, const QColor& c) const { rectangulo(l, c, 38, 309, 222, 244); }

void TImagen::limpiar(TLienzo& lienzo) const {
    const QColor blanco(kBlanco);
    pedidoCPUCodigo(lienzo, blanco);
    respuestaCodigoCPU(lienzo, blanco);
    pedidoCPUDatos(lienzo, blanco);
    respuestaDatosCPU(lienzo, blanco);
    pedidoCodigoL2(lienzo, blanco);
    respuestaL2Codigo(lienzo, blanco);
    pedidoDatosL2(lienzo, blanco);
    respuestaL2Datos(lienzo, blanco);
    pedidoL2RAM(lienzo, blanco);
    respuestaRAML2(lienzo, blanco);
    pedidoRAMDisco(lienzo, blanco);
    respuestaDiscoRAM(lienzo, blanco);
    marcoCodigo(lienzo, blanco);
    marcoDatos(lienzo, blanco);
    marcoL2(lienzo, blanco);
    marcoRAM(lienzo, blanco);
    marcoDisco(lienzo, blanco);
}

void TImagen::dibujarLeyenda(TLienzo& lienzo) const {
    lienzo.colorLapiz(QColor(kRojo));
    lienzo.moverA(280, 20);
    lienzo.lineaA(320, 20);
    lienzo.colorLapiz(QColor(kVerde));
    lienzo.moverA(280, 50);
    lienzo.lineaA(320, 50);
    lienzo.colorLapiz(QColor(kAzul));
    lienzo.moverA(280, 80);
    lienzo.lineaA(320, 80);
    lienzo.fuente("MS Sans Serif", 8);
    lienzo.textoEn(260, 5, "Pedido de lectura");
    lienzo.textoEn(275, 35, "Respuesta");
    lienzo.textoEn(254, 65, "Pedido de escritura");
}

}  // namespace piramide
