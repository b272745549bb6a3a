// The "Barrido" tab over the main window: its rows against the sweep library's run of the same
// points, refused points, cancelling, and the values and requests it refuses before starting.
#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXYSeries>
#include <memory>

#include "Ventana.h"
#include "barrido/EjecucionBarrido.h"
#include "barrido/PuntosBarrido.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/experimentos/ModeloBarrido.h"
#include "interfaz/experimentos/PestanaBarrido.h"
#include "sesion/TextoMedida.h"
#include "interfaz/comunes/Textos.h"

using namespace piramide;

namespace {

// The sweep waits for the pool; a cancelled one ends within a tenth of a second.
constexpr int kEsperaBarrido = 60000;

}  // namespace

// Drives the sweep tab through its named controls and checks its table, plot, progress bar and
// messages, in part against a run of the same points made directly through the library. Each test
// calls abrir() first, because p(), elegir() and correr() all go through pestana_. elegir() then
// fills in the controls, correr() clicks start and waits for the sweep to close, and the checks
// read the tab's model and plot and the messages gathered in dialogos_. The base configuration is
// the main window's, so a test that needs a particular L2 sets it there before running.
class BarridoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void unBarridoDaLasFilasDeLaBiblioteca_data();
    void unBarridoDaLasFilasDeLaBiblioteca();
    void unPuntoRechazadoMuestraSuMensaje();
    void cancelarConservaLosTerminados();
    void cerrarLaPestanaDetieneElBarrido();
    void loMalEscritoNoEmpiezaNada_data();
    void loMalEscritoNoEmpiezaNada();
    void laTablaSeExportaComoCsv();
    void elGraficoDibujaLaMedidaElegida_data();
    void elGraficoDibujaLaMedidaElegida();
    void laCuentaSigueALosValores_data();
    void laCuentaSigueALosValores();

  private:
    // findChild searches the whole tree for both the object name and the type T, and gives null
    // when either does not match. The default T is enough for checks any widget answers, such as
    // isEnabled().
    template <typename T = QWidget>
    T* p(const QString& nombre) const {
        return pestana_->findChild<T*>(nombre);
    }
    // cambiarControles over the tab.
    void elegir(const QString& cambios);
    // True only when the sweep started, closed within kEsperaBarrido and left the tab idle. A
    // refused start gives false, which loMalEscritoNoEmpiezaNada relies on.
    bool correr();
    // What the library gives for the same points over the main window's configuration.
    std::vector<TResultadoPunto> segunLaBiblioteca(const std::vector<TEjeBarrido>& ejes,
                                                   int32_t generar, uint32_t semilla,
                                                   const QString* archivo = nullptr);

    void abrir();

    // Set by abrir() and owned by ventana_ as its parent. Only cerrarLaPestanaDetieneElBarrido
    // deletes it by hand, and it nulls the pointer afterwards.
    TPestanaBarrido* pestana_ = nullptr;
    // Holds the request file and the exported CSV, and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir carpeta_;
};

void BarridoTest::abrir() {
    // A window of the main window's, as the experiments window is: it goes with it.
    pestana_ = new TPestanaBarrido(*ventana_, ventana_.get());
    // A widget with a parent is otherwise drawn inside it; the flag gives the tab a window of its
    // own. Changing the flag hides the widget, so show() has to come after it.
    pestana_->setWindowFlag(Qt::Window);
    pestana_->resize(1000, 800);
    pestana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pestana_));
}

void BarridoTest::elegir(const QString& cambios) { cambiarControles(*pestana_, cambios); }

bool BarridoTest::correr() {
    QSignalSpy cerrado(pestana_, &TPestanaBarrido::barridoCerrado);
    QTest::mouseClick(p<QPushButton>(QStringLiteral("BIniciarBarrido")), Qt::LeftButton);
    // Asked straight after the click, this tells a refused start from a running sweep without
    // sitting out the 60 seconds. The tab must therefore count as running by the time the click
    // has been handled.
    if (!pestana_->corriendo()) return false;
    // wait() runs the event loop, which the queued ends of the points need in order to reach the
    // tab, and returns as soon as barridoCerrado arrives. By then corriendo() must already be
    // false.
    return cerrado.wait(kEsperaBarrido) && !pestana_->corriendo();
}

