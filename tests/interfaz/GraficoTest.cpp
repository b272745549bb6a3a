// The plot widget: lines (on a linear or a log2 axis) and stacked bars from plain data, with their
// axes titled and a legend, and its exports as PNG, SVG and CSV through the program's dialogs,
// every refusal said with nothing written.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <memory>

#include "Ventana.h"
#include "interfaz/comunes/Grafico.h"
#include "sesion/VistaCorrida.h"

using namespace piramide;

// Feeds small hand-made data to the plot widget and inspects the Qt Charts objects it builds, its
// CSV text and the files its buttons and methods write. A new widget, set of scripted dialogs and
// temporary folder are made before each test function or data row and torn down after it, so no
// plot or queued answer carries over. Tests either fill the widget themselves or call dosLineas
// for a common plot, queue a file name if they export, and then check the result, the messages and
// the folder. One test needs no plot: it holds the session's axis rounding to that of Qt.
class GraficoTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void lineasConSusEjesYSuLeyenda();
    void ejeLog2DejaFueraLoQueNoPuedeDibujar();
    void barrasApiladasPorCategoria();
    void csvDeLoQueMuestra_data();
    void csvDeLoQueMuestra();
    void cadaBotonExporta_data();
    void cadaBotonExporta();
    void sinDatosNoSeExporta();
    void cancelarNoEscribeNada();
    void unArchivoQueNoSePuedeEscribirSeNombra();
    void nombresAccesibles();
    void ejeDeValoresComoElDeQt_data();
    void ejeDeValoresComoElDeQt();
    void unTituloVerticalLargoSeParteEnLineas();
    void marcasSinLinea();

  private:
    void dosLineas();
    QString ruta(const QString& nombre) const { return carpeta_->filePath(nombre); }
    // An unreadable file gives empty bytes, which the checks on exported contents then reject.
    static QByteArray leer(const QString& ruta) {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }
    // Gives the single axis of that orientation, or null if there isn't exactly one or it is of
    // another type. A null check on the result thus also catches an axis left over from an earlier
    // plot.
    template <typename T>
    T* eje(Qt::Orientation orientacion) const {
        const auto ejes = grafico_->grafico().axes(orientacion);
        return ejes.size() == 1 ? qobject_cast<T*>(ejes.front()) : nullptr;
    }

    std::unique_ptr<QTemporaryDir> carpeta_;
    std::unique_ptr<TDialogosGrabados> dialogos_;
    std::unique_ptr<TGrafico> grafico_;
};

// Qt Test runs this before each function and each data row. Showing the widget and waiting matters
// because the exports take their size from the view and the axis titles depend on the room there
// is.
void GraficoTest::init() {
    carpeta_ = std::make_unique<QTemporaryDir>();
    dialogos_ = std::make_unique<TDialogosGrabados>();
    // The name is a prefix for the widget's children, which the tests look up as GraficoPruebaPng
    // or GraficoPruebaVista. The dialogs are handed over by reference and must outlive the widget.
    grafico_ = std::make_unique<TGrafico>(*dialogos_, QStringLiteral("GraficoPrueba"));
    grafico_->resize(800, 500);
    grafico_->show();
    QVERIFY(QTest::qWaitForWindowExposed(grafico_.get()));
}

// The widget goes first because it was built on the dialogs; they follow, and the folder with any
// exported files goes last.
void GraficoTest::cleanup() {
    grafico_.reset();
    dialogos_.reset();
    carpeta_.reset();
}

// The second series has no point at 2, so series of different lengths and positions are covered,
// and the comma in its name forces quotes in the CSV.
void GraficoTest::dosLineas() {
    grafico_->mostrarLineas(
        QStringLiteral("Tiempo medio de acceso"),
        {QStringLiteral("Pedidos"), QStringLiteral("Tiempo medio de acceso (ns)")},
        {{QStringLiteral("Medio"), {{1, 10}, {2, 7.5}, {3, 6}}},
         {QStringLiteral("Cota, mínima"), {{1, 2}, {3, 2}}}});
}

