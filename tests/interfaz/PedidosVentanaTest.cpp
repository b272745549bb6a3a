// Requests from the main page: typed, generated or read from a file.
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

#include "Ventana.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/Visualizador.h"

using namespace piramide;

// Checks how a request enters the simulator from the main page, whether typed into the fields,
// produced by the generator or read from a file. Each path ends in the same places: the counters
// ECA and ECR, the result fields, the diagram and the simulator's own count of requests, which the
// tests compare with one another. Failures are observed through the recorded dialogs, which also
// supply the file names a user would pick. For a file the order matters: choose RBArchivo, open it
// with BAbrir, apply with BDatosAplicar, and only then take requests one by one with BObtenerDir.
class PedidosVentanaTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void procesarPedidoEscrito();
    void procesarPedidoRechazado_data();
    void procesarPedidoRechazado();
    void obtenerPedidoGenerado();
    void abrirArchivoYReproducirlo();
    void abrirArchivoFallido();
    void abrirOfreceLasTrazas();
};

void PedidosVentanaTest::procesarPedidoEscrito() {
    // Taken before any request, as the reference for an empty diagram.
    const QImage limpia = c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen();
    // The decimal separator comes from the session, so the expected fractions below do not depend
    // on the locale.
    const QString s = QString(QLatin1Char(ventana_->sesion().separador()));

    // The first request after start: a code read at 0 goes down to the disk.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7029"));
    // The access time is an average over the requests so far; with a single one it equals that
    // request's 7029 cycles.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("7029"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaRAM"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("EFalloL2"))), QStringLiteral("33 ciclos"));
    QCOMPARE(ventana_->visualizador().ciclosRestantes(), 7029);

    // Step a little, then the next request clears the diagram, the text and the position.
    pulsar(QStringLiteral("BAvanzar"));
    QVERIFY(!textoDe(c(QStringLiteral("Memo1"))).isEmpty());
    QVERIFY(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen() != limpia);

    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("0"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("3"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), QString());
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen(), limpia);
    // Two requests of 7029 and 3 cycles average (7029 + 3) / 2 = 3516. Only the first of them went
    // down to L2 and RAM, hence a frequency of 1 / 2 for both.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("3516"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaL2"))),
             QStringLiteral("0") + s + QStringLiteral("5"));
    QCOMPARE(textoDe(c(QStringLiteral("EFrecuenciaRAM"))),
             QStringLiteral("0") + s + QStringLiteral("5"));

    // The last addressable word is still in range.
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("33554431"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 3);
}

void PedidosVentanaTest::procesarPedidoRechazado_data() {
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<QString>("mensaje");  // empty: any conversion message
    QTest::newRow("fuera de rango")
        << QStringLiteral("33554432")
        << QStringLiteral("Dirección fuera de rango (33554432 palabras)");
    QTest::newRow("vacía") << QString() << QString();
    QTest::newRow("demasiado grande") << QStringLiteral("99999999999") << QString();
}

// A good request is processed and stepped once first, so that there is a position, a painted
// diagram and a description that a rejected one could disturb.
void PedidosVentanaTest::procesarPedidoRechazado() {
    QFETCH(QString, direccion);
    QFETCH(QString, mensaje);
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    pulsar(QStringLiteral("BAvanzar"));
    const QImage pintada = c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen();
    const QString memo = textoDe(c(QStringLiteral("Memo1")));

    // The type changes along with the address, so a request that got through would also differ in
    // kind from the one on display.
    procesar(QStringLiteral("Lectura a Cache Datos"), direccion);

    QCOMPARE(dialogos_->mensajes.size(), 1);
    if (!mensaje.isEmpty()) QCOMPARE(dialogos_->mensajes.first(), mensaje);
    // Nothing changed: stepper, diagram, description and results are the previous request's.
    QCOMPARE(textoDe(c(QStringLiteral("ECA"))), QStringLiteral("1"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7028"));
    QCOMPARE(textoDe(c(QStringLiteral("Memo1"))), memo);
    QCOMPARE(c<TDiagrama>(QStringLiteral("Image1"))->lienzo().imagen(), pintada);
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), QStringLiteral("7029"));
    // The count stays at 1: the refusal comes before the simulator counts the request, so the
    // averages are not touched either.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
}

void PedidosVentanaTest::obtenerPedidoGenerado() {
    // Sequential addresses from 0 in steps of 5, all of them code reads.
    cambiar(
        QStringLiteral("RBSecuenciales;CPCC=100 %;CTipoPedido=Escritura a Cache Datos;EDir=77"));
    pulsar(QStringLiteral("BGAplicar"));
    QVERIFY(dialogos_->mensajes.isEmpty());

    pulsar(QStringLiteral("BObtenerDir"));
    // The first address handed out is already one step on, 0 + 5 = 5, and the next is 10.
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("5"));
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Lectura a Cache Código"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))),
             QString::number(ventana_->visualizador().ciclosRestantes()));
    QVERIFY(ventana_->visualizador().ciclosRestantes() > 0);
    // With one request processed the average is that request's own length, so both fields must
    // show the same number.
    QCOMPARE(textoDe(c(QStringLiteral("ETiempoAcceso"))), textoDe(c(QStringLiteral("ECR"))));

    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("10"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 2);
    QVERIFY(dialogos_->mensajes.isEmpty());
}

