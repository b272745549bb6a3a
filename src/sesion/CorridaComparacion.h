// Configurations run side by side over the same requests, each on its own thread and its own
// session, with what a comparison and its plots read of each run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/Pedidos.h"
#include "sesion/Comparacion.h"
#include "sesion/Corrida.h"
#include "sesion/TrazaCorridas.h"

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

// The requests taken so far over every run, and the flag checked between blocks of them.
using TControlComparacion = TControlCorrida;

struct TResultadoComparacion {
    // No measures: the messages of every configuration that cannot be built, each after its
    // name ("b.json: ..."), in the configurations' order; or the one of a trace that cannot be
    // read, or of the generator's file.
    std::vector<std::string> errores;
    bool cancelada = false;
    std::vector<TMedidasCorrida> medidas;  // one per configuration, when it ran to the end
    // For each configuration that refused requests (an address outside its range): how many,
    // and the first one's message, after its name.
    std::vector<std::string> avisos;
    std::vector<TSeriesCorrida> series;
};

// The requests every configuration processes, in this order: a trace, or requests at hand (the
// window's loaded file), each configuration reading them reduced into its range (see
// TTrazaCorridas); then generar requests generated once by the first configuration's generator,
// after its assembly and the seed, and reduced into the range each configuration reads the trace
// with, as if the others read them from an address file.
struct TPedidosComparacion {
    TTrazaCorridas* traza = nullptr;
    const std::vector<TPedido>* lista = nullptr;
    int64_t generar = 0;
};

// The messages of every configuration that cannot be built, after its name; empty when all can.
std::vector<std::string> verificarConfiguraciones(
    const std::vector<TConfiguracionComparada>& configuraciones,
    const TOpcionesComparacion& opciones);

// Every configuration is checked before any runs, each then on a thread of its own. The series
// are sampled only when the number of requests is known beforehand (no trace). An exception of a
// run is thrown again here once every run is over.
TResultadoComparacion correrComparacion(const std::vector<TConfiguracionComparada>& configuraciones,
                                        const TPedidosComparacion& pedidos,
                                        const TOpcionesComparacion& opciones,
                                        TControlComparacion* control = nullptr);

// The run of configuraciones[indice] alone, over the requests the whole comparison gives it
// (correrComparacion's ranges, and the first configuration's generator): its measures, series
// and warning are the ones correrComparacion gives it, so that each configuration may run apart,
// each on a worker of its own. Every configuration is checked, as there.
TResultadoComparacion correrComparada(const std::vector<TConfiguracionComparada>& configuraciones,
                                      size_t indice, const TPedidosComparacion& pedidos,
                                      const TOpcionesComparacion& opciones,
                                      TControlComparacion* control = nullptr);

}  // namespace piramide
