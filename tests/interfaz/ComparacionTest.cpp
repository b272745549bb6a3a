// The experiments window's "Comparación" tab: its table is the command's for the same files and
// requests; a file that is refused says why and changes nothing; a cancel leaves no table; the
// table exports as the command writes it.
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <sstream>

#include "../LecturaCsv.h"
#include "Ventana.h"
#include "cli/Ejecucion.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/experimentos/ModeloComparacion.h"
#include "interfaz/experimentos/PestanaComparacion.h"
#include "interfaz/experimentos/VentanaExperimentos.h"
#include "sesion/ComparacionTexto.h"

using namespace piramide;

namespace {

// PIRAMIDE_CONFIGURACIONES must be defined by the build as a string literal, since QStringLiteral
// takes nothing else. The four files under it are real inputs, read by both the window and the
// command.
const QString kCarpeta = QStringLiteral(PIRAMIDE_CONFIGURACIONES);
const QString kMapeoDirecto = kCarpeta + QStringLiteral("/02-conflictos-mapeo-directo.json");
const QString kCuatroVias = kCarpeta + QStringLiteral("/03-conflictos-cuatro-vias.json");
const QString kPostescritura = kCarpeta + QStringLiteral("/04-postescritura.json");
const QString kEscrituraDirecta = kCarpeta + QStringLiteral("/05-escritura-directa.json");

}  // namespace

// Drives the tab through its real buttons and spin boxes, then reads the result from its table
// model, its chart and its labels. The helpers queue the answers that the dialogs will give before
// the click that asks for them, and a comparison counts as over once comparacionTerminada arrives.
// Each test starts from an empty list of configurations, so the counts it checks include just what
// it added itself.
class ComparacionTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void estaEnLaVentanaDeExperimentos();
    // Qt Test does not run a slot ending in _data as a test: it calls it to fill the rows for the
    // slot of the same name, which then runs once per row.
    void laTablaEsLaDeLaOrden_data();
    void laTablaEsLaDeLaOrden();
    void unArchivoRechazadoNoCambiaNada_data();
    void unArchivoRechazadoNoCambiaNada();
    void cancelarNoDejaTabla();
    void laTablaSeExportaComoLaOrden();
    void lasColumnasCabenSinDesplazar_data();
    void lasColumnasCabenSinDesplazar();

  private:
    // Goes through the menu action each time, and every c() lookup comes here, so a test triggers
    // the action many times. The tests need the configurations and the table to survive that. The
    // tab is also made the current page, so that its widgets are the ones on show.
    TPestanaComparacion& pestana() {
        ventana_->findChild<QAction*>(QStringLiteral("AExperimentos"))->trigger();
        auto* v = ventana_->findChild<TVentanaExperimentos*>(QStringLiteral("VentanaExperimentos"));
        auto* p = v->findChild<TPestanaComparacion*>(QStringLiteral("PestanaComparacion"));
        v->pestanas().setCurrentWidget(p);
        return *p;
    }
    template <typename T = QWidget>
    T* c(const char* nombre) {
        // The search starts at the tab, not at the main window, so only the tab's own descendants
        // are found.
        return pestana().findChild<T*>(QLatin1String(nombre));
    }
    void agregar(const QString& ruta) {
        // The path has to be queued before the click, because click() runs the button's handler
        // before it returns.
        dialogos_->archivos << ruta;
        c<QPushButton>("BAgregarArchivo")->click();
    }
    // Returns void because QVERIFY leaves the function with a bare return.
    void compararYEsperar() {
        // The spy exists before the click, so a signal sent early is still recorded.
        QSignalSpy terminada(&pestana(), &TPestanaComparacion::comparacionTerminada);
        c<QPushButton>("BComparar")->click();
        QVERIFY(terminada.wait(60000));
    }
    // Opening for writing truncates, so a second data row that reuses a name replaces the first
    // row's content. The path comes back even if the file could not be opened.
    QString escribir(const QString& nombre, const QByteArray& texto) {
        const QString ruta = carpeta_.filePath(nombre);
        QFile archivo(ruta);
        if (archivo.open(QIODevice::WriteOnly)) archivo.write(texto);
        return ruta;
    }

    // One folder for the whole test object, deleted with its files when the object is destroyed.
    QTemporaryDir carpeta_;
};

