// The "Menú" in the corner of the tab bar: the inspection windows, each from its shortcut, and the
// configuration files (open, save, recent files, examples), where loading a file equals typing it.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "Ventana.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/Ejemplos.h"
#include "configuracion/ReglasPaginas.h"
#include "configuracion/Verificacion.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/inspeccion/VentanaContenido.h"
#include "interfaz/inspeccion/VentanaEstadisticas.h"
#include "interfaz/inspeccion/VentanaEventos.h"

using namespace piramide;

// The tests drive the window through its named actions and buttons. What a dialog would ask is
// placed in the lists of dialogos_ before the action is triggered, and what the window tells the
// user is read back from mensajes.
class MenuTest : public PruebaVentana {
    Q_OBJECT

  public:
    MenuTest() {
        // The recent files go to a folder of this run, never to the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta_.path());
        // A QSettings built without arguments finds its store through the organization name, so
        // the name has to be set before clear(), and setPath before both, as it only affects
        // objects created later.
        QCoreApplication::setOrganizationName(QStringLiteral("piramide-pruebas"));
        QSettings().clear();
    }

  private slots:
    void cadaAtajoAbreSuVentana_data();
    void cadaAtajoAbreSuVentana();
    void elBotonNoEntraEnLaTabulacion();

    void abrirUnArchivoEsComoEscribirlo();
    void unArchivoQueNoSeVerificaNoCambiaNada();
    void unArchivoMalFormadoSeNombraYNoCambiaNada();
    void guardarEscribeLoQueMuestranLasPaginas();
    void losRecientesRecuerdanYOlvidan();
    void unEjemploSeAplicaYSeDescribe();

  private:
    // Gives null when no action has that name; the test of the recent files relies on this to see
    // that an entry is gone.
    QAction* accion(const QString& nombre) { return ventana_->findChild<QAction*>(nombre); }
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QStringList recientes() {
        QStringList textos;
        for (QAction* a : ventana_->findChild<QMenu*>(QStringLiteral("MenuRecientes"))->actions())
            textos << a->text();
        return textos;
    }
    void escribirArchivo(const QString& nombre, const std::string& texto) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any action opens it.
        std::ofstream(QFile::encodeName(ruta(nombre)).toStdString()) << texto;
    }
    // The state a user sees: every field, the settings and the eight results.
    QStringList estado() {
        // The entries have a fixed order, so comparing two lists compares the same item at each
        // position.
        QStringList e;
        const TConfiguracion conf = ventana_->configuracion();
        for (const std::string& campo : TConfiguracion::nombres())
            e << aQt(campo + "=" + conf[campo]);
        e << QString::number(static_cast<int>(conf.modo()));
        // Word size and frequency come from the session, so they show what was really applied and
        // not just what was typed.
        e << QString::number(ventana_->sesion().tamPalabra());
        e << QString::number(ventana_->sesion().frecuencia());
        for (const char* r :
             {"ETiempoAcceso", "EFalloL2", "EFalloRAM", "EFalloDisco", "EFrecuenciaL2",
              "EFrecuenciaRAM", "EVelocidadRAM", "EVelocidadDisco"})
            e << textoDe(c(QString::fromLatin1(r)));
        return e;
    }

    // Built before the constructor's body, which already needs its path, and removed from the disk
    // with its files when the test object is destroyed.
    QTemporaryDir carpeta_;
};

void MenuTest::cadaAtajoAbreSuVentana_data() {
    // "nombre" and "ventana" are the object names by which the action and its window are found;
    // "titulo" and "texto" are what the user reads.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("atajo");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");  // the action's; the window's title when empty
    QTest::newRow("contenido") << "AContenido"
                               << "Ctrl+J"
                               << "VentanaContenido"
                               << "Contenido de la jerarquía" << QString();
    QTest::newRow("estadisticas") << "AEstadisticas"
                                  << "Ctrl+E"
                                  << "VentanaEstadisticas"
                                  << "Estadísticas" << QString();
    QTest::newRow("eventos") << "AEventos"
                             << "Ctrl+L"
                             << "VentanaEventos"
                             << "Eventos del pedido" << QString();
    // Its caption ends in an ellipsis: the window asks for more before it runs anything.
    QTest::newRow("experimentos") << "AExperimentos"
                                  << "Ctrl+R"
                                  << "VentanaExperimentos"
                                  << "Experimentos"
                                  << "Experimentos…";
    QTest::newRow("diagrama ampliado") << "AAmpliarDiagrama"
                                       << "Ctrl+D"
                                       << "VentanaDiagrama"
                                       << "Diagrama ampliado"
                                       << "Ampliar diagrama";
    // Checkable: closing its window switches the mode off, and the item shows it.
    QTest::newRow("ejercicio") << "AModoEjercicio"
                               << "Ctrl+K"
                               << "VentanaEjercicio"
                               << "Modo ejercicio" << QString();
}

