#include "pedidos/LecturaEnHilo.h"

#include <algorithm>
#include <deque>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace piramide {

namespace {

constexpr uint64_t kIdo = std::numeric_limits<uint64_t>::max();  // a reader that went away

}  // namespace

struct TLecturaEnHilo::TDifusion {
    struct TBloque {
        std::vector<TPedido> pedidos;
        size_t cantidad = 0;
        uint64_t bytesAntes = 0;
        uint64_t bytesDespues = 0;
        bool ultimo = false;  // the reading ended within it; what follows says how
        std::optional<std::string> error;
        int64_t omitidas = 0;
        std::exception_ptr excepcion;
    };

    TDifusion(std::unique_ptr<TLectorTraza> lectorTraza, size_t lectores, size_t pedidosPorBloque,
              bool conHiloPropio)
        : lector(std::move(lectorTraza)),
          conHilo(conHiloPropio && kConHilos),
          tamBloque(std::max<size_t>(1, pedidosPorBloque)),
          tomados(lectores, 0) {
        // Without a thread one reader reuses one block; several keep every block read, since
        // they read one after another.
        bloques.resize(conHilo ? kBloquesEnVuelo : 1);
        for (TBloque& b : bloques) b.pedidos.resize(tamBloque);
        if (conHilo) hilo = std::thread([this] { leerEnHilo(); });
    }

    ~TDifusion() {
        if (!hilo.joinable()) return;
        {
            const std::lock_guard<std::mutex> cerrojo(mutex);
            parar = true;
        }
        hayLibre.notify_one();
        hilo.join();
    }

    // The place of block number numero.
    TBloque& bloque(uint64_t numero) {
        if (conHilo) return bloques[numero % kBloquesEnVuelo];
        if (tomados.size() == 1) return bloques.front();
        while (bloques.size() <= numero) bloques.emplace_back().pedidos.resize(tamBloque);
        return bloques[numero];
    }

    // One block read from the reader, with how the reading ended if it did.
    void llenar(TBloque& b) {
        try {
            b.bytesAntes = lector->bytesLeidos();
            b.cantidad = lector->leer(b.pedidos);
            b.bytesDespues = lector->bytesLeidos();
            b.ultimo = b.cantidad < b.pedidos.size();
            if (b.ultimo) {
                b.error = lector->error();
                b.omitidas = lector->lineasOmitidas();
            }
        } catch (...) {
            // The requests of a read that threw are lost with it, as in the reader alone.
            b.cantidad = 0;
            b.ultimo = true;
            b.excepcion = std::current_exception();
        }
    }

    // Under mutex: whether the next block's place is free, every reader still reading being
    // done with the block that held it.
    bool hayLugar() const {
        const uint64_t menor = *std::min_element(tomados.begin(), tomados.end());
        return menor == kIdo || leidos - menor < kBloquesEnVuelo;
    }

    void leerEnHilo() {
        while (true) {
            TBloque* bloque = nullptr;
            {
                std::unique_lock<std::mutex> cerrojo(mutex);
                hayLibre.wait(cerrojo, [this] { return parar || hayLugar(); });
                if (parar) return;
                bloque = &this->bloque(leidos);
            }
            // The block is the thread's alone until it is counted as read.
            llenar(*bloque);
            {
                const std::lock_guard<std::mutex> cerrojo(mutex);
                ++leidos;
            }
            hayLleno.notify_all();
            if (bloque->ultimo) return;
        }
    }

    std::unique_ptr<TLectorTraza> lector;
    const bool conHilo;
    const size_t tamBloque;
    std::deque<TBloque> bloques;

    // Shared with the thread, under mutex.
    std::mutex mutex;
    std::condition_variable hayLleno;
    std::condition_variable hayLibre;
    uint64_t leidos = 0;            // blocks the thread has filled
    std::vector<uint64_t> tomados;  // by reader: the blocks it is done with, or kIdo
    bool parar = false;

    std::thread hilo;  // last, so it starts once everything above exists
};

TLecturaEnHilo::TLecturaEnHilo(std::unique_ptr<TLectorTraza> lector, size_t pedidosPorBloque,
                               bool conHilo)
    : difusion_(std::make_shared<TDifusion>(std::move(lector), 1, pedidosPorBloque, conHilo)) {}

TLecturaEnHilo::TLecturaEnHilo(std::shared_ptr<TDifusion> difusion, size_t lector)
    : difusion_(std::move(difusion)), lector_(lector) {}

std::vector<std::unique_ptr<TLecturaEnHilo>> TLecturaEnHilo::difundir(
    std::unique_ptr<TLectorTraza> lector, size_t cantidad, size_t pedidosPorBloque) {
    std::vector<std::unique_ptr<TLecturaEnHilo>> lectores;
    if (cantidad == 0) return lectores;
    auto difusion =
        std::make_shared<TDifusion>(std::move(lector), cantidad, pedidosPorBloque, kConHilos);
    for (size_t i = 0; i < cantidad; ++i) {
        lectores.push_back(std::unique_ptr<TLecturaEnHilo>(new TLecturaEnHilo(difusion, i)));
    }
    return lectores;
}

TLecturaEnHilo::~TLecturaEnHilo() {
    {
        const std::lock_guard<std::mutex> cerrojo(difusion_->mutex);
        difusion_->tomados[lector_] = kIdo;
    }
    difusion_->hayLibre.notify_one();
}

size_t TLecturaEnHilo::leer(std::span<TPedido> destino) {
    if (pendiente_) std::rethrow_exception(std::exchange(pendiente_, nullptr));
    size_t n = 0;
    while (n < destino.size()) {
        try {
            if (indice_ == cantidad_ && !tomarBloque()) break;
        } catch (...) {
            // The requests taken before it come first; the next call throws it.
            if (n == 0) throw;
            pendiente_ = std::current_exception();
            break;
        }
        const size_t tramo = std::min(destino.size() - n, cantidad_ - indice_);
        std::copy_n(pedidos_ + indice_, tramo, destino.begin() + static_cast<ptrdiff_t>(n));
        indice_ += tramo;
        n += tramo;
    }
    return n;
}

bool TLecturaEnHilo::tomarBloque() {
    TDifusion& d = *difusion_;
    while (!terminado_) {
        const TDifusion::TBloque* bloque = nullptr;
        {
            std::unique_lock<std::mutex> cerrojo(d.mutex);
            if (enBloque_) {
                const TDifusion::TBloque& anterior = d.bloque(tomados_);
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
                d.tomados[lector_] = ++tomados_;
                enBloque_ = false;
                d.hayLibre.notify_one();
            }
            if (d.conHilo) {
                d.hayLleno.wait(cerrojo, [&] { return d.leidos > tomados_; });
            } else {
                // Without a thread the reader that reaches a block not yet read reads it.
                while (d.leidos <= tomados_) d.llenar(d.bloque(d.leidos++));
            }
            bloque = &d.bloque(tomados_);
            enBloque_ = true;
        }
        pedidos_ = bloque->pedidos.data();
        cantidad_ = bloque->cantidad;
        indice_ = 0;
        bytesAntes_ = bloque->bytesAntes;
        bytesPorPedido_ =
            cantidad_ == 0 ? 0 : ((bloque->bytesDespues - bloque->bytesAntes) << 16) / cantidad_;
        if (cantidad_ > 0) return true;
    }
    return false;
}

}  // namespace piramide
