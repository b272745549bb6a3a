// The rules that tie the configuration pages' controls together, and their defaults.
#include "Ventana.h"

using namespace piramide;

// Checks how a change in one control of the configuration pages enables, fills or limits others,
// and what the buttons for default values restore. Most tests are tables: a data function lists
// the changes and the state expected, and the test plays them through cambiar(), which takes
// "control=text" items separated by semicolons. The order of those items matters, because a rule
// reacts to the change from the previous state. Disabled controls are expected to keep their text,
// so many checks read the text and the enabled state separately.
class ReglasPaginasTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void reglaOrganizacion_data();
    void reglaOrganizacion();
    void bloqueCompartido_data();
    void bloqueCompartido();
    void reglaBus_data();
    void reglaBus();
    void reglaTipoRAM_data();
    void reglaTipoRAM();
    void porcentajes_data();
    void porcentajes();
    void modosGenerador_data();
    void modosGenerador();
    void predeterminados_data();
    void predeterminados();
    void predeterminadosGeneradorConservaArchivo();
};

// Three caches by three organisations make nine rows. The ways only make sense for a set
// associative cache, and a replacement policy needs a choice of block, which direct mapping never
// gives; hence the pairs true/true, false/true and false/false.
void ReglasPaginasTest::reglaOrganizacion_data() {
    QTest::addColumn<QString>("prefijo");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("vias");
    QTest::addColumn<bool>("reemplazo");
    for (const char* p : {"Cod", "Datos", "L2"}) {
        QTest::addRow("%s conjuntos", p)
            << QString::fromLatin1(p) << QStringLiteral("Asociativa por conjuntos") << true << true;
        QTest::addRow("%s total", p)
            << QString::fromLatin1(p) << QStringLiteral("Asociativa total") << false << true;
        QTest::addRow("%s directo", p)
            << QString::fromLatin1(p) << QStringLiteral("Mapeo directo") << false << false;
    }
}

void ReglasPaginasTest::reglaOrganizacion() {
    QFETCH(QString, prefijo);
    QFETCH(QString, tipo);
    QFETCH(bool, vias);
    QFETCH(bool, reemplazo);
    // The prefix builds the object names: "Cod" gives ECodVias and CCodPolReemplazo, and an "L" in
    // front gives their labels. The names in the interface have to keep this pattern.
    const QString campoVias = QStringLiteral("E%1Vias").arg(prefijo);
    const QString listaReemplazo = QStringLiteral("C%1PolReemplazo").arg(prefijo);
    // Start from the other extreme, with texts that must survive being disabled.
    cambiar(QStringLiteral("C%1Tipo=Asociativa por conjuntos;%2=4;%3=Aleatoria")
                .arg(prefijo, campoVias, listaReemplazo));
    // When the type under test is the one already set, the test passes through direct mapping
    // first. Otherwise the last change would change nothing, and the controls would be enabled
    // from before and not through the rule.
    if (tipo == QLatin1String("Asociativa por conjuntos")) {
        cambiar(QStringLiteral("C%1Tipo=Mapeo directo").arg(prefijo));
    }
    cambiar(QStringLiteral("C%1Tipo=%2").arg(prefijo, tipo));

    QCOMPARE(c(campoVias)->isEnabled(), vias);
    QCOMPARE(c(QStringLiteral("L") + campoVias)->isEnabled(), vias);
    QCOMPARE(c(listaReemplazo)->isEnabled(), reemplazo);
    QCOMPARE(c(QStringLiteral("L") + listaReemplazo)->isEnabled(), reemplazo);
    // Checked in every row, also where the controls are disabled: the rule may switch them off but
    // must not reset them.
    QCOMPARE(textoDe(c(campoVias)), QStringLiteral("4"));
    QCOMPARE(textoDe(c(listaReemplazo)), QStringLiteral("Aleatoria"));
    // The code cache's write policies stay out of reach whatever the organisation.
    QVERIFY(!c(QStringLiteral("CCodPolEscAcierto"))->isEnabled());
    QVERIFY(c(QStringLiteral("CDatosPolEscAcierto"))->isEnabled());
}

void ReglasPaginasTest::bloqueCompartido_data() {
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("busMostrado");
    QTest::addColumn<QString>("busDespues");
    // Each box is wired on its own; which widths and texts follow is the record's rule, whose
    // cases are the configuration library's tests.
    for (const char* caja : {"ECodTamBloque", "EDatosTamBloque", "EL2TamBloque"}) {
        QTest::addRow("%s, cuarto bloque", caja)
            << QString::fromLatin1(caja) << QStringLiteral("Cuarto bloque")
            << QStringLiteral("Un bloque");
    }
    QTest::addRow("medio bloque") << QStringLiteral("EDatosTamBloque")
                                  << QStringLiteral("Medio bloque") << QStringLiteral("Medio bloque");
}

