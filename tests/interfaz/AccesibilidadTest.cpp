// The windows through Qt's accessibility interface, as a screen reader meets them: every control
// named, read-only boxes told as such, the picture described, tables with their headers.
#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include "Accesible.h"
#include "Ventana.h"
#include "interfaz/principal/AccionesConfiguracion.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/experimentos/PestanaBarrido.h"
#include "interfaz/comunes/Traduccion.h"

using namespace piramide;

namespace {

// A table whose model gives its columns no titles.
class TModeloSinTitulos final : public QAbstractTableModel {
  public:
    int rowCount(const QModelIndex& = {}) const override { return 2; }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    // Cells count from 0 by rows: row 1, column 0 holds 2. Other roles get an invalid value.
    QVariant data(const QModelIndex& indice, int rol) const override {
        return rol == Qt::DisplayRole ? QVariant(indice.row() * 2 + indice.column()) : QVariant();
    }
    // The override is needed because the base class would answer with the section's number, and
    // the columns would then have a title.
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
};

// Sorted, so the comparison does not depend on the order in which the windows are listed; the
// expected list must be in that order too.
QStringList nombresDe(const QList<QWidget*>& ventanas) {
    QStringList nombres;
    for (const QWidget* v : ventanas) nombres << v->objectName();
    nombres.sort();
    return nombres;
}

}  // namespace

// The checks come in two kinds: a walk over a whole window that returns its faults as lines of
// text, where an empty list passes, and questions put to single controls found by object name.
class AccesibilidadTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    // Qt Test calls the slot ending in "_data" first and then runs the slot of the same name once
    // for each row, which QFETCH reads by column name.
    void cadaVentanaSeDejaRecorrer_data();
    void cadaVentanaSeDejaRecorrer();
    void nombresDeLosControles_data();
    void nombresDeLosControles();
    void elDiagramaEsUnaImagenDescrita();
    void soloLecturaSinEditable_data();
    void soloLecturaSinEditable();
    void elResultadoSeLeeLetraPorLetra();
    void elRecorridoVeLasFaltas();
    void laPestanaBarridoSeDejaRecorrer();
    void dialogosDeArchivo_data();
    void dialogosDeArchivo();
    void elMenuSeRecorrePorElBus();
    void unaListaSeNombraPorSuRotulo();
};

// cambios is a list of control names joined by ";" that is handed to cambiar(); the values of a
// row must follow the order of the columns.
void AccesibilidadTest::cadaVentanaSeDejaRecorrer_data() {
    QTest::addColumn<QString>("cambios");
    QTest::addColumn<bool>("conPedido");
    QTest::newRow("al arrancar") << QString() << false;
    // Disabled stepping controls and the file mode's box and button.
    QTest::newRow("por pedido y con archivo") << "RadioButton1;RBArchivo" << false;
    QTest::newRow("tras un pedido") << QString() << true;
}

// The main window, with its seven pages, and every window it owns: the help window, the
// three inspection windows, the experiments, the exercise window and the enlarged diagram.
void AccesibilidadTest::cadaVentanaSeDejaRecorrer() {
    QFETCH(QString, cambios);
    QFETCH(bool, conPedido);
    // The changes come before the order is processed, so the order runs with them in place.
    cambiar(cambios);
    if (conPedido) procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("40"));
    // The help button and the six actions below open the seven windows whose names are compared
    // further on.
    pulsar(QStringLiteral("Button2"));
    for (const char* accion :
         {"AContenido", "AEstadisticas", "AEventos", "AExperimentos", "AModoEjercicio",
          "AAmpliarDiagrama"})
        ventana_->findChild<QAction*>(QLatin1String(accion))->trigger();
    // The exercise window with its questions: one of each kind of control.
    pulsar(QStringLiteral("Button1"));

    // The names are compared before the walk: a window that did not open would otherwise add no
    // faults and pass unnoticed.
    const QList<QWidget*> propias = ventanasPropias(ventana_.get());
    QCOMPARE(nombresDe(propias),
             (QStringList{"Form2", "VentanaContenido", "VentanaDiagrama", "VentanaEjercicio",
                          "VentanaEstadisticas", "VentanaEventos", "VentanaExperimentos"}));
    // Faults from all the windows are gathered first, so one failure lists them together, one per
    // line.
    QStringList faltas = faltasDeAccesibilidad(ventana_.get());
    for (QWidget* ventana : propias) faltas << faltasDeAccesibilidad(ventana);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
}