// Builds the points with puntosBarrido and runs them with the tab's settings, so generar, semilla
// and archivo must match what elegir() typed. Results come back in the order of the points, and
// callers compare them with the table row by row.
std::vector<TResultadoPunto> BarridoTest::segunLaBiblioteca(const std::vector<TEjeBarrido>& ejes,
                                                            int32_t generar, uint32_t semilla,
                                                            const QString* archivo) {
    TArchivoConfiguracion base;
    // Read at the time of the call, so the main window must still be set as it was when the tab
    // ran its sweep.
    base.configuracion = ventana_->configuracion();
    const TPuntosBarrido puntos = puntosBarrido(base, ejes);
    TCorridaBarrido corrida;
    corrida.generar = generar;
    corrida.semilla = semilla;
    corrida.separador = ventana_->sesion().separador();
    // The tab's table has compulsory, capacity and conflict columns and its measures are compared
    // whole, so the reference run has to classify misses as well.
    corrida.clasificarFallos = true;
    std::unique_ptr<TTrazaCorridas> traza;
    if (archivo != nullptr) traza = std::make_unique<TTrazaCorridas>(archivo->toStdString());
    // corrida holds only a raw pointer; the unique_ptr keeps the trace alive until correrBarrido
    // returns. With no archivo it stays null and the requests are the generated ones.
    corrida.traza = traza.get();
    return correrBarrido(puntos.puntos, corrida, {}, 2).puntos;
}

void BarridoTest::unBarridoDaLasFilasDeLaBiblioteca_data() {
    QTest::addColumn<bool>("delArchivo");
    QTest::newRow("pedidos generados") << false;
    QTest::newRow("archivo cargado") << true;
}

