/*
 * Checks the option texts against the enumerations they name, then the caches that CrearCache
 * builds from a DefinicionCache. Definicion turns texts into choices and adds one fixed set of
 * sizes, and Con alters that definition, so that a rejected case differs from an accepted one in a
 * single field. A built cache is examined through its accessors and by dynamic_cast to the
 * concrete organisation, replacement and write classes. The seeding and rejection tests set the
 * global semilla beforehand and judge the call by whether that value survives.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "modelo/AsociativoConjuntos.h"
#include "modelo/AsociativoTotal.h"
#include "modelo/Azar.h"
#include "modelo/Catalogo.h"
#include "modelo/LRU.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Memorias.h"
#include "modelo/Organize.h"
#include "modelo/Postescritura.h"
#include "modelo/UbicacionEscritura.h"

namespace piramide {
namespace {

using Lista = std::vector<std::string_view>;

// The lists are compared whole, so a change of order, an extra item or a different accent fails
// here. The round trips below rely on that order, because they pair texts and enumerators by
// position.
TEST(Catalogo, ListasEnElOrdenDeLaVentana) {
    EXPECT_EQ(opcionesOrganizacion(),
              (Lista{"Mapeo directo", "Asociativa por conjuntos", "Asociativa total"}));
    EXPECT_EQ(opcionesReemplazo(), (Lista{"LRU", "Aleatoria", "Pseudoaleatoria"}));
    EXPECT_EQ(opcionesEscritAcierto(), (Lista{"Escritura directa", "Post escritura"}));
    EXPECT_EQ(opcionesEscritFallo(),
              (Lista{"Ubicación en escritura", "No ubicación en escritura"}));
    EXPECT_EQ(opcionesTipoRAM(), (Lista{"Simple", "Bus más ancho", "Agrupada en bancos"}));
    EXPECT_EQ(opcionesBusRAM(), (Lista{"Un bloque", "Medio bloque", "Cuarto bloque"}));
    EXPECT_EQ(opcionesBusDisco(), (Lista{"1 palabra", "2 palabras", "4 palabras", "8 palabras"}));
}

// Each choice has its text, and the text names it back; nothing else is a choice.
template <typename Eleccion>
void IdaYVuelta(const Lista& textos, std::initializer_list<Eleccion> elecciones) {
    // ASSERT returns from this function when the lengths differ, so textos[i] cannot run past the
    // end of the list.
    ASSERT_EQ(textos.size(), elecciones.size());
    size_t i = 0;
    for (const Eleccion e : elecciones) {
        EXPECT_EQ(textoEleccion(e), textos[i]);
        EXPECT_EQ(eleccionDe<Eleccion>(textos[i]), e);
        ++i;
    }
    // The two directions fail differently: an unknown text gives nullopt, while a value outside
    // the enumeration gives an empty text and no exception.
    EXPECT_EQ(eleccionDe<Eleccion>(""), std::nullopt);
    EXPECT_EQ(textoEleccion(static_cast<Eleccion>(9)), "");
}

// The enumerators are written in the order of the option lists, so exchanging two of them fails
// both the text and the reverse lookup at those positions.
TEST(Catalogo, CadaEleccionTieneSuTextoYElTextoLaNombra) {
    using O = Organizacion;
    using R = PoliticaReemplazo;
    IdaYVuelta(opcionesOrganizacion(), {O::MapeoDirecto, O::AsociativaConjuntos, O::AsociativaTotal});
    IdaYVuelta(opcionesReemplazo(), {R::LRU, R::Aleatoria, R::Pseudoaleatoria});
    IdaYVuelta(opcionesEscritAcierto(), {EscrituraAcierto::Directa, EscrituraAcierto::Postescritura});
    IdaYVuelta(opcionesEscritFallo(), {EscrituraFallo::Ubicacion, EscrituraFallo::NoUbicacion});
    IdaYVuelta(opcionesTipoRAM(),
               {TipoRAM::Simple, TipoRAM::BusMasAncho, TipoRAM::AgrupadaEnBancos});
    IdaYVuelta(opcionesBusRAM(), {BusRAM::UnBloque, BusRAM::MedioBloque, BusRAM::CuartoBloque});
    IdaYVuelta(opcionesBusDisco(), {BusDisco::UnaPalabra, BusDisco::DosPalabras,
                                    BusDisco::CuatroPalabras, BusDisco::OchoPalabras});
    // Only the exact text: no accent, no item.
    EXPECT_EQ(eleccionDe<TipoRAM>("Bus mas ancho"), std::nullopt);
    // A text of the right shape with a width that is not offered, and then a bare number without
    // its word: the lookup matches whole items and does not parse the digits.
    EXPECT_EQ(eleccionDe<BusDisco>("3 palabras"), std::nullopt);
    EXPECT_EQ(eleccionDe<BusDisco>("8"), std::nullopt);
}

TEST(Catalogo, ElBusDeDiscoDaSusPalabrasYLaRAMSusNumeros) {
    EXPECT_EQ(palabras(BusDisco::UnaPalabra), 1);
    EXPECT_EQ(palabras(BusDisco::CuatroPalabras), 4);
    EXPECT_EQ(palabras(BusDisco::OchoPalabras), 8);
    // These numeric values matter elsewhere: the page table test in EquivalenciaTest.cpp draws
    // integers from 1 to 3 and casts them to TipoRAM and BusRAM.
    EXPECT_EQ(static_cast<int32_t>(TipoRAM::AgrupadaEnBancos), 3);
    EXPECT_EQ(static_cast<int32_t>(BusRAM::MedioBloque), 2);
}

// The sizes give round numbers for the expectations: 256 / 8 = 32 lines, and with 2 ways 32 / 2 =
// 16 sets.
DefinicionCache Definicion(std::string tipo, std::string reemplazo = "LRU") {
    DefinicionCache definicion;
    definicion.tipo = *eleccionDe<Organizacion>(tipo);
    definicion.tamanio = 256;
    definicion.tamBloque = 8;
    definicion.vias = 2;
    definicion.reemplazo = *eleccionDe<PoliticaReemplazo>(reemplazo);
    definicion.velocidad = 3;
    definicion.escritAcierto = EscrituraAcierto::Postescritura;
    definicion.escritFallo = EscrituraFallo::Ubicacion;
    return definicion;
}

TEST(CrearCache, AsociativaPorConjuntos) {
    const auto cache = CrearCache(Definicion("Asociativa por conjuntos"));
    EXPECT_EQ(cache->vias(), 2);
    EXPECT_EQ(cache->tamanio(), 256);
    EXPECT_EQ(cache->tamBloque(), 8);
    EXPECT_EQ(cache->velocidad(), 3);
    // The pointer form of dynamic_cast gives null for another class, so the ASSERT must come
    // before the first use of organizacion.
    const auto* organizacion = dynamic_cast<const TAsociativoConjuntos*>(&cache->organizacion());
    ASSERT_NE(organizacion, nullptr);
    EXPECT_EQ(organizacion->nombre(), "Asociativa por conjuntos");
    EXPECT_EQ(organizacion->cantConjuntos(), 16);
    EXPECT_EQ(organizacion->vias(), 2);
    EXPECT_EQ(organizacion->velocidad(), 3);
    ASSERT_NE(organizacion->reemplazo(), nullptr);
    EXPECT_NE(dynamic_cast<const TLRU_AC*>(organizacion->reemplazo()), nullptr);
    // The policy counts the lines it chooses among, which here are the 2 ways of one set; in the
    // fully associative cache below they are all 32 lines.
    EXPECT_EQ(organizacion->reemplazo()->cantLineas(), 2);
    EXPECT_NE(dynamic_cast<const TPostescritura*>(&organizacion->escritAcierto()), nullptr);
    EXPECT_NE(dynamic_cast<const TUbicacionEscritura*>(&organizacion->escritFallo()), nullptr);
}

TEST(CrearCache, AsociativaTotal) {
    const auto cache = CrearCache(Definicion("Asociativa total"));
    // The definition still says 2 ways, but the built cache reports 0: the field counts only for
    // the set associative organisation.
    EXPECT_EQ(cache->vias(), 0);
    const auto* organizacion = dynamic_cast<const TAsociativoTotal*>(&cache->organizacion());
    ASSERT_NE(organizacion, nullptr);
    EXPECT_EQ(organizacion->cantLineas(), 32);
    EXPECT_NE(dynamic_cast<const TLRU_AT*>(organizacion->reemplazo()), nullptr);
    EXPECT_EQ(organizacion->reemplazo()->cantLineas(), 32);
    EXPECT_EQ(organizacion->velocidad(), 3);
}

TEST(CrearCache, MapeoDirectoSinPoliticaDeReemplazo) {
    DefinicionCache definicion = Definicion("Mapeo directo", "no se lee");
    const auto cache = CrearCache(definicion);
    EXPECT_EQ(cache->vias(), 0);
    const auto* organizacion = dynamic_cast<const TMapeoDirecto*>(&cache->organizacion());
    ASSERT_NE(organizacion, nullptr);
    EXPECT_EQ(organizacion->cantLineas(), 32);
    // An address has a single possible line under direct mapping, so there is nothing to choose
    // and the policy pointer is null. Callers must test it before use.
    EXPECT_EQ(organizacion->reemplazo(), nullptr);
    // With speed 3 and blocks of 8, 25 is 3 * 8 + 1, the same sum as ciclosActualizacion plus
    // ciclosFallo in the literal model of EquivalenciaTest.cpp.
    EXPECT_EQ(cache->PenalizacionFallo(), 25);
}

// Each list's text builds the class that reports that choice and gives the text back.
TEST(CrearCache, CadaOpcionConstruyeLaClaseQueLlevaSuTexto) {
    for (std::string_view tipo : opcionesOrganizacion()) {
        for (std::string_view reemplazo : opcionesReemplazo()) {
            // All the pairs run through the same lines, so the trace is what tells which one
            // failed.
            SCOPED_TRACE(std::string(tipo) + " / " + std::string(reemplazo));
            const auto cache = CrearCache(Definicion(std::string(tipo), std::string(reemplazo)));
            EXPECT_EQ(cache->organizacion().nombre(), tipo);
            EXPECT_EQ(cache->organizacion().eleccion(), eleccionDe<Organizacion>(tipo));
            const TStrategyReplace* politica = cache->organizacion().reemplazo();
            if (cache->organizacion().eleccion() == Organizacion::MapeoDirecto) {
                EXPECT_EQ(politica, nullptr);
            } else {
                ASSERT_NE(politica, nullptr);
                EXPECT_EQ(politica->nombre(), reemplazo);
            }
        }
    }
}

// The nombre becomes part of the test's name through the lambda at the end of the suite, so it
// must be unique there and use only letters and digits.
struct CasoSorteo {
    const char* nombre;
    const char* tipo;
    const char* reemplazo;
};

class SemillaAlSembrar : public testing::TestWithParam<CasoSorteo> {};

TEST_P(SemillaAlSembrar, PseudoaleatoriaFijaTreintaYCuatroYAleatoriaUsaElReloj) {
    // The starting value is neither 34 nor below 86400000, so both branches at the end fail if
    // Sembrar leaves semilla alone.
    semilla = 0xFFFFFFFFu;
    const auto cache = CrearCache(Definicion(GetParam().tipo, GetParam().reemplazo));
    // The policy is used without a null check, which holds because the cases are associative
    // organisations; a direct mapping case would have no policy here.
    EXPECT_EQ(cache->organizacion().reemplazo()->nombre(), GetParam().reemplazo);
    EXPECT_EQ(semilla, 0xFFFFFFFFu);  // building it seeds nothing
    cache->Sembrar();
    if (std::string(GetParam().reemplazo) == "Pseudoaleatoria") {
        EXPECT_EQ(semilla, 34u);
    } else {
        // This seed is not a fixed number, so only its upper bound can be checked.
        EXPECT_LT(semilla, 86400000u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SemillaAlSembrar,
    testing::Values(CasoSorteo{"pseudoConjuntos", "Asociativa por conjuntos", "Pseudoaleatoria"},
                    CasoSorteo{"pseudoTotal", "Asociativa total", "Pseudoaleatoria"},
                    CasoSorteo{"azarConjuntos", "Asociativa por conjuntos", "Aleatoria"},
                    CasoSorteo{"azarTotal", "Asociativa total", "Aleatoria"}),
    [](const auto& info) { return info.param.nombre; });

// A value of no choice (9) stands for a definition written by hand wrongly.
struct CasoErroneo {
    const char* nombre;
    DefinicionCache definicion;
};

// The parameter is a plain function pointer, so the lambdas passed to it cannot capture anything.
// The starting definition is one that CrearCache accepts.
DefinicionCache Con(void (*cambio)(DefinicionCache&)) {
    DefinicionCache definicion = Definicion("Asociativa por conjuntos", "Pseudoaleatoria");
    cambio(definicion);
    return definicion;
}

class CacheErronea : public testing::TestWithParam<CasoErroneo> {};

TEST_P(CacheErronea, SeRechazaSinTocarLaSemilla) {
    // Seeding the pseudorandom policy used in these definitions would leave 34, so a seeding
    // before the rejection would show against 777.
    semilla = 777;
    EXPECT_THROW(CrearCache(GetParam().definicion), std::invalid_argument);
    EXPECT_EQ(semilla, 777u);
}

// Four cases hold a value outside an enumeration and three a zero block size, way count or speed.
// Each alters one field, so a missing exception points to the check for that field.
INSTANTIATE_TEST_SUITE_P(
    Casos, CacheErronea,
    testing::Values(CasoErroneo{"organizacion",
                                Con([](DefinicionCache& d) { d.tipo = static_cast<Organizacion>(9); })},
                    CasoErroneo{"reemplazo", Con([](DefinicionCache& d) {
                                    d.reemplazo = static_cast<PoliticaReemplazo>(9);
                                })},
                    CasoErroneo{"escritAcierto",
                                Con([](DefinicionCache& d) { d.escritAcierto = static_cast<EscrituraAcierto>(9); })},
                    CasoErroneo{"escritFallo", Con([](DefinicionCache& d) {
                                    d.escritFallo = static_cast<EscrituraFallo>(9);
                                })},
                    CasoErroneo{"bloqueVacio", Con([](DefinicionCache& d) { d.tamBloque = 0; })},
                    CasoErroneo{"sinVias", Con([](DefinicionCache& d) { d.vias = 0; })},
                    CasoErroneo{"sinVelocidad", Con([](DefinicionCache& d) { d.velocidad = 0; })}),
    [](const auto& info) { return info.param.nombre; });

TEST(CrearCache, RechazaUnaCacheSinLineasOSinConjuntos) {
    DefinicionCache directa = Definicion("Mapeo directo");
    // A cache smaller than its block: 4 / 8 gives 0 lines.
    directa.tamanio = 4;
    EXPECT_THROW(CrearCache(directa), std::invalid_argument);
    DefinicionCache conjuntos = Definicion("Asociativa por conjuntos");
    conjuntos.tamanio = 8;  // one line, two ways: no whole set
    EXPECT_THROW(CrearCache(conjuntos), std::invalid_argument);
}

TEST(CrearCache, ElMensajeNombraLaFamiliaDesconocida) {
    DefinicionCache definicion = Definicion("Asociativa total");
    definicion.tipo = static_cast<Organizacion>(9);
    // The message is needed as well as the type, hence the try block. FAIL is reached only if
    // nothing is thrown, and an exception of another type escapes the catch and is reported by the
    // framework as a failure.
    try {
        CrearCache(definicion);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Organización de cache desconocida: 9.");
    }
}

}  // namespace
}  // namespace piramide
