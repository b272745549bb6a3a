// The cache levels of the engine: first-level reads and writes, L2 reads and writes, and the
// write-back of a displaced modified block from either level.
#include <string>
#include <type_traits>

#include "modelo/Aritmetica.h"
#include "modelo/Organize.h"
#include "simulacion/Fases.h"
#include "simulacion/Simulador.h"

namespace piramide {

namespace {

using D = Descripcion;

// The cycles of each later word or part of a write-back: none at one cycle per word.
int32_t ciclosSiguientes(int32_t v) { return v > 1 ? sum32(v, -1) : 0; }

// A write-back piece by piece: the first piece read in v cycles, then each later one read while
// the one before goes down.
template <class Destino>
void volcarPorPiezas(Fases<Destino>& fases, int32_t v, int64_t piezas, Descripcion primera,
                     Descripcion enviando, Descripcion siguiente) {
    // For v = 3 and 4 pieces: 3 cycles for the first, then three groups of 1 + 2 cycles, 12 in
    // all, or v per piece. In group k the one-cycle event reads piece k while piece k - 1 goes
    // down, hence the offsets 0 and -1. At v = 1 the second template has 0 cycles and con() drops
    // it; with a single piece the series repeats 0 times. The last piece gets no sending event
    // here.
    fases.agregar(primera, kAccionTrabajo, v, 1);
    fases.agregar(TSerie(2, 1, piezas - 1)
                      .con({enviando, kAccionTrabajaYBaja, 1, 0, -1})
                      .con({siguiente, kAccionTrabajo, ciclosSiguientes(v)}));
}

// First level: word by word, each composed text after the first ending with a space.
template <class Destino>
[[gnu::noinline]] void volcarBloqueN1(Fases<Destino>& fases, int32_t v, int32_t tamBloque) {
    volcarPorPiezas(fases, v, tamBloque, D::PalabraAActualizar, D::PalabraYEnviandoAActualizarN1,
                    D::PalabraAActualizarN1);
}

// L2: the pieces sent down follow the RAM's bus; a part costs v cycles whatever its size.
template <class Destino>
[[gnu::noinline]] void volcarBloqueN2(Fases<Destino>& fases, int32_t v, int32_t tamBloque,
                                      const TRAM& ram) {
    if (ram.tipoRAM() == TipoRAM::BusMasAncho && ram.anchoBus() == BusRAM::UnBloque) {
        fases.agregar(D::LeyendoBloqueAActualizar, kAccionTrabajo, v);
    } else if (ram.tipoRAM() == TipoRAM::BusMasAncho) {
        volcarPorPiezas(fases, v, ram.anchoBus() == BusRAM::CuartoBloque ? 4 : 2, D::ParteAActualizar,
                        D::ParteYEnviandoAActualizar, D::ParteAActualizar);
    } else {
        volcarPorPiezas(fases, v, tamBloque, D::PalabraAActualizar, D::PalabraYEnviandoAActualizar,
                        D::PalabraAActualizar);
    }
}

// The words of an L2 block read going up, hecho cycles of the first one spent already (the
// reception's, after a hit).
template <class Destino>
[[gnu::noinline]] void palabrasN2(Fases<Destino>& fases, int32_t v, int32_t tamBloque,
                                  int32_t hecho, int32_t ciclosBusqueda) {
    if (tamBloque > 1) {
        if (hecho < v) fases.agregar(D::LeyendoPalabra, kAccionTrabajo, sum32(v, -hecho), 1);
        fases.agregar(D::LeyendoYEnviandoPalabra, kAccionTrabajaYEnvia, 1, 2, 1);
        // Every later word has one cycle spent already: its start overlapped the last send.
        fases.agregar(TSerie(2, 1, int64_t{tamBloque} - 2)
                          .con({D::LeyendoPalabra, kAccionTrabajo, 1 < v ? sum32(v, -1) : 0})
                          .con({D::LeyendoYEnviandoPalabra, kAccionTrabajaYEnvia, 1, 1, 0}));
    }
    if (v > ciclosBusqueda) {
        fases.agregar(D::LeyendoPalabra, kAccionTrabajo, sum32(v, -1), tamBloque);
    }
    fases.agregar(D::EnviandoPalabra, kAccionEnvia, 1, tamBloque);
}

// A first-level read that found its word: the same cycles at every hit of the cache.
template <class Destino>
void lecturaAciertoN1(Fases<Destino>& fases, const TInforme& informe) {
    fases.agregar(D::RecibeYComienzaLectura, kAccionRecibe, 1);
    fases.agregar(D::LeyendoLaPalabra, kAccionTrabajo, informe.ciclosLectura);
    fases.agregar(D::EnviandoRespuesta, kAccionEnvia, 1);
}

// A data write that found its block, up to what the write-hit policy passes down.
template <class Destino>
void escrituraAciertoN1(Fases<Destino>& fases, const TInforme& informe) {
    fases.agregar(D::RecibeYBusca, kAccionRecibe, 1);
    fases.agregar(D::EscribiendoElBloque, kAccionTrabajo, informe.ciclosEscritura);
}

}  // namespace

template <class Destino>
void TSimulador::leerN1(Destino& destino, bool codigo, CodigoNombre nombre, int32_t direccion) {
    TCache& cache = codigo ? *cacheCodigo_ : *cacheDatos_;
    const Nivel nivel = codigo ? Nivel::CacheCodigo : Nivel::CacheDatos;
    const TInforme informe = leerCache(cache, codigo ? directoCodigo_ : directoDatos_, direccion);
    contar(nivel, informe, direccion, false);

    Fases fases(destino, kCodigoCPU, nombre, kCodigoLectura, lugarDe(informe, direccion));
    if (informe.acierto == 1) {
        lecturaAciertoN1(fases, informe);
        return;
    }
    fases.agregar(D::RecibeYComienzaLectura, kAccionRecibe, 1);
    fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
    if (victimaModificada(informe)) {
        ++de(nivel).escriturasAlInferior;
        fases.concernir(informe.dirEscritura);
        volcarBloqueN1(fases, cache.velocidad(), cacheL2_->tamBloque());
        escribirN2(destino, informe.dirEscritura);
        fases.concernir(direccion);
    }
    leerN2(destino, direccion, nombre);
    fases.agregar(D::LeyendoLaPalabra, kAccionTrabajo, cache.velocidad());
    fases.agregar(D::EnviandoRespuesta, kAccionEnvia, 1);
}

int64_t TSimulador::ciclosAciertoN1(const TCache& cache) {
    TCuentaCiclos cuenta;
    Fases fases(cuenta, kCodigoCPU, kCodigoCacheCodigo, kCodigoLectura);
    lecturaAciertoN1(fases, cache.organizacion().InformeAciertoLectura());
    return cuenta.ciclos();
}

template <class Destino>
void TSimulador::escribirN1(Destino& destino, int32_t direccion) {
    const TInforme informe = escribirCache(*cacheDatos_, directoDatos_, direccion);
    contar(Nivel::CacheDatos, informe, direccion, true);
    EstadisticasNivel& e = de(Nivel::CacheDatos);

    Fases fases(destino, kCodigoCPU, kCodigoCacheDatos, kCodigoEscritura,
                lugarDe(informe, direccion));
    if (informe.acierto == 1) {
        escrituraAciertoN1(fases, informe);
        if (informe.dirEscritura != -1) {
            ++e.escriturasDirectas;
            escribirN2(destino, direccion);
        }
        return;
    }
    fases.agregar(D::RecibeYBusca, kAccionRecibe, 1);
    if (informe.ubicar != 1) {
        ++e.escriturasDirectas;
        escribirN2(destino, direccion);
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
        leerN2(destino, direccion, kCodigoCacheDatos);
        fases.agregar(D::ModificandoElBloque, kAccionTrabajo, informe.ciclosEscritura);
        // Write-through: the new data goes down once the block is in place.
        if (informe.dirEscritura == direccion) {
            ++e.escriturasDirectas;
            escribirN2(destino, direccion);
        }
    } else {
        fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
        ++e.escriturasAlInferior;
        fases.concernir(informe.dirEscritura);
        volcarBloqueN1(fases, cacheDatos_->velocidad(), cacheDatos_->tamBloque());
        escribirN2(destino, informe.dirEscritura);
        fases.concernir(direccion);
        leerN2(destino, direccion, kCodigoCacheDatos);
        fases.agregar(D::ModificandoElBloque, kAccionTrabajo, informe.ciclosEscritura);
    }
}

int64_t TSimulador::ciclosEscrituraAciertoN1(const TCache& cache) {
    TCuentaCiclos cuenta;
    Fases fases(cuenta, kCodigoCPU, kCodigoCacheDatos, kCodigoEscritura);
    escrituraAciertoN1(fases, cache.organizacion().InformeAciertoEscritura());
    return cuenta.ciclos();
}

// Inlined into one body, as SimularPedidoCuenta is.
[[gnu::flatten]] int64_t TSimulador::escrituraDirectaN2(int32_t direccion) {
    ++de(Nivel::CacheDatos).escriturasDirectas;
    TCuentaCiclos cuenta;
    escribirN2(cuenta, direccion);
    return cuenta.ciclos();
}

template <class Destino>
void TSimulador::leerN2(Destino& destino, int32_t direccion, CodigoNombre solicitante) {
    const TInforme informe = leerCache(*cacheL2_, directoL2_, direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe, direccion, false);

    const int32_t v = cacheL2_->velocidad();
    const int32_t tamBloque = cacheL2_->tamBloque();
    Fases fases(destino, solicitante, kCodigoCacheL2, kCodigoLectura, lugarDe(informe, direccion));
    fases.agregar(D::RecibeYComienzaLectura, kAccionRecibe, 1);

    // Cycles of the current word already spent: after a hit the reception was its first one.
    int32_t hecho = informe.ciclosBusqueda;
    if (informe.acierto != 1) {
        fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
        if (victimaModificada(informe)) {
            ++de(Nivel::CacheL2).escriturasAlInferior;
            fases.concernir(informe.dirEscritura);
            volcarBloqueN2(fases, v, tamBloque, *ram_);
            escribirN3(destino, informe.dirEscritura);
            fases.concernir(direccion);
        }
        leerN3(destino, direccion);
        hecho = 0;
    }
    if constexpr (std::is_same_v<Destino, TCuentaCiclos>) {
        // The words' cycles are the same at every hit and at every miss: worked out at assembly.
        if (informe.ciclosBusqueda == palabrasN2_.busqueda) {
            destino.sumar(informe.acierto == 1 ? palabrasN2_.acierto : palabrasN2_.fallo);
            return;
        }
    }
    palabrasN2(fases, v, tamBloque, hecho, informe.ciclosBusqueda);
}

TSimulador::TPalabrasN2 TSimulador::palabrasN2De(const TCache& l2) {
    TPalabrasN2 p;
    p.busqueda = l2.organizacion().InformeAciertoLectura().ciclosBusqueda;
    for (const bool acierto : {true, false}) {
        TCuentaCiclos& cuenta = acierto ? p.acierto : p.fallo;
        Fases fases(cuenta, kCodigoCacheCodigo, kCodigoCacheL2, kCodigoLectura);
        palabrasN2(fases, l2.velocidad(), l2.tamBloque(), acierto ? p.busqueda : 0, p.busqueda);
    }
    return p;
}

template <class Destino>
void TSimulador::escribirN2(Destino& destino, int32_t direccion) {
    const TInforme informe = escribirCache(*cacheL2_, directoL2_, direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe, direccion, true);
    EstadisticasNivel& e = de(Nivel::CacheL2);

    // Every write reaching L2 is drawn as coming from the data cache, write-backs included.
    Fases fases(destino, kCodigoCacheDatos, kCodigoCacheL2, kCodigoEscritura,
                lugarDe(informe, direccion));
    fases.agregar(D::RecibeYBusca, kAccionRecibe, 1);
    if (informe.acierto == 1) {
        fases.agregar(D::EscribiendoElBloque, kAccionTrabajo, informe.ciclosEscritura);
        if (informe.dirEscritura != -1) {
            ++e.escriturasDirectas;
            escribirN3(destino, informe.dirEscritura);
        }
    } else if (informe.ubicar != 1) {
        ++e.escriturasDirectas;
        escribirN3(destino, direccion);
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
        leerN3(destino, direccion);
        fases.agregar(D::ModificandoElBloque, kAccionTrabajo, informe.ciclosEscritura);
        if (informe.dirEscritura == direccion) {
            ++e.escriturasDirectas;
            escribirN3(destino, direccion);
        }
    } else {
        fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
        ++e.escriturasAlInferior;
        fases.concernir(informe.dirEscritura);
        volcarBloqueN2(fases, cacheL2_->velocidad(), cacheL2_->tamBloque(), *ram_);
        escribirN3(destino, informe.dirEscritura);
        fases.concernir(direccion);
        leerN3(destino, direccion);
        fases.agregar(D::ModificandoElBloque, kAccionTrabajo, informe.ciclosEscritura);
    }
}

TLineaTiempo TSimulador::SimularLecturaN1(const std::string& nombre, int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) {
        // Any name other than kCacheCodigo reads the data cache, while the events still carry the
        // name given. codigoNombre is asked of the timeline that will hold those events.
        leerN1(linea, nombre == kCacheCodigo, linea.codigoNombre(nombre), direccion);
    });
}

TLineaTiempo TSimulador::SimularEscrituraN1(int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) { escribirN1(linea, direccion); });
}

TLineaTiempo TSimulador::SimularLecturaN2(int32_t direccion, const std::string& solicitante) {
    return conRegistro(
        [&](TLineaTiempo& linea) { leerN2(linea, direccion, linea.codigoNombre(solicitante)); });
}

TLineaTiempo TSimulador::SimularEscrituraN2(int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) { escribirN2(linea, direccion); });
}

// The template bodies live here, but pedido calls them from another source file with both
// destinations. Without these instantiations the program would not link, and a new destination
// type needs its own pair.
template void TSimulador::leerN1(TLineaTiempo&, bool, CodigoNombre, int32_t);
template void TSimulador::leerN1(TCuentaCiclos&, bool, CodigoNombre, int32_t);
template void TSimulador::escribirN1(TLineaTiempo&, int32_t);
template void TSimulador::escribirN1(TCuentaCiclos&, int32_t);

}  // namespace piramide
