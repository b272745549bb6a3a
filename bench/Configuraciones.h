// The two hierarchies the throughput benchmarks run: the start-up one, and the data cache and L2
// set-associative with 4 ways, LRU, write-back with write allocation.
#pragma once

#include <cstdint>

#include "simulacion/Simulador.h"
#ifndef PIRAMIDE_ANTES
#include "configuracion/Ensamblado.h"
#endif

namespace piramide {

// The start-up hierarchy. Built with PIRAMIDE_ANTES against an older engine (bench/comparar),
// whose definitions held the start-up values as their defaults.
inline DefinicionJerarquia jerarquiaDeInicio() {
#ifdef PIRAMIDE_ANTES
    return {};
#else
    return definicionInicial();
#endif
}

// 0: the start-up hierarchy; otherwise the 4-way write-back one.
inline DefinicionJerarquia configuracionDeMedida(int64_t asociativa) {
    DefinicionJerarquia d = jerarquiaDeInicio();
    if (asociativa == 0) return d;
    for (DefinicionCache* c : {&d.cacheDatos, &d.cacheL2}) {
        c->vias = 4;
#ifdef PIRAMIDE_ANTES
        // That engine held the choices as their lists' texts.
        c->tipo = "Asociativa por conjuntos";
        c->reemplazo = "LRU";
        c->escritAcierto = "Post escritura";
        c->escritFallo = "Ubicación en escritura";
#else
        c->tipo = Organizacion::AsociativaConjuntos;
        c->reemplazo = PoliticaReemplazo::LRU;
        c->escritAcierto = EscrituraAcierto::Postescritura;
        c->escritFallo = EscrituraFallo::Ubicacion;
#endif
    }
    return d;
}

}  // namespace piramide