void PedidosVentanaTest::abrirArchivoYReproducirlo() {
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("pedidos.txt"));
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // One line separates its numbers with a space and the other with a comma, and both end in
        // CRLF; without QIODevice::Text the bytes are written just as they stand here.
        archivo.write("2 40\r\n3,1000\r\n");
    }
    cambiar(QStringLiteral("RBArchivo"));
    // Queues the answer for the next file dialog, so it has to be in place before BAbrir is
    // pressed.
    dialogos_->archivos << ruta;
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->filtros, QStringList{QStringLiteral("Archivos de texto (*.txt)")});
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    // Opening already reads the whole file: both requests are in the session before anything is
    // applied.
    QCOMPARE(ventana_->sesion().pedidosArchivo().size(), size_t{2});
    QVERIFY(dialogos_->mensajes.isEmpty());

    // Applying makes the file the source of requests; the presses of BObtenerDir then take them in
    // file order, type 2 as a data read and type 3 as a data write.
    pulsar(QStringLiteral("BDatosAplicar"));
    QVERIFY(dialogos_->mensajes.isEmpty());
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("40"));
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Lectura a Cache Datos"));
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("1000"));
    QCOMPARE(textoDe(c(QStringLiteral("CTipoPedido"))), QStringLiteral("Escritura a Cache Datos"));
    const QString ecr = textoDe(c(QStringLiteral("ECR")));

    // Past the end: only the message, every time.
    pulsar(QStringLiteral("BObtenerDir"));
    pulsar(QStringLiteral("BObtenerDir"));
    // The extra parentheses keep the comma inside the list from being taken as a separator of
    // macro arguments.
    QCOMPARE(dialogos_->mensajes,
             (QStringList{QStringLiteral("Fin de archivo"), QStringLiteral("Fin de archivo")}));
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("1000"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), ecr);
    // The two presses past the end add nothing to the two requests already simulated.
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 2);

    // A cancelled dialog changes nothing.
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    QCOMPARE(ventana_->sesion().pedidosArchivo().size(), size_t{2});
}

// The file is never created, so opening fails: one message, the path still shown in its field, and
// no requests in the session.
void PedidosVentanaTest::abrirArchivoFallido() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("no-existe.txt"));
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->archivos << ruta;
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QCOMPARE(textoDe(c(QStringLiteral("EGArchivo"))), ruta);
    QVERIFY(ventana_->sesion().pedidosArchivo().empty());
}

// The text files' filter stays the first and chosen one; the traces' filters follow it, and a din
// trace opens as any file does.
void PedidosVentanaTest::abrirOfreceLasTrazas() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("traza.din"));
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // In this format the address is hexadecimal: 4a is 74 and 1f is 31.
        archivo.write("2 4a\n0 1f\n");
    }
    cambiar(QStringLiteral("RBArchivo"));
    dialogos_->archivos << ruta;
    pulsar(QStringLiteral("BAbrir"));
    QCOMPARE(dialogos_->filtros, QStringList{QStringLiteral("Archivos de texto (*.txt)")});
    QCOMPARE(dialogos_->otrosFiltros, QStringList{QString::fromUtf8(kFiltrosTrazas)});
    QVERIFY(dialogos_->mensajes.isEmpty());
    QCOMPARE(ventana_->sesion().pedidosArchivo().size(), size_t{2});
    // The address is halved on reading and the fraction dropped: 31 / 2 = 15.
    QCOMPARE(ventana_->sesion().pedidosArchivo()[1].direccion, 0x1f / 2);

    // The real dialog is only built and asked for its filters, not run, so nothing waits for a
    // user.
    const auto dialogo = TDialogosQt::dialogoAbrir(
        ventana_.get(), QString::fromUtf8(kFiltroArchivos) + QStringLiteral(";;") +
                            QString::fromUtf8(kFiltrosTrazas));
    // Qt splits the joined text at each ";;", so the order of the pieces is the order in which the
    // filters are offered.
    const QStringList filtros = dialogo->nameFilters();
    QCOMPARE(filtros.size(), 4);
    QCOMPARE(filtros.first(), QStringLiteral("Archivos de texto (*.txt)"));
    QCOMPARE(dialogo->selectedNameFilter(), QStringLiteral("Archivos de texto (*.txt)"));
    QCOMPARE(filtros.last(), QStringLiteral("Todos los archivos (*)"));
}

// As the class with Q_OBJECT lives in this .cpp, its generated .moc has to be included here.
QTEST_MAIN(PedidosVentanaTest)
#include "PedidosVentanaTest.moc"
