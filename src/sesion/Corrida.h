// The run service: the steps of one run, the same for the command, sweeps, comparisons and the
// window's long runs. A session is made with the configuration's word size and frequency and its
// record validated; the file a file generator reads is loaded and the hierarchy assembled, then
// the seed is set; the requests are counted (those of a trace, then the generator's) with a flag
// that stops it and a count for a progress bar; and last the result texts are rewritten.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/LectorTraza.h"
#include "sesion/Sesion.h"

namespace piramide {

class TGrabacionCorrida;

// What a run is built from.
struct TDefinicionCorrida {
    TArchivoConfiguracion archivo;  // the record with its word size and frequency
    char separador = '.';
    bool clasificarFallos = false;
    std::optional<uint32_t> semilla;  // set right after the assembly, on the calling thread
    // Whether the generator runs: a file generator's file is then loaded before the assembly, as
    // "Abrir" would, its byte addresses reduced into the configuration's range.
    bool conGenerador = false;
    bool causasFallos = false;  // with clasificarFallos: every miss keeps its cause as well
};

struct TSesionCorrida {
    std::unique_ptr<TSesion> sesion;   // null when refused
    std::vector<std::string> errores;  // why, in order
};

// A new session with the definition's settings, its record validated and nothing built yet: the
// validation's messages when it is refused.
TSesionCorrida crearSesion(const TDefinicionCorrida& definicion);
// Loads the generator's file (when the generator runs and reads one), assembles the hierarchy and
// sets the seed. The messages of a file that cannot be read or a record that cannot be built.
TRespuesta armarSesion(TSesion& sesion, const TDefinicionCorrida& definicion);
// Both, one after the other.
TSesionCorrida prepararSesion(const TDefinicionCorrida& definicion);

// Shared between a run and whoever watches it, possibly from another thread; several runs may
// share one (a comparison's count all of their requests).
struct TControlCorrida {
    std::atomic<int64_t> hechos{0};  // requests taken so far (processed or refused)
    std::atomic<bool> cancelar{false};
};

struct TResultadoCorrida {
    int64_t procesados = 0;
    int64_t rechazados = 0;     // requests of a trace outside the address range, left out
    bool cancelada = false;     // stopped by the flag: what was done stays
    bool finDeArchivo = false;  // the file generator ran out before its count
    std::string primerRechazo;  // the message of the first refused request
    // The trace's bad line or failed read: the run stopped there, and the generator did not run.
    std::optional<std::string> error;
    int64_t omitidas = 0;  // lines of the trace that are no request
    uint32_t semilla = 0;  // the random sequence where the run left it
};

// Told of every request a run takes, once it is counted (contado) or refused, on the run's
// thread: the window's recording, a comparison's series.
class TObservadorCorrida {
  public:
    virtual ~TObservadorCorrida() = default;
    virtual void tomado(bool contado, int64_t ciclos, const TSimulador& simulador) = 0;
};

// The requests checked between the flag's reads: a request takes well under a microsecond, so a
// cancel is seen within a millisecond or so, and the atomics cost nothing per request.
inline constexpr int64_t kPedidosPorControl = 1024;

// A run's requests counted as they come, for whoever feeds them itself (contarCorrida below, or
// a sweep that hands one block of the standard input to each of its points in turn).
class TCuentaCorrida {
  public:
    explicit TCuentaCorrida(TSesion& sesion, TObservadorCorrida* observador = nullptr)
        : sesion_(sesion), observador_(observador) {}

    // Requests of a trace: those outside the address range are refused and counted apart.
    void contar(std::span<const TPedido> pedidos);
    // The generator's next cantidad requests; false when a file generator ran out first.
    bool generar(int64_t cantidad);
    // Rewrites the result texts when anything was processed; the run's counts, and the random
    // sequence where it stands.
    TResultadoCorrida terminar();

    TResultadoCorrida& resultado() { return resultado_; }

  private:
    TSesion& sesion_;
    TObservadorCorrida* observador_;
    TResultadoCorrida resultado_;
};

// What a run counts: every request of each trace in turn, then generar of the generator's.
struct TPedidosCorrida {
    std::vector<TLectorTraza*> trazas;
    int64_t generar = 0;
};

// Who watches a run: a flag checked every kPedidosPorControl requests, a count that grows as they
// are taken, and an observer of each. Any may be missing.
struct TSeguimientoCorrida {
    const std::atomic<bool>* cancelar = nullptr;
    std::atomic<int64_t>* hechos = nullptr;
    TObservadorCorrida* observador = nullptr;
};
inline TSeguimientoCorrida seguimientoDe(TControlCorrida* control,
                                         TObservadorCorrida* observador = nullptr) {
    if (control == nullptr) return {nullptr, nullptr, observador};
    return {&control->cancelar, &control->hechos, observador};
}

// Counts the requests on sesion, with the calling thread's random sequence, and finishes. A
// trace's error stops the run: what came before stays counted.
TResultadoCorrida contarCorrida(TSesion& sesion, const TPedidosCorrida& pedidos,
                                const TSeguimientoCorrida& seguimiento = {});

// Where a window's long run takes its requests.
enum class OrigenCorrida {
    Generador,  // the session's generator, cantidad requests (fewer if a file generator ends)
    Archivo,    // every request of the loaded file, in order
};

// A long run over the window's session, which stays assembled as it was, on a thread of its own
// if the caller wishes: semilla is where the caller's random sequence stands, and the result
// says where it ends, for the caller to take up. grabacion, when given, records every request
// processed. The session ends as processing the same requests one by one would leave it (the
// timeline of the last request shown stays as it was).
// When a hold has the session and does not serve the calling thread (TSesion::tomar), throws
// std::logic_error and changes nothing.
TResultadoCorrida correrPedidos(TSesion& sesion, OrigenCorrida origen, int64_t cantidad,
                                uint32_t semilla, TControlCorrida& control,
                                TGrabacionCorrida* grabacion = nullptr);

}  // namespace piramide
