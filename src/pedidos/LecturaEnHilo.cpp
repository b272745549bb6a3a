#include "pedidos/LecturaEnHilo.h"

#include <span>
#include <utility>

namespace piramide {

TLecturaEnHilo::TLecturaEnHilo(std::unique_ptr<TLectorTraza> lector, size_t pedidosPorBloque,
                               bool conHilo)
    : lector_(std::move(lector)), conHilo_(conHilo && kConHilos) {
    // Without a thread the caller reads each block into the first one when it reaches it.
    for (size_t i = 0; i < (conHilo_ ? kBloquesEnVuelo : 1); ++i) {
        bloques_[i].pedidos.resize(pedidosPorBloque < 1 ? 1 : pedidosPorBloque);
    }
    if (conHilo_) hilo_ = std::thread([this] { leerEnHilo(); });
}

TLecturaEnHilo::~TLecturaEnHilo() {
    if (!hilo_.joinable()) return;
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
        llenar(*bloque);
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            ++leidos_;
        }
        hayLleno_.notify_one();
        if (bloque->ultimo) return;
    }
}

void TLecturaEnHilo::llenar(TBloque& bloque) {
    try {
        bloque.bytesAntes = lector_->bytesLeidos();
        bloque.cantidad = lector_->leer(bloque.pedidos);
        bloque.bytesDespues = lector_->bytesLeidos();
        bloque.ultimo = bloque.cantidad < bloque.pedidos.size();
        if (bloque.ultimo) {
            bloque.error = lector_->error();
            bloque.omitidas = lector_->lineasOmitidas();
        }
    } catch (...) {
        // The requests of a read that threw are lost with it, as in the reader alone.
        bloque.cantidad = 0;
        bloque.ultimo = true;
        bloque.excepcion = std::current_exception();
    }
}

bool TLecturaEnHilo::terminar(const TBloque& ultimo) {
    terminado_ = true;
    error_ = ultimo.error;
    omitidas_ = ultimo.omitidas;
    bytesAntes_ = ultimo.bytesDespues;
    bytesPorPedido_ = 0;
    indice_ = cantidad_ = 0;
    if (ultimo.excepcion) std::rethrow_exception(ultimo.excepcion);
    return false;
}

bool TLecturaEnHilo::tomarBloque(TPedido& pedido) {
    if (terminado_) return false;
    const TBloque* bloque = nullptr;
    if (conHilo_) {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        if (enBloque_) {
            const TBloque& anterior = bloques_[liberados_ % kBloquesEnVuelo];
            if (anterior.ultimo) return terminar(anterior);
            ++liberados_;
            hayLibre_.notify_one();
        }
        hayLleno_.wait(cerrojo, [this] { return leidos_ > liberados_; });
        bloque = &bloques_[liberados_ % kBloquesEnVuelo];
    } else {
        if (enBloque_ && bloques_[0].ultimo) return terminar(bloques_[0]);
        llenar(bloques_[0]);
        bloque = &bloques_[0];
    }
    enBloque_ = true;
    pedidos_ = bloque->pedidos.data();
    cantidad_ = bloque->cantidad;
    indice_ = 0;
    bytesAntes_ = bloque->bytesAntes;
    bytesPorPedido_ =
        cantidad_ == 0 ? 0 : ((bloque->bytesDespues - bloque->bytesAntes) << 16) / cantidad_;
    return siguiente(pedido);
}

}  // namespace piramide