void MenuTest::cadaAtajoAbreSuVentana() {
    QFETCH(QString, nombre);
    QFETCH(QString, atajo);
    QFETCH(QString, ventana);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QAction* a = accion(nombre);
    QVERIFY(a);
    // The "experimentos" row expects the action "Experimentos…" and the title "Experimentos"; the
    // "contenido" row leaves the text empty, so both must read "Contenido de la jerarquía".
    QCOMPARE(a->text(), texto.isEmpty() ? titulo : texto);
    QCOMPARE(a->shortcut(), QKeySequence(atajo));
    // The action has to hang directly from the button's menu, since contains() does not look into
    // submenus.
    QVERIFY(c<QToolButton>(QStringLiteral("BMenu"))->menu()->actions().contains(a));

    ventana_->activateWindow();
    // Activation is asynchronous and shortcuts act only in the active window, so the keys must
    // wait until it has arrived.
    QTRY_COMPARE(QApplication::activeWindow(), ventana_.get());
    QTest::keySequence(ventana_.get(), QKeySequence(atajo));
    auto* abierta = c(ventana);
    QVERIFY(abierta);
    QVERIFY(abierta->isWindow());
    QVERIFY(abierta->isVisible());
    // Not modal, so the main window can still be used while this one is open.
    QVERIFY(!abierta->isModal());
    QCOMPARE(abierta->windowTitle(), titulo);

    // Closing must hide the window and not delete it: the pointer is used again below.
    abierta->close();
    QVERIFY(abierta->isHidden());
    // For the checkable "ejercicio" action this also proves that closing unchecked it; were it
    // still checked, the trigger would switch the mode off and no window would show.
    a->trigger();
    QVERIFY(abierta->isVisible());
    // Reopening shows the same window again instead of creating a second one.
    QCOMPARE(ventana_->findChildren<QWidget*>(ventana).size(), 1);
}

void MenuTest::elBotonNoEntraEnLaTabulacion() {
    auto* menu = c<QToolButton>(QStringLiteral("BMenu"));
    // Without a focus policy the button is left out of the Tab order; the ampersand in its text
    // still gives it a keyboard mnemonic, which the accessible name leaves out.
    QCOMPARE(menu->focusPolicy(), Qt::NoFocus);
    QCOMPARE(menu->accessibleName(), QStringLiteral("Menú"));
    QCOMPARE(menu->text(), QStringLiteral("&Menú"));
    // Compared with the platform's standard key and not with a literal "Ctrl+O", as the standard
    // keys can differ between systems.
    QCOMPARE(accion(QStringLiteral("AAbrirConfiguracion"))->shortcut(),
             QKeySequence(QKeySequence::Open));
    QCOMPARE(accion(QStringLiteral("AGuardarConfiguracion"))->shortcut(),
             QKeySequence(QKeySequence::Save));
}

