#include "interfaz/diagrama/ExportacionDiagrama.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <vector>

#include "interfaz/diagrama/Diagrama.h"

namespace piramide {

namespace {

// A block of same-coloured pixels: a run of one row, grown down while the rows below repeat it.
struct Bloque {
    int x;
    int y;
    int ancho;
    int alto;
    QRgb color;
};

void agregarRect(std::string& svg, const Bloque& b) {
    char texto[96];
    std::snprintf(texto, sizeof texto,
                  "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%06x\"/>\n", b.x, b.y,
                  b.ancho, b.alto, static_cast<unsigned>(b.color & 0xffffffu));
    svg += texto;
}

// The runs of one row that are not white, left to right.
std::vector<Bloque> tramosDeFila(const QImage& imagen, int y) {
    std::vector<Bloque> tramos;
    const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
    for (int x = 0; x < imagen.width();) {
        const QRgb color = fila[x] | 0xff000000u;
        int fin = x + 1;
        while (fin < imagen.width() && (fila[fin] | 0xff000000u) == color) ++fin;
        if (color != kBlanco) tramos.push_back({x, y, fin - x, 1, color});
        x = fin;
    }
    return tramos;
}

}  // namespace

QImage imagenVisible(const TDiagrama& diagrama) {
    QImage imagen(diagrama.size(), QImage::Format_RGB32);
    imagen.fill(kBlanco);
    QPainter pintor(&imagen);
    pintor.drawImage(0, 0, diagrama.lienzo().imagen());
    return imagen;
}

QImage ampliada(const QImage& imagen, int escala) {
    const QImage fuente = imagen.convertToFormat(QImage::Format_RGB32);
    QImage grande(fuente.width() * escala, fuente.height() * escala, QImage::Format_RGB32);
    for (int y = 0; y < fuente.height(); ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(fuente.constScanLine(y));
        auto* destino = reinterpret_cast<QRgb*>(grande.scanLine(y * escala));
        for (int x = 0; x < fuente.width(); ++x) {
            for (int i = 0; i < escala; ++i) destino[x * escala + i] = origen[x];
        }
        for (int i = 1; i < escala; ++i) {
            std::memcpy(grande.scanLine(y * escala + i), destino,
                        static_cast<size_t>(grande.bytesPerLine()));
        }
    }
    return grande;
}

QByteArray textoPng(const QImage& imagen, int escala) {
    QByteArray bytes;
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&bufer, "png");
    escritor.write(ampliada(imagen, escala));
    return bytes;
}

std::string textoSvg(const QImage& imagen, int escala) {
    const QImage fuente = imagen.convertToFormat(QImage::Format_RGB32);
    const int ancho = fuente.width();
    const int alto = fuente.height();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           std::to_string(ancho * escala) + "\" height=\"" + std::to_string(alto * escala) +
           "\" viewBox=\"0 0 " + std::to_string(ancho) + " " + std::to_string(alto) +
           "\" shape-rendering=\"crispEdges\">\n";
    svg += "<title>Diagrama de la jerarquía de memoria</title>\n";
    agregarRect(svg, {0, 0, ancho, alto, kBlanco});
    // The blocks still growing, left to right; a row that does not repeat one closes it.
    std::vector<Bloque> abiertos;
    for (int y = 0; y <= alto; ++y) {
        const std::vector<Bloque> fila = y < alto ? tramosDeFila(fuente, y) : std::vector<Bloque>{};
        std::vector<Bloque> siguen;
        size_t a = 0;
        for (const Bloque& tramo : fila) {
            while (a < abiertos.size() && abiertos[a].x < tramo.x) agregarRect(svg, abiertos[a++]);
            if (a < abiertos.size() && abiertos[a].x == tramo.x &&
                abiertos[a].ancho == tramo.ancho && abiertos[a].color == tramo.color) {
                Bloque crecido = abiertos[a++];
                ++crecido.alto;
                siguen.push_back(crecido);
            } else {
                siguen.push_back(tramo);
            }
        }
        while (a < abiertos.size()) agregarRect(svg, abiertos[a++]);
        abiertos = std::move(siguen);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace piramide
