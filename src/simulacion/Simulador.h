// TSimulador: the simulator state (the five levels, the statistics) and the engine operations that
// turn one request into its timeline, level by level. Each operation accesses its level first,
// then records its phases, calling the level below where the report asks for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "modelo/Definiciones.h"
#include "modelo/AsociativoConjuntos.h"
#include "modelo/Informes.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Memorias.h"
#include "simulacion/CausasFallo.h"
#include "simulacion/ClasificacionFallos.h"
#include "simulacion/CuentaCiclos.h"
#include "simulacion/Descripciones.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/ObservadorAccesos.h"

namespace piramide {

// The five levels and the two system settings. Every member starts empty or zero; the start-up
// hierarchy is that of the configuration's start-up pages.
struct DefinicionJerarquia {
    DefinicionCache cacheCodigo;  // its write policies are those of conPoliticasDeCodigo
    DefinicionCache cacheDatos;
    DefinicionCache cacheL2;
    DefinicionRAM ram;
    DefinicionDisco disco;
    int32_t tamPalabra = 0;  // bytes per word
    int32_t frecuencia = 0;  // cycles per second
};

// The code cache is only ever read, so it always writes through without allocating on a write
// miss, whatever its definition names: assembly builds it so, and a definition read from the pages
// says so.
DefinicionCache conPoliticasDeCodigo(DefinicionCache cache);

// Per-level counts since the last assembly, for summaries and views.
enum class Nivel { CacheCodigo, CacheDatos, CacheL2, RAM, Disco };
inline constexpr size_t kCantNiveles = 5;
inline constexpr size_t kCantCaches = 3;  // the first three levels
constexpr bool esCache(Nivel nivel) { return static_cast<size_t>(nivel) < kCantCaches; }
struct EstadisticasNivel {
    int64_t accesos = 0;  // every Leer or Escribir of the level
    int64_t aciertos = 0;
    int64_t fallos = 0;
    int64_t lecturas = 0;
    int64_t escrituras = 0;
    int64_t reemplazos = 0;            // blocks or pages displaced
    int64_t escriturasAlInferior = 0;  // modified blocks or pages written back to the level below
    int64_t escriturasDirectas = 0;    // writes passed down as they came (write-through, or a
                                       // write miss that placed nothing)
    // The misses of a cache by cause, while the classification is on; 0 otherwise.
    int64_t fallosObligatorios = 0;
    int64_t fallosCapacidad = 0;
    int64_t fallosConflicto = 0;
};

// What the last request did to the entries of each level, in order (see modelo/Cambios.h); the
// disk has none.
struct TCambiosPedido {
    std::array<TCambios, kCantNiveles> porNivel{};
    const TCambios& de(Nivel nivel) const { return porNivel[static_cast<size_t>(nivel)]; }
};

template <class Destino>
class Fases;

class TSimulador {
  public:
    // clasificarFallos: whether each cache's misses are classified by cause, into the three
    // fallos* counts of its statistics; causasFallos, with it: whether each miss also keeps its
    // cause, for causas() (it costs a look at the cache per miss, and memory for the blocks
    // evicted, so runs that only count leave it off). The settings are the simulator's: every
    // assembly keeps them.
    explicit TSimulador(const DefinicionJerarquia& definicion, bool clasificarFallos = false,
                        bool causasFallos = false);

    // Replaces the five levels and clears the statistics. Builds everything first, so a throw
    // (an unknown choice text) leaves the previous hierarchy and the shared random source in
    // place. Order of construction: code cache, data cache, L2, RAM, disk; then the three caches'
    // replacement policies seed the random source in that order. With the classification on,
    // each cache gets a new classification of its size and write-miss policy, which draws
    // nothing from the random source.
    void Ensamblar(const DefinicionJerarquia& definicion);
    bool clasificaFallos() const { return clasificarFallos_; }
    bool anotaCausas() const { return causasFallos_; }
    // From now on, through every assembly, observador is told each access of that cache, right
    // after the cache answered it (nullptr: nobody). It must outlive the simulator or be replaced.
    void observar(Nivel cache, TObservadorAccesos* observador);

