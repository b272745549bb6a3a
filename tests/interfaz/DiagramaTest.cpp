// The hierarchy diagram's pixels and the stepper over a small timeline.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/diagrama/Imagen.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

namespace {

using Rutina = void (TImagen::*)(TLienzo&, const QColor&) const;

// Lets the data rows name a drawing routine as text. The table is built on the first call and
// lives to the end of the program, so returning a reference is sound; as a std::map it is walked
// in order of name, not in the order written here.
const std::map<QString, Rutina>& rutinas() {
    static const std::map<QString, Rutina> tabla = {
        {"pedidoCPUCodigo", &TImagen::pedidoCPUCodigo},
        {"respuestaCodigoCPU", &TImagen::respuestaCodigoCPU},
        {"pedidoCPUDatos", &TImagen::pedidoCPUDatos},
        {"respuestaDatosCPU", &TImagen::respuestaDatosCPU},
        {"pedidoCodigoL2", &TImagen::pedidoCodigoL2},
        {"respuestaL2Codigo", &TImagen::respuestaL2Codigo},
        {"pedidoDatosL2", &TImagen::pedidoDatosL2},
        {"respuestaL2Datos", &TImagen::respuestaL2Datos},
        {"pedidoL2RAM", &TImagen::pedidoL2RAM},
        {"respuestaRAML2", &TImagen::respuestaRAML2},
        {"pedidoRAMDisco", &TImagen::pedidoRAMDisco},
        {"respuestaDiscoRAM", &TImagen::respuestaDiscoRAM},
        {"marcoCodigo", &TImagen::marcoCodigo},
        {"marcoDatos", &TImagen::marcoDatos},
        {"marcoL2", &TImagen::marcoL2},
        {"marcoRAM", &TImagen::marcoRAM},
        {"marcoDisco", &TImagen::marcoDisco},
    };
    return tabla;
}

// Letters other than r, g and b, the w of the stroke texts among them, give white.
QColor colorDe(QChar letra) {
    switch (letra.unicode()) {
        case 'r':
            return QColor(kRojo);
        case 'g':
            return QColor(kVerde);
        case 'b':
            return QColor(kAzul);
        default:
            return QColor(kBlanco);
    }
}

// Paints "rutina:color rutina:color ..." (colours r, g, b, w) with a fresh painter.
void pintar(TLienzo& lienzo, const QString& trazos) {
    const TImagen imagen;
    // Strokes are painted in the order written, so a later one covers an earlier one where they
    // cross. An empty text paints nothing.
    for (const QString& trazo : trazos.split(' ', Qt::SkipEmptyParts)) {
        // Each stroke needs its colon and a colour letter, since the second part is read without a
        // check.
        const QStringList partes = trazo.split(':');
        const auto rutina = rutinas().find(partes[0]);
        // A misspelt routine name fails with that name, and the return inside QVERIFY2 keeps the
        // end iterator from being used.
        QVERIFY2(rutina != rutinas().end(), qPrintable(partes[0]));
        (imagen.*(rutina->second))(lienzo, colorDe(partes[1][0]));
    }
}

// Gives the picture to compare with: the base image with the strokes over it, drawn with the same
// pen width of 3 that TDiagrama sets on its own canvas. With an empty text it is the plain base
// image.
QImage imagenCon(const QString& trazos) {
    TLienzo lienzo(TImagen::imagenBase());
    lienzo.anchoLapiz(3);
    pintar(lienzo, trazos);
    return lienzo.imagen();
}

// The pixels where two pictures differ, as text, for failure messages.
QString diferencias(const QImage& a, const QImage& b) {
    QString texto;
    // All differing pixels are counted but only the first eight are written, which keeps the
    // message short. The loops run over the size of a, so both images must be equally large.
    int cuantas = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && ++cuantas <= 8)
                texto += QString(" (%1,%2)").arg(x).arg(y);
    return QString::number(cuantas) + " pixeles distintos:" + texto;
}

// A macro rather than a function, so that a failure is reported at the caller's line and returns
// from the caller. The arguments appear twice in the expansion, so they should have no side
// effects.
#define COMPARAR_IMAGENES(a, b) QVERIFY2((a) == (b), qPrintable(diferencias((a), (b))))

// Both ends are inclusive, with the columns first and then the rows: {142, 197, 19, 40} is 56
// pixels wide and 22 high.
struct Caja {
    int x0, x1, y0, y1;
};

// The boxes' outer rectangles, and where each label's ink should lie.
constexpr Caja kCajas[] = {{142, 197, 19, 40},   {100, 168, 65, 92},  {171, 239, 65, 92},
                           {115, 224, 116, 144}, {79, 262, 168, 196}, {35, 312, 219, 247}};
// Runs parallel to kCajas, with the same index for a box and its label: CPU, code cache, data
// cache, L2, RAM and disk.
constexpr Caja kRotulos[] = {{158, 182, 25, 34},   {107, 163, 73, 82},   {178, 230, 74, 80},
                             {146, 198, 124, 133}, {157, 183, 177, 186}, {154, 184, 228, 237}};

// Two channels side by side, given by the columns of their four black lines; y0 and y1 are the
// first and last row, inclusive.
struct Enlace {
    int columnas[4];
    int y0, y1;
};

