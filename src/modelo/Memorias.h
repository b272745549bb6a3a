// The three kinds of level: TCache, TRAM (with its page table) and TDisco.
// Each access returns a fresh TInforme; the contents stay private behind the named operations,
// with read-only copies for views and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Cambios.h"
#include "modelo/CiclosAcceso.h"
#include "modelo/Definiciones.h"
#include "modelo/Divisor.h"
#include "modelo/Indice.h"
#include "modelo/Informes.h"
#include "modelo/Residentes.h"

namespace piramide {

class TStrategyOrganize;

// Block size and speed are the organisation's: the cache asks it for them.
class TCache {
  public:
    TCache(int32_t tamanio, int32_t vias, std::unique_ptr<TStrategyOrganize> organizacion);
    ~TCache();
    TCache(TCache&&) noexcept;
    TCache& operator=(TCache&&) noexcept;

    TInforme Leer(int32_t direccion);
    TInforme Escribir(int32_t direccion);
    int32_t PenalizacionFallo() const;  // velocidad * tamBloque + 1
    // Seeds the shared random source as its replacement policy asks, if it has one. Assembly
    // calls it once the whole hierarchy is built, so a refused one leaves the source alone.
    void Sembrar() const;

    int32_t vias() const { return vias_; }  // 0 unless set-associative
    int32_t tamanio() const { return tamanio_; }
    int32_t tamBloque() const;
    int32_t velocidad() const;
    const TStrategyOrganize& organizacion() const { return *organizacion_; }
    TStrategyOrganize& organizacion() { return *organizacion_; }
    std::vector<TBloque> bloquesResidentes() const;  // in placement order, oldest first
    // While a record is attached, every access appends its steps to it; nullptr detaches it.
    void RegistrarCambios(TCambios* cambios);

  private:
    int32_t vias_;
    int32_t tamanio_;
    std::unique_ptr<TStrategyOrganize> organizacion_;  // holds the resident blocks
};

class TRAM {
  public:
    // tamBloqueCache: words per L2 block, the unit one read delivers. Throws
    // std::invalid_argument unless the memory holds at least one page of at least one word.
    TRAM(const DefinicionRAM& definicion, int32_t tamBloqueCache);
    // The most a full page table of that memory may occupy, in bytes.
    static int64_t OcupacionMaxima(const DefinicionRAM& definicion);

    TInforme Leer(int32_t direccion);
    TInforme Escribir(int32_t direccion);
    // What a read or a write that finds its page resident reports: the same for every such
    // access of the memory.
    TInforme InformeAcierto(bool escritura) const;
    int32_t PenalizacionFallo() const;  // read cycles + 4
    // The counting path's access: when the page of direccion is resident and no record is
    // attached, what Leer (escritura false) or Escribir does to it, whose report is then
    // InformeAcierto's, and true; otherwise false, and no change.
    bool AccederSiPresente(int32_t direccion, bool escritura) {
        if (cambios_) return false;
        const int32_t nodo = BuscarPagina(NumeroPagina(direccion));
        if (nodo < 0) return false;
        ActualizarEdades(nodo);
        if (escritura) MarcarModificada(nodo);
        return true;
    }

    int32_t tamanio() const { return tamanio_; }
    int32_t tamBloqueVirtual() const { return tamBloqueVirtual_; }
    int32_t tamBloqueCache() const { return tamBloqueCache_; }
    TipoRAM tipoRAM() const { return tipoRAM_; }
    BusRAM anchoBus() const { return anchoBus_; }
    int32_t ciclosDireccion() const { return ciclosDireccion_; }
    int32_t ciclosLecturaDatos() const { return ciclosLecturaDatos_; }
    int32_t ciclosEnvio() const { return ciclosEnvio_; }
    std::vector<TBloque> paginasResidentes() const;       // in placement order, oldest first
    int32_t cantPaginas() const { return cantPaginas_; }  // tamanio div tamBloqueVirtual

