#include "simulacion/LineaTiempo.h"

#include <iterator>

namespace piramide {

void TLineaTiempo::agregar(TDescriptor evento) {
    if (evento.ciclos <= 0) return;
    total_ += evento.ciclos;
    eventos_.push_back(std::move(evento));
}

void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente) {
    if (destino.eventos_.empty()) {
        destino.eventos_ = std::move(fuente.eventos_);
    } else {
        destino.eventos_.insert(destino.eventos_.end(),
                                std::make_move_iterator(fuente.eventos_.begin()),
                                std::make_move_iterator(fuente.eventos_.end()));
    }
    destino.total_ += fuente.total_;
    fuente.eventos_.clear();
    fuente.total_ = 0;
}

}  // namespace piramide
