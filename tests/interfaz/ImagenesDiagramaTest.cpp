// The diagram's shapes painted at 1x against the pictures kept in imagenes/, byte for byte: the
// base picture, the legend, and every event of a few requests under three configurations, both
// as the shapes of the stepper's state and as the window's stepper paints them.
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "configuracion/Ejemplos.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/Imagen.h"
#include "interfaz/diagrama/PintorFiguras.h"
#include "interfaz/diagrama/Visualizador.h"
#include "sesion/EstadoPaso.h"
#include "sesion/Sesion.h"

using namespace piramide;

namespace {

// The pictures by what they show: "base", "leyenda", or an event's level, requester,
// operation and action joined by tabs.
std::map<QString, QImage> leerImagenes() {
    // An index that cannot be opened yields an empty map, which initTestCase reports when it finds
    // no "base" entry.
    std::map<QString, QImage> imagenes;
    QFile indice(QStringLiteral(PIRAMIDE_IMAGENES "/imagenes.txt"));
    if (!indice.open(QIODevice::ReadOnly | QIODevice::Text)) return imagenes;
    while (!indice.atEnd()) {
        // readLine keeps the newline, so one character is chopped; the last line of the index
        // needs its newline too, or its file name loses a letter.
        const QString linea = QString::fromUtf8(indice.readLine()).chopped(1);
        if (linea.startsWith(QLatin1Char('#')) || linea.isEmpty()) continue;
        // The last field is the file and the rest is the key, with empty columns at the end
        // dropped: "base", three empty columns and a file name give the key "base".
        QStringList campos = linea.split(QLatin1Char('\t'));
        const QString archivo = campos.takeLast();
        while (!campos.isEmpty() && campos.last().isEmpty()) campos.removeLast();
        QImage imagen(QStringLiteral(PIRAMIDE_IMAGENES "/") + archivo);
        // The format read depends on the file, and mismosBytes also compares formats, so each
        // picture is brought to RGB32 first. A key that appears twice keeps its later picture.
        imagenes[campos.join(QLatin1Char('\t'))] = imagen.convertToFormat(QImage::Format_RGB32);
    }
    return imagenes;
}

// The fields must follow the column order of the index. Events equal in these four fields share
// one kept picture, and since the action is always a number, such a key never ends in an empty
// field.
QString claveDe(const TDescriptor& d) {
    return QString::fromStdString(d.nivel + '\t' + d.solicitante + '\t' + d.operacion + '\t' +
                                  std::to_string(d.accion));
}

bool mismosBytes(const QImage& a, const QImage& b) {
    // Size and format are checked first because memcmp reads the byte count of a from both
    // buffers.
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<size_t>(a.sizeInBytes())) == 0;
}

QString diferencias(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("tamaños distintos");
    QString texto;
    // Counts every differing pixel but lists only the first eight: 20 differences give "20 pixeles
    // distintos:" and eight coordinates. Pictures that differ only in format count 0.
    int cuantas = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && ++cuantas <= 8)
                texto += QStringLiteral(" (%1,%2)").arg(x).arg(y);
    return QString::number(cuantas) + QStringLiteral(" pixeles distintos:") + texto;
}

// Sets of overlays in any fixed order, to keep what each paints.
struct MenorSobrepuestos {
    // Compares element by element, first by stroke and then by color, and a prefix sorts before
    // the longer list. The same overlays in another sequence are another key, since what is
    // painted later can cover what came before.
    bool operator()(const std::vector<TSobrepuesto>& a, const std::vector<TSobrepuesto>& b) const {
        const auto clave = [](const TSobrepuesto& s) {
            return std::pair(static_cast<int>(s.trazo), s.color);
        };
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [&](const TSobrepuesto& x, const TSobrepuesto& y) { return clave(x) < clave(y); });
    }
};

struct Corrida {
    // Serves both to look up the example and as the name of the test row.
    const char* ejemplo;
    // Run in this order in a single session, so each request finds the hierarchy as the earlier
    // ones left it.
    std::vector<TPedido> pedidos;
};

// Misses down to the disk, hits, write-through and write-back, page write-backs to the disk.
const std::vector<Corrida>& corridas() {
    static const std::vector<Corrida> c = {
        {"01-inicial", {{1, 0}, {2, 0}, {3, 0}, {1, 0}, {2, 100}, {3, 100}}},
        {"04-postescritura",
         {{3, 0}, {3, 1}, {2, 256}, {2, 512}, {2, 1024}, {2, 4096}, {3, 8}, {2, 8200}}},
        {"06-pocos-marcos",
         {{3, 0}, {3, 2048}, {3, 4096}, {3, 6144}, {3, 8192}, {3, 10240}, {1, 12288}}},
    };
    return c;
}

}  // namespace

// Qt Test runs initTestCase before the other slots and runs none of them if it fails or skips, so
// they can count on the pictures being loaded.
class ImagenesDiagramaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void laImagenBase();
    void laLeyenda();
    void cadaEventoDeCadaPedido_data();
    void cadaEventoDeCadaPedido();

  private:
    std::map<QString, QImage> imagenes_;
};

void ImagenesDiagramaTest::initTestCase() {
    imagenes_ = leerImagenes();
    QVERIFY(imagenes_.count(QStringLiteral("base")) == 1);
    // The pictures hold text: they are the pixels of the faces they were drawn with.
    const std::pair<const char*, const char*> caras[] = {{"MS Sans Serif", "DejaVu Sans Condensed"},
                                                         {"DejaVu Sans", "DejaVu Sans"}};
    for (const auto& [pedida, esperada] : caras) {
        // QFontInfo tells the family really used, where QFont::family would only repeat the one
        // asked for.
        const QString instalada = QFontInfo(fuenteDeDibujo(QLatin1String(pedida), 11)).family();
        if (instalada != QLatin1String(esperada))
            QSKIP(qPrintable(QStringLiteral("«%1» se dibuja con «%2», no con «%3»: las imágenes "
                                            "guardadas no son las de esta máquina")
                                 .arg(QLatin1String(pedida), instalada, QLatin1String(esperada))));
    }
}