    // Read-only views by frame, for the contents windows, each call at the same cost however
    // many pages are resident. Frames fill in order from 0 and a page leaves only when another
    // takes its frame, so the occupied frames are 0 .. marcosOcupados() - 1.
    int32_t marcosOcupados() const { return paginas_.cantidad(); }
    // A copy of the page in that frame, its linea set to the frame, with its age; none when the
    // frame is empty or outside the memory.
    std::optional<TBloque> Marco(int32_t marco) const;
    // The frame that holds page pagina, or -1.
    int32_t MarcoDePagina(int32_t pagina) const { return BuscarPagina(pagina); }
    int32_t NumeroPagina(int32_t direccion) const { return divisorPagina_.Cociente(direccion); }
    // While a record is attached, every access appends its steps to it; nullptr detaches it.
    void RegistrarCambios(TCambios* cambios) { cambios_ = cambios; }

  private:
    static constexpr int32_t kCiclosTabla = 4;  // reception and page table, hit or miss
    // The page table is indexed by page number and ordered by recency, so an access costs the same
    // however many pages are resident.
    // Finds or places the page of direccion and uses it: the lookup and miss fields of informe,
    // and the page's node.
    int32_t Acceder(int32_t direccion, TInforme& informe);
    int32_t BuscarPagina(int32_t pagina) const { return porPagina_.Buscar(pagina); }  // or -1
    // Places the page of direccion; its node. An evicted page goes to informe.
    int32_t UbicarPagina(int32_t direccion, TInforme& informe);
    int32_t ElegirPaginaVictima() const;  // the least recently used page's node
    // nodo's page was the one accessed.
    void ActualizarEdades(int32_t nodo) { paginas_.Usar(recencia_, nodo); }
    void MarcarModificada(int32_t nodo) { paginas_.bloque(nodo).modificado = 1; }
    int32_t RegistrarFallo(TInforme& informe, int32_t direccion);
    void Anotar(TipoCambio tipo, int32_t nodo, TBloque pagina, uint8_t modificadoAntes = 0);

    int32_t tamanio_;
    int32_t tamBloqueVirtual_;
    int32_t tamBloqueCache_;
    TipoRAM tipoRAM_;
    BusRAM anchoBus_;
    int32_t ciclosDireccion_;
    int32_t ciclosLecturaDatos_;
    int32_t ciclosEnvio_;
    int32_t cantPaginas_;
    int32_t ciclosLectura_;  // fixed by the organisation: worked out once
    int32_t ciclosEscritura_;
    TDivisor divisorPagina_;
    TResidentes paginas_;
    TIndice porPagina_;  // page number -> node
    TGrupoRecencia recencia_;
    TCambios* cambios_ = nullptr;
};

class TDisco {
  public:
    // tamBloqueVirtual: page size in bytes; frecuencia: cycles per second (at least 1).
    // Throws std::invalid_argument when a value is below 1, the speed is not positive (its
    // 32-bit product wrapped) or the cycle counts do not fit in 32 bits.
    TDisco(const DefinicionDisco& definicion, int32_t tamBloqueVirtual, int32_t frecuencia);

    TInforme Leer() const;
    TInforme Escribir() const;
    int32_t PenalizacionFallo() const;  // latency and transfer, each converted on its own

    int32_t tamSector() const { return tamSector_; }
    int32_t sectoresPorPista() const { return sectoresPorPista_; }
    int32_t pistas() const { return pistas_; }
    int32_t caras() const { return caras_; }
    int32_t rpm() const { return rpm_; }
    int32_t anchoBus() const { return anchoBus_; }
    double velocidad() const { return velocidad_; }  // bytes per clock cycle
    int32_t tamBloqueVirtual() const { return tamBloqueVirtual_; }
    int32_t frecuencia() const { return frecuencia_; }

  private:
    int32_t tamSector_;
    int32_t sectoresPorPista_;
    int32_t pistas_;
    int32_t caras_;
    int32_t rpm_;
    int32_t anchoBus_;
    double velocidad_;
    int32_t tamBloqueVirtual_;
    int32_t frecuencia_;
    int32_t ciclosLatencia_;
    int32_t ciclosTransferencia_;
};

}  // namespace piramide