void AccesibilidadTest::nombresDeLosControles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("rotulo");
    // The control's name is also the row's name, so a failure tells which control it was. The role
    // is stored as an int and the test casts the real role the same way. Labels go through
    // fromUtf8 for their accents.
    const auto fila = [](const char* control, QAccessible::Role rol, const char* rotulo) {
        QTest::newRow(control) << QString::fromLatin1(control) << static_cast<int>(rol)
                               << QString::fromUtf8(rotulo);
    };
    fila("Image1", QAccessible::Graphic, "Diagrama de la jerarquía de memoria");
    fila("Memo1", QAccessible::EditableText, "Descripción del evento");
    fila("Button2", QAccessible::PushButton, "Ayuda");
    fila("RadioButton1", QAccessible::RadioButton, "Por pedido de CPU");
    fila("ECantCiclos", QAccessible::EditableText, "Cantidad de ciclos");
    fila("ECA", QAccessible::EditableText, "Ciclo actual");
    fila("ETiempoAcceso", QAccessible::EditableText, "Tiempo medio de acceso");
    fila("CTipoPedido", QAccessible::ComboBox, "Tipo de pedido");
    fila("EDir", QAccessible::EditableText, "Dirección");
    fila("Button1", QAccessible::PushButton, "Procesar pedido");
    fila("BMenu", QAccessible::ButtonMenu, "Menú");
    fila("GArchivo", QAccessible::Grouping, "Direcciones de archivo");
    fila("ECodTamBloque", QAccessible::EditableText, "Tamaño de bloque");
    fila("CRAMBus", QAccessible::ComboBox, "Ancho de bus");
    fila("BDiscoAplicar", QAccessible::PushButton, "Aplicar");
    fila("WebBrowser1", QAccessible::StaticText, "Texto de la ayuda");
    fila("Form2", QAccessible::Client, "Ayuda para el uso del simulador");
}

void AccesibilidadTest::nombresDeLosControles() {
    QFETCH(QString, control);
    QFETCH(int, rol);
    QFETCH(QString, rotulo);
    // The rows for Form2 and WebBrowser1 belong to the help window, so it is opened before the
    // control is looked up.
    pulsar(QStringLiteral("Button2"));
    QWidget* w = c(control);
    QVERIFY(w);
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(w);
    // Stops here when the control has no accessible interface, which the next lines dereference.
    QVERIFY(accesible);
    QCOMPARE(static_cast<int>(accesible->role()), rol);
    QCOMPARE(rotuloAccesible(accesible), rotulo);
}

void AccesibilidadTest::elDiagramaEsUnaImagenDescrita() {
    QAccessibleInterface* diagrama =
        QAccessible::queryAccessibleInterface(c(QStringLiteral("Image1")));
    const QString descripcion = diagrama->text(QAccessible::Description);
    // The picture's description has to hold the same words that name the event box, Memo1.
    QVERIFY2(descripcion.contains(QStringLiteral("Descripción del evento")),
             qPrintable(descripcion));
    // The picture takes no input, so it must not be a stop for the keyboard focus.
    QVERIFY(!diagrama->state().focusable);
}

