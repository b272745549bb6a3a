// The batch path of piramide-cli over a long address file: the whole command with its summary,
// the file reading alone, and the engine alone over requests already in memory, each with the
// caches' misses classified and without. The trace is PIRAMIDE_TRAZA, by default
// /tmp/piramide/synth-10M.txt (see README.md to make it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// The least a batch run of the trace can do, for scale: each line of the file parsed as
// `<tipo> <dirección>` (two decimal numbers between blanks) and the request looked up in a flat direct-mapped tag
// array of the start-up cache of its kind (code for tipo 1, data otherwise), the block placed on
// a miss. Reads the file in 1 MiB pieces with stdio, as the command's reader does.
struct CuentaDesnuda {
    int64_t pedidos = 0;
    int64_t aciertos = 0;
};

class CacheDesnuda {
  public:
    explicit CacheDesnuda(const DefinicionCache& c)
        : desplazamiento_(log2(c.tamBloque)), mascara_(c.tamanio / c.tamBloque - 1),
          etiquetas_(static_cast<size_t>(mascara_) + 1, -1) {}
    bool acceder(int64_t direccion) {
        const int64_t bloque = direccion >> desplazamiento_;
        int64_t& etiqueta = etiquetas_[static_cast<size_t>(bloque & mascara_)];
        if (etiqueta == bloque) return true;
        etiqueta = bloque;
        return false;
    }

  private:
    static int log2(int32_t n) {
        int l = 0;
        while ((int32_t{1} << (l + 1)) <= n) ++l;
        return l;
    }
    int desplazamiento_;
    int64_t mascara_;
    std::vector<int64_t> etiquetas_;
};

bool espacio(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The digits at p, and p moved past them.
const char* decimal(const char* p, int64_t& n) {
    n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) n = n * 10 + (*p - '0');
    return p;
}

CuentaDesnuda bucleDesnudo(const std::string& ruta) {
    const DefinicionJerarquia d = configuracionDeMedida(0);
    CacheDesnuda codigo(d.cacheCodigo);
    CacheDesnuda datos(d.cacheDatos);
    CuentaDesnuda cuenta;
    std::FILE* archivo = std::fopen(ruta.c_str(), "rb");
    if (archivo == nullptr) return cuenta;
    constexpr size_t kTrozo = size_t{1} << 20;
    std::vector<char> bufer(kTrozo + 64);
    size_t resto = 0;  // bytes of an unfinished line carried to the front
    for (;;) {
        const size_t leidos = std::fread(bufer.data() + resto, 1, kTrozo - resto, archivo);
        const size_t total = resto + leidos;
        if (total == 0) break;
        const char* p = bufer.data();
        const char* fin = p + total;
        const char* ultima = fin;  // one past the last complete line
        if (leidos > 0) {
            while (ultima > p && ultima[-1] != '\n') --ultima;
        }
        while (p < ultima) {
            while (espacio(*p)) ++p;
            int64_t tipo = 0;
            p = decimal(p, tipo);
            while (espacio(*p)) ++p;
            int64_t direccion = 0;
            p = decimal(p, direccion);
            while (*p != '\n') ++p;
            ++p;
            ++cuenta.pedidos;
            cuenta.aciertos += (tipo == 1 ? codigo : datos).acceder(direccion) ? 1 : 0;
        }
        resto = static_cast<size_t>(fin - ultima);
        std::copy(ultima, fin, bufer.data());
        if (leidos == 0) break;
    }
    std::fclose(archivo);
    return cuenta;
}

// The bare loop alone.
void BucleDesnudo(benchmark::State& estado) {
    if (!hayTraza(estado)) return;
    CuentaDesnuda cuenta;
    for (auto _ : estado) cuenta = bucleDesnudo(rutaTraza());
    estado.SetItemsProcessed(estado.iterations() * cuenta.pedidos);
    estado.counters["aciertos"] = static_cast<double>(cuenta.aciertos);
}
BENCHMARK(BucleDesnudo)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

double segundosDeProcesador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The command's summary of the trace (start-up configuration, or the 4-way one) against the bare
// loop, alternating in each iteration: the processor time of the whole process (the command's
// reading thread included) of each, and their ratio.
void RazonConElBucleDesnudo(benchmark::State& estado) {
    if (!hayTraza(estado)) return;
    std::vector<std::string> argumentos = {"--pedidos", rutaTraza(), "--salida", "resumen"};
    if (estado.range(0) == 1)
        argumentos.insert(argumentos.end(), kAsociativa.begin(), kAsociativa.end());
    Descarte descarte;
    std::ostream errores(&descarte);
    std::istringstream entrada;
    double desnudo = 0;
    double orden = 0;
    for (auto _ : estado) {
        const double t0 = segundosDeProcesador();
        benchmark::DoNotOptimize(bucleDesnudo(rutaTraza()));
        const double t1 = segundosDeProcesador();
        std::ostringstream salida;
        if (EjecutarCli(argumentos, entrada, salida, errores) != 0)
            estado.SkipWithError("la orden rechazó la corrida");
        const double t2 = segundosDeProcesador();
        desnudo += t1 - t0;
        orden += t2 - t1;
    }
    const auto vueltas = static_cast<double>(estado.iterations());
    estado.counters["desnudo_ms"] = desnudo / vueltas * 1e3;
    estado.counters["orden_ms"] = orden / vueltas * 1e3;
    estado.counters["razon"] = desnudo > 0 ? orden / desnudo : 0;
}
BENCHMARK(RazonConElBucleDesnudo)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"asociativa"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9)
    ->UseRealTime();

}  // namespace
}  // namespace piramide
