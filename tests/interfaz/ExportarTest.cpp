// The exports: the request's events and the statistics as CSV from their windows and the menu,
// each file holding what the window shows; the diagram as PNG and SVG, at 1x pixel for pixel what
// the main page shows and at larger scales drawn anew, crisp; and every refusal said, with
// nothing written.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <set>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include "../LecturaCsv.h"
#include "Ventana.h"
#include "ZonasTexto.h"
#include "interfaz/comunes/FuentesSvg.h"
#include "interfaz/principal/AccionesExportacion.h"
#include "interfaz/diagrama/Diagrama.h"
#include "sesion/FigurasDiagrama.h"
#include "interfaz/inspeccion/ModeloEstadisticas.h"
#include "interfaz/inspeccion/ModeloEventos.h"
#include "interfaz/inspeccion/VentanaEstadisticas.h"
#include "interfaz/inspeccion/VentanaEventos.h"

using namespace piramide;
using prueba::leerCsv;
using prueba::RegistroCsv;

// Drives the program's real window through its export buttons and menu actions, then compares the
// files written with what the models, the diagram widget and the session hold at that moment. The
// dialogs are scripted: a test queues its answers in dialogos_->guardados and
// dialogos_->respuestas before the click or trigger, and afterwards reads back the filters,
// suggested names and messages recorded there. A refused export shows as a message with no filter
// recorded, or with no file left behind. Files go to a folder of their own for each test function
// and data row, inside one temporary directory shared by the whole run.
class ExportarTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void eventosComoLosMuestraLaVentana();
    void elMenuExportaLosMismosEventos();
    void sinPedidoNoHayEventos();
    void estadisticasComoLasMuestraLaVentana();
    void unArchivoQueNoSePuedeEscribirSeNombra();
    void diagramaEnPng_data();
    void diagramaEnPng();
    void diagramaEnSvg_data();
    void diagramaEnSvg();
    void familiasDeLasFuentesSvg();
    void escalaInvalida_data();
    void escalaInvalida();
    void cancelarNoEscribeNada();
    void otraExtensionSeRechaza();
    void elFiltroElegidoDaLaExtension();
    void elDialogoOfreceElNombreEnLaUltimaCarpeta();
    void nombresAccesibles();
    void losPedidosProcesadosSeExportan();

  private:
    // The folder of the running test function and row, made when first asked for.
    QString carpeta() const {
        // The name comes from the running function, with the row's tag joined by a hyphen: row x2
        // of diagramaEnPng works in diagramaEnPng-x2. Two rows can thus write the same file name
        // without seeing each other's output.
        QString nombre = QString::fromLatin1(QTest::currentTestFunction());
        // The tag is null in a function without data rows, and building a string to append from it
        // would add nothing useful but a stray hyphen.
        if (QTest::currentDataTag() != nullptr)
            nombre += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
        // mkpath also succeeds when the folder is already there, so calling this repeatedly within
        // a test is harmless. It also means that asking for a path creates the folder, though
        // never the file.
        QDir(carpeta_.path()).mkpath(nombre);
        return carpeta_.filePath(nombre);
    }
    QString ruta(const QString& nombre) const { return carpeta() + QLatin1Char('/') + nombre; }
    // A file that can't be opened reads as empty, the same as an empty one. Tests that compare two
    // files must therefore first check that one of them has content.
    static QByteArray leer(const QString& ruta) {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }
    static std::vector<RegistroCsv> leerCsvDe(const QString& ruta) {
        // Keeps the bytes in a named variable because the view passed to leerCsv points into them
        // and must not outlive them.
        const QByteArray bytes = leer(ruta);
        return leerCsv(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    // Gives null for an unknown name. The tests that trigger an action use the result directly;
    // nombresAccesibles is the one that checks the pointer first.
    QAction* accion(const QString& nombre) { return ventana_->findChild<QAction*>(nombre); }
    // A request's first cycle, so the diagram shows a frame in colour.
    void pedidoAMedias();
    // The main page's picture as the screen shows it.
    QImage pantalla() { return c<TDiagrama>(QStringLiteral("Image1"))->grab().toImage(); }
    // Each pixel of pequena a square of escala x escala in grande; fueraDeTextos: except where
    // the texts lie.
    static bool esAmpliacion(const QImage& grande, const QImage& pequena, int escala,
                             bool fueraDeTextos);
    static int grisesEnLosTextos(const QImage& imagen, int escala);

    // Lives as long as the test object and removes its contents when destroyed, so a test has no
    // need to delete what it exports.
    QTemporaryDir carpeta_;
};

// Exports from the window's own button and rebuilds the expected records from the window's model,
// so the file is held to what the user reads there instead of to a fixed listing.
void ExportarTest::eventosComoLosMuestraLaVentana() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    ventana_->mostrarEventos();
    auto* v = c<TVentanaEventos>(QStringLiteral("VentanaEventos"));
    QVERIFY(v);
    auto* boton = v->findChild<QPushButton*>(QStringLiteral("BExportarEventos"));
    QVERIFY(boton && boton->isEnabled());
    // The answer has to be queued before the click, because the export asks for its file while the
    // click is being handled.
    dialogos_->guardados << ruta(QStringLiteral("eventos.csv"));
    QTest::mouseClick(boton, Qt::LeftButton);
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(QLatin1Char('|'))));
    QCOMPARE(dialogos_->filtros, QStringList{QString::fromUtf8(kFiltroCsv)});
    // The suggested name carries the request's number, 1 here since a single request has been
    // processed.
    QCOMPARE(dialogos_->sugeridos, QStringList{QStringLiteral("eventos-pedido-1.csv")});

    const std::vector<RegistroCsv> filas = leerCsvDe(ruta(QStringLiteral("eventos.csv")));
    const TModeloEventos& m = v->modelo();
    // One record per event plus the header, so the event in row n of the model is filas[n + 1].
    QCOMPARE(filas.size(), static_cast<size_t>(m.rowCount()) + 1);
    // Every column but the causes of misses, which the window alone shows beside the events.
    RegistroCsv cabecera{"pedido"};
    // Stops just before Causa, so the file is expected to hold the columns that come ahead of it
    // in the model. A column added after Causa would not be looked for here.
    for (int columna = 0; columna < TModeloEventos::col(ColumnaEvento::Causa); ++columna)
        cabecera.push_back(
            m.headerData(columna, Qt::Horizontal).toString().toLower().toStdString());
    QCOMPARE(filas[0], cabecera);
    // Guards against a comparison that proves little: at least one exported event must belong to
    // the code cache, which is the cache this request reads.
    bool codigo = false;
    for (int fila = 0; fila < m.rowCount(); ++fila) {
        RegistroCsv esperada{"1"};
        for (int columna = 0; columna < TModeloEventos::col(ColumnaEvento::Causa); ++columna)
            esperada.push_back(m.index(fila, columna).data().toString().toStdString());
        QCOMPARE(filas[static_cast<size_t>(fila) + 1], esperada);
        // Field 0 is the request's number, so field 4 is the model's column 3, the level.
        codigo = codigo || esperada[4] == "Cache Código";
    }
    QVERIFY(codigo);
}

