/*
 * Writes a request's timeline to a stream as CSV rows, gathering them in a string that is emptied
 * whenever it grows large enough. The header is written apart, so several requests can follow one
 * another under a single one.
 */
#include "sesion/EventosCsv.h"

#include <string>

#include "sesion/Csv.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

constexpr size_t kTrozo = size_t{1} << 16;  // bytes gathered before each write

}  // namespace

void escribirCabeceraEventosCsv(std::ostream& salida) {
    std::string texto;
    agregarFilaCsv(
        texto, {"pedido", "inicio", "ciclos", "solicitante", "nivel", "operación", "descripción"});
    salida << texto;
}

void escribirEventosCsv(std::ostream& salida, const TLineaTiempo& linea, int64_t pedido) {
    const std::string numeroPedido = std::to_string(pedido);
    std::string texto;
    // Events of 1, 10 and 5 cycles start at 1, 2 and 12.
    int64_t inicio = 1;  // the cycles are summed as the events go: no search per event
    for (int64_t i = 0; i < linea.cantidad() && salida; ++i) {
        const TDescriptor e = linea.evento(i);
        agregarFilaCsv(texto, {numeroPedido, std::to_string(inicio), std::to_string(e.ciclos),
                               nombreVisibleNivel(e.solicitante), nombreVisibleNivel(e.nivel),
                               e.operacion, e.descripcion});
        inicio += e.ciclos;
        if (texto.size() >= kTrozo) {
            salida << texto;
            texto.clear();
        }
    }
    // Writes the rows left since the last full piece.
    if (salida) salida << texto;
}

}  // namespace piramide
