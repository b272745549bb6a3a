// The experiments window's "Corrida" tab: a run of the generator or of the loaded file leaves the
// main window, the statistics and the contents as the same requests processed one by one would;
// "Cancelar" keeps a partial run, said so; the window answers while the run goes on, with the
// session out of everyone else's reach, even of a window that does not step aside; and the run's
// plots, titled, export through the dialogs.
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <stdexcept>

#include "../CuentasIguales.h"
#include "Ventana.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/experimentos/PestanaCorrida.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/inspeccion/VentanaEstadisticas.h"
#include "interfaz/experimentos/VentanaExperimentos.h"
#include "modelo/Azar.h"
#include "sesion/Sesion.h"

using namespace piramide;

class ExperimentosTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void abreDesdeElMenu();
    void corridaComoUnoPorUno_data();
    void corridaComoUnoPorUno();
    void cancelarGuardaUnaCorridaParcial();
    void laVentanaRespondeMientrasCorre();
    void unaVentanaQueNoSeOcultaNoTocaLaSesion();
    void sinArchivoCargadoSeDice();
    void cadaGraficoConSusEjes_data();
    void cadaGraficoConSusEjes();
    void losGraficosSeExportan_data();
    void losGraficosSeExportan();

  private:
    // Triggers the menu action at each call, so a test that sets a field with one e() and clicks
    // with the next relies on the action giving back the same window, not a second one.
    TVentanaExperimentos* abrir() {
        ventana_->findChild<QAction*>(QStringLiteral("AExperimentos"))->trigger();
        return ventana_->findChild<TVentanaExperimentos*>(QStringLiteral("VentanaExperimentos"));
    }
    template <typename T = QWidget>
    T* e(const QString& nombre) {
        return abrir()->findChild<T*>(nombre);
    }
    TPestanaCorrida& corrida() { return abrir()->corrida(); }
    // Starts a run and waits for its end.
    void correr(int64_t cantidad) {
        e<QSpinBox>(QStringLiteral("ECantidad"))->setValue(static_cast<int>(cantidad));
        iniciarYEsperar();
    }
    void iniciarYEsperar() {
        // The spy is connected before the click so that an end signalled early isn't missed.
        // wait() turns the event loop for up to a minute. A QVERIFY that fails here returns from
        // this helper only: the calling test goes on to its next line with the failure recorded.
        QSignalSpy terminada(&corrida(), &TPestanaCorrida::corridaTerminada);
        e<QPushButton>(QStringLiteral("BIniciar"))->click();
        QVERIFY(terminada.wait(60000));
    }
    // A file of requests over the whole range, the three kinds mixed, repeating enough to hit.
    QString archivoDePedidos(int cantidad) {
        QString texto;
        for (int i = 0; i < cantidad; ++i) {
            // Each line is a kind, 0 to 2, and an address below 40000: i = 1 gives "1 7919" and i
            // = 6 gives "0 7514", from 47514 - 40000. With the 3000 requests used here the product
            // peaks at 23749081, well inside int.
            texto += QStringLiteral("%1 %2\n").arg(i % 3).arg((i * 7919) % 40000);
        }
        const QString ruta = carpeta_.filePath(QStringLiteral("pedidos.txt"));
        QFile archivo(ruta);
        if (archivo.open(QIODevice::WriteOnly)) archivo.write(texto.toUtf8());
        // Kept so that the reference session can be given the same requests as text, without
        // reading the file back.
        texto_ = texto.toStdString();
        return ruta;
    }

    QTemporaryDir carpeta_;
    std::string texto_;
};

void ExperimentosTest::abreDesdeElMenu() {
    auto* v = abrir();
    QVERIFY(v);
    QVERIFY(v->isWindow() && v->isVisible() && !v->isModal());
    QCOMPARE(v->windowTitle(), QStringLiteral("Experimentos"));
    auto* pestanas = v->findChild<QTabWidget*>(QStringLiteral("PaginasExperimentos"));
    QCOMPARE(pestanas->tabText(0), QStringLiteral("Corrida"));
    QCOMPARE(e<QLabel>(QStringLiteral("LResultado"))->text(),
             QStringLiteral("Todavía no hay una corrida"));
    QVERIFY(corrida().grafico().vacio());
}

void ExperimentosTest::corridaComoUnoPorUno_data() {
    QTest::addColumn<bool>("archivo");
    QTest::newRow("generador") << false;
    QTest::newRow("archivo") << true;
}

