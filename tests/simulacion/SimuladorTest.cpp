// Assembly of the hierarchy, request dispatch, running results and per-level counts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Renglones.h"
#include "configuracion/Ensamblado.h"
#include "modelo/Azar.h"
#include "modelo/Catalogo.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// One row of the address-range table: the three settings the test overwrites and the range it
// expects. The other disk factors keep the values of definicionInicial().
struct CasoRango {
    const char* nombre;
    int32_t tamSector;
    int32_t pistas;
    int32_t tamPalabra;
    int32_t rango;
};

class RangoDirecciones : public testing::TestWithParam<CasoRango> {};

// The range is disk bytes divided by the word size. By default 512 x 64 x 1024 x 2 = 67108864
// bytes, and with 2-byte words that gives 33554432 addresses.
TEST_P(RangoDirecciones, EsLaCapacidadDelDiscoEnPalabras) {
    DefinicionJerarquia d = definicionInicial();
    d.disco.tamSector = GetParam().tamSector;
    d.disco.pistas = GetParam().pistas;
    d.tamPalabra = GetParam().tamPalabra;
    EXPECT_EQ(TSimulador(d).rangoDirecciones(), GetParam().rango);
}

// The division comes after the 32-bit product and truncates: 67108864 / 3 is 22369621. In the last
// row the product has already wrapped to -2147483648 before it is halved to -1073741824. The
// lambda turns nombre into the test's suffix, so each name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, RangoDirecciones,
                         testing::Values(CasoRango{"PorDefecto", 512, 1024, 2, 33554432},
                                         CasoRango{"PalabraDe4", 512, 1024, 4, 16777216},
                                         CasoRango{"DivisionTrunca", 512, 1024, 3, 22369621},
                                         // 512 x 64 x 65536 x 2 = 2^32 wraps to 0 in 32 bits.
                                         CasoRango{"ProductoEnvuelto", 512, 65536, 2, 0},
                                         // 2^31 wraps to the most negative value.
                                         CasoRango{"ProductoNegativo", 512, 32768, 2, -1073741824}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Checks the values one level takes from another's settings: the RAM gets L2's block size, and the
// disk gets the page size converted to bytes and the operating frequency. Each setting changed
// here must reach every place that depends on it.
TEST(Ensamblar, ArmaLosNivelesConLosDatosQueDependenDeOtros) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheL2.tamBloque = 4;
    d.cacheL2.tamanio = 256;
    d.tamPalabra = 4;
    d.frecuencia = 2000000;
    TSimulador sim(d);

    EXPECT_EQ(sim.ram().tamBloqueCache(), 4);             // the unit one RAM read delivers
    EXPECT_EQ(sim.disco().tamBloqueVirtual(), 2048 * 4);  // page size in bytes
    EXPECT_EQ(sim.disco().frecuencia(), 2000000);
    EXPECT_EQ(sim.tamPalabra(), 4);
    EXPECT_EQ(sim.frecuencia(), 2000000);
    EXPECT_DOUBLE_EQ(sim.velocidadRAM(), 4.0 / 5.0);
}

