// TObservadorAccesos: whoever follows the accesses of one cache as the engine makes them, each Leer
// or Escribir of the level in order, right after the level answered it. It sees what the level's
// statistics count ("accesos"), and changes nothing the levels do.
#pragma once

#include <cstdint>

namespace piramide {

class TObservadorAccesos {
  public:
    // direccion: the word address the level was asked for; escritura: an Escribir.
    virtual void Acceso(int32_t direccion, bool escritura) = 0;

  protected:
    ~TObservadorAccesos() = default;
};

}  // namespace piramide
