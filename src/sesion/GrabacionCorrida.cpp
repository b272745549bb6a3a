/*
 * Records a run by differences: the simulator's counters just accumulate, so what one request did
 * is their value now less the value kept from before. The constructor takes the starting counts,
 * agregar stores a request and moves them forward, and terminar works out the misses by cause for
 * the whole run.
 */
#include "sesion/GrabacionCorrida.h"

#include <algorithm>
#include <limits>

namespace piramide {

namespace {

TFallosPorCausa causasDe(const EstadisticasNivel& e) {
    return {e.fallosObligatorios, e.fallosCapacidad, e.fallosConflicto};
}

}  // namespace

// Two accesses with one hit give 0x21. Clamping comes before the shift, so a large count cannot
// spill into the other half.
uint8_t TPedidoGrabado::empaquetar(int64_t accesos, int64_t aciertos) {
    const auto nibble = [](int64_t n) {
        return static_cast<uint8_t>(std::clamp<int64_t>(n, 0, 15));
    };
    return static_cast<uint8_t>(nibble(accesos) << 4 | nibble(aciertos));
}

TGrabacionCorrida::TGrabacionCorrida(const TSimulador& simulador) {
    for (size_t n = 0; n < kNivelesGrabados; ++n) {
        const EstadisticasNivel& e = simulador.estadisticas(static_cast<Nivel>(n));
        accesos_[n] = e.accesos;
        aciertos_[n] = e.aciertos;
    }
    for (size_t c = 0; c < kCantCaches; ++c) {
        inicio_[c] = causasDe(simulador.estadisticas(static_cast<Nivel>(c)));
    }
}

// Call it once after each request: one skipped would have its accesses added to the next.
void TGrabacionCorrida::agregar(int64_t ciclos, const TSimulador& simulador) {
    TPedidoGrabado pedido;
    pedido.ciclos =
        static_cast<uint32_t>(std::clamp<int64_t>(ciclos, 0, std::numeric_limits<uint32_t>::max()));
    for (size_t n = 0; n < kNivelesGrabados; ++n) {
        const EstadisticasNivel& e = simulador.estadisticas(static_cast<Nivel>(n));
        pedido.niveles[n] =
            TPedidoGrabado::empaquetar(e.accesos - accesos_[n], e.aciertos - aciertos_[n]);
        accesos_[n] = e.accesos;
        aciertos_[n] = e.aciertos;
    }
    pedidos_.push_back(pedido);
}

void TGrabacionCorrida::terminar(const TSimulador& simulador) {
    for (size_t c = 0; c < kCantCaches; ++c) {
        const TFallosPorCausa ahora = causasDe(simulador.estadisticas(static_cast<Nivel>(c)));
        // Measured from inicio_, which does not move, so a later call replaces the figures instead
        // of adding to them.
        causas_[c] = {ahora.obligatorios - inicio_[c].obligatorios,
                      ahora.capacidad - inicio_[c].capacidad,
                      ahora.conflicto - inicio_[c].conflicto};
    }
}

}  // namespace piramide