// Sizes against ways in a set-associative L2 with random replacement: every row holds the
// library's measures of its point, and the plot one line per number of ways.
void BarridoTest::unBarridoDaLasFilasDeLaBiblioteca() {
    abrir();
    QFETCH(bool, delArchivo);
    // This goes to the main window, not to the tab: segunLaBiblioteca() starts from
    // ventana_->configuracion(), so both runs share this L2.
    cambiar(QStringLiteral("CL2Tipo=Asociativa por conjuntos;CL2PolReemplazo=Aleatoria"));
    std::vector<TPedido> traza;
    const QString ruta = carpeta_.filePath(QStringLiteral("pedidos.txt"));
    if (delArchivo) {
        QString texto;
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            // i takes the 134 values 0, 3, ... 399, so the three rounds write 402 requests. That
            // differs from the 400 typed in ECantidadBarrido, so the later check on
            // medidas.pedidos tells a run of the file from a generated one.
            for (int i = 0; i < 400; i += 3) {
                traza.push_back({1 + i % 3, i * 7});
                texto += QStringLiteral("%1 %2\n").arg(1 + i % 3).arg(i * 7);
            }
        }
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto.toUtf8());
        archivo.close();
        // The path has to be in dialogos_ before BAbrir is pressed, so that the open dialog finds
        // its answer.
        dialogos_->archivos << ruta;
        cambiar(QStringLiteral("RBArchivo"));
        pulsar(QStringLiteral("BAbrir"));
        QCOMPARE(dialogos_->mensajes, QStringList());
    }
    elegir(
        QStringLiteral("CCampoBarrido1=EL2Tamanio;EValoresBarrido1=64..256*2;CHSegundoCampo=1;"
                       "CCampoBarrido2=EL2Vias;EValoresBarrido2=1,2;ECantidadBarrido=400;"
                       "ESemillaBarrido=9"));
    elegir(delArchivo ? QStringLiteral("RBBarridoArchivo=1")
                      : QStringLiteral("RBBarridoGenerados=1"));
    QVERIFY(correr());
    QCOMPARE(dialogos_->mensajes, QStringList());

    // The values are spelled out here, so the tab's own reading of 64..256*2 as 64, 128 and 256 is
    // checked too. With 1 and 2 ways that makes 3 x 2 = 6 rows. For the file, generar is 0 and the
    // requests come from the trace.
    const auto esperados =
        segunLaBiblioteca({{"EL2Tamanio", {"64", "128", "256"}}, {"EL2Vias", {"1", "2"}}},
                          delArchivo ? 0 : 400, 9, delArchivo ? &ruta : nullptr);
    const TModeloBarrido& modelo = pestana_->modelo();
    QCOMPARE(modelo.rowCount(), 6);
    for (int fila = 0; fila < modelo.rowCount(); ++fila) {
        const TFilaBarrido& f = modelo.filas()[static_cast<size_t>(fila)];
        QVERIFY(esperados[static_cast<size_t>(fila)].corrido);
        QCOMPARE(f.estado, EstadoPunto::Corrido);
        // Compared with == and no tolerance, random replacement included: the same configuration,
        // requests and seed must reproduce the library's measures.
        QVERIFY(f.medidas == esperados[static_cast<size_t>(fila)].medidas);
        QCOMPARE(f.medidas.pedidos, delArchivo ? static_cast<int64_t>(traza.size()) : 400);
        const auto celda = [&](int columna) {
            return modelo.data(modelo.index(fila, columna)).toString();
        };
        QCOMPARE(celda(0), QString::fromStdString(f.campos[0].second));
        // Read with fixed decimals; the CSV keeps the library's every digit.
        QCOMPARE(celda(modelo.columnaTiempoMedio()),
                 QString::fromStdString(textoMedida(f.medidas.tiempoMedio, '.')));
        QCOMPARE(celda(modelo.columnaEstado()), QStringLiteral("Corrido"));
    }
    QCOMPARE(modelo.headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Cache L2: Tamaño (Palabras)"));
    // The bar's value is the number of points finished, here all six.
    QCOMPARE(p<QProgressBar>(QStringLiteral("PBBarrido"))->value(), 6);
    QCOMPARE(pestana_->grafico().grafico().series().size(), 2);
}

void BarridoTest::unPuntoRechazadoMuestraSuMensaje() {
    abrir();
    // 100 sits between two sizes that run, so the checks can show that a refused point stops
    // neither the one before it nor the one after it.
    elegir(
        QStringLiteral("CCampoBarrido1=EL2Tamanio;EValoresBarrido1=128,100,256;"
                       "ECantidadBarrido=200"));
    // A refused point does not refuse the sweep: it still starts and closes normally, and the
    // error stays in its row instead of raising a message.
    QVERIFY(correr());
    TArchivoConfiguracion base;
    base.configuracion = ventana_->configuracion();
    const auto puntos = puntosBarrido(base, {{"EL2Tamanio", {"128", "100", "256"}}});
    // Makes sure the library really refuses 100. With no errors the text expected below would be a
    // bare "Rechazado: ".
    QVERIFY(!puntos.puntos[1].errores.empty());
    const TModeloBarrido& modelo = pestana_->modelo();
    QString mensaje =
        QStringLiteral("Rechazado: ") + piramide::listaQt(puntos.puntos[1].errores).join("; ");
    QCOMPARE(modelo.data(modelo.index(1, modelo.columnaEstado())).toString(), mensaje);
    // A point with no measures shows an empty cell, not a zero that could be read as a result.
    QCOMPARE(modelo.data(modelo.index(1, modelo.columnaTiempoMedio())).toString(), QString());
    QCOMPARE(modelo.filas()[0].estado, EstadoPunto::Corrido);
    QCOMPARE(modelo.filas()[2].estado, EstadoPunto::Corrido);
    // The refused point leaves its place in the line empty.
    const auto* serie = pestana_->grafico().grafico().series().value(0);
    // value(0) gives null when the plot has no series, where indexing an empty list would assert.
    QVERIFY(serie);
    QCOMPARE(dialogos_->mensajes, QStringList());
}

