// TLineaTiempo: the ordered events of one request, with their total duration.
// Users see only a count, the event at an index and the total, so the storage can change freely.
#pragma once

#include <cstdint>
#include <vector>

#include "simulacion/Descriptor.h"

namespace piramide {

class TLineaTiempo {
public:
    // Records the event unless it lasts 0 or fewer cycles: such phases are left out.
    void agregar(TDescriptor evento);

    int64_t cantidad() const { return static_cast<int64_t>(eventos_.size()); }
    TDescriptor evento(int64_t indice) const { return eventos_[static_cast<size_t>(indice)]; }
    int64_t totalCiclos() const { return total_; }
    bool vacia() const { return eventos_.empty(); }

    // Appends every event of fuente, in order; fuente is left empty.
    friend void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente);

private:
    std::vector<TDescriptor> eventos_;
    int64_t total_ = 0;
};

void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente);

}  // namespace piramide
