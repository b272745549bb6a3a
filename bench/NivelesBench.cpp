// Per-access cost of a level against the number of resident blocks or pages: a fully associative
// LRU cache and a 4-way set-associative LRU cache of 8 and of 65536 lines, and a page table of 8,
// 65536 and 1048576 pages. Each level is
// filled with blocks 0 .. n-1, then driven by one of two seeded streams of reads and writes (one
// write in four), the same stream for every size of a level:
//  - uniforme: blocks drawn uniformly over 1.5 times the capacity, so about two accesses in three
//    hit and the rest miss and evict. At the large sizes every access lands on a random spot of a
//    structure of tens of megabytes, so the figure adds the host's memory latency (several
//    dependent misses of the host's caches per access) to the level's own work.
//  - localidad: like a loop over a few variables that walks an array. Two accesses in three go to
//    a hot set of 4 blocks, in turn, and hit; every third goes to the next block of a sweep over
//    blocks 2m .. 4m-1 (m the level's largest size, so no fill placed them), which misses and
//    evicts the least recently used block, and wraps, coming back to a block long after it left.
//    Hits and misses are then the same at every size, and the ratio between sizes is the cost of
//    the level's bookkeeping.
// The filled levels are built once per stream and size and kept, since a level that scans on
// every access takes minutes to fill at the large sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "modelo/Catalogo.h"
#include "modelo/Definiciones.h"
#include "modelo/Memorias.h"

namespace piramide {
namespace {

enum class Patron { Uniforme, Localidad };

constexpr uint64_t kSemillaFlujo = 20240601;
constexpr int32_t kCalientes = 4;  // blocks of the hot set: 0 .. 3, placed by the fill

// The blocks and kinds of the accesses, from a cheap generator of its own, so the shared source
// of the levels is not disturbed.
class Flujo {
  public:
    // mayor: the level's largest size, which fixes the sweep for all its sizes.
    Flujo(Patron patron, int32_t capacidad, int32_t mayor)
        : patron_(patron),
          conjuntoDeTrabajo_(static_cast<uint32_t>(capacidad) * 3 / 2),
          desde_(2 * mayor),
          hasta_(4 * mayor),
          barrido_(desde_) {}

    int32_t SiguienteBloque() {
        if (patron_ == Patron::Uniforme) return Hasta(conjuntoDeTrabajo_);
        if (++paso_ < 3) {
            caliente_ = (caliente_ + 1) % kCalientes;
            return caliente_;
        }
        paso_ = 0;
        const int32_t bloque = barrido_;
        if (++barrido_ == hasta_) barrido_ = desde_;
        return bloque;
    }

    bool EsEscritura() { return (Siguiente() & 3u) == 0; }

  private:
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