void AccesibilidadTest::soloLecturaSinEditable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("lectura");
    // Boxes that show a result; the second group below holds the ones the user fills in.
    for (const char* resultado :
         {"ETiempoAcceso", "EFalloL2", "EFalloRAM", "EFalloDisco", "EFrecuenciaL2",
          "EFrecuenciaRAM", "EVelocidadRAM", "EVelocidadDisco", "ECA", "ECR", "Memo1"})
        QTest::newRow(resultado) << QString::fromLatin1(resultado) << true;
    for (const char* campo : {"ECantCiclos", "EDir", "EGArchivo", "ERAMTamanio"})
        QTest::newRow(campo) << QString::fromLatin1(campo) << false;
}

// A result box is read-only and nothing else; a box the user types in is editable, and keeps
// Qt's editing for assistive technology.
void AccesibilidadTest::soloLecturaSinEditable() {
    QFETCH(QString, control);
    QFETCH(bool, lectura);
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(c(control));
    QVERIFY(accesible);
    // The state's flags are bit fields, so they are turned into bool before QCOMPARE, which wants
    // both sides of one type.
    QCOMPARE(bool(accesible->state().readOnly), lectura);
    QCOMPARE(bool(accesible->state().editable), !lectura);
    // Only a QLineEdit is asked for its editing interface: missing on a result box, present on one
    // the user types in.
    if (qobject_cast<QLineEdit*>(c(control)))
        QCOMPARE(accesible->editableTextInterface() != nullptr, !lectura);
    QAccessibleTextInterface* texto = accesible->textInterface();
    QVERIFY(texto);
    // Read-only or not, the whole text must be readable through the interface and match what the
    // box shows.
    QCOMPARE(texto->text(0, texto->characterCount()), textoDe(c(control)));
    // With the stepping controls disabled the counters are still told read-only.
    cambiar(QStringLiteral("RadioButton1"));
    QCOMPARE(bool(accesible->state().editable), !lectura);
}

// What a screen reader reads of a result: its value, each character where it is drawn, the
// selection it makes; and it cannot change the value.
void AccesibilidadTest::elResultadoSeLeeLetraPorLetra() {
    auto* caja = c<QLineEdit>(QStringLiteral("EFalloL2"));
    // The checks below count on this text: nine characters, with "33" at 0 and 1, the space at 2
    // and "ciclos" from 3 to 8.
    QCOMPARE(caja->text(), QStringLiteral("33 ciclos"));
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(caja);
    QCOMPARE(accesible->text(QAccessible::Value), caja->text());
    // This is how an assistive tool would write a value; the box must keep its own.
    accesible->setText(QAccessible::Value, QStringLiteral("1 ciclo"));
    QCOMPARE(caja->text(), QStringLiteral("33 ciclos"));

    QAccessibleTextInterface* texto = accesible->textInterface();
    QCOMPARE(texto->characterCount(), 9);
    // Character rectangles come in screen coordinates, so the box is mapped to the screen before
    // they are compared.
    const QRect enPantalla(caja->mapToGlobal(QPoint(0, 0)), caja->size());
    int anterior = enPantalla.left();
    for (int i = 0; i < texto->characterCount(); ++i) {
        const QRect letra = texto->characterRect(i);
        QVERIFY2(enPantalla.contains(letra), qPrintable(QString::number(i)));
        // A letter may not start before the right edge of the one before it, which anterior
        // carries from turn to turn.
        QVERIFY(letra.left() >= anterior);
        anterior = letra.right();
        // The way back: a point one pixel inside the letter's left edge must give the letter's own
        // index.
        QCOMPARE(texto->offsetAtPoint(QPoint(letra.left() + 1, letra.center().y())), i);
    }
    // Index 9 is one past the last character and has an empty rectangle; a point outside the box
    // belongs to no character and gives -1.
    QCOMPARE(texto->characterRect(9), QRect());
    QCOMPARE(texto->offsetAtPoint(enPantalla.bottomRight() + QPoint(5, 5)), -1);

    // The first 0 is the number of the selection; the range runs from 0 up to but not including 2,
    // which covers "33".
    texto->setSelection(0, 0, 2);
    QCOMPARE(caja->selectedText(), QStringLiteral("33"));
    // Starting at -1 shows that selection() really wrote both ends.
    int desde = -1;
    int hasta = -1;
    texto->selection(0, &desde, &hasta);
    QCOMPARE(QPair(desde, hasta), QPair(0, 2));
    QCOMPARE(texto->selectionCount(), 1);
    texto->removeSelection(0);
    QCOMPARE(texto->selectionCount(), 0);
    // Offset 4 is the first "i" of "ciclos", so the word around it is returned whole.
    QCOMPARE(texto->textAtOffset(4, QAccessible::WordBoundary, &desde, &hasta),
             QStringLiteral("ciclos"));
}

