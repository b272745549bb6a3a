// Stepping through a request's cycles from the main page.
#include "Ventana.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

// Drives the stepping controls of the main page as a user would and checks the counters, the
// description and the warning they leave behind. A test processes a request, types a step into
// ECantCiclos, leaves the field through salirDe and presses BAvanzar or BRetroceder; ECA then
// holds the cycles walked and ECR those still left. A code read at 0 on a new window takes 7029
// cycles, so the two counters add up to 7029 along that request. That figure belongs to the first
// request after start, so the tests depend on the base class building a new window for each of
// them.
class PasosVentanaTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void pasosDesdeLaVentana();
    void pasosSobreMilesDeMillonesDeCiclos();
    // Qt Test calls the _data function first and then runs its twin once per row, with init and
    // cleanup around each row, so a row starts with no position or messages from the one before.
    void pasosAviso_data();
    void pasosAviso();
    void cantidadCiclosInvalida_data();
    void cantidadCiclosInvalida();
    void modoPorPedidoConservaPosicion();
    void contadoresMuestranDiezCifras_data();
    void contadoresMuestranDiezCifras();
};

void PasosVentanaTest::pasosDesdeLaVentana() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));
    const QString primero = textoDe(c(QStringLiteral("Memo1")));
    QVERIFY(!primero.isEmpty());
    // The code cache receives the request: its frame is lit.
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().pixel(104, 80), kRojo);

    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("100"));
    // The step is checked only once the field has lost focus, so a step typed for use is followed
    // by salirDe before the next press.
    salirDe(QStringLiteral("ECantCiclos"));
    QCOMPARE(ventana_->ciclosPorPaso(), 100);
    pulsar(QStringLiteral("BAvanzar"));
    pulsar(QStringLiteral("BAvanzar"));
    // 1 + 2 * 100 = 201 cycles walked, and 7029 - 201 = 6828 left.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("201"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("6828"));
    pulsar(QStringLiteral("BRetroceder"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("101"));

    // Back past the start stops at the first cycle (after the warning for a long press).
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("5000"));
    salirDe(QStringLiteral("ECantCiclos"));
    pulsar(QStringLiteral("BRetroceder"));
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("Esta operación demorará unos segundos...")});
    // Cleared so that the isEmpty check at the end sees only what the press with step 0 might
    // show.
    dialogos_->mensajes.clear();
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    // Going back 5000 from 101 would be negative; the position is held at 1 and not at 0, so ECR
    // returns to 7028, not 7029.
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));

    // 0 per press does nothing at all.
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("0"));
    salirDe(QStringLiteral("ECantCiclos"));
    const QString memo = textoDe(c(QStringLiteral("Memo1")));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), memo);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

// A page of 16777216 words read at 1000 cycles a word and written back: a timeline of more
// than 2^32 cycles, which the fields count and show whole.
void PasosVentanaTest::pasosSobreMilesDeMillonesDeCiclos() {
    cambiar(QStringLiteral("ERAMTamVirtual=16777216;ERAMCL=1000"));
    pulsar(QStringLiteral("BRAMAplicar"));
    // The sizes must be accepted before any request counts; a refusal would show up as a message,
    // and the joined text tells which.
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(QLatin1Char('|'))));
    // The write has to come first, since it is what makes page 0 need writing back. Address
    // 16777216 is the first word after that page (0 to 16777215), so reading it asks for another
    // page.
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("0"));
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("16777216"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    const int64_t total = ventana_->visualizador().ciclosRestantes();
    // The int64_t factor makes the whole product 64 bits wide; in plain int it would overflow. A
    // total above 4000000001 also guarantees that the two presses below stop before the last
    // cycle.
    QVERIFY(total > int64_t{4} * 1000 * 1000 * 1000 + 1);
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(total));

    // 2000000000 still fits a signed 32-bit int, but two presses reach 4000000000, past its limit
    // of 2147483647, so the position needs a wider count than the step.
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("2000000000"));
    salirDe(QStringLiteral("ECantCiclos"));
    pulsar(QStringLiteral("BAvanzar"));
    dialogos_->mensajes.clear();  // the warning of a long press
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("4000000000"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(total - 4000000000));
    QVERIFY(!textoDe(c(QStringLiteral("Memo1"))).isEmpty());
}

// The limit is tried on both sides: 500 cycles pass in silence and 501 is the first step that
// warns.
void PasosVentanaTest::pasosAviso_data() {
    QTest::addColumn<QString>("ciclos");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("500") << QStringLiteral("500") << false;
    QTest::newRow("501") << QStringLiteral("501") << true;
    QTest::newRow("más que el pedido entero") << QStringLiteral("100000") << true;
}

