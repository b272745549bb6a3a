// The main window at start-up: its pages, controls, lists, results and layout.
#include <QLabel>
#include <QTabWidget>

#include "Ventana.h"
#include "configuracion/CatalogoCampos.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class ArranqueTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void arranque_paginas();
    void arranque_controles_data();
    void arranque_controles();
    void arranque_listas_data();
    void arranque_listas();
    void arranque_principal();
    void arranque_sinRecortes();
    void arranque_comoElCatalogo();
};

// The two lists run in parallel: position i holds the caption and the object name of page i, so a
// new or moved page needs a change at the same place in both.
void ArranqueTest::arranque_paginas() {
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    QVERIFY(paginas);
    const QStringList titulos = {
        QStringLiteral("Principal"),    QStringLiteral("Generador de pedidos"),
        QStringLiteral("Cache Código"), QStringLiteral("Cache Datos"),
        QStringLiteral("Cache L2"),     QStringLiteral("RAM"),
        QStringLiteral("Disco")};
    const QStringList nombres = {QStringLiteral("PPrincipal"), QStringLiteral("TabSheet1"),
                                 QStringLiteral("PCodigo"),    QStringLiteral("PDatos"),
                                 QStringLiteral("PL2"),        QStringLiteral("PRAM"),
                                 QStringLiteral("PDisco")};
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the end of the
    // lists.
    QCOMPARE(paginas->count(), titulos.size());
    for (int i = 0; i < paginas->count(); ++i) {
        QCOMPARE(paginas->tabText(i), titulos[i]);
        QCOMPARE(paginas->widget(i)->objectName(), nombres[i]);
    }
    QCOMPARE(paginas->currentWidget()->objectName(), QStringLiteral("PPrincipal"));
    QCOMPARE(ventana_->windowTitle(),
             QStringLiteral("Pirámide - Simulador de jerarquía de memoria"));
    // This is the designed size, the first of the two that arranque_sinRecortes tries.
    QCOMPARE(ventana_->size(), QSize(702, 547));
    QVERIFY(dialogos_->mensajes.isEmpty());
}

