// The help windows, and leaving the program with them open.
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

#include "Ventana.h"
#include "interfaz/Browser.h"

using namespace piramide;

class AyudaTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void ayudaAbreVentanas();
    void salirCierra();
};

void AyudaTest::ayudaAbreVentanas() {
    pulsar(QStringLiteral("Button2"));
    pulsar(QStringLiteral("Button2"));
    const QList<TForm2*> ayudas = ventana_->findChildren<TForm2*>();
    QCOMPARE(ayudas.size(), 2);
    for (TForm2* ayuda : ayudas) {
        QVERIFY(ayuda->isWindow());
        QVERIFY(ayuda->isVisible());
        QVERIFY(!ayuda->isModal());
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("Ayuda para el uso del simulador"));
        const QString pagina = ayuda->WebBrowser1()->source().toLocalFile();
        QCOMPARE(QFileInfo(pagina).fileName(), QStringLiteral("index.htm"));
        QCOMPARE(QFileInfo(pagina).dir().dirName(), QStringLiteral("help"));
        QCOMPARE(QFileInfo(pagina).dir().absolutePath(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help")));
        QVERIFY(ayuda->WebBrowser1()->toPlainText().contains(QStringLiteral("Avanzar")));
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window stays usable while they are open.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QStringLiteral("7029"));
}

void AyudaTest::salirCierra() {
    pulsar(QStringLiteral("Button2"));
    QVERIFY(ventana_->isVisible());
    pulsar(QStringLiteral("BSalir"));
    QVERIFY(!ventana_->isVisible());
}

QTEST_MAIN(AyudaTest)
#include "AyudaTest.moc"
