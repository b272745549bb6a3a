#include "modelo/Memorias.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/Organize.h"
#include "modelo/TextoNumero.h"

namespace piramide {

// Cache.

TCache::TCache(int32_t tamanio, int32_t tamBloque, int32_t velocidad, int32_t vias,
               std::unique_ptr<TStrategyOrganize> organizacion)
    : vias_(vias),
      tamanio_(tamanio),
      tamBloque_(tamBloque),
      velocidad_(velocidad),
      organizacion_(std::move(organizacion)) {
    if (!organizacion_) throw std::invalid_argument("Falta la organización de la cache.");
}

TCache::~TCache() = default;
TCache::TCache(TCache&&) noexcept = default;
TCache& TCache::operator=(TCache&&) noexcept = default;

TInforme TCache::Leer(int32_t direccion) { return organizacion_->Leer(bloques_, direccion); }

TInforme TCache::Escribir(int32_t direccion) {
    return organizacion_->Escribir(bloques_, direccion);
}

int32_t TCache::PenalizacionFallo() const { return sum32(mul32(velocidad_, tamBloque_), 1); }

std::vector<TBloque> TCache::bloquesResidentes() const { return bloques_; }

// Main memory.

TRAM::TRAM(const DefinicionRAM& definicion, int32_t tamBloqueCache)
    : tamanio_(definicion.tamanio),
      tamBloqueVirtual_(definicion.tamBloqueVirtual),
      tamBloqueCache_(tamBloqueCache),
      tipoRAM_(definicion.tipoRAM),
      anchoBus_(definicion.anchoBus),
      ciclosDireccion_(definicion.ciclosDireccion),
      ciclosLecturaDatos_(definicion.ciclosLecturaDatos),
      ciclosEnvio_(definicion.ciclosEnvio),
      cantPaginas_(0) {
    if (tamBloqueVirtual_ < 1) {
        throw std::invalid_argument("El tamaño de bloque virtual debe ser al menos 1.");
    }
    cantPaginas_ = tamanio_ / tamBloqueVirtual_;
    if (cantPaginas_ < 1) {
        throw std::invalid_argument("La RAM debe poder contener al menos un bloque virtual.");
    }
}

TInforme TRAM::Leer(int32_t direccion) {
    TInforme informe;
    informe.ciclosBusqueda = 4;
    const int32_t pagina = NumeroPagina(direccion);
    if (BuscarPagina(pagina) == 1) {
        informe.acierto = 1;
    } else {
        RegistrarFallo(informe, direccion);
    }
    informe.ciclosLectura = CiclosLectura();
    ActualizarEdades(pagina);
    return informe;
}

TInforme TRAM::Escribir(int32_t direccion) {
    TInforme informe;
    informe.ciclosBusqueda = 4;
    const int32_t pagina = NumeroPagina(direccion);
    if (BuscarPagina(pagina) == 1) {
        informe.acierto = 1;
    } else {
        RegistrarFallo(informe, direccion);
    }
    // The whole L2 block goes down word by word, whatever the organisation.
    informe.ciclosEscritura = sum32(mul32(mul32(2, CiclosPorPalabra()), tamBloqueCache_), 1);
    ActualizarEdades(pagina);
    MarcarModificada(pagina);
    return informe;
}

int32_t TRAM::PenalizacionFallo() const { return sum32(CiclosLectura(), 4); }

std::vector<TBloque> TRAM::paginasResidentes() const { return paginas_; }

int32_t TRAM::NumeroPagina(int32_t direccion) const { return direccion / tamBloqueVirtual_; }

uint8_t TRAM::BuscarPagina(int32_t pagina) const {
    return std::any_of(paginas_.begin(), paginas_.end(),
                       [pagina](const TBloque& p) { return p.etiqueta == pagina; })
               ? 1
               : 0;
}

std::optional<TBloque> TRAM::UbicarPagina(int32_t direccion) {
    TBloque nueva(direccion, NumeroPagina(direccion), 0, 0);
    std::optional<TBloque> victima;
    if (static_cast<int32_t>(paginas_.size()) == cantPaginas_) victima = ElegirPaginaVictima();
    paginas_.push_back(nueva);
    return victima;
}

TBloque TRAM::ElegirPaginaVictima() {
    int32_t mejorEdad = 0;
    size_t indice = 0;
    for (size_t i = 0; i < paginas_.size(); ++i) {
        if (paginas_[i].edad > mejorEdad) {
            mejorEdad = paginas_[i].edad;
            indice = i;
        }
    }
    TBloque victima = paginas_[indice];
    paginas_.erase(paginas_.begin() + static_cast<std::ptrdiff_t>(indice));
    return victima;
}

void TRAM::ActualizarEdades(int32_t pagina) {
    for (TBloque& p : paginas_) p.edad = p.etiqueta == pagina ? 0 : sum32(p.edad, 1);
}

void TRAM::MarcarModificada(int32_t pagina) {
    for (TBloque& p : paginas_) {
        if (p.etiqueta == pagina) p.modificado = 1;
    }
}

void TRAM::RegistrarFallo(TInforme& informe, int32_t direccion) {
    const std::optional<TBloque> victima = UbicarPagina(direccion);
    informe.acierto = 0;
    informe.ciclosFallo = 1;
    if (victima) {
        informe.reemplazo = 1;
        if (victima->modificado == 1) informe.dirEscritura = victima->direccion;
    }
}

int32_t TRAM::CiclosPorPalabra() const {
    return sum32(sum32(ciclosDireccion_, ciclosLecturaDatos_), ciclosEnvio_);
}

int32_t TRAM::CiclosLectura() const {
    const int32_t s = CiclosPorPalabra();
    switch (tipoRAM_) {
        case 1:
            return mul32(s, tamBloqueCache_);
        case 2:
            switch (anchoBus_) {
                case 1:
                    return s;
                case 2:
                    return mul32(2, s);
                default:
                    return mul32(4, s);
            }
        default:
            // Banks read in parallel; only the sending is word by word.
            return sum32(sum32(ciclosDireccion_, ciclosLecturaDatos_),
                         mul32(ciclosEnvio_, tamBloqueCache_));
    }
}

// Disk.

namespace {

constexpr int64_t kMaximoCiclos = std::numeric_limits<int32_t>::max();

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
    ExigirAlMenosUno(tamSector_, "El tamaño de sector debe ser al menos 1.");
    ExigirAlMenosUno(sectoresPorPista_, "Los sectores por pista deben ser al menos 1.");
    ExigirAlMenosUno(rpm_, "Las RPM del disco deben ser al menos 1.");
    ExigirAlMenosUno(frecuencia_, "La frecuencia debe ser al menos 1 ciclo por segundo.");
    ExigirAlMenosUno(tamBloqueVirtual_, "El tamaño de bloque virtual debe ser al menos 1.");
    velocidad_ = velocidadDisco(tamSector_, sectoresPorPista_, rpm_, frecuencia_);
    if (!(velocidad_ > 0.0)) {
        throw std::invalid_argument(
            "El producto de tamaño de sector, sectores por pista y RPM del disco es demasiado "
            "grande.");
    }
    const double latencia = frecuencia_ * 0.5 / (rpm_ / 60.0);
    const double transferencia = tamBloqueVirtual_ / velocidad_;
    const int64_t ciclosLatencia = parteEntera(latencia);
    const int64_t ciclosTransferencia = parteEntera(transferencia);
    // The write doubles the transfer and the penalty adds both; all must stay whole 32-bit cycles.
    if (ciclosLatencia > kMaximoCiclos || ciclosTransferencia > kMaximoCiclos / 2 ||
        ciclosLatencia + ciclosTransferencia > kMaximoCiclos) {
        throw std::invalid_argument(
            "Los ciclos de acceso al disco superan el máximo representable.");
    }
    ciclosLatencia_ = static_cast<int32_t>(ciclosLatencia);
    ciclosTransferencia_ = static_cast<int32_t>(ciclosTransferencia);
}

TInforme TDisco::Leer() const {
    TInforme informe;
    informe.acierto = 1;
    informe.ciclosBusqueda = ciclosLatencia_;
    informe.ciclosLectura = ciclosTransferencia_;
    return informe;
}

TInforme TDisco::Escribir() const {
    TInforme informe = Leer();
    informe.ciclosEscritura = 2 * informe.ciclosLectura;
    return informe;
}

int32_t TDisco::PenalizacionFallo() const { return ciclosLatencia_ + ciclosTransferencia_; }

double velocidadDisco(int32_t tamSector, int32_t sectoresPorPista, int32_t rpm,
                      int32_t frecuencia) {
    if (frecuencia == 0) return 0.0;
    const int32_t bytesPorMinuto = mul32(mul32(tamSector, sectoresPorPista), rpm);
    return bytesPorMinuto / 60.0 / frecuencia;
}

}  // namespace piramide