// Many more points than threads: cancelled when the first finishes, the ones still to start are
// marked not run and the finished ones keep their rows.
void BarridoTest::cancelarConservaLosTerminados() {
    abrir();
    // 64..8192*2 gives 8 sizes and 1..30+1 gives 30 speeds, so the sweep has 8 x 30 = 240 points,
    // all of them valid.
    elegir(
        QStringLiteral("CCampoBarrido1=EL2Tamanio;EValoresBarrido1=64..8192*2;CHSegundoCampo=1;"
                       "CCampoBarrido2=EL2Velocidad;EValoresBarrido2=1..30+1;"
                       "ECantidadBarrido=20000"));
    // Queued, so cancelar() runs from the event loop and not in the middle of the tab's own
    // signal. Points already under way may still finish and signal, so cancelar() has to bear
    // being called more than once in a sweep.
    connect(pestana_, &TPestanaBarrido::puntoTerminado, pestana_, &TPestanaBarrido::cancelar,
            Qt::QueuedConnection);
    // barridoCerrado has to come for a cancelled sweep as well, or this would wait out the full
    // time and fail.
    QVERIFY(correr());
    const TModeloBarrido& modelo = pestana_->modelo();
    QCOMPARE(modelo.rowCount(), 240);
    int corridos = 0;
    int noCorridos = 0;
    for (int fila = 0; fila < modelo.rowCount(); ++fila) {
        const TFilaBarrido& f = modelo.filas()[static_cast<size_t>(fila)];
        const QString estado = modelo.data(modelo.index(fila, modelo.columnaEstado())).toString();
        const QString tiempo =
            modelo.data(modelo.index(fila, modelo.columnaTiempoMedio())).toString();
        if (f.estado == EstadoPunto::Corrido) {
            ++corridos;
            // A row marked as run carries its full 20000 requests: a point cut short must not
            // appear with partial measures.
            QCOMPARE(f.medidas.pedidos, 20000);
            QVERIFY(!tiempo.isEmpty());
        } else {
            ++noCorridos;
            QCOMPARE(f.estado, EstadoPunto::NoCorrido);
            QCOMPARE(estado, QStringLiteral("No corrido"));
            QCOMPARE(tiempo, QString());
        }
    }
    // Both counts must be above zero: the point whose end set off the cancel is kept, and at least
    // one other never ran.
    QVERIFY(corridos > 0);
    QVERIFY(noCorridos > 0);
    // After a cancel the bar stays at the points that finished and does not jump to 240.
    QCOMPARE(p<QProgressBar>(QStringLiteral("PBBarrido"))->value(), corridos);
    // The buttons return to their idle state, so another sweep can be started from the same tab.
    QVERIFY(p<QPushButton>(QStringLiteral("BIniciarBarrido"))->isEnabled());
    QVERIFY(!p<QPushButton>(QStringLiteral("BCancelarBarrido"))->isEnabled());
}

// A tab that goes away with a sweep still going stops it and waits for it: nothing it left
// running reaches the tab or the main window afterwards, whose session is untouched.
void BarridoTest::cerrarLaPestanaDetieneElBarrido() {
    abrir();
    // The same 240 points with ten times the requests of the cancelling test, so that plenty of
    // work is left when the tab is deleted.
    elegir(
        QStringLiteral("CCampoBarrido1=EL2Tamanio;EValoresBarrido1=64..8192*2;CHSegundoCampo=1;"
                       "CCampoBarrido2=EL2Velocidad;EValoresBarrido2=1..30+1;"
                       "ECantidadBarrido=200000"));
    // Clicked directly because correr() would wait for the sweep to end, and here it has to be
    // still going.
    QTest::mouseClick(p<QPushButton>(QStringLiteral("BIniciarBarrido")), Qt::LeftButton);
    QVERIFY(pestana_->corriendo());
    // Deleting a child takes it off its parent's list, so ventana_ will not delete the tab a
    // second time.
    delete pestana_;
    pestana_ = nullptr;
    // The queued ends of the points already finished, if any, find no tab.
    QCoreApplication::processEvents();
    // The sweep works apart from the main window's session, so no request of its points may show
    // up there as processed.
    QVERIFY(ventana_->sesion().pedidosProcesados().empty());
}