// Both ways of exporting must give the same bytes. The two queued names are taken in order: the
// button's export gets ventana.csv and the menu's gets menu.csv.
void ExportarTest::elMenuExportaLosMismosEventos() {
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("5"));
    ventana_->mostrarEventos();
    dialogos_->guardados << ruta(QStringLiteral("ventana.csv")) << ruta(QStringLiteral("menu.csv"));
    QTest::mouseClick(c<QPushButton>(QStringLiteral("BExportarEventos")), Qt::LeftButton);
    accion(QStringLiteral("AExportarEventos"))->trigger();
    QVERIFY(dialogos_->mensajes.isEmpty());
    const QByteArray menu = leer(ruta(QStringLiteral("menu.csv")));
    // Checking the header first also rules out that both files are missing, since leer would give
    // two empty arrays and the next comparison would pass.
    QVERIFY(menu.startsWith("pedido,inicio,ciclos,solicitante,nivel,operación,descripción\n"));
    QCOMPARE(menu, leer(ruta(QStringLiteral("ventana.csv"))));
    // Each event takes one line and the header one more, which holds as long as no field contains
    // a line break.
    QCOMPARE(menu.count('\n'), ventana_->sesion().lineaTiempo()->cantidad() + 1);
}

// Before the first request the button is disabled, while the menu action still answers with the
// reason. Triggering a disabled QAction does nothing, so the message also shows that the action
// stays enabled.
void ExportarTest::sinPedidoNoHayEventos() {
    ventana_->mostrarEventos();
    QVERIFY(!c<QPushButton>(QStringLiteral("BExportarEventos"))->isEnabled());
    accion(QStringLiteral("AExportarEventos"))->trigger();
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral(
                 "No hay eventos que exportar: todavía no se procesó ningún pedido")});
    // No filter recorded means that the refusal came before the user was asked for a file.
    QVERIFY(dialogos_->filtros.isEmpty());
    // The events window was opened before this request, so its button has to become enabled
    // without the window being shown again.
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("3"));
    QVERIFY(c<QPushButton>(QStringLiteral("BExportarEventos"))->isEnabled());
}

