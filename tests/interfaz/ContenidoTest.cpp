// The window "Contenido de la jerarquía": every level's entries after a hit, a miss that writes a
// modified block back, and a page fault; the marks of the last request, the blocks it displaced
// and the state before it; the entry of the stepper's event; "Ir a dirección"; the filter of
// occupied entries; and what assistive technologies are told.
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "Ventana.h"
#include "interfaz/inspeccion/ModeloContenido.h"
#include "interfaz/inspeccion/VentanaContenido.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

namespace {

const QStringList kColumnasCache = {
    QStringLiteral("Conjunto"),  QStringLiteral("Línea"),      QStringLiteral("Válido"),
    QStringLiteral("Etiqueta"),  QStringLiteral("Bloque"),     QStringLiteral("Palabras"),
    QStringLiteral("Dirección"), QStringLiteral("Modificado"), QStringLiteral("Edad")};
const QStringList kColumnasRAM = {QStringLiteral("Marco"),      QStringLiteral("Página"),
                                  QStringLiteral("Palabras"),   QStringLiteral("Dirección"),
                                  QStringLiteral("Modificada"), QStringLiteral("Edad")};

const QString kLecturaCodigo = QStringLiteral("Lectura a Cache Código");
const QString kLecturaDatos = QStringLiteral("Lectura a Cache Datos");
const QString kEscrituraDatos = QStringLiteral("Escritura a Cache Datos");

}  // namespace

class ContenidoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void aciertoEnCacheDeCodigo();
    void falloQueDevuelveUnBloqueModificado();
    void falloDePagina();
    void asociativaPorConjuntos();
    void causasYCamposDeLaDireccion();
    void pasoResaltaSuEntrada();
    void irADireccion();
    void irADireccionRechazada_data();
    void irADireccionRechazada();
    void soloOcupadas();
    void nombresAccesibles();
    void teclado();

  private:
    TVentanaContenido* abrir() {
        ventana_->mostrarContenido();
        return c<TVentanaContenido>(QStringLiteral("VentanaContenido"));
    }
    QTableView* tabla(const QString& nivel) const { return c<QTableView>("Tabla" + nivel); }
    TModeloContenido* modelo(const QString& nivel) const {
        return qobject_cast<TModeloContenido*>(tabla(nivel)->model());
    }
    // The cells of one row, as shown.
    QStringList fila(const QString& nivel, int f) const {
        QStringList celdas;
        const TModeloContenido* m = modelo(nivel);
        for (int col = 0; col < m->columnCount(); ++col) {
            celdas << m->index(f, col).data().toString();
        }
        return celdas;
    }
    QVariant rol(const QString& nivel, int f, int r) const {
        return modelo(nivel)->index(f, 0).data(r);
    }
    QString texto(const QString& nombre) const { return textoDe(c(nombre)); }
    void marcar(const QString& casilla, bool marcada) {
        auto* b = c<QCheckBox>(casilla);
        QVERIFY2(b, qPrintable(casilla));
        b->setChecked(marcada);
    }
    void aplicar(const QString& cambios, const QString& boton) {
        cambiar(cambios);
        pulsar(boton);
        QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('|')));
    }
    void ciclosPorPaso(int64_t n) {
        c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QString::number(n));
        salirDe(QStringLiteral("ECantCiclos"));
    }
};