// Each row gives the controls to spoil and the exact message expected. Only what a row names
// changes, since the test has typed valid values beforehand.
void BarridoTest::loMalEscritoNoEmpiezaNada_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("rango al revés")
        << "EValoresBarrido1=8192..64*2"
        << "Barrido: el final del rango (64) es menor que su inicio (8192)";
    QTest::newRow("sin valores") << "EValoresBarrido1="
                                 << "Barrido: el campo EL2Tamanio no tiene valores";
    QTest::newRow("rango sin paso") << "EValoresBarrido1=64..512"
                                    << "Barrido: al rango \"64..512\" le falta el paso (+N) o "
                                       "el factor (*N)";
    QTest::newRow("valor vacío") << "EValoresBarrido1=1,,2"
                                 << "Barrido: la lista \"1,,2\" tiene un valor vacío";
    QTest::newRow("segundo campo mal")
        << "CHSegundoCampo=1;CCampoBarrido2=EL2Vias;EValoresBarrido2=1..x+1"
        << "Barrido: el final \"x\" no es un número natural";
    // The second field repeats EL2Tamanio, which the test has already chosen as the first.
    QTest::newRow("el mismo campo dos veces")
        << "CHSegundoCampo=1;CCampoBarrido2=EL2Tamanio"
        << "Barrido: el segundo campo no puede ser el mismo que el primero";
    // 200 values by 60 make 12000 points, over the limit of 10000, although each list is valid by
    // itself.
    QTest::newRow("demasiados puntos")
        << "EValoresBarrido1=1..200+1;CHSegundoCampo=1;CCampoBarrido2=EL2Vias;"
           "EValoresBarrido2=1..60+1"
        << "Barrido: más de 10000 puntos";
    QTest::newRow("cantidad") << "ECantidadBarrido=0"
                              << "Cantidad de pedidos inválida: \"0\" (escriba un número entero "
                                 "de 1 a 100000000)";
    QTest::newRow("semilla") << "ESemillaBarrido=-3"
                             << "Semilla inválida: \"-3\" (escriba un número entero de 0 a "
                                "4294967295)";
    // Holds because nothing in this row loads a request file in the main window.
    QTest::newRow("sin archivo cargado")
        << "RBBarridoArchivo=1"
        << "No hay archivo de pedidos cargado: ábralo con \"Abrir\" en la página \"Generador de "
           "pedidos\", o elija pedidos generados";
}

void BarridoTest::loMalEscritoNoEmpiezaNada() {
    abrir();
    QFETCH(QString, cambios);
    QFETCH(QString, mensaje);
    // A good sweep of two points comes first, so there are rows to preserve and the message can
    // only come from what cambios changes.
    elegir(QStringLiteral("CCampoBarrido1=EL2Tamanio;EValoresBarrido1=64,128;ECantidadBarrido=50"));
    QVERIFY(correr());
    QCOMPARE(pestana_->modelo().rowCount(), 2);
    elegir(cambios);
    QVERIFY(!correr());
    // Exactly one message: the good sweep gave none, and the refused start stops at the first
    // thing wrong.
    QCOMPARE(dialogos_->mensajes, QStringList{mensaje});
    // The previous sweep's rows stay as they were.
    QCOMPARE(pestana_->modelo().rowCount(), 2);
    QCOMPARE(pestana_->modelo().filas()[1].estado, EstadoPunto::Corrido);
}

