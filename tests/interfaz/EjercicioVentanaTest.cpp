// The "Modo ejercicio" window: an exercise played from its file with right and wrong answers,
// its answer sheet graded as the command grades it, the same answers as the key, a bad file
// that changes nothing, the free exercise taking the main window's requests, and the main window
// as always with the mode off.
#include <QLineEdit>
#include <QSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <fstream>
#include <variant>

#include "Ventana.h"
#include "ejercicio/Clave.h"
#include "ejercicio/EjemplosEjercicio.h"
#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/Variantes.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/inspeccion/VentanaContenido.h"
#include "interfaz/ejercicios/VentanaEjercicio.h"
#include "modelo/Azar.h"

using namespace piramide;

namespace {

// A 2-way write-back data cache of 16 sets: addresses 128 words apart share a set, so the third
// of them displaces the least recently used, and a written block goes down when it leaves.
const char* const kEjercicioConjuntos = R"({"formato": "piramide-ejercicio", "version": 1,
  "titulo": "Víctimas en una caché de dos vías",
  "instrucciones": "Siga cada bloque del conjunto 0.",
  "configuracion": {"campos": {"CDatosTipo": "Asociativa por conjuntos", "EDatosVias": "2",
    "CDatosPolEscAcierto": "Post escritura", "CDatosPolEscFallo": "Ubicación en escritura"}},
  "pedidos": [{"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 1},
    {"tipo": "escritura", "direccion": 128}, {"tipo": "lectura", "direccion": 256},
    {"tipo": "lectura", "direccion": 130}, {"tipo": "instruccion", "direccion": 40}]})";

// Random victims in the data cache, a seed, and the contents views forbidden.
const char* const kEjercicioAzar = R"({"formato": "piramide-ejercicio", "version": 1,
  "titulo": "Azar", "instrucciones": "Sin mirar el contenido.",
  "configuracion": {"campos": {"CDatosTipo": "Asociativa por conjuntos", "EDatosVias": "2",
    "CDatosPolReemplazo": "Aleatoria"}},
  "semilla": 1234, "verContenido": false,
  "pedidos": [{"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 128},
    {"tipo": "lectura", "direccion": 256}, {"tipo": "lectura", "direccion": 384},
    {"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 512}]})";

// Requests from the random generator over a small range, with a seed.
const char* const kEjercicioGenerador = R"({"formato": "piramide-ejercicio", "version": 1,
  "titulo": "Generados", "instrucciones": "Pedidos al azar.",
  "configuracion": {"campos": {"CDatosTipo": "Asociativa por conjuntos", "EDatosVias": "4",
    "CDatosPolReemplazo": "Aleatoria", "CCodTipo": "Asociativa total",
    "ERAMTamanio": "8192", "ERAMTamVirtual": "512"}},
  "generador": {"semilla": 99, "cantidad": 8}})";

TEjercicio leido(const char* texto) {
    auto leido = leerEjercicioTexto(texto, "la prueba");
    if (auto* error = std::get_if<std::string>(&leido)) qFatal("%s", error->c_str());
    return std::get<TEjercicio>(leido);
}

}  // namespace

class EjercicioVentanaTest : public PruebaVentana {
    Q_OBJECT

  public:
    EjercicioVentanaTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta_.path());
        QCoreApplication::setOrganizationName(QStringLiteral("piramide-pruebas"));
    }

  private slots:
    void unEjercicioConRespuestasBienYMal_data();
    void unEjercicioConRespuestasBienYMal();
    void laHojaExportadaSeCorrigeIgual();
    void seJuegaLaVarianteElegida();
    void lasRespuestasSonLasDeLaClave_data();
    void lasRespuestasSonLasDeLaClave();
    void unArchivoMaloNoCambiaNada_data();
    void unArchivoMaloNoCambiaNada();
    void sinElModoLaVentanaEsLaDeSiempre();
    void elModoLibreTomaLosPedidos();
    void duranteUnEjercicioLosPedidosSonLosSuyos();
    void elContenidoSeCierraSiElEjercicioLoPide();
    void otroArmadoReiniciaElEjercicio();
    void conElTeclado();

  private:
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QAction* accion(const QString& nombre) { return ventana_->findChild<QAction*>(nombre); }
    TVentanaEjercicio* ejercicio() { return ventana_->findChild<TVentanaEjercicio*>(); }
    template <typename T = QWidget>
    T* e(const QString& nombre) {
        return ejercicio()->findChild<T*>(nombre);
    }
    // Opens the text as an exercise file through the menu.
    void abrir(const char* texto, const QString& nombre = QStringLiteral("ejercicio.json")) {
        std::ofstream(rutaLocal(ruta(nombre))) << texto;
        dialogos_->archivos << ruta(nombre);
        accion(QStringLiteral("AAbrirEjercicio"))->trigger();
    }
    // Answers the question with texto, as the student would with its control.
    void responder(const TPregunta& pregunta, const QString& texto);
    // An answer the correct one is not.
    static QString otra(const TPregunta& pregunta, const QString& correcta);
    QString textoDeEjercicio(const char* nombre) { return textoDe(e(QString::fromLatin1(nombre))); }
    // The state a user sees in the main window: every field, the settings, the results and
    // how many requests the hierarchy took.
    QStringList estado();

    QTemporaryDir carpeta_;
};

