// The engine: single requests through the start-up hierarchy, the longest timelines (page
// write-backs of 4095 and of about 33.5 million events), and request streams counted without a
// timeline against the same streams built into timelines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Configuraciones.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// The three measures that only the compact timeline and the counting path offer. Built with
// PIRAMIDE_ANTES against the engine that stored every event (bench/comparar), they fall back on
// what that one has: one stretch per event, the events' own bytes (a lower bound: the heap of
// their texts and the vector's spare room are left out) and the cycles of the full timeline.
#ifdef PIRAMIDE_ANTES
int64_t tramosDe(const TLineaTiempo& t) { return t.cantidad(); }
double memoriaDe(const TLineaTiempo& t) {
    return static_cast<double>(t.cantidad()) * sizeof(TDescriptor);
}
int64_t ciclosDelPedido(TSimulador& sim, int32_t tipo, int32_t direccion) {
    return sim.SimularPedido(tipo, direccion).totalCiclos();
}
#else
int64_t tramosDe(const TLineaTiempo& t) { return t.tramos(); }
double memoriaDe(const TLineaTiempo& t) { return static_cast<double>(t.memoriaOcupada()); }
int64_t ciclosDelPedido(TSimulador& sim, int32_t tipo, int32_t direccion) {
    return sim.SimularPedidoCiclos(tipo, direccion);
}
#endif

