/*
 * Works out the disk's transfer speed and its costs in whole cycles, refusing costs that would not
 * fit 32-bit counts.
 */
#include "modelo/CiclosAcceso.h"

#include <limits>

#include "modelo/Aritmetica.h"
#include "modelo/TextoNumero.h"

namespace piramide {

double velocidadDisco(int32_t tamSector, int32_t sectoresPorPista, int32_t rpm,
                      int32_t frecuencia) {
    if (frecuencia == 0) return 0.0;
    // The product wraps at 32 bits before the division, so a large one can turn negative.
    const int32_t bytesPorMinuto = mul32(mul32(tamSector, sectoresPorPista), rpm);
    return bytesPorMinuto / 60.0 / frecuencia;
}

std::optional<CiclosDisco> ciclosDisco(int32_t rpm, int32_t frecuencia, int64_t bytesPagina,
                                       double velocidad) {
    constexpr int64_t kMaximo = std::numeric_limits<int32_t>::max();
    // At 6000 rpm and a frecuencia of 1000000, half a revolution takes 5000 cycles.
    const double latencia = frecuencia * 0.5 / (rpm / 60.0);
    const double transferencia = static_cast<double>(bytesPagina) / velocidad;
    // Each real is bounded before its conversion, which keeps the 64-bit sums below from
    // overflowing.
    if (latencia > static_cast<double>(kMaximo) || transferencia > static_cast<double>(kMaximo)) {
        return std::nullopt;
    }
    const int64_t ciclosLatencia = parteEntera(latencia);
    const int64_t ciclosTransferencia = parteEntera(transferencia);
    if (ciclosLatencia + ciclosTransferencia > kMaximo || 2 * ciclosTransferencia > kMaximo) {
        return std::nullopt;
    }
    return CiclosDisco{static_cast<int32_t>(ciclosLatencia),
                       static_cast<int32_t>(ciclosTransferencia)};
}

}  // namespace piramide
