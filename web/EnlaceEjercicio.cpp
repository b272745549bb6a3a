/*
 * Runs a quiz over cache requests: it asks questions about a request, grades the answers and
 * reports the result as plain objects for the page. An exercise and the free mode share one path:
 * preguntarPor opens the questions, comprobar grades them and siguiente moves on, while estado
 * paints whatever the members hold. The presence of partida_ selects the mode, both for the flow
 * and for where score and sheet come from. Questions for a request are drawn up before it is
 * processed, and preguntando_ keeps siguiente and comprobar from running out of turn.
 */
#include "EnlaceEjercicio.h"

#include <emscripten/bind.h>

#include "Valores.h"
#include "archivos/LecturaArchivo.h"
#include "ejercicio/Correccion.h"
#include "ejercicio/EjemplosEjercicio.h"
#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/TextosPartida.h"

namespace piramide {

namespace {

using emscripten::val;

val respuestaDe(bool hecho, const std::vector<std::string>& mensajes) {
    val r = val::object();
    r.set("hecho", hecho);
    r.set("mensajes", arregloDe(mensajes));
    return r;
}

// Opciones leaves the switch for the final return, so the function ends with a value on each path.
const char* nombreForma(FormaRespuesta forma) {
    switch (forma) {
        case FormaRespuesta::Numero:
            return "numero";
        case FormaRespuesta::Real:
            return "real";
        case FormaRespuesta::Lista:
            return "lista";
        case FormaRespuesta::ListaONumero:
            return "listaONumero";
        case FormaRespuesta::Opciones:
            break;
    }
    return "opciones";
}

}  // namespace

// Keeps a reference to the session, which must outlive the game.
TJuego::TJuego(TSesion& sesion, TAcciones acciones)
    : sesion_(sesion), acciones_(std::move(acciones)) {}

val TJuego::ejemplos() const {
    val lista = val::array();
    for (const TEjemplo& e : ejemplosEjercicio()) {
        // An example that cannot be loaded is left out of the list instead of failing the whole
        // call.
        const std::optional<TEjercicio> ejercicio = ejemploEjercicio(e.nombre);
        if (!ejercicio) continue;
        val v = val::object();
        v.set("nombre", std::string(e.nombre));
        v.set("titulo", ejercicio->titulo);
        v.set("instrucciones", ejercicio->instrucciones);
        lista.call<void>("push", v);
    }
    return lista;
}

val TJuego::abrirEjemplo(const std::string& nombre) {
    const std::optional<TEjercicio> ejercicio = ejemploEjercicio(nombre);
    if (!ejercicio) return respuestaDe(false, {"No hay un ejercicio de ejemplo llamado «" + nombre + "»"});
    const TRespuesta r = empezar(*ejercicio);
    return respuestaDe(r.hecho, r.mensajes);
}

val TJuego::abrirTexto(const std::string& texto, const std::string& nombre, double tamanio) {
    // Compares the size the caller states, not the length of texto; a file of exactly the maximum
    // is still accepted.
    if (tamanio > static_cast<double>(kTamanioMaximoEjercicio)) {
        return respuestaDe(false, {mensajeDemasiadoGrande(nombre, "un ejercicio")});
    }
    std::variant<TEjercicio, std::string> leido = leerEjercicioTexto(texto, nombre);
    if (const auto* error = std::get_if<std::string>(&leido)) return respuestaDe(false, {*error});
    const TRespuesta r = empezar(std::get<TEjercicio>(leido));
    return respuestaDe(r.hecho, r.mensajes);
}

// Assembles the hierarchy, seeds the requests, then replaces the play. The members change only
// once both steps have succeeded, so a failure leaves the previous exercise, score and sheet in
// place.
TRespuesta TJuego::empezar(const TEjercicio& ejercicio) {
    TRespuesta armado = acciones_.armar(ejercicio.configuracion);
    if (!armado.hecho) return armado;
    // Right after the assembly, as the key does, so both play the same requests with the same
    // random victims.
    TInicioEjercicio inicio = sembrarEjercicio(ejercicio, sesion_.rangoDirecciones());
    // Joined before the check, so a failed start also shows what the assembly had to say.
    armado.mensajes.insert(armado.mensajes.end(), inicio.mensajes.begin(), inicio.mensajes.end());
    if (!inicio.hecho) return {false, std::move(armado.mensajes)};
    ejercicio_ = ejercicio;
    // Built from the member copy, not from the argument, which belongs to the caller.
    partida_.emplace(sesion_, *ejercicio_, std::move(inicio.pedidos));
    // Must come before reiniciar, because siguiente refuses to work while the game is inactive.
    activo_ = true;
    reiniciar();
    return {true, std::move(armado.mensajes)};
}

// Dropping partida_ is what sends reiniciar and the later calls down the free path. The session's
// hierarchy stays as it is.
val TJuego::empezarLibre() {
    ejercicio_.reset();
    partida_.reset();
    activo_ = true;
    reiniciar();
    return respuestaDe(true, {});
}

// The exercise, score and sheet survive, so the sheet can still be exported afterwards; starting
// again goes through reiniciar, which clears what is left.
void TJuego::terminar() {
    activo_ = false;
    pendiente_.reset();
}

// Clears the free play and the panel. preguntando_ has to be false before siguiente is called, or
// it would refuse to ask the first question.
void TJuego::reiniciar() {
    pendiente_.reset();
    puntajeLibre_ = {};
    hojaLibre_.clear();
    indiceLibre_ = 0;
    aviso_.clear();
    preguntando_ = false;
    correccion_.reset();
    if (partida_) {
        siguiente();
    } else {
        sinPedido(kIndicacionLibre);
    }
}

const TPuntaje& TJuego::puntaje() const { return partida_ ? partida_->puntaje() : puntajeLibre_; }

const std::vector<TFilaHoja>& TJuego::filasHoja() const {
    return partida_ ? partida_->hoja() : hojaLibre_;
}

// Withdraws the current question and shows a hint in its place; score, sheet and notice are
// untouched.
void TJuego::sinPedido(const std::string& indicacion) {
    pendiente_.reset();
    pedido_ = indicacion;
    preguntas_.clear();
    preguntando_ = false;
    correccion_.reset();
}

// Opens the questions of a request and replaces any that were open. In an exercise partida_ holds
// the request and its questions; in the free mode pendiente_ keeps the request until comprobar
// processes it.
void TJuego::preguntarPor(const TPedido& pedido) {
    correccion_.reset();
    aviso_.clear();
    preguntando_ = true;
    if (partida_) {
        pedido_ = textoPedidoEjercicio(partida_->indice() + 1, partida_->cantidad(), pedido);
        preguntas_ = partida_->preguntas();
        return;
    }
    pendiente_ = pedido;
    // The free exercise asks every kind the configuration allows, as the levels show it now.
    preguntas_ = preguntasDelPedido(sesion_.simulador(), pedido, TFiltroPreguntas{},
                                    desenlacePrevisto(sesion_.simulador(), pedido));
    pedido_ = textoPedidoEjercicio(indiceLibre_ + 1, 0, pedido);
}

val TJuego::siguiente() {
    if (!activo_ || preguntando_) return respuestaDe(false, {});
    if (partida_) {
        // After the last request there is none to ask about: the call still succeeds and the last
        // grading stays on screen.
        if (const TPedido* pedido = partida_->pedidoActual()) preguntarPor(*pedido);
        return respuestaDe(true, {});
    }
    TRespuestaPedido obtenido = sesion_.ObtenerPedido();
    if (!obtenido.hecho || !obtenido.pedido) return respuestaDe(false, obtenido.mensajes);
    preguntarPor(*obtenido.pedido);
    return respuestaDe(true, obtenido.mensajes);
}

val TJuego::comprobar(val dadas) {
    if (!activo_ || !preguntando_) return respuestaDe(false, {});
    std::vector<std::string> respuestas;
    const auto cantidad = dadas["length"].as<unsigned>();
    for (unsigned i = 0; i < cantidad; ++i) respuestas.push_back(dadas[i].as<std::string>());
    TPedido pedido{};
    if (partida_) {
        // Copied before grading, so that EDir and CTipoPedido below describe the request just
        // answered.
        pedido = *partida_->pedidoActual();
        TPartida::TComprobacion c = partida_->comprobar(respuestas);
        if (!c.hecho) return respuestaDe(false, c.mensajes);
        correccion_ = std::move(c.correccion);
    } else {
        // Set whenever a free question is open: preguntarPor sets it along with preguntando_, and
        // terminar, which clears it alone, also turns activo_ off.
        pedido = *pendiente_;
        TRespuestaPedido procesado = sesion_.ProcesarPedido(pedido);
        // Returning here leaves the question open, so the same request can be tried again.
        if (!procesado.hecho) return respuestaDe(false, procesado.mensajes);
        // Grading needs the request already processed, since it reads the simulator and the
        // timeline that processing left.
        correccion_ = corregir(preguntas_, sesion_.simulador(), *sesion_.lineaTiempo(), respuestas);
        puntajeLibre_.sumar(*correccion_);
        // Raised before the rows are written, so they carry the number the question showed: with
        // the index at 0 the text says 1, the rows say 1, and the next question says 2.
        ++indiceLibre_;
        for (const TRespuestaCorregida& r : correccion_->respuestas) {
            hojaLibre_.push_back(TFilaHoja{static_cast<int32_t>(indiceLibre_), r.clave, r.texto,
                                           r.dada, r.correcta, r.bien});
        }
        pendiente_.reset();
    }
    preguntando_ = false;
    acciones_.pedidoHecho();
    if (partida_ && partida_->terminada()) aviso_ = textoEjercicioTerminado(puntaje());
    val r = respuestaDe(true, {});
    r.set("EDir", std::to_string(pedido.direccion));
    r.set("CTipoPedido", std::string(textoTipoPedido(pedido.tipo)));
    return r;
}

std::string TJuego::hoja() const { return escribirHojaRespuestas(filasHoja()); }

std::string TJuego::nombreHoja() const { return "respuestas.csv"; }

// hecho is false even when the questions open, because the request has not been processed. It does
// not test activo_, so the caller must.
val TJuego::desviar(const TRespuestaPedido& leido) {
    val r = respuestaDe(false, {});
    r.set("ejercicio", true);
    if (ejercicio_) {
        r.set("mensajes", arregloDe(std::vector<std::string>{kPedidosDelEjercicio}));
    } else if (!leido.hecho || !leido.pedido) {
        r.set("mensajes", arregloDe(leido.mensajes));
    } else {
        preguntarPor(*leido.pedido);
    }
    return r;
}

// Restarting an exercise assembles the hierarchy through acciones_.armar, so that action must not
// call back here, or the two would repeat without end.
std::vector<std::string> TJuego::jerarquiaArmada() {
    if (!activo_) return {};
    if (ejercicio_) {
        // The answers so far were for the exercise's own hierarchy: it starts over on it.
        std::vector<std::string> mensajes{kEjercicioReiniciado};
        // A copy, because empezar assigns ejercicio_ and its argument should not be that same
        // object.
        const TEjercicio ejercicio = *ejercicio_;
        TRespuesta r = empezar(ejercicio);
        mensajes.insert(mensajes.end(), r.mensajes.begin(), r.mensajes.end());
        // An exercise that cannot restart gives way to the free one; the messages returned still
        // tell why.
        if (!r.hecho) empezarLibre();
        return mensajes;
    }
    // Only an open question goes stale; a finished grading stays visible, and the score goes on.
    if (pendiente_) sinPedido(kPreguntasCaducas);
    return {};
}

val TJuego::estado() const {
    val v = val::object();
    v.set("activo", activo_);
    v.set("libre", !ejercicio_.has_value());
    v.set("tituloVentana", std::string(kTituloEjercicio));
    v.set("titulo", ejercicio_ ? ejercicio_->titulo : std::string(kEjercicioLibre));
    v.set("instrucciones", ejercicio_ ? ejercicio_->instrucciones : std::string(kInstruccionesLibre));
    v.set("pedido", pedido_);
    val preguntas = val::array();
    for (const TPregunta& p : preguntas_) {
        val pregunta = val::object();
        pregunta.set("clave", p.clave);
        pregunta.set("texto", p.texto);
        pregunta.set("forma", std::string(nombreForma(formaRespuesta(p))));
        pregunta.set("opciones", arregloDe(p.opciones));
        pregunta.set("sinResponder", std::string(kSinResponder));
        // The first option serves as the sample of what to type; without options it is empty.
        pregunta.set("sugerencia",
                     p.opciones.empty() ? std::string() : textoNumeroOPalabra(p.opciones.front()));
        preguntas.call<void>("push", pregunta);
    }
    v.set("preguntas", preguntas);
    if (correccion_) {
        val lista = val::array();
        for (const TRespuestaCorregida& r : correccion_->respuestas) {
            val c = val::object();
            c.set("correcta", textoCorrecta(r));
            c.set("veredicto", textoVeredicto(r));
            c.set("bien", r.bien);
            c.set("dada", r.dada);
            lista.call<void>("push", c);
        }
        v.set("correccion", lista);
    } else {
        v.set("correccion", val::null());
    }
    v.set("puntajePedido", textoPuntajePedido(correccion_ ? &*correccion_ : nullptr));
    v.set("puntajeSesion", textoPuntajeSesion(puntaje()));
    v.set("puntos", static_cast<double>(puntaje().puntos));
    v.set("total", static_cast<double>(puntaje().total));
    v.set("aviso", aviso_);
    v.set("comprobar", activo_ && preguntando_);
    // The free mode never runs out of requests. comprobar and siguiente are never both enabled,
    // and after an exercise's last grading neither is.
    const bool quedan = !partida_ || !partida_->terminada();
    v.set("siguiente", activo_ && !preguntando_ && quedan);
    v.set("exportar", !filasHoja().empty());
    v.set("verContenido", !ejercicio_ || ejercicio_->verContenido);
    return v;
}

EMSCRIPTEN_BINDINGS(piramide_ejercicio) {
    // No constructor is registered, so the page cannot create a Juego by itself and must receive
    // one from C++. desviar and jerarquiaArmada are not bound either: they are for C++ callers.
    emscripten::class_<TJuego>("Juego")
        .function("ejemplos", &TJuego::ejemplos)
        .function("abrirEjemplo", &TJuego::abrirEjemplo)
        .function("abrirTexto", &TJuego::abrirTexto)
        .function("empezarLibre", &TJuego::empezarLibre)
        .function("terminar", &TJuego::terminar)
        .function("activo", &TJuego::activo)
        .function("tamanioMaximo", &TJuego::tamanioMaximo)
        .function("estado", &TJuego::estado)
        .function("comprobar", &TJuego::comprobar)
        .function("siguiente", &TJuego::siguiente)
        .function("hoja", &TJuego::hoja)
        .function("nombreHoja", &TJuego::nombreHoja);
}

}  // namespace piramide