void ExportarTest::estadisticasComoLasMuestraLaVentana() {
    // Four reads and then one write, all on the data cache. These give the 4 reads and the 5
    // processed requests checked at the end.
    for (const char* direccion : {"0", "4096", "0", "8192"})
        procesar(QStringLiteral("Lectura a Cache Datos"), QLatin1String(direccion));
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("1"));
    ventana_->mostrarEstadisticas();
    auto* v = c<TVentanaEstadisticas>(QStringLiteral("VentanaEstadisticas"));
    QVERIFY(v);
    dialogos_->guardados << ruta(QStringLiteral("estadisticas.csv"));
    QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("BExportarEstadisticas")),
                      Qt::LeftButton);
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(dialogos_->filtros, QStringList{QString::fromUtf8(kFiltroCsv)});
    QCOMPARE(dialogos_->sugeridos, QStringList{QStringLiteral("estadisticas.csv")});

    const std::vector<RegistroCsv> filas = leerCsvDe(ruta(QStringLiteral("estadisticas.csv")));
    // The header is the first record and the levels follow it, one record each; the count of
    // processed requests is the last. The sum is written out by parts so that a new level changes
    // it through kCantNiveles.
    QCOMPARE(filas.size(), size_t{1 + kCantNiveles + 1 + 1 + 11});
    // Each count the table shows is in the level's row, under the column of the same name.
    const TModeloEstadisticas& m = v->modelo();
    // Pairs each column of the table with the field of the CSV record that must hold the same
    // count. Field 0 is the level's name and is compared apart, against the row's header.
    const std::pair<ColumnaEstadistica, size_t> columnas[] = {
        {ColumnaEstadistica::Lecturas, 2},           {ColumnaEstadistica::Escrituras, 3},
        {ColumnaEstadistica::Aciertos, 4},           {ColumnaEstadistica::Fallos, 5},
        {ColumnaEstadistica::Reemplazos, 6},         {ColumnaEstadistica::EscriturasAlInferior, 7},
        {ColumnaEstadistica::EscriturasDirectas, 8}, {ColumnaEstadistica::Obligatorios, 9},
        {ColumnaEstadistica::Capacidad, 10},         {ColumnaEstadistica::Conflicto, 11},
    };
    for (int fila = 0; fila < m.rowCount(); ++fila) {
        const RegistroCsv& registro = filas[static_cast<size_t>(fila) + 1];
        // Checked before the loop below, which reads fields up to index 11 without testing bounds.
        QCOMPARE(registro.size(), size_t{12});
        QCOMPARE(registro[0], m.headerData(fila, Qt::Vertical).toString().toStdString());
        for (const auto& [columna, campo] : columnas)
            QCOMPARE(
                registro[campo],
                m.index(fila, TModeloEstadisticas::col(columna)).data().toString().toStdString());
    }
    // Record 0 is the header and record 1 the first level, so record 2 is the second level; its
    // field 2 is Lecturas. The fixed number ties the file to the requests made above, not just to
    // the table.
    QCOMPARE(filas[2][2], std::string("4"));  // the data cache's reads
    // The total is compared with the text on the main window, and below with the literal 5, so
    // both being wrong in the same way would not pass.
    QCOMPARE(filas.back(), (RegistroCsv{"Pedidos procesados",
                                        textoDe(c(QStringLiteral("RPedidos"))).toStdString()}));
    QCOMPARE(filas.back()[1], std::string("5"));
}

