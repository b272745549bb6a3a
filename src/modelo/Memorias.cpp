/*
 * Implements the three levels of the hierarchy, each answering an access with a report of cycles
 * and outcome. The cache hands its accesses to the organisation it owns. Main memory looks the
 * page up by number, places it on a miss, evicting the least recently used page once the table is
 * full, and then marks it as the latest used. Its page store, index and recency order share the
 * same node numbers, so a placement has to keep them in step. The disk works out its cycle counts
 * once, at construction, and reports them unchanged from then on.
 */
#include "modelo/Memorias.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/Organize.h"

namespace piramide {

// Cache.

TCache::TCache(int32_t tamanio, int32_t vias, std::unique_ptr<TStrategyOrganize> organizacion)
    : vias_(vias), tamanio_(tamanio), organizacion_(std::move(organizacion)) {
    // The member is tested because the parameter has already been moved from. The methods below
    // dereference it without a check of their own.
    if (!organizacion_) throw std::invalid_argument("Falta la organización de la cache.");
}

// Defaulted here and not in the header, which only forward-declares TStrategyOrganize: unique_ptr
// needs the complete type to delete it.
TCache::~TCache() = default;
TCache::TCache(TCache&&) noexcept = default;
TCache& TCache::operator=(TCache&&) noexcept = default;

// Out of line, as every seldom step of the counting path (see TSimulador::SimularPedidoCuenta):
// the organisation is reached through its virtual call.
[[gnu::noinline]] TInforme TCache::Leer(int32_t direccion) {
    return organizacion_->Leer(direccion);
}

[[gnu::noinline]] TInforme TCache::Escribir(int32_t direccion) {
    return organizacion_->Escribir(direccion);
}

// A speed of 2 with blocks of 8 gives 2 * 8 + 1 = 17.
int32_t TCache::PenalizacionFallo() const { return sum32(mul32(velocidad(), tamBloque()), 1); }

// Does nothing under direct mapping, where the policy pointer is null.
void TCache::Sembrar() const {
    if (const TStrategyReplace* reemplazo = organizacion_->reemplazo()) reemplazo->Sembrar();
}

int32_t TCache::tamBloque() const { return organizacion_->tamBloque(); }

int32_t TCache::velocidad() const { return organizacion_->velocidad(); }

std::vector<TBloque> TCache::bloquesResidentes() const {
    return organizacion_->bloquesResidentes();
}

void TCache::RegistrarCambios(TCambios* cambios) { organizacion_->RegistrarCambios(cambios); }

// Main memory.

namespace {

// Page numbers below this many times the table's size go to the index's flat table.
constexpr int64_t kClavesPorPagina = 4;

}  // namespace

int64_t TRAM::OcupacionMaxima(const DefinicionRAM& definicion) {
    // A page size below 1 counts as no pages, so the bound can be asked for a definition the
    // constructor would refuse. A memory of 4096 with pages of 1024 has 4 pages, and its index is
    // bounded for keys below 16 and 4 entries.
    const int64_t paginas =
        definicion.tamBloqueVirtual >= 1 ? definicion.tamanio / definicion.tamBloqueVirtual : 0;
    return TResidentes::OcupacionMaxima(paginas) +
           TIndice::OcupacionMaxima(kClavesPorPagina * paginas, paginas);
}

// The initialisers run before the checks in the body, so the page count and the divisor must
// themselves tolerate a page size below 1. cantPaginas_ has to stay declared before porPagina_,
// which is sized from it.
TRAM::TRAM(const DefinicionRAM& definicion, int32_t tamBloqueCache)
    : tamanio_(definicion.tamanio),
      tamBloqueVirtual_(definicion.tamBloqueVirtual),
      tamBloqueCache_(tamBloqueCache),
      tipoRAM_(definicion.tipoRAM),
      anchoBus_(definicion.anchoBus),
      ciclosDireccion_(definicion.ciclosDireccion),
      ciclosLecturaDatos_(definicion.ciclosLecturaDatos),
      ciclosEnvio_(definicion.ciclosEnvio),
      cantPaginas_(tamBloqueVirtual_ >= 1 ? tamanio_ / tamBloqueVirtual_ : 0),
      ciclosLectura_(static_cast<int32_t>(ciclosLecturaRAM<uint32_t>(definicion, tamBloqueCache))),
      ciclosEscritura_(
          static_cast<int32_t>(ciclosEscrituraRAM<uint32_t>(definicion, tamBloqueCache))),
      divisorPagina_(std::max(tamBloqueVirtual_, 1)),
      porPagina_(kClavesPorPagina * cantPaginas_) {
    if (tamBloqueVirtual_ < 1) {
        throw std::invalid_argument("El tamaño de bloque virtual debe ser al menos 1.");
    }
    // The division truncates: a memory of 1000 with pages of 1024 has 0 pages. UbicarPagina would
    // take such an empty table for a full one and look for a victim in it.
    if (cantPaginas_ < 1) {
        throw std::invalid_argument("La RAM debe poder contener al menos un bloque virtual.");
    }
}

// Out of line: the counting path takes them only when the page is missing (AccederSiPresente
// answers the rest), and the record of changes, the fetch of a page, likewise.
[[gnu::noinline]] TInforme TRAM::Leer(int32_t direccion) {
    TInforme informe;
    Acceder(direccion, informe);
    informe.ciclosLectura = ciclosLectura_;
    return informe;
}

// A missing page is placed first, so a write always ends with its page resident and marked as
// modified.
[[gnu::noinline]] TInforme TRAM::Escribir(int32_t direccion) {
    TInforme informe;
    const int32_t nodo = Acceder(direccion, informe);
    informe.ciclosEscritura = ciclosEscritura_;
    // Read before the marking, or the record would show every page as already modified.
    const uint8_t antes = paginas_.bloque(nodo).modificado;
    MarcarModificada(nodo);
    if (cambios_) Anotar(TipoCambio::Modificacion, nodo, paginas_.bloque(nodo), antes);
    return informe;
}

// Has to match what Leer and Escribir fill in on a hit. It leaves out linea, which Acceder sets
// only while a record is attached, when AccederSiPresente declines the access.
TInforme TRAM::InformeAcierto(bool escritura) const {
    TInforme informe;
    informe.ciclosBusqueda = kCiclosTabla;
    informe.acierto = 1;
    if (escritura) {
        informe.ciclosEscritura = ciclosEscritura_;
    } else {
        informe.ciclosLectura = ciclosLectura_;
    }
    return informe;
}

int32_t TRAM::Acceder(int32_t direccion, TInforme& informe) {
    informe.ciclosBusqueda = kCiclosTabla;
    int32_t nodo = BuscarPagina(NumeroPagina(direccion));
    if (nodo >= 0) {
        informe.acierto = 1;
        // Noted before ActualizarEdades, so the copy shows the age the page had when the access
        // found it.
        if (cambios_) Anotar(TipoCambio::Acierto, nodo, *Marco(nodo));
    } else {
        nodo = RegistrarFallo(informe, direccion);
    }
    if (cambios_) informe.linea = nodo;
    // Needed after a miss too: a replaced node still holds the victim's place in the recency
    // order, and would be the next one chosen.
    ActualizarEdades(nodo);
    return nodo;
}

[[gnu::noinline]] void TRAM::Anotar(TipoCambio tipo, int32_t nodo, TBloque pagina,
                                    uint8_t modificadoAntes) {
    // The page came by value, so only the recorded copy changes. Callers test cambios_ first, as
    // it is dereferenced here.
    pagina.linea = nodo;
    cambios_->push_back(TCambio{tipo, 0, nodo, pagina, modificadoAntes});
}

std::optional<TBloque> TRAM::Marco(int32_t marco) const {
    if (marco < 0 || marco >= paginas_.cantidad()) return std::nullopt;
    TBloque copia = paginas_.bloque(marco);
    copia.linea = marco;
    copia.edad = paginas_.Edad(recencia_, marco);
    return copia;
}

int32_t TRAM::PenalizacionFallo() const { return sum32(ciclosLectura_, 4); }

std::vector<TBloque> TRAM::paginasResidentes() const {
    // The whole memory is a single recency group, so the answer is the same for any node.
    return paginas_.EnOrdenDeUbicacion([this](int32_t) { return &recencia_; });
}

// The page must be missing, as Acceder has checked; placing a resident one would give it two
// nodes. With two frames holding pages 5 and 7, 5 the older, a miss on page 9 puts 9 in the node
// of 5, drops 5 from the index and enters 9 there.
int32_t TRAM::UbicarPagina(int32_t direccion, TInforme& informe) {
    const TBloque nueva(direccion, NumeroPagina(direccion), 0, 0);
    if (paginas_.cantidad() == cantPaginas_) {
        const int32_t nodo = ElegirPaginaVictima();
        // The node still carries the victim's last use: its age as it leaves.
        if (cambios_) Anotar(TipoCambio::Desalojo, nodo, *Marco(nodo));
        const TBloque victima = paginas_.Reemplazar(nodo, nueva);
        // BuscarPagina trusts the index without comparing page numbers, so a leftover entry would
        // make the evicted page look resident in a node that now holds another.
        porPagina_.Quitar(victima.etiqueta);
        porPagina_.Poner(nueva.etiqueta, nodo);
        informe.reemplazo = 1;
        // An unmodified victim leaves dirEscritura untouched, so only a modified page is reported
        // for writing back.
        if (victima.modificado == 1) informe.dirEscritura = victima.direccion;
        if (cambios_) Anotar(TipoCambio::Ubicacion, nodo, nueva);
        return nodo;
    }
    const int32_t nodo = paginas_.Agregar(nueva);
    porPagina_.Poner(nueva.etiqueta, nodo);
    if (cambios_) Anotar(TipoCambio::Ubicacion, nodo, nueva);
    return nodo;
}

// Every access uses exactly one page, so in a full table of two or more pages each was last used
// at a distinct access: the oldest page, the one the table-order rule picks, is alone at the head
// of the recency order, and a one-page table gives its only page either way.
int32_t TRAM::ElegirPaginaVictima() const { return recencia_.antiguo >= 0 ? recencia_.antiguo : 0; }

[[gnu::noinline]] int32_t TRAM::RegistrarFallo(TInforme& informe, int32_t direccion) {
    informe.acierto = 0;
    informe.ciclosFallo = 1;
    return UbicarPagina(direccion, informe);
}

// Disk.

namespace {

void ExigirAlMenosUno(int32_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
}

}  // namespace

TDisco::TDisco(const DefinicionDisco& definicion, int32_t tamBloqueVirtual, int32_t frecuencia)
    : tamSector_(definicion.tamSector),
      sectoresPorPista_(definicion.sectoresPorPista),
      pistas_(definicion.pistas),
      caras_(definicion.caras),
      rpm_(definicion.rpm),
      anchoBus_(definicion.anchoBus),
      velocidad_(0.0),
      tamBloqueVirtual_(tamBloqueVirtual),
      frecuencia_(frecuencia),
      ciclosLatencia_(0),
      ciclosTransferencia_(0) {
    // Speed and cycles are worked out in the body, not in the initialisers, so that they start
    // from values that passed these checks.
    ExigirAlMenosUno(tamSector_, "El tamaño de sector debe ser al menos 1.");
    ExigirAlMenosUno(sectoresPorPista_, "Los sectores por pista deben ser al menos 1.");
    ExigirAlMenosUno(rpm_, "Las RPM del disco deben ser al menos 1.");
    ExigirAlMenosUno(frecuencia_, "La frecuencia debe ser al menos 1 ciclo por segundo.");
    ExigirAlMenosUno(tamBloqueVirtual_, "El tamaño de bloque virtual debe ser al menos 1.");
    velocidad_ = velocidadDisco(tamSector_, sectoresPorPista_, rpm_, frecuencia_);
    // Written as a negation so that a NaN, which fails every comparison, is refused as well.
    if (!(velocidad_ > 0.0)) {
        throw std::invalid_argument(
            "El producto de tamaño de sector, sectores por pista y RPM del disco es demasiado "
            "grande.");
    }
    const auto ciclos = ciclosDisco(rpm_, frecuencia_, tamBloqueVirtual_, velocidad_);
    if (!ciclos) {
        throw std::invalid_argument(
            "Los ciclos de acceso al disco superan el máximo representable.");
    }
    ciclosLatencia_ = ciclos->latencia;
    ciclosTransferencia_ = ciclos->transferencia;
}

// The disk has no lookup that could miss, so every access is a hit.
TInforme TDisco::Leer() const {
    TInforme informe;
    informe.acierto = 1;
    informe.ciclosBusqueda = ciclosLatencia_;
    informe.ciclosLectura = ciclosTransferencia_;
    return informe;
}

TInforme TDisco::Escribir() const {
    TInforme informe = Leer();
    // Builds on the read's report, whose latency and read cycles stay in it: a transfer of 100
    // cycles reports 100 of reading and 200 of writing.
    informe.ciclosEscritura = 2 * informe.ciclosLectura;
    return informe;
}

int32_t TDisco::PenalizacionFallo() const { return ciclosLatencia_ + ciclosTransferencia_; }

}  // namespace piramide
