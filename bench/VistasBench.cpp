// The contents window's tables over the largest levels it is meant to browse: a direct-mapped
// code cache and a 4-way data cache of 65536 lines each, and a page table of 1048576 frames, all
// full. What a processed request costs the four tables (marks anew and every row repainted, or a
// reset after a new hierarchy), with the cells of the rows in sight read as a view reads them;
// every row of a cache read; the filter of occupied entries; and a table painted in the middle of
// the page table. The hierarchy is built from a configuration that passes validation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PlataformaQt.h"
#include "configuracion/Configuracion.h"
#include "interfaz/inspeccion/ModeloContenido.h"
#include "interfaz/inspeccion/PestanaContenido.h"
#include "sesion/Sesion.h"

namespace piramide {
namespace {

constexpr int kFilasVisibles = 30;  // what a table of the window's size shows at once
constexpr int32_t kLineas = 65536;
constexpr int32_t kPaginas = 1048576;
constexpr int32_t kPalabrasPagina = 16;

TConfiguracion configuracionGrande() {
    TConfiguracion c;
    const auto poner = [&c](const char* campo, const std::string& valor) {
        if (!c.asignar(campo, valor)) std::fprintf(stderr, "campo desconocido: %s\n", campo);
    };
    poner("ECodTamanio", std::to_string(kLineas * 8));
    poner("CDatosTipo", "Asociativa por conjuntos");
    poner("EDatosVias", "4");
    poner("EDatosTamanio", std::to_string(kLineas * 8));
    poner("CDatosPolReemplazo", "LRU");
    poner("CDatosPolEscAcierto", "Post escritura");
    poner("CDatosPolEscFallo", "Ubicación en escritura");
    poner("ERAMTamanio", std::to_string(kPaginas * kPalabrasPagina));
    poner("ERAMTamVirtual", std::to_string(kPalabrasPagina));
    // Sectors of one page (2-byte words), and a disk as large as the memory.
    poner("EDiscoTamSector", std::to_string(kPalabrasPagina * 2));
    poner("EDiscoPistas", "8192");
    return c;
}

// The session with every level full, the window's four tabs over it, and one
// request processed into a timeline, so every table has marks to show.
struct TEscena {
    TEscena() {
        const TConfiguracion configuracion = configuracionGrande();
        const std::vector<std::string> problemas = sesion.VerificarValores(configuracion);
        for (const std::string& p : problemas) std::fprintf(stderr, "%s\n", p.c_str());
        valida = problemas.empty() && sesion.InstanciarObjetos(configuracion).hecho;
        if (!valida) return;
        // Every page, then every line of the two first-level caches.
        for (int32_t pagina = 0; pagina < kPaginas; ++pagina) {
            sesion.ContarPedido(TPedido{1, pagina * kPalabrasPagina});
        }
        for (int32_t bloque = 0; bloque < kLineas; ++bloque) {
            sesion.ContarPedido(TPedido{1, bloque * 8});
            sesion.ContarPedido(TPedido{3, bloque * 8});
        }
        valida = sesion.ProcesarPedido(TPedido{3, 8}).hecho;
        const auto pestana = [this](std::unique_ptr<TModeloContenido> modelo, const char* nombre) {
            auto p = std::make_unique<TPestanaContenido>(
                std::move(modelo), QString::fromUtf8(nombre), QString::fromUtf8(nombre));
            p->resize(800, 600);
            modelos.push_back(&p->modelo());
            return p;
        };
        pestanas[0] = pestana(std::make_unique<TModeloContenido>(sesion, Nivel::CacheCodigo), "Codigo");
        pestanas[1] = pestana(std::make_unique<TModeloContenido>(sesion, Nivel::CacheDatos), "Datos");
        pestanas[2] = pestana(std::make_unique<TModeloContenido>(sesion, Nivel::CacheL2), "L2");
        pestanas[3] = pestana(std::make_unique<TModeloContenido>(sesion, Nivel::RAM), "RAM");
        for (TModeloContenido* m : modelos) m->rearmar();
    }

