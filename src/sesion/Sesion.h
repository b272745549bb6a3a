// TSesion: the program's state without any window, and the user's actions over it. The window
// (and the headless command) own one session, keep the configuration record themselves, and
// show the messages an action returns, one modal box per message, in order.
//
// What the session holds: the simulator (the five levels and the statistics), the word size
// (2 bytes) and frequency (1000000 cycles per second), the active request generator, the list
// of requests loaded from a file, the timeline of the last processed request and the eight
// result texts of the main page. It never holds a configuration: every action that builds
// reads the record it is given.
//
// A long run on a thread of its own takes the session (tomar()): until its hold is released, the
// session serves the holder's thread alone, and any other use throws std::logic_error, so a window
// that forgot to step aside fails at once instead of racing the run.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "configuracion/Configuracion.h"
#include "pedidos/FormatoTraza.h"
#include "pedidos/Pedidos.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Simulador.h"

namespace piramide {

// The outcome of one action: whether it was carried out, and the messages to show, in order.
// An action that was refused changed nothing unless its description says otherwise.
struct TRespuesta {
    bool hecho = false;
    std::vector<std::string> mensajes;
};

// A processed request also reports the request itself, for the address box (EDir, in decimal)
// and the request-kind list (CTipoPedido, textoTipoPedido(tipo)).
struct TRespuestaPedido : TRespuesta {
    std::optional<TPedido> pedido;
    int64_t ciclos = 0;  // the cycles the request took, once processed
};

// The eight result fields of the main page, named as the fields.
struct TResultados {
    std::string ETiempoAcceso;
    std::string EFalloL2;
    std::string EFalloRAM;
    std::string EFalloDisco;
    std::string EFrecuenciaL2;
    std::string EFrecuenciaRAM;
    std::string EVelocidadRAM;
    std::string EVelocidadDisco;
};

// The decimal separator of the user's numeric locale (LC_NUMERIC): ',' or '.'; '.' when the
// locale cannot be read or uses another character.
char separadorDelEntorno();

class TTomaSesion;

class TSesion {
  public:
    // The start-up sequence: the placeholder generator (random, rango 34, 0.5 and 0.5, which
    // reseeds from the clock), an empty request list, word size 2, frequency 1000000, then the
    // first assembly from `inicial` without validation. No timeline yet. A record that cannot
    // be assembled leaves no hierarchy to work on: the constructor throws std::invalid_argument
    // with the assembly's message. clasificarFallos: every hierarchy the session builds
    // classifies its caches' misses by cause (the window always asks for it); causasFallos, with
    // it: every miss keeps its cause too (causasPedido()).
    explicit TSesion(char separador = separadorDelEntorno(),
                     const TConfiguracion& inicial = TConfiguracion(),
                     bool clasificarFallos = false, bool causasFallos = false);
    ~TSesion();
    TSesion(const TSesion&) = delete;
    TSesion& operator=(const TSesion&) = delete;

    // --- Configuration --------------------------------------------------------------------

    // Every problem of the record with the session's word size and frequency, in evaluation
    // order; empty when a hierarchy can be built from it. Changes nothing.
    std::vector<std::string> VerificarValores(const TConfiguracion& configuracion) const;

    // Rebuilds from the record: new levels, statistics cleared, result texts rewritten (the
    // three per-request ones empty), rangoDirecciones set, and last the generator of the
    // selected mode (its clock reseed comes after the caches' policies). Performs no
    // validation of its own (callers validate first); if the record still cannot be built, it
    // answers with a message and the previous hierarchy and generator stay. Leaves the
    // timeline, the request list, the word size and the frequency alone.
    TRespuesta InstanciarObjetos(const TConfiguracion& configuracion);

    // "Aplicar": VerificarValores, then InstanciarObjetos only when it found nothing. On a
    // refusal the messages are the validation's and nothing changes.
    TRespuesta Aplicar(const TConfiguracion& configuracion);

    // "Tamaño de Palabra" once the input box returned `texto` (a cancelled box returns the
    // current value, and is passed here all the same): "Valor inválido" when a character is
    // not a digit; a conversion message when the text is empty or too large; otherwise the
    // value is stored, validated with the record and the hierarchy rebuilt. When validation
    // refuses, its messages are returned and the previous word size comes back.
    TRespuesta CambiarTamPalabra(const TConfiguracion& configuracion, std::string_view texto);

    // "Frecuencia de operación": as CambiarTamPalabra, except that a value refused by the
    // validation stays stored (unapplied) and takes effect at the next successful rebuild.
    TRespuesta CambiarFrecuencia(const TConfiguracion& configuracion, std::string_view texto);

    // A configuration file's record with its own word size and frequency: validated with them
    // and, only when nothing is refused, built; both settings then stay. On a refusal the
    // messages are the validation's and nothing changes, the settings included.
    TRespuesta AplicarConAjustes(const TConfiguracion& configuracion, int32_t tamPalabra,
                                 int32_t frecuencia);