void EjercicioVentanaTest::responder(const TPregunta& pregunta, const QString& texto) {
    QWidget* control = e(QStringLiteral("Pregunta:") + aQt(pregunta.clave));
    QVERIFY2(control, pregunta.clave.c_str());
    if (auto* numero = qobject_cast<QSpinBox*>(control)) {
        numero->setValue(texto.toInt());
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
        real->setValue(texto.toDouble());
    } else if (auto* lista = qobject_cast<QComboBox*>(control)) {
        lista->setEditText(texto);
    } else {
        auto* boton = e<QRadioButton>(QStringLiteral("Pregunta:") + aQt(pregunta.clave) +
                                      QStringLiteral("=") + texto);
        QVERIFY2(boton, qPrintable(texto));
        boton->click();
    }
}

QString EjercicioVentanaTest::otra(const TPregunta& pregunta, const QString& correcta) {
    for (const std::string& opcion : pregunta.opciones) {
        if (aQt(opcion) != correcta && !pregunta.admiteNumero) return aQt(opcion);
    }
    bool numero = false;
    const int valor = correcta.toInt(&numero);
    return numero ? QString::number(valor + 1) : QStringLiteral("7");
}

QStringList EjercicioVentanaTest::estado() {
    QStringList s;
    const TConfiguracion conf = ventana_->configuracion();
    for (const std::string& campo : TConfiguracion::nombres()) s << aQt(campo + "=" + conf[campo]);
    s << QString::number(ventana_->sesion().tamPalabra());
    s << QString::number(ventana_->sesion().simulador().cantPedidos());
    for (const char* r : {"ETiempoAcceso", "EFalloL2", "ECR", "EDir", "CTipoPedido"})
        s << textoDe(c(QString::fromLatin1(r)));
    return s;
}

// Question j of request i is answered right when i + j is even: every request has right and
// wrong answers, each marked beside the correct one in colour and in words, and the scores add
// them up. Each check processes its request in the main window.
void EjercicioVentanaTest::unEjercicioConRespuestasBienYMal_data() {
    QTest::addColumn<QString>("ejemplo");  // none: the file above, opened with its dialog
    QTest::newRow("archivo") << QString();
    for (const TEjemplo& e : ejemplosEjercicio()) QTest::newRow(e.nombre.data()) << aQt(e.nombre);
}