// Each row gives a control's object name, the text it must show and whether it is enabled. The
// name also serves as the row's name, so a failure tells which control is wrong.
void ArranqueTest::arranque_controles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("habilitado");
    // The last argument defaults to true, so only the controls that start disabled spell it out.
    const auto fila = [](const char* control, const QString& texto, bool habilitado = true) {
        QTest::newRow(control) << QString::fromLatin1(control) << texto << habilitado;
    };
    // Main page.
    fila("Button2", QStringLiteral("&Ayuda"));
    fila("GPropiedades", QStringLiteral("Propiedades de la simulación"));
    fila("RadioButton1", QStringLiteral("Por pedido de CPU"));
    fila("RadioButton2", QStringLiteral("Por ciclos de reloj"));
    fila("LECantCiclos", QStringLiteral("Cantidad de ciclos"));
    fila("ECantCiclos", QStringLiteral("1"));
    fila("BRetroceder", QStringLiteral("Retroceder"));
    fila("BAvanzar", QStringLiteral("Avanzar"));
    fila("LECA", QStringLiteral("Ciclo actual"));
    fila("ECA", QStringLiteral("0"));
    fila("LECR", QStringLiteral("Ciclos restantes"));
    fila("ECR", QStringLiteral("0"));
    fila("Memo1", QString());
    fila("LETiempoAcceso", QStringLiteral("Tiempo medio de acceso"));
    fila("LEFalloL2", QStringLiteral("Penalización de fallo (Cache L2)"));
    fila("LEFalloRAM", QStringLiteral("Penalización de fallo (RAM)"));
    fila("LEFalloDisco", QStringLiteral("Penalización de fallo (Disco)"));
    // The two spaces before "Cache L2" belong to the expected caption, because the comparison is
    // exact.
    fila("LEFrecuenciaL2", QStringLiteral("Frecuencia de acceso a  Cache L2"));
    fila("LEFrecuenciaRAM", QStringLiteral("Frecuencia de acceso a RAM"));
    fila("LEVelocidadRAM", QStringLiteral("Velocidad de RAM"));
    fila("LEVelocidadDisco", QStringLiteral("Velocidad de disco"));
    fila("BFrecuencia", QStringLiteral("Frecuencia de operación"));
    fila("BTamPalabra", QStringLiteral("Tamaño de Palabra"));
    fila("LCTipoPedido", QStringLiteral("Tipo de pedido"));
    fila("CTipoPedido", QStringLiteral("Lectura a Cache Código"));
    fila("LEDir", QStringLiteral("Dirección"));
    fila("EDir", QStringLiteral("0"));
    fila("BObtenerDir", QStringLiteral("Obtener y procesar pedido"));
    fila("Button1", QStringLiteral("Procesar pedido"));
    fila("BSalir", QStringLiteral("Salir"));
    // Request generator.
    fila("GDestino", QStringLiteral("Proporción de destino de pedidos"));
    fila("LCPCC", QStringLiteral("Cache Código"));
    // The destination shares add up to 100 %: 10 for code and 90 for data. The shares of reads and
    // writes below do the same with 90 and 10.
    fila("CPCC", QStringLiteral("10 %"));
    fila("LCPCD", QStringLiteral("Cache Datos"));
    fila("CPCD", QStringLiteral("90 %"));
    fila("GroupBox8", QStringLiteral("Proporción de tipo de pedidos"));
    fila("LCPL", QStringLiteral("Lecturas"));
    fila("CPL", QStringLiteral("90 %"));
    fila("LCPE", QStringLiteral("Escrituras"));
    fila("CPE", QStringLiteral("10 %"));
    fila("RBAzar", QStringLiteral("Direcciones al azar"));
    fila("RBArchivo", QStringLiteral("Direcciones de archivo"));
    fila("RBSecuenciales", QStringLiteral("Direcciones secuenciales"));
    fila("RBRepeticiones", QStringLiteral("Direcciones con repetición"));
    // From here to the repetition list, the rows belong to the file, sequential and repeated
    // modes. They start disabled because RBAzar is the button checked at start, as
    // arranque_principal verifies.
    fila("LEGArchivo", QStringLiteral("Nombre del archivo"), false);
    fila("EGArchivo", QString(), false);
    fila("BAbrir", QStringLiteral("Abrir"), false);
    fila("LEGInicio", QStringLiteral("Inicio"), false);
    fila("EGInicio", QStringLiteral("0"), false);
    fila("LEGIncremento", QStringLiteral("Incremento"), false);
    fila("EGIncremento", QStringLiteral("5"), false);
    fila("LCGRepeticion", QStringLiteral("Probabilidad de repetición"), false);
    fila("CGRepeticion", QStringLiteral("50 %"), false);
    fila("BGAplicar", QStringLiteral("Aplicar"));
    fila("BGPredeterminados", QStringLiteral("Valores predeterminados"));
    // Code cache: no write-policy choice at all.
    fila("GCodAsociatividad", QStringLiteral("Asociatividad"));
    fila("LCCodTipo", QStringLiteral("Tipo"));
    fila("CCodTipo", QStringLiteral("Mapeo directo"));
    // With direct mapping a block has one possible place, so the ways stay at 1 and there is no
    // replacement to choose. That is why these rows and the replacement policy's are disabled.
    fila("LECodVias", QStringLiteral("Vías"), false);
    fila("ECodVias", QStringLiteral("1"), false);
    fila("LECodTamanio", QStringLiteral("Tamaño"));
    // Sizes are in words: 256 words in blocks of 8 make 32 blocks, a whole number, as the tooltip
    // checked in arranque_principal demands.
    fila("ECodTamanio", QStringLiteral("256"));
    fila("UECodTamanio", QStringLiteral("(Palabras)"));
    fila("LECodTamBloque", QStringLiteral("Tamaño de bloque"));
    fila("ECodTamBloque", QStringLiteral("8"));
    fila("UECodTamBloque", QStringLiteral("(Palabras)"));
    fila("LECodVelocidad", QStringLiteral("Velocidad"));
    fila("ECodVelocidad", QStringLiteral("2"));
    fila("UECodVelocidad", QStringLiteral("(Ciclos de reloj)"));
    fila("LCCodPolReemplazo", QStringLiteral("Política de reemplazo"), false);
    fila("CCodPolReemplazo", QStringLiteral("LRU"), false);
    fila("GCodPolEscritura", QStringLiteral("Políticas de escritura"), false);
    fila("LCCodPolEscAcierto", QStringLiteral("Acierto"), false);
    // The text is empty although the list has its items, which arranque_listas checks for this
    // cache too.
    fila("CCodPolEscAcierto", QString(), false);
    fila("LCCodPolEscFallo", QStringLiteral("Fallo"), false);
    fila("CCodPolEscFallo", QString(), false);
    fila("BCodAplicar", QStringLiteral("Aplicar"));
    fila("BCodPredeterminados", QStringLiteral("Valores predeterminados"));
    // Data cache and L2.
    fila("CDatosTipo", QStringLiteral("Mapeo directo"));
    fila("EDatosVias", QStringLiteral("1"), false);
    fila("EDatosTamanio", QStringLiteral("256"));
    fila("EDatosTamBloque", QStringLiteral("8"));
    fila("EDatosVelocidad", QStringLiteral("2"));
    fila("CDatosPolReemplazo", QStringLiteral("LRU"), false);
    fila("GDatosPolEscritura", QStringLiteral("Políticas de escritura"));
    fila("CDatosPolEscAcierto", QStringLiteral("Escritura directa"));
    fila("CDatosPolEscFallo", QStringLiteral("No ubicación en escritura"));
    fila("BDatosAplicar", QStringLiteral("Aplicar"));
    fila("CL2Tipo", QStringLiteral("Mapeo directo"));
    fila("EL2Vias", QStringLiteral("1"), false);
    // L2 holds 512 words, twice the size of each first-level cache, with the same blocks of 8: 64
    // blocks.
    fila("EL2Tamanio", QStringLiteral("512"));
    fila("EL2TamBloque", QStringLiteral("8"));
    fila("EL2Velocidad", QStringLiteral("4"));
    fila("CL2PolReemplazo", QStringLiteral("LRU"), false);
    fila("CL2PolEscAcierto", QStringLiteral("Escritura directa"));
    fila("CL2PolEscFallo", QStringLiteral("No ubicación en escritura"));
    fila("BL2Predeterminados", QStringLiteral("Valores predeterminados"));
    // RAM.
    fila("LCRAMTipo", QStringLiteral("Tipo"));
    fila("CRAMTipo", QStringLiteral("Simple"));
    // The bus width starts disabled while the type is "Simple", yet it shows its first item.
    fila("LCRAMBus", QStringLiteral("Ancho de bus"), false);
    fila("CRAMBus", QStringLiteral("Un bloque"), false);
    fila("LERAMTamanio", QStringLiteral("Tamaño"));
    // 16777216 words are 2 to the power 24; divided into virtual blocks of 2048 words they make
    // 8192 blocks.
    fila("ERAMTamanio", QStringLiteral("16777216"));
    fila("UERAMTamanio", QStringLiteral("(Palabras)"));
    fila("LERAMTamVirtual", QStringLiteral("Tamaño de bloque virtual"));
    fila("ERAMTamVirtual", QStringLiteral("2048"));
    fila("UERAMTamVirtual", QStringLiteral("(Palabras)"));
    fila("LERAMCD", QStringLiteral("Ciclos de dirección"));
    fila("ERAMCD", QStringLiteral("1"));
    fila("LERAMCL", QStringLiteral("Ciclos de lectura de datos"));
    fila("ERAMCL", QStringLiteral("3"));
    fila("LERAMCE", QStringLiteral("Ciclos de envío de datos"));
    fila("ERAMCE", QStringLiteral("1"));
    fila("BRAMAplicar", QStringLiteral("Aplicar"));
    // Disk.
    fila("LEDiscoTamSector", QStringLiteral("Tamaño de sector"));
    // These values give the disk's size: 512 bytes by 64 sectors by 1024 tracks by 2 sides is
    // 67108864 bytes.
    fila("EDiscoTamSector", QStringLiteral("512"));
    fila("UEDiscoTamSector", QStringLiteral("(Bytes)"));
    fila("LEDiscoSectores", QStringLiteral("Sectores por pista"));
    fila("EDiscoSectores", QStringLiteral("64"));
    fila("LEDiscoPistas", QStringLiteral("Pistas"));
    fila("EDiscoPistas", QStringLiteral("1024"));
    fila("LEDiscoCaras", QStringLiteral("Caras"));
    fila("EDiscoCaras", QStringLiteral("2"));
    fila("LEDiscoRPM", QStringLiteral("RPM"));
    fila("EDiscoRPM", QStringLiteral("5400"));
    fila("LCDiscoBus", QStringLiteral("Ancho de bus con RAM"));
    fila("CDiscoBus", QStringLiteral("1 palabra"));
    fila("BDiscoPredeterminados", QStringLiteral("Valores predeterminados"));
}

