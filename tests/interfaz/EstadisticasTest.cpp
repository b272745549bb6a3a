// The window "Estadísticas": every level's counts since the last assembly, as the engine keeps
// them, rewritten after each request and assembly, beside the main page's results.
#include <QAccessible>
#include <QLabel>
#include <QTableView>

#include "Ventana.h"
#include "interfaz/inspeccion/ModeloEstadisticas.h"
#include "interfaz/inspeccion/VentanaEstadisticas.h"

using namespace piramide;

// Drives the main window as a user would, by choosing options, pressing buttons and issuing
// requests, then reads the statistics window's cells and fields back as text. Expected values come
// from the simulation engine, from the main page or from literals, so the display is checked
// against sources outside the statistics window. Each test opens that window first and acts
// afterwards, which means its contents have to follow the session while it is already on screen.
// Widgets are looked up by object name, so renaming one breaks the lookups here.
class EstadisticasTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    // Qt Test pairs this slot with the test by the _data suffix, and runs the test once for each
    // row it adds.
    void cuentasDelMotor_data();
    void cuentasDelMotor();
    void unArmadoVuelveACero();
    void resultadosComoLaPaginaPrincipal();
    void encabezadosYNombresAccesibles();

  private:
    TVentanaEstadisticas* abrir();
    QString celda(int fila, int columna) const;
};

// Opens the window through the main window's own entry point, then finds it by object name.
TVentanaEstadisticas* EstadisticasTest::abrir() {
    ventana_->mostrarEstadisticas();
    return c<TVentanaEstadisticas>(QStringLiteral("VentanaEstadisticas"));
}

// Reads through the model attached to the view, so it sees the text the table shows. An index
// outside the model also yields an empty string, so a comparison with QString() alone doesn't
// prove that the cell exists.
QString EstadisticasTest::celda(int fila, int columna) const {
    const QAbstractItemModel* m = c<QTableView>(QStringLiteral("TablaEstadisticas"))->model();
    return m->index(fila, columna).data().toString();
}

using M = TModeloEstadisticas;

void EstadisticasTest::cuentasDelMotor_data() {
    QTest::addColumn<QString>("cambios");      // applied with the data cache page's button
    QTest::addColumn<QStringList>("pedidos");  // "kind@address"
    // Row in the table, numbered as in the niveles array of the test: 0 is the code cache, 1 the
    // data cache, 3 the RAM.
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("esperado");
    // The prefixes keep the trailing @, so adding an address completes a request: codigo + "3"
    // gives "Lectura a Cache Código@3".
    const QString codigo = QStringLiteral("Lectura a Cache Código@");
    const QString escribir = QStringLiteral("Escritura a Cache Datos@");
    const QString leerDatos = QStringLiteral("Lectura a Cache Datos@");
    // A second read of the same block hits the code cache: one hit of two reads.
    QTest::newRow("acierto") << QString() << QStringList{codigo + "0", codigo + "3"} << 0
                             << M::col(ColumnaEstadistica::Aciertos) << QStringLiteral("1");
    // Write-back with write allocate: the modified block at line 0 leaves for address 256's.
    QTest::newRow("fallo con post escritura")
        << QStringLiteral(
               "CDatosPolEscAcierto=Post escritura;"
               "CDatosPolEscFallo=Ubicación en escritura")
        << QStringList{escribir + "0", leerDatos + "256"} << 1
        << M::col(ColumnaEstadistica::EscriturasAlInferior) << QStringLiteral("1");
    // The default data cache writes through.
    QTest::newRow("escritura directa")
        << QString() << QStringList{escribir + "0"} << 1
        << M::col(ColumnaEstadistica::EscriturasDirectas) << QStringLiteral("1");
    // The first request finds no page in RAM: a page fault, the disk read once.
    QTest::newRow("fallo de pagina") << QString() << QStringList{codigo + "0"} << 3
                                     << M::col(ColumnaEstadistica::Fallos) << QStringLiteral("1");
}