    // Entry points of a request: tipo 1 reads code, 2 reads data, anything else writes data.
    TLineaTiempo SimularPedido(int32_t tipo, int32_t direccion);
    // The same request, the same changes to the levels and the statistics, but no event is kept
    // and no text written: only the total cycles (and the number of events) come back.
    int64_t SimularPedidoCiclos(int32_t tipo, int32_t direccion);
    TCuentaCiclos SimularPedidoCuenta(int32_t tipo, int32_t direccion);

    TLineaTiempo SimularLecturaN1(const std::string& nombre, int32_t direccion);
    TLineaTiempo SimularEscrituraN1(int32_t direccion);
    TLineaTiempo SimularLecturaN2(int32_t direccion, const std::string& solicitante);
    TLineaTiempo SimularEscrituraN2(int32_t direccion);
    TLineaTiempo SimularLecturaN3(int32_t direccion);
    TLineaTiempo SimularEscrituraN3(int32_t direccion);
    TLineaTiempo SimularLecturaN4();
    TLineaTiempo SimularEscrituraN4();

    // Counts one processed request of totalCiclos cycles and returns the new running mean.
    double tiempoAcceso(int64_t totalCiclos) {
        const int64_t n = cantPedidos_;
        const double x = static_cast<double>(n) * tiempoMedio_ + static_cast<double>(totalCiclos);
        cantPedidos_ = n + 1;
        tiempoMedio_ = x / static_cast<double>(cantPedidos_);
        return tiempoMedio_;
    }

    // The requests in order (anything with int32_t tipo and direccion), each counted as
    // tiempoAcceso(SimularPedidoCiclos(tipo, direccion)) would count it, up to the first whose
    // address is outside the range: how many were counted. A first-level read or write that hits
    // a direct-mapped cache whose accesses nobody classifies or observes is answered here, by the
    // cache's line index (TMapeoDirecto::Reside, EscribirSiReside) and the hit cycles fixed at
    // assembly, a write the policy passes down going on to L2 through the engine; so is one that
    // hits such a set-associative cache (TAsociativoConjuntos::LeerSiReside, EscribirSiReside,
    // which age its set as the access does); every other request takes the engine.
    template <class Pedido>
    size_t ContarPedidos(std::span<const Pedido> pedidos);
    double frecuenciaL2() const;   // accesosL2 / cantPedidos; 0 before any request
    double frecuenciaRAM() const;  // accesosRAM / cantPedidos; 0 before any request

    int64_t cantPedidos() const { return cantPedidos_; }
    int64_t accesosL2() const { return accesosL2_; }
    int64_t accesosRAM() const { return accesosRAM_; }
    double tiempoMedio() const { return tiempoMedio_; }
    const EstadisticasNivel& estadisticas(Nivel nivel) const {
        return porNivel_[static_cast<size_t>(nivel)];
    }
    // The steps of the last simulation into a timeline (SimularPedido, or one of the Simular*
    // of a single level); empty after an assembly and after a request that was only counted.
    const TCambiosPedido& cambios() const { return cambios_; }
    // With the causes on: the cause of every cache miss of the last request (SimularPedido or
    // SimularPedidoCuenta), in the order they happened; a request is numbered cantPedidos() + 1
    // while it is simulated, as tiempoAcceso counts it afterwards. Empty otherwise.
    const std::vector<TCausaFallo>& causas() const { return causas_; }

    // Disk capacity in words: sector x sectors x tracks x faces (32-bit) div word size.
    int32_t rangoDirecciones() const { return rangoDirecciones_; }
    // The address range a definition gives, before anything is built: the disk's capacity in
    // words.
    static int32_t rangoDe(const DefinicionJerarquia& definicion);
    // The most a hierarchy built from the definition may occupy, in bytes, once its caches and
    // its page table are full (and, classifying, the classification's shadows; the causes of
    // misses, which grow with the blocks evicted, are not counted: runs that only count, as
    // sweeps, never keep them).
    static int64_t OcupacionMaxima(const DefinicionJerarquia& definicion, bool clasificarFallos);
    double velocidadRAM() const;  // word size / (address + read + send cycles)
    double velocidadDisco() const { return disco_->velocidad(); }
    int32_t tamPalabra() const { return tamPalabra_; }
    int32_t frecuencia() const { return frecuencia_; }

