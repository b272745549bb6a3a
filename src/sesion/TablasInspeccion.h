// The inspection tables as both front ends show them: the counts of every level since the last
// assembly ("Estadísticas"), the events of one request ("Eventos del pedido") and how its cycles
// divide among the levels. Every title, help text and cell is written here; a front end draws
// them as they come.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "simulacion/CausasFallo.h"
#include "simulacion/CiclosPorNivel.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Recorrido.h"
#include "simulacion/Simulador.h"

namespace piramide {

class TSesion;

// The inspection windows' titles, and the exports' menu items.
inline constexpr const char* kTituloContenido = "Contenido de la jerarquía";
inline constexpr const char* kTituloEstadisticas = "Estadísticas";
inline constexpr const char* kTituloEventos = "Eventos del pedido";
inline constexpr const char* kExportarEventos = "Exportar eventos (CSV)…";
inline constexpr const char* kExportarEstadisticas = "Exportar estadísticas (CSV)…";
// The statistics' count of requests.
inline constexpr const char* kPedidosProcesados = "Pedidos procesados";

// A column's title and what it means, for its header and the header's tooltip.
struct TColumnaTabla {
    const char* titulo;
    const char* ayuda;
};

// parte of total as a percentage, as the windows write it: two decimals with separador, then
// " %"; total 0 gives "" (nothing to divide).
std::string textoProporcion(double parte, double total, char separador);

// --- Statistics: one row per level (kNivelesVisibles), these columns -------------------------

enum class ColumnaEstadistica {
    Lecturas,
    Escrituras,
    Aciertos,
    Fallos,
    TasaAciertos,
    Reemplazos,
    EscriturasAlInferior,
    EscriturasDirectas,
    Obligatorios,
    Capacidad,
    Conflicto,
};
inline constexpr int kCantColumnasEstadisticas = 11;
extern const TColumnaTabla kColumnasEstadisticas[kCantColumnasEstadisticas];

// A cell: the count of that level, the hit rate with the session's separator; the causes of
// misses empty for the RAM and the disk.
std::string textoEstadistica(const TSesion& sesion, Nivel nivel, ColumnaEstadistica columna);

// --- Events: one row per event of the request's timeline --------------------------------------

enum class ColumnaEvento { Inicio, Ciclos, Solicitante, Nivel, Operacion, Descripcion, Causa };
inline constexpr int kCantColumnasEventos = 7;
extern const TColumnaTabla kColumnasEventos[kCantColumnasEventos];
// The stepper's current event's row: a pale amber that a selection colour still stands out from,
// under dark bold text.
inline constexpr uint32_t kFondoEventoPaso = 0xffffe08a;
// The stepper's current event: -1 before its first step.
inline int64_t eventoDelPaso(const TRecorrido& recorrido) {
    return recorrido.cicloActual() == 0 ? -1 : recorrido.indiceEvento();
}

// The causes of a request's misses, each beside the event of its miss.
class TCausasEventos {
  public:
    TCausasEventos() = default;
    TCausasEventos(const TLineaTiempo& linea, const std::vector<TCausaFallo>& causas);
    // "Fallo de conflicto: el bloque 0 lo desalojó el pedido 4 al traer el bloque 8"; empty for
    // an event that shows no miss.
    std::string de(int64_t evento) const;

  private:
    std::vector<std::pair<int64_t, std::string>> porEvento_;  // in the events' order
};

// The cells of event evento (0 .. cantidad - 1): the cycle it starts at (from 1), its cycles,
// who asked and the level that works (as people read them), the operation, the description, and
// the cause of the miss it shows.
std::vector<std::string> filaEvento(const TLineaTiempo& linea, int64_t evento,
                                    const TCausasEventos& causas);

// --- Cycles per level -------------------------------------------------------------------------

inline constexpr const char* kSinPedido = "Todavía no se procesó ningún pedido.";

// One level's share of a request's cycles as shown.
struct TParteCiclos {
    std::string nivel;  // as people read it
    int64_t ciclos = 0;
    std::string porcentaje;
    uint32_t color = 0;  // 0xAARRGGBB
};

// The colour of a level (as the events name it) in the bar and its legend.
uint32_t colorDeNivel(const std::string& nivel);

// The shares of a request (an empty reparto: none), in its order, with separador.
std::vector<TParteCiclos> partesCiclos(const std::vector<TCiclosNivel>& reparto, char separador);

// The legend as read aloud: "Cache Datos: 12 ciclos (30,00 %); ...", or kSinPedido.
std::string textoLeyendaCiclos(const std::vector<TParteCiclos>& partes);

}  // namespace piramide
