/*
 * Asks the student about each request on the hierarchy as it stands, then processes the request in
 * the main window and corrects the answers. Requests reach preguntarPor from the exercise's own
 * list, or in free mode from the main window's diversion or its generator. pendiente_ holds the
 * one asked but not yet checked, and comprobar consumes it, adds to the score and the sheet, and
 * advances indice_. simulador_ and pedidosVistos_ record the state the questions belong to, so
 * that sesionCambiada can notice changes made elsewhere, while cargando_ masks the changes this
 * window causes itself.
 */
#include "interfaz/ejercicios/VentanaEjercicio.h"

#include <QCloseEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/TextosPartida.h"
#include "ejercicio/Variantes.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/ejercicios/FormularioPreguntas.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

// Called without a parent, the label gets its owner when the layout it is added to belongs to the
// window.
QLabel* rotulo(const char* nombre, QWidget* padre = nullptr) {
    auto* r = new QLabel(padre);
    r->setObjectName(QLatin1String(nombre));
    r->setWordWrap(true);
    return r;
}

}  // namespace

// The main window is the parent and so the owner, while Qt::Window still makes this a separate
// top-level window. The connections last as long as the window does, because sesionCambiada
// returns at once while the mode is off.
TVentanaEjercicio::TVentanaEjercicio(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaEjercicio"));
    setWindowTitle(QString::fromUtf8(kTituloEjercicio));
    setAccessibleName(QString::fromUtf8(kTituloEjercicio));
    crearControles();
    connect(&principal_, &TVentanaPrincipal::jerarquiaArmada, this,
            &TVentanaEjercicio::sesionCambiada);
    // The experiments' runs process requests on the session, then say so with this signal.
    connect(&principal_, &TVentanaPrincipal::pedidoHecho, this, &TVentanaEjercicio::sesionCambiada);
    resize(760, 560);
}

// The diversion installed by activar captures this, and activo_ tells whether it is in place.
// Going round activar avoids emitting activoCambiado from an object being destroyed.
TVentanaEjercicio::~TVentanaEjercicio() {
    // The main window outlives this one: its buttons must not call into it afterwards.
    if (activo_) principal_.desviarPedidos(nullptr);
}

