// TGrabacionCorrida: what each request of a long run did, kept as it goes so that its plots can
// be drawn afterwards: the cycles it took and, for each level with entries (the two L1 caches,
// L2 and the RAM's page table), how many times it was accessed and how many of those hit. Eight
// bytes a request: ten million requests take 80 MB.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "simulacion/Simulador.h"

namespace piramide {

// The levels recorded, in the order of Nivel: code cache, data cache, L2, RAM.
inline constexpr size_t kNivelesGrabados = 4;

// One request. A level's byte holds its accesses in the upper four bits and its hits in the
// lower four; a request makes at most a few accesses per level, and more than 15 are kept as 15.
struct TPedidoGrabado {
    uint32_t ciclos = 0;  // more than 2^32 - 1 are kept as that
    std::array<uint8_t, kNivelesGrabados> niveles{};

    int accesos(size_t nivel) const { return niveles[nivel] >> 4; }
    int aciertos(size_t nivel) const { return niveles[nivel] & 0x0f; }
    static uint8_t empaquetar(int64_t accesos, int64_t aciertos);
};

// The misses of one cache by cause, over the run.
struct TFallosPorCausa {
    int64_t obligatorios = 0;
    int64_t capacidad = 0;
    int64_t conflicto = 0;
};

class TGrabacionCorrida {
  public:
    TGrabacionCorrida() = default;
    // The counts of simulador now are the run's start: what follows is measured from them.
    explicit TGrabacionCorrida(const TSimulador& simulador);

    void reservar(size_t cantidad) { pedidos_.reserve(cantidad); }
    // A request just processed on simulador, of ciclos cycles: its accesses and hits are what
    // the counts grew by since the previous one (or the start).
    void agregar(int64_t ciclos, const TSimulador& simulador);
    // A request already in numbers (tests, or a recording read back).
    void agregar(const TPedidoGrabado& pedido) { pedidos_.push_back(pedido); }
    // The misses of the three caches by cause, from the start to simulador's counts now.
    void terminar(const TSimulador& simulador);

    const std::vector<TPedidoGrabado>& pedidos() const { return pedidos_; }
    size_t cantidad() const { return pedidos_.size(); }
    // Code cache, data cache, L2; zero until terminar().
    const std::array<TFallosPorCausa, kCantCaches>& fallosPorCausa() const { return causas_; }

  private:
    std::vector<TPedidoGrabado> pedidos_;
    std::array<int64_t, kNivelesGrabados> accesos_{};  // the counts after the last request
    std::array<int64_t, kNivelesGrabados> aciertos_{};
    std::array<TFallosPorCausa, kCantCaches> inicio_{};
    std::array<TFallosPorCausa, kCantCaches> causas_{};
};

}  // namespace piramide