void EjercicioVentanaTest::unEjercicioConRespuestasBienYMal() {
    QFETCH(QString, ejemplo);
    const TEjercicio esperado =
        ejemplo.isEmpty() ? leido(kEjercicioConjuntos) : *ejemploEjercicio(deQt(ejemplo));
    const auto clave = std::get<std::vector<TPedidoClave>>(claveEjercicio(esperado));
    if (ejemplo.isEmpty()) {
        abrir(kEjercicioConjuntos);
        QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Ejercicios (*.json)"));
    } else {
        QAction* a = accion(QStringLiteral("AEjercicio-") + ejemplo);
        QVERIFY(a);
        QCOMPARE(a->text(), aQt(esperado.titulo));
        a->trigger();
    }
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    QVERIFY(ejercicio()->isVisible());
    QVERIFY(accion(QStringLiteral("AModoEjercicio"))->isChecked());
    QCOMPARE(textoDeEjercicio("LTituloEjercicio"), aQt(esperado.titulo));
    QCOMPARE(textoDeEjercicio("LInstrucciones"), aQt(esperado.instrucciones));
    QCOMPARE(ventana_->configuracion(), esperado.configuracion.configuracion);

    int64_t puntos = 0;
    int64_t total = 0;
    bool victima = false;
    bool escritura = false;
    for (size_t i = 0; i < clave.size(); ++i) {
        const TPedidoClave& pedido = clave[i];
        QCOMPARE(textoDeEjercicio("LPedidoEjercicio"),
                 QStringLiteral("Pedido %1 de %2: %3, dirección %4")
                     .arg(i + 1)
                     .arg(clave.size())
                     .arg(aQt(textoTipoPedido(pedido.pedido.tipo)))
                     .arg(pedido.pedido.direccion));
        QCOMPARE(ventana_->sesion().simulador().cantPedidos(), static_cast<int64_t>(i));
        int bien = 0;
        for (size_t j = 0; j < pedido.preguntas.size(); ++j) {
            const TPregunta& p = pedido.preguntas[j];
            victima |= p.aspecto == AspectoPregunta::Victima;
            escritura |= p.aspecto == AspectoPregunta::Escritura;
            const QString correcta = aQt(pedido.respuestas[j].correcta);
            const bool acierta = (i + j) % 2 == 0;
            responder(p, acierta ? correcta : otra(p, correcta));
            bien += acierta ? 1 : 0;
        }
        pulsar(QStringLiteral("BComprobar"));
        QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
        for (size_t j = 0; j < pedido.preguntas.size(); ++j) {
            const QString clavePregunta = aQt(pedido.preguntas[j].clave);
            const bool acierta = (i + j) % 2 == 0;
            QCOMPARE(textoDe(e(QStringLiteral("Correcta:") + clavePregunta)),
                     QStringLiteral("Correcta: ") + aQt(pedido.respuestas[j].correcta));
            auto* marca = e<QLabel>(QStringLiteral("Marca:") + clavePregunta);
            QCOMPARE(marca->text(),
                     (acierta ? QStringLiteral("✓ Bien: ") : QStringLiteral("✗ Mal: ")) +
                         aQt(pedido.respuestas[j].explicacion));
            QVERIFY(marca->styleSheet().contains(acierta ? QStringLiteral("#1a7f37")
                                                         : QStringLiteral("#c62828")));
            QVERIFY(!e(QStringLiteral("Pregunta:") + clavePregunta)->isEnabled());
        }
        puntos += bien;
        total += static_cast<int64_t>(pedido.preguntas.size());
        QCOMPARE(
            textoDeEjercicio("LPuntajePedido"),
            QStringLiteral("Puntaje del pedido: %1 de %2").arg(bien).arg(pedido.preguntas.size()));
        QCOMPARE(ejercicio()->puntaje().puntos, puntos);
        QCOMPARE(ejercicio()->puntaje().total, total);
        QCOMPARE(textoDeEjercicio("LPuntajeSesion"),
                 QStringLiteral("Puntaje de la sesión: ") + aQt(ejercicio()->puntaje().texto()));
        // The main window processed it: its stepper runs over the request's cycles.
        QCOMPARE(ventana_->sesion().simulador().cantPedidos(), static_cast<int64_t>(i + 1));
        QCOMPARE(textoDe(c(QStringLiteral("ECR"))), QString::number(pedido.ciclos));
        QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QString::number(pedido.pedido.direccion));
        QVERIFY(!e(QStringLiteral("BComprobar"))->isEnabled());
        if (i + 1 < clave.size()) pulsar(QStringLiteral("BSiguiente"));
    }
    // The file above asks every kind of question there is for a cache.
    if (ejemplo.isEmpty()) {
        QVERIFY(victima);
        QVERIFY(escritura);
    }
    QVERIFY(!e(QStringLiteral("BSiguiente"))->isEnabled());
    QCOMPARE(textoDeEjercicio("LAvisoEjercicio"),
             QStringLiteral("Ejercicio terminado. Puntaje final: ") +
                 aQt(ejercicio()->puntaje().texto()));
    QVERIFY(puntos > 0 && puntos < total);
}