void GraficoTest::lineasConSusEjesYSuLeyenda() {
    dosLineas();
    const QChart& grafico = grafico_->grafico();
    QCOMPARE(grafico.title(), QStringLiteral("Tiempo medio de acceso"));
    QVERIFY(grafico.legend()->isVisible());
    const auto series = grafico.series();
    QCOMPARE(series.size(), 2);
    auto* medio = qobject_cast<QLineSeries*>(series[0]);
    QVERIFY(medio);
    QCOMPARE(medio->name(), QStringLiteral("Medio"));
    // The points keep their given order and values, with nothing rounded to suit the axis.
    QCOMPARE(medio->points(), (QList<QPointF>{{1, 10}, {2, 7.5}, {3, 6}}));
    QCOMPARE(qobject_cast<QLineSeries*>(series[1])->count(), 2);
    auto* x = eje<QValueAxis>(Qt::Horizontal);
    auto* y = eje<QValueAxis>(Qt::Vertical);
    QVERIFY(x && y);
    QCOMPARE(x->titleText(), QStringLiteral("Pedidos"));
    QCOMPARE(y->titleText(), QStringLiteral("Tiempo medio de acceso (ns)"));
    // Every point inside the axes.
    QVERIFY(x->min() <= 1 && x->max() >= 3);
    QVERIFY(y->min() <= 2 && y->max() >= 10);
    QVERIFY(!grafico_->vacio());

    // A fixed range for the Y axis wins over the data's; a new plot replaces the old one whole.
    EjesGrafico porcentaje{QStringLiteral("Pedidos"), QStringLiteral("Tasa de aciertos (%)")};
    // The range is optional, hence the double braces: the inner pair is the range and the outer
    // sets the option.
    porcentaje.rangoY = {{0.0, 100.0}};
    grafico_->mostrarLineas(QStringLiteral("Aciertos"), porcentaje,
                            {{QStringLiteral("L2"), {{1, 50}, {2, 75}}}});
    QCOMPARE(grafico_->grafico().series().size(), 1);
    // The data run from 50 to 75, so 0 and 100 can only come from the fixed range, and its ends
    // are kept exactly.
    QCOMPARE(eje<QValueAxis>(Qt::Vertical)->min(), 0.0);
    QCOMPARE(eje<QValueAxis>(Qt::Vertical)->max(), 100.0);
}

void GraficoTest::ejeLog2DejaFueraLoQueNoPuedeDibujar() {
    EjesGrafico ejes{QStringLiteral("Tamaño de L2 (bytes)"), QStringLiteral("Tiempo (ns)"),
                     EscalaX::Log2};
    grafico_->mostrarLineas(
        QStringLiteral("Barrido"), ejes,
        {{QStringLiteral("L2"), {{0, 9}, {-4, 9}, {64, 8}, {1000, 5}, {8192, 3}}}});
    auto* x = eje<QLogValueAxis>(Qt::Horizontal);
    QVERIFY(x);
    QCOMPARE(x->base(), 2.0);
    QCOMPARE(x->titleText(), QStringLiteral("Tamaño de L2 (bytes)"));
    // From the power of two at or below the least value to the one at or above the largest.
    QCOMPARE(x->min(), 64.0);
    // 64 is 2^6 and 8192 is 2^13, both powers already, so the axis ends on the data without an
    // extra step at either side. The dropped values must not count here, or the lower end would
    // have no meaning.
    QCOMPARE(x->max(), 8192.0);
    auto* linea = qobject_cast<QLineSeries*>(grafico_->grafico().series().front());
    QCOMPARE(linea->points(), (QList<QPointF>{{64, 8}, {1000, 5}, {8192, 3}}));
    // The CSV follows what is drawn: the point at 0 is missing from it too. The leading line break
    // ties the search to the start of a record.
    QVERIFY(grafico_->textoCsv().find("\nL2,0,") == std::string::npos);
}

