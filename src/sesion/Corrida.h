// A long run over a session: many requests through the counting path, on a thread of its own if
// the caller wishes, with a count of the requests done for a progress bar and a flag that stops
// it between two requests. The session ends as processing the same requests one by one would
// leave it (the timeline of the last request shown stays as it was).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "sesion/Sesion.h"

namespace piramide {

class TGrabacionCorrida;

// Where the requests come from.
enum class OrigenCorrida {
    Generador,  // the session's generator, cantidad requests (fewer if a file generator ends)
    Archivo,    // every request of the loaded file, in order
};

// Shared between the run and whoever watches it, possibly from another thread.
struct TControlCorrida {
    std::atomic<int64_t> hechos{0};  // requests processed (or refused) so far
    std::atomic<bool> cancelar{false};
};

struct TResultadoCorrida {
    int64_t procesados = 0;
    int64_t rechazados = 0;     // requests of the file outside the address range, left out
    bool cancelada = false;     // stopped by the flag: what was done stays
    bool finDeArchivo = false;  // the file generator ran out before cantidad
    std::string primerRechazo;  // the message of the first refused request
    uint32_t semilla = 0;       // the random sequence where the run left it
};

// The requests checked between the flag's reads: a request takes well under a microsecond, so a
// cancel is seen within a millisecond or so, and the atomics cost nothing per request.
inline constexpr int64_t kPedidosPorControl = 1024;

// Runs the requests on sesion, then rewrites its result texts. The random sequence is the
// calling thread's own: semilla is where the caller's stands (the run may be on another thread),
// and the result says where it ends, for the caller to take up. grabacion, when given, records
// every request processed. When a hold has the session and does not serve the calling thread
// (TSesion::tomar), throws std::logic_error and changes nothing.
TResultadoCorrida correrPedidos(TSesion& sesion, OrigenCorrida origen, int64_t cantidad,
                                uint32_t semilla, TControlCorrida& control,
                                TGrabacionCorrida* grabacion = nullptr);

}  // namespace piramide