// A file with a block size, a set-associative L2, a write-back data cache, another generator
// and word size: opened, the window shows and simulates what typing the same fields and
// pressing "Aplicar" gives.
void MenuTest::abrirUnArchivoEsComoEscribirlo() {
    // Entries are separated by semicolons. This one string feeds both the file and, later, the
    // typing by hand, so the two cannot diverge.
    const QString cambios = QStringLiteral(
        "ECodTamBloque=4;CL2Tipo=Asociativa por conjuntos;EL2Vias=2;"
        "CDatosPolEscAcierto=Post escritura;CDatosPolEscFallo=Ubicación en escritura;"
        "RBSecuenciales;EGIncremento=3");
    TArchivoConfiguracion archivo;
    for (const QString& cambio : cambios.split(QLatin1Char(';'))) {
        // Splits at the first equals sign: in "EL2Vias=2" it is at 7, giving the field "EL2Vias"
        // and the value "2". "RBSecuenciales" has none, so it is skipped here and its mode is
        // selected after the loop.
        const qsizetype igual = cambio.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        QVERIFY(cambiarCampo(archivo.configuracion, deQt(cambio.left(igual)),
                             deQt(cambio.mid(igual + 1))));
    }
    archivo.configuracion.seleccionar(ModoGenerador::Secuenciales);
    archivo.tamPalabra = 4;
    archivo.frecuencia = 2000000;
    // The record must verify, or the window would refuse the file and there would be nothing to
    // compare.
    QVERIFY(VerificarValores(archivo.configuracion, 4, 2000000).empty());
    escribirArchivo(QStringLiteral("clase.json"), escribirConfiguracion(archivo));

    dialogos_->archivos << ruta(QStringLiteral("clase.json"));
    accion(QStringLiteral("AAbrirConfiguracion"))->trigger();
    QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Configuraciones de Pirámide (*.json)"));
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    // Checked before any request, so a field lost in loading shows up here and not as a different
    // result later.
    QCOMPARE(ventana_->configuracion(), archivo.configuracion);
    // A typed request: the generator's would draw its kind from the shared random source.
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("100"));
    // Taken now because the next step replaces the window.
    const QStringList cargado = estado();

    // The same by hand, in a new window.
    nuevaVentana();
    cambiar(cambios);
    // Each answer is queued just before the button that asks for it, 4 for the word size and
    // 2000000 for the frequency, the same values the file holds.
    dialogos_->respuestas << QStringLiteral("4");
    pulsar(QStringLiteral("BTamPalabra"));
    dialogos_->respuestas << QStringLiteral("2000000");
    pulsar(QStringLiteral("BFrecuencia"));
    pulsar(QStringLiteral("BGAplicar"));
    procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("100"));
    QCOMPARE(estado(), cargado);
}

void MenuTest::unArchivoQueNoSeVerificaNoCambiaNada() {
    // One request is processed first so that there is a simulation to lose: had the refused file
    // been applied, the count of requests checked below might not still be 1.
    procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("0"));
    const QStringList antes = estado();
    const QStringList recientesAntes = recientes();
    TArchivoConfiguracion archivo;
    // Two fields are spoiled, one empty and one zero, and written to a well-formed file: it is the
    // verification that must reject it, not the JSON reader.
    archivo.configuracion.asignar("ECodTamanio", "");
    archivo.configuracion.asignar("EDiscoRPM", "0");
    escribirArchivo(QStringLiteral("mala.json"), escribirConfiguracion(archivo));
    dialogos_->archivos << ruta(QStringLiteral("mala.json"));
    accion(QStringLiteral("AAbrirConfiguracion"))->trigger();
    // The messages "Aplicar" shows for the same record, one box each.
    QStringList esperados;
    for (const std::string& m : VerificarValores(archivo.configuracion, 2, 1000000))
        esperados << aQt(m);
    // Without this check, two empty lists would compare equal and the test would prove nothing.
    QVERIFY(!esperados.isEmpty());
    // The lists are compared whole, so the boxes must also come in the order VerificarValores
    // gives.
    QCOMPARE(dialogos_->mensajes, esperados);
    QCOMPARE(estado(), antes);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), 1);
    // A refused file does not enter the recent files either.
    QCOMPARE(recientes(), recientesAntes);
}

void MenuTest::unArchivoMalFormadoSeNombraYNoCambiaNada() {
    const QStringList antes = estado();
    escribirArchivo(QStringLiteral("rota.json"), "{\"formato\": \"piramide-configuracion\",");
    dialogos_->archivos << ruta(QStringLiteral("rota.json"));
    accion(QStringLiteral("AAbrirConfiguracion"))->trigger();
    QCOMPARE(dialogos_->mensajes.size(), 1);
    // Only the beginning is compared, which leaves the detail after the line number free to
    // change.
    QVERIFY2(dialogos_->mensajes[0].startsWith(QStringLiteral("El archivo \"") +
                                               ruta(QStringLiteral("rota.json")) +
                                               QStringLiteral("\" no es JSON válido (línea 1")),
             qPrintable(dialogos_->mensajes[0]));
    QCOMPARE(estado(), antes);
}