// The three block size boxes act as one value: typing in any of them has to update the other two
// and the list of bus widths. The test types key by key, because the rule runs at each change and
// the text in between, "1" on the way to "16", has effects of its own.
void ReglasPaginasTest::bloqueCompartido() {
    QFETCH(QString, caja);
    QFETCH(QString, busMostrado);
    QFETCH(QString, busDespues);
    const QStringList cajas = {QStringLiteral("ECodTamBloque"), QStringLiteral("EDatosTamBloque"),
                               QStringLiteral("EL2TamBloque")};
    const QStringList tres = {QStringLiteral("Un bloque"), QStringLiteral("Medio bloque"),
                              QStringLiteral("Cuarto bloque")};
    auto* bus = c<QComboBox>(QStringLiteral("CRAMBus"));
    cambiar(QStringLiteral("CRAMBus=") + busMostrado);

    auto* campo = c<QLineEdit>(caja);
    // The box may be on a page that is not showing, and a hidden widget does not receive the
    // focus.
    mostrarPagina(campo);
    campo->setFocus();
    // Selecting everything lets one Backspace empty the box in a single change, with no shorter
    // numbers in between.
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QString());
    QCOMPARE(itemsDe(bus), tres);  // an empty text changes nothing

    QTest::keyClicks(campo, QStringLiteral("1"));
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QStringLiteral("1"));
    // With a block of one word the list loses its third width. If "Cuarto bloque" was chosen, the
    // choice falls back to "Un bloque"; "Medio bloque" is still offered and stays.
    QCOMPARE(itemsDe(bus), tres.mid(0, 2));
    QCOMPARE(bus->currentText(), busDespues);

    QTest::keyClicks(campo, QStringLiteral("6"));
    for (const QString& otra : cajas) QCOMPARE(textoDe(c(otra)), QStringLiteral("16"));
    QCOMPARE(itemsDe(bus), tres);
    // At 16 the third width is offered again, but the earlier choice is not brought back: in the
    // "cuarto bloque" rows the bus remains at "Un bloque".
    QCOMPARE(bus->currentText(), busDespues);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

void ReglasPaginasTest::reglaBus_data() {
    // The widths each block size allows are the configuration library's table; the window shows
    // them.
    QTest::addColumn<QString>("tamBloque");
    QTest::addColumn<int>("anchos");
    // The two rows stand on either side of a limit: a block of 3 words offers two widths, one of 4
    // offers three.
    QTest::newRow("3") << QStringLiteral("3") << 2;
    QTest::newRow("4") << QStringLiteral("4") << 3;
}

void ReglasPaginasTest::reglaBus() {
    QFETCH(QString, tamBloque);
    QFETCH(int, anchos);
    cambiar(QStringLiteral("EDatosTamBloque=") + tamBloque);
    auto* bus = c<QComboBox>(QStringLiteral("CRAMBus"));
    QCOMPARE(bus->count(), anchos);
    QCOMPARE(bus->itemText(1), QStringLiteral("Medio bloque"));
    QCOMPARE(bus->currentText(), QStringLiteral("Un bloque"));
}

void ReglasPaginasTest::reglaTipoRAM_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("bus");
    QTest::newRow("bus más ancho") << QStringLiteral("Bus más ancho") << true;
    QTest::newRow("agrupada en bancos") << QStringLiteral("Agrupada en bancos") << false;
    QTest::newRow("simple") << QStringLiteral("Simple") << false;
}

// The bus width can be chosen just for the wider bus type. The changes begin with that type and
// pick "Medio bloque", then move to the type under test, so the last check shows that the choice
// survives being disabled.
void ReglasPaginasTest::reglaTipoRAM() {
    QFETCH(QString, tipo);
    QFETCH(bool, bus);
    cambiar(QStringLiteral("CRAMTipo=Bus más ancho;CRAMBus=Medio bloque;CRAMTipo=") + tipo);
    QCOMPARE(c(QStringLiteral("CRAMBus"))->isEnabled(), bus);
    QCOMPARE(c(QStringLiteral("LCRAMBus"))->isEnabled(), bus);
    QCOMPARE(textoDe(c(QStringLiteral("CRAMBus"))), QStringLiteral("Medio bloque"));
}

