// The help window: its page, and how the main window opens it; leaving the program with it open.
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <vector>

#include "Ventana.h"
#include "interfaz/comunes/Browser.h"

using namespace piramide;

class AyudaTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void ayudaAbreVentanas();
    void ayudaEnSuLugarYAlFrente();
    void salirCierra();

    void ventanaAyuda();
    void ventanaAyudaMuestraLaPagina();
    void buscarEnLaPagina();
    void variasVentanasDeAyuda();
    void tecladoDeLaAyuda();
};

// Two presses: one help window, shown, not modal, with the help page.
void AyudaTest::ayudaAbreVentanas() {
    pulsar(QStringLiteral("Button2"));
    pulsar(QStringLiteral("Button2"));
    const QList<TForm2*> ayudas = ventana_->findChildren<TForm2*>();
    QCOMPARE(ayudas.size(), 1);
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

// The help window opens at its own place, clear of the main window's corner, and every later
// press brings that same window back to the front instead of hiding another one behind.
void AyudaTest::ayudaEnSuLugarYAlFrente() {
    pulsar(QStringLiteral("Button2"));
    auto* ayuda = ventana_->findChild<TForm2*>();
    QVERIFY(ayuda);
    QVERIFY(QTest::qWaitForWindowExposed(ayuda));
    QCOMPARE(ayuda->pos(), QPoint(194, 109));
    QCOMPARE(ayuda->size(), QSize(544, 375));

    // Behind the main window, a press raises and activates it.
    ventana_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana_.get());
    pulsar(QStringLiteral("Button2"));
    QTRY_COMPARE(QApplication::activeWindow(), ayuda);

    // Closed, a press shows the same window again, where the user left it.
    ayuda->move(300, 200);
    ayuda->close();
    QVERIFY(ayuda->isHidden());
    pulsar(QStringLiteral("Button2"));
    QVERIFY(ayuda->isVisible());
    QCOMPARE(ayuda->pos(), QPoint(300, 200));
    QCOMPARE(ventana_->findChildren<TForm2*>(), QList<TForm2*>{ayuda});
    QTRY_COMPARE(QApplication::activeWindow(), ayuda);
}

void AyudaTest::salirCierra() {
    pulsar(QStringLiteral("Button2"));
    QVERIFY(ventana_->isVisible());
    pulsar(QStringLiteral("BSalir"));
    QVERIFY(!ventana_->isVisible());
}