    // Sets a system setting without validating or rebuilding, for the headless command, which
    // then applies its record once.
    void fijarTamPalabra(int32_t valor) {
        revisarUso();
        tamPalabra_ = valor;
    }
    void fijarFrecuencia(int32_t valor) {
        revisarUso();
        frecuencia_ = valor;
    }

    // "Abrir" after the file dialog: the request list is replaced by a new, empty one and the
    // file is read into it. On failure the message (a file that cannot be opened, or the bad
    // line with its number) is returned and the lines before the bad one stay loaded. Nothing
    // is rebuilt: a file generator uses the new list from the next assembly on, and one built
    // earlier goes on with its own list. The window writes the name into EGArchivo itself.
    // The file may also be a din or lackey trace, and gzip or xz compressed: its format is the
    // one given or is detected from its first lines. Their byte addresses become word addresses
    // with the word size and the address range given, by default the hierarchy's when the file
    // is read (the headless command reads it before it builds its own).
    TRespuesta CargarArchivo(const std::string& ruta,
                             std::optional<FormatoTraza> formato = std::nullopt,
                             std::optional<int32_t> rango = std::nullopt);
    // The same over bytes already read (standard input, tests).
    TRespuesta CargarTexto(std::string_view contenido);

    // Tells observador each access of that cache, in every hierarchy the session builds from
    // now on and in the current one (nullptr: nobody). It must outlive the session or be
    // replaced.
    void observarAccesos(Nivel cache, TObservadorAccesos* observador);

    // --- Requests ---------------------------------------------------------------------------

    // "Procesar pedido" with the texts of EDir and CTipoPedido. Refused, with nothing changed:
    // an address that is not a 32-bit integer (conversion message), a negative address, an
    // address at or above rangoDirecciones ("Dirección fuera de rango (N palabras)"), or a
    // kind text that is none of the three items. Otherwise the request is simulated, its
    // timeline becomes the current one and ETiempoAcceso, EFrecuenciaL2 and EFrecuenciaRAM
    // are rewritten. The window then erases the diagram and builds a new stepper over
    // lineaTiempo(), and empties its description box.
    TRespuestaPedido ProcesarPedido(std::string_view textoDireccion, std::string_view textoTipo);
    // The same for a request already in numbers (a line of an address file): kinds other than
    // 1 and 2 are writes; the negative and range checks apply.
    TRespuestaPedido ProcesarPedido(const TPedido& pedido);

    // "Obtener y procesar pedido": the generator's next request, processed without a range
    // check and returned for EDir and CTipoPedido. When the generator has none, the only
    // message is "Fin de archivo" and nothing else changes.
    TRespuestaPedido ObtenerYProcesarPedido();

    // The two steps above apart, for whoever must look at a request before it is processed
    // (the exercise mode asks its questions first). LeerPedido makes the checks of
    // ProcesarPedido over the two texts and returns the request, processing nothing.
    // ObtenerPedido draws the generator's next request without processing it ("Fin de
    // archivo" when there is none); ProcesarPedido(pedido) then does what
    // ObtenerYProcesarPedido would have done, since a generated address always lies inside
    // the range.
    TRespuestaPedido LeerPedido(std::string_view textoDireccion, std::string_view textoTipo) const;
    TRespuestaPedido ObtenerPedido();

    // The batch forms of the two above, for the headless command's summary: the same checks
    // and the same changes to the levels and the statistics, through the engine's counting
    // path. No timeline is built (lineaTiempo() stays as it was) and the three per-request
    // result texts wait for actualizarResultados(). These three are called once per request of
    // a loop and do not check who uses the session: the loop's owner calls revisarUso() once,
    // before it.
    TRespuestaPedido ContarPedido(const TPedido& pedido);
    TRespuestaPedido ObtenerYContarPedido();
    // ContarPedido for the millions of requests of a trace, a block at a time, with no response
    // to build: counts them in order up to the first that ContarPedido would refuse, which
    // changes nothing (ContarPedido then says why); how many were counted.
    size_t ContarAdmitidos(std::span<const TPedido> pedidos) {
        return simulador_->ContarPedidos(pedidos);
    }
    // Rewrites ETiempoAcceso, EFrecuenciaL2 and EFrecuenciaRAM from the statistics.
    void actualizarResultados();

    // The requests processed with their timeline since the last assembly, in order: what the
    // window's run was.
    const std::vector<TPedido>& pedidosProcesados() const {
        revisarUso();
        return procesados_;
    }
    // Writes them to ruta so the run can be replayed, here or in another simulator: as din when
    // formato says so or, when it is not given, the name ends in .din; otherwise as an address
    // file. The previous file is never destroyed; a refusal's message names the file.
    TRespuesta ExportarPedidos(const std::string& ruta,
                               std::optional<FormatoTraza> formato = std::nullopt) const;

    // --- State, read-only ---------------------------------------------------------------------

