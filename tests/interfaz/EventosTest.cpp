// The window "Eventos del pedido": the current request's events as rows read on demand, the
// stepper's event marked as it moves, a double-click or Enter that moves the stepper, and the
// bar of cycles per level.
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <map>
#include <set>

#include "Ventana.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "interfaz/inspeccion/BarraCiclos.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/inspeccion/ModeloEventos.h"
#include "interfaz/inspeccion/VentanaEventos.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

class EventosTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void listaDelPedido();
    void resaltadoSigueAlPaso();
    void dobleClicLlevaAlEvento_data();
    void dobleClicLlevaAlEvento();
    void introLlevaAlEvento();
    void barraRepartePorNivel();
    void barraDeUnAcierto();
    void lineaDeMillonesDeEventos();
    void nombresAccesibles();
    void cerradaSeLlenaAlVolverAMostrarse();
    void causasDelEjemploDeConflictos();

  private:
    TVentanaEventos* abrir();
    QTableView* tabla() const { return c<QTableView>(QStringLiteral("TablaEventos")); }
    const TLineaTiempo& linea() const { return *ventana_->sesion().lineaTiempo(); }
    void ciclosPorPaso(int64_t n);
    // What stepping shows on the main page: the counters, the description and the diagram.
    struct Vista {
        QString eca, ecr, memo;
        QImage diagrama;
    };
    Vista vista() const;
    void compararVistas(const Vista& obtenida, const Vista& esperada);
    void mostrarFila(int fila);
    // The user's double-click on a row's cell: the view acts on a press and a double-click on
    // the same cell.
    void dobleClic(int fila, int columna);
};

TVentanaEventos* EventosTest::abrir() {
    ventana_->mostrarEventos();
    auto* v = c<TVentanaEventos>(QStringLiteral("VentanaEventos"));
    if (v != nullptr && !QTest::qWaitForWindowExposed(v)) return nullptr;
    return v;
}

void EventosTest::ciclosPorPaso(int64_t n) {
    c<QLineEdit>(QStringLiteral("ECantCiclos"))->setText(QString::number(n));
    salirDe(QStringLiteral("ECantCiclos"));
}

EventosTest::Vista EventosTest::vista() const {
    return {textoDe(c(QStringLiteral("ECA"))), textoDe(c(QStringLiteral("ECR"))),
            textoDe(c(QStringLiteral("Memo1"))),
            c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen()};
}

void EventosTest::compararVistas(const Vista& obtenida, const Vista& esperada) {
    QCOMPARE(obtenida.eca, esperada.eca);
    QCOMPARE(obtenida.ecr, esperada.ecr);
    QCOMPARE(obtenida.memo, esperada.memo);
    QVERIFY(obtenida.diagrama == esperada.diagrama);
}

void EventosTest::mostrarFila(int fila) {
    const QModelIndex indice = tabla()->model()->index(fila, 0);
    tabla()->scrollTo(indice);
    QApplication::processEvents();
}