void ComparacionTest::estaEnLaVentanaDeExperimentos() {
    TPestanaComparacion& p = pestana();
    auto* pestanas = p.window()->findChild<QTabWidget*>(QStringLiteral("PaginasExperimentos"));
    QCOMPARE(pestanas->tabText(pestanas->indexOf(&p)), QStringLiteral("Comparación"));
    QVERIFY(!c<QPushButton>("BComparar")->isEnabled());
    QVERIFY(p.grafico().vacio());
    agregar(kMapeoDirecto);
    // The current configuration of the main window counts as one more entry, listed under a fixed
    // name instead of a file name. With the file added before it, that makes the two that enable
    // the button.
    c<QPushButton>("BAgregarActual")->click();
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(c<QListWidget>("LConfiguraciones")->count(), 2);
    QCOMPARE(c<QListWidget>("LConfiguraciones")->item(1)->text(),
             QString::fromUtf8(kConfiguracionActual));
    QVERIFY(c<QPushButton>("BComparar")->isEnabled());
}

void ComparacionTest::laTablaEsLaDeLaOrden_data() {
    QTest::addColumn<bool>("cargados");
    QTest::newRow("generados") << false;
    QTest::newRow("del archivo cargado") << true;
}

// The window's values (with '.') and marks against the command's CSV, cell by cell.
void ComparacionTest::laTablaEsLaDeLaOrden() {
    QFETCH(bool, cargados);
    std::vector<std::string> pedidos;
    if (cargados) {
        // Kinds cycle through 1, 2, 3 and addresses step by 36 modulo 128, so the file begins "1
        // 0", "2 36", "3 72", "1 108", "2 16". The addresses repeat after 32 lines, which gives
        // the caches both hits and misses to count.
        QByteArray texto;
        for (int i = 0; i < 600; ++i)
            texto += QByteArray::number(1 + i % 3) + ' ' + QByteArray::number(i * 36 % 128) + '\n';
        const QString ruta = escribir(QStringLiteral("pedidos.txt"), texto);
        // The requests are loaded in the main window first; the tab then picks them up with its
        // own radio button further down.
        cambiar(QStringLiteral("RBArchivo"));
        dialogos_->archivos << ruta;
        pulsar(QStringLiteral("BAbrir"));
        QVERIFY(dialogos_->mensajes.isEmpty());
        pedidos = {"--pedidos", ruta.toStdString()};
    } else {
        // These must equal the values set in the tab's two spin boxes below, or the two tables
        // would come from different requests.
        pedidos = {"--generar", "700", "--semilla", "4"};
    }
    agregar(kMapeoDirecto);
    agregar(kCuatroVias);
    if (cargados) {
        c<QRadioButton>("RPedidosCargados")->setChecked(true);
    } else {
        c<QSpinBox>("ECantidadComparacion")->setValue(700);
        c<QSpinBox>("ESemillaComparacion")->setValue(4);
    }
    compararYEsperar();
    QVERIFY(dialogos_->mensajes.isEmpty());

    std::vector<std::string> argumentos = {"--comparar",
                                           kMapeoDirecto.toStdString(),
                                           kCuatroVias.toStdString(),
                                           "--clasificar-fallos",
                                           "--salida",
                                           "csv"};
    argumentos.insert(argumentos.end(), pedidos.begin(), pedidos.end());
    std::istringstream entrada;
    std::ostringstream salida;
    std::ostringstream errores;
    QCOMPARE(EjecutarCli(argumentos, entrada, salida, errores), kSalidaCorrecta);
    // Record 0 is the header, hence the -1 in the row count and the +1 when a row is looked up. In
    // each record, field 0 is the row's name, fields 2 and 3 hold the two configurations' values
    // and field 4 names the best.
    const auto csv = prueba::leerCsv(salida.str());
    const TModeloComparacion& modelo = pestana().modelo();
    QCOMPARE(modelo.rowCount(), static_cast<int>(csv.size()) - 1);
    QCOMPARE(modelo.columnCount(), 2);
    QCOMPARE(modelo.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("02-conflictos-mapeo-directo.json"));
    int marcados = 0;
    for (int fila = 0; fila < modelo.rowCount(); ++fila) {
        const auto& registro = csv[static_cast<size_t>(fila) + 1];
        QCOMPARE(modelo.headerData(fila, Qt::Vertical, Qt::DisplayRole).toString().toStdString(),
                 registro[0]);
        for (int col = 0; col < 2; ++col) {
            const QModelIndex i = modelo.index(fila, col);
            // The value is read through its own role, because the displayed text may end in an
            // asterisk.
            QCOMPARE(modelo.data(i, TModeloComparacion::kRolValor).toString().toStdString(),
                     registro[2 + static_cast<size_t>(col)]);
            const bool mejor = modelo.data(i, TModeloComparacion::kRolMejor).toBool();
            // The command names a configuration by the path it was given, so the full path is
            // searched for, not the short name in the window's header. Searching inside the field
            // lets both columns be marked in the same row.
            const std::string nombre =
                col == 0 ? kMapeoDirecto.toStdString() : kCuatroVias.toStdString();
            QCOMPARE(mejor, registro[4].find(nombre) != std::string::npos);
            // The mark is both the font and a text, for a reader that cannot see bold.
            QCOMPARE(modelo.data(i, Qt::DisplayRole).toString().endsWith(QLatin1Char('*')), mejor);
            QCOMPARE(modelo.data(i, Qt::FontRole).isValid(), mejor);
            marcados += mejor;
        }
    }
    // Without this, a table with no mark on either side would pass the loop above.
    QVERIFY(marcados > 0);
    // One curve per configuration.
    QVERIFY(!pestana().grafico().vacio());
    // The last record of the chart's data belongs to the last configuration added, so the second
    // one reached the chart too.
    QCOMPARE(prueba::leerCsv(pestana().grafico().textoCsv()).back()[0],
             std::string("03-conflictos-cuatro-vias.json"));
}