// The reference is a session of the window's configuration, fed the same requests one at a time
// from the same random sequence: the eight results, the statistics window and every count agree.
void ExperimentosTest::corridaComoUnoPorUno() {
    QFETCH(bool, archivo);
    constexpr int kPedidos = 3000;
    // A random L2 so the random sequence matters; the statistics window open throughout.
    cambiar(QStringLiteral("CL2Tipo=Asociativa total;CL2PolReemplazo=Aleatoria"));
    pulsar(QStringLiteral("BL2Aplicar"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    if (archivo) {
        cambiar(QStringLiteral("RBArchivo"));
        dialogos_->archivos << archivoDePedidos(kPedidos);
        pulsar(QStringLiteral("BAbrir"));
    }
    ventana_->mostrarEstadisticas();
    // Built once the L2 is applied, because it takes the window's configuration as it stands at
    // this point.
    TSesion referencia(ventana_->sesion().separador(), ventana_->configuracion(), true);
    if (archivo) QVERIFY(referencia.CargarTexto(texto_).hecho);

    constexpr uint32_t kSemilla = 4242;
    // The run and the reference draw from the same sequence, so its state is set to one value
    // before each of them. The state the run leaves is saved in between, since the reference's
    // loop moves it again.
    semilla = kSemilla;
    if (archivo) e<QRadioButton>(QStringLiteral("RArchivo"))->setChecked(true);
    correr(kPedidos);
    const uint32_t despues = semilla;
    semilla = kSemilla;
    // kPedidos is also the number of lines in the file, so in that row the loop indexes
    // pedidosArchivo() from 0 to 2999 and covers the whole file.
    for (int i = 0; i < kPedidos; ++i) {
        const TRespuestaPedido r = archivo
                                       ? referencia.ProcesarPedido(referencia.pedidosArchivo()[i])
                                       : referencia.ObtenerYProcesarPedido();
        QVERIFY(r.hecho);
    }
    // The window's thread goes on where the run left the sequence.
    QVERIFY(despues != kSemilla);
    // Equal end states show that the run drew from the sequence as the reference did; the check
    // before this one rules out a match in which neither drew anything.
    QCOMPARE(despues, semilla);

    const TResultados& r = referencia.resultados();
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), aQt(r.ETiempoAcceso));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))), aQt(r.EFrecuenciaL2));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaRAM"))), aQt(r.EFrecuenciaRAM));
    auto* estadisticas = c<TVentanaEstadisticas>(QStringLiteral("VentanaEstadisticas"));
    QVERIFY(estadisticas->isVisible());
    QCOMPARE(textoDe(estadisticas->findChild<QLineEdit*>(QStringLiteral("RETiempoAcceso"))),
             aQt(r.ETiempoAcceso));
    QCOMPARE(textoDe(estadisticas->findChild<QLineEdit*>(QStringLiteral("RPedidos"))),
             QString::number(kPedidos));
    const std::vector<std::string> diferencias =
        prueba::diferenciasDeCuentas(ventana_->sesion().simulador(), referencia.simulador());
    // An empty vector means the two simulators agree. The message tests for that first because
    // front() on an empty vector is undefined.
    QVERIFY2(diferencias.empty(), diferencias.empty() ? "" : diferencias.front().c_str());
    QVERIFY(e<QLabel>(QStringLiteral("LResultado"))
                ->text()
                .startsWith(QStringLiteral("Corrida completa")));
    // The bar's scale does not follow the request count: 3000 requests end at 1000.
    QCOMPARE(e<QProgressBar>(QStringLiteral("BarraProgreso"))->value(), 1000);
}

void ExperimentosTest::cancelarGuardaUnaCorridaParcial() {
    // Large enough that the run is still going when the cancel arrives; a run that completed first
    // would fail the checks for a partial one.
    constexpr int kPedidos = 100'000'000;
    e<QSpinBox>(QStringLiteral("ECantidad"))->setValue(kPedidos);
    QSignalSpy terminada(&corrida(), &TPestanaCorrida::corridaTerminada);
    e<QPushButton>(QStringLiteral("BIniciar"))->click();
    QVERIFY(corrida().corriendo());
    // Waits for some progress before cancelling, so that the partial run has requests to show.
    // QTRY_VERIFY turns the event loop while it polls, which lets the bar move.
    QTRY_VERIFY(e<QProgressBar>(QStringLiteral("BarraProgreso"))->value() > 0);
    e<QPushButton>(QStringLiteral("BCancelar"))->click();
    QVERIFY(terminada.wait(5000));

    // No run came before this one in the test, so the session's total is also the run's count and
    // can be matched with the label and the recording.
    const int64_t hechos = ventana_->sesion().simulador().cantPedidos();
    QVERIFY(hechos > 0 && hechos < kPedidos);
    const QString resultado = e<QLabel>(QStringLiteral("LResultado"))->text();
    QVERIFY2(resultado.contains(QStringLiteral("parcial")), qPrintable(resultado));
    QVERIFY2(resultado.contains(QString::number(hechos)), qPrintable(resultado));
    QVERIFY(corrida().grafico().grafico().title().endsWith(QStringLiteral("(parcial)")));
    // One recorded entry for each request done: the recording ends where the run stopped, not at
    // the count asked for.
    QCOMPARE(corrida().grabacion()->cantidad(), static_cast<size_t>(hechos));
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))),
             aQt(ventana_->sesion().resultados().ETiempoAcceso));
    QVERIFY(e<QPushButton>(QStringLiteral("BIniciar"))->isEnabled());
    QVERIFY(!e<QPushButton>(QStringLiteral("BCancelar"))->isEnabled());

    // A run after it is a new one, complete.
    correr(1000);
    QVERIFY(!e<QLabel>(QStringLiteral("LResultado"))->text().contains(QStringLiteral("parcial")));
    // The session goes on from the partial run: with 5000 requests done before, the total would be
    // 6000.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), hechos + 1000);
}

