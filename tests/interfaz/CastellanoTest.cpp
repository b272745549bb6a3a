// The standard texts Qt draws itself, in Spanish, and the file dialog in the program's words.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>

#include "Ventana.h"
#include "interfaz/comunes/Traduccion.h"

using namespace piramide;

// Checks that the texts Qt supplies itself come out in Spanish and say "archivo", from single
// words up to a whole file dialog. The tests that read Qt's texts call cargarTraduccionesQt()
// first, before creating any widget, because widgets take many of their texts when they are built.
// Each loads the translations for itself, so none depends on another having run before it.
// palabraArchivo needs no translations: it tests the word replacement alone on plain strings.
class CastellanoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void botonesEnCastellano();
    void palabraArchivo_data();
    void palabraArchivo();
    void textosDeQtDicenArchivo();
    void dialogoDeArchivoEnCastellano();
};

void CastellanoTest::botonesEnCastellano() {
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // The "&" marking the keyboard shortcut is removed, so the check does not depend on whether or
    // where the button has one.
    QCOMPARE(caja.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
             QStringLiteral("Aceptar"));
    QCOMPARE(caja.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Cancelar"));
}

// The replacement keeps the capital and the plural, and changes every occurrence in the text.
void CastellanoTest::palabraArchivo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("mayúscula y plural") << "Ficheros de tipo:"
                                        << "Archivos de tipo:";
    QTest::newRow("en medio") << "El fichero %1 ya existe."
                              << "El archivo %1 ya existe.";
    QTest::newRow("dos veces") << "Fichero o ficheros"
                               << "Archivo o archivos";
    // "ficherostodo" begins with the plural but is another word, so it must stay; a plain
    // substring replacement would turn it into "archivostodo".
    QTest::newRow("otra palabra") << "ficherostodo fichar"
                                  << "ficherostodo fichar";
    QTest::newRow("sin la palabra") << "Buscar en:"
                                    << "Buscar en:";
    QTest::newRow("vacío") << ""
                           << "";
}

void CastellanoTest::palabraArchivo() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(conPalabraArchivo(texto), esperado);
}

// Qt's Spanish translations say "fichero"; once loaded, Qt's own texts say "archivo".
void CastellanoTest::textosDeQtDicenArchivo() {
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    // translate() returns the source text when it finds no translation, so without the Spanish
    // catalogue this would be the English caption and the check would fail.
    const QString tipos = QCoreApplication::translate("QFileDialog", "Files of type:");
    QVERIFY2(tipos.contains(QLatin1String("Archivos")), qPrintable(tipos));
    // The source text is the lookup key and must match Qt's exactly, including the "&".
    const QString nombre = QCoreApplication::translate("QFileDialog", "File &name:");
    QVERIFY2(nombre.contains(QLatin1String("archivo")), qPrintable(nombre));
    QVERIFY(!nombre.contains(QLatin1String("fichero")));
}