// Runs once per row of the table above. The null check comes first because the pointer is used
// right after it, and its message names the control that was not found.
void ArranqueTest::arranque_controles() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(bool, habilitado);
    QWidget* w = c(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(textoDe(w), texto);
    QCOMPARE(w->isEnabled(), habilitado);
}

// The table has 21 rows: four lists for each of three caches, three for RAM and disk, five of
// percentages and the request type.
void ArranqueTest::arranque_listas_data() {
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("items");
    const QStringList organizacion = {QStringLiteral("Mapeo directo"),
                                      QStringLiteral("Asociativa por conjuntos"),
                                      QStringLiteral("Asociativa total")};
    const QStringList reemplazo = {QStringLiteral("LRU"), QStringLiteral("Aleatoria"),
                                   QStringLiteral("Pseudoaleatoria")};
    const QStringList acierto = {QStringLiteral("Escritura directa"),
                                 QStringLiteral("Post escritura")};
    const QStringList fallo = {QStringLiteral("Ubicación en escritura"),
                               QStringLiteral("No ubicación en escritura")};
    // The prefix completes the object names: "Cod" gives CCodTipo, CCodPolReemplazo,
    // CCodPolEscAcierto and CCodPolEscFallo. The three caches must offer the same choices, so a
    // change to one cache's list fails here.
    for (const char* p : {"Cod", "Datos", "L2"}) {
        const QString prefijo = QLatin1String(p);
        QTest::addRow("C%sTipo", p) << QStringLiteral("C%1Tipo").arg(prefijo) << organizacion;
        QTest::addRow("C%sPolReemplazo", p)
            << QStringLiteral("C%1PolReemplazo").arg(prefijo) << reemplazo;
        QTest::addRow("C%sPolEscAcierto", p)
            << QStringLiteral("C%1PolEscAcierto").arg(prefijo) << acierto;
        QTest::addRow("C%sPolEscFallo", p)
            << QStringLiteral("C%1PolEscFallo").arg(prefijo) << fallo;
    }
    QTest::newRow("CRAMTipo") << QStringLiteral("CRAMTipo")
                              << QStringList{QStringLiteral("Simple"),
                                             QStringLiteral("Bus más ancho"),
                                             QStringLiteral("Agrupada en bancos")};
    QTest::newRow("CRAMBus") << QStringLiteral("CRAMBus")
                             << QStringList{QStringLiteral("Un bloque"),
                                            QStringLiteral("Medio bloque"),
                                            QStringLiteral("Cuarto bloque")};
    QTest::newRow("CDiscoBus") << QStringLiteral("CDiscoBus")
                               << QStringList{
                                      QStringLiteral("1 palabra"), QStringLiteral("2 palabras"),
                                      QStringLiteral("4 palabras"), QStringLiteral("8 palabras")};
    // Five lists share one set of percentages, so they take their items from the same helper.
    for (const char* lista : {"CPCC", "CPCD", "CPL", "CPE", "CGRepeticion"}) {
        QTest::newRow(lista) << QString::fromLatin1(lista) << itemsPorcentaje();
    }
    QTest::newRow("CTipoPedido") << QStringLiteral("CTipoPedido")
                                 << QStringList{QStringLiteral("Lectura a Cache Código"),
                                                QStringLiteral("Lectura a Cache Datos"),
                                                QStringLiteral("Escritura a Cache Datos")};
}

