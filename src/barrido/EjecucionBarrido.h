// The points of a sweep run on a pool of threads, each as a single run of its configuration.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "barrido/MedidasPunto.h"
#include "barrido/PuntosBarrido.h"
#include "pedidos/Pedidos.h"
#include "sesion/Sesion.h"

namespace piramide {

// What every point processes, and how: the requests of a trace (read once, shared read-only by
// every thread), then the generator's, with the seed set after the assembly.
struct TCorridaBarrido {
    // Each point's trace, by the point's index; empty when there is none. Points whose byte
    // addresses reduce alike share one list.
    std::vector<const std::vector<TPedido>*> pedidos;
    int32_t generar = 0;
    std::optional<uint32_t> semilla;
    char separador = '.';
    bool clasificarFallos = false;
    // Given each point's session once it is assembled and seeded, before its first request, on
    // the thread that runs the point (to follow a level's accesses, for instance); may be empty.
    std::function<void(TSesion&)> alEnsamblar;
};

struct TResultadoPunto {
    bool corrido = false;              // false: refused, or cancelled before it ran
    std::vector<std::string> errores;  // the point's own, or its assembly's
    std::string resumen;               // what resumir wrote of its session
    TMedidasPunto medidas;             // its session's counts, when it ran
};

// How a finished point's session is told, on the thread that ran it; empty: not told.
using TResumirPunto = std::function<std::string(const TSesion&)>;

struct TControlBarrido {
    std::atomic<size_t> hechos{0};      // points finished (run or refused)
    std::atomic<bool> cancelar{false};  // checked between requests; finished points stay
    // Each finished point by its index, before hechos counts it, on the thread that ran it:
    // several threads call it at once. A point cut short by cancelar is not finished (neither
    // run nor refused).
    std::function<void(size_t, const TResultadoPunto&)> terminado;
};

// hilos 0: std::thread::hardware_concurrency. Results come in the points' order; a point is
// always the same, whatever the threads, since each thread has its own random sequence.
std::vector<TResultadoPunto> correrBarrido(const std::vector<TPuntoBarrido>& puntos,
                                           const TCorridaBarrido& corrida,
                                           const TResumirPunto& resumir, unsigned hilos,
                                           TControlBarrido* control = nullptr);

}  // namespace piramide
