// TRecorrido: the stepping position of the stepper over one request's timeline.
// A press of n cycles ends exactly where n single-cycle passes would, but the event reached is
// looked up in the timeline by its cycle, so neither a press nor the construction grows with the
// cycles stepped or the events held.
#pragma once

#include <cstdint>

#include "simulacion/LineaTiempo.h"

namespace piramide {

// Above this many cycles per press the user is warned before the press runs.
inline constexpr int64_t kCiclosSinAviso = 500;

// Texts a stepper writes in the description box (the first two with the warning, the last when a
// forward pass finds no cycles left).
inline constexpr const char* kTextoEspere = "ESPERE............";
inline constexpr const char* kTextoDemora = "Esta operación demorará unos segundos...";
inline constexpr const char* kTextoFinalizada = "ATENCION DEL PEDIDO FINALIZADA";

// What one press did, so the window can repeat what its passes would have shown.
struct TResultadoPaso {
    bool aviso = false;       // more than kCiclosSinAviso cycles asked: warn before stepping
    bool paso = false;        // some pass stepped: the diagram is erased, counters rewritten
    bool pinta = false;       // the last pass stepped: the event at `evento` is painted
    int64_t evento = -1;      // index of the event to paint when `pinta`
    bool finalizado = false;  // a forward pass found no cycles left: "ATENCION ..." shown
};

// Sum of the events' cycles; 0 for an absent or empty timeline.
int64_t sumarCiclos(const TLineaTiempo* descriptores);

class TRecorrido {
  public:
    // The timeline is read, not owned, and must outlive this object; it may be null.
    explicit TRecorrido(const TLineaTiempo* descriptores);

    const TLineaTiempo* descriptores() const { return descriptores_; }
    int64_t indiceEvento() const { return indiceEvento_; }
    int64_t cicloEvento() const { return cicloEvento_; }  // 0 before the first step
    int64_t cicloActual() const { return cicloActual_; }
    int64_t ciclosRestantes() const { return ciclosRestantes_; }
    int64_t totalCiclos() const { return cicloActual_ + ciclosRestantes_; }

    // One press of "Avanzar" with n cycles per press; n <= 0 changes nothing.
    TResultadoPaso avanzar(int64_t n);
    // One press of "Retroceder"; never goes below the first cycle of the first event and does
    // nothing before the first step.
    TResultadoPaso retroceder(int64_t n);
    // Stands on cycle ciclo (1 .. totalCiclos()) as the passes that reach it would: the event
    // holding it is painted. Outside that range nothing changes and nothing is shown.
    TResultadoPaso irACiclo(int64_t ciclo);
    // Stands on the first cycle of event indice; an index without event changes nothing.
    TResultadoPaso irAEvento(int64_t indice);

  private:
    // Places indiceEvento_/cicloEvento_ on the event that holds cycle cicloActual_ (>= 1).
    void ubicar();

    const TLineaTiempo* descriptores_;
    int64_t indiceEvento_ = 0;
    int64_t cicloEvento_ = 0;
    int64_t cicloActual_ = 0;
    int64_t ciclosRestantes_ = 0;
};

}  // namespace piramide
