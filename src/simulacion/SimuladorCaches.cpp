// The cache levels of the engine: first-level reads and writes, L2 reads and writes, and the
// write-back of a displaced modified block from either level.
#include <string>

#include "modelo/Aritmetica.h"
#include "simulacion/Fases.h"
#include "simulacion/Simulador.h"

namespace piramide {

namespace {

const std::string kFallo = "Fallo: buscando ubicación para el bloque";

std::string n(int32_t valor) { return std::to_string(valor); }

// First level: word by word, each composed text ending with a space.
void volcarBloqueN1(Fases& fases, int32_t v, int32_t tamBloque) {
    fases.agregar("Leyendo palabra n°1 del bloque a actualizar", kAccionTrabajo, v);
    for (int32_t k = 2; k <= tamBloque; ++k) {
        fases.agregar("Leyendo palabra n°" + n(k) + " y enviando palabra n°" + n(k - 1) +
                          " del bloque a actualizar ",
                      kAccionTrabajaYBaja, 1);
        if (v > 1) {
            fases.agregar("Leyendo palabra n°" + n(k) + " del bloque a actualizar ", kAccionTrabajo,
                          sum32(v, -1));
        }
    }
}

// L2: the pieces sent down follow the RAM's bus; a part costs v cycles whatever its size.
void volcarBloqueN2(Fases& fases, int32_t v, int32_t tamBloque, const TRAM& ram) {
    if (ram.tipoRAM() == 2 && ram.anchoBus() == 1) {
        fases.agregar("Leyendo el bloque a actualizar", kAccionTrabajo, v);
        return;
    }
    if (ram.tipoRAM() == 2) {
        const int32_t partes = ram.anchoBus() == 3 ? 4 : 2;
        fases.agregar("Leyendo 1° parte del bloque a actualizar", kAccionTrabajo, v);
        for (int32_t k = 2; k <= partes; ++k) {
            fases.agregar("Leyendo " + n(k) + "° parte y enviando " + n(k - 1) +
                              "° parte del bloque a actualizar",
                          kAccionTrabajaYBaja, 1);
            if (v > 1) {
                fases.agregar("Leyendo " + n(k) + "° parte del bloque a actualizar", kAccionTrabajo,
                              sum32(v, -1));
            }
        }
        return;
    }
    fases.agregar("Leyendo palabra n°1 del bloque a actualizar", kAccionTrabajo, v);
    for (int32_t k = 2; k <= tamBloque; ++k) {
        fases.agregar("Leyendo palabra n°" + n(k) + " y enviando palabra n°" + n(k - 1) +
                          " del bloque a actualizar",
                      kAccionTrabajaYBaja, 1);
        if (v > 1) {
            fases.agregar("Leyendo palabra n°" + n(k) + " del bloque a actualizar", kAccionTrabajo,
                          sum32(v, -1));
        }
    }
}

}  // namespace

TLineaTiempo TSimulador::SimularLecturaN1(const std::string& nombre, int32_t direccion) {
    const bool codigo = nombre == kCacheCodigo;
    TCache& cache = codigo ? *cacheCodigo_ : *cacheDatos_;
    const TInforme informe = cache.Leer(direccion);
    contar(codigo ? Nivel::CacheCodigo : Nivel::CacheDatos, informe);

    TLineaTiempo linea;
    Fases fases(linea, kCPU, nombre, kLectura);
    fases.agregar("Recibe el pedido, busca la etiqueta y comienza la lectura", kAccionRecibe, 1);
    if (informe.acierto == 1) {
        fases.agregar("Leyendo la palabra", kAccionTrabajo, informe.ciclosLectura);
    } else {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        if (victimaModificada(informe)) {
            volcarBloqueN1(fases, cache.velocidad(), cacheL2_->tamBloque());
            fases.incorporar(SimularEscrituraN2(informe.dirEscritura));
        }
        fases.incorporar(SimularLecturaN2(direccion, nombre));
        fases.agregar("Leyendo la palabra", kAccionTrabajo, cache.velocidad());
    }
    fases.agregar("Enviando respuesta", kAccionEnvia, 1);
    return linea;
}

TLineaTiempo TSimulador::SimularEscrituraN1(int32_t direccion) {
    const TInforme informe = cacheDatos_->Escribir(direccion);
    contar(Nivel::CacheDatos, informe);

    TLineaTiempo linea;
    Fases fases(linea, kCPU, kCacheDatos, kEscritura);
    fases.agregar("Recibe el pedido y busca la etiqueta", kAccionRecibe, 1);
    if (informe.acierto == 1) {
        fases.agregar("Escribiendo el bloque", kAccionTrabajo, informe.ciclosEscritura);
        if (informe.dirEscritura != -1) fases.incorporar(SimularEscrituraN2(direccion));
    } else if (informe.ubicar != 1) {
        fases.incorporar(SimularEscrituraN2(direccion));
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        fases.incorporar(SimularLecturaN2(direccion, kCacheDatos));
        fases.agregar("Modificando el bloque", kAccionTrabajo, informe.ciclosEscritura);
        // Write-through: the new data goes down once the block is in place.
        if (informe.dirEscritura == direccion) fases.incorporar(SimularEscrituraN2(direccion));
    } else {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        volcarBloqueN1(fases, cacheDatos_->velocidad(), cacheDatos_->tamBloque());
        fases.incorporar(SimularEscrituraN2(informe.dirEscritura));
        fases.incorporar(SimularLecturaN2(direccion, kCacheDatos));
        fases.agregar("Modificando el bloque", kAccionTrabajo, informe.ciclosEscritura);
    }
    return linea;
}

TLineaTiempo TSimulador::SimularLecturaN2(int32_t direccion, const std::string& solicitante) {
    const TInforme informe = cacheL2_->Leer(direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe);

    const int32_t v = cacheL2_->velocidad();
    const int32_t tamBloque = cacheL2_->tamBloque();
    TLineaTiempo linea;
    Fases fases(linea, solicitante, kCacheL2, kLectura);
    fases.agregar("Recibe el pedido, busca la etiqueta y comienza la lectura", kAccionRecibe, 1);

    // Cycles of the current word already spent: after a hit the reception was its first one.
    int32_t hecho = informe.ciclosBusqueda;
    if (informe.acierto != 1) {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        if (victimaModificada(informe)) {
            volcarBloqueN2(fases, v, tamBloque, *ram_);
            fases.incorporar(SimularEscrituraN3(informe.dirEscritura));
        }
        fases.incorporar(SimularLecturaN3(direccion));
        hecho = 0;
    }
    for (int32_t k = 1; k <= tamBloque - 1; ++k) {
        if (hecho < v) {
            fases.agregar("Leyendo palabra n°" + n(k), kAccionTrabajo, sum32(v, -hecho));
        }
        fases.agregar("Leyendo palabra n°" + n(k + 1) + " y enviando palabra n°" + n(k),
                      kAccionTrabajaYEnvia, 1);
        hecho = 1;
    }
    if (v > informe.ciclosBusqueda) {
        fases.agregar("Leyendo palabra n°" + n(tamBloque), kAccionTrabajo, sum32(v, -1));
    }
    fases.agregar("Enviando palabra n°" + n(tamBloque), kAccionEnvia, 1);
    return linea;
}

TLineaTiempo TSimulador::SimularEscrituraN2(int32_t direccion) {
    const TInforme informe = cacheL2_->Escribir(direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe);

    TLineaTiempo linea;
    // Every write reaching L2 is drawn as coming from the data cache, write-backs included.
    Fases fases(linea, kCacheDatos, kCacheL2, kEscritura);
    fases.agregar("Recibe el pedido y busca la etiqueta", kAccionRecibe, 1);
    if (informe.acierto == 1) {
        fases.agregar("Escribiendo el bloque", kAccionTrabajo, informe.ciclosEscritura);
        if (informe.dirEscritura != -1) fases.incorporar(SimularEscrituraN3(informe.dirEscritura));
    } else if (informe.ubicar != 1) {
        fases.incorporar(SimularEscrituraN3(direccion));
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        fases.incorporar(SimularLecturaN3(direccion));
        fases.agregar("Modificando el bloque", kAccionTrabajo, informe.ciclosEscritura);
        if (informe.dirEscritura == direccion) fases.incorporar(SimularEscrituraN3(direccion));
    } else {
        fases.agregar(kFallo, kAccionTrabajo, informe.ciclosFallo);
        volcarBloqueN2(fases, cacheL2_->velocidad(), cacheL2_->tamBloque(), *ram_);
        fases.incorporar(SimularEscrituraN3(informe.dirEscritura));
        fases.incorporar(SimularLecturaN3(direccion));
        fases.agregar("Modificando el bloque", kAccionTrabajo, informe.ciclosEscritura);
    }
    return linea;
}

}  // namespace piramide