// In each pair the partner shows what is left to 100: 35 % of code gives 65 % of data. The last
// column is the state of the reads and writes group, which goes off when data gets 0 %, since
// requests to the code cache are reads only. Rows with two changes check that the rule also works
// on the way back, as in code 100 and then data 100.
void ReglasPaginasTest::porcentajes_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("socio");
    QTest::addColumn<QString>("textoSocio");
    QTest::addColumn<bool>("grupo");
    QTest::newRow("código 100") << QStringLiteral("CPCC=100 %") << QStringLiteral("CPCD")
                                << QStringLiteral("0 %") << false;
    QTest::newRow("código 5") << QStringLiteral("CPCC=5 %") << QStringLiteral("CPCD")
                              << QStringLiteral("95 %") << true;
    QTest::newRow("código 0") << QStringLiteral("CPCC=0 %") << QStringLiteral("CPCD")
                              << QStringLiteral("100 %") << true;
    QTest::newRow("código 35") << QStringLiteral("CPCC=35 %") << QStringLiteral("CPCD")
                               << QStringLiteral("65 %") << true;
    QTest::newRow("datos 0") << QStringLiteral("CPCD=0 %") << QStringLiteral("CPCC")
                             << QStringLiteral("100 %") << false;
    QTest::newRow("datos 100 tras código 100")
        << QStringLiteral("CPCC=100 %;CPCD=100 %") << QStringLiteral("CPCC")
        << QStringLiteral("0 %") << true;
    QTest::newRow("código 5 tras datos 0")
        << QStringLiteral("CPCD=0 %;CPCC=5 %") << QStringLiteral("CPCD") << QStringLiteral("95 %")
        << true;
    QTest::newRow("lecturas 100") << QStringLiteral("CPL=100 %") << QStringLiteral("CPE")
                                  << QStringLiteral("0 %") << true;
    QTest::newRow("escrituras 35")
        << QStringLiteral("CPE=35 %") << QStringLiteral("CPL") << QStringLiteral("65 %") << true;
    // The group is already off when CPE changes, and its partner must still follow: writes 0 %,
    // reads 100 %.
    QTest::newRow("lecturas con el grupo apagado")
        << QStringLiteral("CPCC=100 %;CPE=0 %") << QStringLiteral("CPL") << QStringLiteral("100 %")
        << false;
}

void ReglasPaginasTest::porcentajes() {
    QFETCH(QString, cambios);
    QFETCH(QString, socio);
    QFETCH(QString, textoSocio);
    QFETCH(bool, grupo);
    cambiar(cambios);
    QCOMPARE(textoDe(c(socio)), textoSocio);
    // The labels and lists are checked as well as the box around them; the name of the part is the
    // failure message.
    for (const char* parte : {"GroupBox8", "CPL", "CPE", "LCPL", "LCPE"}) {
        QVERIFY2(c(QLatin1String(parte))->isEnabled() == grupo, parte);
    }
    // The destination group itself is never disabled.
    QVERIFY(c(QStringLiteral("CPCC"))->isEnabled());
    QVERIFY(c(QStringLiteral("CPCD"))->isEnabled());
}

// Lists for each mode the controls it needs; the test expects the remaining ones of the five to be
// disabled. Random requests need none of them.
void ReglasPaginasTest::modosGenerador_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("habilitados");
    QTest::newRow("al azar") << QStringLiteral("RBAzar") << QStringList{};
    QTest::newRow("archivo") << QStringLiteral("RBArchivo")
                             << QStringList{QStringLiteral("EGArchivo"), QStringLiteral("BAbrir")};
    QTest::newRow("secuenciales") << QStringLiteral("RBSecuenciales")
                                  << QStringList{QStringLiteral("EGInicio"),
                                                 QStringLiteral("EGIncremento")};
    QTest::newRow("repetición") << QStringLiteral("RBRepeticiones")
                                << QStringList{QStringLiteral("CGRepeticion")};
}