// The lines reach into the borders at both ends: rows 39 to 66 start on the CPU's lower border and
// end on the caches' upper one. Between columns 146 and 150 there are three free pixels, 147 to
// 149, just what a lane drawn with the pen of 3 fills.
constexpr Enlace kEnlaces[] = {
    {{146, 150, 157, 161}, 39, 66},   {{178, 182, 189, 193}, 39, 66},
    {{146, 150, 157, 161}, 91, 117},  {{178, 182, 189, 193}, 91, 117},
    {{162, 166, 173, 177}, 143, 169}, {{162, 166, 173, 177}, 195, 220},
};

// The edges count as inside.
bool dentro(const Caja& c, int x, int y) {
    return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
}

// Answers every box and remembers its text together with what the description box held then.
class DialogosGrabados final : public TDialogos {
  public:
    // The text box is only observed, not owned, and has to outlive this object.
    explicit DialogosGrabados(const QPlainTextEdit* memo) : memo_(memo) {}

    // Both lists grow together, so the same index gives a message and the text that was in the box
    // while it was shown. The copy is taken here because the stepper may overwrite the text once
    // the call returns.
    void mensaje(QWidget*, const QString& texto) override {
        mensajes << texto;
        memoAlMostrar << memo_->toPlainText();
    }
    std::optional<QString> entrada(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        // An empty optional stands for a dialog closed without an answer.
        return std::nullopt;
    }
    std::optional<QString> abrirArchivo(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> guardarArchivo(QWidget*, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }

    QStringList mensajes;
    QStringList memoAlMostrar;

  private:
    const QPlainTextEdit* memo_;
};

// The texts expected for the two events' descriptions, written out here so that the tests do not
// take them from the code under test.
const QString kDescripcionA = "Recibe el pedido, busca la etiqueta y comienza la lectura";
const QString kDescripcionB = "Fallo: buscando ubicación para el bloque";

// Two events: the code cache receiving a read (1 cycle), then L2 working for it (3 cycles).
TLineaTiempo lineaDosEventos() {
    // The durations set the cycles the stepper tests count with: event A is cycle 1, event B
    // covers cycles 2 to 4, and the total is 4.
    TLineaTiempo linea;
    linea.agregar({kCodigoCPU, kCodigoCacheCodigo, kCodigoLectura},
                  Descripcion::RecibeYComienzaLectura, kAccionRecibe, 1);
    linea.agregar({kCodigoCacheCodigo, kCodigoCacheL2, kCodigoLectura}, Descripcion::Fallo,
                  kAccionTrabajo, 3);
    return linea;
}

// The diagram each state of the two-event stepper should show.
QImage imagenEsperada(const QString& estado) {
    // A is a reception, so both the frame and the lane are lit; B is work alone, so it has only
    // its frame. Any other text, "-" in the data rows, means a diagram with everything erased.
    if (estado == "A") return imagenCon("marcoCodigo:r pedidoCPUCodigo:r");
    if (estado == "B") return imagenCon("marcoL2:r");
    return TImagen::imagenBase();
}

// A stepper over the two-event timeline with its window-side fields.
struct Banco {
    // The order of the members matters: they are built from top to bottom, and dialogos and
    // visualizador take addresses or references of those above them.
    TDiagrama diagrama;
    QPlainTextEdit memo;
    QLineEdit eca;
    QLineEdit ecr;
    DialogosGrabados dialogos{&memo};
    // The stepper gets its own copy of the timeline in a shared pointer, so no separate member has
    // to keep it alive.
    TVisualizador visualizador{diagrama.lienzo(), std::make_shared<TLineaTiempo>(lineaDosEventos()),
                               &memo, &eca, &ecr};

    // "a3 r1 ...": presses of Avanzar / Retroceder with that many cycles each.
    void pulsar(const QString& pulsaciones) {
        for (const QString& p : pulsaciones.split(' ', Qt::SkipEmptyParts)) {
            // What follows the letter is the number, sign included: "a-3" advances by -3.
            const int64_t n = p.mid(1).toLongLong();
            // Any letter other than 'a' steps back.
            if (p[0] == 'a')
                visualizador.avanzar(n, dialogos, nullptr);
            else
                visualizador.retroceder(n, dialogos, nullptr);
        }
    }
};

}  // namespace

// The first half checks TImagen and the canvas against pictures built pixel by pixel from the
// coordinates above. The second half checks the stepper, and it takes its expected pictures from
// those same TImagen routines through imagenCon, so a failure in the lane or frame tests should be
// looked at first.
class DiagramaTest : public QObject {
    Q_OBJECT

  private slots:
    void imagenBaseBordesYCanales();
    void imagenBaseRotulosDentroDeSusCajas();
    void carriles_data();
    void carriles();
    void marcos_data();
    void marcos();
    void limpiarRestauraLaImagenBase();
    void carrilesQueCompartenColumna();
    void leyenda();
    void image1MuestraElLienzo();

    void visualizadorRecienCreado();
    void visualizadorPulsaciones_data();
    void visualizadorPulsaciones();
    void visualizadorAviso_data();
    void visualizadorAviso();
    void visualizadorSinLinea();
    void mostrarEvento_data();
    void mostrarEvento();
};