// Statistics can be exported before any request is processed, unlike events, so both triggers get
// as far as the file. One name is taken by a folder and the other lies in a folder that doesn't
// exist; each must give its own reason.
void ExportarTest::unArchivoQueNoSePuedeEscribirSeNombra() {
    QVERIFY(QDir(carpeta()).mkdir(QStringLiteral("carpeta.csv")));
    const QString sinCarpeta = ruta(QStringLiteral("no/estadisticas.csv"));
    dialogos_->guardados << ruta(QStringLiteral("carpeta.csv")) << sinCarpeta;
    accion(QStringLiteral("AExportarEstadisticas"))->trigger();
    accion(QStringLiteral("AExportarEstadisticas"))->trigger();
    // Comparing the whole list fixes the order of the messages too, and that nothing else was
    // said.
    QCOMPARE(
        dialogos_->mensajes,
        (QStringList{QStringLiteral("No se pudo guardar el archivo \"%1\": es una carpeta")
                         .arg(ruta(QStringLiteral("carpeta.csv"))),
                     QStringLiteral("No se pudo guardar el archivo \"%1\": la carpeta no existe")
                         .arg(sinCarpeta)}));
    // The export must not create the missing folder on its own in order to save there.
    QVERIFY(!QFile::exists(sinCarpeta));
}

void ExportarTest::pedidoAMedias() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
}

bool ExportarTest::esAmpliacion(const QImage& grande, const QImage& pequena, int escala,
                               bool fueraDeTextos) {
    // Besides refusing a wrong size, this keeps the reads below in range: with x < width * escala,
    // x / escala stays under the small picture's width.
    if (grande.size() != pequena.size() * escala) return false;
    for (int y = 0; y < grande.height(); ++y) {
        for (int x = 0; x < grande.width(); ++x) {
            // The text zones are given in the small picture's coordinates, so the large one's are
            // divided first. At escala 4, pixel (9, 6) belongs to the small pixel (2, 1).
            if (fueraDeTextos && enUnTexto(x / escala, y / escala)) continue;
            // pixel() returns alpha as well as colour. Callers convert both pictures to RGB32,
            // where alpha reads as opaque, so only the colours can differ.
            if (grande.pixel(x, y) != pequena.pixel(x / escala, y / escala)) return false;
        }
    }
    return true;
}

// Text drawn smooth: the shades of grey between the ink and the paper.
int ExportarTest::grisesEnLosTextos(const QImage& imagen, int escala) {
    // A set, because what counts is the number of different shades and not how many pixels have
    // them.
    std::set<QRgb> grises;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb p = imagen.pixel(x, y);
            // Pure ink and paper are left out, and equal channels keep just the greys: (128, 128,
            // 128) counts, while red or white does not.
            if (enUnTexto(x / escala, y / escala) && p != kBlanco && p != kNegro &&
                qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                grises.insert(p);
        }
    return static_cast<int>(grises.size());
}

void ExportarTest::diagramaEnPng_data() {
    QTest::addColumn<int>("escala");
    // Goes from the smallest scale to 8, the largest accepted; 3 is there as a factor that isn't a
    // power of two.
    for (const int escala : {1, 2, 3, 4, 8}) QTest::addRow("x%d", escala) << escala;
}

