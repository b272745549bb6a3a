// TLecturaEnHilo: a file of requests read and parsed on a thread of its own, one block of
// requests ahead of the caller, so the reading and the simulation of a run overlap and a run goes
// at the speed of the slower of the two. At most kBloquesEnVuelo blocks exist, whatever the
// file's length, so memory stays constant on a file, a pipe or a compressed trace alike.
//
// What the caller sees is what the reader alone would give, in the same order: the same requests,
// then the end; the bad line's or the failed read's message and the skipped lines once the end
// is reached; an exception thrown while reading is thrown again by the call that reaches it,
// after every request read before it. The thread ends with this object, on any path out.
// Without a thread (a build without threads, kConHilos, or conHilo false) the caller reads each
// block when it reaches it, with the same results.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pedidos/LectorTraza.h"
#include "pedidos/Pedidos.h"
#include "piramide/Instalacion.h"

namespace piramide {

class TLecturaEnHilo {
  public:
    static constexpr size_t kPedidosPorBloque = size_t{1} << 16;
    // One processed, one ready and one being read.
    static constexpr size_t kBloquesEnVuelo = 3;

    // The reader is used from the thread only from now on; what it reads (a stream, a
    // decompression) must outlive this object.
    explicit TLecturaEnHilo(std::unique_ptr<TLectorTraza> lector,
                            size_t pedidosPorBloque = kPedidosPorBloque,
                            bool conHilo = kConHilos);
    // Stops the thread and waits for it: at most until its current read returns.
    ~TLecturaEnHilo();
    TLecturaEnHilo(const TLecturaEnHilo&) = delete;
    TLecturaEnHilo& operator=(const TLecturaEnHilo&) = delete;

    // The next request; false at the end of the file, at a bad line or at a failed read.
    bool siguiente(TPedido& pedido) {
        if (indice_ < cantidad_) [[likely]] {
            pedido = pedidos_[indice_++];
            return true;
        }
        return tomarBloque(pedido);
    }
    // Once siguiente() returned false: the bad line's or the failed read's message.
    const std::optional<std::string>& error() const { return error_; }
    int64_t lineasOmitidas() const { return omitidas_; }
    // Bytes of the file behind the requests taken so far, spread evenly over each block's
    // requests: fine enough for a progress bar, exact at each block's start and at the end.
    uint64_t bytesLeidos() const { return bytesAntes_ + ((indice_ * bytesPorPedido_) >> 16); }

  private:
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

    void leerEnHilo();
    // One block read from the reader, with how the reading ended if it did.
    void llenar(TBloque& bloque);
    bool tomarBloque(TPedido& pedido);
    // Past the last block: its end becomes the caller's; false, or its exception thrown again.
    bool terminar(const TBloque& ultimo);

    std::unique_ptr<TLectorTraza> lector_;
    const bool conHilo_;
    std::array<TBloque, kBloquesEnVuelo> bloques_;

    // Shared with the thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable hayLleno_;
    std::condition_variable hayLibre_;
    uint64_t leidos_ = 0;     // blocks the thread has filled
    uint64_t liberados_ = 0;  // blocks the caller is done with
    bool parar_ = false;

    // The caller's side: the block being taken request by request.
    const TPedido* pedidos_ = nullptr;
    size_t indice_ = 0;
    size_t cantidad_ = 0;
    bool enBloque_ = false;  // the caller holds block liberados_
    bool terminado_ = false;
    uint64_t bytesAntes_ = 0;
    uint64_t bytesPorPedido_ = 0;  // in 1/65536 of a byte
    std::optional<std::string> error_;
    int64_t omitidas_ = 0;

    std::thread hilo_;  // last, so it starts once everything above exists; none without threads
};

}  // namespace piramide
