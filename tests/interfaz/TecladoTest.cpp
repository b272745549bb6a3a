// Every page works from the keyboard alone: Tab and Shift+Tab reach its controls both ways,
// Space presses buttons, the arrow keys and Return choose in lists and among options, Ctrl+Tab
// turns the pages, and the Alt shortcuts open the help and the "Menú".
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "Ventana.h"

using namespace piramide;

class TecladoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void idaYVuelta_data();
    void idaYVuelta();
    void espacioPulsaCadaBoton_data();
    void espacioPulsaCadaBoton();
    void listasConTeclado_data();
    void listasConTeclado();
    void opcionesConFlechas_data();
    void opcionesConFlechas();
    void paginasConTeclado_data();
    void paginasConTeclado();
    void altAAbreLaAyuda();
    void altMAbreElMenu();

  private:
    // One row per page of the main window, in tab order.
    void filasPorPagina();
};

void TecladoTest::filasPorPagina() {
    QTest::addColumn<QString>("pagina");
    for (const char* pagina :
         {"PPrincipal", "TabSheet1", "PCodigo", "PDatos", "PL2", "PRAM", "PDisco"})
        QTest::newRow(pagina) << QString::fromLatin1(pagina);
}

void TecladoTest::idaYVuelta_data() { filasPorPagina(); }

// Shift+Tab walks back the way Tab came, through enabled controls of the page only.
void TecladoTest::idaYVuelta() {
    QFETCH(QString, pagina);
    const QList<QWidget*> ida = recorridoTabulacion(pagina);
    QVERIFY(!ida.isEmpty());
    for (const QWidget* w : ida) {
        QVERIFY2(c(pagina)->isAncestorOf(w), qPrintable(w->objectName()));
        QVERIFY2(w->isEnabled() && w->isVisible(), qPrintable(w->objectName()));
    }
    QList<QWidget*> vuelta = recorridoTabulacion(pagina, Qt::ShiftModifier);
    std::reverse(vuelta.begin(), vuelta.end());
    QCOMPARE(vuelta, ida);
}

void TecladoTest::espacioPulsaCadaBoton_data() { filasPorPagina(); }

// Each button and option Tab reaches is pressed by Space, the last one ("Salir") too.
void TecladoTest::espacioPulsaCadaBoton() {
    QFETCH(QString, pagina);
    int botones = 0;
    for (QWidget* w : recorridoTabulacion(pagina)) {
        auto* boton = qobject_cast<QAbstractButton*>(w);
        if (boton == nullptr) continue;
        ++botones;
        QVERIFY2(boton->isEnabled(), qPrintable(boton->objectName()));
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        boton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(boton, Qt::Key_Space);
        QVERIFY2(pulsado.count() == 1, qPrintable(boton->objectName()));
    }
    QVERIFY(botones >= 2);
}

void TecladoTest::listasConTeclado_data() {
    QTest::addColumn<QString>("lista");
    for (const char* lista : {"CTipoPedido", "CPCC", "CCodTipo", "CRAMTipo", "CDiscoBus"})
        QTest::newRow(lista) << QString::fromLatin1(lista);
}