// At 1x the screen's pixels; larger, the shapes drawn anew: every line and box exactly the
// screen's pixel grown to a square, and the texts smooth instead of blocky.
void ExportarTest::diagramaEnPng() {
    QFETCH(int, escala);
    pedidoAMedias();
    // Brings the screen's picture to the same format as the file's, so that esAmpliacion compares
    // like with like.
    const QImage vista = pantalla().convertToFormat(QImage::Format_RGB32);
    // grab() draws at the screen's device pixel ratio. A ratio above 1 would give a larger picture
    // and fail here, with the sizes in the message, instead of in the pixel comparison.
    QCOMPARE(vista.size(), QSize(kAnchoArea, kAltoArea));
    // The export asks for the scale first and then for the file, each answered from its own queue.
    dialogos_->respuestas << QString::number(escala);
    dialogos_->guardados << ruta(QStringLiteral("diagrama.png"));
    accion(QStringLiteral("AExportarDiagrama"))->trigger();
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(QLatin1Char('|'))));
    QCOMPARE(dialogos_->filtros, QStringList{QString::fromUtf8(kFiltroPng) + QStringLiteral(";;") +
                                             QString::fromUtf8(kFiltroSvg)});
    QCOMPARE(dialogos_->sugeridos, QStringList{QStringLiteral("diagrama.png")});
    QImage archivo;
    QVERIFY(archivo.load(ruta(QStringLiteral("diagrama.png")), "png"));
    archivo = archivo.convertToFormat(QImage::Format_RGB32);
    // Makes sure that the picture compared is one with a request under way. Otherwise an export
    // that ignored the current cycle could match an idle diagram.
    QVERIFY(vista.pixel(104, 80) == kRojo);  // the code cache's frame, lit
    // At 1x the texts are compared pixel by pixel as well, so the shades of grey need no separate
    // check.
    if (escala == 1) {
        QVERIFY(esAmpliacion(archivo, vista, 1, false));
        return;
    }
    // The text zones are skipped because smooth letters don't match the screen's pixels grown to
    // squares; the count of greys below covers them instead.
    QVERIFY(esAmpliacion(archivo, vista, escala, true));
    // Text in pure black and white would give 0 shades. Three or more show that the edges of the
    // letters were smoothed at this scale.
    QVERIFY2(grisesEnLosTextos(archivo, escala) >= 3,
             qPrintable(QString::number(grisesEnLosTextos(archivo, escala))));
}

void ExportarTest::diagramaEnSvg_data() {
    QTest::addColumn<int>("escala");
    for (const int escala : {1, 2, 4}) QTest::addRow("x%d", escala) << escala;
}

// Vectors: drawn at its own size and at four times that, every line and box is the screen's
// pixel grown to a square; the texts are text, in a face every browser has or stands in for.
void ExportarTest::diagramaEnSvg() {
    QFETCH(int, escala);
    pedidoAMedias();
    const QImage vista = pantalla().convertToFormat(QImage::Format_RGB32);
    dialogos_->respuestas << QString::number(escala);
    // The capitals are deliberate input: the format has to be recognised from the extension
    // whatever its case.
    dialogos_->guardados << ruta(QStringLiteral("diagrama.SVG"));
    accion(QStringLiteral("AExportarDiagrama"))->trigger();
    QVERIFY(dialogos_->mensajes.isEmpty());

    const QByteArray texto = leer(ruta(QStringLiteral("diagrama.SVG")));
    QSvgRenderer svg(texto);
    QVERIFY(svg.isValid());
    // The scale sets the document's own size, so a viewer that opens it without resizing shows it
    // that many times larger than the screen.
    QCOMPARE(svg.defaultSize(), vista.size() * escala);
    // At scale 2 the document is drawn at 2 and at 8 times the screen's size. A bitmap embedded in
    // it, or lines off the pixel grid, could pass at the first size and fail at the second.
    for (const int tamanio : {escala, 4 * escala}) {
        QImage dibujo(vista.size() * tamanio, QImage::Format_RGB32);
        // A new QImage has undefined contents. Starting from black also exposes a background that
        // the document forgets to paint, since it would not match the screen's.
        dibujo.fill(Qt::black);
        QPainter pintor(&dibujo);
        svg.render(&pintor);
        // Ends the painting before the pixels are read, while the image is no longer in use by a
        // painter.
        pintor.end();
        QVERIFY2(esAmpliacion(dibujo, vista, tamanio, true), qPrintable(QString::number(tamanio)));
    }
    const QString documento = QString::fromUtf8(texto);
    // The angle brackets make each label match as the full content of an element, so it can't be
    // found as part of a longer text or split over several.
    for (const char* rotulo : {">CPU<", ">Cache Código<", ">Cache Datos<", ">Cache L2<", ">RAM<",
                               ">Disco<", ">Pedido de lectura<", ">Respuesta<",
                               ">Pedido de escritura<"})
        QVERIFY2(documento.contains(QString::fromUtf8(rotulo)), rotulo);
    // Exactly the nine labels above, so nothing is written twice. The two font lists below share
    // them out, 6 + 3 = 9.
    QCOMPARE(documento.count(QStringLiteral("<text ")), 9);
    QCOMPARE(documento.count(QStringLiteral("font-family=\"'DejaVu Sans', 'Nimbus Sans', "
                                            "'Liberation Sans', Arial, Helvetica, "
                                            "'DejaVu Sans Condensed', Verdana, sans-serif\"")),
             6);
    QCOMPARE(documento.count(QStringLiteral("font-family=\"'MS Sans Serif', 'Nimbus Sans', "
                                            "'Liberation Sans', Arial, Helvetica, "
                                            "'DejaVu Sans Condensed', 'DejaVu Sans', Verdana, "
                                            "sans-serif\"")),
             3);
}