void DiagramaTest::imagenBaseBordesYCanales() {
    const QImage base = TImagen::imagenBase();
    // The coordinates in the tables above hold for this size only.
    QCOMPARE(base.size(), QSize(356, 254));

    // What the picture holds outside the boxes' insides: borders and channel lines only.
    QImage estructura(base.size(), QImage::Format_RGB32);
    // An independent drawing made from the tables: two-pixel borders for the six boxes, then the
    // lines of the channels. For the first box the borders are columns 142-143 and 196-197 and
    // rows 19-20 and 39-40.
    estructura.fill(kBlanco);
    for (const Caja& c : kCajas)
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x)
                if (x <= c.x0 + 1 || x >= c.x1 - 1 || y <= c.y0 + 1 || y >= c.y1 - 1)
                    estructura.setPixel(x, y, kNegro);
    for (const Enlace& e : kEnlaces)
        for (int x : e.columnas)
            for (int y = e.y0; y <= e.y1; ++y) estructura.setPixel(x, y, kNegro);

    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            // The inside starts after the two border pixels. Labels lie there and their exact
            // shape is not fixed, so those pixels are only required to be black or white, while
            // all the others must match estructura.
            bool interior = false;
            for (const Caja& c : kCajas)
                interior = interior || dentro({c.x0 + 2, c.x1 - 2, c.y0 + 2, c.y1 - 2}, x, y);
            const QRgb p = base.pixel(x, y);
            // No shades: later tests compare exact colours, and a smoothed edge would break them.
            QVERIFY2(p == kBlanco || p == kNegro, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
            if (!interior)
                QVERIFY2(p == estructura.pixel(x, y), qPrintable(QString("(%1,%2)").arg(x).arg(y)));
        }

    // The legend's corner stays empty.
    for (int y = 5; y <= 81; ++y)
        for (int x = 254; x <= 320; ++x) QCOMPARE(base.pixel(x, y), kBlanco);
}

void DiagramaTest::imagenBaseRotulosDentroDeSusCajas() {
    const QImage base = TImagen::imagenBase();
    for (size_t i = 0; i < std::size(kCajas); ++i) {
        const Caja& c = kCajas[i];
        const Caja& r = kRotulos[i];
        // The limits start crossed, beyond any real coordinate, so that the first black pixel sets
        // all four. A box without ink leaves x1 at -1, which the first check below catches.
        int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
        // Starts two pixels in from each side, or the black border would be taken for ink.
        for (int y = c.y0 + 2; y <= c.y1 - 2; ++y)
            for (int x = c.x0 + 2; x <= c.x1 - 2; ++x)
                if (base.pixel(x, y) == kNegro) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // The measured extent goes into each failure message, since the checks below share it and
        // differ only in the limit they apply.
        const QString caja =
            QString("caja %1: tinta %2-%3, %4-%5").arg(i).arg(x0).arg(x1).arg(y0).arg(y1);
        QVERIFY2(x1 >= 0, qPrintable(caja));
        // Clear of the 3-pixel band where the working frame goes.
        QVERIFY2(x0 >= c.x0 + 5 && x1 <= c.x1 - 5 && y0 >= c.y0 + 5 && y1 <= c.y1 - 5,
                 qPrintable(caja));
        // Roughly on the label's extent and centred like it.
        QVERIFY2(std::abs(x0 - r.x0) <= 3 && std::abs(x1 - r.x1) <= 3, qPrintable(caja));
        // A few pixels of play are allowed because the glyphs may vary: for the first box the ink
        // may start at row 23 to 27 and end at row 32 to 36.
        QVERIFY2(std::abs(y0 - r.y0) <= 2 && std::abs(y1 - r.y1) <= 2, qPrintable(caja));
        // Big enough to read: most of the extent's height.
        QVERIFY2(y1 - y0 + 1 >= (r.y1 - r.y0 + 1) - 1, qPrintable(caja));
    }
}

// x is the centre column of a lane three pixels wide, and both rows are inclusive. Requests run in
// the left channel of each pair and answers in the right one, as with 148 and 159.
void DiagramaTest::carriles_data() {
    QTest::addColumn<QString>("rutina");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("arriba");
    QTest::addColumn<int>("abajo");
    // The CPU's box ends at row 40 and the cache's begins at row 65, so a lane from 42 to 63
    // leaves one white row at each end, 41 and 64.
    QTest::newRow("pedidoCPUCodigo") << "pedidoCPUCodigo" << 148 << 42 << 63;
    QTest::newRow("respuestaCodigoCPU") << "respuestaCodigoCPU" << 159 << 42 << 63;
    QTest::newRow("pedidoCPUDatos") << "pedidoCPUDatos" << 180 << 42 << 63;
    QTest::newRow("respuestaDatosCPU") << "respuestaDatosCPU" << 191 << 42 << 63;
    QTest::newRow("pedidoCodigoL2") << "pedidoCodigoL2" << 148 << 94 << 114;
    QTest::newRow("respuestaL2Codigo") << "respuestaL2Codigo" << 159 << 94 << 114;
    QTest::newRow("pedidoDatosL2") << "pedidoDatosL2" << 180 << 94 << 114;
    QTest::newRow("respuestaL2Datos") << "respuestaL2Datos" << 191 << 94 << 114;
    QTest::newRow("pedidoL2RAM") << "pedidoL2RAM" << 164 << 146 << 166;
    QTest::newRow("respuestaRAML2") << "respuestaRAML2" << 175 << 146 << 166;
    // One row shorter than the lane above it: the RAM's box ends at 196 and the disk's starts at
    // 219, which leaves 197 and 218 white.
    QTest::newRow("pedidoRAMDisco") << "pedidoRAMDisco" << 164 << 198 << 217;
    QTest::newRow("respuestaDiscoRAM") << "respuestaDiscoRAM" << 175 << 198 << 217;
}

