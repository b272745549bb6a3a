// The questions of the next request, worked out from the simulator before the request is
// processed: for every level the request can reach, whether it hits; where its block goes; which
// block leaves; whether a write goes down; and, for the whole request, its cycles. Only the
// questions that make sense for the configuration and the request are asked: no set in a
// direct-mapped cache (there the line), a victim only where the request's block displaces one,
// the frame only where the request reaches the RAM, no write question for a read that can write
// nothing back. The exercise chooses the kinds and the levels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pedidos/Pedidos.h"
#include "ejercicio/Ejercicio.h"
#include "ejercicio/NivelesEjercicio.h"
#include "simulacion/Simulador.h"

namespace piramide {

// What one question means; with its level, it says how its answer is found.
enum class AspectoPregunta {
    Acierto,     // "acierto", "fallo" or "no llega"
    Conjunto,    // the set of the address (set-associative caches)
    Linea,       // the line of the address (direct mapping), or the line it takes (fully assoc.)
    Via,         // the way the block takes on a miss, or "ninguna"
    Pagina,      // the page of the address (RAM)
    Marco,       // the frame that holds or takes the page (RAM)
    Victima,     // the block or page displaced, or "ninguno"
    Escritura,   // whether this level writes to the one below: "sí" or "no"
    Ciclos,      // the request's total cycles
    TiempoMedio  // the mean access time after the request
};

// The level as the state before showed it to the question, kept for its answer and explanation.
struct TAntesPregunta {
    TPedido pedido;
    int32_t bloque = 0;    // block number (cache) or page number (RAM) of the address
    int32_t etiqueta = 0;  // its textbook tag (caches): block div lines or sets, or the block
    int32_t conjunto = 0;  // its set (set-associative), else 0
    int32_t linea = 0;     // its line (direct mapping), else 0
    int32_t cantConjuntos = 1;
    int32_t cantLineas = 0;       // lines of the cache, frames of the RAM
    int32_t libres = 0;           // free slots the block could take
    bool estaba = false;          // its block or page was resident
    int32_t lugarAntes = -1;      // where it was: way, line or frame; -1 when it was not
    int64_t escriturasAntes = 0;  // writes the level had sent down before the request
    int64_t pedidosAntes = 0;
};

struct TPregunta {
    // Stable identity within the request, for the answer sheet: "CacheDatos.acierto",
    // "CacheL2.conjunto", "RAM.marco", "pedido.ciclos" ...
    std::string clave;
    std::string texto;  // the question, in Spanish
    // The fixed answers to choose from; with admiteNumero, a number may be typed as well.
    std::vector<std::string> opciones;
    bool admiteNumero = false;
    AspectoPregunta aspecto = AspectoPregunta::Acierto;
    std::optional<Nivel> nivel;  // none for the request's own questions (cycles, mean time)
    TAntesPregunta antes;
};

// What a request does at each level with questions: whether its block or page gets there (is
// found, placed or written around), and whether that displaces another.
struct TDesenlacePedido {
    std::array<bool, kCantNivelesPregunta> llega{};
    std::array<bool, kCantNivelesPregunta> desaloja{};

    bool llegaA(Nivel nivel) const { return llega[static_cast<size_t>(nivel)]; }
    bool desalojaEn(Nivel nivel) const { return desaloja[static_cast<size_t>(nivel)]; }
};

// Exactly, over a simulator that has just processed pedido on the timeline path.
TDesenlacePedido desenlaceDe(const TSimulador& despues, const TPedido& pedido);
// Foreseen from the state before, where nothing ran the request ahead (the free exercise): from
// the hits and free places the levels show now and their write policies. It misses only what the
// request itself changes below before its block gets there (a block written back on the way).
TDesenlacePedido desenlacePrevisto(const TSimulador& antes, const TPedido& pedido);

// The questions of pedido, in order (level by level from the first, then the request's own),
// over the simulator as it is before the request, of the kinds and levels of filtro; desenlace
// is what the request will do. Changes nothing.
std::vector<TPregunta> preguntasDelPedido(const TSimulador& simulador, const TPedido& pedido,
                                          const TFiltroPreguntas& filtro,
                                          const TDesenlacePedido& desenlace);

}  // namespace piramide