// A face Qt's SVG writer names alone gets the same list as the diagram's texts; lists already
// given, and the rest of the document, stay as they were.
void ExportarTest::familiasDeLasFuentesSvg() {
    QCOMPARE(familiasSvg("MS Sans Serif"),
             std::string("'MS Sans Serif', 'Nimbus Sans', 'Liberation Sans', Arial, Helvetica, "
                         "'DejaVu Sans Condensed', 'DejaVu Sans', Verdana, sans-serif"));
    // The given face moves to the front and is not repeated further on: Arial leads here and is
    // missing from its usual place before Helvetica. Names with spaces are quoted, and the generic
    // family stays last.
    QCOMPARE(familiasSvg("Arial"), std::string("Arial, 'Nimbus Sans', 'Liberation Sans', "
                                               "Helvetica, 'DejaVu Sans Condensed', "
                                               "'DejaVu Sans', Verdana, sans-serif"));
    // The first group names one face and must be expanded; the second already has a list and must
    // not change. The accented letter takes two bytes in UTF-8 and has to come through intact.
    const QByteArray svg =
        "<g font-family=\"DejaVu Sans\" font-size=\"9\"><text>á</text></g>"
        "<g font-family=\"Arial, sans-serif\"/>";
    QCOMPARE(conFamiliasComunes(svg),
             QByteArray("<g font-family=\"'DejaVu Sans', 'Nimbus Sans', 'Liberation Sans', "
                        "Arial, Helvetica, 'DejaVu Sans Condensed', Verdana, sans-serif\" "
                        "font-size=\"9\"><text>á</text></g><g font-family=\"Arial, "
                        "sans-serif\"/>"));
}

void ExportarTest::escalaInvalida_data() {
    QTest::addColumn<QString>("texto");
    // 0 and 9 lie just outside the accepted range of 1 to 8; the others are a number with
    // something after it, no text at all and a negative number.
    for (const char* texto : {"0", "9", "3x", "", "-2"}) QTest::addRow("%s", texto) << texto;
}

void ExportarTest::escalaInvalida() {
    QFETCH(QString, texto);
    dialogos_->respuestas << texto;
    // A file name is queued although it should not be used, so if the export went on past the bad
    // scale it would write here and the last check would notice.
    dialogos_->guardados << ruta(QStringLiteral("diagrama.png"));
    accion(QStringLiteral("AExportarDiagrama"))->trigger();
    QCOMPARE(
        dialogos_->mensajes,
        QStringList{QStringLiteral("Escala inválida: \"%1\" (escriba un número entero de 1 a 8)")
                        .arg(texto)});
    QVERIFY(dialogos_->filtros.isEmpty());
    QVERIFY(!QFile::exists(ruta(QStringLiteral("diagrama.png"))));
}

void ExportarTest::cancelarNoEscribeNada() {
    // Without a processed request the events export would refuse with a message and never reach
    // the file dialog that is to be cancelled.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    // nullopt stands for a dialog closed without an answer. The first diagram export stops at the
    // scale; the second gets 2 and goes on to the file, which is then cancelled.
    dialogos_->respuestas << std::nullopt << QStringLiteral("2");
    dialogos_->guardados << std::nullopt << std::nullopt << std::nullopt;
    accion(QStringLiteral("AExportarDiagrama"))->trigger();  // the scale cancelled
    QVERIFY(dialogos_->filtros.isEmpty());
    accion(QStringLiteral("AExportarDiagrama"))->trigger();  // the file cancelled
    accion(QStringLiteral("AExportarEventos"))->trigger();
    accion(QStringLiteral("AExportarEstadisticas"))->trigger();
    // One question for each export that got as far as the file: the second diagram, the events and
    // the statistics.
    QCOMPARE(dialogos_->filtros.size(), 3);
    // Cancelling is the user's own choice, so it must not be reported as a failure.
    QVERIFY(dialogos_->mensajes.isEmpty());
    QVERIFY(QDir(carpeta()).isEmpty());
}