void DiagramaTest::carriles() {
    QFETCH(QString, rutina);
    QFETCH(int, x);
    QFETCH(int, arriba);
    QFETCH(int, abajo);
    const QImage base = TImagen::imagenBase();
    for (const char color : {'r', 'g', 'b'}) {
        // A new copy for each colour, so that one colour's pixels do not stay in the next
        // comparison.
        QImage esperada = base;
        for (int y = arriba; y <= abajo; ++y)
            for (int c = x - 1; c <= x + 1; ++c) {
                QCOMPARE(base.pixel(c, y), kBlanco);  // inside its channel, off the lines
                esperada.setPixel(c, y, colorDe(QChar(color)).rgb());
            }
        // The whole picture is compared, so a stroke that spills over a channel line or into a box
        // fails too.
        COMPARAR_IMAGENES(imagenCon(rutina + ":" + color), esperada);
    }
}

// The values are the centre of the pen's path. The frame covers one pixel more on either side: 103
// for the code cache means columns 102 to 104, next to the border at 100 and 101.
void DiagramaTest::marcos_data() {
    QTest::addColumn<QString>("rutina");
    QTest::addColumn<int>("izquierda");
    QTest::addColumn<int>("derecha");
    QTest::addColumn<int>("arriba");
    QTest::addColumn<int>("abajo");
    QTest::newRow("marcoCodigo") << "marcoCodigo" << 103 << 165 << 68 << 89;
    QTest::newRow("marcoDatos") << "marcoDatos" << 174 << 236 << 68 << 89;
    QTest::newRow("marcoL2") << "marcoL2" << 118 << 221 << 119 << 141;
    QTest::newRow("marcoRAM") << "marcoRAM" << 82 << 259 << 171 << 193;
    QTest::newRow("marcoDisco") << "marcoDisco" << 38 << 309 << 222 << 244;
}

void DiagramaTest::marcos() {
    QFETCH(QString, rutina);
    QFETCH(int, izquierda);
    QFETCH(int, derecha);
    QFETCH(int, arriba);
    QFETCH(int, abajo);
    const QImage base = TImagen::imagenBase();
    // The 3-pixel band just inside the border, corners included.
    const Caja fuera{izquierda - 1, derecha + 1, arriba - 1, abajo + 1};
    // What the band leaves free. For the code cache the band is columns 102 to 104 and 164 to 166,
    // so the gap runs from 105 to 163.
    const Caja hueco{izquierda + 2, derecha - 2, arriba + 2, abajo - 2};
    QImage esperada = base;
    for (int y = fuera.y0; y <= fuera.y1; ++y)
        for (int x = fuera.x0; x <= fuera.x1; ++x)
            if (!dentro(hueco, x, y)) {
                // The band must fall on white paper; if a label reached into it, erasing the frame
                // would have to restore the text as well.
                QCOMPARE(base.pixel(x, y), kBlanco);
                esperada.setPixel(x, y, kRojo);
            }
    // The band touches the black border all round.
    QCOMPARE(base.pixel(fuera.x0 - 1, fuera.y0 - 1), kNegro);
    // Two opposite corners are enough, as the band is a rectangle with its sides parallel to the
    // box.
    QCOMPARE(base.pixel(fuera.x1 + 1, fuera.y1 + 1), kNegro);
    // A full comparison also shows that the frame leaves the label and the neighbouring boxes
    // untouched.
    COMPARAR_IMAGENES(imagenCon(rutina + ":r"), esperada);
}

void DiagramaTest::limpiarRestauraLaImagenBase() {
    TLienzo lienzo(TImagen::imagenBase());
    lienzo.anchoLapiz(3);
    const TImagen imagen;
    imagen.dibujarLeyenda(lienzo);
    // The reference is taken with the legend already drawn, because limpiar() has to erase strokes
    // and keep the legend.
    const QImage conLeyenda = lienzo.imagen();

    // Erasing a diagram with nothing lit must change no pixel.
    imagen.limpiar(lienzo);
    COMPARAR_IMAGENES(lienzo.imagen(), conLeyenda);

    // Picks red, green and blue in turn, so that the seventeen routines leave strokes of all three
    // colours to erase.
    int i = 0;
    for (const auto& [nombre, rutina] : rutinas())
        (imagen.*rutina)(lienzo, colorDe(QString("rgb")[i++ % 3]));
    // Guards the test itself: if nothing had been painted, the comparison after limpiar() would
    // pass without proving anything.
    QVERIFY(lienzo.imagen() != conLeyenda);
    imagen.limpiar(lienzo);
    COMPARAR_IMAGENES(lienzo.imagen(), conLeyenda);

    // The case the diagram shows most: a red RAM frame and a blue request lane into it.
    pintar(lienzo, "marcoRAM:r pedidoL2RAM:b");
    // The upper left corner of the RAM's frame, then the middle of the request lane.
    QCOMPARE(lienzo.pixel(82, 171), kRojo);
    QCOMPARE(lienzo.pixel(164, 150), kAzul);
    // The lane fills columns 163 to 165, so the channel lines at 162 and 166 stay black on both
    // sides.
    QCOMPARE(lienzo.pixel(162, 150), kNegro);
    QCOMPARE(lienzo.pixel(166, 150), kNegro);
    imagen.limpiar(lienzo);
    COMPARAR_IMAGENES(lienzo.imagen(), conLeyenda);
}