// A code read of a block already there: its line is marked as found, nothing else changes. The
// window opens after the first request and a step: it starts from the state as it is.
void ContenidoTest::aciertoEnCacheDeCodigo() {
    procesar(kLecturaCodigo, QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    abrir();
    QCOMPARE(modelo("Codigo")->filaResaltada(), 0);
    QCOMPARE(texto("LCambiosCodigo"), QStringLiteral("Cambios del pedido: Línea 0: ubicación"));
    procesar(kLecturaCodigo, QStringLiteral("5"));

    QCOMPARE(modelo("Codigo")->rowCount(), 32);
    QStringList encabezados;
    for (int col = 0; col < modelo("Codigo")->columnCount(); ++col) {
        encabezados << modelo("Codigo")->headerData(col, Qt::Horizontal).toString();
    }
    QCOMPARE(encabezados, kColumnasCache);
    QCOMPARE(fila("Codigo", 0), (QStringList{"–", "0", "Sí", "0", "0", "0 – 7", "0", "No", "0"}));
    QCOMPARE(fila("Codigo", 1), (QStringList{"–", "1", "No", "", "", "", "", "", ""}));
    QCOMPARE(rol("Codigo", 0, Qt::BackgroundRole).value<QColor>(), QColor::fromRgba(kColorAcierto));
    QCOMPARE(rol("Codigo", 0, Qt::ToolTipRole).toString(),
             QStringLiteral("Cambio del pedido: acierto"));
    QVERIFY(!rol("Codigo", 1, Qt::BackgroundRole).isValid());
    QCOMPARE(texto("LOcupacionCodigo"), QStringLiteral("Líneas ocupadas: 1 de 32"));
    QCOMPARE(texto("LCambiosCodigo"), QStringLiteral("Cambios del pedido: Línea 0: acierto"));
    QCOMPARE(texto("LDesalojadosCodigo"), QStringLiteral("Desalojados: ninguno"));
    // The hit never reached the levels below.
    QCOMPARE(texto("LCambiosL2"), QStringLiteral("Cambios del pedido: ninguno en este nivel"));
    QCOMPARE(texto("LCambiosRAM"), QStringLiteral("Cambios del pedido: ninguno en este nivel"));

    // Before the hit the block was there all the same.
    marcar(QStringLiteral("CEstadoAnterior"), true);
    QCOMPARE(fila("Codigo", 0), (QStringList{"–", "0", "Sí", "0", "0", "0 – 7", "0", "No", "0"}));
    QCOMPARE(texto("LOcupacionCodigo"), QStringLiteral("Líneas ocupadas: 1 de 32"));
}

// Write-back with write allocation: a write places and modifies block 0, then a read of block 32,
// which maps to the same line, displaces it, modified, and places its own.
void ContenidoTest::falloQueDevuelveUnBloqueModificado() {
    aplicar(QStringLiteral("CDatosPolEscAcierto=Post escritura;"
                           "CDatosPolEscFallo=Ubicación en escritura"),
            QStringLiteral("BDatosAplicar"));
    abrir();
    procesar(kEscrituraDatos, QStringLiteral("3"));
    QCOMPARE(fila("Datos", 0), (QStringList{"–", "0", "Sí", "0", "0", "0 – 7", "3", "Sí", "0"}));
    QCOMPARE(rol("Datos", 0, Qt::BackgroundRole).value<QColor>(),
             QColor::fromRgba(kColorModificacion));
    QCOMPARE(rol("Datos", 0, Qt::ToolTipRole).toString(),
             QStringLiteral("Cambio del pedido: ubicación, modificación"));
    QCOMPARE(texto("LCambiosDatos"),
             QStringLiteral("Cambios del pedido: Línea 0: ubicación, modificación"));

    procesar(kLecturaDatos, QStringLiteral("259"));
    QCOMPARE(fila("Datos", 0),
             (QStringList{"–", "0", "Sí", "1", "32", "256 – 263", "259", "No", "0"}));
    QCOMPARE(rol("Datos", 0, Qt::BackgroundRole).value<QColor>(),
             QColor::fromRgba(kColorUbicacion));
    QCOMPARE(texto("LCambiosDatos"), QStringLiteral("Cambios del pedido: Línea 0: ubicación"));
    QCOMPARE(texto("LDesalojadosDatos"),
             QStringLiteral("Desalojados:\nLínea 0: bloque 0, palabras 0 – 7, dirección 3, "
                            "modificado: sí; lo desalojó el pedido 2 al traer el bloque 32"));
    QCOMPARE(texto("LFallosDatos"),
             QStringLiteral("Fallos del pedido:\nFallo obligatorio: primera referencia al bloque "
                            "32"));

    // The state before the read: the modified block, still marked as the one the request changed.
    marcar(QStringLiteral("CEstadoAnterior"), true);
    QCOMPARE(fila("Datos", 0), (QStringList{"–", "0", "Sí", "0", "0", "0 – 7", "3", "Sí", "0"}));
    QCOMPARE(rol("Datos", 0, Qt::BackgroundRole).value<QColor>(),
             QColor::fromRgba(kColorUbicacion));
    QCOMPARE(texto("LOcupacionDatos"), QStringLiteral("Líneas ocupadas: 1 de 32"));
    marcar(QStringLiteral("CEstadoAnterior"), false);
    QCOMPARE(fila("Datos", 0).at(4), QStringLiteral("32"));
}

// Two page frames: a write to page 0, a read of page 1, then a read of page 2 takes the frame of
// page 0, the least recently used, which leaves modified.
void ContenidoTest::falloDePagina() {
    aplicar(QStringLiteral("ERAMTamanio=4096"), QStringLiteral("BRAMAplicar"));
    abrir();
    procesar(kEscrituraDatos, QStringLiteral("0"));
    procesar(kLecturaDatos, QStringLiteral("2048"));
    QCOMPARE(modelo("RAM")->columnCount(), kColumnasRAM.size());
    for (int col = 0; col < kColumnasRAM.size(); ++col) {
        QCOMPARE(modelo("RAM")->headerData(col, Qt::Horizontal).toString(), kColumnasRAM[col]);
    }
    QCOMPARE(fila("RAM", 0), (QStringList{"0", "0", "0 – 2047", "0", "Sí", "1"}));
    QCOMPARE(fila("RAM", 1), (QStringList{"1", "1", "2048 – 4095", "2048", "No", "0"}));

    procesar(kLecturaCodigo, QStringLiteral("4100"));
    QCOMPARE(modelo("RAM")->rowCount(), 2);
    QCOMPARE(texto("LOcupacionRAM"), QStringLiteral("Marcos ocupados: 2 de 2"));
    QCOMPARE(fila("RAM", 0), (QStringList{"0", "2", "4096 – 6143", "4100", "No", "0"}));
    QCOMPARE(rol("RAM", 0, Qt::BackgroundRole).value<QColor>(), QColor::fromRgba(kColorUbicacion));
    QVERIFY(!rol("RAM", 1, Qt::BackgroundRole).isValid());
    QCOMPARE(texto("LCambiosRAM"), QStringLiteral("Cambios del pedido: Marco 0: ubicación"));
    QCOMPARE(texto("LDesalojadosRAM"),
             QStringLiteral("Desalojados:\nMarco 0: página 0, palabras 0 – 2047, dirección 0, "
                            "modificada: sí; la desalojó el pedido 3 al traer la página 2"));

    marcar(QStringLiteral("CEstadoAnterior"), true);
    QCOMPARE(fila("RAM", 0), (QStringList{"0", "0", "0 – 2047", "0", "Sí", "1"}));
    QCOMPARE(fila("RAM", 1), (QStringList{"1", "1", "2048 – 4095", "2048", "No", "0"}));
}

// Rows go set by set, way by way, every other set shaded; a new hierarchy rebuilds the table.
void ContenidoTest::asociativaPorConjuntos() {
    abrir();
    QCOMPARE(modelo("Datos")->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Línea"));
    aplicar(QStringLiteral("CDatosTipo=Asociativa por conjuntos;EDatosVias=2"),
            QStringLiteral("BDatosAplicar"));
    QCOMPARE(modelo("Datos")->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vía"));
    QCOMPARE(modelo("Datos")->rowCount(), 32);
    QCOMPARE(texto("LOcupacionDatos"), QStringLiteral("Líneas ocupadas: 0 de 32"));
    QCOMPARE(fila("Datos", 3), (QStringList{"1", "1", "No", "", "", "", "", "", ""}));
    QVERIFY(!rol("Datos", 1, Qt::BackgroundRole).isValid());
    QCOMPARE(rol("Datos", 2, Qt::BackgroundRole).value<QColor>(),
             QColor::fromRgba(kColorConjuntoAlterno));

    // Blocks 1 and 17 share set 1, one way each; the older is one access older.
    procesar(kLecturaDatos, QStringLiteral("8"));
    procesar(kLecturaDatos, QStringLiteral("136"));
    QCOMPARE(fila("Datos", 2), (QStringList{"1", "0", "Sí", "0", "1", "8 – 15", "8", "No", "1"}));
    QCOMPARE(fila("Datos", 3),
             (QStringList{"1", "1", "Sí", "1", "17", "136 – 143", "136", "No", "0"}));
    QCOMPARE(texto("LCambiosDatos"),
             QStringLiteral("Cambios del pedido: Conjunto 1, vía 1: ubicación"));
}

// A conflict miss names the request that evicted its block, and that request's own line says whom
// it displaced; each cache tells how an address divides into fields, the page table does not.
void ContenidoTest::causasYCamposDeLaDireccion() {
    abrir();
    QCOMPARE(texto("LCamposDatos"),
             QStringLiteral("Campos de la dirección (25 bits): etiqueta 17 bits (bloque div 32 "
                            "líneas), línea 5 bits (bloque mod 32), palabra 3 bits (dirección mod "
                            "8)"));
    QVERIFY(c(QStringLiteral("LCamposRAM"))->isHidden());
    QVERIFY(c(QStringLiteral("LFallosRAM"))->isHidden());
    // Blocks 1 and 33 share line 1 of the data cache: 33 takes it, then 1 comes back.
    procesar(kLecturaDatos, QStringLiteral("8"));
    procesar(kLecturaDatos, QStringLiteral("264"));
    QCOMPARE(texto("LDesalojadosDatos"),
             QStringLiteral("Desalojados:\nLínea 1: bloque 1, palabras 8 – 15, dirección 8, "
                            "modificado: no; lo desalojó el pedido 2 al traer el bloque 33"));
    QCOMPARE(fila("Datos", 1), (QStringList{"–", "1", "Sí", "1", "33", "264 – 271", "264", "No",
                                           "0"}));
    procesar(kLecturaDatos, QStringLiteral("9"));
    QCOMPARE(texto("LFallosDatos"),
             QStringLiteral("Fallos del pedido:\nFallo de conflicto: el bloque 1 lo desalojó el "
                            "pedido 2 al traer el bloque 33"));
    QCOMPARE(texto("LFallosL2"), QStringLiteral("Fallos del pedido: ninguno en este nivel"));

    // A new hierarchy starts with no request: the causes go with the last one's steps.
    aplicar(QStringLiteral("CDatosTipo=Asociativa por conjuntos;EDatosVias=2"),
            QStringLiteral("BDatosAplicar"));
    QCOMPARE(texto("LFallosDatos"), QStringLiteral("Fallos del pedido: ninguno en este nivel"));
    QCOMPARE(texto("LCamposDatos"),
             QStringLiteral("Campos de la dirección (25 bits): etiqueta 18 bits (bloque div 16 "
                            "conjuntos), conjunto 4 bits (bloque mod 16), palabra 3 bits "
                            "(dirección mod 8)"));
    aplicar(QStringLiteral("CDatosTipo=Asociativa total"), QStringLiteral("BDatosAplicar"));
    QCOMPARE(texto("LCamposDatos"),
             QStringLiteral("Campos de la dirección (25 bits): etiqueta 22 bits (el número de "
                            "bloque), palabra 3 bits (dirección mod 8)"));
    aplicar(QStringLiteral("CDatosTipo=Mapeo directo;EDatosTamanio=48"),
            QStringLiteral("BDatosAplicar"));
    QCOMPARE(texto("LCamposDatos"),
             QStringLiteral("Campos de la dirección: etiqueta = bloque div 6 líneas, línea = "
                            "bloque mod 6, palabra = dirección mod 8 (6 no es potencia de 2: los "
                            "campos no son grupos de bits)"));
}

// The stepper's event lights its entry in its level's tab, which comes to the front, and the row
// scrolls into sight; stepping back goes back to the first event's entry.
void ContenidoTest::pasoResaltaSuEntrada() {
    auto* ventana = abrir();
    auto* paginas = c<QTabWidget>(QStringLiteral("PaginasContenido"));
    // Line 31: the last row, out of sight until the step reaches it.
    procesar(kLecturaCodigo, QStringLiteral("248"));
    QCOMPARE(modelo("Codigo")->filaResaltada(), -1);
    paginas->setCurrentIndex(3);
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(paginas->currentIndex(), 0);
    QCOMPARE(modelo("Codigo")->filaResaltada(), 31);
    QCOMPARE(rol("Codigo", 31, Qt::BackgroundRole).value<QColor>(), QColor::fromRgba(kColorPaso));
    QVERIFY(rol("Codigo", 31, Qt::ToolTipRole).toString().startsWith("Paso actual"));
    QVERIFY(rol("Codigo", 31, Qt::FontRole).value<QFont>().bold());
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    QTableView* t = tabla("Codigo");
    QVERIFY(t->viewport()->rect().intersects(t->visualRect(modelo("Codigo")->index(31, 0))));

    // The first event of the page table: where the request's page goes, frame 0.
    const TLineaTiempo* linea = ventana_->visualizador().recorrido().descriptores();
    int64_t evento = 0;
    while (linea->sello(evento).nivel != kCodigoRAM) ++evento;
    ciclosPorPaso(linea->ciclosAntes(evento));
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(ventana_->visualizador().recorrido().indiceEvento(), evento);
    QCOMPARE(paginas->currentIndex(), 3);
    QCOMPARE(modelo("RAM")->filaResaltada(), 0);
    QCOMPARE(modelo("Codigo")->filaResaltada(), -1);

    pulsar(QStringLiteral("BRetroceder"));
    QCOMPARE(paginas->currentIndex(), 0);
    QCOMPARE(modelo("Codigo")->filaResaltada(), 31);
    QCOMPARE(modelo("RAM")->filaResaltada(), -1);

    // Not following: the highlight moves, the tab stays.
    marcar(QStringLiteral("CSeguirPaso"), false);
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(paginas->currentIndex(), 0);
    QCOMPARE(modelo("RAM")->filaResaltada(), 0);

    // A new request starts with no step taken.
    dialogos_->mensajes.clear();
    procesar(kLecturaCodigo, QStringLiteral("0"));
    QCOMPARE(modelo("RAM")->filaResaltada(), -1);
    QCOMPARE(modelo("Codigo")->filaResaltada(), -1);
}

void ContenidoTest::irADireccion() {
    abrir();
    aplicar(QStringLiteral("CDatosTipo=Asociativa por conjuntos;EDatosVias=2"),
            QStringLiteral("BDatosAplicar"));
    procesar(kLecturaCodigo, QStringLiteral("0"));
    c<QLineEdit>(QStringLiteral("EIrDireccion"))->setText(QStringLiteral("264"));
    QTest::keyClick(c<QLineEdit>(QStringLiteral("EIrDireccion")), Qt::Key_Return);
    QVERIFY(c(QStringLiteral("LMensajeDireccion"))->isHidden());
    QCOMPARE(texto("LUbicacionDireccion"),
             QStringLiteral("Dirección 264:\n"
                            "Cache Código: bloque 33 (etiqueta 1), línea 1: no está; la línea "
                            "está vacía\n"
                            "Cache Datos: bloque 33 (etiqueta 2), conjunto 1, vías 0 – 1: no está\n"
                            "Cache L2: bloque 33 (etiqueta 0), línea 33: no está; la línea está "
                            "vacía\n"
                            "RAM: página 0 (palabras 0 – 2047): está en el marco 0"));
    // The row of the slot it would take, or holds.
    QCOMPARE(tabla("Codigo")->currentIndex().row(), 1);
    QCOMPARE(tabla("Datos")->currentIndex().row(), 2);
    QCOMPARE(tabla("L2")->currentIndex().row(), 33);
    QCOMPARE(tabla("RAM")->currentIndex().row(), 0);

    c<QLineEdit>(QStringLiteral("EIrDireccion"))->setText(QStringLiteral("7"));
    pulsar(QStringLiteral("BIrDireccion"));
    QVERIFY(texto("LUbicacionDireccion")
                .contains(QStringLiteral("Cache Código: bloque 0 (etiqueta 0), línea 0: está\n")));
    QCOMPARE(tabla("Codigo")->currentIndex().row(), 0);
}

void ContenidoTest::irADireccionRechazada_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("vacía") << ""
                           << "Escriba la dirección de una palabra";
    QTest::newRow("no es un número") << "12a"
                                     << "'12a' no es un valor entero válido";
    QTest::newRow("demasiado grande") << "99999999999"
                                      << "'99999999999' no es un valor entero válido";
    QTest::newRow("negativa") << "-1"
                              << "La dirección no puede ser negativa";
    QTest::newRow("fuera de rango") << "33554432"
                                    << "Dirección fuera de rango (33554432 palabras)";
}

// A bad address gets its message and leaves what the last search showed and selected.
void ContenidoTest::irADireccionRechazada() {
    QFETCH(QString, entrada);
    QFETCH(QString, mensaje);
    abrir();
    procesar(kLecturaCodigo, QStringLiteral("8"));
    c<QLineEdit>(QStringLiteral("EIrDireccion"))->setText(QStringLiteral("9"));
    pulsar(QStringLiteral("BIrDireccion"));
    const QString antes = texto("LUbicacionDireccion");
    QCOMPARE(tabla("Codigo")->currentIndex().row(), 1);

    c<QLineEdit>(QStringLiteral("EIrDireccion"))->setText(entrada);
    pulsar(QStringLiteral("BIrDireccion"));
    QVERIFY(!c(QStringLiteral("LMensajeDireccion"))->isHidden());
    QCOMPARE(texto("LMensajeDireccion"), mensaje);
    QCOMPARE(texto("LUbicacionDireccion"), antes);
    QCOMPARE(tabla("Codigo")->currentIndex().row(), 1);
    QVERIFY(dialogos_->mensajes.isEmpty());

    // The next good address clears the message.
    c<QLineEdit>(QStringLiteral("EIrDireccion"))->setText(QStringLiteral("0"));
    pulsar(QStringLiteral("BIrDireccion"));
    QVERIFY(c(QStringLiteral("LMensajeDireccion"))->isHidden());
}

// Only the entries that hold something, in the state shown: a line placed by the last request
// was empty before it.
void ContenidoTest::soloOcupadas() {
    abrir();
    procesar(kLecturaCodigo, QStringLiteral("0"));
    procesar(kLecturaCodigo, QStringLiteral("248"));
    marcar(QStringLiteral("CSoloOcupadas"), true);
    QCOMPARE(modelo("Codigo")->rowCount(), 2);
    QCOMPARE(fila("Codigo", 0).at(1), QStringLiteral("0"));
    QCOMPARE(fila("Codigo", 1).at(1), QStringLiteral("31"));
    QCOMPARE(modelo("L2")->rowCount(), 2);
    QCOMPARE(modelo("RAM")->rowCount(), 1);
    QCOMPARE(modelo("Datos")->rowCount(), 0);

    marcar(QStringLiteral("CEstadoAnterior"), true);
    QCOMPARE(modelo("Codigo")->rowCount(), 1);
    QCOMPARE(fila("Codigo", 0).at(1), QStringLiteral("0"));
    QCOMPARE(texto("LOcupacionCodigo"), QStringLiteral("Líneas ocupadas: 1 de 32"));

    // A request with the filter on brings its new line in.
    marcar(QStringLiteral("CEstadoAnterior"), false);
    procesar(kLecturaCodigo, QStringLiteral("80"));
    QCOMPARE(modelo("Codigo")->rowCount(), 3);
    QCOMPARE(fila("Codigo", 1).at(1), QStringLiteral("10"));
    QCOMPARE(rol("Codigo", 1, Qt::BackgroundRole).value<QColor>(),
             QColor::fromRgba(kColorUbicacion));

    marcar(QStringLiteral("CSoloOcupadas"), false);
    QCOMPARE(modelo("Codigo")->rowCount(), 32);
    QCOMPARE(modelo("RAM")->rowCount(), 8192);
}

// Every control has a name and an accessible name; each table says it is one and names its
// columns.
void ContenidoTest::nombresAccesibles() {
    auto* ventana = abrir();
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    const QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    int revisados = 0;
    for (QWidget* w : controles) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QTableView*>(w) || qobject_cast<QTabWidget*>(w);
        if (!control || qobject_cast<QHeaderView*>(w->parentWidget())) continue;
        // The table's corner button and the tab bar's scroll buttons are Qt's own.
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (qobject_cast<QTableView*>(w->parentWidget())) continue;
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;
        ++revisados;
        QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a != nullptr, qPrintable(w->objectName()));
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(revisados, 3 + 2 + 1 + 4);
    QCOMPARE(QAccessible::queryAccessibleInterface(c(QStringLiteral("CEstadoAnterior")))
                 ->text(QAccessible::Name),
             QStringLiteral("Estado anterior al pedido"));

    for (const QString& nivel : QStringList{"Codigo", "Datos", "L2", "RAM"}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tabla(nivel));
        QCOMPARE(a->role(), QAccessible::Table);
        QVERIFY(a->text(QAccessible::Name).startsWith(QLatin1String("Contenido de ")));
        QAccessibleTableInterface* t = a->tableInterface();
        QVERIFY(t);
        const QStringList& columnas = nivel == "RAM" ? kColumnasRAM : kColumnasCache;
        QCOMPARE(t->columnCount(), columnas.size());
        for (int col = 0; col < columnas.size(); ++col) {
            QCOMPARE(t->columnDescription(col), columnas[col]);
        }
        QAccessibleTableCellInterface* celda = t->cellAt(0, 0)->tableCellInterface();
        QVERIFY(celda);
        const QList<QAccessibleInterface*> encabezado = celda->columnHeaderCells();
        QCOMPARE(encabezado.size(), 1);
        const QString nombre = encabezado.first()->text(QAccessible::Name);
        // Qt hands the header cells over without keeping them: the cache takes and frees them.
        for (QAccessibleInterface* h : encabezado) {
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(h));
        }
        QCOMPARE(nombre, columnas[0]);
    }
}

// Tab goes through the controls in reading order, and Enter asks for the address typed.
void ContenidoTest::teclado() {
    auto* ventana = abrir();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    ventana->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana);
    c(QStringLiteral("EIrDireccion"))->setFocus();
    QTRY_VERIFY(c(QStringLiteral("EIrDireccion"))->hasFocus());
    QStringList orden{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        orden << QApplication::focusWidget()->objectName();
    }
    // The tab bar is the tab widget's own.
    QCOMPARE(orden, (QStringList{"EIrDireccion", "BIrDireccion", "CEstadoAnterior", "CSoloOcupadas",
                                 "CSeguirPaso", "qt_tabwidget_tabbar", "TablaCodigo"}));

    // Enter in the address box goes there.
    c(QStringLiteral("EIrDireccion"))->setFocus();
    QTest::keyClicks(c(QStringLiteral("EIrDireccion")), QStringLiteral("16"));
    QTest::keyClick(c(QStringLiteral("EIrDireccion")), Qt::Key_Enter);
    QVERIFY(texto("LUbicacionDireccion").startsWith(QStringLiteral("Dirección 16:")));
}

QTEST_MAIN(ContenidoTest)
#include "ContenidoTest.moc"