// Alt+Down opens a list: Escape closes it unchanged, Down and Return choose the next item; Down
// on the closed list chooses the one after.
void TecladoTest::listasConTeclado() {
    QFETCH(QString, lista);
    auto* l = c<QComboBox>(lista);
    mostrarPagina(l);
    const int antes = l->currentIndex();
    QVERIFY(antes + 2 < l->count());
    l->setFocus(Qt::TabFocusReason);
    QTest::keyClick(l, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(l->view()->isVisible());
    QTest::keyClick(l->view(), Qt::Key_Down);
    QTest::keyClick(l->view(), Qt::Key_Escape);
    QTRY_VERIFY(!l->view()->isVisible());
    QCOMPARE(l->currentIndex(), antes);
    QTest::keyClick(l, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(l->view()->isVisible());
    QTest::keyClick(l->view(), Qt::Key_Down);
    QTest::keyClick(l->view(), Qt::Key_Return);
    QTRY_VERIFY(!l->view()->isVisible());
    QCOMPARE(l->currentIndex(), antes + 1);
    QTest::keyClick(l, Qt::Key_Down);
    QCOMPARE(l->currentIndex(), antes + 2);
}

void TecladoTest::opcionesConFlechas_data() {
    QTest::addColumn<QString>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("hasta");
    QTest::newRow("modo por pedido") << "RadioButton2" << int(Qt::Key_Left) << "RadioButton1";
    QTest::newRow("generador con archivo") << "RBAzar" << int(Qt::Key_Down) << "RBArchivo";
}

// Among exclusive options, where Tab stops at the chosen one, the arrows choose another.
void TecladoTest::opcionesConFlechas() {
    QFETCH(QString, desde);
    QFETCH(int, tecla);
    QFETCH(QString, hasta);
    auto* inicial = c<QRadioButton>(desde);
    mostrarPagina(inicial);
    QVERIFY(inicial->isChecked());
    inicial->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inicial, Qt::Key(tecla));
    QVERIFY(c<QRadioButton>(hasta)->isChecked());
    QCOMPARE(QApplication::focusWidget(), c(hasta));
}

void TecladoTest::paginasConTeclado_data() {
    QTest::addColumn<QString>("foco");  // empty: the tabs
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("pagina");
    QTest::newRow("Ctrl+Tab") << "EDir" << int(Qt::Key_Tab) << int(Qt::ControlModifier)
                              << "TabSheet1";
    QTest::newRow("Ctrl+Mayús+Tab, a la última")
        << "EDir" << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << "PDisco";
    QTest::newRow("flecha en las pestañas")
        << QString() << int(Qt::Key_Right) << int(Qt::NoModifier) << "TabSheet1";
}

// From any control of a page, or on the tabs with the arrows, the keyboard turns the pages.
void TecladoTest::paginasConTeclado() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, pagina);
    auto* paginas = c<QTabWidget>(QStringLiteral("Paginas"));
    QWidget* desde = foco.isEmpty() ? paginas->tabBar() : c(foco);
    mostrarPagina(desde);
    desde->setFocus(Qt::TabFocusReason);
    QTest::keyClick(desde, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(paginas->currentWidget()->objectName(), pagina);
}

// "&Ayuda" is pressed by Alt+A.
void TecladoTest::altAAbreLaAyuda() {
    ventana_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana_.get());
    QTest::keyClick(ventana_.get(), Qt::Key_A, Qt::AltModifier);
    // The button shows itself pressed for a moment before it acts.
    QTRY_VERIFY(c(QStringLiteral("Form2")));
    QVERIFY(c(QStringLiteral("Form2"))->isVisible());
}

// "Menú" takes no focus, yet Alt+M opens it: a screen reader reads each item by its text, and Up
// and Return trigger the last one.
void TecladoTest::altMAbreElMenu() {
    ventana_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana_.get());
    QString abierto;
    QStringList leidas;
    QStringList textos;
    bool ultimaDisparada = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (menu == nullptr) return;
        abierto = menu->objectName();
        for (const QAction* a : menu->actions()) {
            if (!a->isSeparator()) textos << a->text().remove(QLatin1Char('&'));
        }
        const QList<QAction*> acciones = menu->actions();
        connect(acciones.last(), &QAction::triggered, this, [&] { ultimaDisparada = true; });
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < accesible->childCount(); ++i) {
            QAccessibleInterface* opcion = accesible->child(i);
            if (opcion->role() != QAccessible::Separator) leidas << opcion->text(QAccessible::Name);
        }
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(ventana_.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(abierto, QStringLiteral("MenuPrincipal"));
    QCOMPARE(leidas, textos);
    QVERIFY(leidas.contains(QStringLiteral("Contenido de la jerarquía")));
    QTRY_VERIFY(ultimaDisparada);
}

QTEST_MAIN(TecladoTest)
#include "TecladoTest.moc"