    const TSimulador& simulador() const {
        revisarUso();
        return *simulador_;
    }
    const TGeneradorPedidos& generador() const {
        revisarUso();
        return *generador_;
    }
    const std::vector<TPedido>& pedidosArchivo() const {
        revisarUso();
        return *pedidosArchivo_;
    }
    // The timeline of the last processed request; nullptr before the first. An assembly does
    // not touch it, so a stepper over it stays valid.
    std::shared_ptr<const TLineaTiempo> lineaTiempo() const {
        revisarUso();
        return lineaTiempo_;
    }
    // The cause of every cache miss of the request of lineaTiempo(), in the order they happened,
    // while the session keeps causes; empty otherwise. Kept with the timeline: an assembly
    // touches neither.
    const std::vector<TCausaFallo>& causasPedido() const {
        revisarUso();
        return causasPedido_;
    }
    const TResultados& resultados() const {
        revisarUso();
        return resultados_;
    }
    int32_t rangoDirecciones() const {
        revisarUso();
        return simulador_->rangoDirecciones();
    }
    // Why a request could not take direccion (negative, or at or above rangoDirecciones), in
    // the words "Procesar pedido" uses; nullopt when it is a valid address.
    std::optional<std::string> revisarDireccion(int32_t direccion) const {
        revisarUso();
        return rechazoDeDireccion(direccion);
    }
    // The settings: only the configuration actions change them, and a run calls none, so they
    // are read by anyone, held or not (the experiments read them while a run goes on).
    int32_t tamPalabra() const { return tamPalabra_; }
    int32_t frecuencia() const { return frecuencia_; }
    char separador() const { return separador_; }

    // --- A run's hold ---------------------------------------------------------------------------

    // Takes the session for a long run: from now until the hold is released, only the hold's
    // thread may use the session: the calling thread, until the hold is handed on
    // (TTomaSesion::entregar and recibir). Throws std::logic_error when a hold already has it.
    TTomaSesion tomar();
    bool tomada() const { return tomada_.load(std::memory_order_acquire); }
    // Throws std::logic_error when a hold has the session and does not serve the calling
    // thread. Every action and every read of the state above checks it first, except the
    // settings and the per-request batch forms, whose loop checks it once.
    void revisarUso() const {
        if (tomada()) [[unlikely]] {
            revisarDueno();
        }
    }

  private:
    friend class TTomaSesion;
    void revisarDueno() const;
    // revisarDireccion and ObtenerPedido without the check, for the batch forms.
    std::optional<std::string> rechazoDeDireccion(int32_t direccion) const;
    TRespuestaPedido siguientePedido();

    TRespuesta CambiarAjuste(const TConfiguracion& configuracion, std::string_view texto,
                             int32_t& ajuste, bool restaurarSiFalla);
    // A request is simulated into its timeline (which becomes the current one, with the result
    // texts rewritten) or only counted.
    enum class Camino { LineaDeTiempo, Cuenta };
    TRespuestaPedido dado(const TPedido& pedido, Camino camino);  // checked against the range
    TRespuestaPedido generado(Camino camino);                     // the generator's next one
    TRespuestaPedido simular(const TPedido& pedido, Camino camino);

    char separador_;
    bool clasificarFallos_;
    bool causasFallos_;
    std::unique_ptr<TSimulador> simulador_;
    int32_t tamPalabra_ = kTamPalabraInicial;
    int32_t frecuencia_ = kFrecuenciaInicial;
    std::unique_ptr<TGeneradorPedidos> generador_;
    std::shared_ptr<std::vector<TPedido>> pedidosArchivo_;
    std::shared_ptr<const TLineaTiempo> lineaTiempo_;
    std::vector<TCausaFallo> causasPedido_;
    std::vector<TPedido> procesados_;
    TResultados resultados_;
    std::array<TObservadorAccesos*, kCantCaches> observadores_{};  // by Nivel
    // Whether a hold has the session, and the one thread it serves meanwhile (none while the
    // hold is on its way to the run's thread).
    std::atomic<bool> tomada_{false};
    std::atomic<std::thread::id> hilo_{};
};

// A run's hold on a session (TSesion::tomar()), released when it is destroyed or released, and
// moved, never copied; the session must outlive it. It serves the thread that took it until it
// is handed on: that thread calls entregar() before it starts the run's thread, and the run's
// thread calls recibir() first thing, so no moment is left when both could use the session.
class TTomaSesion {
  public:
    TTomaSesion() = default;  // holds nothing
    TTomaSesion(TTomaSesion&& otra) noexcept;
    TTomaSesion& operator=(TTomaSesion&& otra) noexcept;
    TTomaSesion(const TTomaSesion&) = delete;
    TTomaSesion& operator=(const TTomaSesion&) = delete;
    ~TTomaSesion() { soltar(); }

    explicit operator bool() const { return sesion_ != nullptr; }
    // The session held; only on a hold that has one.
    TSesion& sesion() const { return *sesion_; }
    // The session serves no thread, the calling one included, until one calls recibir().
    void entregar();
    // The calling thread becomes the only one the session serves.
    void recibir();
    // The session serves anyone again; this hold holds nothing from now.
    void soltar();

  private:
    friend class TSesion;
    explicit TTomaSesion(TSesion& sesion) : sesion_(&sesion) {}

    TSesion* sesion_ = nullptr;
};

}  // namespace piramide