// Assembling again on a used simulator must leave nothing of the earlier run, neither resident
// blocks and pages nor counts and averages.
TEST(Ensamblar, VaciaLosNivelesYLasEstadisticas) {
    TSimulador sim(definicionInicial());
    // Both calls are needed to dirty everything: SimularPedido fills the levels and counts their
    // accesses, while tiempoAcceso counts the request and updates the mean.
    sim.tiempoAcceso(sim.SimularPedido(1, 0).totalCiclos());
    // Without this guard the emptiness checks below could pass on a simulator that had never held
    // a block.
    ASSERT_FALSE(sim.cacheCodigo().bloquesResidentes().empty());

    sim.Ensamblar(definicionInicial());

    EXPECT_TRUE(sim.cacheCodigo().bloquesResidentes().empty());
    EXPECT_TRUE(sim.cacheL2().bloquesResidentes().empty());
    EXPECT_TRUE(sim.ram().paginasResidentes().empty());
    EXPECT_EQ(sim.cantPedidos(), 0);
    EXPECT_EQ(sim.accesosL2(), 0);
    EXPECT_EQ(sim.accesosRAM(), 0);
    // With zero requests the mean and the frequencies are defined as 0.0, not as a division by
    // zero.
    EXPECT_EQ(sim.tiempoMedio(), 0.0);
    EXPECT_EQ(sim.frecuenciaL2(), 0.0);
    for (Nivel n : {Nivel::CacheCodigo, Nivel::CacheL2, Nivel::RAM, Nivel::Disco}) {
        EXPECT_EQ(sim.estadisticas(n).accesos, 0);
        EXPECT_EQ(sim.estadisticas(n).fallos, 0);
    }
}

// A refusal case is a plain function that spoils one setting of an otherwise valid definition.
struct CasoRechazo {
    const char* nombre;
    void (*cambiar)(DefinicionJerarquia&);
};

class EnsamblarRechaza : public testing::TestWithParam<CasoRechazo> {};

// Uses both policies that seed: Pseudoaleatoria puts the fixed 34 in semilla and Aleatoria a clock
// value. A seed applied while the levels are still being built would therefore show.
void conPoliticasAlAzar(DefinicionJerarquia& d) {
    d.cacheCodigo.tipo = Organizacion::AsociativaTotal;
    d.cacheCodigo.reemplazo = PoliticaReemplazo::Pseudoaleatoria;
    d.cacheL2.tipo = Organizacion::AsociativaTotal;
    d.cacheL2.reemplazo = PoliticaReemplazo::Aleatoria;
}

// Assembly is all or nothing: a refused definition throws and leaves the levels, counts, settings
// and shared seed as they were. Building and validating must finish before any of that state is
// replaced.
TEST_P(EnsamblarRechaza, SinTocarLaJerarquiaAnteriorNiElAzar) {
    TSimulador sim(definicionInicial());
    sim.tiempoAcceso(sim.SimularPedido(1, 0).totalCiclos());
    DefinicionJerarquia d = definicionInicial();
    // Policies that would seed the random source, built before the level that refuses.
    conPoliticasAlAzar(d);
    // Applied after the random policies so that the case has the last word;
    // OrganizacionDesconocida, for instance, overwrites the L2 organization just set.
    GetParam().cambiar(d);
    // A marker set after the first simulator is built, so that only the refused assembly could
    // change it.
    semilla = 777;

    EXPECT_THROW(sim.Ensamblar(d), std::invalid_argument);
    EXPECT_EQ(semilla, 777u);

    EXPECT_EQ(sim.cacheCodigo().bloquesResidentes().size(), 1u);
    EXPECT_EQ(sim.ram().paginasResidentes().size(), 1u);
    EXPECT_EQ(sim.cantPedidos(), 1);
    EXPECT_EQ(sim.accesosRAM(), 1);
    EXPECT_EQ(sim.tamPalabra(), 2);
    EXPECT_EQ(sim.rangoDirecciones(), 33554432);
    // The old hierarchy still works: the next read of that block hits.
    EXPECT_EQ(sim.SimularPedido(1, 1).totalCiclos(), 3);
}

void palabraCero(DefinicionJerarquia& d) { d.tamPalabra = 0; }
void palabraNegativa(DefinicionJerarquia& d) { d.tamPalabra = -2; }
void frecuenciaCero(DefinicionJerarquia& d) { d.frecuencia = 0; }
void organizacionDesconocida(DefinicionJerarquia& d) { d.cacheL2.tipo = static_cast<Organizacion>(9); }
// Only the data cache is spoiled, which is built after the code cache and its seeding policy.
void reemplazoDesconocido(DefinicionJerarquia& d) {
    d.cacheDatos.tipo = Organizacion::AsociativaTotal;
    d.cacheDatos.reemplazo = static_cast<PoliticaReemplazo>(9);
}
// The RAM and the disk are built after the three caches.
void paginaDeCeroPalabras(DefinicionJerarquia& d) { d.ram.tamBloqueVirtual = 0; }
void discoSinGiro(DefinicionJerarquia& d) { d.disco.rpm = 0; }

