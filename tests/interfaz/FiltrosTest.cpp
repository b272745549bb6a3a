// The keys the boxes and lists let through.
#include <QAbstractItemView>
#include <QClipboard>

#include "Ventana.h"

using namespace piramide;

// Sends real key events to the window's number boxes and drop-down lists and checks what each
// control holds afterwards. Qt Test runs a slot once for each row that its _data partner adds, so
// the tables name the controls and the slots hold the checks. The boxes must keep digits and drop
// other characters, by typing or by pasting; the lists must ignore letters, Backspace and the
// blank but still obey the arrows. The controls are looked up by object name in the window that
// the base class provides.
class FiltrosTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void filtroNumerico_data();
    void filtroNumerico();
    void filtroNumericoEdicionYPegado();
    void filtroListas_data();
    void filtroListas();
};

void FiltrosTest::filtroNumerico_data() {
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("filtrada");
    // The row takes the name of its box, so a failure says which box let a key through.
    for (const char* caja :
         {"ECodVias",        "ECodTamanio",     "ECodTamBloque", "ECodVelocidad", "EDatosVias",
          "EDatosTamanio",   "EDatosVelocidad", "EL2Vias",       "EL2Tamanio",    "EL2Velocidad",
          "ERAMTamanio",     "ERAMTamVirtual",  "ERAMCD",        "ERAMCL",        "ERAMCE",
          "EDiscoTamSector", "EDiscoSectores",  "EDiscoPistas",  "EDiscoCaras",   "EDiscoRPM",
          "EGInicio",        "EGIncremento",    "EDir",          "ECantCiclos"}) {
        QTest::newRow(caja) << QString::fromLatin1(caja) << true;
    }
    // The control case: this box must keep the same keys whole, which also shows that the keys do
    // arrive and that the filter is not on every box.
    QTest::newRow("EGArchivo") << QStringLiteral("EGArchivo") << false;
}

void FiltrosTest::filtroNumerico() {
    QFETCH(QString, caja);
    QFETCH(bool, filtrada);
    cambiar(QStringLiteral("RBArchivo"));
    auto* campo = c<QLineEdit>(caja);
    campo->setEnabled(true);  // typing is what is tested here, whatever the mode
    campo->setText(QStringLiteral("1"));
    mostrarPagina(campo);
    campo->setFocus();
    // The cursor goes after the "1" with nothing selected; a selection would be replaced by the
    // first key typed.
    campo->end(false);
    // Only 2 and 3 are digits, so a filtered box goes from "1" to "123", the other to "12a-, 3.x".
    // Backspace then takes one character from either.
    QTest::keyClicks(campo, QStringLiteral("2a-, 3.x"));
    QCOMPARE(campo->text(), filtrada ? QStringLiteral("123") : QStringLiteral("12a-, 3.x"));
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), filtrada ? QStringLiteral("12") : QStringLiteral("12a-, 3."));
}

// Editing keys keep working, and text that reaches the box by other ways than typing is
// filtered too.
void FiltrosTest::filtroNumericoEdicionYPegado() {
    auto* campo = c<QLineEdit>(QStringLiteral("EDir"));
    campo->setFocus();
    campo->setText(QStringLiteral("1234"));
    campo->setCursorPosition(0);
    QTest::keyClick(campo, Qt::Key_Delete);
    QCOMPARE(campo->text(), QStringLiteral("234"));
    QTest::keyClick(campo, Qt::Key_Right);
    // After Delete left "234" and Right moved past the 2, the 9 lands between 2 and 3: "2934".
    QTest::keyClick(campo, Qt::Key_9);
    QCOMPARE(campo->text(), QStringLiteral("2934"));
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), QStringLiteral("293"));

    QApplication::clipboard()->setText(QStringLiteral("-5"));
    // A text with one bad character is refused whole, not stripped: keeping the digits of "-5"
    // would give "2935".
    campo->paste();
    QCOMPARE(campo->text(), QStringLiteral("293"));
    QApplication::clipboard()->setText(QStringLiteral("4e2"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("293"));
    campo->insert(QStringLiteral(" 7"));
    QCOMPARE(campo->text(), QStringLiteral("293"));
    QApplication::clipboard()->setText(QStringLiteral("56"));
    campo->paste();
    QCOMPARE(campo->text(), QStringLiteral("29356"));
}

void FiltrosTest::filtroListas_data() {
    QTest::addColumn<QString>("lista");
    for (const char* lista :
         {"CCodTipo", "CCodPolReemplazo", "CDatosTipo", "CDatosPolReemplazo", "CDatosPolEscAcierto",
          "CDatosPolEscFallo", "CL2Tipo", "CL2PolReemplazo", "CL2PolEscAcierto", "CL2PolEscFallo",
          "CRAMTipo", "CRAMBus", "CDiscoBus", "CPCC", "CPCD", "CPL", "CPE", "CGRepeticion",
          "CTipoPedido"}) {
        QTest::newRow(lista) << QString::fromLatin1(lista);
    }
}

void FiltrosTest::filtroListas() {
    QFETCH(QString, lista);
    auto* combo = c<QComboBox>(lista);
    combo->setEnabled(true);
    mostrarPagina(combo);
    combo->setFocus();
    const QString antes = combo->currentText();
    // A copy taken before any key, compared after the open list has been typed into and closed.
    const TConfiguracion configuracion = ventana_->configuracion();
    // Every character that begins an item would otherwise jump to it.
    // Initials of other items first: one that matched would already move the list.
    QString teclas;
    for (const QString& item : itemsDe(combo)) {
        if (item.front() != antes.front()) teclas += item.front();
    }
    // With items starting A, B and C and A current, the keys are B, C, A. The items and the
    // current text must not be empty, because front() needs a character.
    teclas += antes.front();
    for (const QChar tecla : teclas) {
        QTest::keyClicks(combo, QString(tecla));
        // Checked after each key, so a jump away cannot be hidden by a later jump back.
        QCOMPARE(combo->currentText(), antes);
    }
    // Backspace and the blank are characters too; the blank would open the list.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Space);
    QVERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), antes);

    // Nor does the open list search as it is typed into.
    combo->showPopup();
    QAbstractItemView* vista = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(vista->window()));
    for (const QChar tecla : teclas) QTest::keyClicks(vista, QString(tecla));
    // Return accepts the highlighted item, so a highlight moved by the typing would show up as a
    // changed text.
    QTest::keyClick(vista, Qt::Key_Return);
    QCOMPARE(combo->currentText(), antes);
    QVERIFY(ventana_->configuracion() == configuracion);

    // Choosing with the arrows still works.
    QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(combo->currentText() != antes);
}

QTEST_MAIN(FiltrosTest)
#include "FiltrosTest.moc"
