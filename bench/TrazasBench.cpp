// Each trace reader in requests per second over the 10-million-request synthetic trace, written
// as an address file, as din and as lackey output (one request per line in all three), plain and
// gzip or xz compressed: the reading alone, through the path piramide-cli uses. The traces are
// made by bench/trazas.sh in PIRAMIDE_TRAZAS_DIR, by default /tmp/piramide.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "archivos/ArchivoEntrada.h"
#include "pedidos/LectorPedidos.h"
#include "pedidos/Traza.h"

namespace piramide {
namespace {

std::string ruta(const std::string& nombre) {
    const char* carpeta = std::getenv("PIRAMIDE_TRAZAS_DIR");
    return std::string(carpeta != nullptr ? carpeta : "/tmp/piramide") + "/" + nombre;
}

const char* const kNombres[] = {"synth-10M.txt", "synth-10M.din", "synth-10M.lackey"};
const char* const kCompresiones[] = {"", ".gz", ".xz"};

// The requests a reader gives, in batches as the trace path reads them: how many.
int64_t leerTodo(TLectorTraza& lector) {
    TPedido lote[1024];
    int64_t suma = 0;
    int64_t cantidad = 0;
    while (const size_t n = lector.leer(lote)) {
        cantidad += static_cast<int64_t>(n);
        for (size_t i = 0; i < n; ++i) suma += lote[i].direccion;
    }
    benchmark::DoNotOptimize(suma);
    return cantidad;
}

// One reading of the file, as the command reads it: detection and decompression included.
void LecturaPorFormato(benchmark::State& estado) {
    const auto formato = static_cast<FormatoTraza>(estado.range(0));
    const std::string archivo =
        ruta(std::string(kNombres[estado.range(0)]) + kCompresiones[estado.range(1)]);
    if (!std::ifstream(archivo).good()) {
        estado.SkipWithError(("falta la traza " + archivo + " (bench/trazas.sh)").c_str());
        return;
    }
    TOpcionesTraza opciones;
    opciones.formato = formato;
    opciones.tamPalabra = 2;
    opciones.rango = 33554432;
    int64_t cantidad = 0;
    for (auto _ : estado) {
        TArchivoEntrada entrada(archivo);
        TTraza traza(entrada, "la traza", opciones);
        cantidad = leerTodo(traza);
        if (traza.error()) estado.SkipWithError(traza.error()->c_str());
    }
    estado.SetItemsProcessed(estado.iterations() * cantidad);
    estado.SetLabel(std::string(nombreFormato(formato)) + kCompresiones[estado.range(1)]);
}
BENCHMARK(LecturaPorFormato)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"formato", "compresion"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The plain address file through the trace path, from a stream of the standard library (0) or
// from the program's own, which checks that the file keeps its length (1).
void LecturaPorFlujo(benchmark::State& estado) {
    const std::string archivo = ruta(kNombres[0]);
    int64_t cantidad = 0;
    for (auto _ : estado) {
        std::ifstream estandar;
        TArchivoEntrada propio;
        std::istream* entrada = &estandar;
        if (estado.range(0) == 0) {
            estandar.open(archivo, std::ios::binary);
        } else {
            propio.abrir(archivo);
            entrada = &propio;
        }
        TTraza traza(*entrada, "la traza", TOpcionesTraza{});
        cantidad = leerTodo(traza);
        if (traza.error()) estado.SkipWithError(traza.error()->c_str());
    }
    estado.SetItemsProcessed(estado.iterations() * cantidad);
}
BENCHMARK(LecturaPorFlujo)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("propio")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The address-file reader alone, request by request (a batch of one each time).
void LectorDeDirecciones(benchmark::State& estado) {
    const std::string archivo = ruta(kNombres[0]);
    int64_t cantidad = 0;
    for (auto _ : estado) {
        std::ifstream entrada(archivo, std::ios::binary);
        TLectorPedidos lector(entrada);
        int64_t suma = 0;
        cantidad = 0;
        for (TPedido p; lector.siguiente(p);) {
            ++cantidad;
            suma += p.direccion;
        }
        benchmark::DoNotOptimize(suma);
    }
    estado.SetItemsProcessed(estado.iterations() * cantidad);
}
BENCHMARK(LectorDeDirecciones)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The address-file reader alone, in batches, as the trace path calls it.
void LoteDeDirecciones(benchmark::State& estado) {
    const std::string archivo = ruta(kNombres[0]);
    int64_t cantidad = 0;
    for (auto _ : estado) {
        std::ifstream entrada(archivo, std::ios::binary);
        TLectorPedidos lector(entrada);
        cantidad = leerTodo(lector);
    }
    estado.SetItemsProcessed(estado.iterations() * cantidad);
}
BENCHMARK(LoteDeDirecciones)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}  // namespace
}  // namespace piramide