// The dialog behind "Abrir": every caption, heading and cell in Spanish, "archivo" throughout,
// dates and sizes in Spanish form whatever the desktop's language.
void CastellanoTest::dialogoDeArchivoEnCastellano() {
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("datos")));
    const QString ruta = carpeta.filePath(QStringLiteral("pedidos.txt"));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    // 2130 bytes are 2130 / 1024 = 2.08 KiB, which gives the size cell a decimal comma to check.
    archivo.write(QByteArray(2130, '1'));
    archivo.close();  // written out, so the date set below is the last one
    const QDateTime fecha(QDate(2024, 3, 5), QTime(14, 7));
    // setFileTime() needs an open file. Append keeps the 2130 bytes, where WriteOnly alone would
    // truncate them, and nothing is written afterwards that would move the date.
    QVERIFY(archivo.open(QIODevice::Append));
    QVERIFY(archivo.setFileTime(fecha, QFileDevice::FileModificationTime));
    archivo.close();

    // The unique_ptr destroys the dialog at the end of the test, before ventana_, its parent,
    // could do so.
    const std::unique_ptr<QFileDialog> dialogo =
        TDialogosQt::dialogoAbrir(ventana_.get(), QString::fromUtf8(kFiltroArchivos));
    // A native dialog is drawn by the platform and would have neither Qt's translated texts nor
    // the child widgets examined below.
    QVERIFY(dialogo->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialogo->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialogo->windowTitle(), QStringLiteral("Abrir archivo"));
    QCOMPARE(dialogo->nameFilters(), QStringList{QStringLiteral("Archivos de texto (*.txt)")});
    QCOMPARE(dialogo->labelText(QFileDialog::LookIn), QStringLiteral("Buscar en:"));
    QCOMPARE(dialogo->labelText(QFileDialog::FileName), QStringLiteral("&Nombre de archivo:"));
    QCOMPARE(dialogo->labelText(QFileDialog::FileType), QStringLiteral("Archivos de tipo:"));
    QCOMPARE(dialogo->labelText(QFileDialog::Accept), QStringLiteral("Abrir"));
    QCOMPARE(dialogo->labelText(QFileDialog::Reject), QStringLiteral("Cancelar"));

    dialogo->setDirectory(carpeta.path());
    // Detail is the mode that shows the tree with its four columns.
    dialogo->setViewMode(QFileDialog::Detail);
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    // "treeView" is the name Qt gives the view inside its own dialog; the check after it catches a
    // Qt that names it otherwise.
    auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(vista);
    QAbstractItemModel* modelo = vista->model();
    // The file system model lists the folder in the background, so this retries until both
    // entries, the folder and the file, are there.
    QTRY_COMPARE(modelo->rowCount(vista->rootIndex()), 2);
    QStringList encabezados;
    for (int columna = 0; columna < 4; ++columna)
        encabezados << modelo->headerData(columna, Qt::Horizontal).toString();
    QCOMPARE(encabezados,
             (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tamaño"),
                          QStringLiteral("Tipo"), QStringLiteral("Fecha de modificación")}));
    // A fixed Spanish locale, so the expected date does not follow the language of the machine
    // running the test.
    const QLocale castellano(QLocale::Spanish);
    // Keyed by name, so the checks do not depend on how the view sorts its rows.
    QMap<QString, QStringList> filas;
    for (int fila = 0; fila < 2; ++fila) {
        QStringList celdas;
        for (int columna = 0; columna < 4; ++columna)
            celdas << modelo->index(fila, columna, vista->rootIndex()).data().toString();
        filas.insert(celdas.first(), celdas);
    }
    // Only size and type are compared: the folder's date is the moment the test created it.
    QCOMPARE(filas.value(QStringLiteral("datos")).mid(1, 2),
             (QStringList{QString(), QStringLiteral("Carpeta")}));
    QCOMPARE(filas.value(QStringLiteral("pedidos.txt")),
             (QStringList{QStringLiteral("pedidos.txt"), QStringLiteral("2,08 KiB"),
                          QStringLiteral("Archivo txt"),
                          castellano.toString(fecha, QLocale::ShortFormat)}));
    // Pins down the written form itself; the row above takes its expected date from the same
    // QLocale call and would follow any change in it.
    QCOMPARE(castellano.toString(fecha, QLocale::ShortFormat), QStringLiteral("5/3/24 14:07"));

    // Nothing the dialog shows says "fichero".
    for (const QWidget* w : dialogo->findChildren<QWidget*>()) {
        // Leaving off the first letter lets one search catch "Fichero" and "fichero", plurals
        // included.
        QStringList textos{w->toolTip()};
        if (const auto* rotulo = qobject_cast<const QLabel*>(w)) textos << rotulo->text();
        if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) textos << boton->text();
        if (const auto* lista = qobject_cast<const QComboBox*>(w)) textos << lista->currentText();
        for (const QString& t : textos) {
            QVERIFY2(!t.contains(QLatin1String("ichero")), qPrintable(t));
        }
    }
}

QTEST_MAIN(CastellanoTest)
#include "CastellanoTest.moc"