// The sheet the window writes, graded by the command's library call, gives the window's score.
void EjercicioVentanaTest::laHojaExportadaSeCorrigeIgual() {
    const TEjercicio esperado = leido(kEjercicioConjuntos);
    const auto clave = std::get<std::vector<TPedidoClave>>(claveEjercicio(esperado));
    abrir(kEjercicioConjuntos);
    for (size_t i = 0; i < clave.size(); ++i) {
        // Some right, some wrong, some left unanswered.
        for (size_t j = 0; j < clave[i].preguntas.size(); ++j) {
            const QString correcta = aQt(clave[i].respuestas[j].correcta);
            if ((i * 3 + j) % 3 == 0) responder(clave[i].preguntas[j], correcta);
            if ((i * 3 + j) % 3 == 1)
                responder(clave[i].preguntas[j], otra(clave[i].preguntas[j], correcta));
        }
        pulsar(QStringLiteral("BComprobar"));
        if (i + 1 < clave.size()) pulsar(QStringLiteral("BSiguiente"));
    }
    // Without a name the sheet is not written: the window asks for it.
    pulsar(QStringLiteral("BExportarRespuestas"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    dialogos_->mensajes.clear();
    qobject_cast<QLineEdit*>(e(QStringLiteral("EAlumno")))->setText(QStringLiteral(" Ana Pérez "));
    dialogos_->guardados << ruta(QStringLiteral("hoja.csv"));
    pulsar(QStringLiteral("BExportarRespuestas"));
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Archivos CSV (*.csv)"));

    const auto hoja = leerHojaRespuestas(rutaLocal(ruta(QStringLiteral("hoja.csv"))));
    QVERIFY(std::holds_alternative<std::vector<TFilaHoja>>(hoja));
    const TAutorHoja autor = autorHoja(std::get<std::vector<TFilaHoja>>(hoja), "hoja.csv");
    QCOMPARE(autor.alumno, std::string("Ana Pérez"));
    QCOMPARE(autor.variante, 0);
    const auto corregida = corregirHoja(esperado, std::get<std::vector<TFilaHoja>>(hoja));
    QVERIFY(std::holds_alternative<TCorreccionHoja>(corregida));
    const TPuntaje& puntaje = std::get<TCorreccionHoja>(corregida).puntaje;
    QCOMPARE(puntaje.puntos, ejercicio()->puntaje().puntos);
    QCOMPARE(puntaje.total, ejercicio()->puntaje().total);
    QVERIFY(puntaje.puntos > 0 && puntaje.puntos < puntaje.total);

    // A folder that is not there: the message names the file.
    dialogos_->guardados << ruta(QStringLiteral("no/hoja.csv"));
    pulsar(QStringLiteral("BExportarRespuestas"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QVERIFY2(dialogos_->mensajes[0].contains(ruta(QStringLiteral("no/hoja.csv"))),
             qPrintable(dialogos_->mensajes[0]));
}

// An exercise with variants plays the one chosen, from its first request, and the sheet says
// which; one without them shows no choice.
void EjercicioVentanaTest::seJuegaLaVarianteElegida() {
    const std::string texto = std::string(kEjercicioConjuntos).insert(
        std::string(kEjercicioConjuntos).rfind('}'), R"(, "variantes": {"semilla": 3, "cantidad": 5})");
    const TEjercicio base = leido(texto.c_str());
    abrir(texto.c_str());
    auto* variante = qobject_cast<QSpinBox*>(e(QStringLiteral("SBVariante")));
    QVERIFY(variante->isVisibleTo(ejercicio()));
    QCOMPARE(variante->value(), 1);
    QCOMPARE(variante->maximum(), 5);
    variante->setValue(3);
    const TEjercicio tercera = std::get<TEjercicio>(varianteEjercicio(base, *base.variantes, 3));
    QVERIFY(tercera.pedidos != base.pedidos);
    QCOMPARE(textoDeEjercicio("LPedidoEjercicio"),
             QStringLiteral("Pedido 1 de 6: %1, dirección %2")
                 .arg(aQt(textoTipoPedido(tercera.pedidos[0].tipo)))
                 .arg(tercera.pedidos[0].direccion));
    pulsar(QStringLiteral("BComprobar"));
    QCOMPARE(ejercicio()->hoja().front().variante, 3);
    abrir(kEjercicioConjuntos);
    QVERIFY(!variante->isVisibleTo(ejercicio()));
}

void EjercicioVentanaTest::lasRespuestasSonLasDeLaClave_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("víctimas al azar") << QString::fromUtf8(kEjercicioAzar);
    QTest::newRow("pedidos del generador") << QString::fromUtf8(kEjercicioGenerador);
}

// The window plays on the main session what the key plays on a fresh one: the same requests and
// the same random victims, since both seed at the same point.
void EjercicioVentanaTest::lasRespuestasSonLasDeLaClave() {
    QFETCH(QString, texto);
    const std::string fuente = deQt(texto);
    const auto clave = std::get<std::vector<TPedidoClave>>(claveEjercicio(leido(fuente.c_str())));
    // Something before it that draws from the random source.
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("3"));
    abrir(fuente.c_str());
    QVERIFY2(dialogos_->mensajes.isEmpty(), qPrintable(dialogos_->mensajes.join('\n')));
    for (size_t i = 0; i < clave.size(); ++i) {
        QVERIFY(textoDeEjercicio("LPedidoEjercicio")
                    .endsWith(QStringLiteral("dirección %1").arg(clave[i].pedido.direccion)));
        pulsar(QStringLiteral("BComprobar"));
        for (size_t j = 0; j < clave[i].preguntas.size(); ++j) {
            QCOMPARE(textoDe(e(QStringLiteral("Correcta:") + aQt(clave[i].preguntas[j].clave))),
                     QStringLiteral("Correcta: ") + aQt(clave[i].respuestas[j].correcta));
        }
        QCOMPARE(static_cast<int64_t>(ventana_->sesion().lineaTiempo()->totalCiclos()),
                 clave[i].ciclos);
        if (i + 1 < clave.size()) pulsar(QStringLiteral("BSiguiente"));
    }
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), static_cast<int64_t>(clave.size()));
}

