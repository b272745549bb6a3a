// The lowest levels of the engine: main memory reads and writes (with the page write-back and
// the block transfer to L2 by organisation) and the disk's page read and write.
#include <algorithm>
#include <type_traits>

#include "modelo/Aritmetica.h"
#include "simulacion/Fases.h"
#include "simulacion/Simulador.h"

namespace piramide {

namespace {

using D = Descripcion;

int32_t ciclosGrupo(const TRAM& ram) {
    return sum32(sum32(ram.ciclosDireccion(), ram.ciclosLecturaDatos()), ram.ciclosEnvio());
}

template <class Destino>
void accederTabla(Fases<Destino>& fases, const TInforme& informe) {
    fases.agregar(D::RecibeYAccedeTabla, kAccionRecibe, 1);
    if (informe.ciclosBusqueda > 1) {
        fases.agregar(D::AccediendoTabla, kAccionTrabajo, sum32(informe.ciclosBusqueda, -1));
    }
}

// The modified victim page goes down to the disk in groups of the disk bus width; each group is
// read while the previous one is sent.
template <class Destino>
void volcarPagina(Fases<Destino>& fases, const TRAM& ram, int32_t anchoBusDisco) {
    // A width below 1 would never advance through the page.
    const int32_t g = std::max(anchoBusDisco, 1);
    const int32_t r = ciclosGrupo(ram);
    fases.agregar(D::PalabrasPagina, kAccionTrabajo, r, 1, 0, g);
    // One group for each k = 1 + g, 1 + 2g, ... up to the page size.
    const int64_t grupos = std::max<int64_t>(0, (int64_t{ram.tamBloqueVirtual()} - 1) / g);
    fases.agregar(TSerie(1 + int64_t{g}, g, grupos, g)
                      .con({D::PalabrasPaginaYEnviando, kAccionTrabajaYBaja, 1, 0, -int64_t{g}})
                      .con({D::PalabrasPagina, kAccionTrabajo, sum32(r, -1)}));
}

// The L2 block goes up as one piece, in parts, word by word, or from the banks.
template <class Destino>
void transferirBloque(Fases<Destino>& fases, const TRAM& ram, int32_t lectura) {
    if (ram.tipoRAM() == TipoRAM::BusMasAncho && ram.anchoBus() == BusRAM::UnBloque) {
        fases.agregar(D::LeyendoElBloque, kAccionTrabajo, lectura);
        fases.agregar(D::EnviandoElBloque, kAccionEnvia, 1);
        return;
    }
    if (ram.tipoRAM() == TipoRAM::BusMasAncho) {
        const int32_t partes = ram.anchoBus() == BusRAM::CuartoBloque ? 4 : 2;
        const int32_t parte = lectura / partes;
        fases.agregar(D::LeyendoLaParte, kAccionTrabajo, parte, 1);
        fases.agregar(D::LeyendoYEnviandoLaParte, kAccionTrabajaYEnvia, 1, 2, 1);
        fases.agregar(TSerie(2, 1, partes - 2)
                          .con({D::LeyendoLaParte, kAccionTrabajo, sum32(parte, -1)})
                          .con({D::LeyendoYEnviandoLaParte, kAccionTrabajaYEnvia, 1, 1, 0}));
        fases.agregar(D::LeyendoLaParte, kAccionTrabajo, sum32(parte, -1), partes);
        fases.agregar(D::EnviandoLaParte, kAccionEnvia, 1, partes);
        return;
    }
    // The L2 block size is at least 1 once validated; never divide by less.
    const int32_t palabras = std::max(ram.tamBloqueCache(), 1);
    const int32_t palabra = lectura / palabras;
    if (ram.tipoRAM() == TipoRAM::Simple) {
        if (palabras > 1) {
            fases.agregar(D::LeyendoLaPalabraDelBloque, kAccionTrabajo, palabra, 1);
            fases.agregar(D::LeyendoYEnviandoLaPalabra, kAccionTrabajaYEnvia, 1, 2, 1);
            fases.agregar(
                TSerie(2, 1, int64_t{palabras} - 2)
                    .con({D::LeyendoLaPalabraDelBloque, kAccionTrabajo, sum32(palabra, -1)})
                    .con({D::LeyendoYEnviandoLaPalabra, kAccionTrabajaYEnvia, 1, 1, 0}));
        }
        fases.agregar(D::LeyendoLaPalabraDelBloque, kAccionTrabajo,
                      palabras == 1 ? palabra : sum32(palabra, -1), palabras);
        fases.agregar(D::EnviandoLaPalabraDelBloque, kAccionEnvia, 1, palabras);
        return;
    }
    fases.agregar(D::LeyendoLasPalabras, kAccionTrabajo, palabra);
    fases.agregar(TSerie(1, 1, palabras).con({D::EnviandoLaPalabraDelBloque, kAccionEnvia, 1}));
}

// The phases of an access whose page was found, after the page table: the block going up, or the
// block written.
template <class Destino>
void lecturaRAM(Fases<Destino>& fases, const TRAM& ram, const TInforme& informe) {
    transferirBloque(fases, ram, informe.ciclosLectura);
}

template <class Destino>
void escrituraRAM(Fases<Destino>& fases, const TInforme& informe) {
    fases.agregar(D::EscribiendoElBloque, kAccionTrabajo, informe.ciclosEscritura);
}

// Whether a report of the memory is the hit report the counts fixed at assembly were made from.
bool mismoAcierto(const TInforme& informe, const TInforme& acierto) {
    return informe.acierto == 1 && informe.ciclosBusqueda == acierto.ciclosBusqueda &&
           informe.ciclosLectura == acierto.ciclosLectura &&
           informe.ciclosEscritura == acierto.ciclosEscritura;
}

}  // namespace

TSimulador::TPaginaPresente TSimulador::paginaPresenteDe(const TRAM& ram) {
    TPaginaPresente p;
    p.lectura = ram.InformeAcierto(false);
    p.escritura = ram.InformeAcierto(true);
    Fases lectura(p.enLectura, kCodigoCacheL2, kCodigoRAM, kCodigoLectura);
    accederTabla(lectura, p.lectura);
    lecturaRAM(lectura, ram, p.lectura);
    Fases escritura(p.enEscritura, kCodigoCacheL2, kCodigoRAM, kCodigoEscritura);
    accederTabla(escritura, p.escritura);
    escrituraRAM(escritura, p.escritura);
    return p;
}

bool TSimulador::presenteN3(TCuentaCiclos& cuenta, int32_t direccion, bool escritura) {
    if (!ram_->AccederSiPresente(direccion, escritura)) return false;
    ++accesosRAM_;
    contar(Nivel::RAM, escritura ? paginaPresente_.escritura : paginaPresente_.lectura, direccion,
           escritura);
    cuenta.sumar(escritura ? paginaPresente_.enEscritura : paginaPresente_.enLectura);
    return true;
}

// The page table, and on a miss the page from the disk, the modified victim written back first;
// out of line, as every seldom step of the counting path.
template <class Destino>
[[gnu::noinline]] void TSimulador::traerPagina(Destino& destino, Fases<Destino>& fases,
                                               const TInforme& informe) {
    accederTabla(fases, informe);
    if (informe.acierto == 1) return;
    fases.agregar(D::Fallo, kAccionTrabajo, informe.ciclosFallo);
    const int32_t direccion = fases.direccion();
    if (victimaModificada(informe)) {
        ++de(Nivel::RAM).escriturasAlInferior;
        fases.concernir(informe.dirEscritura);
        volcarPagina(fases, *ram_, disco_->anchoBus());
        escribirN4(destino, informe.dirEscritura);
        fases.concernir(direccion);
    }
    leerN4(destino, direccion);
}

template <class Destino>
void TSimulador::leerN3(Destino& destino, int32_t direccion) {
    if constexpr (std::is_same_v<Destino, TCuentaCiclos>) {
        if (presenteN3(destino, direccion, false)) return;
    }
    const TInforme informe = ram_->Leer(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe, direccion, false);

    if constexpr (std::is_same_v<Destino, TCuentaCiclos>) {
        if (mismoAcierto(informe, paginaPresente_.lectura)) {
            destino.sumar(paginaPresente_.enLectura);
            return;
        }
    }
    Fases fases(destino, kCodigoCacheL2, kCodigoRAM, kCodigoLectura, lugarDe(informe, direccion));
    traerPagina(destino, fases, informe);
    lecturaRAM(fases, *ram_, informe);
}

template <class Destino>
void TSimulador::escribirN3(Destino& destino, int32_t direccion) {
    if constexpr (std::is_same_v<Destino, TCuentaCiclos>) {
        if (presenteN3(destino, direccion, true)) return;
    }
    const TInforme informe = ram_->Escribir(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe, direccion, true);

    if constexpr (std::is_same_v<Destino, TCuentaCiclos>) {
        if (mismoAcierto(informe, paginaPresente_.escritura)) {
            destino.sumar(paginaPresente_.enEscritura);
            return;
        }
    }
    Fases fases(destino, kCodigoCacheL2, kCodigoRAM, kCodigoEscritura, lugarDe(informe, direccion));
    traerPagina(destino, fases, informe);
    escrituraRAM(fases, informe);
}

template <class Destino>
void TSimulador::leerN4(Destino& destino, int32_t direccion) {
    const TInforme informe = disco_->Leer();
    contar(Nivel::Disco, informe, direccion, false);

    Fases fases(destino, kCodigoRAM, kCodigoDisco, kCodigoLectura, lugarDe(informe, direccion));
    fases.agregar(D::RecibeYPosiciona, kAccionRecibe, 1);
    fases.agregar(D::Posicionando, kAccionTrabajo, sum32(informe.ciclosBusqueda, -1));
    fases.agregar(D::LeyendoYEnviandoPagina, kAccionTrabajaYEnvia, informe.ciclosLectura);
}

template <class Destino>
void TSimulador::escribirN4(Destino& destino, int32_t direccion) {
    const TInforme informe = disco_->Escribir();
    contar(Nivel::Disco, informe, direccion, true);

    // The disk's incoming request is drawn in the read colour even when it writes.
    Fases fases(destino, kCodigoRAM, kCodigoDisco, kCodigoLectura, lugarDe(informe, direccion));
    fases.agregar(D::RecibeYPosiciona, kAccionRecibe, 1);
    fases.agregar(D::Posicionando, kAccionTrabajo, sum32(informe.ciclosBusqueda, -1));
    fases.agregar(D::EscribiendoPagina, kAccionTrabajaYEnvia, informe.ciclosEscritura);
}

TLineaTiempo TSimulador::SimularLecturaN3(int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) { leerN3(linea, direccion); });
}

TLineaTiempo TSimulador::SimularEscrituraN3(int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) { escribirN3(linea, direccion); });
}

TLineaTiempo TSimulador::SimularLecturaN4() {
    return conRegistro([&](TLineaTiempo& linea) { leerN4(linea, -1); });
}

TLineaTiempo TSimulador::SimularEscrituraN4() {
    return conRegistro([&](TLineaTiempo& linea) { escribirN4(linea, -1); });
}

template void TSimulador::leerN3(TLineaTiempo&, int32_t);
template void TSimulador::leerN3(TCuentaCiclos&, int32_t);
template void TSimulador::escribirN3(TLineaTiempo&, int32_t);
template void TSimulador::escribirN3(TCuentaCiclos&, int32_t);

}  // namespace piramide
