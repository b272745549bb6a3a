// Draws the icon's SVG as square PNG images of the given sizes, for the desktop's icon theme.
// Usage: dibujar-icono ICONO.svg CARPETA TAMAÑO...  writes CARPETA/TAMAÑO/piramide.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads the SVG once and renders it anew for each size, so every image is drawn from the vectors
// instead of scaled from another. The first failure ends the run, leaving the images already
// written in place.
int main(int argc, char* argv[]) {
    // Drawn in memory: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments();
    // The program's own name counts, so four entries means at least one size.
    if (argumentos.size() < 4) {
        std::fprintf(stderr, "Uso: dibujar-icono ICONO.svg CARPETA TAMAÑO...\n");
        return 2;
    }
    QSvgRenderer dibujo(argumentos[1]);
    if (!dibujo.isValid()) {
        std::fprintf(stderr, "No se pudo leer el icono %s\n", qPrintable(argumentos[1]));
        return 1;
    }
    for (qsizetype i = 3; i < argumentos.size(); ++i) {
        const int lado = argumentos[i].toInt();
        const QString carpeta = QDir(argumentos[2]).filePath(argumentos[i]);
        // toInt gives 0 for text that is no number, so "abc" stops here before any folder is made.
        if (lado <= 0 || !QDir().mkpath(carpeta)) {
            std::fprintf(stderr, "Tamaño inválido o carpeta imposible: %s\n",
                         qPrintable(argumentos[i]));
            return 1;
        }
        QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels; whatever the drawing leaves uncovered must be
        // cleared first.
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        dibujo.render(&pintor);
        // Painting must be finished before the image is saved.
        pintor.end();
        if (!imagen.save(QDir(carpeta).filePath("piramide.png"))) {
            std::fprintf(stderr, "No se pudo escribir el icono de %s puntos\n",
                         qPrintable(argumentos[i]));
            return 1;
        }
    }
    return 0;
}