void AyudaTest::ventanaAyuda() {
    QWidget principal;
    auto* ayuda = new TForm2(&principal);
    ayuda->setWindowTitle("Ayuda para el uso del simulador");
    QVERIFY(ayuda->isWindow());
    QCOMPARE(ayuda->parent(), &principal);
    QCOMPARE(ayuda->size(), QSize(544, 375));
    QCOMPARE(ayuda->windowTitle(), QString("Ayuda para el uso del simulador"));
    QCOMPARE(TForm2::paginaAyuda(), QCoreApplication::applicationDirPath() + "/help/index.htm");

    auto* vista = ayuda->findChild<QTextBrowser*>("WebBrowser1");
    QVERIFY(vista != nullptr);
    QCOMPARE(vista, ayuda->WebBrowser1());
    QCOMPARE(ayuda->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    ayuda->show();
    QVERIFY(QTest::qWaitForWindowExposed(ayuda));
    QVERIFY(!ayuda->isModal());
    // The view fills the window.
    QCOMPARE(vista->geometry(), ayuda->rect());
    // Closing only hides it; the main window still owns it.
    ayuda->close();
    QVERIFY(ayuda->isHidden());
    QCOMPARE(principal.findChildren<TForm2*>().size(), 1);
}

void AyudaTest::ventanaAyudaMuestraLaPagina() {
    const QString pagina = QFINDTESTDATA("../../help/index.htm");
    QVERIFY(!pagina.isEmpty());
    QWidget principal;
    TForm2 ayuda(&principal, pagina);
    const QString texto = ayuda.WebBrowser1()->document()->toPlainText();
    QVERIFY2(texto.contains("Guía de uso de Pirámide"), qPrintable(texto.left(200)));
    QVERIFY(texto.contains("ATENCION DEL PEDIDO FINALIZADA"));
    QCOMPARE(ayuda.WebBrowser1()->source(), QUrl::fromLocalFile(pagina));
    QVERIFY(ayuda.WebBrowser1()->openLinks());

    // A missing page says so in Spanish instead of showing a blank window.
    TForm2 sinPagina(&principal, "/no/existe/help/index.htm");
    QVERIFY(sinPagina.WebBrowser1()->document()->toPlainText().contains(
        "No se encontró la página de ayuda"));
}

// Ctrl+F's search: each find selects the next place, round from the start after the last, back
// with Shift+F3's direction; a text the page lacks selects nothing new and says so.
void AyudaTest::buscarEnLaPagina() {
    QWidget principal;
    TForm2 ayuda(&principal, QString());
    ayuda.WebBrowser1()->setPlainText(QStringLiteral("uno dos uno tres"));
    QVERIFY(ayuda.buscar(QStringLiteral("uno")));
    QCOMPARE(ayuda.WebBrowser1()->textCursor().selectionStart(), 0);
    QVERIFY(ayuda.buscar(QStringLiteral("uno")));
    QCOMPARE(ayuda.WebBrowser1()->textCursor().selectionStart(), 8);
    QVERIFY(ayuda.buscar(QStringLiteral("uno")));
    QCOMPARE(ayuda.WebBrowser1()->textCursor().selectionStart(), 0);
    QVERIFY(ayuda.buscar(QStringLiteral("uno"), /*atras=*/true));
    QCOMPARE(ayuda.WebBrowser1()->textCursor().selectionStart(), 8);
    QVERIFY(!ayuda.buscar(QStringLiteral("cuatro")));
    QVERIFY(!ayuda.buscar(QString()));
}

void AyudaTest::variasVentanasDeAyuda() {
    const QString pagina = QFINDTESTDATA("../../help/index.htm");
    QWidget principal;
    principal.show();
    std::vector<TForm2*> ventanas;
    for (int i = 0; i < 2; ++i) {
        auto* ayuda = new TForm2(&principal, pagina);
        ayuda->setWindowTitle("Ayuda para el uso del simulador");
        ayuda->show();
        ventanas.push_back(ayuda);
    }
    QVERIFY(ventanas[0] != ventanas[1]);
    for (TForm2* v : ventanas) {
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), QString("Ayuda para el uso del simulador"));
        QVERIFY(v->WebBrowser1()->document()->toPlainText().contains("Guía de uso de Pirámide"));
    }
    // Neither blocks the main window.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(principal.isEnabled());
}

// By keyboard: Alt+Left and Alt+Right go back and forward through the pages followed; Escape and
// Ctrl+W close the window.
void AyudaTest::tecladoDeLaAyuda() {
    const QString pagina = QFINDTESTDATA("../../help/index.htm");
    const QString otra = QFINDTESTDATA("../../help/campos.htm");
    QVERIFY(!pagina.isEmpty() && !otra.isEmpty());
    QWidget principal;
    TForm2 ayuda(&principal, pagina);
    ayuda.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ayuda));
    ayuda.WebBrowser1()->setSource(QUrl::fromLocalFile(otra));
    QTest::keyClick(&ayuda, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(ayuda.WebBrowser1()->source(), QUrl::fromLocalFile(pagina));
    QTest::keyClick(&ayuda, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(ayuda.WebBrowser1()->source(), QUrl::fromLocalFile(otra));
    QTest::keyClick(&ayuda, Qt::Key_Escape);
    QVERIFY(!ayuda.isVisible());
    ayuda.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ayuda));
    QTest::keyClick(&ayuda, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!ayuda.isVisible());
}

QTEST_MAIN(AyudaTest)
#include "AyudaTest.moc"
