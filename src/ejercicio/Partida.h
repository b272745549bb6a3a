// Playing an exercise on a session, request by request: the questions of the next request over
// the state before it, then "Comprobar" grades the answers, processes the request on the
// timeline path (so the stepper, the diagram and the contents views show it) and adds it to the
// score and the answer sheet. The desktop program plays on its main session, the key and the
// grading command on a fresh one; both start it with iniciarEjercicio, so both see the same
// requests and the same random victims.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ejercicio/Correccion.h"
#include "ejercicio/Ejercicio.h"
#include "ejercicio/Preguntas.h"
#include "sesion/Sesion.h"

namespace piramide {

// The score of a session: right answers over questions, per request and in total.
struct TPuntaje {
    int64_t puntos = 0;
    int64_t total = 0;
    int64_t pedidos = 0;

    void sumar(const TCorreccion& correccion);
    // "7 de 9 (78 %)"; "0 de 0" before any question.
    std::string texto() const;
    // The right answers per hundred questions, rounded to the nearest (78); 0 with none.
    int64_t porcentaje() const;
};

// One row of the answer sheet: one question of one request.
struct TFilaHoja {
    int32_t pedido = 0;  // from 1, in the exercise's order
    std::string clave;
    std::string texto;
    std::string dada;
    std::string correcta;
    bool bien = false;
    int64_t linea = 0;  // of the sheet it was read from; 0 for one played
    std::string alumno{};  // the student's name or identifier, as typed; empty when none
    int32_t variante = 0;  // the variant played (see Variantes.h); 0: the exercise as written
};

// What starting an exercise on a session did: the requests it will play, or the messages of a
// configuration the session refused (nothing changed then).
struct TInicioEjercicio {
    bool hecho = false;
    std::vector<std::string> mensajes;
    std::vector<TPedido> pedidos;
};

// Builds the exercise's configuration on the session (with its word size and frequency), then
// sets the shared random source to the exercise's seed and, with a generator, draws its
// requests from a generator of the configuration right then. The same exercise on any session
// thus plays the same requests with the same random victims.
TInicioEjercicio iniciarEjercicio(TSesion& sesion, const TEjercicio& ejercicio);
// Its second half, for a caller that builds the exercise's configuration its own way (the
// desktop program fills its pages with it): right after that assembly, the seed and the
// requests, over the hierarchy's address range.
TInicioEjercicio sembrarEjercicio(const TEjercicio& ejercicio, int32_t rangoDirecciones);

// What each of the requests will do, in order, played ahead on a hierarchy of the exercise's own
// right after its start (the session's levels as the assembly left them, and the shared random
// source as the start set it). The random source is left as it was, so the session then draws
// the same victims. Empty when that hierarchy cannot be built or run.
std::vector<TDesenlacePedido> desenlacesEjercicio(const TEjercicio& ejercicio,
                                                  const std::vector<TPedido>& pedidos);
// The questions of request indice (from 0) of the exercise over the state before it: of the
// exercise's kinds and levels for that request, as desenlaces foresee it (or, past their end,
// as the state before shows it).
std::vector<TPregunta> preguntasDeEjercicio(const TSimulador& simulador,
                                            const TPreguntasEjercicio& filtro, size_t indice,
                                            const TPedido& pedido,
                                            const std::vector<TDesenlacePedido>& desenlaces);

class TPartida {
  public:
    // Over a session that iniciarEjercicio just started with the same exercise, and its
    // requests. The session must outlive the game; nothing else may process requests on it
    // while the game runs.
    TPartida(TSesion& sesion, const TEjercicio& ejercicio, std::vector<TPedido> pedidos);

    bool terminada() const { return siguiente_ >= pedidos_.size(); }
    size_t indice() const { return siguiente_; }  // of the next request, from 0
    size_t cantidad() const { return pedidos_.size(); }
    const std::vector<TPedido>& pedidos() const { return pedidos_; }
    // The next request and its questions over the state now; both empty once finished.
    const TPedido* pedidoActual() const;
    const std::vector<TPregunta>& preguntas() const { return preguntas_; }

    // "Comprobar": processes the next request and grades dadas (one per question, in order).
    // The request's timeline is then the session's lineaTiempo(). Refused (hecho false, with a
    // message) once finished, or when the session refuses the request.
    struct TComprobacion {
        bool hecho = false;
        std::vector<std::string> mensajes;
        TCorreccion correccion;
    };
    TComprobacion comprobar(const std::vector<std::string>& dadas);

    const TPuntaje& puntaje() const { return puntaje_; }
    // Every graded question so far, in order: the answer sheet.
    const std::vector<TFilaHoja>& hoja() const { return hoja_; }

  private:
    void prepararSiguiente();

    TSesion& sesion_;
    TPreguntasEjercicio filtro_;
    std::vector<TPedido> pedidos_;
    std::vector<TDesenlacePedido> desenlaces_;
    size_t siguiente_ = 0;
    std::vector<TPregunta> preguntas_;
    TPuntaje puntaje_;
    std::vector<TFilaHoja> hoja_;
};

}  // namespace piramide