// Widgets are created without parents and pass to the window through its layouts; the form passes
// to the scroll area through setWidget.
void TVentanaEjercicio::crearControles() {
    auto* marco = new QVBoxLayout(this);
    titulo_ = rotulo("LTituloEjercicio");
    QFont grande = titulo_->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    titulo_->setFont(grande);
    marco->addWidget(titulo_);
    instrucciones_ = rotulo("LInstrucciones");
    marco->addWidget(instrucciones_);
    auto* quien = new QHBoxLayout;
    auto* rotuloAlumno = new QLabel(QStringLiteral("&Nombre o identificador:"));
    alumno_ = new QLineEdit;
    alumno_->setObjectName(QStringLiteral("EAlumno"));
    alumno_->setAccessibleName(QStringLiteral("Nombre o identificador"));
    rotuloAlumno->setBuddy(alumno_);
    rotuloVariante_ = new QLabel(QStringLiteral("&Variante:"));
    variante_ = new QSpinBox;
    variante_->setObjectName(QStringLiteral("SBVariante"));
    variante_->setAccessibleName(QStringLiteral("Variante"));
    rotuloVariante_->setBuddy(variante_);
    quien->addWidget(rotuloAlumno);
    quien->addWidget(alumno_, 1);
    quien->addWidget(rotuloVariante_);
    quien->addWidget(variante_);
    marco->addLayout(quien);
    rotuloVariante_->hide();
    variante_->hide();
    // Only a number other than the one being played starts anything. The exercise is copied first
    // because empezar assigns base_, and its argument must not be a reference into that same
    // member.
    connect(variante_, &QSpinBox::valueChanged, this, [this](int k) {
        if (base_ && k != numeroVariante_) {
            const TEjercicio base = *base_;
            empezar(base, k);
        }
    });

    pedido_ = rotulo("LPedidoEjercicio");
    QFont negrita = pedido_->font();
    negrita.setBold(true);
    pedido_->setFont(negrita);
    marco->addWidget(pedido_);

    formulario_ = new TFormularioPreguntas;
    desplazable_ = new QScrollArea;
    desplazable_->setObjectName(QStringLiteral("DesplazablePreguntas"));
    desplazable_->setAccessibleName(QStringLiteral("Preguntas del pedido"));
    desplazable_->setWidgetResizable(true);
    desplazable_->setWidget(formulario_);
    // Keeps the scroll area itself out of the Tab chain, so that Tab moves between the answers and
    // the buttons.
    desplazable_->setFocusPolicy(Qt::NoFocus);
    marco->addWidget(desplazable_, 1);

    aviso_ = rotulo("LAvisoEjercicio");
    aviso_->setFont(negrita);
    marco->addWidget(aviso_);
    auto* puntajes = new QHBoxLayout;
    puntajePedido_ = rotulo("LPuntajePedido");
    puntajeSesion_ = rotulo("LPuntajeSesion");
    puntajes->addWidget(puntajePedido_, 1);
    puntajes->addWidget(puntajeSesion_, 1);
    marco->addLayout(puntajes);

    auto* botones = new QHBoxLayout;
    // Buttons enter the row in the order of the calls, so the stretch added before the last one
    // pushes the export button to the far side. The accessible name is passed apart from the text,
    // which carries the "&" of the shortcut.
    const auto boton = [&](const char* nombre, const QString& texto, const QString& accesible) {
        auto* b = new QPushButton(texto);
        b->setObjectName(QLatin1String(nombre));
        b->setAccessibleName(accesible);
        botones->addWidget(b);
        return b;
    };
    comprobar_ = boton("BComprobar", QStringLiteral("&Comprobar"), QStringLiteral("Comprobar"));
    siguiente_ = boton("BSiguiente", QStringLiteral("&Siguiente"), QStringLiteral("Siguiente"));
    botones->addStretch(1);
    exportar_ = boton("BExportarRespuestas", QStringLiteral("E&xportar hoja de respuestas…"),
                      QStringLiteral("Exportar hoja de respuestas…"));
    marco->addLayout(botones);
    connect(comprobar_, &QPushButton::clicked, this, &TVentanaEjercicio::comprobar);
    connect(siguiente_, &QPushButton::clicked, this, &TVentanaEjercicio::siguiente);
    connect(exportar_, &QPushButton::clicked, this, &TVentanaEjercicio::exportar);
}

// Repeated calls with the same value do nothing: starting another exercise while one is on neither
// reinstalls the diversion nor emits again. Switching on leaves the contents permission alone
// because both ways of starting set it just before; switching off always gives it back.
void TVentanaEjercicio::activar(bool activo) {
    if (activo == activo_) return;
    activo_ = activo;
    if (activo_) {
        principal_.desviarPedidos([this](const TPedido& pedido) { pedidoDesviado(pedido); });
    } else {
        principal_.desviarPedidos(nullptr);
        principal_.permitirContenido(true);
    }
    // Emitted last, so a listener that calls activo() or uses the main window finds the change
    // complete.
    emit activoCambiado(activo_);
}

// ejercicio_ has to be empty before reiniciar runs, since the heading, the buttons and siguiente
// all choose free mode by that. It is also the fallback of sesionCambiada when an exercise cannot
// start again.
void TVentanaEjercicio::empezarLibre() {
    ejercicio_.reset();
    base_.reset();
    numeroVariante_ = 0;
    rotuloVariante_->hide();
    variante_->hide();
    pedidos_.clear();
    desenlaces_.clear();
    principal_.permitirContenido(true);
    activar(true);
    reiniciar();
    show();
    raise();
    activateWindow();
}

bool TVentanaEjercicio::empezar(const TEjercicio& ejercicio) {
    // An exercise with variants starts on the one chosen last, or the first.
    const int32_t cantidad = variantesDe(ejercicio).cantidad;
    // std::clamp needs its lower bound no greater than the upper, so a count of 0 is handled
    // apart. With 3 variants, a spin box left at 5 starts variant 3, and one at 0 starts variant
    // 1.
    return empezar(ejercicio, cantidad == 0 ? 0 : std::clamp(variante_->value(), 1, cantidad));
}