void EjercicioVentanaTest::unArchivoMaloNoCambiaNada_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("no es JSON") << "{\"formato\": \"piramide-ejercicio\",";
    QTest::newRow("otro formato") << R"({"formato": "piramide-configuracion", "version": 1})";
    QTest::newRow("con respuestas") << R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {}, "pedidos": [{"tipo": "lectura", "direccion": 0}],
        "respuestas": ["fallo"]})";
    QTest::newRow("sin pedidos") << R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {}, "pedidos": []})";
    QTest::newRow("configuración mala") << R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {"campos": {"ECodTamanio": "100"}},
        "pedidos": [{"tipo": "lectura", "direccion": 0}]})";
    // 100000 objects deep, under the size limit: refused by the depth rule, as by the command.
    std::string anidada;
    for (int i = 0; i < 100000; ++i) anidada += R"({"a": )";
    anidada += "1" + std::string(100000, '}');
    QTest::newRow("muy anidado") << aQt(R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": )" + anidada + R"(, "pedidos": [{"tipo": "lectura", "direccion": 0}]})");
    QTest::newRow("clave repetida") << R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {}, "pedidos": [{"tipo": "lectura", "direccion": 0}],
        "pedidos": [{"tipo": "lectura", "direccion": 1}]})";
}

// The reader's message in one box; the main window, the session and an exercise being played
// stay as they were.
void EjercicioVentanaTest::unArchivoMaloNoCambiaNada() {
    QFETCH(QString, texto);
    const std::string fuente = deQt(texto);
    abrir(kEjercicioConjuntos);
    pulsar(QStringLiteral("BComprobar"));
    pulsar(QStringLiteral("BSiguiente"));
    const QStringList antes = estado();
    const QString pedido = textoDeEjercicio("LPedidoEjercicio");
    const QString puntaje = textoDeEjercicio("LPuntajeSesion");
    const size_t filas = ejercicio()->hoja().size();

    std::ofstream(rutaLocal(ruta(QStringLiteral("malo.json")))) << fuente;
    const auto error = leerEjercicio(rutaLocal(ruta(QStringLiteral("malo.json"))));
    QVERIFY(std::holds_alternative<std::string>(error));
    dialogos_->mensajes.clear();
    dialogos_->archivos << ruta(QStringLiteral("malo.json"));
    accion(QStringLiteral("AAbrirEjercicio"))->trigger();
    QCOMPARE(dialogos_->mensajes, QStringList{aQt(std::get<std::string>(error))});
    QCOMPARE(estado(), antes);
    QCOMPARE(textoDeEjercicio("LPedidoEjercicio"), pedido);
    QCOMPARE(textoDeEjercicio("LPuntajeSesion"), puntaje);
    QCOMPARE(ejercicio()->hoja().size(), filas);
    QVERIFY(e(QStringLiteral("BComprobar"))->isEnabled());
}

