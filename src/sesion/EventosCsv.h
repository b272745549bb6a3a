// The events of requests as CSV, one row per event: the request's number in the file (from 1),
// the cycle the event starts at (from 1), its cycles, who asked, the level that works, the
// operation and the description, the names as the windows show them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "simulacion/LineaTiempo.h"

namespace piramide {

// The name the export offers for the events of the last of pedidos processed requests:
// "eventos-pedido-7.csv".
inline std::string nombreArchivoEventos(size_t pedidos) {
    return "eventos-pedido-" + std::to_string(pedidos) + ".csv";
}

// The header record: "pedido", "inicio", "ciclos", "solicitante", "nivel", "operación",
// "descripción".
void escribirCabeceraEventosCsv(std::ostream& salida);

// Every event of linea as a record whose first field is pedido. The text goes out in pieces of
// some tens of kilobytes, so a timeline of millions of events is never held as text; writing
// stops once salida has failed.
void escribirEventosCsv(std::ostream& salida, const TLineaTiempo& linea, int64_t pedido);

}  // namespace piramide
