// TLectorDin: traces in the din format of the classic trace-driven cache simulators. One reference
// per line: a decimal label (0 a read of data, 1 a write of data, 2 an instruction fetch; any other
// label is skipped and counted), blanks, the hexadecimal byte address with or without 0x (up to 64
// bits), and after a blank anything, which is ignored. The byte address becomes a word address by
// the conversion. A bad line ends the reading with a message naming it, for instance
// Línea 7 no válida: "2 zz" (la dirección debe ser hexadecimal).
#pragma once

#include "pedidos/LectorLineas.h"

namespace piramide {

class TLectorDin final : public TLectorLineas {
  public:
    TLectorDin(std::istream& entrada, const TConversionBytes& conversion,
               size_t tamBloque = TBloquesEntrada::kBloque, std::string origen = "la entrada");

    size_t leer(std::span<TPedido> destino) override;

  private:
    // A line taken whole: false when it is bad (error()); pedido is set only for a reference.
    bool interpretar(const TLinea& linea, std::optional<TPedido>& pedido);
};

}  // namespace piramide