void LecturaDeCodigoQueFalla(benchmark::State& estado) {
    TSimulador sim(jerarquiaDeInicio());
    const int32_t pagina = sim.ram().tamBloqueVirtual();
    int32_t direccion = 0;
    for (auto _ : estado) {
        TLineaTiempo t = sim.SimularPedido(1, direccion);
        benchmark::DoNotOptimize(t.totalCiclos());
        direccion += pagina;
        if (direccion < 0 || direccion >= sim.rangoDirecciones()) direccion = 0;
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LecturaDeCodigoQueFalla);

void LecturaDeCodigoQueAcierta(benchmark::State& estado) {
    TSimulador sim(jerarquiaDeInicio());
    sim.SimularPedido(1, 0);
    for (auto _ : estado) {
        TLineaTiempo t = sim.SimularPedido(1, 1);
        benchmark::DoNotOptimize(t.totalCiclos());
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LecturaDeCodigoQueAcierta);

// The first request after start-up: a code read at 0 that misses everywhere, 44 events.
void PrimeraLecturaDeCodigo(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        auto sim = std::make_unique<TSimulador>(jerarquiaDeInicio());
        estado.ResumeTiming();
        TLineaTiempo t = sim->SimularPedido(1, 0);
        benchmark::DoNotOptimize(t.totalCiclos());
        estado.PauseTiming();
        estado.counters["eventos"] = static_cast<double>(t.cantidad());
        estado.counters["tramos"] = static_cast<double>(tramosDe(t));
        estado.counters["bytes"] = memoriaDe(t);
        t = TLineaTiempo();
        sim.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(PrimeraLecturaDeCodigo);

// The longest default timeline: a read that evicts a written page, 4095 write-back events.
void LecturaQueVuelcaUnaPagina(benchmark::State& estado) {
    DefinicionJerarquia d = jerarquiaDeInicio();
    d.ram.tamanio = 2 * d.ram.tamBloqueVirtual;
    TSimulador sim(d);
    const int32_t pagina = d.ram.tamBloqueVirtual;
    int32_t siguiente = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        sim.SimularEscrituraN3(siguiente);  // the page about to be evicted is modified
        sim.SimularLecturaN3(siguiente + pagina);
        estado.ResumeTiming();
        TLineaTiempo t = sim.SimularLecturaN3(siguiente + 2 * pagina);
        benchmark::DoNotOptimize(t.cantidad());
        siguiente += 3 * pagina;
        if (siguiente > sim.rangoDirecciones() - 3 * pagina) siguiente = 0;
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LecturaQueVuelcaUnaPagina);

// RAM and page of 16777216 words with a 1-word disk bus: a data write at 0 modifies the only
// page, then a code read at 16777216 evicts it and writes it back in 33554431 events.
void VolcadoDePaginaDeMillones(benchmark::State& estado) {
    DefinicionJerarquia d = jerarquiaDeInicio();
    d.ram.tamanio = 16777216;
    d.ram.tamBloqueVirtual = 16777216;
    d.disco.anchoBus = 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto sim = std::make_unique<TSimulador>(d);
        sim->SimularPedido(3, 0);
        estado.ResumeTiming();
        TLineaTiempo t = sim->SimularPedido(1, 16777216);
        benchmark::DoNotOptimize(t.totalCiclos());
        estado.PauseTiming();
        estado.counters["eventos"] = static_cast<double>(t.cantidad());
        estado.counters["tramos"] = static_cast<double>(tramosDe(t));
        estado.counters["bytes"] = memoriaDe(t);
        estado.counters["ciclos"] = static_cast<double>(t.totalCiclos());
        t = TLineaTiempo();
        sim.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(VolcadoDePaginaDeMillones)->Unit(benchmark::kMillisecond);

struct Pedido {
    int32_t tipo;
    int32_t direccion;
};

// A program-like stream, generated in memory so no file is read: loops of code fetched word by
// word, each fourth fetch with a data read sweeping an array and each tenth with a write; about
// 70 % code reads, 20 % data reads and 10 % writes.
std::vector<Pedido> flujoDePrograma(size_t cantidad) {
    std::vector<Pedido> flujo;
    flujo.reserve(cantidad);
    uint32_t azar = 12345;
    const auto siguiente = [&azar](uint32_t n) {
        azar = azar * 1664525u + 1013904223u;
        return static_cast<int32_t>((static_cast<uint64_t>(azar) * n) >> 32);
    };
    while (flujo.size() < cantidad) {
        const int32_t codigo = 524288 + siguiente(16384);
        const int32_t cuerpo = 16 + siguiente(48);
        const int32_t datos = 4194304 + 8 * siguiente(262144);
        const int32_t vueltas = 4 + siguiente(64);
        int32_t indice = 0;
        for (int32_t v = 0; v < vueltas && flujo.size() < cantidad; ++v) {
            for (int32_t i = 0; i < cuerpo && flujo.size() < cantidad; ++i) {
                flujo.push_back({1, codigo + i});
                if (i % 4 == 1) flujo.push_back({2, datos + indice++});
                if (i % 10 == 7) flujo.push_back({3, datos + 65536 + indice});
            }
        }
    }
    flujo.resize(cantidad);
    return flujo;
}

// Requests per second of the batch path: only cycles summed, nothing stored.
void PedidosContados(benchmark::State& estado) {
    const std::vector<Pedido> flujo = flujoDePrograma(1 << 20);
    TSimulador sim(configuracionDeMedida(estado.range(0)));
    size_t i = 0;
    int64_t total = 0;
    for (auto _ : estado) {
        const Pedido& p = flujo[i];
        total += ciclosDelPedido(sim, p.tipo, p.direccion);
        if (++i == flujo.size()) i = 0;
    }
    benchmark::DoNotOptimize(total);
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(PedidosContados)->Arg(0)->Arg(1)->ArgName("asociativa");

// The same streams, each request built into its timeline, as the window does.
void PedidosConLineaDeTiempo(benchmark::State& estado) {
    const std::vector<Pedido> flujo = flujoDePrograma(1 << 20);
    TSimulador sim(configuracionDeMedida(estado.range(0)));
    size_t i = 0;
    for (auto _ : estado) {
        const Pedido& p = flujo[i];
        TLineaTiempo t = sim.SimularPedido(p.tipo, p.direccion);
        benchmark::DoNotOptimize(t.totalCiclos());
        if (++i == flujo.size()) i = 0;
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(PedidosConLineaDeTiempo)->Arg(0)->Arg(1)->ArgName("asociativa");

}  // namespace
}  // namespace piramide