    const TCache& cacheCodigo() const { return *cacheCodigo_; }
    const TCache& cacheDatos() const { return *cacheDatos_; }
    const TCache& cacheL2() const { return *cacheL2_; }
    const TRAM& ram() const { return *ram_; }
    const TDisco& disco() const { return *disco_; }

  private:
    // The engine, once, over either destination: a TLineaTiempo or a TCuentaCiclos. Lower
    // levels write into the same destination at the point of the call.
    template <class Destino>
    void pedido(Destino& destino, int32_t tipo, int32_t direccion);
    template <class Destino>
    void leerN1(Destino& destino, bool codigo, CodigoNombre nombre, int32_t direccion);
    template <class Destino>
    void escribirN1(Destino& destino, int32_t direccion);
    template <class Destino>
    void leerN2(Destino& destino, int32_t direccion, CodigoNombre solicitante);
    template <class Destino>
    void escribirN2(Destino& destino, int32_t direccion);
    template <class Destino>
    void leerN3(Destino& destino, int32_t direccion);
    template <class Destino>
    void escribirN3(Destino& destino, int32_t direccion);
    template <class Destino>
    void traerPagina(Destino& destino, Fases<Destino>& fases, const TInforme& informe);
    template <class Destino>
    void leerN4(Destino& destino, int32_t direccion);
    template <class Destino>
    void escribirN4(Destino& destino, int32_t direccion);