// The sweep tab of the experiments window, before any sweep and with the rows and the plot of
// one, the second field on.
void AccesibilidadTest::laPestanaBarridoSeDejaRecorrer() {
    ventana_->findChild<QAction*>(QStringLiteral("AExperimentos"))->trigger();
    auto* pestana = ventana_->findChild<TPestanaBarrido*>(QStringLiteral("PestanaBarrido"));
    QVERIFY(pestana);
    auto* pestanas = ventana_->findChild<QTabWidget*>(QStringLiteral("PaginasExperimentos"));
    // The tab is made the current page before it is walked, so that its controls are met as shown
    // and not as those of a hidden page.
    pestanas->setCurrentWidget(pestana);
    QCOMPARE(pestanas->tabText(pestanas->currentIndex()), QStringLiteral("Barrido"));
    QStringList faltas = faltasDeAccesibilidad(pestana);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));

    // With the second field on and two values in each list, the table has a column for each field
    // before the results.
    pestana->findChild<QAbstractButton*>(QStringLiteral("CHSegundoCampo"))->setChecked(true);
    pestana->findChild<QLineEdit*>(QStringLiteral("EValoresBarrido1"))->setText("64,128");
    pestana->findChild<QLineEdit*>(QStringLiteral("EValoresBarrido2"))->setText("4,8");
    pestana->findChild<QLineEdit*>(QStringLiteral("ECantidadBarrido"))->setText("50");
    // The spy is connected before the sweep starts. wait() then runs the event loop for at most
    // 60000 ms and gives false if the signal does not come in that time.
    QSignalSpy cerrado(pestana, &TPestanaBarrido::barridoCerrado);
    QVERIFY(pestana->iniciar());
    QVERIFY(cerrado.wait(60000));
    // Walked again because the rows and the plot exist only after the sweep.
    faltas = faltasDeAccesibilidad(pestana);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    const QStringList encabezados =
        encabezadosAccesibles(pestana->findChild<QTableView*>(QStringLiteral("TablaBarrido")));
    // value() gives an empty string for a missing index, so a table with too few columns fails the
    // comparison and is not read out of range.
    QCOMPARE(encabezados.value(0), QStringLiteral("Cache L2: Tamaño (Palabras)"));
    QCOMPARE(encabezados.value(1), QStringLiteral("Cache L2: Tamaño de bloque (Palabras)"));
    QCOMPARE(encabezados.value(2), QStringLiteral("Tiempo medio de acceso"));
}

