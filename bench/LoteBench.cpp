// The batch path of piramide-cli over a long address file: the whole command with its summary,
// the file reading alone, and the engine alone over requests already in memory, each with the
// caches' misses classified and without. The trace is PIRAMIDE_TRAZA, by default
// /tmp/piramide/synth-10M.txt (see README.md to make it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

#include "Configuraciones.h"
#include "archivos/ArchivoEntrada.h"
#include "cli/Ejecucion.h"
#include "pedidos/Traza.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// The file read the way the command reads it: through the trace path (format and compression
// detected), one request at a time over the reader's batches.
struct LecturaDeComando {
    explicit LecturaDeComando(const std::string& ruta)
        : archivo(ruta), traza(archivo, "la traza", TOpcionesTraza()), uno(traza) {}
    TArchivoEntrada archivo;
    TTraza traza;
    TPedidoAPedido uno;
};

// The requests of the file.
std::vector<TPedido> leerTraza(const std::string& ruta) {
    std::vector<TPedido> pedidos;
    LecturaDeComando lectura(ruta);
    for (TPedido p; lectura.uno.siguiente(p);) pedidos.push_back(p);
    return pedidos;
}

// Bytes and requests of one reading of the file.
std::pair<uint64_t, int64_t> recorrerTraza(const std::string& ruta) {
    LecturaDeComando lectura(ruta);
    int64_t cantidad = 0;
    int64_t suma = 0;
    for (TPedido p; lectura.uno.siguiente(p);) {
        ++cantidad;
        suma += p.direccion;
    }
    benchmark::DoNotOptimize(suma);
    return {lectura.traza.bytesLeidos(), cantidad};
}

std::string rutaTraza() {
    const char* ruta = std::getenv("PIRAMIDE_TRAZA");
    return ruta != nullptr ? ruta : "/tmp/piramide/synth-10M.txt";
}

bool hayTraza(benchmark::State& estado) {
    if (std::ifstream(rutaTraza()).good()) return true;
    estado.SkipWithError(("falta la traza " + rutaTraza()).c_str());
    return false;
}

// Output thrown away: the summary is a few lines, refused requests none in the trace.
class Descarte : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Data cache and L2 set-associative with 4 ways, LRU, write-back with write allocation.
const std::vector<std::string> kAsociativa = {
    "--campo", "CDatosTipo=Asociativa por conjuntos",
    "--campo", "EDatosVias=4",
    "--campo", "CDatosPolReemplazo=LRU",
    "--campo", "CDatosPolEscAcierto=Post escritura",
    "--campo", "CDatosPolEscFallo=Ubicación en escritura",
    "--campo", "CL2Tipo=Asociativa por conjuntos",
    "--campo", "EL2Vias=4",
    "--campo", "CL2PolReemplazo=LRU",
    "--campo", "CL2PolEscAcierto=Post escritura",
    "--campo", "CL2PolEscFallo=Ubicación en escritura",
};

// piramide-cli --pedidos TRAZA --salida resumen, start to end, with --clasificar-fallos when
// the second argument is 1.
void ResumenDeLaTraza(benchmark::State& estado) {
    if (!hayTraza(estado)) return;
    const int64_t cantidad = recorrerTraza(rutaTraza()).second;
    std::vector<std::string> argumentos = {"--pedidos", rutaTraza(), "--salida", "resumen"};
    if (estado.range(0) == 1)
        argumentos.insert(argumentos.end(), kAsociativa.begin(), kAsociativa.end());
    if (estado.range(1) == 1) argumentos.emplace_back("--clasificar-fallos");
    Descarte descarte;
    std::ostream errores(&descarte);
    std::istringstream entrada;
    std::string resumen;
    for (auto _ : estado) {
        std::ostringstream salida;
        const int estadoSalida = EjecutarCli(argumentos, entrada, salida, errores);
        if (estadoSalida != 0) estado.SkipWithError("la orden rechazó la corrida");
        resumen = salida.str();
    }
    estado.SetItemsProcessed(estado.iterations() * cantidad);
    estado.counters["pedidos"] = static_cast<double>(cantidad);
    // The mean access time, to see both runs agree on what they computed.
    const size_t dos = resumen.find(": ");
    estado.SetLabel(
        resumen.substr(0, resumen.find('\n')).substr(dos == std::string::npos ? 0 : dos + 2));
}
BENCHMARK(ResumenDeLaTraza)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"asociativa", "clasificar"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Only the reading of the file.
void LecturaDeLaTraza(benchmark::State& estado) {
    if (!hayTraza(estado)) return;
    uint64_t bytes = 0;
    int64_t cantidad = 0;
    for (auto _ : estado) std::tie(bytes, cantidad) = recorrerTraza(rutaTraza());
    estado.SetItemsProcessed(estado.iterations() * cantidad);
    estado.SetBytesProcessed(estado.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(LecturaDeLaTraza)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Only the engine's counting path and the running mean, over the requests in memory; the second
// argument 1 classifies the misses, 2 also keeps each miss's cause, as the window does.
void MotorSobreLaTraza(benchmark::State& estado) {
    if (!hayTraza(estado)) return;
    const std::vector<TPedido> pedidos = leerTraza(rutaTraza());
    for (auto _ : estado) {
        TSimulador sim(configuracionDeMedida(estado.range(0)), estado.range(1) >= 1,
                       estado.range(1) == 2);
        for (const TPedido& p : pedidos)
            sim.tiempoAcceso(sim.SimularPedidoCiclos(p.tipo, p.direccion));
        benchmark::DoNotOptimize(sim.tiempoMedio());
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(pedidos.size()));
}
BENCHMARK(MotorSobreLaTraza)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"asociativa", "clasificar"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
}  // namespace piramide