    Patron patron_;
    uint64_t estado_ = kSemillaFlujo;
    uint32_t conjuntoDeTrabajo_;
    int32_t desde_;
    int32_t hasta_;
    int32_t barrido_;
    int32_t paso_ = 0;
    int32_t caliente_ = 0;
};

template <typename Nivel>
struct NivelLleno {
    std::unique_ptr<Nivel> nivel;
    Flujo flujo;
};

// The level of tamanio blocks that patron drives, built by crear and filled the first time. The
// filled levels are kept by the type of crear: each kind of level passes a lambda of its own.
template <typename Nivel, typename Crear, typename Direccion>
NivelLleno<Nivel>& Lleno(Patron patron, int32_t tamanio, int32_t mayor, Crear crear,
                         Direccion direccionDe) {
    static std::map<std::pair<Patron, int32_t>, NivelLleno<Nivel>> hechos;
    const auto clave = std::make_pair(patron, tamanio);
    auto posicion = hechos.find(clave);
    if (posicion == hechos.end()) {
        NivelLleno<Nivel> lleno{crear(tamanio), Flujo(patron, tamanio, mayor)};
        for (int32_t bloque = 0; bloque < tamanio; ++bloque) lleno.nivel->Leer(direccionDe(bloque));
        posicion = hechos.emplace(clave, std::move(lleno)).first;
    }
    return posicion->second;
}

template <typename Nivel, typename Direccion>
void Recorrer(benchmark::State& estado, NivelLleno<Nivel>& lleno, Direccion direccionDe) {
    Nivel& nivel = *lleno.nivel;
    Flujo& flujo = lleno.flujo;
    int64_t aciertos = 0;
    for (auto _ : estado) {
        const int32_t direccion = direccionDe(flujo.SiguienteBloque());
        const TInforme informe =
            flujo.EsEscritura() ? nivel.Escribir(direccion) : nivel.Leer(direccion);
        aciertos += informe.acierto;
        benchmark::DoNotOptimize(informe);
    }
    estado.counters["aciertos"] =
        benchmark::Counter(static_cast<double>(aciertos), benchmark::Counter::kAvgIterations);
}

constexpr int32_t kBloque = 4;
constexpr int32_t kMayorCache = 65536;
constexpr int32_t kMayorTabla = 1048576;

std::unique_ptr<TCache> CacheLRU(Organizacion tipo, int32_t lineas) {
    DefinicionCache definicion;
    definicion.tipo = tipo;
    definicion.vias = 4;
    definicion.tamanio = lineas * kBloque;
    definicion.tamBloque = kBloque;
    definicion.velocidad = 2;
    definicion.reemplazo = PoliticaReemplazo::LRU;
    definicion.escritAcierto = EscrituraAcierto::Postescritura;
    definicion.escritFallo = EscrituraFallo::Ubicacion;
    return CrearCache(definicion);
}

std::unique_ptr<TCache> CacheTotal(int32_t lineas) {
    return CacheLRU(Organizacion::AsociativaTotal, lineas);
}

std::unique_ptr<TCache> CacheConjuntos(int32_t lineas) {
    return CacheLRU(Organizacion::AsociativaConjuntos, lineas);
}

int32_t DireccionEnCache(int32_t bloque) { return bloque * kBloque + 1; }

// One-word pages, so the table holds as many pages as the memory has words.
std::unique_ptr<TRAM> MemoriaDePaginas(int32_t paginas) {
    DefinicionRAM definicion;
    definicion.tamanio = paginas;
    definicion.tamBloqueVirtual = 1;
    definicion.ciclosDireccion = 1;
    definicion.ciclosLecturaDatos = 3;
    definicion.ciclosEnvio = 1;
    definicion.tipoRAM = TipoRAM::Simple;
    definicion.anchoBus = BusRAM::UnBloque;
    return std::make_unique<TRAM>(definicion, 8);
}

int32_t DireccionDePagina(int32_t pagina) { return pagina; }

void CacheTotalLRU(benchmark::State& estado, Patron patron) {
    const auto lineas = static_cast<int32_t>(estado.range(0));
    const auto crear = [](int32_t n) { return CacheTotal(n); };
    Recorrer(estado, Lleno<TCache>(patron, lineas, kMayorCache, crear, DireccionEnCache),
             DireccionEnCache);
}
BENCHMARK_CAPTURE(CacheTotalLRU, uniforme, Patron::Uniforme)->Arg(8)->Arg(kMayorCache);
BENCHMARK_CAPTURE(CacheTotalLRU, localidad, Patron::Localidad)->Arg(8)->Arg(kMayorCache);

void CacheConjuntosLRU(benchmark::State& estado, Patron patron) {
    const auto lineas = static_cast<int32_t>(estado.range(0));
    const auto crear = [](int32_t n) { return CacheConjuntos(n); };
    Recorrer(estado, Lleno<TCache>(patron, lineas, kMayorCache, crear, DireccionEnCache),
             DireccionEnCache);
}
BENCHMARK_CAPTURE(CacheConjuntosLRU, uniforme, Patron::Uniforme)->Arg(8)->Arg(kMayorCache);
BENCHMARK_CAPTURE(CacheConjuntosLRU, localidad, Patron::Localidad)->Arg(8)->Arg(kMayorCache);

void TablaDePaginas(benchmark::State& estado, Patron patron) {
    const auto paginas = static_cast<int32_t>(estado.range(0));
    Recorrer(estado, Lleno<TRAM>(patron, paginas, kMayorTabla, MemoriaDePaginas, DireccionDePagina),
             DireccionDePagina);
}
BENCHMARK_CAPTURE(TablaDePaginas, uniforme, Patron::Uniforme)->Arg(8)->Arg(65536)->Arg(kMayorTabla);
BENCHMARK_CAPTURE(TablaDePaginas, localidad, Patron::Localidad)
    ->Arg(8)
    ->Arg(65536)
    ->Arg(kMayorTabla);

}  // namespace
}  // namespace piramide