void GraficoTest::barrasApiladasPorCategoria() {
    // The parts are stacked in the order given, and the third has one value for three categories.
    grafico_->mostrarBarrasApiladas(
        QStringLiteral("Fallos por causa"),
        {QStringLiteral("L1 código"), QStringLiteral("L1 datos"), QStringLiteral("L2")},
        {QStringLiteral("Nivel"), QStringLiteral("Fallos")},
        {{QStringLiteral("Obligatorios"), {10, 20, 30}},
         {QStringLiteral("Capacidad"), {5, 0, 40}},
         {QStringLiteral("Conflicto"), {1}}});
    const auto series = grafico_->grafico().series();
    // The three parts make one series of bars with a set each, not three series.
    QCOMPARE(series.size(), 1);
    auto* barras = qobject_cast<QStackedBarSeries*>(series.front());
    QVERIFY(barras);
    QCOMPARE(barras->count(), 3);
    QCOMPARE(barras->barSets()[0]->label(), QStringLiteral("Obligatorios"));
    // The part given fewer values counts zero in the categories it leaves out.
    QCOMPARE(barras->barSets()[2]->count(), 3);
    QCOMPARE(barras->barSets()[2]->at(2), 0.0);
    auto* x = eje<QBarCategoryAxis>(Qt::Horizontal);
    QVERIFY(x);
    QCOMPARE(x->categories(), (QStringList{QStringLiteral("L1 código"), QStringLiteral("L1 datos"),
                                           QStringLiteral("L2")}));
    QCOMPARE(x->titleText(), QStringLiteral("Nivel"));
    auto* y = eje<QValueAxis>(Qt::Vertical);
    QCOMPARE(y->titleText(), QStringLiteral("Fallos"));
    // The tallest stack (L2: 70) fits, from zero.
    QCOMPARE(y->min(), 0.0);
    // The stacks add up to 10 + 5 + 1 = 16, 20 + 0 + 0 = 20 and 30 + 40 + 0 = 70. Scaling by the
    // largest single value, 40, would cut the last one off.
    QVERIFY(y->max() >= 70.0);
}

void GraficoTest::csvDeLoQueMuestra_data() {
    QTest::addColumn<bool>("barras");
    QTest::addColumn<QString>("esperado");
    // Each point is a record under its series' name, with the axis titles as the header. Numbers
    // have no needless decimals and use a point, and the name with a comma is quoted.
    QTest::newRow("lineas") << false
                            << QStringLiteral(
                                   "serie,Pedidos,Tiempo medio de acceso (ns)\n"
                                   "Medio,1,10\nMedio,2,7.5\nMedio,3,6\n"
                                   "\"Cota, mínima\",1,2\n\"Cota, mínima\",3,2\n");
    // For bars the category takes the place of X. Conflicto is given one value for two categories,
    // so its L2 record is written with 0 instead of being left out.
    QTest::newRow("barras") << true
                            << QStringLiteral(
                                   "serie,Nivel,Fallos\n"
                                   "Obligatorios,L1 código,10\nObligatorios,L2,0.1\n"
                                   "Conflicto,L1 código,3\nConflicto,L2,0\n");
}

void GraficoTest::csvDeLoQueMuestra() {
    QFETCH(bool, barras);
    QFETCH(QString, esperado);
    if (barras) {
        grafico_->mostrarBarrasApiladas(
            QStringLiteral("Fallos"), {QStringLiteral("L1 código"), QStringLiteral("L2")},
            {QStringLiteral("Nivel"), QStringLiteral("Fallos")},
            {{QStringLiteral("Obligatorios"), {10, 0.1}}, {QStringLiteral("Conflicto"), {3}}});
    } else {
        dosLineas();
    }
    // Reads the text straight from the widget, with no file or dialog involved; cadaBotonExporta
    // checks that the file holds the same.
    QCOMPARE(QString::fromStdString(grafico_->textoCsv()), esperado);
}

void GraficoTest::cadaBotonExporta_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("filtro");
    // The first column serves twice: as the end of the button's object name and, in lower case, as
    // the file's extension.
    QTest::newRow("png") << QStringLiteral("Png") << QStringLiteral("Imagen PNG (*.png)");
    QTest::newRow("svg") << QStringLiteral("Svg") << QStringLiteral("Imagen SVG (*.svg)");
    QTest::newRow("csv") << QStringLiteral("Csv") << QStringLiteral("Archivos CSV (*.csv)");
}

