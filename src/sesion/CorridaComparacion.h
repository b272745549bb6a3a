// Configurations run side by side over the same requests, each on its own thread and its own
// session, with what a comparison and its plots read of each run.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/Pedidos.h"
#include "sesion/Comparacion.h"

namespace piramide {

struct TConfiguracionComparada {
    std::string nombre;             // the column's heading, and how messages name it
    TArchivoConfiguracion archivo;  // the record with its word size and frequency
};

struct TOpcionesComparacion {
    std::optional<uint32_t> semilla;  // set after each assembly, as a single run does
    bool clasificarFallos = false;
    char separador = '.';
    size_t muestras = 500;  // at most this many points of each series, plus the last request
};

// What the runs' series sample as they go: after pedidos[k] requests, the running mean access
// time and each level's cumulative hit rate in % (NaN while the level has had no access).
struct TSeriesCorrida {
    std::vector<int64_t> pedidos;
    std::vector<double> tiempoMedio;
    std::array<std::vector<double>, kCantNiveles> tasaAciertos;
};

struct TControlComparacion {
    std::atomic<int64_t> procesados{0};  // requests taken so far, over every run
    std::atomic<bool> cancelar{false};   // checked before each request
};

struct TResultadoComparacion {
    // Nothing ran: the messages of every configuration that cannot be built, each after its
    // name ("b.json: ..."), in the configurations' order.
    std::vector<std::string> errores;
    bool cancelada = false;
    std::vector<TMedidasCorrida> medidas;  // one per configuration, when it ran to the end
    // For each configuration that refused requests (an address outside its range): how many,
    // and the first one's message, after its name.
    std::vector<std::string> avisos;
    std::vector<TSeriesCorrida> series;
};

// The same requests for every configuration, each list with its addresses reduced modulo the
// configuration's range, as the generator reduces those of an address file.
std::vector<std::vector<TPedido>> pedidosPorConfiguracion(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const std::vector<TPedido>& pedidos);

// The messages of every configuration that cannot be built, after its name; empty when all can.
std::vector<std::string> verificarConfiguraciones(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const TOpcionesComparacion& opciones);

// Every configuration is checked before any runs. pedidos: the requests each configuration
// processes (by its index; configurations may share one list).
TResultadoComparacion correrComparacion(const std::vector<TConfiguracionComparada>& configuraciones,
                                        const std::vector<const std::vector<TPedido>*>& pedidos,
                                        const TOpcionesComparacion& opciones,
                                        TControlComparacion* control = nullptr);

// N requests of a configuration's own generator, after its assembly and the seed, so every
// configuration can be given the same ones; fewer when a file generator reaches its end. The
// messages when it cannot be built (after its name) or its file cannot be read. A cancel stops
// it too, with the requests generated so far.
std::variant<std::vector<TPedido>, std::vector<std::string>> generarPedidos(
    const TConfiguracionComparada& configuracion, int32_t cantidad,
    const TOpcionesComparacion& opciones, TControlComparacion* control = nullptr);

}  // namespace piramide