void EventosTest::dobleClic(int fila, int columna) {
    mostrarFila(fila);
    const QPoint centro = tabla()->visualRect(tabla()->model()->index(fila, columna)).center();
    QTest::mousePress(tabla()->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseRelease(tabla()->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(tabla()->viewport(), Qt::LeftButton, {}, centro);
}

// A first code read misses down to the disk: every event is a row, with the headers a screen
// reader announces and the levels named as the diagram names them.
void EventosTest::listaDelPedido() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QVERIFY(abrir());
    QAbstractItemModel* m = tabla()->model();
    QCOMPARE(m->rowCount(), static_cast<int>(linea().cantidad()));
    QCOMPARE(m->columnCount(), 7);

    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(tabla());
    QVERIFY(acc && acc->tableInterface());
    QCOMPARE(acc->text(QAccessible::Name), QStringLiteral("Eventos"));
    QCOMPARE(acc->tableInterface()->rowCount(), m->rowCount());
    const QStringList titulos = {"Inicio", "Ciclos",    "Solicitante", "Nivel",
                                 "Operación", "Descripción", "Causa"};
    for (int columna = 0; columna < titulos.size(); ++columna)
        QCOMPARE(acc->tableInterface()->columnDescription(columna), titulos[columna]);

    QStringList niveles;
    for (int fila = 0; fila < m->rowCount(); ++fila) {
        const TDescriptor d = linea().evento(fila);
        const auto celda = [m, fila](int columna) {
            return m->index(fila, columna).data().toString();
        };
        QCOMPARE(celda(TModeloEventos::col(ColumnaEvento::Inicio)),
                 QString::number(linea().ciclosAntes(fila) + 1));
        QCOMPARE(celda(TModeloEventos::col(ColumnaEvento::Ciclos)), QString::number(d.ciclos));
        QCOMPARE(celda(TModeloEventos::col(ColumnaEvento::Operacion)),
                 QString::fromStdString(d.operacion));
        QCOMPARE(celda(TModeloEventos::col(ColumnaEvento::Descripcion)),
                 QString::fromStdString(d.descripcion));
        if (!niveles.contains(celda(TModeloEventos::col(ColumnaEvento::Nivel))))
            niveles << celda(TModeloEventos::col(ColumnaEvento::Nivel));
    }
    QCOMPARE(m->index(0, TModeloEventos::col(ColumnaEvento::Inicio)).data().toString(),
             QStringLiteral("1"));
    QCOMPARE(m->index(0, TModeloEventos::col(ColumnaEvento::Solicitante)).data().toString(),
             QStringLiteral("CPU"));
    QCOMPARE(niveles, (QStringList{"Cache Código", "Cache L2", "RAM", "Disco"}));
    // The L2's requests come from the code cache, named with its accent too.
    bool pideCodigo = false;
    for (int fila = 0; fila < m->rowCount(); ++fila) {
        pideCodigo =
            pideCodigo || m->index(fila, TModeloEventos::col(ColumnaEvento::Solicitante)).data() ==
                              QStringLiteral("Cache Código");
    }
    QVERIFY(pideCodigo);
}

// The stepper's event is marked and in view, forwards and backwards; nothing before a step.
void EventosTest::resaltadoSigueAlPaso() {
    TVentanaEventos* v = abrir();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QCOMPARE(v->modelo().resaltado(), int64_t{-1});
    QVERIFY(!tabla()->selectionModel()->hasSelection());

    const auto marcado = [this, v]() {
        const int64_t esperado = ventana_->visualizador().recorrido().indiceEvento();
        QCOMPARE(v->modelo().resaltado(), esperado);
        const QModelIndex indice = tabla()->model()->index(static_cast<int>(esperado), 0);
        QCOMPARE(tabla()->currentIndex().row(), indice.row());
        QVERIFY(indice.data(Qt::BackgroundRole).isValid());
        QApplication::processEvents();
        QVERIFY(tabla()->viewport()->rect().intersects(tabla()->visualRect(indice)));
    };
    pulsar(QStringLiteral("BAvanzar"));
    marcado();
    QCOMPARE(v->modelo().resaltado(), int64_t{0});
    QVERIFY(!tabla()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());

    ciclosPorPaso(400);
    for (int i = 0; i < 10; ++i) {
        pulsar(QStringLiteral("BAvanzar"));
        marcado();
    }
    QVERIFY(v->modelo().resaltado() > 1);
    const int64_t lejos = v->modelo().resaltado();
    // Back to the first cycle in one press.
    ciclosPorPaso(textoDe(c(QStringLiteral("ECA"))).toLongLong() - 1);
    pulsar(QStringLiteral("BRetroceder"));
    marcado();
    QCOMPARE(v->modelo().resaltado(), int64_t{0});
    QVERIFY(
        !tabla()->model()->index(static_cast<int>(lejos), 0).data(Qt::BackgroundRole).isValid());

    // A new request starts with nothing marked again.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QCOMPARE(v->modelo().resaltado(), int64_t{-1});
}

void EventosTest::dobleClicLlevaAlEvento_data() {
    QTest::addColumn<int>("evento");  // -1: the last one
    QTest::newRow("primero") << 0;
    QTest::newRow("quinto") << 4;
    QTest::newRow("ultimo") << -1;
}

// The main page shows what stepping there from the start shows: counters, description and
// the diagram painted after erasing; wherever the stepper stood before.
void EventosTest::dobleClicLlevaAlEvento() {
    QFETCH(int, evento);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    TVentanaEventos* v = abrir();
    if (evento < 0) evento = static_cast<int>(linea().cantidad()) - 1;
    const int64_t ciclo = linea().ciclosAntes(evento) + 1;
    ciclosPorPaso(ciclo);
    pulsar(QStringLiteral("BAvanzar"));
    dialogos_->mensajes.clear();  // the warning of a long press
    const Vista pasando = vista();
    QCOMPARE(pasando.eca, QString::number(ciclo));

    // Somewhere else first: one more press forwards, then the first event.
    ciclosPorPaso(1);
    pulsar(QStringLiteral("BAvanzar"));
    ventana_->irAEvento(0);
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));

    QSignalSpy pasos(ventana_.get(), &TForm1::pasoHecho);
    dobleClic(evento, TModeloEventos::col(ColumnaEvento::Nivel));
    QCOMPARE(pasos.count(), 1);
    compararVistas(vista(), pasando);
    QCOMPARE(ventana_->visualizador().recorrido().indiceEvento(), int64_t{evento});
    QCOMPARE(v->modelo().resaltado(), int64_t{evento});
    QVERIFY(dialogos_->mensajes.isEmpty());
}