void GraficoTest::cadaBotonExporta() {
    QFETCH(QString, formato);
    QFETCH(QString, filtro);
    dosLineas();
    const QString archivo = ruta(QStringLiteral("grafico.") + formato.toLower());
    dialogos_->guardados << archivo;
    auto* boton = grafico_->findChild<QPushButton*>(QStringLiteral("GraficoPrueba") + formato);
    QVERIFY(boton);
    boton->click();
    // Each button offers its own format and no other, and asks for a file once.
    QCOMPARE(dialogos_->filtros, QStringList{filtro});
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(u'\n')));
    const QByteArray bytes = leer(archivo);
    if (formato == QLatin1String("Png")) {
        QImage imagen;
        QVERIFY(imagen.loadFromData(bytes, "png"));
        // The picture is the size of the view on screen, since no scale is asked for.
        QCOMPARE(imagen.size(),
                 grafico_->findChild<QWidget*>(QStringLiteral("GraficoPruebaVista"))->size());
        // Not a blank page: the lines, the axes and the texts are drawn.
        QVERIFY(imagen.pixel(0, 0) != 0u);
        // Looks at one pixel in four, every second one each way, and counts those darker than mid
        // grey. The threshold of 100 is low on purpose, as fonts and line widths vary between
        // systems.
        int oscuros = 0;
        for (int y = 0; y < imagen.height(); y += 2)
            for (int x = 0; x < imagen.width(); x += 2) oscuros += qGray(imagen.pixel(x, y)) < 128;
        QVERIFY(oscuros > 100);
    } else if (formato == QLatin1String("Svg")) {
        QSvgRenderer lector(bytes);
        QVERIFY(lector.isValid());
        QVERIFY(bytes.contains("Tiempo medio de acceso"));
        // Every text names, after the face it was drawn with, faces every browser has.
        const QString texto = QString::fromUtf8(bytes);
        // Captures the list between the quotes of each font-family attribute.
        const QRegularExpression familia(QStringLiteral("font-family=\"([^\"]*)\""));
        int familias = 0;
        for (auto m = familia.globalMatch(texto); m.hasNext(); ++familias) {
            const QString lista = m.next().captured(1);
            // The comma before Arial requires another face ahead of it, and the ending requires
            // the generic family to come last.
            QVERIFY2(lista.contains(QStringLiteral(", Arial, Helvetica, ")) &&
                         lista.endsWith(QStringLiteral(", sans-serif")),
                     qPrintable(lista));
        }
        // Without this a document with no font-family at all would pass, since the loop would
        // never run.
        QVERIFY(familias > 0);
    } else {
        // The file must hold the widget's CSV text byte for byte, with no mark at the start and no
        // line endings changed.
        QCOMPARE(bytes, QByteArray::fromStdString(grafico_->textoCsv()));
    }
}

void GraficoTest::sinDatosNoSeExporta() {
    grafico_->vaciar(QStringLiteral("Todavía no hay una corrida"));
    QVERIFY(grafico_->vacio());
    QCOMPARE(grafico_->grafico().title(), QStringLiteral("Todavía no hay una corrida"));
    // Queued so that an export that went ahead by mistake would have somewhere to write, which the
    // last check would find.
    dialogos_->guardados << ruta(QStringLiteral("vacio.png"));
    // The export reports through its result that nothing was saved, besides giving the message.
    QVERIFY(!grafico_->exportarPng(grafico_.get()));
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("No hay gráfico que exportar: todavía no hay datos")});
    QVERIFY(dialogos_->filtros.isEmpty());  // no file was asked for
    QVERIFY(!QFile::exists(ruta(QStringLiteral("vacio.png"))));
}

void GraficoTest::cancelarNoEscribeNada() {
    dosLineas();
    dialogos_->guardados << std::nullopt;
    // A cancelled dialog gives the same false as a failure; the difference is that no message is
    // shown.
    QVERIFY(!grafico_->exportarCsv(grafico_.get()));
    QVERIFY(dialogos_->mensajes.isEmpty());
    QVERIFY(QDir(carpeta_->path()).isEmpty());
}

void GraficoTest::unArchivoQueNoSePuedeEscribirSeNombra() {
    dosLineas();
    // The folder in the path doesn't exist, so the file can't be created there.
    const QString archivo = ruta(QStringLiteral("no-existe/grafico.svg"));
    dialogos_->guardados << archivo;
    QVERIFY(!grafico_->exportarSvg(grafico_.get()));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    // Checks that the message names the file and leaves its exact words open.
    QVERIFY2(dialogos_->mensajes.front().contains(QStringLiteral("grafico.svg")),
             qPrintable(dialogos_->mensajes.front()));
    QVERIFY(!QFile::exists(archivo));
}

void GraficoTest::nombresAccesibles() {
    dosLineas();
    for (const char* formato : {"Png", "Svg", "Csv"}) {
        auto* boton = grafico_->findChild<QPushButton*>(QStringLiteral("GraficoPrueba") +
                                                        QLatin1String(formato));
        QVERIFY(boton);
        QCOMPARE(boton->accessibleName(), boton->text());
        QVERIFY(boton->text().startsWith(QStringLiteral("Exportar ")));
    }
    // The view is announced by the plot's title, so its name has to follow the data shown.
    QCOMPARE(grafico_->findChild<QWidget*>(QStringLiteral("GraficoPruebaVista"))->accessibleName(),
             QStringLiteral("Tiempo medio de acceso"));
}