void ComparacionTest::unArchivoRechazadoNoCambiaNada_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("mensaje");  // how the first message starts
    // Well-formed JSON with the expected format and version, refused for the value of one field.
    QTest::newRow("rechazado por la verificación")
        << QByteArray(
               R"({"formato": "piramide-configuracion", "version": 1, "campos": {"EL2Tamanio": "100"}})")
        << QStringLiteral("malo.json: ERROR en Cache L2");
    // Not JSON at all. No opening text is required here, just that the message names the file.
    QTest::newRow("no es una configuración") << QByteArray("hola") << QStringLiteral("");
}

void ComparacionTest::unArchivoRechazadoNoCambiaNada() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, mensaje);
    // One good configuration goes in first, so there is a state to preserve. Had the bad file been
    // taken as well, the list would hold two and the compare button would be enabled.
    agregar(kMapeoDirecto);
    const QString ruta = escribir(QStringLiteral("malo.json"), contenido);
    agregar(ruta);
    QVERIFY(!dialogos_->mensajes.isEmpty());
    if (!mensaje.isEmpty()) {
        QVERIFY2(dialogos_->mensajes.first().startsWith(mensaje),
                 qPrintable(dialogos_->mensajes.first()));
    } else {
        QVERIFY2(dialogos_->mensajes.first().contains(QStringLiteral("malo.json")),
                 qPrintable(dialogos_->mensajes.first()));
    }
    QCOMPARE(c<QListWidget>("LConfiguraciones")->count(), 1);
    // The visible list and the configurations behind it are checked separately, as they could
    // drift apart. The size_t matches the type of size(), which QCOMPARE needs.
    QCOMPARE(pestana().configuraciones().size(), size_t{1});
    QVERIFY(!c<QPushButton>("BComparar")->isEnabled());
}

void ComparacionTest::cancelarNoDejaTabla() {
    agregar(kMapeoDirecto);
    agregar(kCuatroVias);
    // Ten million requests keep the run busy long enough for the cancel to arrive while it is
    // still going.
    c<QSpinBox>("ECantidadComparacion")->setValue(10'000'000);
    QSignalSpy terminada(&pestana(), &TPestanaComparacion::comparacionTerminada);
    c<QPushButton>("BComparar")->click();
    QVERIFY(pestana().corriendo());
    QVERIFY(!c<QPushButton>("BAgregarArchivo")->isEnabled());
    c<QPushButton>("BCancelarComparacion")->click();
    // A cancelled run also ends with the signal, so the state is read only after it; until then
    // the run may still be stopping.
    QVERIFY(terminada.wait(10000));
    QCOMPARE(c<QLabel>("LEstadoComparacion")->text(),
             QStringLiteral("Comparación cancelada: no hay resultados"));
    QCOMPARE(pestana().modelo().rowCount(), 0);
    // The cancel drops the results but keeps both configurations, so a new comparison can start at
    // once.
    QVERIFY(c<QPushButton>("BComparar")->isEnabled());
}