INSTANTIATE_TEST_SUITE_P(Casos, EnsamblarRechaza,
                         testing::Values(CasoRechazo{"PalabraCero", palabraCero},
                                         CasoRechazo{"PalabraNegativa", palabraNegativa},
                                         CasoRechazo{"FrecuenciaCero", frecuenciaCero},
                                         CasoRechazo{"OrganizacionDesconocida",
                                                     organizacionDesconocida},
                                         CasoRechazo{"ReemplazoDesconocido", reemplazoDesconocido},
                                         CasoRechazo{"PaginaDeCeroPalabras", paginaDeCeroPalabras},
                                         CasoRechazo{"DiscoSinGiro", discoSinGiro}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Names a policy for each cache and the kind of seed that must remain once all three are built.
struct CasoSiembra {
    const char* nombre;
    const char* codigo;  // replacement policy of each cache, all fully associative
    const char* datos;
    const char* l2;
    bool reloj;  // true: a clock seed; false: the fixed 34
};

class EnsamblarSiembra : public testing::TestWithParam<CasoSiembra> {};

// Each seeding policy overwrites the shared semilla, so the value left is that of the last seeding
// cache in the order code, data, L2.
TEST_P(EnsamblarSiembra, LasPoliticasSiembranEnElOrdenDeLasCaches) {
    DefinicionJerarquia d = definicionInicial();
    // The pairs hold pointers into d, so the loop below edits the definition itself.
    const std::pair<DefinicionCache*, const char*> caches[] = {{&d.cacheCodigo, GetParam().codigo},
                                                               {&d.cacheDatos, GetParam().datos},
                                                               {&d.cacheL2, GetParam().l2}};
    for (const auto& [cache, politica] : caches) {
        cache->tipo = Organizacion::AsociativaTotal;
        // The result is dereferenced directly, so the table's texts must be names that eleccionDe
        // recognises.
        cache->reemplazo = *eleccionDe<PoliticaReemplazo>(politica);
    }
    // This start value is neither 34 nor below 86400000 (24 x 60 x 60 x 1000), so both branches
    // fail if nothing seeds.
    semilla = 0xFFFFFFFFu;
    const TSimulador sim(d);
    if (GetParam().reloj) {
        EXPECT_LT(semilla, 86400000u);  // milliseconds of the day
    } else {
        EXPECT_EQ(semilla, 34u);
    }
}

// In LaL2AlFinal the code and data caches seed from the clock first, and 34 remains only because
// L2 seeds after them.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnsamblarSiembra,
    testing::Values(CasoSiembra{"SoloCodigoPseudo", "Pseudoaleatoria", "LRU", "LRU", false},
                    CasoSiembra{"SoloL2Aleatoria", "LRU", "LRU", "Aleatoria", true},
                    CasoSiembra{"LosDatosDespuesDelCodigo", "Pseudoaleatoria", "Aleatoria", "LRU",
                                true},
                    CasoSiembra{"LaL2AlFinal", "Aleatoria", "Aleatoria", "Pseudoaleatoria", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// LRU and the other policies that draw no random numbers must leave a seed fixed beforehand
// intact, which keeps a seeded run repeatable.
TEST(Ensamblar, SinPoliticasAlAzarNoSeTocaLaSemilla) {
    semilla = 777;
    const TSimulador sim(definicionInicial());
    EXPECT_EQ(semilla, 777u);
}

TEST(Ensamblar, LaCacheDeCodigoIgnoraLasPoliticasDeEscrituraRecibidas) {
    // Its write policies are fixed, so even texts that are no list items are never looked at.
    DefinicionJerarquia d = definicionInicial();
    d.cacheCodigo.escritAcierto = static_cast<EscrituraAcierto>(9);
    d.cacheCodigo.escritFallo = static_cast<EscrituraFallo>(9);
    // The braces matter: TSimulador(d) as a statement would declare a new variable named d instead
    // of building a simulator from the definition.
    EXPECT_NO_THROW(TSimulador{d});

    // The same out-of-range value in the data cache is refused, which shows that the exemption
    // belongs to the code cache alone.
    DefinicionJerarquia datos = definicionInicial();
    datos.cacheDatos.escritAcierto = static_cast<EscrituraAcierto>(9);
    EXPECT_THROW(TSimulador{datos}, std::invalid_argument);
}

// The speed has the sum of the RAM's cycles as divisor. With all three at zero the assembly is
// still accepted and the speed is reported as 0.0.
TEST(VelocidadRAM, SinCiclosNoDivide) {
    DefinicionJerarquia d = definicionInicial();
    EXPECT_DOUBLE_EQ(TSimulador(d).velocidadRAM(), 0.4);
    d.ram.ciclosDireccion = 0;
    d.ram.ciclosLecturaDatos = 0;
    d.ram.ciclosEnvio = 0;
    EXPECT_EQ(TSimulador(d).velocidadRAM(), 0.0);
}

struct CasoPedido {
    int32_t tipo;
    const char* primeraRecepcion;
};

class SimularPedido : public testing::TestWithParam<CasoPedido> {};

// Type 1 enters by the code cache and type 2 reads through the data cache; every other number
// tried, 0 and 7 included, is handled as a data write like 3.
TEST_P(SimularPedido, EntraPorLaCacheQueCorresponde) {
    TSimulador sim(definicionInicial());
    const TLineaTiempo t = sim.SimularPedido(GetParam().tipo, 0);
    // Stops here on an empty timeline, since front() below needs at least one reception.
    ASSERT_FALSE(t.vacia());
    EXPECT_EQ(prueba::recepciones(t).front(), GetParam().primeraRecepcion);
}

INSTANTIATE_TEST_SUITE_P(Casos, SimularPedido,
                         testing::Values(CasoPedido{1, "Cache Codigo|CPU|Lectura"},
                                         CasoPedido{2, "Cache Datos|CPU|Lectura"},
                                         CasoPedido{3, "Cache Datos|CPU|Escritura"},
                                         CasoPedido{0, "Cache Datos|CPU|Escritura"},
                                         CasoPedido{7, "Cache Datos|CPU|Escritura"}));

// tiempoAcceso takes one request's cycles, raises the request count and returns the new mean. The
// frequencies divide the accesses counted by SimularPedido by that count.
TEST(Resultados, MediaYFrecuenciasPorPedido) {
    TSimulador sim(definicionInicial());
    EXPECT_EQ(sim.frecuenciaL2(), 0.0);
    EXPECT_EQ(sim.frecuenciaRAM(), 0.0);

    const int64_t primero = sim.SimularPedido(1, 0).totalCiclos();
    // An ASSERT because the means below are worked out from this figure: 7029, then (7029 + 3) / 2
    // = 3516.
    ASSERT_EQ(primero, 5555 + 1388 + 86);
    EXPECT_DOUBLE_EQ(sim.tiempoAcceso(primero), 7029.0);
    EXPECT_EQ(sim.cantPedidos(), 1);
    EXPECT_DOUBLE_EQ(sim.frecuenciaL2(), 1.0);
    EXPECT_DOUBLE_EQ(sim.frecuenciaRAM(), 1.0);

    const int64_t segundo = sim.SimularPedido(1, 1).totalCiclos();
    ASSERT_EQ(segundo, 3);
    EXPECT_DOUBLE_EQ(sim.tiempoAcceso(segundo), (7029.0 + 3.0) / 2.0);
    EXPECT_DOUBLE_EQ(sim.tiempoMedio(), 3516.0);
    EXPECT_EQ(sim.cantPedidos(), 2);
    EXPECT_DOUBLE_EQ(sim.frecuenciaL2(), 0.5);
    EXPECT_DOUBLE_EQ(sim.frecuenciaRAM(), 0.5);

    // No request is simulated here, so L2 stays at one access while the count rises to 3: the
    // frequency falls to 1/3.
    EXPECT_DOUBLE_EQ(sim.tiempoAcceso(1), (3516.0 * 2 + 1) / 3);
    EXPECT_DOUBLE_EQ(sim.frecuenciaL2(), 1.0 / 3.0);
}

TEST(Resultados, LasFrecuenciasPuedenPasarDeUno) {
    // A write-allocate, write-through data cache reaches L2 twice for one write miss.
    DefinicionJerarquia d = definicionInicial();
    // Only the write-miss policy changes; write-through is already the default. Two L2 accesses
    // over one request give 2.0.
    d.cacheDatos.escritFallo = EscrituraFallo::Ubicacion;
    TSimulador sim(d);
    sim.tiempoAcceso(sim.SimularPedido(3, 0).totalCiclos());
    EXPECT_DOUBLE_EQ(sim.frecuenciaL2(), 2.0);
}

// The level's number is added to each message because a failure is reported at these lines, not at
// the call that caused it.
void esperarCuentas(const TSimulador& sim, Nivel nivel, int64_t accesos, int64_t aciertos,
                    int64_t fallos) {
    const EstadisticasNivel& e = sim.estadisticas(nivel);
    EXPECT_EQ(e.accesos, accesos) << static_cast<int>(nivel);
    EXPECT_EQ(e.aciertos, aciertos) << static_cast<int>(nivel);
    EXPECT_EQ(e.fallos, fallos) << static_cast<int>(nivel);
}

// At each level accesses equal hits plus misses. tiempoAcceso is never called, so these counts
// come from SimularPedido alone.
TEST(EstadisticasNivel, CuentanCadaAccesoComoAciertoOFallo) {
    TSimulador sim(definicionInicial());
    sim.SimularPedido(1, 0);
    esperarCuentas(sim, Nivel::CacheCodigo, 1, 0, 1);
    esperarCuentas(sim, Nivel::CacheDatos, 0, 0, 0);
    esperarCuentas(sim, Nivel::CacheL2, 1, 0, 1);
    esperarCuentas(sim, Nivel::RAM, 1, 0, 1);
    // The disk is the last level and holds every page, so its access counts as a hit.
    esperarCuentas(sim, Nivel::Disco, 1, 1, 0);

    sim.SimularPedido(1, 1);  // hit at the first level only
    // The first code read already left this block in L2, so the RAM's counts do not move.
    sim.SimularPedido(2, 0);  // data miss, L2 hit
    esperarCuentas(sim, Nivel::CacheCodigo, 2, 1, 1);
    esperarCuentas(sim, Nivel::CacheDatos, 1, 0, 1);
    esperarCuentas(sim, Nivel::CacheL2, 2, 1, 1);
    esperarCuentas(sim, Nivel::RAM, 1, 0, 1);

    // Address 1 lies in the block the data read just brought in. The write adds one access and one
    // hit to the data cache, L2 and RAM, and stops before the disk.
    sim.SimularPedido(3, 1);  // write hit everywhere, written through to the RAM
    esperarCuentas(sim, Nivel::CacheDatos, 2, 1, 1);
    esperarCuentas(sim, Nivel::CacheL2, 3, 2, 1);
    esperarCuentas(sim, Nivel::RAM, 2, 1, 1);
    esperarCuentas(sim, Nivel::Disco, 1, 1, 0);
}

}  // namespace
}  // namespace piramide