    // One access of a level, right after its Leer or Escribir. Defined here: every access of
    // the batch path runs it; what a cache's observer or classification is told, only while it
    // has one, out of line.
    void contar(Nivel nivel, const TInforme& informe, int32_t direccion, bool escritura) {
        EstadisticasNivel& e = de(nivel);
        ++e.accesos;
        ++(escritura ? e.escrituras : e.lecturas);
        ++(informe.acierto == 1 ? e.aciertos : e.fallos);
        e.reemplazos += informe.reemplazo;
        if (esCache(nivel) && testigos_[static_cast<size_t>(nivel)]) {
            atestiguar(nivel, e, informe, direccion, escritura);
        }
    }
    // The access told to the cache's observer, and its miss to the classification.
    void atestiguar(Nivel nivel, EstadisticasNivel& e, const TInforme& informe, int32_t direccion,
                    bool escritura);
    // Whether each cache has an observer or a classification: after an assembly and observar.
    void fijarTestigos();
    // A cache's read and write on its organisation, called directly where it is direct-mapped
    // (directo, fixed at assembly), through the cache otherwise.
    static TInforme leerCache(TCache& cache, TMapeoDirecto* directo, int32_t direccion) {
        return directo != nullptr ? directo->Leer(direccion) : cache.Leer(direccion);
    }
    static TInforme escribirCache(TCache& cache, TMapeoDirecto* directo, int32_t direccion) {
        return directo != nullptr ? directo->Escribir(direccion) : cache.Escribir(direccion);
    }
    // The kind of a cache access's miss into its level's counts, and its cause into causas_.
    void clasificar(Nivel nivel, EstadisticasNivel& e, TClasificacionFallos& clasificacion,
                    const TInforme& informe, int32_t direccion, bool escritura);
    EstadisticasNivel& de(Nivel nivel) { return porNivel_[static_cast<size_t>(nivel)]; }
    // Only a request with a timeline leaves steps behind, so most counted ones clear nothing.
    void olvidarCambios() {
        if (!cambiosPendientes_) return;
        for (TCambios& c : cambios_.porNivel) c.clear();
        cambiosPendientes_ = false;
    }
    // The cycles of a first-level read hit of that cache, and of a data write hit's own.
    static int64_t ciclosAciertoN1(const TCache& cache);
    static int64_t ciclosEscrituraAciertoN1(const TCache& cache);
    // A data write hit's word passed down to L2, counted: its cycles there and below.
    int64_t escrituraDirectaN2(int32_t direccion);
    // The words of an L2 read going up, counted, after a hit and after a miss: the same for
    // every read whose search took busqueda cycles.
    struct TPalabrasN2 {
        int32_t busqueda = 0;
        TCuentaCiclos acierto;
        TCuentaCiclos fallo;
    };
    static TPalabrasN2 palabrasN2De(const TCache& l2);
    // The cycles of a main-memory read and write that find their page, counted: the same for
    // every such access, reported as hit reports them.
    struct TPaginaPresente {
        TInforme lectura;
        TInforme escritura;
        TCuentaCiclos enLectura;
        TCuentaCiclos enEscritura;
    };
    static TPaginaPresente paginaPresenteDe(const TRAM& ram);
    // A counted main-memory access whose page is resident, with its counts and those cycles;
    // false, and nothing done, when it is not.
    bool presenteN3(TCuentaCiclos& cuenta, int32_t direccion, bool escritura);
    // The cache's organisation when ContarPedidos may answer its hits (direct-mapped or
    // set-associative, and no classification or observer of its accesses); null otherwise.
    template <class Organizacion>
    Organizacion* sinTestigos(Nivel cache, Organizacion* organizacion) const {
        return testigos_[static_cast<size_t>(cache)] ? nullptr : organizacion;
    }
    // ContarPedidos's first-level hits, by whichever organisation the cache has (the other
    // null; both null when the engine must answer): whether a read hits (a set's ways age as
    // Leer ages them), and what a write hit passes down (-1: nothing), nullopt on a miss.
    static bool leeAcertando(const TMapeoDirecto* directo, TAsociativoConjuntos* conjuntos,
                             int32_t direccion) {
        if (directo != nullptr) return directo->Reside(direccion);
        return conjuntos != nullptr && conjuntos->LeerSiReside(direccion);
    }
    static std::optional<int32_t> escribeAcertando(TMapeoDirecto* directo,
                                                   TAsociativoConjuntos* conjuntos,
                                                   int32_t direccion) {
        if (directo != nullptr) return directo->EscribirSiReside(direccion);
        if (conjuntos != nullptr) return conjuntos->EscribirSiReside(direccion);
        return std::nullopt;
    }
    // Attaches the request's record to the four levels that have entries (nullptr detaches).
    void registrarCambios(TCambiosPedido* cambios);
    // Runs simulacion(TLineaTiempo&) into a new timeline with the record attached: every entry
    // point that builds a timeline records its steps, and its events know their entries.
    template <class Simulacion>
    TLineaTiempo conRegistro(Simulacion simulacion) {
        TLineaTiempo linea;
        for (TCambios& c : cambios_.porNivel) c.clear();
        causas_.clear();
        cambiosPendientes_ = true;
        registrarCambios(&cambios_);
        try {
            simulacion(linea);
        } catch (...) {
            registrarCambios(nullptr);
            throw;
        }
        registrarCambios(nullptr);
        return linea;
    }

    std::unique_ptr<TCache> cacheCodigo_;
    std::unique_ptr<TCache> cacheDatos_;
    std::unique_ptr<TCache> cacheL2_;
    std::unique_ptr<TRAM> ram_;
    std::unique_ptr<TDisco> disco_;
    int32_t tamPalabra_ = 0;
    int32_t frecuencia_ = 0;
    int32_t rangoDirecciones_ = 0;

