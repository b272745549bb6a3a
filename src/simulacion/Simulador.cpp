/*
 * Assembles a five-level memory hierarchy from a definition and runs requests through it, either
 * into a timeline of events or into a bare cycle count. Ensamblar comes first, from the
 * constructor, and fixes the pointers and cycle counts that the counting paths rely on. A request
 * enters through SimularPedido or SimularPedidoCuenta, and both go through the same pedido
 * template, which picks the first-level operation. Cache accesses with an observer or a
 * classification reach atestiguar, which tells the observer and then sorts misses by cause. The
 * remaining functions derive averages, speeds, the address range and a memory bound.
 */
#include "simulacion/Simulador.h"

#include <stdexcept>
#include <utility>

#include "modelo/Aritmetica.h"
#include "modelo/Catalogo.h"
#include "modelo/Organize.h"

namespace piramide {

// Works on a copy, so the definition held by the caller keeps whatever policies it names.
DefinicionCache conPoliticasDeCodigo(DefinicionCache cache) {
    cache.escritAcierto = EscrituraAcierto::Directa;
    cache.escritFallo = EscrituraFallo::NoUbicacion;
    return cache;
}

namespace {

std::unique_ptr<TClasificacionFallos> clasificacionDe(const TCache& cache) {
    const TStrategyOrganize& o = cache.organizacion();
    // Capacity is given in blocks: 64 sets of 2 lines make 128. The last argument is true when a
    // write miss places its block.
    return std::make_unique<TClasificacionFallos>(
        o.tamBloque(), o.cantConjuntos() * o.lineasPorConjunto(), o.escritFallo().Ubicar() == 1);
}

}  // namespace

// Causes are kept only together with the classification: asking for them alone leaves both off.
// Both settings must be in place before Ensamblar runs, since it reads them to decide what to
// build.
TSimulador::TSimulador(const DefinicionJerarquia& definicion, bool clasificarFallos,
                       bool causasFallos)
    : clasificarFallos_(clasificarFallos), causasFallos_(clasificarFallos && causasFallos) {
    Ensamblar(definicion);
}

void TSimulador::Ensamblar(const DefinicionJerarquia& definicion) {
    // The word size divides the disk capacity and the frequency divides the disk speed.
    if (definicion.tamPalabra < 1) {
        throw std::invalid_argument("El tamaño de palabra debe ser de al menos 1 byte");
    }
    if (definicion.frecuencia < 1) {
        throw std::invalid_argument("La frecuencia debe ser de al menos 1 ciclo por segundo");
    }

    // Everything is built before anything is replaced: a throw leaves the old hierarchy whole.
    auto cacheCodigo = CrearCache(conPoliticasDeCodigo(definicion.cacheCodigo));
    auto cacheDatos = CrearCache(definicion.cacheDatos);
    auto cacheL2 = CrearCache(definicion.cacheL2);
    // The RAM takes its block size from the L2 just built, so L2 has to exist first.
    auto ram = std::make_unique<TRAM>(definicion.ram, cacheL2->tamBloque());
    // The disk in turn needs the RAM's virtual block size, here multiplied by the bytes per word.
    auto disco = std::make_unique<TDisco>(definicion.disco,
                                          mul32(ram->tamBloqueVirtual(), definicion.tamPalabra),
                                          definicion.frecuencia);
    std::array<std::unique_ptr<TClasificacionFallos>, kCantCaches> clasificaciones;
    if (clasificarFallos_) {
        clasificaciones = {clasificacionDe(*cacheCodigo), clasificacionDe(*cacheDatos),
                           clasificacionDe(*cacheL2)};
    }
    std::array<std::unique_ptr<TRegistroCausas>, kCantCaches> causasNivel;
    if (causasFallos_) {
        causasNivel = {std::make_unique<TRegistroCausas>(cacheCodigo->organizacion()),
                       std::make_unique<TRegistroCausas>(cacheDatos->organizacion()),
                       std::make_unique<TRegistroCausas>(cacheL2->organizacion())};
    }

    // From here the new levels replace the old ones, which are destroyed. The raw organisation
    // pointers still refer to the old caches until they are fetched again below, so no request may
    // run in between.
    cacheCodigo_ = std::move(cacheCodigo);
    cacheDatos_ = std::move(cacheDatos);
    cacheL2_ = std::move(cacheL2);
    ram_ = std::move(ram);
    disco_ = std::move(disco);
    clasificaciones_ = std::move(clasificaciones);
    causasNivel_ = std::move(causasNivel);
    causas_.clear();
    tamPalabra_ = definicion.tamPalabra;
    frecuencia_ = definicion.frecuencia;

    rangoDirecciones_ = rangoDe(definicion);

    // The count and the mean must restart together, because tiempoAcceso weights the mean by the
    // count: 3 requests averaging 10 cycles and a fourth of 30 give (3 * 10 + 30) / 4 = 15.
    cantPedidos_ = 0;
    accesosL2_ = 0;
    accesosRAM_ = 0;
    tiempoMedio_ = 0.0;
    porNivel_ = {};
    cambios_ = {};
    cambiosPendientes_ = false;
    // Each cast gives null when the cache has another organisation, and that null is what sends
    // its accesses through the general path.
    directoCodigo_ = dynamic_cast<TMapeoDirecto*>(&cacheCodigo_->organizacion());
    directoDatos_ = dynamic_cast<TMapeoDirecto*>(&cacheDatos_->organizacion());
    directoL2_ = dynamic_cast<TMapeoDirecto*>(&cacheL2_->organizacion());
    conjuntosCodigo_ = dynamic_cast<TAsociativoConjuntos*>(&cacheCodigo_->organizacion());
    conjuntosDatos_ = dynamic_cast<TAsociativoConjuntos*>(&cacheDatos_->organizacion());
    // Needs the new classifications already moved in. The observers are untouched by an assembly,
    // so they count here too.
    fijarTestigos();
    // ContarPedidos charges these fixed cycles for the hits it answers itself, so they have to be
    // taken from the new caches.
    ciclosAciertoCodigo_ = ciclosAciertoN1(*cacheCodigo_);
    ciclosAciertoDatos_ = ciclosAciertoN1(*cacheDatos_);
    ciclosEscrituraAciertoDatos_ = ciclosEscrituraAciertoN1(*cacheDatos_);
    palabrasN2_ = palabrasN2De(*cacheL2_);
    paginaPresente_ = paginaPresenteDe(*ram_);

    // The shared random source is touched only now that nothing can be refused, in the order
    // the caches were built.
    for (const TCache* cache : {cacheCodigo_.get(), cacheDatos_.get(), cacheL2_.get()}) {
        cache->Sembrar();
    }
}

void TSimulador::observar(Nivel cache, TObservadorAccesos* observador) {
    // The observer array has one slot per cache; RAM or Disco would index past its end.
    if (!esCache(cache)) throw std::invalid_argument("Solo se observan los accesos de una cache");
    observadores_[static_cast<size_t>(cache)] = observador;
    // contar and ContarPedidos look at testigos_, not at the observers, so without this refresh a
    // new observer could go unnoticed.
    fijarTestigos();
}

void TSimulador::fijarTestigos() {
    for (size_t i = 0; i < kCantCaches; ++i) {
        testigos_[i] = observadores_[i] != nullptr || clasificaciones_[i] != nullptr;
    }
}

// Reached from contar when testigos_ is set, which means an observer, a classification or both;
// hence each is tested for null separately. The observer hears of the access before the miss is
// classified.
[[gnu::noinline]] void TSimulador::atestiguar(Nivel nivel, EstadisticasNivel& e,
                                              const TInforme& informe, int32_t direccion,
                                              bool escritura) {
    if (TObservadorAccesos* o = observadores_[static_cast<size_t>(nivel)]) {
        o->Acceso(direccion, escritura);
    }
    if (TClasificacionFallos* c = clasificaciones_[static_cast<size_t>(nivel)].get()) {
        clasificar(nivel, e, *c, informe, direccion, escritura);
    }
}

template <class Destino>
void TSimulador::pedido(Destino& destino, int32_t tipo, int32_t direccion) {
    switch (tipo) {
        case 1:
            leerN1(destino, true, kCodigoCacheCodigo, direccion);
            break;
        case 2:
            leerN1(destino, false, kCodigoCacheDatos, direccion);
            break;
        default:
            escribirN1(destino, direccion);
            break;
    }
}

// Running through conRegistro attaches the change record to the levels for this request and
// detaches it even if the simulation throws.
TLineaTiempo TSimulador::SimularPedido(int32_t tipo, int32_t direccion) {
    return conRegistro([&](TLineaTiempo& linea) { pedido(linea, tipo, direccion); });
}

// The whole counted request in one body: every level's step is inlined into it, but for what
// happens seldom (a page miss, a write-back's phases, a level's watchers, an organisation reached
// through its virtual call), which stays out of line so the body stays small.
[[gnu::flatten]] TCuentaCiclos TSimulador::SimularPedidoCuenta(int32_t tipo, int32_t direccion) {
    TCuentaCiclos cuenta;
    olvidarCambios();
    // clasificar appends to this list, so causes left by the previous request would otherwise mix
    // with this one's.
    if (!causas_.empty()) causas_.clear();
    pedido(cuenta, tipo, direccion);
    return cuenta;
}

// A null record yields a null destination for each level, which is how recording is switched off.
void TSimulador::registrarCambios(TCambiosPedido* cambios) {
    const auto destino = [cambios](Nivel nivel) {
        return cambios == nullptr ? nullptr : &cambios->porNivel[static_cast<size_t>(nivel)];
    };
    cacheCodigo_->RegistrarCambios(destino(Nivel::CacheCodigo));
    cacheDatos_->RegistrarCambios(destino(Nivel::CacheDatos));
    cacheL2_->RegistrarCambios(destino(Nivel::CacheL2));
    ram_->RegistrarCambios(destino(Nivel::RAM));
}

int64_t TSimulador::SimularPedidoCiclos(int32_t tipo, int32_t direccion) {
    return SimularPedidoCuenta(tipo, direccion).ciclos();
}

// Runs for hits as well as misses: the classification and the cause register are both told of each
// access, and a hit simply reaches them with acierto true.
void TSimulador::clasificar(Nivel nivel, EstadisticasNivel& e,
                            TClasificacionFallos& clasificacion, const TInforme& informe,
                            int32_t direccion, bool escritura) {
    const bool acierto = informe.acierto == 1;
    const TipoFallo tipo = clasificacion.Clasificar(direccion, escritura, acierto);
    if (TRegistroCausas* c = causasNivel_[static_cast<size_t>(nivel)].get()) {
        // The request is counted only after it has been simulated, so its number is one ahead: the
        // first after an assembly finds cantPedidos_ at 0 and is noted as 1.
        if (auto causa = c->Anotar(nivel, direccion, acierto, informe.reemplazo == 1, tipo,
                                   cantPedidos_ + 1)) {
            causas_.push_back(*causa);
        }
    }
    switch (tipo) {
        case TipoFallo::Ninguno:
            break;
        case TipoFallo::Obligatorio:
            ++e.fallosObligatorios;
            break;
        case TipoFallo::Capacidad:
            ++e.fallosCapacidad;
            break;
        case TipoFallo::Conflicto:
            ++e.fallosConflicto;
            break;
    }
}

double TSimulador::frecuenciaL2() const {
    if (cantPedidos_ == 0) return 0.0;
    return static_cast<double>(accesosL2_) / static_cast<double>(cantPedidos_);
}

double TSimulador::frecuenciaRAM() const {
    if (cantPedidos_ == 0) return 0.0;
    return static_cast<double>(accesosRAM_) / static_cast<double>(cantPedidos_);
}

// Bytes per cycle: a 4-byte word with 2 address, 6 read and 2 send cycles gives 4 / 10 = 0.4.
double TSimulador::velocidadRAM() const {
    const int32_t ciclos =
        sum32(sum32(ram_->ciclosDireccion(), ram_->ciclosLecturaDatos()), ram_->ciclosEnvio());
    // Validation keeps the three counts positive; a hierarchy built in code may not.
    if (ciclos <= 0) return 0.0;
    return static_cast<double>(tamPalabra_) / static_cast<double>(ciclos);
}

// The byte capacity is multiplied out before dividing, so only a final partial word is dropped:
// 512 * 63 * 1000 * 16 = 516096000 bytes, or 129024000 words of 4 bytes. The word size must not be
// 0; callers check it first.
int32_t TSimulador::rangoDe(const DefinicionJerarquia& definicion) {
    const DefinicionDisco& d = definicion.disco;
    return mul32(mul32(mul32(d.tamSector, d.sectoresPorPista), d.pistas), d.caras) /
           definicion.tamPalabra;
}

int64_t TSimulador::OcupacionMaxima(const DefinicionJerarquia& definicion, bool clasificarFallos) {
    int64_t total = TRAM::OcupacionMaxima(definicion.ram);
    // The definition may not have been validated yet, so a word size below 1 gives a range of 0
    // instead of a division by zero.
    const int32_t rango = definicion.tamPalabra < 1 ? 0 : rangoDe(definicion);
    for (const DefinicionCache* c :
         {&definicion.cacheCodigo, &definicion.cacheDatos, &definicion.cacheL2}) {
        total += OcupacionMaximaCache(*c);
        // Skipping a block size of 0 or less protects the division below, which turns the cache
        // size into blocks: 1024 / 16 = 64.
        if (clasificarFallos && c->tamBloque > 0) {
            total += TClasificacionFallos::OcupacionMaxima(c->tamBloque, c->tamanio / c->tamBloque,
                                                           rango);
        }
    }
    return total;
}

}  // namespace piramide