// Items are compared in order as well as by text, so a list that is only reordered fails. The list
// must not be editable either, which keeps the choice to these items.
void ArranqueTest::arranque_listas() {
    QFETCH(QString, lista);
    QFETCH(QStringList, items);
    auto* combo = c<QComboBox>(lista);
    QVERIFY(combo);
    QCOMPARE(itemsDe(combo), items);
    QVERIFY(!combo->isEditable());
}

void ArranqueTest::arranque_principal() {
    // RadioButton1 and RadioButton2 choose between advancing by request and by clock cycle, and
    // RBAzar belongs to the request generator. Two of them can be checked together because they
    // are separate choices.
    QVERIFY(c<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
    QVERIFY(!c<QRadioButton>(QStringLiteral("RadioButton1"))->isChecked());
    QVERIFY(c<QRadioButton>(QStringLiteral("RBAzar"))->isChecked());
    // The window's own values must agree with its boxes: 1 cycle per step is what ECantCiclos
    // shows, and 0 remaining cycles is what ECR shows.
    QCOMPARE(ventana_->ciclosPorPaso(), 1);
    QCOMPARE(ventana_->visualizador().ciclosRestantes(), 0);

    // The five results that depend only on the configuration; the others wait for a request.
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));
    // Both forms are written out because they differ in more than the separator: four decimals
    // with a comma, five with a point. The value comes from the disk's defaults: 5400 RPM is 90
    // turns a second, and 90 by 64 sectors by 512 bytes is 2949120 bytes a second, or 2.94912 per
    // cycle at a million cycles a second.
    const QString disco =
        s == QLatin1String(",") ? QStringLiteral("2,9491") : QStringLiteral("2.94912");
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloRAM"))), QStringLiteral("44 ciclos"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloDisco"))), QStringLiteral("6943 ciclos"));
    // The RAM speed has the same digits with either separator, so its text can be built around s.
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadRAM"))),
             QStringLiteral("0") + s + QStringLiteral("4 bytes por ciclo"));
    QCOMPARE(textoDe(c(QStringLiteral("EVelocidadDisco"))),
             disco + QStringLiteral(" bytes por ciclo"));
    // These results must be blank, not zero, until a request has been processed.
    for (const char* vacio : {"ETiempoAcceso", "EFrecuenciaL2", "EFrecuenciaRAM"}) {
        QCOMPARE(textoDe(c(QLatin1String(vacio))), QString());
    }
    // Both the results and the two cycle counters are for reading only. The field's name is passed
    // as the message, so a failure tells which one can be edited.
    for (const char* campo :
         {"ETiempoAcceso", "EFalloL2", "EFalloRAM", "EFalloDisco", "EFrecuenciaL2",
          "EFrecuenciaRAM", "EVelocidadRAM", "EVelocidadDisco", "ECA", "ECR"}) {
        QVERIFY2(c<QLineEdit>(QLatin1String(campo))->isReadOnly(), campo);
    }
    // The address is typed by the user, so this box must accept text, unlike the ones above.
    QVERIFY(!c<QLineEdit>(QStringLiteral("EDir"))->isReadOnly());

    for (const char* p : {"Cod", "Datos", "L2"}) {
        QCOMPARE(c(QStringLiteral("E%1Tamanio").arg(QLatin1String(p)))->toolTip(),
                 QStringLiteral("El valor debe ser múltiplo del tamaño del bloque"));
        QCOMPARE(c(QStringLiteral("E%1Velocidad").arg(QLatin1String(p)))->toolTip(),
                 QStringLiteral("Ciclos de reloj que demora la lectura de una palabra"));
    }

    // Sizes and places that the layout keeps: the picture, "&Ayuda" over its corner, Memo1.
    QWidget* pagina = c(QStringLiteral("PPrincipal"));
    auto* diagrama = c<TDiagrama>(QStringLiteral("Image1"));
    QVERIFY(diagrama);
    // The geometry is relative to the parent, so these numbers hold only if the parent is the page
    // itself, which the next check pins.
    QCOMPARE(diagrama->geometry(), QRect(24, 24, 353, 257));
    QCOMPARE(diagrama->parentWidget(), pagina);
    QWidget* ayuda = c(QStringLiteral("Button2"));
    QCOMPARE(ayuda->geometry(), QRect(32, 32, 89, 33));
    // The point (40, 40) lies inside both the picture, which starts at (24, 24), and the button,
    // which starts at (32, 32). childAt returns the topmost child, so this fails if the picture is
    // stacked over the button.
    QCOMPARE(pagina->childAt(40, 40), ayuda);
    // Memo1 is as wide as the picture, 353 pixels.
    QCOMPARE(c(QStringLiteral("Memo1"))->size(), QSize(353, 49));

    // The legend is drawn at start, right of the CPU box.
    const TLienzo& lienzo = diagrama->lienzo();
    // One point is sampled for each colour, 30 pixels apart down the same column. Moving the
    // legend means moving these points.
    QCOMPARE(lienzo.pixel(300, 20), kRojo);
    QCOMPARE(lienzo.pixel(300, 50), kVerde);
    QCOMPARE(lienzo.pixel(300, 80), kAzul);
    // The canvas keeps its pen between drawings, so this is the width left set once the legend is
    // done.
    QCOMPARE(lienzo.anchoLapiz(), 3);
}

