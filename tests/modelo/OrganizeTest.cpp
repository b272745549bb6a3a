/*
 * Exercises the cache model from address mapping up to complete access reports. Definicion turns
 * catalogue texts into a definition, CrearCache builds the cache from it, and Leer and Escribir
 * return a TInforme while bloquesResidentes shows the state left behind. Contents and ages build
 * up from one access to the next, so the order of calls inside a test decides which block is
 * displaced. Pseudo-random replacement also depends on the global semilla, which the tests that
 * draw victims fix before the accesses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "modelo/Aleatorio.h"
#include "modelo/AsociativoConjuntos.h"
#include "modelo/AsociativoTotal.h"
#include "modelo/Azar.h"
#include "modelo/Catalogo.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Memorias.h"
#include "modelo/Organize.h"

namespace piramide {
namespace {

// The default is 256 words in 8-word blocks, so 32 blocks. Each text must be one that eleccionDe
// recognises, because its result is dereferenced without a check.
DefinicionCache Definicion(std::string tipo, int32_t tamanio = 256, int32_t vias = 1,
                           std::string reemplazo = "LRU",
                           std::string escritAcierto = "Escritura directa",
                           std::string escritFallo = "No ubicación en escritura") {
    DefinicionCache definicion;
    definicion.tipo = *eleccionDe<Organizacion>(tipo);
    definicion.tamanio = tamanio;
    definicion.tamBloque = 8;
    definicion.velocidad = 2;
    definicion.vias = vias;
    definicion.reemplazo = *eleccionDe<PoliticaReemplazo>(reemplazo);
    definicion.escritAcierto = *eleccionDe<EscrituraAcierto>(escritAcierto);
    definicion.escritFallo = *eleccionDe<EscrituraFallo>(escritFallo);
    return definicion;
}

// Slot and etiqueta of each resident block, in list order.
std::vector<std::pair<int32_t, int32_t>> LineasYEtiquetas(const TCache& cache) {
    std::vector<std::pair<int32_t, int32_t>> resultado;
    for (const TBloque& b : cache.bloquesResidentes()) resultado.emplace_back(b.linea, b.etiqueta);
    return resultado;
}

using Pares = std::vector<std::pair<int32_t, int32_t>>;

// Mapping: where an address goes, from the address and the geometry alone.

struct CasoMapeo {
    const char* nombre;
    // A factory instead of an object: test parameters have to be copyable and a unique_ptr is not.
    // Every case thus builds its own organisation.
    std::unique_ptr<TStrategyOrganize> (*crear)();
    int32_t direccion;
    // Filled in the order bloque, etiqueta, conjunto, linea, candidatas. For a set-associative
    // cache linea is the first way of the set, and candidatas says how many ways follow from
    // there.
    TMapeo esperado;
};

class MapeoDeDireccion : public testing::TestWithParam<CasoMapeo> {};

TEST_P(MapeoDeDireccion, BloqueEtiquetaConjuntoYLineasCandidatas) {
    const std::unique_ptr<TStrategyOrganize> organizacion = GetParam().crear();
    const TMapeo mapeo = organizacion->Mapear(GetParam().direccion);
    const TMapeo& esperado = GetParam().esperado;
    EXPECT_EQ(mapeo.bloque, esperado.bloque);
    EXPECT_EQ(mapeo.etiqueta, esperado.etiqueta);
    EXPECT_EQ(mapeo.conjunto, esperado.conjunto);
    EXPECT_EQ(mapeo.linea, esperado.linea);
    EXPECT_EQ(mapeo.candidatas, esperado.candidatas);
}

// The constructor arguments are template arguments so that each instantiation is a function
// without parameters, as CasoMapeo::crear requires. Inside this template Organizacion is the class
// to build and hides the catalogue type of the same name.
template <typename Organizacion, int32_t... Argumentos>
std::unique_ptr<TStrategyOrganize> Nueva() {
    return std::make_unique<Organizacion>(Argumentos...);
}

// 256 words in 8-word blocks, direct and with 2 ways; 4 lines, fully associative.
constexpr auto Directa = Nueva<TMapeoDirecto, 8, 32>;
// The arguments are sets, ways and words per block: 16 x 2 x 8 = 256 words.
constexpr auto DosVias = Nueva<TAsociativoConjuntos, 16, 2, 8>;
// Here the words per block come first and then the lines: 8 x 4 = 32 words.
constexpr auto Total = Nueva<TAsociativoTotal, 8, 4>;

// Worked case: 141 / 8 = 17, then 17 % 16 = 1 is the set and 17 / 16 = 1 the tag. In direct
// mapping 269 / 8 = 33 and 33 % 32 = 1 is the line.
INSTANTIATE_TEST_SUITE_P(
    Casos, MapeoDeDireccion,
    testing::Values(
        // Direct mapping: the tag is the whole block number, so 13 and 269 share line 1 only.
        CasoMapeo{"directa13", Directa, 13, {1, 1, 0, 1, 1}},
        CasoMapeo{"directa269", Directa, 269, {33, 33, 0, 1, 1}},
        // Two ways, 16 sets: blocks 1 and 17 share set 1 with tags 0 and 1.
        CasoMapeo{"dosVias13", DosVias, 13, {1, 0, 1, 0, 2}},
        CasoMapeo{"dosVias141", DosVias, 141, {17, 1, 1, 0, 2}},
        CasoMapeo{"total269", Total, 269, {33, 33, 0, 0, 4}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Mapeo, NoDependeDeLoQueLaCacheGuardaNiDeAccesosAnteriores) {
    auto cache = CrearCache(Definicion("Asociativa por conjuntos", 256, 2));
    const TStrategyOrganize& organizacion = cache->organizacion();
    const TMapeo antes = organizacion.Mapear(141);
    organizacion.Mapear(13);  // asking for another address leaves nothing behind
    cache->Leer(13);
    cache->Leer(141);
    // Address 264 is block 33, also of set 1, but a write miss is not placed under this
    // definition, so blocks 1 and 17 stay the only residents.
    cache->Escribir(264);
    const TMapeo despues = organizacion.Mapear(141);
    EXPECT_EQ(despues.bloque, antes.bloque);
    EXPECT_EQ(despues.etiqueta, antes.etiqueta);
    EXPECT_EQ(despues.conjunto, antes.conjunto);
    // The resident block of 141 is where its mapping says.
    const auto bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 2u);
    // Index 1 is the block of 141, because it was placed after the block of 13.
    EXPECT_EQ(bloques[1].etiqueta, despues.etiqueta);
    EXPECT_EQ(bloques[1].conjunto, despues.conjunto);
    // The mapping gives a range, not one line: any way from linea up to linea + candidatas - 1 is
    // valid, here 0 or 1. Which one is used depends on what the set already holds.
    EXPECT_GE(bloques[1].linea, despues.linea);
    EXPECT_LT(bloques[1].linea, despues.linea + despues.candidatas);
}

TEST(Organizaciones, RechazanTamaniosSinLugar) {
    EXPECT_THROW(TMapeoDirecto(0, 32), std::invalid_argument);
    EXPECT_THROW(TMapeoDirecto(8, 0), std::invalid_argument);
    EXPECT_THROW(TAsociativoConjuntos(0, 2, 8), std::invalid_argument);
    EXPECT_THROW(TAsociativoConjuntos(16, 0, 8), std::invalid_argument);
    EXPECT_THROW(TAsociativoTotal(8, 0), std::invalid_argument);
    // A valid organisation, so that the exceptions below can only come from the null policies.
    TMapeoDirecto organizacion(8, 32);
    EXPECT_THROW(organizacion.AsignarEscritAcierto(nullptr), std::invalid_argument);
    EXPECT_THROW(organizacion.AsignarEscritFallo(nullptr), std::invalid_argument);
    EXPECT_THROW(organizacion.AsignarReemplazo(nullptr), std::invalid_argument);
}

// Placement and lookups.

TEST(MapeoDirecto, UnBloqueDeLaMismaLineaDesplazaAlAnterior) {
    auto cache = CrearCache(Definicion("Mapeo directo"));
    EXPECT_EQ(cache->Leer(13).acierto, 0);
    EXPECT_EQ(cache->Leer(8).acierto, 1);  // same block
    // 269 is block 33 and 33 % 32 = 1, the line that block 1 holds. There is one candidate line,
    // so the replacement happens although the other 31 lines are empty.
    const TInforme informe = cache->Leer(269);
    EXPECT_EQ(informe.acierto, 0);
    EXPECT_EQ(informe.reemplazo, 1);
    EXPECT_EQ(informe.dirEscritura, -1);  // write-through keeps nothing to write back
    const auto bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 1u);
    // direccion keeps the address that caused the placement, 269, and not the first word of the
    // block, 264.
    EXPECT_EQ(bloques[0].direccion, 269);
    EXPECT_EQ(bloques[0].etiqueta, 33);
    EXPECT_EQ(bloques[0].linea, 1);
    EXPECT_EQ(bloques[0].conjunto, 0);
    EXPECT_EQ(cache->Leer(13).acierto, 0);  // the line's tag no longer matches
}

// Each address has a single candidate line, so there is no victim to choose and neither another
// block's access nor a hit changes an age.
TEST(MapeoDirecto, LasEdadesQuedanEnCero) {
    auto cache = CrearCache(Definicion("Mapeo directo"));
    cache->Leer(0);
    cache->Leer(8);
    cache->Leer(0);
    for (const TBloque& b : cache->bloquesResidentes()) EXPECT_EQ(b.edad, 0);
}

TEST(AsociativoConjuntos, SinLineasPropias) {
    // The 16 x 2 ways are not counted here; the line numbers seen in the blocks of this
    // organisation are ways inside a set.
    EXPECT_EQ(TAsociativoConjuntos(16, 2, 8).cantLineas(), 0);
}

TEST(AsociativoConjuntos, UnTercerBloqueDelConjuntoDesplazaAUnaVia) {
    auto cache = CrearCache(Definicion("Asociativa por conjuntos", 256, 2));
    cache->Leer(13);
    cache->Leer(141);
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{0, 0}, {1, 1}}));
    const TInforme informe = cache->Leer(264);  // block 33: set 1, etiqueta 2
    EXPECT_EQ(informe.reemplazo, 1);
    // Block 1 is the least recently used and gives up way 0. The list follows the order of
    // placement, so the newcomer comes last even though its way number is the lowest.
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{1, 1}, {0, 2}}));
}

TEST(AsociativoConjuntos, LRUDesplazaElMenosUsadoYNoEnvejeceOtrosConjuntos) {
    auto cache = CrearCache(Definicion("Asociativa por conjuntos", 256, 2));
    cache->Leer(0);                             // set 0
    cache->Leer(13);                            // X, set 1
    cache->Leer(141);                           // Y, set 1
    // Without this hit X would be the oldest of set 1 and would be displaced; with it, Y is the
    // victim.
    cache->Leer(13);                            // X again
    const TInforme informe = cache->Leer(264);  // Z, set 1
    EXPECT_EQ(informe.reemplazo, 1);
    const auto bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 3u);
    EXPECT_EQ(bloques[0].conjunto, 0);
    EXPECT_EQ(bloques[0].edad, 0);      // set 1's accesses leave it alone
    EXPECT_EQ(bloques[1].etiqueta, 0);  // X stays in way 0
    EXPECT_EQ(bloques[1].linea, 0);
    EXPECT_EQ(bloques[2].etiqueta, 2);  // Z takes Y's way
    EXPECT_EQ(bloques[2].linea, 1);
    EXPECT_EQ(bloques[2].conjunto, 1);
}

TEST(AsociativoTotal, LRUConCuatroLineas) {
    // 32 words in 8-word blocks leave four lines, so the fifth distinct block forces the first
    // replacement.
    auto cache = CrearCache(Definicion("Asociativa total", 32));
    for (int32_t bloque = 0; bloque < 4; ++bloque) cache->Leer(bloque * 8);  // A, B, C, D
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    cache->Leer(32);  // E takes A's slot
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{1, 1}, {2, 2}, {3, 3}, {0, 4}}));
    EXPECT_EQ(cache->Leer(8).acierto, 1);      // B
    const TInforme informe = cache->Leer(40);  // F displaces C
    EXPECT_EQ(informe.reemplazo, 1);
    // After the hit on B the oldest block is C, in slot 2. Block 40 / 8 = 5 takes that slot and
    // goes to the end of the list, while B keeps its place because a hit does not reorder it.
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{1, 1}, {3, 3}, {0, 4}, {2, 5}}));
}

TEST(AsociativoTotal, ElQuintoBloqueTomaLaLineaSorteadaYVaAlFinal) {
    auto cache = CrearCache(Definicion("Asociativa total", 32, 1, "Pseudoaleatoria"));
    cache->Sembrar();
    // semilla is global, so the draws below are only predictable if they start from this exact
    // value. The assertion stops the test before a different seed can give confusing results.
    ASSERT_EQ(semilla, 34u);
    for (int32_t bloque = 0; bloque < 4; ++bloque) cache->Leer(bloque * 8);
    cache->Leer(32);  // from 34, Azar(4) gives 0, then 0, 1, 2
    cache->Leer(40);
    cache->Leer(48);
    // The draws name slots and not list positions: block 4 enters slot 0, block 5 draws 0 again
    // and displaces block 4, and block 6 draws 1 and displaces block 1.
    EXPECT_EQ(LineasYEtiquetas(*cache), (Pares{{2, 2}, {3, 3}, {0, 5}, {1, 6}}));
}

TEST(AsociativoConjuntos, UnaPoliticaDeOtroTamanioNoDesbordaElConjunto) {
    // A policy drawing among more candidates than ways may name a way that does not exist.
    auto organizacion = std::make_unique<TAsociativoConjuntos>(1, 2, 8);
    semilla = 0;
    organizacion->AsignarReemplazo(std::make_unique<TAleatorio_AC>(1000));
    // Set after the policy is built, so the draws start from 34 whatever the construction did with
    // the global seed.
    semilla = 34;
    organizacion->AsignarVelocidad(2);
    // The cache takes ownership of the organisation, so its policy and speed have to be assigned
    // before this move. One set of 2 ways x 8 words matches the 16 words given here.
    TCache cache(16, 2, std::move(organizacion));
    // The first two blocks fill both ways and the other 18 each need a victim, which gives the
    // policy many chances to draw a number beyond way 1.
    for (int32_t bloque = 0; bloque < 20; ++bloque) cache.Leer(bloque * 8);
    const auto bloques = cache.bloquesResidentes();
    ASSERT_EQ(bloques.size(), 2u);
    // Two residents on different ways below 2 mean that no block was stored twice in a way or
    // outside the set.
    EXPECT_NE(bloques[0].linea, bloques[1].linea);
    for (const TBloque& b : bloques) EXPECT_LT(b.linea, 2);
}

TEST(Cache, RechazaUnaOrganizacionNula) {
    EXPECT_THROW(TCache(256, 0, nullptr), std::invalid_argument);
}

// Reports, the same in the three organisations.

class InformesCache : public testing::TestWithParam<const char*> {
  protected:
    // Builds the same 256-word LRU cache for the organisation under test, so one set of expected
    // cycles serves the three. The 2 ways matter only to the set-associative one.
    std::unique_ptr<TCache> Cache(std::string escritAcierto, std::string escritFallo,
                                  int32_t velocidad = 2) {
        DefinicionCache definicion =
            Definicion(GetParam(), 256, 2, "LRU", std::move(escritAcierto), std::move(escritFallo));
        definicion.velocidad = velocidad;
        return CrearCache(definicion);
    }
};

TEST_P(InformesCache, LecturaConAciertoYConFallo) {
    auto cache = Cache("Escritura directa", "No ubicación en escritura");
    const TInforme fallo = cache->Leer(13);
    EXPECT_EQ(fallo.acierto, 0);
    EXPECT_EQ(fallo.reemplazo, 0);
    EXPECT_EQ(fallo.dirEscritura, -1);
    EXPECT_EQ(fallo.ciclosBusqueda, 1);
    EXPECT_EQ(fallo.ciclosFallo, 1);
    // 8 words x 2 cycles each. A miss also reads the full 2 cycles, whereas the hit below reads 1,
    // since one cycle of the speed is already counted as search.
    EXPECT_EQ(fallo.ciclosActualizacion, 16);
    EXPECT_EQ(fallo.ciclosLectura, 2);
    EXPECT_EQ(fallo.ciclosEscritura, 0);
    EXPECT_EQ(fallo.ubicar, 0);

    const TInforme acierto = cache->Leer(15);
    EXPECT_EQ(acierto.acierto, 1);
    EXPECT_EQ(acierto.ciclosBusqueda, 1);
    EXPECT_EQ(acierto.ciclosLectura, 1);
    EXPECT_EQ(acierto.ciclosFallo, 0);
    EXPECT_EQ(acierto.ciclosActualizacion, 0);
}

TEST_P(InformesCache, AciertoAVelocidadUnoNoLeeCiclos) {
    auto cache = Cache("Escritura directa", "No ubicación en escritura", 1);
    cache->Leer(13);
    // The read part of a hit is the speed minus the search cycle: 1 - 1 = 0.
    EXPECT_EQ(cache->Leer(13).ciclosLectura, 0);
}

TEST_P(InformesCache, EscrituraDirectaConAciertoPropagaLaDireccionDelBloque) {
    auto cache = Cache("Escritura directa", "No ubicación en escritura");
    // Addresses 15 and 13 are both in block 1, so the write hits, yet the report names the address
    // stored in the resident block.
    cache->Leer(15);
    const TInforme informe = cache->Escribir(13);
    EXPECT_EQ(informe.acierto, 1);
    EXPECT_EQ(informe.ciclosBusqueda, 1);
    EXPECT_EQ(informe.ciclosEscritura, 33);
    EXPECT_EQ(informe.ciclosLectura, 0);
    EXPECT_EQ(informe.dirEscritura, 15);  // the address that placed the block
    EXPECT_EQ(cache->bloquesResidentes()[0].modificado, 0);
}

TEST_P(InformesCache, PostescrituraDevuelveElBloqueModificadoAlDesplazarlo) {
    auto cache = Cache("Post escritura", "No ubicación en escritura");
    cache->Leer(13);
    const TInforme escritura = cache->Escribir(10);
    EXPECT_EQ(escritura.acierto, 1);
    EXPECT_EQ(escritura.dirEscritura, -1);
    EXPECT_EQ(cache->bloquesResidentes()[0].modificado, 1);
    // Blocks 1, 17, 33 share line 1 (direct), set 1 (2 ways) and, beyond 32 blocks, the cache.
    TInforme desplazo;
    // Tries blocks 33, 49, 65 and so on until one displaces another. Direct mapping does so at
    // once (33 % 32 = 1), two ways at block 49, and the fully associative cache when bloque is 33,
    // after 31 more blocks have filled its 32 lines. Block 1 is the oldest in each case.
    for (int32_t bloque = 2; bloque <= 40 && desplazo.reemplazo == 0; ++bloque) {
        desplazo = cache->Leer((bloque * 16 + 1) * 8);
    }
    // The loop may also end by its limit of 40, so this must hold before dirEscritura can be read
    // as the victim's address.
    ASSERT_EQ(desplazo.reemplazo, 1);
    EXPECT_EQ(desplazo.dirEscritura, 13);  // not 8, the block's first word
}

TEST_P(InformesCache, FalloSinUbicacionEscribeLaDireccionYNoUbicaNada) {
    auto cache = Cache("Escritura directa", "No ubicación en escritura");
    const TInforme informe = cache->Escribir(77);
    EXPECT_EQ(informe.acierto, 0);
    EXPECT_EQ(informe.ubicar, 0);
    // With no block in the cache to take the address from, the report carries the address that was
    // written.
    EXPECT_EQ(informe.dirEscritura, 77);
    EXPECT_EQ(informe.ciclosBusqueda, 1);
    EXPECT_EQ(informe.ciclosFallo, 0);
    EXPECT_EQ(informe.ciclosActualizacion, 0);
    EXPECT_EQ(informe.ciclosEscritura, 0);
    EXPECT_TRUE(cache->bloquesResidentes().empty());
}

TEST_P(InformesCache, FalloConUbicacionColocaYPropaga) {
    auto cache = Cache("Escritura directa", "Ubicación en escritura");
    const TInforme informe = cache->Escribir(77);
    EXPECT_EQ(informe.acierto, 0);
    EXPECT_EQ(informe.ubicar, 1);
    EXPECT_EQ(informe.reemplazo, 0);
    EXPECT_EQ(informe.ciclosFallo, 1);
    EXPECT_EQ(informe.ciclosActualizacion, 16);
    EXPECT_EQ(informe.ciclosEscritura, 33);
    EXPECT_EQ(informe.ciclosLectura, 0);
    EXPECT_EQ(informe.dirEscritura, 77);
    // 77 and 72 are both in block 77 / 8 = 9, so this hit shows that the whole block was placed.
    EXPECT_EQ(cache->Leer(72).acierto, 1);
}

TEST_P(InformesCache, FalloConUbicacionYPostescritura) {
    auto cache = Cache("Post escritura", "Ubicación en escritura");
    const TInforme primero = cache->Escribir(13);
    EXPECT_EQ(primero.dirEscritura, -1);
    EXPECT_EQ(cache->bloquesResidentes().back().modificado, 1);

    // Fill the place of block 1 with clean blocks until the written one is displaced.
    TInforme informe;
    for (int32_t bloque = 2; bloque <= 40 && informe.reemplazo == 0; ++bloque) {
        // Offset 3 makes the new address differ from the victim's: in direct mapping block 33 is
        // written at 33 x 8 + 3 = 267 while the report must say 13. These writes mark their own
        // blocks as well.
        informe = cache->Escribir((bloque * 16 + 1) * 8 + 3);
    }
    ASSERT_EQ(informe.reemplazo, 1);
    EXPECT_EQ(informe.ubicar, 1);
    EXPECT_EQ(informe.dirEscritura, 13);  // the victim's address, not the new block's
}

TEST_P(InformesCache, FalloConUbicacionYEscrituraDirectaAlDesplazar) {
    auto cache = Cache("Escritura directa", "Ubicación en escritura");
    TInforme informe;
    int32_t escrita = -1;
    for (int32_t bloque = 1; bloque <= 40 && informe.reemplazo == 0; ++bloque) {
        // Kept outside the loop to compare with the last report. Blocks 17 and 33 use different
        // direct lines, so the first displacement comes with block 49, where escrita is 49 x 8 + 5
        // = 397; the two-way cache displaces there too.
        escrita = (bloque * 16 + 1) * 8 + 5;
        informe = cache->Escribir(escrita);
    }
    ASSERT_EQ(informe.reemplazo, 1);
    EXPECT_EQ(informe.dirEscritura, escrita);  // the written word goes down, the victim does not
}

INSTANTIATE_TEST_SUITE_P(Organizaciones, InformesCache,
                         testing::Values("Mapeo directo", "Asociativa por conjuntos",
                                         "Asociativa total"),
                         [](const auto& info) {
                             std::string nombre;
                             for (char c : std::string(info.param)) {
                                 // GoogleTest accepts no spaces in test names, so "Mapeo directo"
                                 // becomes "Mapeodirecto". The cast is needed because std::isalpha
                                 // is undefined for negative char values.
                                 if (std::isalpha(static_cast<unsigned char>(c))) nombre += c;
                             }
                             return nombre;
                         });

// Ageing after writes.

TEST(Envejecimiento, UnFalloSinUbicacionEnvejeceTodoElConjunto) {
    auto cache = CrearCache(Definicion("Asociativa por conjuntos", 256, 2));
    cache->Leer(0);        // set 0
    cache->Leer(13);       // set 1
    cache->Leer(141);      // set 1
    cache->Escribir(264);  // set 1, not placed
    const auto bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 3u);
    EXPECT_EQ(bloques[0].edad, 0);
    // Block 1 ages once when 141 is read and once more with the write miss; block 17 only ages
    // with the miss. Set 0 is not involved.
    EXPECT_EQ(bloques[1].edad, 2);
    EXPECT_EQ(bloques[2].edad, 1);
}

TEST(Envejecimiento, UnFalloSinUbicacionEnvejeceTodaLaCacheTotal) {
    auto cache = CrearCache(Definicion("Asociativa total", 32));
    cache->Leer(0);
    cache->Leer(8);
    // Address 100 is block 12, which is absent and stays out, yet the access counts: the ages go
    // from 1 and 0 to 2 and 1.
    cache->Escribir(100);
    const auto bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 2u);
    EXPECT_EQ(bloques[0].edad, 2);
    EXPECT_EQ(bloques[1].edad, 1);
}

TEST(Envejecimiento, UnaEscrituraConAciertoRejuveneceElBloque) {
    auto cache = CrearCache(Definicion("Asociativa total", 32));
    cache->Leer(0);
    cache->Leer(8);
    // Address 3 belongs to block 0, so its age returns to 0 while block 1 goes from 0 to 1.
    cache->Escribir(3);
    const auto bloques = cache->bloquesResidentes();
    EXPECT_EQ(bloques[0].edad, 0);
    EXPECT_EQ(bloques[1].edad, 1);
}

TEST(Cache, PenalizacionDeFallo) {
    DefinicionCache definicion = Definicion("Mapeo directo");
    definicion.velocidad = 4;
    // One miss cycle plus 8 words x 4 cycles: 1 + 32 = 33.
    EXPECT_EQ(CrearCache(definicion)->PenalizacionFallo(), 33);
}

// The displacement loops above depend on these defaults: they start from a new TInforme and go on
// while reemplazo is 0.
TEST(Informe, UnInformeNuevoEsUnFalloSinNadaQueEscribir) {
    const TInforme informe;
    EXPECT_EQ(informe.acierto, 0);
    EXPECT_EQ(informe.reemplazo, 0);
    EXPECT_EQ(informe.dirEscritura, -1);
    EXPECT_EQ(informe.ubicar, 0);
    EXPECT_EQ(informe.ciclosBusqueda + informe.ciclosLectura + informe.ciclosFallo +
                  informe.ciclosActualizacion + informe.ciclosEscritura,
              0);
}

}  // namespace
}  // namespace piramide