// While the run has the session, a timer of the window's thread fires, and nothing that reads or
// changes the session can be reached: the pages and the menu's actions are disabled and the
// inspection windows hidden, to come back afterwards.
void ExperimentosTest::laVentanaRespondeMientrasCorre() {
    ventana_->mostrarEstadisticas();
    ventana_->mostrarContenido();
    auto* estadisticas = c(QStringLiteral("VentanaEstadisticas"));
    auto* contenido = c(QStringLiteral("VentanaContenido"));
    auto* accion = ventana_->findChild<QAction*>(QStringLiteral("AEstadisticas"));
    e<QSpinBox>(QStringLiteral("ECantidad"))->setValue(500'000);

    int vueltas = 0;
    // Starts true, which is why vueltas is checked too: with no tick during the run it would stay
    // true without anything having been looked at.
    bool ocupadaMientras = true;
    QTimer reloj;
    reloj.setInterval(1);
    // The lambda holds references to this function's locals; reloj is declared after them and so
    // is destroyed first. Ticks arrive through the event loop inside iniciarYEsperar(), and those
    // outside a run are skipped, because the session is free then and the checks would fail.
    connect(&reloj, &QTimer::timeout, this, [&] {
        if (!corrida().corriendo()) return;
        ++vueltas;
        // The result can only go from true to false, so one tick that finds something reachable
        // fails the test however many good ones follow.
        ocupadaMientras =
            ocupadaMientras && ventana_->sesionTomada() &&
            !c(QStringLiteral("Paginas"))->isEnabled() && !accion->isEnabled() &&
            estadisticas->isHidden() && contenido->isHidden() &&
            corrida().grafico().grafico().title() == QStringLiteral("Corrida en curso…");
    });
    reloj.start();
    iniciarYEsperar();
    QVERIFY2(vueltas > 0, "el reloj no sonó durante la corrida");
    QVERIFY(ocupadaMientras);
    QVERIFY(!ventana_->sesionTomada());
    QVERIFY(c(QStringLiteral("Paginas"))->isEnabled());
    QVERIFY(accion->isEnabled());
    QVERIFY(estadisticas->isVisible());
    QVERIFY(contenido->isVisible());
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 500'000);
}

// A window the main window does not know of, so that nothing hides it, is refused the session as
// soon as the run has it, instead of reading it under the run's feet; afterwards it reads it.
void ExperimentosTest::unaVentanaQueNoSeOcultaNoTocaLaSesion() {
    e<QSpinBox>(QStringLiteral("ECantidad"))->setValue(100'000'000);
    QSignalSpy terminada(&corrida(), &TPestanaCorrida::corridaTerminada);
    e<QPushButton>(QStringLiteral("BIniciar"))->click();
    QVERIFY(corrida().corriendo());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, TVentanaEstadisticas nueva(*ventana_));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, ventana_->sesion().simulador());
    e<QPushButton>(QStringLiteral("BCancelar"))->click();
    QVERIFY(terminada.wait(5000));

    TVentanaEstadisticas nueva(*ventana_);
    QCOMPARE(nueva.findChild<QLineEdit*>(QStringLiteral("RPedidos"))->text(),
             QString::number(ventana_->sesion().simulador().cantPedidos()));
}

void ExperimentosTest::sinArchivoCargadoSeDice() {
    e<QRadioButton>(QStringLiteral("RArchivo"))->setChecked(true);
    QCOMPARE(e<QRadioButton>(QStringLiteral("RArchivo"))->text(),
             QStringLiteral("Todos los pedidos del &archivo cargado (0)"));
    // The click is refused with a message and no run starts, so there is no end signal to wait for
    // and iniciarYEsperar() would time out.
    e<QPushButton>(QStringLiteral("BIniciar"))->click();
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("No hay pedidos cargados: abra un archivo de pedidos en "
                                        "la página \"Generador de pedidos\"")});
    QVERIFY(!corrida().corriendo());
    QVERIFY(!ventana_->sesionTomada());
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 0);
}