// Each mode switches on its own controls and switches off those of the others. The starting
// changes visit two other modes and fill in a path and a start, so the test can also see that
// neither text is lost on the way.
void ReglasPaginasTest::modosGenerador() {
    QFETCH(QString, radio);
    QFETCH(QStringList, habilitados);
    // From another mode, with the reads-and-writes group off: the mode leaves it alone.
    cambiar(QStringLiteral("CPCC=100 %;RBRepeticiones;RBArchivo;EGArchivo=a.txt;EGInicio=7"));
    cambiar(radio);
    QVERIFY(c<QRadioButton>(radio)->isChecked());
    for (const char* control :
         {"EGArchivo", "BAbrir", "EGInicio", "EGIncremento", "CGRepeticion"}) {
        const QString nombre = QLatin1String(control);
        const bool esperado = habilitados.contains(nombre);
        QVERIFY2(c(nombre)->isEnabled() == esperado, control);
        // Not every control has a label, so a missing one is skipped here; one that exists must
        // follow its control's state.
        if (QWidget* rotulo = c(QStringLiteral("L") + nombre)) {
            QVERIFY2(rotulo->isEnabled() == esperado, control);
        }
    }
    // This group follows the percentage of code, which is still 100 %, so choosing a mode must not
    // turn it back on.
    QVERIFY(!c(QStringLiteral("GroupBox8"))->isEnabled());
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), QStringLiteral("a.txt"));
    QCOMPARE(textoDe(c(QStringLiteral("EGInicio"))), QStringLiteral("7"));
}

// Each row spoils a page, names its button and lists the state expected afterwards. An item such
// as "CCodPolEscAcierto=:0" means empty text and disabled. Some items belong to other pages: the
// block size is shared, so the button of one cache sets it to 8 in all three boxes, while the bus
// width keeps "Cuarto bloque" because that button does not touch the RAM.
void ReglasPaginasTest::predeterminados_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("esperado");  // control=texto:habilitado (1 or 0)
    QTest::newRow("código, con el bloque tecleado en L2")
        << QStringLiteral(
               "CCodTipo=Asociativa por conjuntos;ECodVias=4;ECodTamanio=1024;"
               "ECodVelocidad=9;CCodPolReemplazo=Aleatoria;EL2TamBloque=16;"
               "CRAMBus=Cuarto bloque")
        << QStringLiteral("BCodPredeterminados")
        << QStringLiteral(
               "CCodTipo=Mapeo directo:1;ECodVias=1:0;LECodVias=Vías:0;"
               "ECodTamanio=256:1;ECodTamBloque=8:1;EDatosTamBloque=8:1;"
               "EL2TamBloque=8:1;ECodVelocidad=2:1;CCodPolReemplazo=LRU:0;"
               "CCodPolEscAcierto=:0;CCodPolEscFallo=:0;CRAMBus=Cuarto bloque:0");
    QTest::newRow("datos") << QStringLiteral(
                                  "CDatosTipo=Asociativa total;EDatosTamanio=64;EDatosVelocidad=1;"
                                  "CDatosPolEscAcierto=Post escritura;"
                                  "CDatosPolEscFallo=Ubicación en escritura;EDatosTamBloque=2")
                           << QStringLiteral("BDatosPredeterminados")
                           << QStringLiteral(
                                  "CDatosTipo=Mapeo directo:1;EDatosVias=1:0;EDatosTamanio=256:1;"
                                  "EDatosTamBloque=8:1;ECodTamBloque=8:1;EL2TamBloque=8:1;"
                                  "EDatosVelocidad=2:1;CDatosPolReemplazo=LRU:0;"
                                  "CDatosPolEscAcierto=Escritura directa:1;"
                                  "CDatosPolEscFallo=No ubicación en escritura:1");
    QTest::newRow("L2") << QStringLiteral(
                               "CL2Tipo=Asociativa por conjuntos;EL2Vias=2;EL2Tamanio=2048;"
                               "EL2Velocidad=7;CL2PolEscAcierto=Post escritura")
                        << QStringLiteral("BL2Predeterminados")
                        << QStringLiteral(
                               "CL2Tipo=Mapeo directo:1;EL2Vias=1:0;EL2Tamanio=512:1;"
                               "EL2TamBloque=8:1;EL2Velocidad=4:1;CL2PolReemplazo=LRU:0;"
                               "CL2PolEscAcierto=Escritura directa:1");
    // The bus list keeps its items: with two-word blocks it offers two widths still.
    QTest::newRow("RAM")
        << QStringLiteral(
               "ECodTamBloque=2;CRAMTipo=Bus más ancho;CRAMBus=Medio bloque;"
               "ERAMTamanio=1024;ERAMTamVirtual=64;ERAMCD=5;ERAMCL=6;ERAMCE=7")
        << QStringLiteral("BRAMPredeterminados")
        << QStringLiteral(
               "CRAMTipo=Simple:1;CRAMBus=Un bloque:0;LCRAMBus=Ancho de bus:0;"
               "ERAMTamanio=16777216:1;ERAMTamVirtual=2048:1;ERAMCD=1:1;ERAMCL=3:1;"
               "ERAMCE=1:1;ECodTamBloque=2:1");
    QTest::newRow("disco")
        << QStringLiteral(
               "EDiscoTamSector=1024;EDiscoSectores=8;EDiscoPistas=9;EDiscoCaras=1;"
               "EDiscoRPM=7200;CDiscoBus=8 palabras")
        << QStringLiteral("BDiscoPredeterminados")
        << QStringLiteral(
               "EDiscoTamSector=512:1;EDiscoSectores=64:1;EDiscoPistas=1024:1;"
               "EDiscoCaras=2:1;EDiscoRPM=5400:1;CDiscoBus=1 palabra:1");
}

