// One request through the start-up hierarchy: a code read that misses everywhere (a fresh page
// each time, so the disk and the RAM transfer are built too), and a first-level hit.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "simulacion/Simulador.h"

namespace piramide {
namespace {

void LecturaDeCodigoQueFalla(benchmark::State& estado) {
    TSimulador sim;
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
    TSimulador sim;
    sim.SimularPedido(1, 0);
    for (auto _ : estado) {
        TLineaTiempo t = sim.SimularPedido(1, 1);
        benchmark::DoNotOptimize(t.totalCiclos());
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LecturaDeCodigoQueAcierta);

// The longest default timeline: a read that evicts a written page, 4095 write-back events.
void LecturaQueVuelcaUnaPagina(benchmark::State& estado) {
    DefinicionJerarquia d;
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

}  // namespace
}  // namespace piramide