// With the mode off, before and after it was on, the two processing buttons process at once,
// exactly as a window that never had the mode does.
void EjercicioVentanaTest::sinElModoLaVentanaEsLaDeSiempre() {
    const auto ronda = [this] {
        procesar(QStringLiteral("Escritura a Cache Datos"), QStringLiteral("100"));
        cambiar(QStringLiteral("RBSecuenciales"));
        pulsar(QStringLiteral("BGAplicar"));
        // The generator draws the request's kind from the random source.
        semilla = 5;
        pulsar(QStringLiteral("BObtenerDir"));
        procesar(QStringLiteral("Lectura a Cache Código"), QStringLiteral("7"));
    };
    ronda();
    const QStringList siempre = estado();
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{2});

    nuevaVentana();
    QAction* modo = accion(QStringLiteral("AModoEjercicio"));
    QVERIFY(modo->isCheckable());
    QVERIFY(!modo->isChecked());
    QVERIFY(ejercicio() == nullptr);
    modo->trigger();
    QVERIFY(ejercicio()->isVisible());
    modo->trigger();
    QVERIFY(!ejercicio()->isVisible());
    ronda();
    QCOMPARE(estado(), siempre);
    QVERIFY(dialogos_->mensajes.isEmpty());

    // Closing the window switches the mode off as well.
    modo->trigger();
    ejercicio()->close();
    QVERIFY(!modo->isChecked());
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("9"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{3});
}

// The free exercise: a typed request and the generator's wait for "Comprobar" in the window,
// and only then are processed; a request the main window refuses reaches nothing.
void EjercicioVentanaTest::elModoLibreTomaLosPedidos() {
    cambiar(QStringLiteral("RBSecuenciales"));
    pulsar(QStringLiteral("BGAplicar"));
    accion(QStringLiteral("AModoEjercicio"))->trigger();
    QCOMPARE(textoDeEjercicio("LTituloEjercicio"), QStringLiteral("Ejercicio libre"));
    QVERIFY(!e(QStringLiteral("BComprobar"))->isEnabled());

    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("40"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{0});
    QCOMPARE(textoDeEjercicio("LPedidoEjercicio"),
             QStringLiteral("Pedido 1: Lectura a Cache Datos, dirección 40"));
    QVERIFY(e(QStringLiteral("Pregunta:CacheDatos.acierto")));
    QVERIFY(e(QStringLiteral("Pregunta:pedido.ciclos")));
    TPregunta acierto;
    acierto.clave = "CacheDatos.acierto";
    acierto.opciones = {"acierto", "fallo"};
    responder(acierto, QStringLiteral("fallo"));
    pulsar(QStringLiteral("BComprobar"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{1});
    QVERIFY(textoDe(e(QStringLiteral("Marca:CacheDatos.acierto")))
                .startsWith(QStringLiteral("✓ Bien")));
    QCOMPARE(textoDe(c(QStringLiteral("ECR"))),
             QString::number(ventana_->sesion().lineaTiempo()->totalCiclos()));

    // The generator's next request (the sequential one starts at 5) is shown, not processed.
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{1});
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").endsWith(QStringLiteral("dirección 5")));
    pulsar(QStringLiteral("BComprobar"));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{2});
    QCOMPARE(textoDe(c(QStringLiteral("EDir"))), QStringLiteral("5"));
    // "Siguiente" asks the generator too.
    pulsar(QStringLiteral("BSiguiente"));
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").startsWith(QStringLiteral("Pedido 3: ")));
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").endsWith(QStringLiteral("dirección 10")));

    // A refused request: its message, and the pending one stays.
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("-1"));
    QCOMPARE(dialogos_->mensajes,
             QStringList{QStringLiteral("La dirección no puede ser negativa")});
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").endsWith(QStringLiteral("dirección 10")));
    QCOMPARE(ejercicio()->puntaje().pedidos, int64_t{2});
}

void EjercicioVentanaTest::duranteUnEjercicioLosPedidosSonLosSuyos() {
    abrir(kEjercicioConjuntos);
    const QString pedido = textoDeEjercicio("LPedidoEjercicio");
    procesar(QStringLiteral("Lectura a Cache Datos"), QStringLiteral("999"));
    pulsar(QStringLiteral("BObtenerDir"));
    QCOMPARE(dialogos_->mensajes.size(), 2);
    QVERIFY(dialogos_->mensajes[0].startsWith(QStringLiteral("Durante un ejercicio")));
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{0});
    QCOMPARE(textoDeEjercicio("LPedidoEjercicio"), pedido);
}