void ExportarTest::otraExtensionSeRechaza() {
    // The scale is valid here, which leaves the file's extension as the one reason to refuse.
    dialogos_->respuestas << QStringLiteral("1");
    dialogos_->guardados << ruta(QStringLiteral("diagrama.jpg"));
    accion(QStringLiteral("AExportarDiagrama"))->trigger();
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("No se pudo guardar el archivo \"%1\": el nombre debe "
                                        "terminar en .png o en .svg")
                             .arg(ruta(QStringLiteral("diagrama.jpg")))});
    QVERIFY(QDir(carpeta()).isEmpty());
}

// In the real dialog a name typed without extension takes the chosen picture's.
void ExportarTest::elFiltroElegidoDaLaExtension() {
    const QString filtros =
        QString::fromUtf8(kFiltroPng) + QStringLiteral(";;") + QString::fromUtf8(kFiltroSvg);
    // Builds the dialog without showing it, which lets the test read its settings and send its
    // signals with no modal loop running.
    const std::unique_ptr<QFileDialog> dialogo =
        TDialogosQt::dialogoGuardar(ventana_.get(), filtros, QStringLiteral("png"));
    QCOMPARE(dialogo->nameFilters(),
             (QStringList{QString::fromUtf8(kFiltroPng), QString::fromUtf8(kFiltroSvg)}));
    QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("png"));
    // Emitting the signal by hand stands in for the user picking another filter in the list; the
    // suffix has to follow the choice both ways.
    emit dialogo->filterSelected(QString::fromUtf8(kFiltroSvg));
    QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("svg"));
    emit dialogo->filterSelected(QString::fromUtf8(kFiltroPng));
    QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("png"));
}

// The real save dialog offers the suggested name, in the folder the last file was saved in while
// it still exists.
void ExportarTest::elDialogoOfreceElNombreEnLaUltimaCarpeta() {
    QTemporaryDir ajustes;
    // Points the settings at a temporary folder before the first QSettings of this test is made,
    // since setPath doesn't affect objects that already exist. It has no effect on the native
    // format of Windows and macOS, where the organization name below still keeps them apart from
    // the program's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    QCoreApplication::setOrganizationName(QStringLiteral("piramide-pruebas"));
    // Starts with nothing remembered, even if an earlier run left values under the same
    // organization; the next check relies on it.
    QSettings().clear();
    QCOMPARE(TDialogosQt::carpetaGuardado(), QString());
    const QString filtro = QString::fromUtf8(kFiltroCsv);
    {
        const auto dialogo = TDialogosQt::dialogoGuardar(ventana_.get(), filtro,
                                                         QStringLiteral("csv"),
                                                         QStringLiteral("estadisticas.csv"));
        // fileNameEdit is the object name that Qt gives to the name field of its own dialog. The
        // system's native dialog has no such child, so this depends on Qt's being used.
        auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nombre);
        QCOMPARE(nombre->text(), QStringLiteral("estadisticas.csv"));
    }
    // Saving in a folder makes it the next dialog's.
    const QString ultima = carpeta();
    // guardarArchivo blocks in the dialog's own event loop until it closes, so the code that
    // answers must be scheduled before the call. The timer fires once that loop runs, and the
    // captured locals are still alive because the call has not returned.
    QTimer::singleShot(0, this, [&] {
        auto* abierto = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(abierto);
        abierto->selectFile(QDir(ultima).filePath(QStringLiteral("estadisticas.csv")));
        // accept is protected in QFileDialog but is a slot, so it can be reached by name through
        // the meta-object.
        QMetaObject::invokeMethod(abierto, "accept");
    });
    TDialogosQt reales;
    const auto elegida =
        reales.guardarArchivo(ventana_.get(), filtro, QStringLiteral("csv"),
                              QStringLiteral("estadisticas.csv"));
    QVERIFY(elegida);
    QCOMPARE(QFileInfo(*elegida).fileName(), QStringLiteral("estadisticas.csv"));
    // The remembered folder is the one of the file just chosen; choosing it is enough, as nothing
    // has been written to it here.
    QCOMPARE(TDialogosQt::carpetaGuardado(), QFileInfo(*elegida).absolutePath());
    {
        const auto dialogo = TDialogosQt::dialogoGuardar(ventana_.get(), filtro,
                                                         QStringLiteral("csv"),
                                                         QStringLiteral("barrido.csv"));
        // Compares canonical paths because a temporary directory may be reached through a symbolic
        // link, giving two spellings of one folder.
        QCOMPARE(QDir(dialogo->directory()).canonicalPath(), QDir(ultima).canonicalPath());
    }
    // A remembered folder that has since been deleted must read as none, the same empty string as
    // at the start.
    QVERIFY(QDir(ultima).removeRecursively());
    QCOMPARE(TDialogosQt::carpetaGuardado(), QString());
    QSettings().clear();
}