void EventosTest::introLlevaAlEvento() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    abrir();
    const int evento = 7;
    ciclosPorPaso(linea().ciclosAntes(evento) + 1);
    pulsar(QStringLiteral("BAvanzar"));
    const Vista pasando = vista();
    ventana_->irAEvento(0);

    tabla()->setFocus();
    tabla()->setCurrentIndex(tabla()->model()->index(evento, 0));
    QTest::keyClick(tabla(), Qt::Key_Return);
    compararVistas(vista(), pasando);
    tabla()->setCurrentIndex(tabla()->model()->index(0, 0));
    QTest::keyClick(tabla(), Qt::Key_Enter);
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
}

// Each level's share equals its events' cycles added one by one; together they are the whole
// request, and the legend names each with its cycles and percentage.
void EventosTest::barraRepartePorNivel() {
    auto* barra = abrir()->findChild<TBarraCiclos*>(QStringLiteral("BarraCiclos"));
    QVERIFY(barra);
    QVERIFY(barra->partes().empty());
    QCOMPARE(barra->textoLeyenda(), QString::fromUtf8(kSinPedido));

    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    std::map<QString, int64_t> esperado;
    for (int64_t i = 0; i < linea().cantidad(); ++i) {
        const TDescriptor d = linea().evento(i);
        esperado[d.nivel == kCacheCodigo ? QStringLiteral("Cache Código")
                                         : QString::fromStdString(d.nivel)] += d.ciclos;
    }
    std::map<QString, int64_t> obtenido;
    int64_t total = 0;
    for (const TBarraCiclos::Parte& p : barra->partes()) {
        obtenido[p.nivel] = p.ciclos;
        total += p.ciclos;
        QVERIFY(barra->textoLeyenda().contains(
            QStringLiteral("%1: %2 ciclos (%3)").arg(p.nivel).arg(p.ciclos).arg(p.porcentaje)));
    }
    QCOMPARE(obtenido, esperado);
    QCOMPARE(total, linea().totalCiclos());
    QCOMPARE(barra->partes().front().nivel, QStringLiteral("Cache Código"));
    // Distinct colours, one per level.
    std::set<QRgb> colores;
    for (const TBarraCiclos::Parte& p : barra->partes()) colores.insert(p.color.rgb());
    QCOMPARE(colores.size(), barra->partes().size());
}

// A hit works only in the code cache: all of the request, written with the session's separator.
void EventosTest::barraDeUnAcierto() {
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    auto* barra = abrir()->findChild<TBarraCiclos*>(QStringLiteral("BarraCiclos"));
    QCOMPARE(barra->partes().size(), size_t{1});
    const QString cien = QStringLiteral("100") + QLatin1Char(ventana_->sesion().separador()) +
                         QStringLiteral("00 %");
    QCOMPARE(barra->textoLeyenda(),
             QStringLiteral("Cache Código: %1 ciclos (%2)").arg(linea().totalCiclos()).arg(cien));
    QCOMPARE(c<QLabel>(QStringLiteral("LeyendaCiclos"))->accessibleName(), barra->textoLeyenda());
}

// A page of 16777216 words written back word by word: 33.5 million rows, none written until
// shown; the last one reached at once, the stepper sent there.
void EventosTest::lineaDeMillonesDeEventos() {
    cambiar(QStringLiteral("ERAMTamVirtual=16777216"));
    pulsar(QStringLiteral("BRAMAplicar"));
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join(QLatin1Char('|'))));
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("0"));
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("16777216"));
    TVentanaEventos* v = abrir();
    const int64_t cantidad = linea().cantidad();
    QVERIFY(cantidad > 2 * int64_t{16777216});
    QAbstractItemModel* m = tabla()->model();
    QCOMPARE(m->rowCount(), static_cast<int>(cantidad));

    const int ultima = m->rowCount() - 1;
    const TDescriptor d = linea().evento(ultima);
    QCOMPARE(m->index(ultima, TModeloEventos::col(ColumnaEvento::Inicio)).data().toString(),
             QString::number(linea().ciclosAntes(ultima) + 1));
    QCOMPARE(m->index(ultima, TModeloEventos::col(ColumnaEvento::Descripcion)).data().toString(),
             QString::fromStdString(d.descripcion));
    tabla()->scrollToBottom();
    QApplication::processEvents();
    const QModelIndex indice = m->index(ultima, 0);
    QVERIFY(tabla()->viewport()->rect().intersects(tabla()->visualRect(indice)));

    dobleClic(ultima, TModeloEventos::col(ColumnaEvento::Descripcion));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QString::number(linea().ciclosAntes(ultima) + 1));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), QString::fromStdString(d.descripcion));
    QCOMPARE(v->modelo().resaltado(), int64_t{ultima});

    int64_t total = 0;
    for (const TBarraCiclos::Parte& p : v->findChild<TBarraCiclos*>()->partes()) total += p.ciclos;
    QCOMPARE(total, linea().totalCiclos());
}