// The axis the session layer rounds (which the page draws too) is the one Qt Charts' own nice
// numbers made: the same ends and ticks over ranges of every size.
void GraficoTest::ejeDeValoresComoElDeQt_data() {
    QTest::addColumn<double>("menor");
    QTest::addColumn<double>("mayor");
    QTest::newRow("porcentaje") << 0.0 << 100.0;
    QTest::newRow("ciclos") << 3.2 << 6041.7;
    // A range of 0.0004 far from zero, where the rounding step is tiny compared with the values
    // and errors show first.
    QTest::newRow("decimales") << 0.8123 << 0.8127;
    QTest::newRow("pedidos") << 1.0 << 10000000.0;
    QTest::newRow("negativos") << -7.5 << 12.25;
    QTest::newRow("uno") << 0.0 << 1.0;
    QTest::newRow("ensanchado") << 41.0 << 43.0;
}

void GraficoTest::ejeDeValoresComoElDeQt() {
    QFETCH(double, menor);
    QFETCH(double, mayor);
    QValueAxis qt;
    // The range must be set first, because applyNiceNumbers rounds the range and tick count that
    // the axis has at that moment.
    qt.setRange(menor, mayor);
    qt.applyNiceNumbers();
    const TEjeValores eje = ejeDeValores(menor, mayor);
    // QCOMPARE allows doubles a tiny relative difference, so the ends need not match to the last
    // bit. The count of ticks is an integer and must match exactly.
    QCOMPARE(eje.minimo, qt.min());
    QCOMPARE(eje.maximo, qt.max());
    QCOMPARE(eje.marcas, qt.tickCount());
}

// A plot too low for its vertical title: the title is wrapped onto lines, every word kept, and
// whole again once there is room; the CSV keeps it as given.
void GraficoTest::unTituloVerticalLargoSeParteEnLineas() {
    const QString titulo = QStringLiteral("Tiempo medio de acceso (ciclos)");
    // 240 pixels of height are too few for the title on one line, which is what triggers the
    // wrapping.
    grafico_->resize(700, 240);
    grafico_->mostrarLineas(QStringLiteral("Tiempo medio de acceso según el tamaño"),
                            {QStringLiteral("Tamaño"), titulo},
                            {{QStringLiteral("Medio"), {{1, 10}, {2, 7.5}}}});
    // The wrapping depends on the layout, which may settle later, so the check is repeated while
    // events are handled, until it holds or the time runs out.
    QTRY_VERIFY(eje<QValueAxis>(Qt::Vertical)->titleText().contains(QStringLiteral("<br>")));
    // Turning each break back into a space must give the title again, so breaks fall between words
    // and replace just the space there.
    QCOMPARE(eje<QValueAxis>(Qt::Vertical)
                 ->titleText()
                 .replace(QStringLiteral("<br>"), QStringLiteral(" ")),
             titulo);
    QVERIFY(grafico_->textoCsv().starts_with("serie,Tamaño,Tiempo medio de acceso (ciclos)\n"));
    grafico_->resize(800, 700);
    // The widget has to keep the original title and rework it on a resize, with no new call to
    // mostrarLineas.
    QTRY_COMPARE(eje<QValueAxis>(Qt::Vertical)->titleText(), titulo);
}

void GraficoTest::marcasSinLinea() {
    SerieGrafico codos{QStringLiteral("Codos"), {{128, 40}}};
    // Makes this series a scatter instead of a line. Its one point, (128, 40), lies on the other
    // series, as a mark placed over it.
    codos.soloPuntos = true;
    grafico_->mostrarLineas(
        QStringLiteral("Tasa de fallos"),
        {QStringLiteral("Tamaño"), QStringLiteral("Tasa de fallos (%)"), EscalaX::Log2},
        {{QStringLiteral("Mapeo directo"), {{64, 90}, {128, 40}, {256, 38}}}, codos});
    const auto series = grafico_->grafico().series();
    QCOMPARE(series.size(), 2);
    // The series come out in the order given, each with the type its own flag asks for, so lines
    // and marks can share a plot.
    QVERIFY(qobject_cast<QLineSeries*>(series[0]));
    auto* marcas = qobject_cast<QScatterSeries*>(series[1]);
    QVERIFY(marcas);
    QCOMPARE(marcas->points(), (QList<QPointF>{{128, 40}}));
}

QTEST_MAIN(GraficoTest)
#include "GraficoTest.moc"