// Both lanes lie on column 159, one above the code cache's box and the other below it. Painting
// the two must not join them across the box.
void DiagramaTest::carrilesQueCompartenColumna() {
    const QImage pintada = imagenCon("respuestaCodigoCPU:g respuestaL2Codigo:g");
    // The box's borders: rows 65 and 66 above, 91 and 92 below.
    for (int y : {65, 66, 91, 92}) QCOMPARE(pintada.pixel(159, y), kNegro);
    // The first and last row of each lane, 42 to 63 and 94 to 114.
    for (int y : {42, 63, 94, 114}) QCOMPARE(pintada.pixel(159, y), kVerde);
    // The single white rows that separate the lanes from the boxes.
    for (int y : {41, 64, 93, 115}) QCOMPARE(pintada.pixel(159, y), kBlanco);
}

void DiagramaTest::leyenda() {
    const QImage base = TImagen::imagenBase();
    TLienzo lienzo(base);
    lienzo.anchoLapiz(3);
    TImagen().dibujarLeyenda(lienzo);
    const QImage con = lienzo.imagen();

    // y is the middle row of a sample line, which is three rows thick.
    struct Muestra {
        int y;
        QRgb color;
    };
    // The same three colours the strokes use, 30 rows apart.
    for (const Muestra& m : {Muestra{20, kRojo}, Muestra{50, kVerde}, Muestra{80, kAzul}}) {
        // The sample covers columns 280 to 320 exactly.
        for (int x = 280; x <= 320; ++x)
            for (int y = m.y - 1; y <= m.y + 1; ++y) QCOMPARE(con.pixel(x, y), m.color);
        // The columns just beyond the ends must be white, so the pen's ends are flat and do not
        // add a pixel.
        for (int y = m.y - 1; y <= m.y + 1; ++y) {
            QCOMPARE(con.pixel(279, y), kBlanco);
            QCOMPARE(con.pixel(321, y), kBlanco);
        }
        // Only the row below is checked for white; above the line the caption may come as close as
        // linea - 2.
        for (int x = 280; x <= 320; ++x) QCOMPARE(con.pixel(x, m.y + 2), kBlanco);
    }

    // Each caption: black ink only, starting at its corner, above its line, within the picture
    // area that is shown.
    struct Rotulo {
        // x and y are the caption's upper left corner, and linea is the middle row of the sample
        // under it.
        int x, y, linea;
    };
    for (const Rotulo& r : {Rotulo{260, 5, 20}, Rotulo{275, 35, 50}, Rotulo{254, 65, 80}}) {
        int tinta = 0, xMax = -1;
        // Stops before the sample's top row, linea - 1, so that its colour is not counted as ink.
        // The columns start at 240, to the left of the three corners, so ink that begins too early
        // is found instead of passed over.
        for (int y = r.y; y < r.linea - 1; ++y)
            for (int x = 240; x < con.width(); ++x)
                if (con.pixel(x, y) != kBlanco) {
                    QCOMPARE(con.pixel(x, y), kNegro);
                    QVERIFY2(x >= r.x, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
                    ++tinta;
                    xMax = std::max(xMax, x);
                }
        // Enough ink for a word; an empty or nearly empty caption fails here.
        QVERIFY(tinta > 40);
        // The picture is wider than the part shown, so a caption could lie within it and still be
        // cut at the right edge.
        QVERIFY2(xMax < kAnchoArea, qPrintable(QString::number(xMax)));
    }

    // Nothing of the diagram itself changes.
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            if (con.pixel(x, y) != base.pixel(x, y))
                QVERIFY2(x >= 254 && y >= 5 && y <= 81 && base.pixel(x, y) == kBlanco,
                         qPrintable(QString("(%1,%2)").arg(x).arg(y)));
}

void DiagramaTest::image1MuestraElLienzo() {
    TDiagrama diagrama;
    QCOMPARE(diagrama.objectName(), QString("Image1"));
    // Not the picture's size, which is 356 by 254: the widget cuts off three columns on the right
    // and has three spare rows at the bottom.
    QCOMPARE(diagrama.size(), QSize(353, 257));
    // imagenCon sets the same width by hand, which is what makes its pictures comparable with this
    // canvas.
    QCOMPARE(diagrama.lienzo().anchoLapiz(), 3);
    COMPARAR_IMAGENES(diagrama.lienzo().imagen(), TImagen::imagenBase());

    diagrama.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagrama));
    // Painted after the widget is on screen, so the grab shows that the view follows the canvas
    // and does not keep its first picture.
    TImagen().pedidoCPUCodigo(diagrama.lienzo(), QColor(kRojo));
    const QImage vista = diagrama.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(vista.size(), QSize(353, 257));
    // Unscaled from the top-left corner.
    for (const QPoint p : {QPoint(148, 42), QPoint(147, 63), QPoint(146, 50), QPoint(142, 19),
                           QPoint(300, 200), QPoint(352, 253)})
        QCOMPARE(vista.pixel(p), diagrama.lienzo().pixel(p.x(), p.y()));
    // A fixed colour besides the comparison with the canvas, so the test also fails if the lane
    // reached neither of them.
    QCOMPARE(vista.pixel(148, 50), kRojo);
    // Row 255 lies below the picture's last row, 253, and has to be filled with white.
    QCOMPARE(vista.pixel(10, 255), kBlanco);
}

