// The page's link to the exercise mode, as the exercise window plays it: an exercise file or a
// shipped example, or the free exercise over the requests the user gives; each request's
// questions before it is processed, "Comprobar" with the verdicts and explanations, the scores,
// and the answer sheet. It plays on the page's own session, so the stepper, the diagram and the
// inspection panels show every request it processes.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ejercicio/Ejercicio.h"
#include "ejercicio/Partida.h"
#include "sesion/Sesion.h"

namespace piramide {

class TJuego {
  public:
    // What the page's main link does for the game: assemble a configuration as its pages'
    // "Aplicar" would (filling the pages with it), and take a processed request as its own
    // "Procesar pedido" would (a new stepper, the panels told).
    struct TAcciones {
        std::function<TRespuesta(const TArchivoConfiguracion&)> armar;
        std::function<void()> pedidoHecho;
    };

    TJuego(TSesion& sesion, TAcciones acciones);

    // The shipped examples: [{nombre, titulo, instrucciones}], in their order.
    emscripten::val ejemplos() const;
    // Starts the example of that name, or the exercise a file's text holds (nombre as the user
    // knows the file), or the free exercise: {hecho, mensajes}.
    emscripten::val abrirEjemplo(const std::string& nombre);
    // A file over the size an exercise may have is refused by its size (tamanio, in bytes),
    // unread: texto is then "".
    emscripten::val abrirTexto(const std::string& texto, const std::string& nombre, double tamanio);
    emscripten::val empezarLibre();
    // Leaves the exercise mode: the main page processes requests again.
    void terminar();
    bool activo() const { return activo_; }
    // The largest exercise file, in bytes.
    double tamanioMaximo() const { return static_cast<double>(kTamanioMaximoEjercicio); }

    // Everything the panel shows: {activo, libre, titulo, instrucciones, pedido, preguntas:
    // [{clave, texto, forma, opciones}], correccion (null, or one {correcta, veredicto, bien} per
    // question), puntajePedido, puntajeSesion, aviso, comprobar, siguiente, exportar (which
    // buttons work), verContenido}.
    emscripten::val estado() const;
    // "Comprobar" with the answers, one text per question in order: {hecho, mensajes, EDir,
    // CTipoPedido}.
    emscripten::val comprobar(emscripten::val dadas);
    // "Siguiente": the next request's questions (the generator's next one in the free mode):
    // {hecho, mensajes}.
    emscripten::val siguiente();
    // The answer sheet's text, and the name to save it with.
    std::string hoja() const;
    std::string nombreHoja() const;

    // A request the main page was asked to process while the game is on: in the free mode its
    // questions are asked; an exercise refuses it. {hecho: false, mensajes, ejercicio: true}.
    emscripten::val desviar(const TRespuestaPedido& leido);
    // The hierarchy was assembled again: an exercise starts over, the free one drops its
    // questions. The messages to show.
    std::vector<std::string> jerarquiaArmada();

  private:
    TRespuesta empezar(const TEjercicio& ejercicio);
    void reiniciar();
    void preguntarPor(const TPedido& pedido);
    void sinPedido(const std::string& indicacion);
    const TPuntaje& puntaje() const;
    const std::vector<TFilaHoja>& filasHoja() const;

    TSesion& sesion_;
    TAcciones acciones_;
    bool activo_ = false;
    std::optional<TEjercicio> ejercicio_;  // none: the free exercise
    std::optional<TPartida> partida_;      // the exercise's play
    // The free exercise's own play: the request asked about, its questions, the score, the sheet.
    std::optional<TPedido> pendiente_;
    std::vector<TPregunta> preguntasLibres_;
    TPuntaje puntajeLibre_;
    std::vector<TFilaHoja> hojaLibre_;
    size_t indiceLibre_ = 0;
    // What the panel shows: the request asked about (or a hint), its questions and, once
    // checked, their grading; the closing notice.
    std::string pedido_;
    std::vector<TPregunta> preguntas_;
    bool preguntando_ = false;
    std::optional<TCorreccion> correccion_;
    std::string aviso_;
};

}  // namespace piramide