// Works in the order variant, configuration, seeding, and returns false at the first that fails.
// The members describing the exercise are assigned only after all three succeed, so until then
// ejercicio_, base_ and pedidos_ still describe the previous one.
bool TVentanaEjercicio::empezar(const TEjercicio& base, int32_t numero) {
    auto elegida = varianteEjercicio(base, variantesDe(base), numero);
    if (auto* error = std::get_if<std::string>(&elegida)) {
        principal_.dialogos().mensaje(this, aQt(*error));
        return false;
    }
    const TEjercicio& ejercicio = std::get<TEjercicio>(elegida);
    const TArchivoConfiguracion& c = ejercicio.configuracion;
    // The assembly makes the main window signal this one. Without the flag, sesionCambiada would
    // take it for someone else's change and, with an exercise on, call empezar again from inside
    // itself.
    cargando_ = true;
    const bool cargada =
        principal_.cargarConfiguracion(c.configuracion, c.tamPalabra, c.frecuencia);
    cargando_ = false;
    if (!cargada) return false;
    // Right after the assembly, as the key does, so both play the same requests with the same
    // random victims.
    TInicioEjercicio inicio = sembrarEjercicio(ejercicio, principal_.sesion().rangoDirecciones());
    // Messages are shown whether or not the seeding succeeded; hecho alone decides if the start
    // goes on.
    for (const std::string& m : inicio.mensajes) principal_.dialogos().mensaje(this, aQt(m));
    if (!inicio.hecho) return false;
    ejercicio_ = ejercicio;
    base_ = base;
    numeroVariante_ = numero;
    {
        // Both setRange and setValue can emit valueChanged, whose handler starts a variant. With
        // the box at 0 and variant 3 of 4 starting, setRange(1, 4) first moves the value to 1,
        // which differs from 3 and would start variant 1 in the middle of this call.
        const QSignalBlocker sinAviso(variante_);
        // The minimum is 0 only when the exercise is played as written; with a numbered variant
        // the box cannot go back to 0.
        variante_->setRange(numero == 0 ? 0 : 1, variantesDe(base).cantidad);
        variante_->setValue(numero);
    }
    rotuloVariante_->setVisible(numero > 0);
    variante_->setVisible(numero > 0);
    pedidos_ = std::move(inicio.pedidos);
    // Worked out for the whole list before its first request is processed; preguntarPor later
    // passes these outcomes along with indice_.
    desenlaces_ = desenlacesEjercicio(ejercicio, pedidos_);
    principal_.permitirContenido(ejercicio_->verContenido);
    activar(true);
    reiniciar();
    show();
    raise();
    activateWindow();
    return true;
}

// Only the pending request is dropped. hoja_ and puntaje_ are cleared in reiniciar, not here.
void TVentanaEjercicio::terminar() {
    activar(false);
    pendiente_.reset();
    hide();
}

// Does the same as terminar, except that the base class accepts the event and Qt then hides the
// window.
void TVentanaEjercicio::closeEvent(QCloseEvent* evento) {
    activar(false);
    pendiente_.reset();
    QWidget::closeEvent(evento);
}

// Receives the key presses that the focused control has ignored. Each branch returns after one
// click, so a single Enter cannot both check a request and move on to the next.
void TVentanaEjercicio::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // A button with the focus is the one Enter presses.
        if (auto* boton = qobject_cast<QPushButton*>(focusWidget()); boton && boton->isEnabled()) {
            boton->click();
            return;
        }
        if (comprobar_->isEnabled()) {
            comprobar_->click();
            return;
        }
        if (siguiente_->isEnabled()) {
            siguiente_->click();
            return;
        }
    }
    QWidget::keyPressEvent(evento);
}

// Expects ejercicio_, pedidos_ and desenlaces_ to be set already, as siguiente may ask the first
// request from here. The student's name is not touched.
void TVentanaEjercicio::reiniciar() {
    indice_ = 0;
    puntaje_ = {};
    hoja_.clear();
    pendiente_.reset();
    seguirSesion();
    mostrarEncabezado();
    mostrarPuntajes(nullptr);
    aviso_->clear();
    if (ejercicio_) {
        siguiente();
    } else {
        sinPedido(QString::fromUtf8(kIndicacionLibre));
    }
}

