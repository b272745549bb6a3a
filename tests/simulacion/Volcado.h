// A request of the default hierarchy whose timeline writes a modified page back word by word:
// RAM of one page of `palabras` words, a 1-word disk bus; a write makes the page modified and a
// code read of the next page evicts it (2 x palabras - 1 write-back events).
#pragma once

#include <cstdint>

#include "configuracion/Ensamblado.h"
#include "simulacion/Simulador.h"

namespace piramide::prueba {

inline TLineaTiempo volcadoDePagina(int32_t palabras) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = palabras;
    d.ram.tamBloqueVirtual = palabras;
    TSimulador sim(d);
    sim.SimularPedido(3, 0);
    return sim.SimularPedido(1, palabras);
}

}  // namespace piramide::prueba