void PasosVentanaTest::pasosAviso() {
    QFETCH(QString, ciclos);
    QFETCH(bool, aviso);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(ciclos);
    salirDe(QStringLiteral("ECantCiclos"));
    QString memoAlAvisar;
    QString ecaAlAvisar;
    // The hook runs while the message is being shown and keeps what the window displays at that
    // moment; after pulsar returns, the memo and ECA have already moved on. It holds locals by
    // reference, so it may fire only while this function is running.
    dialogos_->alMostrar = [&](const QString&) {
        memoAlAvisar = textoDe(c(QStringLiteral("Memo1")));
        ecaAlAvisar = textoDe(c(QStringLiteral("ECA")));
    };
    pulsar(QStringLiteral("BAvanzar"));
    const qint64 n = ciclos.toLongLong();
    if (aviso) {
        QCOMPARE(dialogos_->mensajes,
                 QStringList{QStringLiteral("Esta operación demorará unos segundos...")});
        // The waiting text is already in place when the message appears, and ECA still at 0 shows
        // that the steps are taken afterwards.
        QCOMPARE(memoAlAvisar, QStringLiteral("ESPERE............"));
        QCOMPARE(ecaAlAvisar, QStringLiteral("0"));
    } else {
        QVERIFY(dialogos_->mensajes.isEmpty());
    }
    // The position is clamped to the request: 501 gives 501 and 6528, while 100000 gives 7029 and
    // 0.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QString::number(qMin<qint64>(n, 7029)));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(qMax<qint64>(7029 - n, 0)));
    if (n > 7029) {
        QCOMPARE(textoDe(c(QStringLiteral("Memo1"))),
                 QStringLiteral("ATENCION DEL PEDIDO FINALIZADA"));
    }
}

void PasosVentanaTest::cantidadCiclosInvalida_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("vacío") << QString();
    QTest::newRow("demasiado grande") << QStringLiteral("99999999999");
}

void PasosVentanaTest::cantidadCiclosInvalida() {
    QFETCH(QString, texto);
    // A valid 7 goes in first so that a rejected text can be told from a reset: the step must
    // still be 7 at the end.
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QStringLiteral("7"));
    salirDe(QStringLiteral("ECantCiclos"));
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(texto);
    salirDe(QStringLiteral("ECantCiclos"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    // An empty text is contained in any string, so for that row the message count and the kept
    // step carry the check.
    QVERIFY(dialogos_->mensajes.first().contains(texto));
    QCOMPARE(ventana_->ciclosPorPaso(), 7);
}

void PasosVentanaTest::modoPorPedidoConservaPosicion() {
    // The controls that only make sense when walking cycle by cycle; they are switched off and on
    // together.
    const QStringList ocho = {QStringLiteral("LECantCiclos"), QStringLiteral("LECA"),
                              QStringLiteral("LECR"),         QStringLiteral("ECantCiclos"),
                              QStringLiteral("ECA"),          QStringLiteral("ECR"),
                              QStringLiteral("BRetroceder"),  QStringLiteral("BAvanzar")};
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    pulsar(QStringLiteral("BAvanzar"));

    QTest::mouseClick(c(QStringLiteral("RadioButton1")), Qt::LeftButton);
    for (const QString& nombre : ocho) QVERIFY2(!c(nombre)->isEnabled(), qPrintable(nombre));
    QVERIFY(c(QStringLiteral("Button1"))->isEnabled());
    // Changing the mode leaves the counters as they were after two presses: 2 walked, 7029 - 2 =
    // 7027 left.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("2"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7027"));

    // Requests are still processed in this mode.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("3"));

    QTest::mouseClick(c(QStringLiteral("RadioButton2")), Qt::LeftButton);
    for (const QString& nombre : ocho) QVERIFY2(c(nombre)->isEnabled(), qPrintable(nombre));
    // The counters now belong to the request processed while stepping was off: 3 cycles, none
    // walked yet, so one press gives 1 and 2.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("2"));
}

void PasosVentanaTest::contadoresMuestranDiezCifras_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("numero");
    for (const char* campo : {"ECantCiclos", "ECA", "ECR"}) {
        QTest::addRow("%s, el mayor entero", campo)
            << QString::fromLatin1(campo) << QStringLiteral("2147483647");
        QTest::addRow("%s, ocho cifras", campo)
            << QString::fromLatin1(campo) << QStringLiteral("20000001");
        // This number is above the int range and is never applied as a step; it is only text to be
        // measured.
        QTest::addRow("%s, diez cifras anchas", campo)
            << QString::fromLatin1(campo) << QStringLiteral("8888888888");
    }
}

// The counters of a long request and the cycles per press show the whole number, at the
// designed size and at the smallest the window allows; the group keeps the diagram's width.
void PasosVentanaTest::contadoresMuestranDiezCifras() {
    QFETCH(QString, campo);
    QFETCH(QString, numero);
    auto* caja = c<QLineEdit>(campo);
    caja->setText(numero);
    for (const QSize tamanio : {QSize(702, 547), ventana_->minimumSize()}) {
        ventana_->resize(tamanio);
        // The resize reaches the children through layout events, so these must be handled before
        // any width is measured.
        QApplication::processEvents();
        QVERIFY2(muestraTodo(caja),
                 qPrintable(QStringLiteral("%1 mide %2").arg(campo).arg(caja->width())));
        QCOMPARE(textoDe(caja), numero);
        const QWidget* grupo = c(QStringLiteral("GPropiedades"));
        QVERIFY(grupo->isAncestorOf(caja));
        QCOMPARE(grupo->width(), c(QStringLiteral("Image1"))->width());
        // geometry() is given in the coordinates of the box's parent, so this comparison needs the
        // group to be that direct parent.
        QVERIFY(grupo->rect().contains(caja->geometry()));
    }
}

// Creates the QApplication and runs the private slots. The .moc include after it is needed because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(PasosVentanaTest)
#include "PasosVentanaTest.moc"
