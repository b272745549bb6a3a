// TLectorTraza: what every reader of a file of requests offers, whatever its format. Requests come
// in batches, so the format's reader is called once per batch and its loop stays inlined.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pedidos/Pedidos.h"

namespace piramide {

class TLectorTraza {
  public:
    virtual ~TLectorTraza() = default;

    // Fills destino from its start with the next requests; fewer than its size only at the end
    // of the file, at a bad line or at a failed read (then error() tells which).
    virtual size_t leer(std::span<TPedido> destino) = 0;
    // The bad line's or the failed read's message, once leer() stopped at one.
    virtual const std::optional<std::string>& error() const = 0;
    // Bytes of the file consumed so far (of the compressed file, when it is one).
    virtual uint64_t bytesLeidos() const = 0;
    // Lines of the format that are no request and were skipped: din labels other than 0, 1 and
    // 2, lackey's banner. Empty lines are not counted.
    virtual int64_t lineasOmitidas() const { return 0; }
};

// One request at a time over a reader's batches, small enough that the bytes read still tell
// the progress through a file finely.
class TPedidoAPedido {
  public:
    explicit TPedidoAPedido(TLectorTraza& lector) : lector_(lector) {}

    bool siguiente(TPedido& pedido) {
        if (indice_ == cantidad_) {
            cantidad_ = lector_.leer(lote_);
            indice_ = 0;
            if (cantidad_ == 0) return false;
        }
        pedido = lote_[indice_++];
        return true;
    }

  private:
    TLectorTraza& lector_;
    TPedido lote_[64];
    size_t indice_ = 0;
    size_t cantidad_ = 0;
};

}  // namespace piramide
