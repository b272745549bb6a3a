// The pages' "Aplicar" buttons: a configuration with errors changes nothing; a valid one
// rebuilds the simulator.
#include "Ventana.h"

using namespace piramide;

// Both tests process a request first, so that there are statistics to keep or to lose, then edit
// fields, press a button and compare the session, the result boxes and the messages.
class AplicarTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void aplicarConErrores_data();
    void aplicarConErrores();
    void aplicarSinErrores_data();
    void aplicarSinErrores();
};

// In cambios a pair such as EL2Vias=3 writes a value, and a name followed by nothing after the
// equals sign empties the box.
void AplicarTest::aplicarConErrores_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QStringList>("mensajes");
    // Fields of three pages are emptied and the RAM page's button is pressed, yet only the two
    // faults of Cache Código are told. The check covers the pages whichever button is pressed, and
    // stops after the first page that fails, once it has told all of that page's faults.
    QTest::newRow("la primera página que falla oculta las siguientes")
        << QStringLiteral("ECodTamanio=;ECodVelocidad=;ERAMTamanio=;EDiscoRPM=")
        << QStringLiteral("BRAMAplicar")
        << QStringList{QStringLiteral("ERROR en Cache Código: falta valor de \"Tamaño\""),
                       QStringLiteral("ERROR en Cache Código: falta valor de \"Velocidad\"")};
    QTest::newRow("regla entre niveles")
        << QStringLiteral("ERAMTamVirtual=128") << QStringLiteral("BGAplicar")
        << QStringList{QStringLiteral("Error general: tamaño de bloque virtual debe ser múltiplo "
                                      "de tamaño de sector de disco")};
    QTest::newRow("archivo sin nombre")
        << QStringLiteral("RBArchivo") << QStringLiteral("BDiscoAplicar")
        << QStringList{kArchivoOrigen};
    // The number of ways counts only with the set-associative type, so both are set. With 3 ways,
    // block size times ways no longer divides the size of the cache.
    QTest::newRow("vías que no dividen")
        << QStringLiteral("CL2Tipo=Asociativa por conjuntos;EL2Vias=3")
        << QStringLiteral("BL2Aplicar")
        << QStringList{QStringLiteral("ERROR en Cache L2: \"Tamaño\" debe ser múltiplo de "
                                      "\"Tamaño de bloque\" x \"Vías\"")};
}

void AplicarTest::aplicarConErrores() {
    QFETCH(QString, cambios);
    QFETCH(QString, boton);
    QFETCH(QStringList, mensajes);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    const QString tiempo = textoDe(c(QStringLiteral("ETiempoAcceso")));
    // Makes sure there is a result on screen; otherwise the later comparison would hold between
    // two empty texts.
    QVERIFY(!tiempo.isEmpty());
    const TConfiguracion antes = ventana_->configuracion();

    cambiar(cambios);
    // Taken after the edits and before the press: the window must still hold exactly these values
    // once the button has been refused.
    const TConfiguracion pedida = ventana_->configuracion();
    pulsar(boton);

    QCOMPARE(dialogos_->mensajes, mensajes);
    // Nothing rebuilt: the statistics and results stay, and so do the values typed.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), tiempo);
    QVERIFY(ventana_->configuracion() == pedida);
    // Proves that the edits did change the configuration, without which the comparison above would
    // say nothing about keeping them.
    QVERIFY(!(pedida == antes));
}

// One row per page button. The edit is the same in every row, in the RAM fields, so each button
// must apply the whole configuration and not just its own page.
void AplicarTest::aplicarSinErrores_data() {
    QTest::addColumn<QString>("boton");
    for (const char* b : {"BGAplicar", "BCodAplicar", "BDatosAplicar", "BL2Aplicar", "BRAMAplicar",
                          "BDiscoAplicar"}) {
        QTest::newRow(b) << QString::fromLatin1(b);
    }
}

void AplicarTest::aplicarSinErrores() {
    QFETCH(QString, boton);
    // The first read finds the code cache empty, which makes it one compulsory miss.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QVERIFY(!textoDe(c(QStringLiteral("ETiempoAcceso"))).isEmpty());
    // The window classifies every cache's misses, in each hierarchy it builds.
    QCOMPARE(ventana_->sesion().simulador().estadisticas(Nivel::CacheCodigo).fallosObligatorios, 1);
    // Kept because this box, unlike the results, must survive the rebuild.
    const QString ecr = textoDe(c(QStringLiteral("ECR")));

    // RAM cycles 2 + 1 + 1: two bytes in four cycles.
    cambiar(QStringLiteral("ERAMCD=2;ERAMCL=1"));
    pulsar(boton);

    QVERIFY2(dialogos_->mensajes.isEmpty(),
             qPrintable(dialogos_->mensajes.join(QLatin1Char('\n'))));
    // The count of 0 shows a new simulator, and the 2 address cycles below that it was built from
    // the values just typed.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 0);
    QCOMPARE(ventana_->sesion().simulador().ram().ciclosDireccion(), 2);
    // Asked again because this is another simulator than the one that served the request: the
    // setting has to be made anew for each.
    QVERIFY(ventana_->sesion().simulador().clasificaFallos());
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QString());
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))), QString());
    // The decimal separator is the session's, so the expected text is put together with it: 2 / 4
    // gives "0,5" or "0.5".
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadRAM"))),
             QStringLiteral("0") + s + QStringLiteral("5 bytes por ciclo"));
    // The stepper still walks the request processed before.
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), ecr);
}

QTEST_MAIN(AplicarTest)
#include "AplicarTest.moc"