void MenuTest::guardarEscribeLoQueMuestranLasPaginas() {
    // The fields are changed but "Aplicar" is never pressed, so saving has to take what the pages
    // show.
    cambiar(QStringLiteral("EL2Tamanio=2048;CPCC=30 %"));
    dialogos_->guardados << ruta(QStringLiteral("guardada.json"));
    accion(QStringLiteral("AGuardarConfiguracion"))->trigger();
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    TArchivoConfiguracion esperado;
    // Only the configuration is copied; word size and frequency keep the defaults of the record,
    // which must match those of a window where nobody changed them.
    esperado.configuracion = ventana_->configuracion();
    std::ifstream leido(QFile::encodeName(ruta(QStringLiteral("guardada.json"))).toStdString());
    std::stringstream texto;
    texto << leido.rdbuf();
    QCOMPARE(aQt(texto.str()), aQt(escribirConfiguracion(esperado)));
    // Nothing here set CPCD: it follows from CPCC, 30 % in one leaving 70 % in the other.
    QVERIFY(texto.str().find("\"CPCD\": \"70 %\"") != std::string::npos);

    // A folder that does not exist: the message names the file, and no box stays silent.
    dialogos_->guardados << ruta(QStringLiteral("no/guardada.json"));
    accion(QStringLiteral("AGuardarConfiguracion"))->trigger();
    // No message had been shown before, so this one must be the only entry.
    QCOMPARE(dialogos_->mensajes, QStringList{QStringLiteral("No se pudo guardar el archivo \"") +
                                              ruta(QStringLiteral("no/guardada.json")) +
                                              QStringLiteral("\": la carpeta no existe")});
}

void MenuTest::losRecientesRecuerdanYOlvidan() {
    // Files opened by earlier tests may still be in the store. It is emptied before the new window
    // is created, so that its menu starts without them.
    QSettings().clear();
    nuevaVentana();
    for (const char* nombre : {"a.json", "b.json"}) {
        escribirArchivo(QString::fromLatin1(nombre), escribirConfiguracion({}));
        dialogos_->archivos << ruta(QString::fromLatin1(nombre));
        accion(QStringLiteral("AAbrirConfiguracion"))->trigger();
    }
    // The newest comes first. The number in the action's name and in its text is the position, so
    // opening b.json after a.json moves a.json to 2; the text has only the file name and the
    // tooltip the full path.
    QCOMPARE(accion(QStringLiteral("AReciente1"))->text(), QStringLiteral("&1 b.json"));
    QCOMPARE(accion(QStringLiteral("AReciente2"))->text(), QStringLiteral("&2 a.json"));
    QCOMPARE(accion(QStringLiteral("AReciente2"))->toolTip(), ruta(QStringLiteral("a.json")));

    // Kept for the next run of the program.
    nuevaVentana();
    QCOMPARE(accion(QStringLiteral("AReciente1"))->text(), QStringLiteral("&1 b.json"));

    // A file that is gone says so and leaves the list.
    QFile::remove(ruta(QStringLiteral("b.json")));
    accion(QStringLiteral("AReciente1"))->trigger();
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QVERIFY(dialogos_->mensajes[0].startsWith(QStringLiteral("No se puede abrir el archivo")));
    // With b.json dropped, a.json moves up from 2 to 1. The old second action must be gone as soon
    // as the trigger returns, since findChild still finds objects that are waiting to be deleted.
    QCOMPARE(accion(QStringLiteral("AReciente1"))->text(), QStringLiteral("&1 a.json"));
    QVERIFY(accion(QStringLiteral("AReciente2")) == nullptr);

    accion(QStringLiteral("AVaciarRecientes"))->trigger();
    QVERIFY(accion(QStringLiteral("AReciente1")) == nullptr);
    // The action that empties the list stays in place but disabled, as there is nothing left to
    // empty.
    QVERIFY(!accion(QStringLiteral("AVaciarRecientes"))->isEnabled());
}

void MenuTest::unEjemploSeAplicaYSeDescribe() {
    const auto ejemplo = ejemploConfiguracion("03-conflictos-cuatro-vias");
    QVERIFY(ejemplo);
    // The action's name is "AEjemplo-" followed by the same identifier that ejemploConfiguracion
    // takes.
    QAction* a = accion(QStringLiteral("AEjemplo-03-conflictos-cuatro-vias"));
    QVERIFY(a);
    QCOMPARE(a->text(), aQt(ejemplo->titulo));
    a->trigger();
    // Exactly one box: the title, a blank line and the description. A verification message would
    // add another entry and fail here.
    QCOMPARE(dialogos_->mensajes,
             QStringList{aQt(ejemplo->titulo) + "\n\n" + aQt(ejemplo->descripcion)});
    QCOMPARE(ventana_->configuracion(), ejemplo->configuracion);
    // The page's own control is read too, not just the configuration the window returns.
    QCOMPARE(textoDe(c(QStringLiteral("CDatosTipo"))), QStringLiteral("Asociativa por conjuntos"));
    // One action for each example, so a separator or an extra item in this menu would break the
    // count.
    QCOMPARE(ventana_->findChild<QMenu*>(QStringLiteral("MenuEjemplos"))->actions().size(),
             static_cast<int>(ejemplosConfiguracion().size()));
}

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