// Every cell equals the engine's count after each request, and the case's own figure holds.
void EstadisticasTest::cuentasDelMotor() {
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn
    // calls.
    QFETCH(QString, cambios);
    QFETCH(QStringList, pedidos);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, esperado);
    QVERIFY(abrir());
    if (!cambios.isEmpty()) {
        cambiar(cambios);
        pulsar(QStringLiteral("BDatosAplicar"));
        // A message here means the new configuration raised a dialog; stopping now, with its text,
        // keeps the requests from running on a setup the case didn't intend.
        QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('|')));
    }
    // The order is that of the table's rows, since f indexes both; the three caches must stay
    // first for the f < 3 test below.
    const Nivel niveles[] = {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2, Nivel::RAM,
                             Nivel::Disco};
    // Comparing inside the loop, not just at the end, catches a window that skips a refresh
    // between two requests.
    for (const QString& pedido : pedidos) {
        // Splits at the first @: "Escritura a Cache Datos@256" becomes the kind "Escritura a Cache
        // Datos" and the address "256".
        procesar(pedido.section('@', 0, 0), pedido.section('@', 1));
        const TSimulador& sim = ventana_->sesion().simulador();
        for (int f = 0; f < 5; ++f) {
            const EstadisticasNivel& e = sim.estadisticas(niveles[f]);
            // These four must keep the order of adjacent columns starting at Lecturas, because k
            // is added to that column: k = 2 reads Aciertos.
            const int64_t cuentas[] = {e.lecturas, e.escrituras, e.aciertos, e.fallos};
            for (int k = 0; k < 4; ++k)
                QCOMPARE(celda(f, M::col(ColumnaEstadistica::Lecturas) + k),
                         QString::number(cuentas[k]));
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::Reemplazos)),
                     QString::number(e.reemplazos));
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::EscriturasAlInferior)),
                     QString::number(e.escriturasAlInferior));
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::EscriturasDirectas)),
                     QString::number(e.escriturasDirectas));
            // Only caches classify their misses by cause; for RAM and disk the three cells must be
            // blank, not "0".
            const bool cache = f < 3;
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::Obligatorios)),
                     cache ? QString::number(e.fallosObligatorios) : QString());
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::Capacidad)),
                     cache ? QString::number(e.fallosCapacidad) : QString());
            QCOMPARE(celda(f, M::col(ColumnaEstadistica::Conflicto)),
                     cache ? QString::number(e.fallosConflicto) : QString());
        }
    }
    // The loop only proves that window and engine agree; this fixed figure also fails if both are
    // wrong in the same way.
    QCOMPARE(celda(fila, columna), esperado);
}

// The counts start again at every assembly, and the window follows; the hit rate is written
// with the session's separator, and is empty for a level never accessed.
void EstadisticasTest::unArmadoVuelveACero() {
    abrir();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    // Address 0 misses and address 1 hits the block just loaded, so one hit in two reads gives 50
    // %, with two decimals.
    const QString mitad =
        QStringLiteral("50") + QLatin1Char(ventana_->sesion().separador()) + QStringLiteral("00 %");
    QCOMPARE(celda(0, M::col(ColumnaEstadistica::TasaAciertos)), mitad);
    QCOMPARE(celda(0, M::col(ColumnaEstadistica::Lecturas)), QStringLiteral("2"));
    QCOMPARE(celda(1, M::col(ColumnaEstadistica::TasaAciertos)), QString());
    QCOMPARE(c<QLineEdit>(QStringLiteral("RPedidos"))->text(), QStringLiteral("2"));

    // Applies the code cache page with no option changed, so the assembly alone must clear the
    // counts.
    pulsar(QStringLiteral("BCodAplicar"));
    QCOMPARE(celda(0, M::col(ColumnaEstadistica::Lecturas)), QStringLiteral("0"));
    QCOMPARE(celda(0, M::col(ColumnaEstadistica::TasaAciertos)), QString());
}

