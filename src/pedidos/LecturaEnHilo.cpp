#include "pedidos/LecturaEnHilo.h"

#include <span>
#include <utility>

namespace piramide {

TLecturaEnHilo::TLecturaEnHilo(std::unique_ptr<TLectorTraza> lector, size_t pedidosPorBloque)
    : lector_(std::move(lector)) {
    for (TBloque& b : bloques_) b.pedidos.resize(pedidosPorBloque < 1 ? 1 : pedidosPorBloque);
    hilo_ = std::thread([this] { leerEnHilo(); });
}

TLecturaEnHilo::~TLecturaEnHilo() {
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        parar_ = true;
    }
    hayLibre_.notify_one();
    hilo_.join();
}

void TLecturaEnHilo::leerEnHilo() {
    while (true) {
        TBloque* bloque = nullptr;
        {
            std::unique_lock<std::mutex> cerrojo(mutex_);
            hayLibre_.wait(cerrojo,
                           [this] { return parar_ || leidos_ - liberados_ < kBloquesEnVuelo; });
            if (parar_) return;
            bloque = &bloques_[leidos_ % kBloquesEnVuelo];
        }
        // The block is the thread's alone until it is counted as read.
        try {
            bloque->bytesAntes = lector_->bytesLeidos();
            bloque->cantidad = lector_->leer(bloque->pedidos);
            bloque->bytesDespues = lector_->bytesLeidos();
            bloque->ultimo = bloque->cantidad < bloque->pedidos.size();
            if (bloque->ultimo) {
                bloque->error = lector_->error();
                bloque->omitidas = lector_->lineasOmitidas();
            }
        } catch (...) {
            // The requests of a read that threw are lost with it, as in the reader alone.
            bloque->cantidad = 0;
            bloque->ultimo = true;
            bloque->excepcion = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            ++leidos_;
        }
        hayLleno_.notify_one();
        if (bloque->ultimo) return;
    }
}

bool TLecturaEnHilo::tomarBloque(TPedido& pedido) {
    if (terminado_) return false;
    const TBloque* bloque = nullptr;
    {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        if (enBloque_) {
            const TBloque& anterior = bloques_[liberados_ % kBloquesEnVuelo];
            if (anterior.ultimo) {
                terminado_ = true;
                error_ = anterior.error;
                omitidas_ = anterior.omitidas;
                bytesAntes_ = anterior.bytesDespues;
                bytesPorPedido_ = 0;
                indice_ = cantidad_ = 0;
                if (anterior.excepcion) std::rethrow_exception(anterior.excepcion);
                return false;
            }
            ++liberados_;
            hayLibre_.notify_one();
        }
        hayLleno_.wait(cerrojo, [this] { return leidos_ > liberados_; });
        bloque = &bloques_[liberados_ % kBloquesEnVuelo];
        enBloque_ = true;
    }
    pedidos_ = bloque->pedidos.data();
    cantidad_ = bloque->cantidad;
    indice_ = 0;
    bytesAntes_ = bloque->bytesAntes;
    bytesPorPedido_ =
        cantidad_ == 0 ? 0 : ((bloque->bytesDespues - bloque->bytesAntes) << 16) / cantidad_;
    return siguiente(pedido);
}

}  // namespace piramide