// An exercise that forbids the contents views closes the window and disables its item while it
// is played; the mode off gives them back.
void EjercicioVentanaTest::elContenidoSeCierraSiElEjercicioLoPide() {
    QAction* contenido = accion(QStringLiteral("AContenido"));
    contenido->trigger();
    auto* ventanaContenido = ventana_->findChild<TVentanaContenido*>();
    QVERIFY(ventanaContenido->isVisible());
    abrir(kEjercicioAzar);
    QVERIFY(!contenido->isEnabled());
    QVERIFY(!ventanaContenido->isVisible());
    // Another exercise that allows them.
    abrir(kEjercicioConjuntos, QStringLiteral("otro.json"));
    QVERIFY(contenido->isEnabled());
    abrir(kEjercicioAzar);
    accion(QStringLiteral("AModoEjercicio"))->trigger();
    QVERIFY(contenido->isEnabled());
    contenido->trigger();
    QVERIFY(ventanaContenido->isVisible());
}

// A new assembly in the main window would leave the answers off the exercise's hierarchy: the
// exercise starts again from its first request, on its own configuration.
void EjercicioVentanaTest::otroArmadoReiniciaElEjercicio() {
    abrir(kEjercicioConjuntos);
    pulsar(QStringLiteral("BComprobar"));
    pulsar(QStringLiteral("BSiguiente"));
    const TConfiguracion suya = ventana_->configuracion();
    // A refused "Aplicar" builds nothing, and nothing starts again.
    cambiar(QStringLiteral("ECodTamanio=100"));
    pulsar(QStringLiteral("BCodAplicar"));
    QVERIFY(!dialogos_->mensajes.isEmpty());
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").startsWith(QStringLiteral("Pedido 2 de 6")));
    dialogos_->mensajes.clear();
    cambiar(QStringLiteral("ECodTamanio=128"));
    pulsar(QStringLiteral("BCodAplicar"));
    QCOMPARE(dialogos_->mensajes.size(), 1);
    QVERIFY(dialogos_->mensajes[0].startsWith(QStringLiteral("La jerarquía se volvió a armar")));
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").startsWith(QStringLiteral("Pedido 1 de 6")));
    QCOMPARE(ejercicio()->puntaje().pedidos, int64_t{0});
    QCOMPARE(ventana_->configuracion(), suya);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{0});
}

// Tab goes through the questions in order, Enter checks and then goes on.
void EjercicioVentanaTest::conElTeclado() {
    abrir(kEjercicioConjuntos);
    TVentanaEjercicio* v = ejercicio();
    v->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), v);
    const TEjercicio conjuntos = leido(kEjercicioConjuntos);
    const auto preguntas = preguntasDeEjercicio(ventana_->sesion().simulador(), conjuntos.preguntas,
                                                0, conjuntos.pedidos.front(),
                                                desenlacesEjercicio(conjuntos, conjuntos.pedidos));
    QVERIFY(preguntas.size() >= 3);
    QWidget* anterior = nullptr;
    for (const TPregunta& p : preguntas) {
        QWidget* control = e(QStringLiteral("Pregunta:") + aQt(p.clave));
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco == control || control->isAncestorOf(foco),
                 qPrintable(aQt(p.clave) + QStringLiteral(" != ") +
                            (foco ? foco->objectName() : QStringLiteral("nadie"))));
        QVERIFY(foco != anterior);
        anterior = foco;
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), e(QStringLiteral("BComprobar")));
    QTest::keyClick(e(QStringLiteral("Pregunta:") + aQt(preguntas.front().clave)), Qt::Key_Return);
    QCOMPARE(ventana_->sesion().simulador().cantPedidos(), int64_t{1});
    QVERIFY(!textoDe(e(QStringLiteral("Marca:") + aQt(preguntas.front().clave))).isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(textoDeEjercicio("LPedidoEjercicio").startsWith(QStringLiteral("Pedido 2 de 6")));
}

QTEST_MAIN(EjercicioVentanaTest)
#include "EjercicioVentanaTest.moc"