void TVentanaEjercicio::mostrarEncabezado() {
    if (ejercicio_) {
        titulo_->setText(aQt(ejercicio_->titulo));
        instrucciones_->setText(aQt(ejercicio_->instrucciones));
    } else {
        titulo_->setText(QString::fromUtf8(kEjercicioLibre));
        instrucciones_->setText(QString::fromUtf8(kInstruccionesLibre));
    }
}

// Leaves the form empty with nothing to check. Rows already in hoja_ survive, so when free mode
// loses its pending request to a change in the session, the earlier answers can still be exported.
void TVentanaEjercicio::sinPedido(const QString& indicacion) {
    pendiente_.reset();
    preguntas_.clear();
    formulario_->preguntar({});
    pedido_->setText(indicacion);
    comprobar_->setEnabled(false);
    // Free mode asks the generator; an exercise over has nothing left.
    siguiente_->setEnabled(!ejercicio_);
    exportar_->setEnabled(!hoja_.empty());
}

// During an exercise the request is dropped after the message. In free mode it is asked, not
// processed, and takes the place of one still pending.
void TVentanaEjercicio::pedidoDesviado(const TPedido& pedido) {
    if (ejercicio_) {
        principal_.dialogos().mensaje(this, QString::fromUtf8(kPedidosDelEjercicio));
        show();
        raise();
        return;
    }
    preguntarPor(pedido);
    show();
    raise();
    activateWindow();
}

void TVentanaEjercicio::preguntarPor(const TPedido& pedido) {
    pendiente_ = pedido;
    // Comes before the questions because they are computed through simulador_, which has to point
    // at the session's present simulator.
    seguirSesion();
    // The free exercise asks every kind the configuration allows, as the levels show it now.
    preguntas_ = ejercicio_ ? preguntasDeEjercicio(*simulador_, ejercicio_->preguntas, indice_,
                                                   pedido, desenlaces_)
                            : preguntasDelPedido(*simulador_, pedido, TFiltroPreguntas{},
                                                 desenlacePrevisto(*simulador_, pedido));
    // The form makes new controls for each request, so the link from its last control to
    // "Comprobar" has to be set again each time. A request without questions has no controls,
    // hence the checks for an empty list.
    formulario_->preguntar(preguntas_);
    // From the last question, Tab goes on to "Comprobar".
    if (!formulario_->controles().empty()) setTabOrder(formulario_->controles().back(), comprobar_);
    // The position is shown from 1: indice_ 2 in an exercise of 10 passes 3 and 10. Free mode
    // passes 0 as the total, having no fixed number of requests.
    pedido_->setText(
        aQt(textoPedidoEjercicio(indice_ + 1, ejercicio_ ? pedidos_.size() : 0, pedido)));
    aviso_->clear();
    mostrarPuntajes(nullptr);
    comprobar_->setEnabled(true);
    siguiente_->setEnabled(false);
    exportar_->setEnabled(!hoja_.empty());
    if (!formulario_->controles().empty()) formulario_->controles().front()->setFocus();
}

// The order matters: answers are read, the request is processed, and only then are they corrected
// against the result. If processing fails, nothing has been scored and pendiente_ and the form
// stay, so the same request can be checked again.
void TVentanaEjercicio::comprobar() {
    if (!pendiente_) return;
    const TPedido pedido = *pendiente_;
    const std::vector<std::string> dadas = formulario_->respuestas();
    // Processed the main window's way: the stepper, the diagram and the other windows follow.
    cargando_ = true;
    const bool procesado = principal_.procesarPedido(pedido);
    cargando_ = false;
    if (!procesado) return;
    // Takes note of the request just processed; otherwise the count would differ from
    // pedidosVistos_ and the next signal would look like a foreign change.
    seguirSesion();
    const TCorreccion correccion =
        corregir(preguntas_, *simulador_, *principal_.sesion().lineaTiempo(), dadas);
    formulario_->mostrarCorreccion(correccion);
    puntaje_.sumar(correccion);
    // Advanced before the rows are made, so the first request is numbered 1 in the sheet. Each
    // question gives its own row: a request with 4 questions adds 4 rows with the same number.
    ++indice_;
    for (const TRespuestaCorregida& r : correccion.respuestas) {
        TFilaHoja fila{static_cast<int32_t>(indice_), r.clave, r.texto, r.dada, r.correcta, r.bien};
        fila.variante = numeroVariante_;
        hoja_.push_back(std::move(fila));
    }
    // From here a second call returns at its first line, so the request cannot be processed or
    // scored twice.
    pendiente_.reset();
    mostrarPuntajes(&correccion);
    comprobar_->setEnabled(false);
    exportar_->setEnabled(true);
    // In an exercise of 5, the fifth check leaves indice_ at 5, which is not below 5, so the
    // closing text appears and the focus goes to the export button. Free mode never runs out.
    const bool quedan = !ejercicio_ || indice_ < pedidos_.size();
    siguiente_->setEnabled(quedan);
    if (!quedan) {
        aviso_->setText(aQt(textoEjercicioTerminado(puntaje_)));
    }
    (quedan ? siguiente_ : exportar_)->setFocus();
}