void DiagramaTest::visualizadorRecienCreado() {
    TDiagrama diagrama;
    // A frame is painted beforehand, and the text box given some text, to show that building the
    // stepper leaves both alone: only the two counters are written.
    TImagen().marcoDisco(diagrama.lienzo(), QColor(kRojo));
    const QImage antes = diagrama.lienzo().imagen();
    QPlainTextEdit memo("texto previo");
    QLineEdit eca, ecr;
    TVisualizador v(diagrama.lienzo(), std::make_shared<TLineaTiempo>(lineaDosEventos()), &memo,
                    &eca, &ecr);
    QCOMPARE(eca.text(), QString("0"));
    // 1 + 3 cycles, all still to come.
    QCOMPARE(ecr.text(), QString("4"));
    QCOMPARE(v.cicloActual(), int64_t{0});
    QCOMPARE(v.ciclosRestantes(), int64_t{4});
    QCOMPARE(memo.toPlainText(), QString("texto previo"));
    COMPARAR_IMAGENES(diagrama.lienzo().imagen(), antes);
}

void DiagramaTest::visualizadorPulsaciones_data() {
    QTest::addColumn<QString>("pulsaciones");
    QTest::addColumn<QString>("eca");
    QTest::addColumn<QString>("ecr");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("diagrama");  // "A", "B": that event painted; "-": erased
    // The constant is made a QString once, to match the type of the column in the rows below.
    const QString fin = kTextoFinalizada;
    QTest::newRow("sin pulsar") << ""
                                << "0"
                                << "4"
                                << ""
                                << "-";
    QTest::newRow("ciclo 1") << "a1"
                             << "1"
                             << "3" << kDescripcionA << "A";
    // The second cycle already belongs to event B, since A lasts only one.
    QTest::newRow("ciclo 2") << "a1 a1"
                             << "2"
                             << "2" << kDescripcionB << "B";
    QTest::newRow("ciclo 3") << "a1 a1 a1"
                             << "3"
                             << "1" << kDescripcionB << "B";
    QTest::newRow("ciclo 4") << "a1 a1 a1 a1"
                             << "4"
                             << "0" << kDescripcionB << "B";
    // A press made at the end leaves the last picture in place and changes only the text.
    QTest::newRow("pasado el final") << "a1 a1 a1 a1 a1"
                                     << "4"
                                     << "0" << fin << "B";
    QTest::newRow("atras al ciclo 1") << "a1 a1 r1"
                                      << "1"
                                      << "3" << kDescripcionA << "A";
    // Once started, stepping back stops at cycle 1 and does not return to 0.
    QTest::newRow("atras del ciclo 1") << "a1 a1 r1 r1"
                                       << "1"
                                       << "3" << kDescripcionA << "A";
    // From cycle 2 only two of the three steps exist. The counter stops at 4, the closing text
    // appears and the diagram is left erased, unlike a press made when already at the end.
    QTest::newRow("tres con dos restantes") << "a1 a1 a3"
                                            << "4"
                                            << "0" << fin << "-";
    // The counterpart going back: the counter stops at 1, but the diagram is erased and the text
    // remains that of event B, because no event is shown.
    QTest::newRow("atras mas alla del inicio") << "a4 r10"
                                               << "1"
                                               << "3" << kDescripcionB << "-";
    // Before the first advance there is nothing behind, so neither the counters nor the text
    // change.
    QTest::newRow("atras antes de empezar") << "r1"
                                            << "0"
                                            << "4"
                                            << ""
                                            << "-";
    // A step of zero leaves everything as the first press left it, in both directions.
    QTest::newRow("cero por paso") << "a1 a0 r0"
                                   << "1"
                                   << "3" << kDescripcionA << "A";
    // Negative amounts do nothing; they do not turn an advance into a retreat.
    QTest::newRow("negativo por paso") << "a-3 r-3"
                                       << "0"
                                       << "4"
                                       << ""
                                       << "-";
    // Landing exactly on the last cycle still shows its event; the closing text needs a step
    // beyond it.
    QTest::newRow("todo de una vez") << "a4"
                                     << "4"
                                     << "0" << kDescripcionB << "B";
    // 4 - 2 is cycle 2, the first of event B, so the text and picture are those of the end.
    QTest::newRow("adelante y atras") << "a4 r2"
                                      << "2"
                                      << "2" << kDescripcionB << "B";
    // The overrun does not accumulate: nine steps stop at 4, and three back from there give cycle
    // 1.
    QTest::newRow("terminado y atras") << "a9 r3"
                                       << "1"
                                       << "3" << kDescripcionA << "A";
}

void DiagramaTest::visualizadorPulsaciones() {
    QFETCH(QString, pulsaciones);
    QFETCH(QString, eca);
    QFETCH(QString, ecr);
    QFETCH(QString, memo);
    QFETCH(QString, diagrama);
    // A new bench for each row, so no counter or stroke carries over.
    Banco banco;
    banco.pulsar(pulsaciones);
    QCOMPARE(banco.eca.text(), eca);
    QCOMPARE(banco.ecr.text(), ecr);
    QCOMPARE(banco.memo.toPlainText(), memo);
    COMPARAR_IMAGENES(banco.diagrama.lienzo().imagen(), imagenEsperada(diagrama));
    // The text fields and the stepper's own counters must tell the same; the casts give QCOMPARE
    // the same type on both sides.
    QCOMPARE(banco.visualizador.cicloActual(), static_cast<int64_t>(eca.toLongLong()));
    QCOMPARE(banco.visualizador.ciclosRestantes(), static_cast<int64_t>(ecr.toLongLong()));
    // None of these presses is long enough to raise the warning.
    QVERIFY(banco.dialogos.mensajes.isEmpty());
}

