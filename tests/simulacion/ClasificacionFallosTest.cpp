// The kinds of misses of one cache: a worked example, every organisation against the plain
// classification on random streams, and what a fully associative LRU cache can never have.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClasificacionPlana.h"
#include "modelo/Azar.h"
#include "modelo/Catalogo.h"
#include "modelo/Memorias.h"
#include "simulacion/ClasificacionFallos.h"

namespace piramide {
namespace {

using prueba::ClasificacionPlana;

constexpr TipoFallo kAcierto = TipoFallo::Ninguno;
constexpr TipoFallo kObligatorio = TipoFallo::Obligatorio;
constexpr TipoFallo kCapacidad = TipoFallo::Capacidad;
constexpr TipoFallo kConflicto = TipoFallo::Conflicto;

const char* const kUbica = "Ubicación en escritura";
const char* const kNoUbica = "No ubicación en escritura";

DefinicionCache Cache(std::string tipo, int32_t tamanio, int32_t tamBloque, int32_t vias,
                      std::string reemplazo, std::string escritFallo) {
    DefinicionCache d;
    d.tipo = *eleccionDe<Organizacion>(tipo);
    d.tamanio = tamanio;
    d.tamBloque = tamBloque;
    d.vias = vias;
    d.velocidad = 1;
    d.reemplazo = *eleccionDe<PoliticaReemplazo>(reemplazo);
    d.escritAcierto = EscrituraAcierto::Postescritura;
    d.escritFallo = *eleccionDe<EscrituraFallo>(escritFallo);
    return d;
}

int32_t Bloques(const DefinicionCache& d) { return d.tamanio / d.tamBloque; }

// The real cache answers each access; the classifier is told what it answered.
TipoFallo Acceder(TCache& cache, TClasificacionFallos& clasificacion, int32_t direccion,
                  bool escritura) {
    const TInforme informe = escritura ? cache.Escribir(direccion) : cache.Leer(direccion);
    return clasificacion.Clasificar(direccion, escritura, informe.acierto == 1);
}

struct Acceso {
    int32_t direccion;
    bool escritura;
    TipoFallo esperado;
};

struct CasoEjemplo {
    const char* nombre;
    const char* escritFallo;
    std::vector<Acceso> accesos;
};

class EjemploMapeoDirecto : public testing::TestWithParam<CasoEjemplo> {};

// A direct-mapped cache of two one-word lines: even blocks share line 0, odd ones line 1.
TEST_P(EjemploMapeoDirecto, CadaFalloTieneSuTipo) {
    const DefinicionCache d = Cache("Mapeo directo", 2, 1, 0, "", GetParam().escritFallo);
    auto cache = CrearCache(d);
    TClasificacionFallos clasificacion(1, 2, GetParam().escritFallo == std::string(kUbica));
    for (size_t i = 0; i < GetParam().accesos.size(); ++i) {
        const Acceso& a = GetParam().accesos[i];
        EXPECT_EQ(Acceder(*cache, clasificacion, a.direccion, a.escritura), a.esperado)
            << "acceso " << i << " a " << a.direccion;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EjemploMapeoDirecto,
    testing::Values(
        // Stride 2: 0 and 2 fight over line 0 while a two-block fully associative cache keeps
        // both (conflict); after 1 and 4 come in, 0 has left even that cache (capacity).
        CasoEjemplo{"RecorridoConPasoDos",
                    kUbica,
                    {{0, false, kObligatorio},
                     {2, false, kObligatorio},
                     {0, false, kConflicto},
                     {2, false, kConflicto},
                     {1, false, kObligatorio},
                     {4, false, kObligatorio},
                     {0, false, kCapacidad},
                     {4, false, kConflicto},
                     {1, false, kAcierto}}},
        // A write miss that does not place its block still asks for it, so the read that follows
        // is no longer compulsory; nor does the block reach the fully associative cache. Later,
        // with 2 in line 0, writes to 0 miss one after another while that cache holds 0.
        CasoEjemplo{"EscrituraQueNoUbica",
                    kNoUbica,
                    {{0, true, kObligatorio},
                     {0, false, kCapacidad},
                     {0, false, kAcierto},
                     {2, false, kObligatorio},
                     {0, true, kConflicto},
                     {0, true, kConflicto}}},
        CasoEjemplo{"EscrituraQueUbica",
                    kUbica,
                    {{0, true, kObligatorio},
                     {0, false, kAcierto},
                     {2, true, kObligatorio},
                     {0, true, kConflicto}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoAlAzar {
    const char* nombre;
    DefinicionCache cache;
};

class ClasificacionAlAzar : public testing::TestWithParam<CasoAlAzar> {};

// Random streams over twice the words the cache holds, with some reuse, so every kind shows up.
TEST_P(ClasificacionAlAzar, CoincideConLaClasificacionPlana) {
    const DefinicionCache& d = GetParam().cache;
    const bool ubica = d.escritFallo == EscrituraFallo::Ubicacion;
    for (uint32_t semillaFlujo = 1; semillaFlujo <= 4; ++semillaFlujo) {
        semilla = semillaFlujo;  // the random replacement draws from the shared source
        auto cache = CrearCache(d);
        TClasificacionFallos clasificacion(d.tamBloque, Bloques(d), ubica);
        ClasificacionPlana plana(d.tamBloque, Bloques(d), ubica);
        std::mt19937 azar(semillaFlujo);
        std::uniform_int_distribution<int32_t> direcciones(0, 2 * d.tamanio - 1);
        std::bernoulli_distribution escrituras(0.3);
        std::bernoulli_distribution repeticiones(0.4);
        int32_t direccion = 0;
        int64_t fallos = 0;
        int64_t clasificados = 0;
        for (int i = 0; i < 4000; ++i) {
            if (!repeticiones(azar)) direccion = direcciones(azar);
            const bool escritura = escrituras(azar);
            const TInforme informe =
                escritura ? cache->Escribir(direccion) : cache->Leer(direccion);
            const bool acierto = informe.acierto == 1;
            const TipoFallo tipo = clasificacion.Clasificar(direccion, escritura, acierto);
            ASSERT_EQ(tipo, plana.Clasificar(direccion, escritura, acierto))
                << "flujo " << semillaFlujo << ", acceso " << i << " a " << direccion;
            fallos += acierto ? 0 : 1;
            clasificados += tipo == kAcierto ? 0 : 1;
        }
        EXPECT_EQ(clasificados, fallos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Organizaciones, ClasificacionAlAzar,
    testing::Values(
        CasoAlAzar{"MapeoDirectoUbica", Cache("Mapeo directo", 16, 2, 0, "", kUbica)},
        CasoAlAzar{"MapeoDirectoNoUbica", Cache("Mapeo directo", 16, 2, 0, "", kNoUbica)},
        CasoAlAzar{"ConjuntosLRUUbica", Cache("Asociativa por conjuntos", 32, 2, 2, "LRU", kUbica)},
        CasoAlAzar{"ConjuntosLRUNoUbica",
                   Cache("Asociativa por conjuntos", 32, 2, 2, "LRU", kNoUbica)},
        CasoAlAzar{"ConjuntosAleatoriaUbica",
                   Cache("Asociativa por conjuntos", 32, 4, 4, "Aleatoria", kUbica)},
        CasoAlAzar{"ConjuntosAleatoriaNoUbica",
                   Cache("Asociativa por conjuntos", 32, 4, 4, "Aleatoria", kNoUbica)},
        CasoAlAzar{"TotalLRUUbica", Cache("Asociativa total", 8, 1, 0, "LRU", kUbica)},
        CasoAlAzar{"TotalAleatoriaNoUbica",
                   Cache("Asociativa total", 8, 1, 0, "Aleatoria", kNoUbica)},
        CasoAlAzar{"UnaSolaLinea", Cache("Mapeo directo", 4, 4, 0, "", kNoUbica)}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The fully associative LRU cache is its own shadow: whatever it lost, it lost to its size.
TEST(ClasificacionFallos, UnaCacheAsociativaTotalLRUNoTieneFallosDeConflicto) {
    for (const char* escritFallo : {kUbica, kNoUbica}) {
        const DefinicionCache d = Cache("Asociativa total", 16, 2, 0, "LRU", escritFallo);
        auto cache = CrearCache(d);
        TClasificacionFallos clasificacion(2, 8, escritFallo == std::string(kUbica));
        std::mt19937 azar(7);
        std::uniform_int_distribution<int32_t> direcciones(0, 40);
        int capacidad = 0;
        for (int i = 0; i < 3000; ++i) {
            const TipoFallo tipo = Acceder(*cache, clasificacion, direcciones(azar), i % 3 == 0);
            EXPECT_NE(tipo, kConflicto) << escritFallo << ", acceso " << i;
            capacidad += tipo == kCapacidad;
        }
        EXPECT_GT(capacidad, 0) << escritFallo;
    }
}

// Block numbers far apart, negative and at both ends of the range land in pages of their own and
// in the hashed parts of the indexes; no real cache is needed to classify misses.
TEST(ClasificacionFallos, BloquesDispersosEnTodoElRango) {
    TClasificacionFallos clasificacion(3, 5, false);
    ClasificacionPlana plana(3, 5, false);
    std::mt19937 azar(11);
    std::uniform_int_distribution<int32_t> todas(std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max());
    std::vector<int32_t> vistas{std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max(), -1, 0};
    for (int i = 0; i < 3000; ++i) {
        const int32_t direccion =
            i < 4 || azar() % 2 == 0 ? vistas[azar() % vistas.size()] : todas(azar);
        if (vistas.size() < 12) vistas.push_back(direccion);
        const bool escritura = azar() % 4 == 0;
        ASSERT_EQ(clasificacion.Clasificar(direccion, escritura, false),
                  plana.Clasificar(direccion, escritura, false))
            << "acceso " << i << " a " << direccion;
    }
}

TEST(ClasificacionFallos, RechazaTamaniosMenoresQueUno) {
    EXPECT_THROW(TClasificacionFallos(0, 4, true), std::invalid_argument);
    EXPECT_THROW(TClasificacionFallos(4, 0, true), std::invalid_argument);
}

}  // namespace
}  // namespace piramide