// Every control a user reaches or reads has a name for a screen reader.
void EventosTest::nombresAccesibles() {
    TVentanaEventos* v = abrir();
    QCOMPARE(v->accessibleName(), QStringLiteral("Eventos del pedido"));
    for (const char* nombre : {"TablaEventos", "BarraCiclos", "FranjaCiclos", "LeyendaCiclos"}) {
        auto* w = v->findChild<QWidget*>(QLatin1String(nombre));
        QVERIFY2(w, nombre);
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(acc && !acc->text(QAccessible::Name).isEmpty(), nombre);
    }
    // The caption's mnemonic reaches the table.
    QCOMPARE(c<QLabel>(QStringLiteral("LTablaEventos"))->buddy(), tabla());
}

// Closed, the window keeps its rows until it shows again; then it shows the request of that
// moment and its stepped event.
void EventosTest::cerradaSeLlenaAlVolverAMostrarse() {
    TVentanaEventos* v = abrir();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    const int antes = v->modelo().rowCount();
    v->close();
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));  // a hit: fewer events
    pulsar(QStringLiteral("BAvanzar"));
    QCOMPARE(v->modelo().rowCount(), antes);
    QCOMPARE(abrir(), v);
    QCOMPARE(int64_t{v->modelo().rowCount()}, linea().cantidad());
    QVERIFY(v->modelo().rowCount() < antes);
    QCOMPARE(v->modelo().resaltado(), int64_t{0});
}

// The shipped conflict example: four blocks of one line of the data cache, read in turn. After
// the first four, every request misses on a conflict, and its miss's event names the request
// three before, which took the line for its own block.
void EventosTest::causasDelEjemploDeConflictos() {
    auto leido = cargarConfiguracion(PIRAMIDE_CONFIGURACIONES "/02-conflictos-mapeo-directo.json");
    QVERIFY(std::holds_alternative<TArchivoConfiguracion>(leido));
    const auto& archivo = std::get<TArchivoConfiguracion>(leido);
    QVERIFY(ventana_->cargarConfiguracion(archivo.configuracion, archivo.tamPalabra,
                                          archivo.frecuencia));
    QVERIFY(abrir());
    std::vector<int64_t> bloques;
    int conflictos = 0;
    for (int pedido = 1; pedido <= 20; ++pedido) {
        pulsar(QStringLiteral("BObtenerDir"));
        bloques.push_back(textoDe(c(QStringLiteral("EDir"))).toLongLong() / 4);
        QAbstractItemModel* m = tabla()->model();
        QStringList causas;
        for (int fila = 0; fila < m->rowCount(); ++fila) {
            const QString causa =
                m->index(fila, TModeloEventos::col(ColumnaEvento::Causa)).data().toString();
            if (causa.isEmpty()) continue;
            QCOMPARE(
                m->index(fila, TModeloEventos::col(ColumnaEvento::Descripcion)).data().toString(),
                QStringLiteral("Fallo: buscando ubicación para el bloque"));
            if (m->index(fila, TModeloEventos::col(ColumnaEvento::Nivel)).data().toString() ==
                "Cache Datos")
                causas << causa;
        }
        QCOMPARE(causas.size(), 1);
        const int64_t b = bloques.back();
        if (pedido <= 4) {
            QCOMPARE(causas[0], QStringLiteral("Fallo obligatorio: primera referencia al bloque %1")
                                    .arg(b));
            continue;
        }
        QCOMPARE(causas[0],
                 QStringLiteral("Fallo de conflicto: el bloque %1 lo desalojó el pedido %2 al "
                                "traer el bloque %3")
                     .arg(b)
                     .arg(pedido - 3)
                     .arg(bloques[static_cast<size_t>(pedido - 4)]));
        ++conflictos;
    }
    QCOMPARE(conflictos, 16);
}

QTEST_MAIN(EventosTest)
#include "EventosTest.moc"

