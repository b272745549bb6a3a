// The points of a sweep run on a pool of threads, each as a single run of its configuration
// through the run service, as many at once as the memory allows.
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
#include "sesion/Sesion.h"
#include "sesion/TrazaCorridas.h"

namespace piramide {

// What every point processes, and how: the requests of a trace, each point reading it reduced
// into its range (see TTrazaCorridas), then the generator's, with the seed set after the
// assembly.
struct TCorridaBarrido {
    TTrazaCorridas* traza = nullptr;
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
    // Why fewer points run at once than threads were asked for (the memory they may take), told
    // before they run, on the calling thread; empty: not told.
    std::function<void(const std::string&)> avisar;
};

struct TResultadoBarrido {
    std::vector<TResultadoPunto> puntos;  // in the points' order
    // The trace could not be read (the first point's message): no point's counts stand.
    std::optional<std::string> error;
};

// hilos 0: std::thread::hardware_concurrency, or, for points that share one reading, one thread
// per point up to twice that (they advance together, so none waits for another on its thread).
// A point is always the same, whatever the threads, since each keeps a random sequence of its
// own. A trace read only once (the standard input) is fanned out to every point at once, and so is
// a file when its points reduce its addresses alike and all fit in memory together (otherwise each
// point reads the file on its own); when they cannot all be in memory together, its requests are
// kept in memory, within what is left, for the points to run a few at a time. An exception of a point stops the others and is thrown again here.
TResultadoBarrido correrBarrido(const std::vector<TPuntoBarrido>& puntos,
                                const TCorridaBarrido& corrida, const TResumirPunto& resumir,
                                unsigned hilos, TControlBarrido* control = nullptr);

}  // namespace piramide
