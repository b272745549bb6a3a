/*
 * Copies a session's counts into a plain record that can outlive the session, and derives the hit
 * rate from them on demand.
 */
#include "barrido/MedidasPunto.h"

#include "sesion/Sesion.h"

namespace piramide {

std::optional<double> TMedidasNivel::tasaAciertos() const {
    // Avoids dividing 0 by 0; 3 hits in 4 accesses give 0.75.
    if (accesos <= 0) return std::nullopt;
    return static_cast<double>(aciertos) / static_cast<double>(accesos);
}

TMedidasPunto medirSesion(const TSesion& sesion) {
    const TSimulador& s = sesion.simulador();
    TMedidasPunto medidas;
    medidas.tiempoMedio = s.tiempoMedio();
    medidas.textoTiempoMedio = sesion.resultados().ETiempoAcceso;
    medidas.pedidos = s.cantPedidos();
    for (size_t i = 0; i < kCantNiveles; ++i) {
        const Nivel nivel = static_cast<Nivel>(i);
        const EstadisticasNivel& e = s.estadisticas(nivel);
        TMedidasNivel& m = medidas.niveles[i];
        m.accesos = e.accesos;
        m.aciertos = e.aciertos;
        m.fallos = e.fallos;
        // Otherwise causas stays nullopt, which tells an unclassified level from a classified
        // cache whose counts are all zero.
        if (s.clasificaFallos() && esCache(nivel))
            m.causas = TCausasFallo{e.fallosObligatorios, e.fallosCapacidad, e.fallosConflicto};
    }
    return medidas;
}

}  // namespace piramide