void BarridoTest::laTablaSeExportaComoCsv() {
    abrir();
    // Before any sweep there are no rows, so the export returns false and explains why.
    QVERIFY(!pestana_->exportarTabla());
    QCOMPARE(dialogos_->mensajes,
             QStringList{"No hay puntos que exportar: todavía no se inició ningún barrido"});
    // 64 runs and 100 is refused, so the file holds one row of each kind.
    elegir(
        QStringLiteral("CCampoBarrido1=ECodTamanio;EValoresBarrido1=64,100;"
                       "ECantidadBarrido=100"));
    QVERIFY(correr());
    const QString ruta = carpeta_.filePath(QStringLiteral("barrido.csv"));
    dialogos_->guardados << ruta;
    QTest::mouseClick(p<QPushButton>(QStringLiteral("BExportarBarrido")), Qt::LeftButton);
    QCOMPARE(dialogos_->sugeridos, QStringList{QStringLiteral("barrido.csv")});
    // The plot's own exports are named after it.
    dialogos_->guardados << std::nullopt;
    // The nullopt queued above answers the save dialog as cancelled, so the export returns false,
    // but the name it suggested has been recorded by then.
    QVERIFY(!pestana_->findChild<TGrafico*>()->exportarPng(pestana_));
    QCOMPARE(dialogos_->sugeridos.last(), QStringLiteral("grafico-barrido.png"));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lineas.size(), 4);  // headers, two points, and the last line's end
    QVERIFY2(lineas[0].startsWith(QStringLiteral(
                 "Cache Código: Tamaño (Palabras),Tiempo medio de acceso,Tasa de aciertos Cache "
                 "Código,Fallos Cache Código,")),
             qPrintable(lineas[0]));
    // The miss classes of L2 are the last measures, and the state closes every row.
    QVERIFY(
        lineas[0].endsWith(QStringLiteral(",Obligatorios Cache L2,Capacidad Cache L2,"
                                          "Conflicto Cache L2,Estado")));
    QVERIFY2(lineas[1].startsWith(QStringLiteral("64,")) && lineas[1].endsWith(",Corrido"),
             qPrintable(lineas[1]));
    // The refused row keeps its swept value and leaves its measures blank: "100,,," is the value
    // followed by two empty columns. The reason then appears in the state column.
    QVERIFY2(lineas[2].startsWith(QStringLiteral("100,,,")) &&
                 lineas[2].contains(QStringLiteral("Rechazado: ")),
             qPrintable(lineas[2]));
}

void BarridoTest::elGraficoDibujaLaMedidaElegida_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valores");
    QTest::addColumn<QString>("medida");
    QTest::addColumn<bool>("log2");
    // A size reads on a log2 axis even when its values do not double.
    QTest::newRow("tasa de fallos por tamaño") << "EL2Tamanio"
                                               << "64,128,384"
                                               << "Tasa de fallos" << true;
    QTest::newRow("aciertos por vías potencias de dos") << "EL2Vias"
                                                        << "1,2,4"
                                                        << "Tasa de aciertos" << true;
    // Speed is not a size and 1, 3, 5 are not powers of two, so the axis stays linear.
    QTest::newRow("tiempo por velocidad") << "EL2Velocidad"
                                          << "1,3,5"
                                          << "Tiempo medio de acceso" << false;
}