void ExperimentosTest::cadaGraficoConSusEjes_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("ejeY");
    QTest::addColumn<int>("series");
    QTest::newRow("tiempo medio") << 0 << "Tiempo medio de acceso"
                                  << "Tiempo medio de acceso (ciclos)" << 1;
    // The RAM's page table is reached too with the start-up hierarchy's small L2.
    QTest::newRow("aciertos acumulados") << 1 << "Tasa de aciertos acumulada"
                                         << "Tasa de aciertos (%)" << 4;
    QTest::newRow("aciertos en ventana") << 2 << "Tasa de aciertos en los últimos 1000 pedidos"
                                         << "Tasa de aciertos (%)" << 4;
    QTest::newRow("fallos por causa") << 3 << "Fallos por causa"
                                      << "Fallos (cantidad)" << 1;
}

void ExperimentosTest::cadaGraficoConSusEjes() {
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(QString, ejeY);
    QFETCH(int, series);
    // Ten times the 2000 points allowed below, so a line with one point for each request would
    // fail.
    correr(20000);
    e<QComboBox>(QStringLiteral("CTipoGrafico"))->setCurrentIndex(tipo);
    QCOMPARE(e<QSpinBox>(QStringLiteral("EVentanaK"))->isEnabled(), tipo == 2);
    // Each plot shown is a new chart.
    const QChart& grafico = corrida().grafico().grafico();
    QCOMPARE(grafico.title(), titulo);
    QCOMPARE(grafico.series().size(), series);
    const auto vertical = grafico.axes(Qt::Vertical);
    QCOMPARE(vertical.size(), 1);
    QCOMPARE(vertical.front()->titleText(), ejeY);
    const auto horizontal = grafico.axes(Qt::Horizontal);
    QCOMPARE(horizontal.size(), 1);
    QVERIFY(!horizontal.front()->titleText().isEmpty());
    for (QAbstractSeries* s : grafico.series()) {
        if (auto* linea = qobject_cast<QLineSeries*>(s)) {
            QVERIFY(linea->count() > 0 && linea->count() <= 2000);
        } else {
            auto* barras = qobject_cast<QStackedBarSeries*>(s);
            QVERIFY(barras);
            QCOMPARE(barras->count(), 3);  // obligatorios, capacidad, conflicto
            // Every miss of the caches in the run has its cause.
            double fallos = 0;
            // Each bar set is one cause and sum() adds it over the bars, so the total covers the
            // three causes together.
            for (QBarSet* parte : barras->barSets()) fallos += parte->sum();
            int64_t esperados = 0;
            // The RAM is left out. These totals are the session's, so they match the plot only
            // while this run is the only one the session has processed.
            for (Nivel n : {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2})
                esperados += ventana_->sesion().simulador().estadisticas(n).fallos;
            QCOMPARE(static_cast<int64_t>(fallos), esperados);
        }
    }
    if (tipo == 2) {
        // Changing K redraws the plot from the finished run, with no new one started.
        e<QSpinBox>(QStringLiteral("EVentanaK"))->setValue(50);
        QCOMPARE(corrida().grafico().grafico().title(),
                 QStringLiteral("Tasa de aciertos en los últimos 50 pedidos"));
    }
}

void ExperimentosTest::losGraficosSeExportan_data() {
    QTest::addColumn<QString>("formato");
    // formato completes the button's object name, as in "GraficoCorridaPng", and in lower case
    // gives the extension, as in "corrida.png".
    QTest::newRow("png") << QStringLiteral("Png");
    QTest::newRow("svg") << QStringLiteral("Svg");
    QTest::newRow("csv") << QStringLiteral("Csv");
}

void ExperimentosTest::losGraficosSeExportan() {
    QFETCH(QString, formato);
    correr(5000);
    const QString ruta = carpeta_.filePath(QStringLiteral("corrida.") + formato.toLower());
    dialogos_->guardados << ruta;
    e<QPushButton>(QStringLiteral("GraficoCorrida") + formato)->click();
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(u'\n')));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    QVERIFY(bytes.size() > 100);
    if (formato == QLatin1String("Csv")) {
        // The header is the series column followed by the titles of the two axes. The test chose
        // no plot type, so this is the one shown by default, the mean access time.
        QVERIFY(bytes.startsWith("serie,Pedido de la corrida,Tiempo medio de acceso (ciclos)\n"));
    }
}

QTEST_MAIN(ExperimentosTest)
#include "ExperimentosTest.moc"