// Does not advance indice_, since comprobar already has. In free mode the generator may give no
// request, and then the window stays as it is.
void TVentanaEjercicio::siguiente() {
    if (ejercicio_) {
        if (indice_ < pedidos_.size()) preguntarPor(pedidos_[indice_]);
        return;
    }
    if (const auto pedido = principal_.obtenerPedido()) preguntarPor(*pedido);
}

void TVentanaEjercicio::exportar() {
    if (hoja_.empty()) return;
    const std::string alumno = alumno_->text().trimmed().toStdString();
    if (alumno.empty()) {
        principal_.dialogos().mensaje(
            this, QStringLiteral("Escriba su nombre o identificador: la hoja de respuestas lo "
                                 "lleva para que el docente sepa de quién es."));
        alumno_->setFocus();
        return;
    }
    // The name goes into a copy; hoja_ keeps its rows without one, so a later export can carry
    // another name.
    std::vector<TFilaHoja> hoja = hoja_;
    for (TFilaHoja& fila : hoja) fila.alumno = alumno;
    const auto ruta = principal_.dialogos().guardarArchivo(
        this, QString::fromUtf8(kFiltroCsv), QStringLiteral("csv"), QStringLiteral("respuestas.csv"));
    if (!ruta) return;
    if (auto error = guardarHojaRespuestas(rutaLocal(*ruta), hoja)) {
        principal_.dialogos().mensaje(this, aQt(*error));
    }
}

// A change counts only if the simulator is another object or its request count has moved:
// questions asked at 4 requests are stale once a run has left it at 14. Signals caused by this
// window are filtered by cargando_.
void TVentanaEjercicio::sesionCambiada() {
    const TSimulador& ahora = principal_.sesion().simulador();
    if (!activo_ || cargando_ || (&ahora == simulador_ && ahora.cantPedidos() == pedidosVistos_)) {
        return;
    }
    if (ejercicio_) {
        // The answers so far were for the exercise's own hierarchy: it starts over on it.
        principal_.dialogos().mensaje(this, QString::fromUtf8(kEjercicioReiniciado));
        // Copied because empezar assigns base_ and empezarLibre resets it.
        const TEjercicio base = *base_;
        if (!empezar(base, numeroVariante_)) empezarLibre();
        return;
    }
    // Free mode keeps its score and its rows; only the question not yet checked is withdrawn.
    seguirSesion();
    if (pendiente_) {
        sinPedido(QString::fromUtf8(kPreguntasCaducas));
    }
}

// The pointer is borrowed from the session and may be outdated after an assembly, so this runs
// before each use that follows a possible change.
void TVentanaEjercicio::seguirSesion() {
    simulador_ = &principal_.sesion().simulador();
    pedidosVistos_ = simulador_->cantPedidos();
}

// A null delPedido stands for a request not corrected yet; the session's line is refreshed either
// way.
void TVentanaEjercicio::mostrarPuntajes(const TCorreccion* delPedido) {
    puntajePedido_->setText(aQt(textoPuntajePedido(delPedido)));
    puntajeSesion_->setText(aQt(textoPuntajeSesion(puntaje_)));
}

}  // namespace piramide