// One line (no second field) through every point run, x the first field's value, y the measure
// of the level chosen; the level list only counts for per-level measures.
void BarridoTest::elGraficoDibujaLaMedidaElegida() {
    QFETCH(QString, campo);
    QFETCH(QString, valores);
    QFETCH(QString, medida);
    QFETCH(bool, log2);
    // Needed for the row that sweeps EL2Vias, since the number of ways belongs to a
    // set-associative L2.
    cambiar(QStringLiteral("CL2Tipo=Asociativa por conjuntos"));
    abrir();
    elegir(QStringLiteral("CCampoBarrido1=%1;EValoresBarrido1=%2;ECantidadBarrido=300;"
                          "CMedidaBarrido=%3;CNivelBarrido=Cache L2")
               .arg(campo, valores, medida));
    QVERIFY(correr());
    QCOMPARE(p(QStringLiteral("CNivelBarrido"))->isEnabled(), medida != "Tiempo medio de acceso");
    const auto series = pestana_->grafico().grafico().series();
    QCOMPARE(series.size(), 1);
    const auto* linea = qobject_cast<const QXYSeries*>(series[0]);
    QVERIFY(linea);
    const auto& filas = pestana_->modelo().filas();
    QCOMPARE(linea->count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TFilaBarrido& fila = filas[static_cast<size_t>(i)];
        const TMedidasNivel& l2 = fila.medidas.de(Nivel::CacheL2);
        // Rates are plotted as percentages: 75 hits in 300 accesses give a hit rate of 25 and a
        // miss rate of 100 - 25 = 75.
        const double tasa = 100.0 * static_cast<double>(l2.aciertos) / l2.accesos;
        const double esperado = medida == "Tasa de fallos"     ? 100.0 - tasa
                                : medida == "Tasa de aciertos" ? tasa
                                                               : fila.medidas.tiempoMedio;
        QCOMPARE(linea->at(i).x(), valores.split(',')[i].toDouble());
        // An absolute tolerance also works when the expected rate is 0, where QCOMPARE's relative
        // comparison of doubles is too strict.
        QVERIFY2(qAbs(linea->at(i).y() - esperado) < 1e-9, qPrintable(QString::number(i)));
    }
    const auto horizontales = pestana_->grafico().grafico().axes(Qt::Horizontal);
    // Exactly one horizontal axis: changing between linear and log2 must not leave the earlier one
    // on the chart.
    QCOMPARE(horizontales.size(), 1);
    QCOMPARE(horizontales[0]->type() == QAbstractAxis::AxisTypeLogValue, log2);
}

void BarridoTest::laCuentaSigueALosValores_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("texto");
    // 64 doubled seven times is 8192, and both ends count, hence 8 points.
    QTest::newRow("rango por factor") << "EValoresBarrido1=64..8192*2" << "0 de 8 puntos";
    QTest::newRow("lista") << "EValoresBarrido1=1,2,4" << "0 de 3 puntos";
    // Three sizes by two values of the second field make 6 points.
    QTest::newRow("dos campos")
        << "EValoresBarrido1=64..256*2;CHSegundoCampo=1;EValoresBarrido2=4,8" << "0 de 6 puntos";
    // With the second field unticked its three values are ignored, so the count is 2 and not 6.
    QTest::newRow("segundo campo sin marcar")
        << "EValoresBarrido1=1,2;CHSegundoCampo=0;EValoresBarrido2=4,8,16" << "0 de 2 puntos";
    // A range with no step is what the box holds halfway through typing, so the bar says so
    // itself.
    QTest::newRow("a medio escribir") << "EValoresBarrido1=64..8192" << "Valores inválidos";
    // 200 x 60 = 12000 points, above the limit of 10000, gets the same text as values that cannot
    // be read.
    QTest::newRow("demasiados")
        << "EValoresBarrido1=1..200+1;CHSegundoCampo=1;EValoresBarrido2=1..60+1"
        << "Valores inválidos";
}

// Before anything runs, the bar counts the points of the values as they are typed.
void BarridoTest::laCuentaSigueALosValores() {
    abrir();
    QFETCH(QString, cambios);
    QFETCH(QString, texto);
    auto* barra = p<QProgressBar>(QStringLiteral("PBBarrido"));
    QCOMPARE(barra->text(), QStringLiteral("0 de 8 puntos"));  // the values it starts with
    elegir(cambios);
    QCOMPARE(barra->text(), texto);
    // Invalid values raise no message while they are being typed; that is left for when the sweep
    // is started.
    QCOMPARE(dialogos_->mensajes, QStringList());
    // Values typed after a run count again from none done.
    elegir(QStringLiteral("CHSegundoCampo=0;EValoresBarrido1=64,128;ECantidadBarrido=50"));
    // The second field was unticked just above because some rows tick it, and its values would
    // multiply the two points expected here.
    QVERIFY(correr());
    QCOMPARE(barra->text(), QStringLiteral("2 de 2 puntos"));
    elegir(QStringLiteral("EValoresBarrido1=64,128,256"));
    QCOMPARE(barra->text(), QStringLiteral("0 de 3 puntos"));
}

QTEST_MAIN(BarridoTest)
#include "BarridoTest.moc"
