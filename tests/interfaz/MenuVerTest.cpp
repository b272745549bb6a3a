// The "Ver" menu in the corner of the tab bar: its shortcuts open each inspection window, one of
// each, not modal, and closing one only hides it.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "Ventana.h"
#include "interfaz/VentanaContenido.h"
#include "interfaz/VentanaEstadisticas.h"
#include "interfaz/VentanaEventos.h"

using namespace piramide;

// Checks the "Ver" menu from the main window that the fixture provides as ventana_. One test runs
// once per row of its data function: it finds the action by object name, sends its key sequence,
// then closes and reopens the window that came up. The other test looks at the button that holds
// the menu. Widgets are looked up by object name through c(), so renaming one in the interface
// makes its test fail.
class MenuVerTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void cadaAtajoAbreSuVentana_data();
    void cadaAtajoAbreSuVentana();
    void elBotonNoEntraEnLaTabulacion();
};

void MenuVerTest::cadaAtajoAbreSuVentana_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("atajo");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("contenido") << "AContenido"
                               << "Ctrl+J"
                               << "VentanaContenido"
                               << "Contenido de la jerarquía";
    QTest::newRow("estadisticas") << "AEstadisticas"
                                  << "Ctrl+E"
                                  << "VentanaEstadisticas"
                                  << "Estadísticas";
    QTest::newRow("eventos") << "AEventos"
                             << "Ctrl+L"
                             << "VentanaEventos"
                             << "Eventos del pedido";
}

void MenuVerTest::cadaAtajoAbreSuVentana() {
    QFETCH(QString, accion);
    QFETCH(QString, atajo);
    QFETCH(QString, ventana);
    QFETCH(QString, titulo);
    auto* a = ventana_->findChild<QAction*>(accion);
    QVERIFY(a);
    QCOMPARE(a->text(), titulo);
    QCOMPARE(a->shortcut(), QKeySequence(atajo));
    QVERIFY(c<QToolButton>(QStringLiteral("BVer"))->menu()->actions().contains(a));

    // Activation is asynchronous and a window's shortcut needs that window active, so the test
    // waits here before sending the keys.
    ventana_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana_.get());
    QTest::keySequence(ventana_.get(), QKeySequence(atajo));
    auto* abierta = c(ventana);
    QVERIFY(abierta);
    QVERIFY(abierta->isWindow());
    QVERIFY(abierta->isVisible());
    QVERIFY(!abierta->isModal());
    QCOMPARE(abierta->windowTitle(), titulo);

    // The pointer is used again after close(), so closing must hide the window and not destroy it.
    // Triggering the action must then show the same object: the count by name stays at 1.
    abierta->close();
    QVERIFY(abierta->isHidden());
    a->trigger();
    QVERIFY(abierta->isVisible());
    QCOMPARE(ventana_->findChildren<QWidget*>(ventana).size(), 1);
}

void MenuVerTest::elBotonNoEntraEnLaTabulacion() {
    auto* ver = c<QToolButton>(QStringLiteral("BVer"));
    QCOMPARE(ver->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ver->accessibleName(), QStringLiteral("Ver"));
    // The ampersand marks V as the mnemonic; the accessible name has to leave it out.
    QCOMPARE(ver->text(), QStringLiteral("&Ver"));
}

QTEST_MAIN(MenuVerTest)
#include "MenuVerTest.moc"
