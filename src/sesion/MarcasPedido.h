// TMarcasPedido: what the last request did to each entry of one level, as the contents window
// marks it: which entries it found, placed or modified, which blocks it displaced, and whether a
// write miss placed nothing. Built from the level's steps (modelo/Cambios.h), a handful per
// request, so it keeps its own copies and plain lists.
#pragma once

#include <cstdint>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Cambios.h"

namespace piramide {

// The kinds of change an entry may carry at once, as bits.
enum MarcaCambio : uint8_t {
    kSinMarca = 0,
    kMarcaAcierto = 1,
    kMarcaUbicacion = 2,
    kMarcaModificacion = 4,
};

struct TEntradaMarcada {
    int32_t conjunto;
    int32_t linea;
    uint8_t marcas;  // MarcaCambio bits
};

class TMarcasPedido {
  public:
    TMarcasPedido() = default;
    explicit TMarcasPedido(const TCambios& cambios);

    // The MarcaCambio bits of that entry; kSinMarca when the request did not touch it.
    uint8_t de(int32_t conjunto, int32_t linea) const;
    // The entries marked, in the order the request first touched them.
    const std::vector<TEntradaMarcada>& marcadas() const { return marcadas_; }
    // The blocks that left, as they were when they left, and the block placed in each one's
    // slot (the same position in both lists).
    const std::vector<TBloque>& desalojados() const { return desalojados_; }
    const std::vector<TBloque>& entraron() const { return entraron_; }
    bool sinUbicar() const { return sinUbicar_; }

  private:
    std::vector<TEntradaMarcada> marcadas_;
    std::vector<TBloque> desalojados_;
    std::vector<TBloque> entraron_;
    bool sinUbicar_ = false;
};

}  // namespace piramide