// Every control of every page lies inside its parent at the designed size and when enlarged.
void ArranqueTest::arranque_sinRecortes() {
    // A larger minimum would keep the layout from fitting the designed 702 by 547, whatever size
    // is asked for below.
    QVERIFY(ventana_->minimumSizeHint().width() <= 702);
    QVERIFY(ventana_->minimumSizeHint().height() <= 547);
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    for (const QSize tamanio : {QSize(702, 547), QSize(1000, 700)}) {
        ventana_->resize(tamanio);
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            // Showing a page and resizing the window lay the controls out through events. Without
            // this call the geometries read below could be those from before the change.
            QApplication::processEvents();
            QWidget* pagina = paginas->widget(i);
            for (QWidget* w : pagina->findChildren<QWidget*>()) {
                // isVisibleTo asks whether the widget would show if the page did, so controls
                // hidden on purpose are skipped. Separate windows are skipped too, since their
                // geometry is in screen coordinates.
                if (!w->isVisibleTo(pagina) || w->isWindow()) continue;
                // Widgets with this prefix are Qt's own helpers, which the pages' layout does not
                // place.
                if (!w->objectName().isEmpty() && w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QWidget* padre = w->parentWidget();
                // A widget's geometry is in its parent's coordinates, so it is compared with the
                // parent's rect, which starts at (0, 0). Each widget is checked against its direct
                // parent only; nested ones are covered because the parents are visited as well.
                QVERIFY2(padre->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 recortado en %2")
                                        .arg(w->objectName(), paginas->tabText(i))));
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
                    // Narrower than its minimum hint, a button or label would cut its caption even
                    // while lying inside its parent.
                    QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                             qPrintable(w->objectName()));
                }
                // Texts shown in boxes fit them whole.
                if (auto* caja = qobject_cast<QLineEdit*>(w); caja && !caja->text().isEmpty()) {
                    // The 8 pixels leave room around the text: one that measures 60 needs a box at
                    // least 68 wide.
                    QVERIFY2(
                        caja->fontMetrics().horizontalAdvance(caja->text()) + 8 <= caja->width(),
                        qPrintable(caja->objectName()));
                }
            }
        }
    }
    // The loop ends on the last page, so the first one, current at start, is put back.
    paginas->setCurrentIndex(0);
}

