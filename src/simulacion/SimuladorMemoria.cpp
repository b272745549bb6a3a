// The lowest levels of the engine: main memory reads and writes (with the page write-back and
// the block transfer to L2 by organisation) and the disk's page read and write.
#include <algorithm>
#include <string>

#include "modelo/Aritmetica.h"
#include "simulacion/Fases.h"
#include "simulacion/Simulador.h"

namespace piramide {

namespace {

std::string n(int64_t valor) { return std::to_string(valor); }

int32_t ciclosGrupo(const TRAM& ram) {
    return sum32(sum32(ram.ciclosDireccion(), ram.ciclosLecturaDatos()), ram.ciclosEnvio());
}

void accederTabla(Fases& fases, const TInforme& informe) {
    fases.agregar("Recibe el pedido y accede a la tabla de páginas", kAccionRecibe, 1);
    if (informe.ciclosBusqueda > 1) {
        fases.agregar("Accediendo a la tabla de páginas", kAccionTrabajo,
                      sum32(informe.ciclosBusqueda, -1));
    }
}

// The modified victim page goes down to the disk in groups of the disk bus width; each group is
// read while the previous one is sent.
void volcarPagina(Fases& fases, const TRAM& ram, int32_t anchoBusDisco) {
    // A width below 1 would never advance through the page.
    const int32_t g = std::max(anchoBusDisco, 1);
    const int32_t r = ciclosGrupo(ram);
    const std::string fin = " del bloque virtual a actualizar";
    fases.agregar("Leyendo palabras n°" + mostrarPals(1, g) + fin, kAccionTrabajo, r);
    for (int64_t k = 1 + int64_t{g}; k <= ram.tamBloqueVirtual(); k += g) {
        const std::string grupo = mostrarPals(static_cast<int32_t>(k), g);
        fases.agregar("Leyendo palabras n°" + grupo + "  y enviando palabras n°" +
                          mostrarPals(static_cast<int32_t>(k - g), g) + fin,
                      kAccionTrabajaYBaja, 1);
        fases.agregar("Leyendo palabras n°" + grupo + fin, kAccionTrabajo, sum32(r, -1));
    }
}

// The L2 block goes up as one piece, in parts, word by word, or from the banks.
void transferirBloque(Fases& fases, const TRAM& ram, int32_t lectura) {
    if (ram.tipoRAM() == 2 && ram.anchoBus() == 1) {
        fases.agregar("Leyendo el bloque ", kAccionTrabajo, lectura);
        fases.agregar("Enviando el bloque ", kAccionEnvia, 1);
        return;
    }
    if (ram.tipoRAM() == 2) {
        const int32_t partes = ram.anchoBus() == 3 ? 4 : 2;
        const int32_t parte = lectura / partes;
        for (int32_t k = 1; k <= partes - 1; ++k) {
            fases.agregar("Leyendo la " + n(k) + "° parte del bloque", kAccionTrabajo,
                          k == 1 ? parte : sum32(parte, -1));
            fases.agregar(
                "Leyendo la " + n(k + 1) + "° parte y enviando la " + n(k) + "° parte del bloque",
                kAccionTrabajaYEnvia, 1);
        }
        fases.agregar("Leyendo la " + n(partes) + "° parte del bloque", kAccionTrabajo,
                      sum32(parte, -1));
        fases.agregar("Enviando la " + n(partes) + "° parte del bloque", kAccionEnvia, 1);
        return;
    }
    // The L2 block size is at least 1 once validated; never divide by less.
    const int32_t palabras = std::max(ram.tamBloqueCache(), 1);
    const int32_t palabra = lectura / palabras;
    if (ram.tipoRAM() == 1) {
        for (int32_t k = 1; k <= palabras - 1; ++k) {
            fases.agregar("Leyendo la palabra n°" + n(k) + " del bloque", kAccionTrabajo,
                          k == 1 ? palabra : sum32(palabra, -1));
            fases.agregar("Leyendo la palabra n°" + n(k + 1) + " y enviando la palabra n°" + n(k) +
                              " del bloque",
                          kAccionTrabajaYEnvia, 1);
        }
        fases.agregar("Leyendo la palabra n°" + n(palabras) + " del bloque", kAccionTrabajo,
                      palabras == 1 ? palabra : sum32(palabra, -1));
        fases.agregar("Enviando la palabra n°" + n(palabras) + " del bloque", kAccionEnvia, 1);
        return;
    }
    fases.agregar("Leyendo las palabras del bloque", kAccionTrabajo, palabra);
    for (int32_t k = 1; k <= palabras; ++k) {
        fases.agregar("Enviando la palabra n°" + n(k) + " del bloque", kAccionEnvia, 1);
    }
}

}  // namespace

TLineaTiempo TSimulador::SimularLecturaN3(int32_t direccion) {
    const TInforme informe = ram_->Leer(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe);

    TLineaTiempo linea;
    Fases fases(linea, kCacheL2, kRAM, kLectura);
    accederTabla(fases, informe);
    if (informe.acierto != 1) {
        fases.agregar("Fallo: buscando ubicación para el bloque", kAccionTrabajo,
                      informe.ciclosFallo);
        if (victimaModificada(informe)) {
            volcarPagina(fases, *ram_, disco_->anchoBus());
            fases.incorporar(SimularEscrituraN4());
        }
        fases.incorporar(SimularLecturaN4());
    }
    transferirBloque(fases, *ram_, informe.ciclosLectura);
    return linea;
}

TLineaTiempo TSimulador::SimularEscrituraN3(int32_t direccion) {
    const TInforme informe = ram_->Escribir(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe);

    TLineaTiempo linea;
    Fases fases(linea, kCacheL2, kRAM, kEscritura);
    accederTabla(fases, informe);
    if (informe.acierto != 1) {
        fases.agregar("Fallo: buscando ubicación para el bloque", kAccionTrabajo,
                      informe.ciclosFallo);
        if (victimaModificada(informe)) {
            volcarPagina(fases, *ram_, disco_->anchoBus());
            fases.incorporar(SimularEscrituraN4());
        }
        fases.incorporar(SimularLecturaN4());
    }
    fases.agregar("Escribiendo el bloque", kAccionTrabajo, informe.ciclosEscritura);
    return linea;
}

TLineaTiempo TSimulador::SimularLecturaN4() {
    const TInforme informe = disco_->Leer();
    contar(Nivel::Disco, informe);

    TLineaTiempo linea;
    Fases fases(linea, kRAM, kDisco, kLectura);
    fases.agregar("Recibe el pedido y posiciona el cabezal", kAccionRecibe, 1);
    fases.agregar("Posicionando el cabezal", kAccionTrabajo, sum32(informe.ciclosBusqueda, -1));
    fases.agregar("Leyendo y enviando el bloque virtual", kAccionTrabajaYEnvia,
                  informe.ciclosLectura);
    return linea;
}

TLineaTiempo TSimulador::SimularEscrituraN4() {
    const TInforme informe = disco_->Escribir();
    contar(Nivel::Disco, informe);

    TLineaTiempo linea;
    // The disk's incoming request is drawn in the read colour even when it writes.
    Fases fases(linea, kRAM, kDisco, kLectura);
    fases.agregar("Recibe el pedido y posiciona el cabezal", kAccionRecibe, 1);
    fases.agregar("Posicionando el cabezal", kAccionTrabajo, sum32(informe.ciclosBusqueda, -1));
    fases.agregar("Escribiendo el bloque virtual", kAccionTrabajaYEnvia, informe.ciclosEscritura);
    return linea;
}

}  // namespace piramide