    int64_t cantPedidos_ = 0;
    int64_t accesosL2_ = 0;
    int64_t accesosRAM_ = 0;
    double tiempoMedio_ = 0.0;
    std::array<EstadisticasNivel, kCantNiveles> porNivel_{};
    TCambiosPedido cambios_;
    bool cambiosPendientes_ = false;  // cambios_ may hold steps
    bool clasificarFallos_;
    bool causasFallos_;
    // One per cache, in the order of Nivel, while the classification is on; null otherwise.
    std::array<std::unique_ptr<TClasificacionFallos>, kCantCaches> clasificaciones_;
    // One per cache while the causes are kept; null otherwise.
    std::array<std::unique_ptr<TRegistroCausas>, kCantCaches> causasNivel_;
    std::vector<TCausaFallo> causas_;
    std::array<TObservadorAccesos*, kCantCaches> observadores_{};  // by Nivel; null: nobody
    std::array<bool, kCantCaches> testigos_{};  // by Nivel: an observer or a classification
    // The caches' organisations when direct-mapped (null otherwise), the cycles of a
    // read hit of each and of a data write hit: fixed at assembly.
    TMapeoDirecto* directoCodigo_ = nullptr;
    TMapeoDirecto* directoDatos_ = nullptr;
    TMapeoDirecto* directoL2_ = nullptr;
    // The same when set-associative.
    TAsociativoConjuntos* conjuntosCodigo_ = nullptr;
    TAsociativoConjuntos* conjuntosDatos_ = nullptr;
    int64_t ciclosAciertoCodigo_ = 0;
    int64_t ciclosAciertoDatos_ = 0;
    int64_t ciclosEscrituraAciertoDatos_ = 0;
    TPalabrasN2 palabrasN2_;
    TPaginaPresente paginaPresente_;
};

template <class Pedido>
size_t TSimulador::ContarPedidos(std::span<const Pedido> pedidos) {
    olvidarCambios();
    const TMapeoDirecto* codigo = sinTestigos(Nivel::CacheCodigo, directoCodigo_);
    TMapeoDirecto* datos = sinTestigos(Nivel::CacheDatos, directoDatos_);
    TAsociativoConjuntos* conjuntosCodigo =
        sinTestigos(Nivel::CacheCodigo, conjuntosCodigo_);
    TAsociativoConjuntos* conjuntosDatos = sinTestigos(Nivel::CacheDatos, conjuntosDatos_);
    // The hits answered here, added to their levels' counts on the way out, whatever the way.
    struct Aciertos {
        EstadisticasNivel& codigo;
        EstadisticasNivel& datos;
        int64_t enCodigo = 0;
        int64_t enDatos = 0;
        int64_t escriturasEnDatos = 0;
        ~Aciertos() {
            for (auto [e, n] : {std::pair{&codigo, enCodigo}, std::pair{&datos, enDatos}}) {
                e->accesos += n;
                e->lecturas += n;
                e->aciertos += n;
            }
            datos.accesos += escriturasEnDatos;
            datos.escrituras += escriturasEnDatos;
            datos.aciertos += escriturasEnDatos;
        }
    } aciertos{de(Nivel::CacheCodigo), de(Nivel::CacheDatos)};
    size_t i = 0;
    for (; i < pedidos.size(); ++i) {
        const int32_t tipo = pedidos[i].tipo;
        const int32_t direccion = pedidos[i].direccion;
        if (direccion < 0 || direccion >= rangoDirecciones_) break;
        int64_t ciclos;
        if (tipo == 1 && leeAcertando(codigo, conjuntosCodigo, direccion)) {
            ++aciertos.enCodigo;
            ciclos = ciclosAciertoCodigo_;
        } else if (tipo == 2 && leeAcertando(datos, conjuntosDatos, direccion)) {
            ++aciertos.enDatos;
            ciclos = ciclosAciertoDatos_;
        } else if (std::optional<int32_t> abajo;
                   tipo != 1 && tipo != 2 &&
                   (abajo = escribeAcertando(datos, conjuntosDatos, direccion))) {
            ++aciertos.escriturasEnDatos;
            ciclos = ciclosEscrituraAciertoDatos_;
            if (*abajo != -1) ciclos += escrituraDirectaN2(direccion);
        } else {
            ciclos = SimularPedidoCiclos(tipo, direccion);
        }
        tiempoAcceso(ciclos);
    }
    return i;
}

}  // namespace piramide