// Every field's control shows what its row of the catalogue says: caption, units, tooltip and
// list items. The pages build them from it; this keeps a control added by hand from drifting.
void ArranqueTest::arranque_comoElCatalogo() {
    for (const TCampo& campo : camposConfiguracion()) {
        // The field's name is also its control's object name, and its labels add a letter in
        // front: ECodTamanio has the caption LECodTamanio and the units UECodTamanio.
        const QString nombre = aQt(campo.nombre);
        QWidget* control = c(nombre);
        QVERIFY2(control, qPrintable(nombre));
        QCOMPARE(textoDe(c(QStringLiteral("L") + nombre)), aQt(campo.titulo));
        auto* unidades = c<QLabel>(QStringLiteral("U") + nombre);
        // A field without units need not have the label. A missing one counts as empty text, so it
        // passes only if the catalogue gives no units.
        QCOMPARE(unidades != nullptr ? unidades->text() : QString(), aQt(campo.unidades));
        QCOMPARE(control->toolTip(), aQt(campo.sugerencia));
        if (auto* lista = qobject_cast<QComboBox*>(control)) {
            // The kind of control must agree both ways: a combo box needs a field with options,
            // and any other control needs one without.
            QVERIFY(campo.esLista());
            QStringList opciones;
            for (const std::string_view o : campo.opciones) opciones << aQt(o);
            QCOMPARE(itemsDe(lista), opciones);
        } else {
            QVERIFY(!campo.esLista());
        }
        // The initial value is compared as shown text, so for a list it is the caption of the
        // chosen item. A changed default has to be changed in arranque_controles_data as well.
        QCOMPARE(textoDe(control), aQt(campo.inicial));
    }
}

// QTEST_MAIN supplies main and the QApplication that widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ArranqueTest)
#include "ArranqueTest.moc"
