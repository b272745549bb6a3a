/*
 * Moves a position along one timeline, by steps or straight to a cycle or event. cicloActual_ and
 * ciclosRestantes_ change by opposite amounts, so their sum stays the total, and ubicar() then
 * derives the event from the new cycle. The returned TResultadoPaso tells the caller what to show.
 */
#include "simulacion/Recorrido.h"

#include <algorithm>

namespace piramide {

int64_t sumarCiclos(const TLineaTiempo* descriptores) {
    return descriptores == nullptr ? 0 : descriptores->totalCiclos();
}

TRecorrido::TRecorrido(const TLineaTiempo* descriptores)
    : descriptores_(descriptores), ciclosRestantes_(sumarCiclos(descriptores)) {}

void TRecorrido::ubicar() {
    // Needs a timeline: a null one has a total of 0, so the movers stop before they get here.
    const TUbicacion u = descriptores_->ubicarCiclo(cicloActual_);
    indiceEvento_ = u.evento;
    cicloEvento_ = u.cicloEvento;
}

TResultadoPaso TRecorrido::avanzar(int64_t n) {
    TResultadoPaso resultado;
    if (n <= 0) return resultado;
    resultado.aviso = n > kCiclosSinAviso;
    // With 3 cycles left and n = 5, pasos is 3: the position reaches the end, but finalizado is
    // set instead of pinta.
    const int64_t pasos = std::min(n, ciclosRestantes_);
    if (pasos > 0) {
        cicloActual_ += pasos;
        ciclosRestantes_ -= pasos;
        ubicar();
        resultado.paso = true;
    }
    if (pasos == n) {
        resultado.pinta = true;
        resultado.evento = indiceEvento_;
    } else {
        resultado.finalizado = true;
    }
    return resultado;
}

TResultadoPaso TRecorrido::retroceder(int64_t n) {
    TResultadoPaso resultado;
    if (n <= 0) return resultado;
    resultado.aviso = n > kCiclosSinAviso;
    // The lowest position is the first cycle of the first event; before any step there is none.
    const int64_t pasos = std::min(n, std::max<int64_t>(0, cicloActual_ - 1));
    if (pasos > 0) {
        cicloActual_ -= pasos;
        ciclosRestantes_ += pasos;
        ubicar();
        resultado.paso = true;
        if (pasos == n) {
            resultado.pinta = true;
            resultado.evento = indiceEvento_;
        }
    }
    return resultado;
}

TResultadoPaso TRecorrido::irACiclo(int64_t ciclo) {
    TResultadoPaso resultado;
    if (ciclo < 1 || ciclo > totalCiclos()) return resultado;
    // Must come before cicloActual_ changes, because totalCiclos() adds both counters. Going from
    // cycle 2 of 10 to 7 leaves 10 - 7 = 3; in the other order the total would read 15.
    ciclosRestantes_ = totalCiclos() - ciclo;
    cicloActual_ = ciclo;
    ubicar();
    // Even on the cycle already reached: the diagram is shown afresh, as after any step.
    resultado.paso = true;
    resultado.pinta = true;
    resultado.evento = indiceEvento_;
    return resultado;
}

TResultadoPaso TRecorrido::irAEvento(int64_t indice) {
    if (descriptores_ == nullptr || indice < 0 || indice >= descriptores_->cantidad()) return {};
    return irACiclo(descriptores_->ciclosAntes(indice) + 1);
}

}  // namespace piramide