// A request is processed first so that there are results which a rebuild would lose. Then the
// changes and the button are played and each item is compared with its control.
void ReglasPaginasTest::predeterminados() {
    QFETCH(QString, cambios);
    QFETCH(QString, boton);
    QFETCH(QString, esperado);
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("100"));
    const TResultados resultados = ventana_->sesion().resultados();

    cambiar(cambios);
    pulsar(boton);

    for (const QString& item : esperado.split(QLatin1Char(';'))) {
        // Splits at the first "=" and the last ":". For "ECodVias=1:0" these are at 8 and 10, so
        // the name is the first 8 characters, the text has 10 - 8 - 1 = 1 character, and the flag
        // is what follows the colon. An empty text gives length 0.
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        const qsizetype dos = item.lastIndexOf(QLatin1Char(':'));
        const QString nombre = item.left(igual);
        QWidget* w = c(nombre);
        QVERIFY2(w, qPrintable(nombre));
        QCOMPARE(textoDe(w), item.mid(igual + 1, dos - igual - 1));
        QVERIFY2(w->isEnabled() == (item.mid(dos + 1) == QLatin1String("1")), qPrintable(item));
    }
    // The block size is still 2 after the RAM button, so the list must keep two widths and not
    // return to three.
    if (boton == QLatin1String("BRAMPredeterminados")) {
        QCOMPARE(c<QComboBox>(QStringLiteral("CRAMBus"))->count(), 2);
    }
    // Defaults only touch the page: nothing is validated or rebuilt.
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    QCOMPARE(ventana_->sesion().resultados().ETiempoAcceso, resultados.ETiempoAcceso);
    QCOMPARE(ventana_->sesion().resultados().EFalloL2, resultados.EFalloL2);
}

// The generator's defaults go back to random requests and restore the numbers, but the path of the
// file is the user's and stays, although its field is now disabled.
void ReglasPaginasTest::predeterminadosGeneradorConservaArchivo() {
    cambiar(
        QStringLiteral("RBArchivo;EGArchivo=/tmp/pedidos.txt;CPCC=100 %;CPL=35 %;"
                       "EGInicio=3;EGIncremento=2;CGRepeticion=80 %"));
    pulsar(QStringLiteral("BGPredeterminados"));
    QVERIFY(c<QRadioButton>(QStringLiteral("RBAzar"))->isChecked());
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), QStringLiteral("/tmp/pedidos.txt"));
    QVERIFY(!c(QStringLiteral("EGArchivo"))->isEnabled());
    QVERIFY(!c(QStringLiteral("BAbrir"))->isEnabled());
    // The group was off because of "CPCC=100 %"; the default of 10 % has to turn it on again
    // through the same rule as a change by hand.
    QVERIFY(c(QStringLiteral("GroupBox8"))->isEnabled());
    QVERIFY(c(QStringLiteral("LCPL"))->isEnabled());
    const QStringList esperados = {
        QStringLiteral("CPCC=10 %"),        QStringLiteral("CPCD=90 %"),
        QStringLiteral("CPL=90 %"),         QStringLiteral("CPE=10 %"),
        QStringLiteral("EGInicio=0"),       QStringLiteral("EGIncremento=5"),
        QStringLiteral("CGRepeticion=50 %")};
    // Each item is split at "=", so an expected text can't contain that character.
    for (const QString& e : esperados) {
        const QStringList partes = e.split(QLatin1Char('='));
        QCOMPARE(textoDe(c(partes[0])), partes[1]);
    }
    // Random mode uses none of these, so going back to it has to disable them along with their
    // labels.
    for (const char* apagado :
         {"EGInicio", "LEGInicio", "EGIncremento", "CGRepeticion", "LCGRepeticion", "LEGArchivo"}) {
        QVERIFY2(!c(QLatin1String(apagado))->isEnabled(), apagado);
    }
    // The window's configuration has followed the radio button, with no button to apply the page
    // pressed.
    QVERIFY(ventana_->configuracion().modo() == ModoGenerador::Azar);
}

QTEST_MAIN(ReglasPaginasTest)
#include "ReglasPaginasTest.moc"
