// TCuentaCiclos: the engine's other destination. It takes the same events a timeline takes but
// keeps only their number and their cycles, so a batch run needs no storage and no text.
#pragma once

#include <cstdint>

#include "simulacion/Descripciones.h"
#include "simulacion/Serie.h"

namespace piramide {

class TCuentaCiclos {
  public:
    void agregar(const TSello&, Descripcion, int32_t, int32_t ciclos, int64_t = 0, int64_t = 0,
                 int32_t = 0) {
        // Phases of 0 or fewer cycles are left out, as the timeline leaves them out.
        if (ciclos <= 0) return;
        ciclos_ += ciclos;
        ++eventos_;
    }
    void agregar(const TSello&, const TSerie& serie) {
        ciclos_ += serie.ciclos();
        eventos_ += serie.eventos();
    }

    // What another count took, as if its events had come here.
    void sumar(const TCuentaCiclos& otra) {
        ciclos_ += otra.ciclos_;
        eventos_ += otra.eventos_;
    }

    int64_t ciclos() const { return ciclos_; }
    int64_t eventos() const { return eventos_; }

  private:
    int64_t ciclos_ = 0;
    int64_t eventos_ = 0;
};

}  // namespace piramide
