/*
 * Adds up a request's cycles by level, taking each stretch's cost as the difference between two
 * cumulative cycle counts.
 */
#include "simulacion/CiclosPorNivel.h"

#include <algorithm>

namespace piramide {

std::vector<TCiclosNivel> ciclosPorNivel(const TLineaTiempo& linea) {
    std::vector<TCiclosNivel> reparto;
    for (int64_t k = 0; k < linea.tramos(); ++k) {
        const TTramoEventos t = linea.tramo(k);
        // One past the stretch's last event: starting at 4 with 3 repetitions of 2 events gives
        // 10, so events 4 to 9 are covered.
        const int64_t fin = t.primerEvento + t.repeticiones * t.eventosGrupo;
        const int64_t ciclos = linea.ciclosAntes(fin) - linea.ciclosAntes(t.primerEvento);
        // The name is written once per stretch, from its first event.
        std::string nivel = linea.evento(t.primerEvento).nivel;
        const auto it = std::find_if(reparto.begin(), reparto.end(),
                                     [&nivel](const TCiclosNivel& c) { return c.nivel == nivel; });
        if (it == reparto.end()) {
            // The name can be moved only now, since the search above compares against it.
            reparto.push_back({std::move(nivel), ciclos});
        } else {
            it->ciclos += ciclos;
        }
    }
    return reparto;
}

}  // namespace piramide