void ExportarTest::nombresAccesibles() {
    // Both windows are opened first so that their buttons can be found by name below.
    ventana_->mostrarEventos();
    ventana_->mostrarEstadisticas();
    const std::pair<const char*, const char*> botones[] = {
        {"BExportarEventos", kExportarEventos},
        {"BExportarEstadisticas", kExportarEstadisticas},
    };
    for (const auto& [nombre, texto] : botones) {
        auto* boton = c<QPushButton>(QLatin1String(nombre));
        QVERIFY2(boton, nombre);
        QCOMPARE(boton->accessibleName(), QString::fromUtf8(texto));
        // The ampersand marks the keyboard mnemonic in a button's text and isn't part of the
        // words, so it is taken out before comparing.
        QCOMPARE(QString(boton->text()).remove(QLatin1Char('&')), QString::fromUtf8(texto));
        // Tab focus lets the button be reached without a mouse.
        QVERIFY(boton->focusPolicy() & Qt::TabFocus);
    }
    const std::pair<const char*, const char*> acciones[] = {
        {"AExportarEventos", kExportarEventos},
        {"AExportarEstadisticas", kExportarEstadisticas},
        {"AExportarDiagrama", kExportarDiagrama},
    };
    // The menu's texts are compared with the same constants as the buttons', which keeps the
    // wording of both the same.
    for (const auto& [nombre, texto] : acciones) {
        QAction* a = accion(QLatin1String(nombre));
        QVERIFY2(a, nombre);
        QCOMPARE(a->text(), QString::fromUtf8(texto));
    }
}

// The run's requests as the window processed them: an address file, or din by the name's end;
// with none processed there is nothing to write.
void ExportarTest::losPedidosProcesadosSeExportan() {
    accion(QStringLiteral("AExportarPedidos"))->trigger();
    QCOMPARE(
        dialogos_->mensajes,
        QStringList{QStringLiteral("No hay pedidos que exportar: todavía no se procesó ninguno")});
    // Drops the refusal just checked, so that the later test for no messages speaks for the two
    // exports alone.
    dialogos_->mensajes.clear();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("7"));
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("40"));
    // The same run is saved twice and the end of the name alone decides the format.
    dialogos_->guardados << ruta(QStringLiteral("corrida.txt"))
                         << ruta(QStringLiteral("corrida.din"));
    accion(QStringLiteral("AExportarPedidos"))->trigger();
    accion(QStringLiteral("AExportarPedidos"))->trigger();
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    QCOMPARE(dialogos_->filtros.last(),
             QStringLiteral("Archivos de texto (*.txt);;Trazas din (*.din)"));
    // One line per request in the order processed: a number for the operation, 1 for the code read
    // and 3 for the data write, then the word address in decimal.
    QCOMPARE(leer(ruta(QStringLiteral("corrida.txt"))), QByteArray("1 7\n3 40\n"));
    // din: the byte address of each word, 2 = instruction fetch, 1 = data write.
    QCOMPARE(leer(ruta(QStringLiteral("corrida.din"))), QByteArray("2 e\n1 50\n"));
}

// Supplies main with the application object and runs the slots. The moc output is included after
// it because the class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(ExportarTest)
#include "ExportarTest.moc"
