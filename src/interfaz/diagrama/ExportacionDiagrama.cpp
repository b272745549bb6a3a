/*
 * Turns the diagram widget into pictures by two paths. The raster one copies the surface's pixels
 * at scale 1 or replays its shapes through a scaled painter, and textoPng can then encode the
 * image; the SVG one walks the same list of shapes and writes each as markup. Both put white
 * underneath and keep to the widget's units.
 */
#include "interfaz/diagrama/ExportacionDiagrama.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <variant>

#include "interfaz/comunes/FuentesSvg.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/PintorFiguras.h"

namespace piramide {

namespace {

// Qt writes this with a point whatever the locale, as SVG needs: 1.5 gives "1.50".
std::string numero(qreal valor) { return QString::number(valor, 'f', 2).toStdString(); }

std::string colorSvg(uint32_t color) {
    return QColor::fromRgba(color).name(QColor::HexRgb).toStdString();
}

// Works byte by byte in one pass: no byte of a multibyte UTF-8 character equals one of these four,
// and an inserted & is not escaped again.
std::string escaparXml(const std::string& texto) {
    std::string salida;
    for (const char c : texto) {
        switch (c) {
            case '&': salida += "&amp;"; break;
            case '<': salida += "&lt;"; break;
            case '>': salida += "&gt;"; break;
            case '"': salida += "&quot;"; break;
            default: salida += c;
        }
    }
    return salida;
}

// Corners are inclusive, hence the + 1: x0 = 0 and x1 = 352 give width 353.
void agregarRect(std::string& svg, const TRectangulo& r) {
    svg += "<rect x=\"" + std::to_string(r.x0) + "\" y=\"" + std::to_string(r.y0) + "\" width=\"" +
           std::to_string(r.x1 - r.x0 + 1) + "\" height=\"" + std::to_string(r.y1 - r.y0 + 1) +
           "\" fill=\"" + colorSvg(r.color) + "\" shape-rendering=\"crispEdges\"/>\n";
}

void agregarTexto(std::string& svg, const std::string& texto, const std::string& fuente,
                  const TColocacionTexto& c) {
    svg += "<text x=\"" + numero(c.base.x()) + "\" y=\"" + numero(c.base.y()) +
           "\" font-family=\"" + familiasSvg(fuente) + "\" font-size=\"" + numero(c.pixeles) +
           "\"" + (c.centrado ? " text-anchor=\"middle\"" : "") + " fill=\"#000000\">" +
           escaparXml(texto) + "</text>\n";
}

void agregarFigura(std::string& svg, const TFigura& figura, int anchoImagen) {
    if (const auto* t = std::get_if<TTexto>(&figura)) {
        agregarTexto(svg, t->texto, t->fuente, colocacionDe(*t, anchoImagen));
    } else if (const auto* r = std::get_if<TRotulo>(&figura)) {
        agregarTexto(svg, r->texto, r->fuente, colocacionDe(*r));
    } else if (const auto* l = std::get_if<TLinea>(&figura);
               l != nullptr && l->x0 != l->x1 && l->y0 != l->y1) {
        // Only slanted lines come here; the half moves each end to its pixel's centre, so 10
        // becomes 10.50. Horizontal and vertical ones fall to the branch below, as filled
        // rectangles.
        svg += "<line x1=\"" + numero(l->x0 + 0.5) + "\" y1=\"" + numero(l->y0 + 0.5) +
               "\" x2=\"" + numero(l->x1 + 0.5) + "\" y2=\"" + numero(l->y1 + 0.5) +
               "\" stroke=\"" + colorSvg(l->color) + "\" stroke-width=\"" +
               std::to_string(l->ancho) + "\"/>\n";
    } else {
        for (const TRectangulo& relleno : rellenosDe(figura)) agregarRect(svg, relleno);
    }
}

}  // namespace

QImage imagenVisible(const TDiagrama& diagrama) {
    QImage imagen(diagrama.size(), QImage::Format_RGB32);
    imagen.fill(kBlanco);
    QPainter pintor(&imagen);
    pintor.drawImage(0, 0, diagrama.lienzo().imagen());
    return imagen;
}

QImage imagenDiagrama(const TDiagrama& diagrama, int escala) {
    if (escala == 1) return imagenVisible(diagrama);
    QImage imagen(diagrama.size() * escala, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    QPainter pintor(&imagen);
    pintor.scale(escala, escala);
    // The scale is already set, so the clip is given in unscaled units; it cuts the surface to the
    // widget's area.
    pintor.setClipRect(QRect(QPoint(0, 0), diagrama.size()));
    // escala makes pintar choose shapes over pixels; the enlargement itself comes from the
    // painter.
    diagrama.lienzo().pintar(pintor, escala);
    return imagen;
}

QByteArray textoPng(const QImage& imagen) {
    QByteArray bytes;
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&bufer, "png");
    escritor.write(imagen);
    return bytes;
}

std::string textoSvg(const TDiagrama& diagrama, int escala) {
    const int ancho = diagrama.width();
    const int alto = diagrama.height();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // At escala 2 a viewBox of 353 units is shown 706 pixels wide; the shapes keep their
    // coordinates.
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           std::to_string(ancho * escala) + "\" height=\"" + std::to_string(alto * escala) +
           "\" viewBox=\"0 0 " + std::to_string(ancho) + " " + std::to_string(alto) + "\">\n";
    svg += "<title>Diagrama de la jerarquía de memoria</title>\n";
    agregarRect(svg, {0, 0, ancho - 1, alto - 1, kBlanco});
    const TLienzo& lienzo = diagrama.lienzo();
    // List order is paint order, so later shapes cover earlier ones. Texts are placed by the
    // surface's width, not the widget's.
    for (const TFigura& figura : lienzo.figuras())
        agregarFigura(svg, figura, lienzo.imagen().width());
    svg += "</svg>\n";
    return svg;
}

}  // namespace piramide