    // The cells a view reads to paint kFilasVisibles rows from the middle of the level.
    static int64_t leerVisibles(const TModeloContenido& m) {
        int64_t leidas = 0;
        const int primera = std::max(0, m.rowCount() / 2 - kFilasVisibles / 2);
        const int ultima = std::min(m.rowCount(), primera + kFilasVisibles);
        for (int f = primera; f < ultima; ++f) {
            for (int col = 0; col < m.columnCount(); ++col) {
                const QModelIndex i = m.index(f, col);
                for (const int rol : {Qt::DisplayRole, Qt::BackgroundRole, Qt::FontRole,
                                      Qt::ToolTipRole, Qt::TextAlignmentRole}) {
                    benchmark::DoNotOptimize(m.data(i, rol));
                }
                ++leidas;
            }
        }
        return leidas;
    }

    TSesion sesion;
    bool valida = false;
    // The window's tabs, each with its table over its model.
    std::array<std::unique_ptr<TPestanaContenido>, 4> pestanas;
    std::vector<TModeloContenido*> modelos;
};

// After a request: each table's marks anew and its rows repainted, then the rows in sight read.
void RefrescoTrasPedido(benchmark::State& estado, TEscena& escena) {
    int64_t celdas = 0;
    for (auto _ : estado) {
        for (auto& m : escena.modelos) {
            m->actualizarPedido();
            celdas += TEscena::leerVisibles(*m);
        }
    }
    estado.counters["celdas"] =
        benchmark::Counter(static_cast<double>(celdas), benchmark::Counter::kAvgIterations);
}

// After an assembly: each table reset, with its geometry read anew, then the rows in sight.
void ReinicioTrasArmado(benchmark::State& estado, TEscena& escena) {
    for (auto _ : estado) {
        for (auto& m : escena.modelos) {
            m->rearmar();
            benchmark::DoNotOptimize(TEscena::leerVisibles(*m));
        }
    }
}

// Every cell of the 65536 rows of the code cache, as a view scrolled over the whole level would
// read them.
void TodasLasFilasDeLaCache(benchmark::State& estado, TEscena& escena) {
    TModeloContenido& m = *escena.modelos[static_cast<size_t>(estado.range(0))];
    for (auto _ : estado) {
        m.actualizarPedido();
        for (int f = 0; f < m.rowCount(); ++f) {
            for (int col = 0; col < m.columnCount(); ++col) {
                benchmark::DoNotOptimize(m.data(m.index(f, col), Qt::DisplayRole));
            }
        }
    }
    estado.counters["filas"] = m.rowCount();
}

// The filter on and off again over all four tables: one pass over each cache's slots; the page
// table needs none.
void SoloOcupadas(benchmark::State& estado, TEscena& escena) {
    std::array<int, 4> ocupadas{};
    for (auto _ : estado) {
        for (size_t k = 0; k < ocupadas.size(); ++k) {
            escena.modelos[k]->mostrarSoloOcupadas(true);
            ocupadas[k] = escena.modelos[k]->rowCount();
        }
        for (auto& m : escena.modelos) m->mostrarSoloOcupadas(false);
    }
    // The levels are full: the filter keeps every row.
    estado.counters["codigo"] = ocupadas[0];
    estado.counters["datos"] = ocupadas[1];
    estado.counters["L2"] = ocupadas[2];
    estado.counters["marcos"] = ocupadas[3];
}

// A table of the window's size painted in the middle of the page table.
void PintarTablaDePaginas(benchmark::State& estado, TEscena& escena) {
    TPestanaContenido& pestana = *escena.pestanas[3];
    QTableView& vista = *pestana.tabla();
    pestana.show();
    vista.scrollTo(escena.modelos[3]->index(kPaginas / 2, 0), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    for (auto _ : estado) {
        escena.modelos[3]->actualizarPedido();
        vista.viewport()->repaint();
    }
    pestana.hide();
}

void registrar(TEscena& escena) {
    const auto con = [&escena](void (*medida)(benchmark::State&, TEscena&)) {
        return [medida, &escena](benchmark::State& estado) {
            if (!escena.valida) {
                estado.SkipWithError("la jerarquía no se pudo armar");
                return;
            }
            medida(estado, escena);
        };
    };
    benchmark::RegisterBenchmark("RefrescoTrasPedido", con(RefrescoTrasPedido))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReinicioTrasArmado", con(ReinicioTrasArmado))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TodasLasFilasDeLaCache", con(TodasLasFilasDeLaCache))
        ->ArgName("nivel")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SoloOcupadas", con(SoloOcupadas))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PintarTablaDePaginas", con(PintarTablaDePaginas))
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace piramide

int main(int argc, char* argv[]) {
    using namespace piramide;
    prepararPlataforma();
    QApplication aplicacion(argc, argv);
    TEscena escena;
    registrar(escena);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