void ComparacionTest::laTablaSeExportaComoLaOrden() {
    // With no table yet, the export returns false and gives one message. It is cleared so that the
    // empty check at the end speaks only for the successful export.
    QVERIFY(!pestana().exportarTabla());
    QCOMPARE(dialogos_->mensajes.size(), 1);
    dialogos_->mensajes.clear();
    agregar(kMapeoDirecto);
    agregar(kCuatroVias);
    c<QSpinBox>("ECantidadComparacion")->setValue(300);
    compararYEsperar();
    const QString ruta = carpeta_.filePath(QStringLiteral("tabla.csv"));
    dialogos_->guardados << ruta;
    QVERIFY(pestana().exportarTabla());
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so this compares bytes, line ends included. The
    // expected text is built from the comparison the model holds, not from a second run.
    QCOMPARE(archivo.readAll().toStdString(), csvComparacion(pestana().modelo().comparacion()));
    QVERIFY(dialogos_->mensajes.isEmpty());
}

void ComparacionTest::lasColumnasCabenSinDesplazar_data() {
    QTest::addColumn<QStringList>("archivos");
    QTest::newRow("dos") << QStringList{kMapeoDirecto, kCuatroVias};
    QTest::newRow("cuatro") << QStringList{kMapeoDirecto, kCuatroVias, kPostescritura,
                                           kEscrituraDirecta};
}

// At the window's size as it opens, every column and every value of the table shows without a
// horizontal scroll bar, and the file list is wide enough for a long file name.
void ComparacionTest::lasColumnasCabenSinDesplazar() {
    QFETCH(QStringList, archivos);
    for (const QString& archivo : archivos) agregar(archivo);
    c<QSpinBox>("ECantidadComparacion")->setValue(500);
    compararYEsperar();
    QWidget* ventana = pestana().window();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    // Section widths are final only once the window has been exposed and the pending layout events
    // have run.
    QCoreApplication::processEvents();
    auto* tabla = c<QTableView>("TablaComparacion");
    // A maximum of 0 means there is nothing to scroll to.
    QCOMPARE(tabla->horizontalScrollBar()->maximum(), 0);
    // Each configuration's name shows whole in its header, wrapped if it must.
    const QHeaderView* encabezado = tabla->horizontalHeader();
    for (int columna = 0; columna < archivos.size(); ++columna) {
        const QString nombre = pestana().modelo().headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString();
        // Lays the name out in a box as wide as its column and 1000 pixels high, wrapping between
        // words. A word too long to wrap makes the result wider than the column, and too many
        // lines make it taller than the header, so both sides are checked.
        const QRect caja = QFontMetrics(encabezado->font())
                               .boundingRect(QRect(0, 0, encabezado->sectionSize(columna), 1000),
                                             Qt::AlignCenter | Qt::TextWordWrap, nombre);
        QVERIFY2(caja.width() <= encabezado->sectionSize(columna), qPrintable(nombre));
        QVERIFY2(caja.height() <= encabezado->height(), qPrintable(nombre));
    }
    const QFontMetrics medidas = tabla->fontMetrics();
    for (int columna = 0; columna < archivos.size(); ++columna) {
        const int ancho = tabla->horizontalHeader()->sectionSize(columna);
        for (int fila = 0; fila < pestana().modelo().rowCount(); ++fila) {
            const QString valor = pestana().modelo().index(fila, columna).data().toString();
            // Strictly less, so a value that fills its column to the last pixel fails.
            QVERIFY2(medidas.horizontalAdvance(valor) < ancho, qPrintable(valor));
        }
    }
    const QString nombre = c<QListWidget>("LConfiguraciones")->item(0)->text();
    // The viewport is the area left for the items, without the frame or a vertical scroll bar.
    QVERIFY(c<QListWidget>("LConfiguraciones")->viewport()->width() >
            medidas.horizontalAdvance(nombre));
}

QTEST_MAIN(ComparacionTest)
#include "ComparacionTest.moc"
