// Readers over requests already at hand. TLecturaLista reads a list in memory as a trace (the
// list must outlive it). TLecturaReducida reduces another reader's addresses modulo a range, so
// the same requests serve hierarchies of different ranges as the generator reduces the addresses
// of an address file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pedidos/LectorTraza.h"
#include "pedidos/Pedidos.h"

namespace piramide {

class TLecturaLista final : public TLectorTraza {
  public:
    explicit TLecturaLista(std::span<const TPedido> pedidos) : pedidos_(pedidos) {}

    size_t leer(std::span<TPedido> destino) override;
    const std::optional<std::string>& error() const override { return sinError_; }
    uint64_t bytesLeidos() const override { return 0; }

  private:
    std::span<const TPedido> pedidos_;
    size_t indice_ = 0;
    std::optional<std::string> sinError_;
};

class TLecturaReducida final : public TLectorTraza {
  public:
    // The reader must outlive this; rango is at least 1.
    TLecturaReducida(TLectorTraza& lector, int32_t rango) : lector_(lector), rango_(rango) {}

    size_t leer(std::span<TPedido> destino) override;
    const std::optional<std::string>& error() const override { return lector_.error(); }
    uint64_t bytesLeidos() const override { return lector_.bytesLeidos(); }
    int64_t lineasOmitidas() const override { return lector_.lineasOmitidas(); }

  private:
    TLectorTraza& lector_;
    int32_t rango_;
};

}  // namespace piramide
