// TLecturaEnHilo: a file of requests read and parsed on a thread of its own, one block of
// requests ahead of the caller, so the reading and the simulation of a run overlap and a run goes
// at the speed of the slower of the two. At most kBloquesEnVuelo blocks exist, whatever the
// file's length, so memory stays constant on a file, a pipe or a compressed trace alike.
//
// One reading may also be fanned out to several readers (difundir), each of which sees every
// request in order: a stream that can be read only once (the standard input) for several runs at
// once. A block is reused once every reader still reading is done with it, so the slowest reader
// sets the pace and the memory is the same kBloquesEnVuelo blocks however many readers there are.
//
// What each reader sees is what the reader alone would give, in the same order: the same
// requests, then the end; the bad line's or the failed read's message and the skipped lines once
// the end is reached; an exception thrown while reading is thrown again by the call that reaches
// it, after every request read before it. The thread ends with the last reader, on any path out.
// Without a thread (a build without threads, kConHilos, or conHilo false) the caller reads each
// block when it reaches it, with the same results; several readers of one reading then keep every
// block read, since they read one after another.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "piramide/Instalacion.h"

#include "pedidos/LectorTraza.h"
#include "pedidos/Pedidos.h"

namespace piramide {

class TLecturaEnHilo final : public TLectorTraza {
  public:
    static constexpr size_t kPedidosPorBloque = size_t{1} << 16;
    // One processed, one ready and one being read.
    static constexpr size_t kBloquesEnVuelo = 3;

    // The reader is used from the thread only from now on; what it reads (a stream, a
    // decompression) must outlive this object.
    explicit TLecturaEnHilo(std::unique_ptr<TLectorTraza> lector,
                            size_t pedidosPorBloque = kPedidosPorBloque,
                            bool conHilo = kConHilos);
    // cantidad readers of one reading, each of which must read to its end or be destroyed: a
    // reader that neither reads nor goes away holds the others back.
    static std::vector<std::unique_ptr<TLecturaEnHilo>> difundir(
        std::unique_ptr<TLectorTraza> lector, size_t cantidad,
        size_t pedidosPorBloque = kPedidosPorBloque);
    // Lets go of its blocks; the last reader stops the thread and waits for it, at most until its
    // current read returns.
    ~TLecturaEnHilo() override;
    TLecturaEnHilo(const TLecturaEnHilo&) = delete;
    TLecturaEnHilo& operator=(const TLecturaEnHilo&) = delete;

    // The next request; false at the end of the file, at a bad line or at a failed read.
    bool siguiente(TPedido& pedido) {
        if (indice_ < cantidad_) [[likely]] {
            pedido = pedidos_[indice_++];
            return true;
        }
        return tomarBloque() && siguiente(pedido);
    }
    // The next requests of the block being taken, at most maximo of them (at least 1), with no
    // copy: they stay valid until the next call on this reader. Empty at the end, where
    // siguiente() would return false.
    std::span<const TPedido> tramo(size_t maximo) {
        if (indice_ == cantidad_ && !tomarBloque()) return {};
        const std::span<const TPedido> resto(pedidos_ + indice_,
                                             std::min(cantidad_ - indice_, std::max<size_t>(maximo, 1)));
        indice_ += resto.size();
        return resto;
    }
    // The next requests into destino, as many as it holds unless the reading ends first.
    size_t leer(std::span<TPedido> destino) override;
    // Once siguiente() returned false: the bad line's or the failed read's message.
    const std::optional<std::string>& error() const override { return error_; }
    int64_t lineasOmitidas() const override { return omitidas_; }
    // Bytes of the file behind the requests taken so far, spread evenly over each block's
    // requests: fine enough for a progress bar, exact at each block's start and at the end.
    uint64_t bytesLeidos() const override {
        return bytesAntes_ + ((indice_ * bytesPorPedido_) >> 16);
    }

  private:
    struct TDifusion;  // the blocks and the thread, shared by the readers of one reading

    TLecturaEnHilo(std::shared_ptr<TDifusion> difusion, size_t lector);
    // The next block with requests in it; false at the end, with its message and counts taken.
    bool tomarBloque();

    std::shared_ptr<TDifusion> difusion_;
    size_t lector_ = 0;  // this reader's place among the reading's

    // The block being taken request by request.
    const TPedido* pedidos_ = nullptr;
    size_t indice_ = 0;
    size_t cantidad_ = 0;
    bool enBloque_ = false;  // holding the block numbered tomados_
    bool terminado_ = false;
    uint64_t tomados_ = 0;  // blocks this reader is done with
    uint64_t bytesAntes_ = 0;
    uint64_t bytesPorPedido_ = 0;  // in 1/65536 of a byte
    std::optional<std::string> error_;
    int64_t omitidas_ = 0;
    std::exception_ptr pendiente_;  // thrown by the reading after leer() returned what came before
};

}  // namespace piramide
