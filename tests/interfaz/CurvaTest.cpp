// The "Curva de fallos" tab over the main window: its curves against the library's family over
// the same configuration and requests, the knees marked, cancelling, and what it refuses before
// starting.
#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXYSeries>

#include "Ventana.h"
#include "barrido/FamiliaCurvas.h"
#include "interfaz/comunes/Grafico.h"
#include "interfaz/experimentos/PestanaCurva.h"

using namespace piramide;

namespace {

// In milliseconds: QSignalSpy::wait returns as soon as the signal arrives, so the full minute is
// spent only when curvasCerradas never comes.
constexpr int kEspera = 60000;

}  // namespace

// Each slot calls abrir() first, because pestana_ is null until then and both p() and correr() go
// through it. The tests compare what the tab holds and draws with a result computed here, or with
// what the tab shows after a refusal or a cancel.
class CurvaTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void lasCurvasSonLasDeLaBiblioteca();
    void loMalEscritoNoEmpiezaNada_data();
    void loMalEscritoNoEmpiezaNada();
    void cancelarNoEmpiezaOtraCurva();

  private:
    // Looks a control up by object name and type, and gives null when no child matches both.
    // Callers use the result at once, so the names in the tests must stay equal to those the tab
    // sets.
    template <typename T = QWidget>
    T* p(const QString& nombre) const {
        return pestana_->findChild<T*>(nombre);
    }
    // Qt::Window makes the tab a top-level window even with a parent, which gives it an exposure
    // of its own to wait for before the mouse clicks.
    void abrir() {
        pestana_ = new TPestanaCurva(*ventana_, ventana_.get());
        pestana_->setWindowFlag(Qt::Window);
        pestana_->resize(1000, 700);
        pestana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(pestana_));
    }
    // The spy is built before the click so that a signal sent early is still recorded. True means
    // that the click started a run, the run closed in time and the tab no longer reports itself as
    // running.
    bool correr() {
        QSignalSpy cerrado(pestana_, &TPestanaCurva::curvasCerradas);
        QTest::mouseClick(p<QPushButton>(QStringLiteral("BIniciarCurva")), Qt::LeftButton);
        // A refused start sends no closing signal to wait for, so it fails here instead of after
        // kEspera.
        if (!pestana_->corriendo()) return false;
        return cerrado.wait(kEspera) && !pestana_->corriendo();
    }

    TPestanaCurva* pestana_ = nullptr;
    QTemporaryDir carpeta_;
};

// A data cache over a loaded file that loops over 300 data words: each curve is the library's,
// point by point, and its knees are marked.
void CurvaTest::lasCurvasSonLasDeLaBiblioteca() {
    abrir();
    const QString ruta = carpeta_.filePath(QStringLiteral("bucle.txt"));
    {
        // The inner block destroys the QFile, which flushes and closes it, before the window and
        // TTrazaCorridas read the same path.
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // Writes 3000 lines: addresses 4000 to 4299, ten times over, so from the second pass on
        // each address has been asked for before.
        for (int vuelta = 0; vuelta < 10; ++vuelta) {
            for (int d = 0; d < 300; ++d)
                archivo.write(QStringLiteral("2 %1\n").arg(4000 + d).toUtf8());
        }
    }
    dialogos_->archivos << ruta;
    cambiar(QStringLiteral("RBArchivo"));
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->mensajes, QStringList());
    // The range 64..1024*2 stands for the five sizes 64, 128, 256, 512 and 1024. Switching off
    // boxes 1 and 3 leaves associativities 0, 2 and 4; both choices are repeated by hand in the
    // call to correrFamilia.
    cambiarControles(*pestana_, QStringLiteral("CCacheCurva=Cache Datos;ETamaniosCurva=64..1024*2;"
                                               "RBCurvaArchivo=1;CHCurva1=0;CHCurva3=0"));
    QVERIFY(correr());
    QVERIFY(dialogos_->mensajes.isEmpty());

    // The expected family starts from the window's own configuration, word size and frequency, so
    // a difference can only come from how the curves are run.
    TArchivoConfiguracion base;
    base.configuracion = ventana_->configuracion();
    base.tamPalabra = ventana_->sesion().tamPalabra();
    base.frecuencia = ventana_->sesion().frecuencia();
    TTrazaCorridas traza(ruta.toStdString());
    TCorridaBarrido corrida;
    // Only the address is stored, so traza has to outlive the call to correrFamilia.
    corrida.traza = &traza;
    corrida.semilla = 1;
    const std::vector<TAsociatividadCurva> elegidas = {
        asociatividadesUsuales()[0], asociatividadesUsuales()[2], asociatividadesUsuales()[4]};
    const TResultadoFamilia esperada = correrFamilia(
        base, Nivel::CacheDatos, {"64", "128", "256", "512", "1024"}, elegidas, corrida, 2);
    QVERIFY(!esperada.error);
    // Checked before the loop, which indexes the tab's curves with the expected ones' positions.
    QCOMPARE(pestana_->curvas().size(), esperada.curvas.size());
    const QList<QAbstractSeries*> series = pestana_->grafico().grafico().series();
    size_t conCodos = 0;
    for (size_t k = 0; k < esperada.curvas.size(); ++k) {
        const TCurvaFamilia& e = esperada.curvas[k];
        const TCurvaFamilia& d = pestana_->curvas()[k];
        QCOMPARE(d.nombre, e.nombre);
        QCOMPARE(d.codos, e.codos);
        conCodos += e.codos.size();
        QCOMPARE(d.puntos.size(), e.puntos.size());
        // The chart's series follow the order of the curves: series k is the line of curve k, and
        // the knees come after all of them.
        auto* linea = qobject_cast<QXYSeries*>(series[static_cast<qsizetype>(k)]);
        QVERIFY(linea);
        QCOMPARE(linea->name(), QString::fromStdString(e.nombre));
        QCOMPARE(linea->count(), static_cast<int>(e.puntos.size()));
        for (size_t i = 0; i < e.puntos.size(); ++i) {
            QCOMPARE(d.puntos[i].medidas, e.puntos[i].medidas);
            // The chart draws percentages while tasaFallos gives a fraction: a rate of 0.25 has to
            // be plotted at 25.
            QCOMPARE(linea->at(static_cast<int>(i)).y(), 100.0 * tasaFallos(e.puntos[i].medidas));
        }
    }
    // The loop gives the curves a knee, marked without a line.
    QVERIFY(conCodos > 0);
    auto* codos = qobject_cast<QScatterSeries*>(series.back());
    QVERIFY(codos);
    QCOMPARE(codos->name(), QStringLiteral("Codos"));
    // One marker for each knee, summed over the three curves in a single series.
    QCOMPARE(static_cast<size_t>(codos->count()), conCodos);
    QVERIFY(p<QLabel>(QStringLiteral("LNotasCurva"))->text().contains(QStringLiteral("codos en")));
    // The bar ends at the number of associativities chosen, three here.
    QCOMPARE(p<QProgressBar>(QStringLiteral("PBCurva"))->value(), 3);
}