void ImagenesDiagramaTest::laImagenBase() {
    const QImage pintada = TLienzo(figurasBase()).imagen();
    QVERIFY2(mismosBytes(pintada, imagenes_[QStringLiteral("base")]),
             qPrintable(diferencias(pintada, imagenes_[QStringLiteral("base")])));
    // The picture TImagen hands out is held to the same file as the one painted from the shapes,
    // so neither can drift from the other.
    QVERIFY(mismosBytes(TImagen::imagenBase(), imagenes_[QStringLiteral("base")]));
}

void ImagenesDiagramaTest::laLeyenda() {
    // With no such entry, operator[] adds a null picture, and the comparison then fails on the
    // size.
    const QImage& guardada = imagenes_[QStringLiteral("leyenda")];
    const QImage pintada = TLienzo(figurasDiagrama({})).imagen();
    QVERIFY2(mismosBytes(pintada, guardada), qPrintable(diferencias(pintada, guardada)));
    // As the window starts: the base picture, then the painter's legend on it.
    TDiagrama diagrama;
    TImagen().dibujarLeyenda(diagrama.lienzo());
    QVERIFY(mismosBytes(diagrama.lienzo().imagen(), guardada));
}

void ImagenesDiagramaTest::cadaEventoDeCadaPedido_data() {
    // Only the index travels in the row, so Corrida needs no registration as a Qt metatype.
    QTest::addColumn<int>("corrida");
    for (size_t i = 0; i < corridas().size(); ++i)
        QTest::newRow(corridas()[i].ejemplo) << static_cast<int>(i);
}

void ImagenesDiagramaTest::cadaEventoDeCadaPedido() {
    QFETCH(int, corrida);
    const Corrida& c = corridas()[static_cast<size_t>(corrida)];
    const auto archivo = ejemploConfiguracion(c.ejemplo);
    QVERIFY(archivo);
    TSesion sesion('.', archivo->configuracion);
    QVERIFY(
        sesion.AplicarConAjustes(archivo->configuracion, archivo->tamPalabra, archivo->frecuencia)
            .hecho);
    // The fixed part once, then each state's overlays over a copy of it.
    const QImage fija = TLienzo(figurasDiagrama({})).imagen();
    TDiagrama diagrama;
    TImagen().dibujarLeyenda(diagrama.lienzo());
    // These are passed by address to the TVisualizador of each request, so they are declared
    // outside the loop and outlive it.
    QPlainTextEdit memo;
    QLineEdit eca, ecr;
    int64_t eventos = 0;
    // Kept across all the requests of the row, which is possible because every picture starts from
    // the same fixed part.
    std::map<std::vector<TSobrepuesto>, QImage, MenorSobrepuestos> pintadas;
    for (size_t k = 0; k < c.pedidos.size(); ++k) {
        QVERIFY(sesion.ProcesarPedido(c.pedidos[k]).hecho);
        const auto linea = sesion.lineaTiempo();
        TPasoAPaso pasos(linea);
        // One canvas serves all the requests, so it is reset before a new TVisualizador takes it.
        TImagen().limpiar(diagrama.lienzo());
        TVisualizador visualizador(diagrama.lienzo(), linea, &memo, &eca, &ecr);
        for (int64_t e = 0; e < linea->cantidad(); ++e, ++eventos) {
            const TDescriptor d = linea->evento(e);
            // find, unlike operator[], does not add a null picture for an unknown key, and the
            // failure can then name the key.
            const auto guardada = imagenes_.find(claveDe(d));
            QVERIFY2(guardada != imagenes_.end(), qPrintable(claveDe(d)));
            pasos.irAEvento(e);
            const QString donde = QStringLiteral("pedido %1, evento %2").arg(k).arg(e);
            // Painting is a function of the shapes alone: each set of overlays is painted once.
            const std::vector<TSobrepuesto>& sobrepuestos = pasos.estado().sobrepuestos;
            if (!pintadas.contains(sobrepuestos)) {
                // QImage copies on write: painting the overlays here leaves fija untouched for the
                // next set.
                QImage pintada = fija;
                for (const TSobrepuesto& s : sobrepuestos)
                    pintarPixeles(pintada, figuraDe(s.trazo, s.color));
                pintadas[sobrepuestos] = pintada;
            }
            const QImage& pintada = pintadas[sobrepuestos];
            // diferencias visits every pixel, so its text is built only after a mismatch and not
            // for each event.
            if (!mismosBytes(pintada, guardada->second))
                QFAIL(qPrintable(donde + QStringLiteral(": ") +
                                 diferencias(pintada, guardada->second)));
            // The window's stepper goes to the same event and must give the same kept picture, now
            // on the canvas it has been painting since the request began.
            visualizador.irAEvento(e);
            if (!mismosBytes(diagrama.lienzo().imagen(), guardada->second))
                QFAIL(qPrintable(donde + QStringLiteral(", en la ventana: ") +
                                 diferencias(diagrama.lienzo().imagen(), guardada->second)));
        }
    }
    // Keeps a row from passing with hardly anything compared: the count starts at 0 in each row,
    // so every configuration must reach more than 100 events by itself.
    QVERIFY(eventos > 100);
}

QTEST_MAIN(ImagenesDiagramaTest)
#include "ImagenesDiagramaTest.moc"