// The limit lies between 500 and 501 cycles, in both directions, and depends on the amount asked
// for and not on the four cycles the timeline has.
void DiagramaTest::visualizadorAviso_data() {
    QTest::addColumn<QString>("pulsaciones");
    QTest::addColumn<bool>("aviso");
    QTest::addColumn<QString>("memo");
    QTest::newRow("avanzar 500") << "a500" << false << QString(kTextoFinalizada);
    QTest::newRow("avanzar 501") << "a501" << true << QString(kTextoFinalizada);
    // Runs past the beginning without a warning, so the text of the cycle it started from, 2,
    // stays.
    QTest::newRow("retroceder 500") << "a1 a1 r500" << false << kDescripcionB;
    // The warning text stays: the press back paints nothing.
    QTest::newRow("retroceder 501") << "a1 a1 r501" << true << QString(kTextoEspere);
    // The warning comes even when there is nothing to go back to.
    QTest::newRow("retroceder 501 sin empezar") << "r501" << true << QString(kTextoEspere);
}

void DiagramaTest::visualizadorAviso() {
    QFETCH(QString, pulsaciones);
    QFETCH(bool, aviso);
    QFETCH(QString, memo);
    Banco banco;
    banco.pulsar(pulsaciones);
    if (aviso) {
        // The whole list is compared, so a second warning for the same press would fail as well.
        QCOMPARE(banco.dialogos.mensajes, QStringList{"Esta operación demorará unos segundos..."});
        // "ESPERE" is already in the box when the warning shows, before any step.
        QCOMPARE(banco.dialogos.memoAlMostrar.first(), QString("ESPERE............"));
    } else {
        // At 500 cycles or fewer no box at all may appear.
        QVERIFY(banco.dialogos.mensajes.isEmpty());
    }
    QCOMPARE(banco.memo.toPlainText(), memo);
}

void DiagramaTest::visualizadorSinLinea() {
    TDiagrama diagrama;
    QPlainTextEdit memo;
    QLineEdit eca, ecr;
    // A null pointer and a timeline without events have to behave alike, so the same steps are run
    // over each.
    for (const auto& linea :
         {std::shared_ptr<const TLineaTiempo>(), std::make_shared<const TLineaTiempo>()}) {
        // Set again on each turn, because the previous one ended with the closing text in the box.
        memo.setPlainText("previo");
        DialogosGrabados dialogos(&memo);
        TVisualizador v(diagrama.lienzo(), linea, &memo, &eca, &ecr);
        QCOMPARE(eca.text(), QString("0"));
        QCOMPARE(ecr.text(), QString("0"));
        // Going back is ignored, while going forward reports the end at once, as if the timeline
        // had already been played.
        v.retroceder(1, dialogos, nullptr);
        QCOMPARE(memo.toPlainText(), QString("previo"));
        v.avanzar(1, dialogos, nullptr);
        QCOMPARE(memo.toPlainText(), QString(kTextoFinalizada));
        QCOMPARE(eca.text(), QString("0"));
        QCOMPARE(ecr.text(), QString("0"));
        COMPARAR_IMAGENES(diagrama.lienzo().imagen(), TImagen::imagenBase());
    }
}

