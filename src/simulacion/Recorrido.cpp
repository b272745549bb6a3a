#include "simulacion/Recorrido.h"

#include <algorithm>

namespace piramide {

int64_t sumarCiclos(const TLineaTiempo* descriptores) {
    return descriptores == nullptr ? 0 : descriptores->totalCiclos();
}

TRecorrido::TRecorrido(const TLineaTiempo* descriptores) : descriptores_(descriptores) {
    acumulados_.push_back(0);
    if (descriptores_ != nullptr) {
        const int64_t cantidad = descriptores_->cantidad();
        acumulados_.reserve(static_cast<size_t>(cantidad) + 1);
        for (int64_t i = 0; i < cantidad; ++i)
            acumulados_.push_back(acumulados_.back() + descriptores_->evento(i).ciclos);
    }
    ciclosRestantes_ = acumulados_.back();
}

void TRecorrido::ubicar() {
    // The event holding cycle c is the last one whose running total before it is below c.
    const auto fin = std::lower_bound(acumulados_.begin(), acumulados_.end(), cicloActual_);
    indiceEvento_ = (fin - acumulados_.begin()) - 1;
    cicloEvento_ = cicloActual_ - acumulados_[static_cast<size_t>(indiceEvento_)];
}

TResultadoPaso TRecorrido::avanzar(int64_t n) {
    TResultadoPaso resultado;
    if (n <= 0) return resultado;
    resultado.aviso = n > kCiclosSinAviso;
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

}  // namespace piramide