// The eight results under the main page's captions, with its texts, after a request and after
// a change of frequency.
void EstadisticasTest::resultadosComoLaPaginaPrincipal() {
    abrir();
    // Each name is a key for four widgets: for "EFalloL2", the main page's field and its caption
    // "LEFalloL2", and here "REFalloL2" and "LREFalloL2".
    const QStringList campos = {"ETiempoAcceso", "EFalloL2",       "EFalloRAM",
                                "EFrecuenciaL2", "EFrecuenciaRAM", "EFalloDisco",
                                "EVelocidadRAM", "EVelocidadDisco"};
    auto* ventanaEst = c<TVentanaEstadisticas>(QStringLiteral("VentanaEstadisticas"));
    // Reads both windows afresh at each call, so the same check serves before any request, after
    // one and after the frequency change.
    const auto comparar = [&]() {
        for (const QString& campo : campos) {
            auto* mio = ventanaEst->findChild<QLineEdit*>(QStringLiteral("R") + campo);
            QVERIFY2(mio, qPrintable(campo));
            QVERIFY(mio->isReadOnly());
            QCOMPARE(mio->text(), textoDe(c(campo)));
            auto* rotulo = ventanaEst->findChild<QLabel*>(QStringLiteral("LR") + campo);
            QCOMPARE(rotulo->text(), textoDe(c(QStringLiteral("L") + campo)));
            QCOMPARE(mio->accessibleName(), rotulo->text());
        }
    };
    comparar();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    // Without this, the comparison that follows could pass with the access time blank in both
    // places.
    QVERIFY(!textoDe(c(QStringLiteral("ETiempoAcceso"))).isEmpty());
    comparar();
    // The answer is queued before the button is pressed, because the press asks for the frequency
    // and takes it from here.
    dialogos_->respuestas << QStringLiteral("2000000");
    pulsar(QStringLiteral("BFrecuencia"));
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('|')));
    comparar();
}

void EstadisticasTest::encabezadosYNombresAccesibles() {
    TVentanaEstadisticas* v = abrir();
    QCOMPARE(v->accessibleName(), QStringLiteral("Estadísticas"));
    auto* tabla = c<QTableView>(QStringLiteral("TablaEstadisticas"));
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(tabla);
    // The null check comes first, so a table with no accessible interface fails the test instead
    // of crashing it.
    QVERIFY(acc && acc->tableInterface());
    QVERIFY(!acc->text(QAccessible::Name).isEmpty());
    // The order matters as much as the wording: each title is compared with the column at its own
    // position.
    const QStringList columnas = {"Lecturas",
                                  "Escrituras",
                                  "Aciertos",
                                  "Fallos",
                                  "Tasa de aciertos",
                                  "Reemplazos",
                                  "Escrituras al inferior",
                                  "Escrituras directas",
                                  "Obligatorios",
                                  "Capacidad",
                                  "Conflicto"};
    // Checked before the loop, so an extra column fails here although the loop would never reach
    // it.
    QCOMPARE(acc->tableInterface()->columnCount(), columnas.size());
    for (int k = 0; k < columnas.size(); ++k)
        QCOMPARE(acc->tableInterface()->columnDescription(k), columnas[k]);
    const QStringList filas = {"Cache Código", "Cache Datos", "Cache L2", "RAM", "Disco"};
    for (int f = 0; f < filas.size(); ++f)
        QCOMPARE(acc->tableInterface()->rowDescription(f), filas[f]);
    // Goes through the line edits found in the window, not a fixed list, so a field added later
    // without an accessible name fails and is reported by its object name.
    for (QLineEdit* campo : v->findChildren<QLineEdit*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(campo);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(campo->objectName()));
    }
    QCOMPARE(c<QLabel>(QStringLiteral("LTablaEstadisticas"))->buddy(), tabla);
}

QTEST_MAIN(EstadisticasTest)
#include "EstadisticasTest.moc"
