// The trace of --pedidos read once before several runs, for every run that reduces its byte
// addresses alike, and shared read-only by them.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/Argumentos.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/Pedidos.h"
#include "pedidos/Traza.h"
#include "sesion/CorridaComparacion.h"

namespace piramide {

// The notes of reading the trace written to errores, each once however often it is read.
TAvisoTraza avisosUnaVez(std::ostream& errores);

// The whole trace of --pedidos (the standard input for "-"), its byte addresses reduced with
// tamPalabra into rango; the message when it cannot be read. avisar takes the format's note.
std::optional<std::string> leerTrazaEnRango(const TOpcionesCli& opciones, int32_t tamPalabra,
                                            int32_t rango, std::istream& entrada,
                                            const TAvisoTraza& avisar,
                                            std::vector<TPedido>& pedidos);

// By word size and address range: what a din or lackey trace's byte addresses are reduced with.
using TTrazasPorRango = std::map<std::pair<int32_t, int32_t>, std::vector<TPedido>>;

// Fills porConfiguracion with each configuration's list in trazas, reading the file once for
// each distinct word size and range. The standard input can be read only once: its requests are
// reduced as the first configuration's. The message of a file that cannot be read.
std::optional<std::string> leerTrazasPorRango(
    const TOpcionesCli& opciones, const std::vector<const TArchivoConfiguracion*>& configuraciones,
    std::istream& entrada, const TAvisoTraza& avisar, TTrazasPorRango& trazas,
    std::vector<const std::vector<TPedido>*>& porConfiguracion);

}  // namespace piramide