// The walk finds what it looks for: a box that Qt calls editable and read-only at once (what it
// does for a box made read-only after it was first asked about), and a table whose columns
// have no titles.
void AccesibilidadTest::elRecorridoVeLasFaltas() {
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Prueba"));
    auto* caja = new QLineEdit(&ventana);
    caja->setObjectName(QStringLiteral("Caja"));
    caja->setAccessibleName(QStringLiteral("Caja"));
    // This query has to come before setReadOnly: asked in this order, the box ends up with the two
    // contradictory flags that the walk must report.
    QVERIFY(QAccessible::queryAccessibleInterface(caja));
    caja->setReadOnly(true);
    auto* conTitulos = new QTableView(&ventana);
    conTitulos->setObjectName(QStringLiteral("ConTitulos"));
    conTitulos->setAccessibleName(QStringLiteral("Con títulos"));
    // The views do not own their models. Both are declared after ventana and so are destroyed
    // before it, and a Qt view lets go of a model that is destroyed.
    QStandardItemModel titulado(2, 2);
    titulado.setHorizontalHeaderLabels({QStringLiteral("Conjunto"), QStringLiteral("Línea")});
    conTitulos->setModel(&titulado);
    auto* sinTitulos = new QTableView(&ventana);
    sinTitulos->setObjectName(QStringLiteral("SinTitulos"));
    sinTitulos->setAccessibleName(QStringLiteral("Sin títulos"));
    TModeloSinTitulos modelo;
    sinTitulos->setModel(&modelo);

    QCOMPARE(encabezadosAccesibles(conTitulos),
             (QStringList{QStringLiteral("Conjunto"), QStringLiteral("Línea")}));
    // The list is compared whole, so the table with titles must add nothing. The "|" joins two
    // empty titles.
    QCOMPARE(faltasDeAccesibilidad(&ventana),
             (QStringList{QStringLiteral("Caja (QLineEdit): dice solo lectura editable"),
                          QStringLiteral("SinTitulos (QTableView): encabezados «|» para 2 "
                                         "columnas")}));
}

void AccesibilidadTest::dialogosDeArchivo_data() {
    QTest::addColumn<bool>("guardar");
    QTest::newRow("abrir") << false;
    QTest::newRow("guardar") << true;
}

// The file dialogs, as the program builds them, in Spanish.
void AccesibilidadTest::dialogosDeArchivo() {
    QFETCH(bool, guardar);
    // The translations are loaded before the dialog is built, so that it takes its texts in
    // Spanish.
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    const std::unique_ptr<QFileDialog> dialogo =
        guardar
            ? TDialogosQt::dialogoGuardar(ventana_.get(), QString::fromUtf8(kFiltroConfiguraciones),
                                          QStringLiteral("json"))
            : TDialogosQt::dialogoAbrir(ventana_.get(), QString::fromUtf8(kFiltroArchivos));
    // The detail view shows the file list with its column headers, so the walk covers them too.
    dialogo->setViewMode(QFileDialog::Detail);
    dialogo->show();
    // The walk starts once the dialog is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    const QStringList faltas = faltasDeAccesibilidad(dialogo.get());
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    for (QWidget* w : dialogo->findChildren<QWidget*>()) {
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(w);
        if (accesible == nullptr) continue;
        // "ichero" matches both "Fichero" and "fichero"; the program's own texts say "archivo".
        // Both the name and the description of each widget are looked at.
        for (const QString& t :
             {accesible->text(QAccessible::Name), accesible->text(QAccessible::Description)})
            QVERIFY2(!t.contains(QLatin1String("ichero")), qPrintable(t));
    }
}

namespace {

// Searches depth first, the node itself before its children, and returns the first with that role
// and exactly that name, or null. The null check at the start also covers children that have no
// interface.
QAccessibleInterface* buscarAccesible(QAccessibleInterface* desde, QAccessible::Role rol,
                                      const QString& nombre) {
    if (desde == nullptr) return nullptr;
    if (desde->role() == rol && desde->text(QAccessible::Name) == nombre) return desde;
    for (int i = 0; i < desde->childCount(); ++i) {
        if (QAccessibleInterface* hallado = buscarAccesible(desde->child(i), rol, nombre))
            return hallado;
    }
    return nullptr;
}

// The names of the menu items below a menu, its submenus' included.
void itemsDelBus(QAccessibleInterface* menu, QStringList& nombres) {
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        // Separators are also children of the menu but have another role.
        if (item->role() != QAccessible::MenuItem) continue;
        nombres << item->text(QAccessible::Name);
        // A submenu is a child of its item and holds the items in turn, so the recursion goes into
        // the item's children and not into the item.
        for (int j = 0; j < item->childCount(); ++j) itemsDelBus(item->child(j), nombres);
    }
}

