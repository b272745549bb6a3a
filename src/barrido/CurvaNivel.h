// The miss-rate curve of one cache: its accesses and misses at each size of a list, each what a
// sweep of that cache's size counts at that level. When the configuration allows it, one run of the
// hierarchy (the sweep's run of one point) feeds that cache's accesses to TCurvaFallos, which gives
// every size at once; otherwise each size is simulated as a point of the sweep.
//
// One run serves every size because the accesses a cache receives do not depend on its own size:
// a first-level cache is asked the requests of its kind, and the L2 what the first-level caches
// send down, which depends only on their own contents; no level looks at the levels below it.
// The one way back is the shared random source: a level below the cache that replaces at random
// draws as often as the cache misses, so it shifts every later draw. Those draws reach the cache's
// stream only through the generated requests (and, for the L2, through the first-level caches'
// own random replacements); only the L2 can lie below a cache and draw (the RAM replaces the
// least recently used page), so a first-level curve over generated requests with a random L2
// is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "barrido/EjecucionBarrido.h"
#include "barrido/MedidasPunto.h"
#include "barrido/PuntosBarrido.h"
#include "simulacion/CurvaFallos.h"
#include "simulacion/Simulador.h"

namespace piramide {

// A cache by the name people give it: "Cache Código" (or "Cache Codigo", as events write it),
// "Cache Datos" or "Cache L2".
std::optional<Nivel> cacheDeNombre(std::string_view nombre);
// The configuration field of a cache's size: ECodTamanio, EDatosTamanio or EL2Tamanio.
const char* campoTamanioDe(Nivel cache);

enum class ModoCurva {
    PasadaUnica,  // one run and TCurvaFallos
    Simulacion,   // one run per size
};

struct TPlanCurva {
    Nivel cache = Nivel::CacheDatos;
    std::vector<std::string> tamanios;  // as given, in order
    // One per size: the base with the size typed into the cache's field and validated, as the
    // sweep of that field makes its points.
    std::vector<TPuntoBarrido> puntos;
    std::vector<int32_t> palabras;       // by point: the cache's size in words, 0 where refused
    std::optional<std::string> rechazo;  // why no curve is drawn at all
    ModoCurva modo = ModoCurva::PasadaUnica;
    std::optional<std::string> motivoSimulacion;  // why each size is simulated
    TNivelCurva nivel;                            // what the pass needs of the cache
    size_t puntoCorrido = 0;  // the point whose run feeds the pass: the first one accepted
};

// conGenerador: the run draws requests from the generator (--generar); clasificar: the misses are
// counted by cause. Builds nothing and runs nothing.
TPlanCurva planCurva(const TArchivoConfiguracion& base, Nivel cache,
                     const std::vector<std::string>& tamanios, bool conGenerador, bool clasificar);

struct TPuntoCurva {
    bool corrido = false;              // false: refused (errores says why)
    std::vector<std::string> errores;  // the point's own, or its run's
    TMedidasNivel medidas;             // the cache's counts, when it ran
};

struct TResultadoCurva {
    std::vector<TPuntoCurva> puntos;  // in the order of the sizes
    // The trace could not be read (as a sweep tells it): no size's counts stand.
    std::optional<std::string> error;
};

// The curve's points over the requests of corrida, read as the sweep reads them (the pass reads
// the trace once, as its one point). hilos: the sweep's threads, when each size is simulated.
// control: as for a sweep; a pass counts as one point.
TResultadoCurva correrCurva(const TPlanCurva& plan, const TCorridaBarrido& corrida, unsigned hilos,
                            TControlBarrido* control = nullptr);

}  // namespace piramide
