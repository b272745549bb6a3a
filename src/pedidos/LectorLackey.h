// TLectorLackey: the memory-access output of valgrind's lackey tool (--trace-mem=yes). One access
// per line: "I  addr,size" an instruction fetch, " L addr,size" a load, " S addr,size" a store,
// " M addr,size" a modify, which is a load then a store of the same address; the address is
// hexadecimal, in bytes, up to 64 bits, and becomes a word address by the conversion. Every other
// line (the "==pid==" banner, the program's own output) is skipped and counted. A line that starts
// as an access but is not one ends the reading with a message naming it, for instance
// Línea 7 no válida: " L zz,4" (la dirección debe ser hexadecimal).
#pragma once

#include "pedidos/LectorLineas.h"

namespace piramide {

class TLectorLackey final : public TLectorLineas {
  public:
    TLectorLackey(std::istream& entrada, const TConversionBytes& conversion,
                  size_t tamBloque = TBloquesEntrada::kBloque, std::string origen = "la entrada");

    size_t leer(std::span<TPedido> destino) override;

  private:
    // A line taken whole: false when it is bad (error()). Its requests, none to two, go to
    // destino, or to pendiente_ past its end.
    bool interpretar(const TLinea& linea, std::span<TPedido> destino, size_t& n);
    // The requests of an access of that letter at that word address.
    void agregar(unsigned char letra, int32_t palabra, std::span<TPedido> destino, size_t& n);

    std::optional<TPedido> pendiente_;  // a modify's store that did not fit in the last batch
};

}  // namespace piramide