void DiagramaTest::mostrarEvento_data() {
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<QString>("solicitante");
    QTest::addColumn<QString>("operacion");
    QTest::addColumn<int>("accion");
    QTest::addColumn<QString>("trazos");
    // The names are turned into QString here, as a column only takes values of its declared type.
    const QString L = kLectura, E = kEscritura;
    const QString cod = kCacheCodigo, dat = kCacheDatos, l2 = kCacheL2, ram = kRAM, disco = kDisco,
                  cpu = kCPU;
    // The return type has to be written: without it the lambda would return a QTestData by value,
    // which cannot be copied, and the << of each row needs the original.
    auto fila = [](const char* nombre) -> QTestData& { return QTest::newRow(nombre); };

    // The action codes run through the table in the same way: 1 receives, 2 sends, 3 works and
    // sends, 4 works and passes the request down, 0 only works.
    fila("codigo recibe lectura") << cod << cpu << L << 1 << "marcoCodigo:r pedidoCPUCodigo:r";
    // A write to the code cache is still painted red; the other levels show a received write in
    // blue.
    fila("codigo recibe escritura") << cod << cpu << E << 1 << "marcoCodigo:r pedidoCPUCodigo:r";
    fila("codigo envia") << cod << cpu << L << 2 << "respuestaCodigoCPU:g";
    fila("codigo trabaja y envia") << cod << cpu << L << 3 << "marcoCodigo:r respuestaCodigoCPU:g";
    // Passing down is painted blue whatever the operation: here it is a read.
    fila("codigo trabaja y baja") << cod << cpu << L << 4 << "marcoCodigo:r pedidoCodigoL2:b";
    fila("codigo trabaja") << cod << cpu << L << 0 << "marcoCodigo:r";

    fila("datos recibe lectura") << dat << cpu << L << 1 << "marcoDatos:r pedidoCPUDatos:r";
    fila("datos recibe escritura") << dat << cpu << E << 1 << "marcoDatos:r pedidoCPUDatos:b";
    fila("datos envia") << dat << cpu << E << 2 << "respuestaDatosCPU:g";
    fila("datos trabaja y envia") << dat << cpu << L << 3 << "marcoDatos:r respuestaDatosCPU:g";
    fila("datos trabaja y baja") << dat << cpu << L << 4 << "marcoDatos:r pedidoDatosL2:b";
    fila("datos trabaja") << dat << cpu << E << 0 << "marcoDatos:r";

    fila("L2 recibe lectura de codigo") << l2 << cod << L << 1 << "marcoL2:r pedidoCodigoL2:r";
    fila("L2 recibe escritura de codigo") << l2 << cod << E << 1 << "marcoL2:r pedidoCodigoL2:b";
    fila("L2 recibe lectura de datos") << l2 << dat << L << 1 << "marcoL2:r pedidoDatosL2:r";
    fila("L2 recibe escritura de datos") << l2 << dat << E << 1 << "marcoL2:r pedidoDatosL2:b";
    // L2 chooses between its two upper channels by one test: a requester that is not exactly
    // kCacheCodigo gets the data cache's lane, even the CPU.
    fila("L2 recibe de otro") << l2 << cpu << L << 1 << "marcoL2:r pedidoDatosL2:r";
    // With the accent the text no longer equals kCacheCodigo, so this request also falls to the
    // data side.
    fila("L2 recibe de codigo con acento")
        << l2 << "Cache Código" << L << 1 << "marcoL2:r pedidoDatosL2:r";
    fila("L2 envia a codigo") << l2 << cod << L << 2 << "respuestaL2Codigo:g";
    fila("L2 envia a datos") << l2 << dat << L << 2 << "respuestaL2Datos:g";
    fila("L2 trabaja y envia a codigo") << l2 << cod << L << 3 << "marcoL2:r respuestaL2Codigo:g";
    fila("L2 trabaja y envia a datos") << l2 << dat << L << 3 << "marcoL2:r respuestaL2Datos:g";
    fila("L2 trabaja y baja") << l2 << cod << L << 4 << "marcoL2:r pedidoL2RAM:b";
    fila("L2 trabaja") << l2 << dat << L << 0 << "marcoL2:r";

    fila("RAM recibe lectura") << ram << l2 << L << 1 << "marcoRAM:r pedidoL2RAM:r";
    fila("RAM recibe escritura") << ram << l2 << E << 1 << "marcoRAM:r pedidoL2RAM:b";
    fila("RAM envia") << ram << l2 << L << 2 << "respuestaRAML2:g";
    fila("RAM trabaja y envia") << ram << l2 << L << 3 << "marcoRAM:r respuestaRAML2:g";
    fila("RAM trabaja y baja") << ram << l2 << E << 4 << "marcoRAM:r pedidoRAMDisco:b";
    fila("RAM trabaja") << ram << l2 << L << 0 << "marcoRAM:r";

    fila("disco recibe lectura") << disco << ram << L << 1 << "marcoDisco:r pedidoRAMDisco:r";
    fila("disco recibe escritura") << disco << ram << E << 1 << "marcoDisco:r pedidoRAMDisco:b";
    fila("disco envia") << disco << ram << L << 2 << "respuestaDiscoRAM:g";
    fila("disco trabaja y envia") << disco << ram << L << 3 << "marcoDisco:r respuestaDiscoRAM:g";
    // There is no level below the disk, so action 4 lights its frame and no lane.
    fila("disco trabaja y baja") << disco << ram << E << 4 << "marcoDisco:r";
    fila("disco trabaja") << disco << ram << L << 0 << "marcoDisco:r";

    // An unknown action code is shown as work alone.
    fila("codigo otra accion") << cod << cpu << L << 7 << "marcoCodigo:r";
    // The comparison is exact: a text other than kLectura is painted as a write, in blue.
    fila("operacion en minusculas") << ram << l2 << "lectura" << 1 << "marcoRAM:r pedidoL2RAM:b";
    // For a level without a box to light, or one whose name does not match letter by letter,
    // nothing is painted; the description is still written.
    fila("nivel CPU") << cpu << cpu << L << 1 << "";
    fila("nivel con acento") << "Cache Código" << cpu << L << 1 << "";
    fila("nivel en minusculas") << "ram" << l2 << L << 1 << "";
}

void DiagramaTest::mostrarEvento() {
    QFETCH(QString, nivel);
    QFETCH(QString, solicitante);
    QFETCH(QString, operacion);
    QFETCH(int, accion);
    QFETCH(QString, trazos);
    TDiagrama diagrama;
    QPlainTextEdit memo("previo");
    QLineEdit eca, ecr;
    // No timeline is given: mostrarEvento works from its argument alone, so each row can try one
    // event without stepping to it.
    TVisualizador v(diagrama.lienzo(), nullptr, &memo, &eca, &ecr);
    const QString descripcion = "Descripción de " + nivel;
    // toStdString gives UTF-8, so the accents in the level and in the description have to survive
    // the way to the text box.
    v.mostrarEvento(TDescriptor(solicitante.toStdString(), nivel.toStdString(),
                                operacion.toStdString(), descripcion.toStdString(), accion, 1));
    // Compares with the strokes painted directly by the routines, which shows that the right ones
    // were chosen and that no other was added.
    COMPARAR_IMAGENES(diagrama.lienzo().imagen(), imagenCon(trazos));
    QCOMPARE(memo.toPlainText(), descripcion);
}

QTEST_MAIN(DiagramaTest)
#include "DiagramaTest.moc"