// Builds the expected list from the menu's own actions. It visits them as itemsDelBus does, each
// action before those of its submenu and without separators, so the two lists can be compared in
// order.
void accionesDe(const QMenu* menu, QStringList& nombres) {
    for (const QAction* accion : menu->actions()) {
        if (accion->isSeparator()) continue;
        // The "&" marks the shortcut letter and is not part of the accessible name.
        nombres << QString(accion->text()).remove(QLatin1Char('&'));
        if (accion->menu() != nullptr) accionesDe(accion->menu(), nombres);
    }
}

}  // namespace

// A screen reader meets the corner "Menú" as a menu button under the main window, opens it with
// its "ShowMenu" action and finds every action as a menu item, the submenus' too.
void AccesibilidadTest::elMenuSeRecorrePorElBus() {
    QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(ventana_.get());
    QAccessibleInterface* boton =
        buscarAccesible(raiz, QAccessible::ButtonMenu, QStringLiteral("Menú"));
    QVERIFY(boton);
    QVERIFY(boton->state().hasPopup);
    QAccessibleActionInterface* acciones = boton->actionInterface();
    QVERIFY(acciones);
    QVERIFY(acciones->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    auto* menu = ventana_->findChild<QMenu*>(QStringLiteral("MenuPrincipal"));
    QStringList esperadas;
    accionesDe(menu, esperadas);
    // Guards the comparison below: an empty list would match a menu from which nothing was read.
    QVERIFY(esperadas.size() > 8);

    // The menu runs its own loop once open: what it shows is read from inside it.
    bool abierto = false;
    QStringList enElBus;
    QString rolDelMenu;
    // The timer must be set before the menu is opened, since opening it may not return until it
    // closes. 50 ms later the lambda reads the items and closes the menu, which lets doAction
    // finish.
    QTimer::singleShot(50, menu, [&] {
        abierto = menu->isVisible();
        // The button must have the menu as its only child. Otherwise rolDelMenu stays empty and
        // the comparison of roles fails, with nothing dereferenced.
        QAccessibleInterface* hijo = boton->childCount() == 1 ? boton->child(0) : nullptr;
        if (hijo != nullptr) {
            rolDelMenu = QString::number(hijo->role());
            itemsDelBus(hijo, enElBus);
        }
        menu->close();
    });
    acciones->doAction(QAccessibleActionInterface::showMenuAction());
    // QTRY_VERIFY keeps processing events while it waits, so the test also holds if doAction
    // returns before the timer has fired.
    QTRY_VERIFY(abierto);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(rolDelMenu, QString::number(QAccessible::PopupMenu));
    QCOMPARE(enElBus, esperadas);
    // The list above is compared with the menu itself, so an action missing from both would go
    // unseen; these five are asked for by their text.
    for (const char* accion : {"Contenido de la jerarquía", "Estadísticas", "Eventos del pedido",
                               "Experimentos…", "Modo ejercicio"})
        QVERIFY2(enElBus.contains(QString::fromUtf8(accion)), accion);
}

// A list is named by its label and reads its chosen item as its value; its items open with
// "ShowMenu".
void AccesibilidadTest::unaListaSeNombraPorSuRotulo() {
    auto* lista = c<QComboBox>(QStringLiteral("CCodPolReemplazo"));
    QVERIFY(lista);
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(lista);
    // The label's text is compared without the "&" of its shortcut.
    QCOMPARE(accesible->text(QAccessible::Name),
             etiquetaDe(lista)->text().remove(QLatin1Char('&')));
    QCOMPARE(accesible->text(QAccessible::Value), lista->currentText());
    // The only child is the list that drops down, which must be the combo box's own view.
    QCOMPARE(accesible->childCount(), 1);
    QCOMPARE(accesible->child(0)->object(), lista->view());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc file is included after it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(AccesibilidadTest)
#include "AccesibilidadTest.moc"