// Each row is a change made to a newly opened tab and the start of the message it must cause. The
// first row gives a range without its end and checks only the "Curva" prefix; the last one asks
// for the loaded file when this test has loaded none.
void CurvaTest::loMalEscritoNoEmpiezaNada_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("tamaños") << QStringLiteral("ETamaniosCurva=64..") << QStringLiteral("Curva");
    QTest::newRow("ninguna asociatividad")
        << QStringLiteral("CHCurva0=0;CHCurva1=0;CHCurva2=0;CHCurva3=0;CHCurva4=0")
        << QStringLiteral("Curva: elija al menos una asociatividad");
    QTest::newRow("semilla") << QStringLiteral("ESemillaCurva=x")
                             << QStringLiteral("Semilla inválida");
    QTest::newRow("cantidad") << QStringLiteral("ECantidadCurva=0")
                              << QStringLiteral("Cantidad de pedidos inválida");
    QTest::newRow("sin archivo") << QStringLiteral("RBCurvaArchivo")
                                 << QStringLiteral("No hay archivo de pedidos cargado");
}

void CurvaTest::loMalEscritoNoEmpiezaNada() {
    abrir();
    QFETCH(QString, cambios);
    QFETCH(QString, mensaje);
    cambiarControles(*pestana_, cambios);
    // Called directly rather than through the button, so that the refusal can be read from the
    // returned value as well.
    QVERIFY(!pestana_->iniciar());
    QVERIFY(!pestana_->corriendo());
    // Exactly one box, which also makes front() valid on the next line.
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QVERIFY2(dialogos_->mensajes.front().startsWith(mensaje),
             qPrintable(dialogos_->mensajes.front()));
    QVERIFY(pestana_->grafico().vacio());
}

void CurvaTest::cancelarNoEmpiezaOtraCurva() {
    abrir();
    // Long enough that the first curve is still running when "Cancelar" is pressed.
    cambiarControles(*pestana_,
                     QStringLiteral("ECantidadCurva=50000000;ETamaniosCurva=64..65536*2"));
    // Listening has to begin before iniciar(), or a quick closing signal would be missed.
    QSignalSpy cerrado(pestana_, &TPestanaCurva::curvasCerradas);
    QVERIFY(pestana_->iniciar());
    // While a run is on, the start button is disabled, so a second run cannot be started over it;
    // it must be enabled again once the signal has come.
    QVERIFY(!p<QPushButton>(QStringLiteral("BIniciarCurva"))->isEnabled());
    QTest::mouseClick(p<QPushButton>(QStringLiteral("BCancelarCurva")), Qt::LeftButton);
    QVERIFY(cerrado.wait(kEspera));
    QVERIFY(!pestana_->corriendo());
    // Fewer curves than associativities on offer: cancelling stops the remaining ones instead of
    // only the one being run.
    QVERIFY(pestana_->curvas().size() < asociatividadesUsuales().size());
    QVERIFY(p<QPushButton>(QStringLiteral("BIniciarCurva"))->isEnabled());
    QVERIFY(
        p<QLabel>(QStringLiteral("LTiemposCurva"))->text().endsWith(QStringLiteral("cancelado")));
}

QTEST_MAIN(CurvaTest)
#include "CurvaTest.moc"
