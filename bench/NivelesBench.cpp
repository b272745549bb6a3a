// Per-access cost of a level against the number of resident blocks or pages: a fully associative
// LRU cache of 8 and of 65536 lines, and a page table of 8 and of 1048576 pages. Each level is
// filled first, then driven by a seeded stream of reads and writes drawn uniformly over a working
// set of 1.5 times its capacity, so about two accesses in three hit and the rest miss and evict.
// The filled levels are built once per size and kept, since a level that scans on every access
// takes minutes to fill at the large sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>

#include "modelo/Catalogo.h"
#include "modelo/Definiciones.h"
#include "modelo/Memorias.h"

namespace piramide {
namespace {

// A cheap generator of its own, so the shared source of the levels is not disturbed.
class Flujo {
  public:
    explicit Flujo(uint64_t semillaInicial) : estado_(semillaInicial) {}

    uint32_t Siguiente() {
        estado_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = estado_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>(z ^ (z >> 31));
    }

    // Uniform in 0 .. n-1.
    int32_t Hasta(uint32_t n) {
        return static_cast<int32_t>((static_cast<uint64_t>(Siguiente()) * n) >> 32);
    }

  private:
    uint64_t estado_;
};

constexpr uint64_t kSemillaFlujo = 20240601;

// One write in four.
bool EsEscritura(Flujo& flujo) { return (flujo.Siguiente() & 3u) == 0; }

struct CacheLlena {
    std::unique_ptr<TCache> cache;
    Flujo flujo{kSemillaFlujo};
};

constexpr int32_t kBloque = 4;

CacheLlena& CacheTotalLlena(int32_t lineas) {
    static std::map<int32_t, CacheLlena> hechas;
    auto [posicion, nueva] = hechas.try_emplace(lineas);
    if (nueva) {
        DefinicionCache definicion;
        definicion.tipo = "Asociativa total";
        definicion.tamanio = lineas * kBloque;
        definicion.tamBloque = kBloque;
        definicion.reemplazo = "LRU";
        definicion.escritAcierto = "Post escritura";
        definicion.escritFallo = "Ubicación en escritura";
        posicion->second.cache = CrearCache(definicion);
        for (int32_t bloque = 0; bloque < lineas; ++bloque) {
            posicion->second.cache->Leer(bloque * kBloque);
        }
    }
    return posicion->second;
}

void CacheTotalLRU(benchmark::State& estado) {
    const auto lineas = static_cast<int32_t>(estado.range(0));
    CacheLlena& llena = CacheTotalLlena(lineas);
    TCache& cache = *llena.cache;
    Flujo& flujo = llena.flujo;
    const uint32_t conjuntoDeTrabajo = static_cast<uint32_t>(lineas) * 3 / 2;
    int64_t aciertos = 0;
    for (auto _ : estado) {
        const int32_t direccion = flujo.Hasta(conjuntoDeTrabajo) * kBloque + 1;
        const TInforme informe =
            EsEscritura(flujo) ? cache.Escribir(direccion) : cache.Leer(direccion);
        aciertos += informe.acierto;
        benchmark::DoNotOptimize(informe);
    }
    estado.counters["aciertos"] =
        benchmark::Counter(static_cast<double>(aciertos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CacheTotalLRU)->Arg(8)->Arg(65536);

struct MemoriaLlena {
    std::unique_ptr<TRAM> ram;
    Flujo flujo{kSemillaFlujo};
};

// One-word pages, so the table holds as many pages as the memory has words.
MemoriaLlena& MemoriaConPaginas(int32_t paginas) {
    static std::map<int32_t, MemoriaLlena> hechas;
    auto [posicion, nueva] = hechas.try_emplace(paginas);
    if (nueva) {
        DefinicionRAM definicion;
        definicion.tamanio = paginas;
        definicion.tamBloqueVirtual = 1;
        posicion->second.ram = std::make_unique<TRAM>(definicion, 8);
        for (int32_t pagina = 0; pagina < paginas; ++pagina) posicion->second.ram->Leer(pagina);
    }
    return posicion->second;
}

void TablaDePaginas(benchmark::State& estado) {
    const auto paginas = static_cast<int32_t>(estado.range(0));
    MemoriaLlena& llena = MemoriaConPaginas(paginas);
    TRAM& ram = *llena.ram;
    Flujo& flujo = llena.flujo;
    const uint32_t conjuntoDeTrabajo = static_cast<uint32_t>(paginas) * 3 / 2;
    int64_t aciertos = 0;
    for (auto _ : estado) {
        const int32_t direccion = flujo.Hasta(conjuntoDeTrabajo);
        const TInforme informe = EsEscritura(flujo) ? ram.Escribir(direccion) : ram.Leer(direccion);
        aciertos += informe.acierto;
        benchmark::DoNotOptimize(informe);
    }
    estado.counters["aciertos"] =
        benchmark::Counter(static_cast<double>(aciertos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TablaDePaginas)->Arg(8)->Arg(1048576);

}  // namespace
}  // namespace piramide
