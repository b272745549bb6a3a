// The two system settings asked in input boxes: word size and frequency.
#include "Ventana.h"

using namespace piramide;

// The input boxes are answered in advance: a test puts the answers in dialogos_->respuestas,
// presses the button, and then reads what was asked in preguntas and what was told in mensajes.
class AjustesTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void tamPalabra_data();
    void tamPalabra();
    void frecuencia();
};

// An answer without a value stands for a cancelled box. The last two columns are what must hold
// afterwards: the word size in force and whether the simulator was rebuilt.
void AjustesTest::tamPalabra_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<std::optional<QString>>("respuesta");
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<int>("tamPalabra");
    QTest::addColumn<bool>("reconstruida");
    // The word size before each row is 2, so a refused answer leaves 2.
    QTest::newRow("letras") << QString() << std::optional<QString>(QStringLiteral("4a"))
                            << QStringList{QStringLiteral("Valor inválido")} << 2 << false;
    QTest::newRow("signo") << QString() << std::optional<QString>(QStringLiteral("-4"))
                           << QStringList{QStringLiteral("Valor inválido")} << 2 << false;
    // A valid number this time, refused by a rule between levels and not by the reading of the
    // text.
    QTest::newRow("regla entre niveles") << QString() << std::optional<QString>(QStringLiteral("3"))
                                         << QStringList{kReglaSector} << 2 << false;
    QTest::newRow("aceptado") << QString() << std::optional<QString>(QStringLiteral("4"))
                              << QStringList{} << 4 << true;
    // Cancelling keeps the word size of 2, yet the simulator is built again and the results are
    // cleared, without any message.
    QTest::newRow("cancelado reconstruye")
        << QString() << std::optional<QString>() << QStringList{} << 2 << true;
    // The same answer as the accepted row, but now a page is in error: the file mode is chosen
    // without a file. Neither the word size nor the simulator changes.
    QTest::newRow("página inválida")
        << QStringLiteral("RBArchivo") << std::optional<QString>(QStringLiteral("4"))
        << QStringList{kArchivoOrigen} << 2 << false;
}

void AjustesTest::tamPalabra() {
    QFETCH(QString, cambios);
    QFETCH(std::optional<QString>, respuesta);
    QFETCH(QStringList, mensajes);
    QFETCH(int, tamPalabra);
    QFETCH(bool, reconstruida);
    // One request is processed first to have something to lose: afterwards a count of 1 means the
    // simulator was kept, and 0 that it was rebuilt.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    cambiar(cambios);
    // Queued before the press, because the box is asked and answered while the button is being
    // handled.
    dialogos_->respuestas << respuesta;
    pulsar(QStringLiteral("BTamPalabra"));

    QCOMPARE(dialogos_->preguntas.size(), 1);
    QCOMPARE(dialogos_->preguntas[0].titulo, QStringLiteral("Tamaño de palabra del sistema"));
    QCOMPARE(dialogos_->preguntas[0].indicacion, QStringLiteral("Ingrese el valor en Bytes"));
    QCOMPARE(dialogos_->preguntas[0].inicial, QStringLiteral("2"));
    QCOMPARE(dialogos_->mensajes, mensajes);
    QCOMPARE(ventana_->sesion().tamPalabra(), tamPalabra);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), reconstruida ? 0 : 1);
    // The second sign of a rebuild: the access time is emptied with the old simulator, and stays
    // written if nothing was rebuilt.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))).isEmpty(), reconstruida);
    if (tamPalabra == 4) QCOMPARE(ventana_->sesion().rangoDirecciones(), 16777216);
    // The next box starts from the word size in force.
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("x"));
    // The answer "x" is no number, so this press is refused and serves only to see the initial
    // value offered. It is question 1, after question 0 of the first press.
    pulsar(QStringLiteral("BTamPalabra"));
    QCOMPARE(dialogos_->preguntas[1].inicial, QString::number(tamPalabra));
}

void AjustesTest::frecuencia() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    // Kept to tell later whether the disk speed was worked out again with another frequency.
    const QString disco = textoDe(c(QStringLiteral("EVelocidadDisco")));

    // "1e6" equals the current 1000000 as a number, but that notation is not accepted. The
    // message, and not the unchanged value, proves the refusal.
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("1e6"));
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->preguntas[0].titulo, QStringLiteral("Frecuencia de operación del sistema"));
    QCOMPARE(dialogos_->preguntas[0].indicacion,
             QStringLiteral("Ingrese el valor en ciclos por segundo"));
    QCOMPARE(dialogos_->preguntas[0].inicial, QStringLiteral("1000000"));
    QCOMPARE(dialogos_->mensajes, QStringList{QStringLiteral("Valor inválido")});
    QCOMPARE(ventana_->sesion().frecuencia(), 1000000);

    // Refused by a page: stored all the same, not applied, offered next time.
    dialogos_->mensajes.clear();
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("2000000"));
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->mensajes, QStringList{kArchivoOrigen});
    QCOMPARE(ventana_->sesion().frecuencia(), 2000000);
    // Still the one request from the start, and the disk speed is the old one too: the stored
    // frequency has not reached the simulator.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))), disco);

    dialogos_->mensajes.clear();
    // Leaves the file mode, so the pages have no error and the stored 2000000 can be applied.
    cambiar(QStringLiteral("RBAzar"));
    dialogos_->respuestas << std::optional<QString>();  // cancelled: the stored value again
    pulsar(QStringLiteral("BFrecuencia"));
    QCOMPARE(dialogos_->preguntas[2].inicial, QStringLiteral("2000000"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    // Unlike the refusals above, cancelling rebuilds: the count drops from 1 to 0, and the disk
    // speed shown below now follows the stored frequency.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 0);
    const QString nuevaVelocidad = textoDe(c(QStringLiteral("EVelocidadDisco")));
    QVERIFY(nuevaVelocidad != disco);
    // The L2 miss cost is given in cycles, so it does not move with the frequency.
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));

    // A frequency of 0 would divide the disk speed by zero: refused with a message.
    dialogos_->respuestas << std::optional<QString>(QStringLiteral("0"));
    pulsar(QStringLiteral("BFrecuencia"));
    // The list was empty before this press, so the one message belongs to the 0. The disk speed
    // must stay as the 2000000 left it.
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))), nuevaVelocidad);
}

QTEST_MAIN(AjustesTest)
#include "AjustesTest.moc"
