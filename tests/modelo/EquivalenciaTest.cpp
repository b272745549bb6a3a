// The indexed caches and page table against a literal model of the level rules: plain lists in
// placement order, linear scans, every age added one by one, victims taken as the oldest with the
// first of equals (the list rule of ReglasLista.h). Both sides are driven by the same seeded random
// operations over random small configurations, and every report field, the shared random state,
// the whole resident view and the mapping of the address must agree after every operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ReglasLista.h"
#include "modelo/Aleatorio.h"
#include "modelo/AsociativoConjuntos.h"
#include "modelo/AsociativoTotal.h"
#include "modelo/Azar.h"
#include "modelo/Escritura.h"
#include "modelo/LRU.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Memorias.h"
#include "modelo/Organize.h"
#include "modelo/Postescritura.h"
#include "modelo/Pseudoaleatorio.h"
#include "modelo/Reemplazo.h"
#include "modelo/UbicacionEscritura.h"

namespace piramide {
namespace {

// The generator keeps its own state, apart from the shared semilla, so drawing configurations and
// addresses does not disturb the random state being compared. With a fixed seed and unsigned
// arithmetic that wraps, each run repeats the same cases.
class Sorteo {
  public:
    explicit Sorteo(uint64_t semillaInicial) : estado_(semillaInicial) {}
    // One SplitMix64 step: the state advances by a constant and the result is a mixed copy of it,
    // so even neighbouring seeds give unrelated sequences.
    uint64_t Siguiente() {
        estado_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = estado_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The bounds are 64 bits wide because the width of a range may not fit in 32: from the
    // smallest int32_t to -1 there are 2147483648 values. The caller must keep menor <= mayor;
    // with mayor = menor - 1 the modulus would be zero.
    int32_t Entre(int64_t menor, int64_t mayor) {  // both included
        return static_cast<int32_t>(
            menor + static_cast<int64_t>(Siguiente() % static_cast<uint64_t>(mayor - menor + 1)));
    }

  private:
    uint64_t estado_;
};

// The list rule itself, on the cases that state it; the comparisons below then hold the levels to
// it over random sequences.

TBloque Bloque(int32_t linea, int32_t edad, int32_t conjunto = 0, int32_t etiqueta = 0) {
    // The order of arguments differs from TBloque's constructor, which takes address, tag, line
    // and set. The age is assigned afterwards, and the address stays 0 because the list rule does
    // not need it in these cases.
    TBloque bloque(0, etiqueta, linea, conjunto);
    bloque.edad = edad;
    return bloque;
}

// The predicate for a single place that holds every block, as in a fully associative cache or the
// page table.
bool Todos(const TBloque&) { return true; }

// The set is captured by value, so the returned predicate stays valid after this call ends.
auto DelConjunto(int32_t conjunto) {
    return [conjunto](const TBloque& b) { return b.conjunto == conjunto; };
}

struct CasoVictima {
    const char* nombre;
    std::vector<TBloque> bloques;
    int32_t esperada;
};

class ReglaDeLaLista : public testing::TestWithParam<CasoVictima> {};

TEST_P(ReglaDeLaLista, LaVictimaEsLaPrimeraDeLasMasViejas) {
    EXPECT_EQ(referencia::LineaMasVieja(GetParam().bloques, Todos), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReglaDeLaLista,
    testing::Values(
        CasoVictima{
            "empateEntreLasMasViejas", {Bloque(5, 0), Bloque(2, 3), Bloque(7, 3), Bloque(0, 1)}, 2},
        CasoVictima{"unSoloBloqueSinEdad", {Bloque(4, 0)}, 0},
        CasoVictima{"ningunoEnvejecido", {Bloque(3, 0), Bloque(1, 0)}, 0},
        CasoVictima{"laMasViejaAlFinal", {Bloque(0, 1), Bloque(1, 2), Bloque(3, 9)}, 3}),
    [](const auto& info) { return info.param.nombre; });

TEST(ReglaDeLaLista, EligeSoloEntreLosBloquesDelConjunto) {
    // The oldest block of the list lives in set 0; the victim of set 1 is its own oldest way.
    const std::vector<TBloque> bloques{Bloque(0, 9, 0), Bloque(0, 1, 1), Bloque(1, 4, 1),
                                       Bloque(1, 8, 0)};
    EXPECT_EQ(referencia::LineaMasVieja(bloques, DelConjunto(1)), 1);
    EXPECT_EQ(referencia::LineaMasVieja(bloques, DelConjunto(0)), 0);
}

TEST(ReglaDeLaLista, EnvejecerDejaLasEdadesDeOtrosConjuntos) {
    std::vector<TBloque> bloques{Bloque(0, 5, 0, 7), Bloque(0, 2, 1, 7), Bloque(1, 3, 1, 4),
                                 Bloque(1, 6, 0, 4)};
    // Tag 7 exists in both sets, but only set 1 is aged: its tag 7 drops from 2 to 0 and its tag 4
    // rises from 3 to 4.
    referencia::Envejecer(bloques, 7, DelConjunto(1));
    EXPECT_EQ(bloques[0].edad, 5);  // same tag, other set: untouched
    EXPECT_EQ(bloques[1].edad, 0);
    EXPECT_EQ(bloques[2].edad, 4);
    EXPECT_EQ(bloques[3].edad, 6);
}

TEST(ReglaDeLaLista, EnvejecerRejuveneceLaEtiquetaYEnvejeceLasDemas) {
    std::vector<TBloque> bloques{Bloque(0, 5, 0, 10), Bloque(1, 0, 0, 11), Bloque(2, 2, 0, 12)};
    // The block just used returns to 0 and the others gain one: 5 becomes 6 and 2 becomes 3.
    referencia::Envejecer(bloques, 11, Todos);
    EXPECT_EQ(bloques[0].edad, 6);
    EXPECT_EQ(bloques[1].edad, 0);
    EXPECT_EQ(bloques[2].edad, 3);
}

TEST(ReglaDeLaLista, LaEdadNoDesbordaAlEnvejecer) {
    // Tag 2 is absent, so the only block ages from the largest int32_t to the smallest. The
    // expected value is written as a subtraction because 2147483648 does not fit in an int.
    std::vector<TBloque> bloques{Bloque(0, 2147483647, 0, 1)};
    referencia::Envejecer(bloques, 2, Todos);  // wraps instead of being undefined
    EXPECT_EQ(bloques[0].edad, -2147483647 - 1);
}

// CacheAlAzar casts drawn integers to these two enumerations, so their values must stay
// consecutive from 0 and its ranges must grow with them.
enum class Org { Directo, Conjuntos, Total };
enum class Politica { LRU, Azar };

struct Configuracion {
    Org org;
    Politica politica;
    // lineas counts the whole cache and vias one set, with 1 for the other organisations.
    // candidatos is the limit given to the random draw and may exceed the lines of a place.
    int32_t tamBloque, lineas, vias, candidatos, velocidad;
    bool postescritura, ubicacion;

    // The division must be exact, which CacheAlAzar ensures by making lineas a multiple of vias.
    // For example, 12 lines in 3 ways are 4 sets with a capacity of 3 blocks each.
    int32_t conjuntos() const { return org == Org::Conjuntos ? lineas / vias : 1; }
    int32_t capacidad() const {  // blocks per place
        return org == Org::Directo ? 1 : org == Org::Conjuntos ? vias : lineas;
    }
    std::string Texto() const {
        std::ostringstream s;
        s << "org " << static_cast<int>(org) << " politica " << static_cast<int>(politica)
          << " bloque " << tamBloque << " lineas " << lineas << " vias " << vias << " candidatos "
          << candidatos << " postescritura " << postescritura << " ubicacion " << ubicacion;
        return s.str();
    }
};

// The rules, literally, over one list.
struct ListaCache {
    Configuracion c;
    // The order is that of placement: new blocks go to the back and a hit moves nothing. Equal
    // ages are therefore decided in favour of the block placed earliest.
    std::vector<TBloque> bloques;
    // The mapping of the last address given to Mapear. EnLugar, Encontrar, Ubicar and Envejecer
    // read it, so Mapear must run first in each access.
    int32_t bloque = 0, etiqueta = 0, linea = 0, conjunto = 0;

    void Mapear(int32_t d) {
        const int32_t b = d / c.tamBloque;
        bloque = b;
        etiqueta = c.org == Org::Conjuntos ? b / c.conjuntos() : b;
        conjunto = c.org == Org::Conjuntos ? b % c.conjuntos() : 0;
        linea = c.org == Org::Directo ? b % c.lineas : 0;
    }
    bool EnLugar(const TBloque& b) const {
        return c.org == Org::Directo ? b.linea == linea : b.conjunto == conjunto;
    }
    int Encontrar() const {  // the last match in list order, or -1
        for (int i = static_cast<int>(bloques.size()) - 1; i >= 0; --i) {
            if (EnLugar(bloques[i]) && bloques[i].etiqueta == etiqueta) return i;
        }
        return -1;
    }
    // The random branch draws from the shared semilla, so it may run only when a full associative
    // place needs a victim; an extra draw would make the two sides differ in their random state.
    int32_t Victima() const {
        if (c.politica == Politica::Azar) return Azar(c.candidatos);
        return referencia::LineaMasVieja(bloques, [this](const TBloque& b) { return EnLugar(b); });
    }
    // Places the block of the last mapping and returns a copy of the one it displaced, or nullopt
    // if there was room. It must be called only after a miss, or the same tag would be in the
    // place twice.
    std::optional<TBloque> Ubicar(int32_t d) {
        int32_t ocupados = 0;
        for (const TBloque& b : bloques) ocupados += EnLugar(b) ? 1 : 0;
        // The next free slot is the number of blocks already in the place. This works because
        // slots fill from 0 and a replacement reuses its victim's slot, so no gaps appear.
        int32_t ranura = c.org == Org::Directo ? linea : ocupados;
        std::optional<TBloque> victima;
        if (ocupados >= c.capacidad()) {
            const int32_t elegida = c.org == Org::Directo ? linea : Victima();
            int quitar = -1;
            for (int i = 0; i < static_cast<int>(bloques.size()); ++i) {
                if (EnLugar(bloques[i]) && bloques[i].linea == elegida) quitar = i;
            }
            // A random draw may name a slot the place does not have: with 2 ways and 4 candidates,
            // a draw of 3 matches nothing and the first block of the place in the list goes
            // instead. A full place holds at least one block, so quitar ends up valid.
            for (int i = 0; quitar < 0 && i < static_cast<int>(bloques.size()); ++i) {
                if (EnLugar(bloques[i])) quitar = i;  // a slot outside the place: the oldest placed
            }
            // The copy must be taken before the erase, since the slot and the returned victim both
            // come from it.
            victima = bloques[quitar];
            ranura = victima->linea;
            bloques.erase(bloques.begin() + quitar);
        }
        // Escribir finds the new block through bloques.back(), so it has to be appended.
        bloques.emplace_back(d, etiqueta, ranura, conjunto);
        return victima;
    }
    // Ages move only under LRU in an associative place; under the random policy they stay as the
    // blocks were created, and the comparison covers that too.
    void Envejecer() {
        if (c.org == Org::Directo || c.politica != Politica::LRU) return;
        referencia::Envejecer(bloques, etiqueta, [this](const TBloque& b) { return EnLugar(b); });
    }
    // The address to write below, or -1 when there is nothing to write. It is the address that
    // brought the block in, not the start of the block.
    int32_t Desalojar(const TBloque& v) const {
        return c.postescritura && v.modificado == 1 ? v.direccion : -1;
    }
    TInforme Leer(int32_t d) {
        TInforme r;
        r.ciclosBusqueda = 1;
        Mapear(d);
        if (Encontrar() >= 0) {
            r.acierto = 1;
            // The search cycle is already counted, so a hit costs velocidad in total: at speed 3,
            // 1 + 2.
            r.ciclosLectura = c.velocidad - 1;
        } else {
            r.ciclosFallo = 1;
            r.ciclosActualizacion = c.velocidad * c.tamBloque;
            r.ciclosLectura = c.velocidad;
            // The comma keeps both assignments under the if. The reference v is a copy of the
            // victim, already gone from the list.
            if (auto v = Ubicar(d)) r.reemplazo = 1, r.dirEscritura = Desalojar(*v);
        }
        Envejecer();
        return r;
    }
    TInforme Escribir(int32_t d) {
        TInforme r;
        r.ciclosBusqueda = 1;
        Mapear(d);
        // At speed 3 with blocks of 4 this is 2 * 3 * 4 + 1 = 25 cycles, the same for a hit and
        // for a miss that allocates.
        const int32_t escritura = 2 * c.velocidad * c.tamBloque + 1;
        if (const int i = Encontrar(); i >= 0) {
            r.acierto = 1;
            r.ciclosEscritura = escritura;
            if (c.postescritura) bloques[i].modificado = 1;
            // Under write-through the report carries the address stored in the block, which may
            // differ from d when another address of the same block brought it in.
            r.dirEscritura = c.postescritura ? -1 : bloques[i].direccion;
        } else if (c.ubicacion) {
            r.ubicar = 1;
            r.ciclosFallo = 1;
            r.ciclosActualizacion = c.velocidad * c.tamBloque;
            r.ciclosEscritura = escritura;
            // Ubicar must finish before the reference to back() is taken, because it erases and
            // appends. The victim stays usable as a copy.
            const std::optional<TBloque> v = Ubicar(d);
            TBloque& nuevo = bloques.back();
            if (c.postescritura) nuevo.modificado = 1;
            if (v) r.reemplazo = 1;
            // Write-back reports the displaced block if it was modified, and write-through the new
            // one. Blocks are marked as modified only under write-back, so a write-through victim
            // has nothing pending.
            r.dirEscritura = c.postescritura ? (v ? Desalojar(*v) : -1) : nuevo.direccion;
        } else {
            r.dirEscritura = d;
        }
        // Ageing also runs after a miss without allocation. The tag is then absent, so under LRU
        // all the blocks of the place grow older by one.
        Envejecer();
        return r;
    }
};

// Builds the cache directly from its classes so that candidatos can exceed the lines of a place.
std::unique_ptr<TCache> Construir(const Configuracion& c) {
    std::unique_ptr<TStrategyOrganize> org;
    switch (c.org) {
        case Org::Directo:
            org = std::make_unique<TMapeoDirecto>(c.tamBloque, c.lineas);
            break;
        case Org::Conjuntos:
            // This constructor takes sets, ways and block size, while the other two start with the
            // block size. All are integers, so a swap would still compile.
            org = std::make_unique<TAsociativoConjuntos>(c.conjuntos(), c.vias, c.tamBloque);
            if (c.politica == Politica::LRU)
                org->AsignarReemplazo(std::make_unique<TLRU_AC>(c.vias));
            else
                org->AsignarReemplazo(std::make_unique<TPseudoaleatorio_AC>(c.candidatos));
            break;
        case Org::Total:
            org = std::make_unique<TAsociativoTotal>(c.tamBloque, c.lineas);
            if (c.politica == Politica::LRU)
                org->AsignarReemplazo(std::make_unique<TLRU_AT>(c.lineas));
            else
                org->AsignarReemplazo(std::make_unique<TAleatorio_AT>(c.candidatos));
            break;
    }
    // Without these two calls the organisation keeps its initial write policies, which the list
    // models as write-through and no allocation.
    if (c.postescritura) org->AsignarEscritAcierto(std::make_unique<TPostescritura>());
    if (c.ubicacion) org->AsignarEscritFallo(std::make_unique<TUbicacionEscritura>());
    org->AsignarVelocidad(c.velocidad);
    return std::make_unique<TCache>(c.lineas * c.tamBloque, c.org == Org::Conjuntos ? c.vias : 0,
                                    std::move(org));
}

testing::AssertionResult MismoInforme(const TInforme& a, const TInforme& b) {
    if (a.acierto == b.acierto && a.reemplazo == b.reemplazo && a.dirEscritura == b.dirEscritura &&
        a.ubicar == b.ubicar && a.ciclosBusqueda == b.ciclosBusqueda &&
        a.ciclosLectura == b.ciclosLectura && a.ciclosFallo == b.ciclosFallo &&
        a.ciclosActualizacion == b.ciclosActualizacion && a.ciclosEscritura == b.ciclosEscritura) {
        return testing::AssertionSuccess();
    }
    // The unary plus promotes a narrow integer, so it is printed as a number and not as a
    // character. The first value of each pair is the expected one.
    return testing::AssertionFailure()
           << "informes distintos: acierto " << +a.acierto << "/" << +b.acierto << " reemplazo "
           << +a.reemplazo << "/" << +b.reemplazo << " dirEscritura " << a.dirEscritura << "/"
           << b.dirEscritura << " ubicar " << +a.ubicar << "/" << +b.ubicar;
}

testing::AssertionResult MismosBloques(const std::vector<TBloque>& a,
                                       const std::vector<TBloque>& b) {
    // The sizes are compared first because the loop indexes both vectors with the length of a.
    // Blocks are then matched by position, so the cache must report them in placement order.
    if (a.size() != b.size()) {
        return testing::AssertionFailure() << a.size() << " bloques contra " << b.size();
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].direccion != b[i].direccion || a[i].etiqueta != b[i].etiqueta ||
            a[i].linea != b[i].linea || a[i].conjunto != b[i].conjunto ||
            a[i].modificado != b[i].modificado || a[i].edad != b[i].edad) {
            return testing::AssertionFailure()
                   << "bloque " << i << ": direccion " << a[i].direccion << "/" << b[i].direccion
                   << " linea " << a[i].linea << "/" << b[i].linea << " edad " << a[i].edad << "/"
                   << b[i].edad << " modificado " << +a[i].modificado << "/" << +b[i].modificado;
        }
    }
    return testing::AssertionSuccess();
}

// The mapping the organisation gives the address just accessed is the list's.
testing::AssertionResult MapeaComoLaLista(const ListaCache& lista, const TMapeo& mapeo) {
    const int32_t candidatas = lista.c.capacidad();
    if (mapeo.bloque == lista.bloque && mapeo.etiqueta == lista.etiqueta &&
        mapeo.conjunto == lista.conjunto && mapeo.linea == lista.linea &&
        mapeo.candidatas == candidatas) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "mapeo distinto: bloque " << mapeo.bloque << "/" << lista.bloque << " etiqueta "
           << mapeo.etiqueta << "/" << lista.etiqueta << " conjunto " << mapeo.conjunto << "/"
           << lista.conjunto << " linea " << mapeo.linea << "/" << lista.linea << " candidatas "
           << mapeo.candidatas << "/" << candidatas;
}

// Every resident block lies where the mapping of its own address says it may.
testing::AssertionResult CadaBloqueEnSuLugar(const TCache& cache) {
    for (const TBloque& b : cache.bloquesResidentes()) {
        const TMapeo mapeo = cache.organizacion().Mapear(b.direccion);
        if (b.etiqueta != mapeo.etiqueta || b.conjunto != mapeo.conjunto || b.linea < mapeo.linea ||
            b.linea >= mapeo.linea + mapeo.candidatas) {
            return testing::AssertionFailure()
                   << "el bloque de " << b.direccion << " está en la línea " << b.linea
                   << " del conjunto " << b.conjunto << " y no en su lugar";
        }
    }
    return testing::AssertionSuccess();
}

// Mostly addresses near the level's size, so hits and misses both occur; now and then one far
// away or negative, which the indices keep outside their flat tables.
int32_t Direccion(Sorteo& sorteo, int32_t tamanio) {
    // Three of the twenty values choose the unusual ranges; the other seventeen give addresses
    // from 0 to three times the size, where blocks compete for places and still get hits.
    const int32_t tipo = sorteo.Entre(0, 19);
    if (tipo == 0) return sorteo.Entre(std::numeric_limits<int32_t>::min(), -1);
    if (tipo == 1) return sorteo.Entre(-3 * tamanio, -1);
    if (tipo == 2) return sorteo.Entre(0, std::numeric_limits<int32_t>::max());
    return sorteo.Entre(0, 3 * tamanio);
}

// Each draw advances the generator, so adding, removing or reordering one changes the cases that
// follow under the same seed.
Configuracion CacheAlAzar(Sorteo& sorteo) {
    Configuracion c{};
    c.org = static_cast<Org>(sorteo.Entre(0, 2));
    c.politica = static_cast<Politica>(sorteo.Entre(0, 1));
    c.tamBloque = sorteo.Entre(1, 4);
    // Now and then more ways than a set is searched through one by one.
    c.vias = c.org != Org::Conjuntos       ? 1
             : sorteo.Entre(0, 7) == 0 ? sorteo.Entre(TAsociativoConjuntos::kViasRecorridas + 1,
                                                    TAsociativoConjuntos::kViasRecorridas + 4)
                                       : sorteo.Entre(1, 4);
    // A multiple of vias keeps the sets whole. The number of lines must be final before candidatos
    // is computed, because the capacity of a fully associative cache is its line count.
    c.lineas = c.vias * sorteo.Entre(1, 8);
    // Now and then a fully associative cache of more lines than are searched one by one.
    if (c.org == Org::Total && sorteo.Entre(0, 7) == 0) {
        c.lineas = sorteo.Entre(TAsociativoTotal::kLineasRecorridas + 1,
                                TAsociativoTotal::kLineasRecorridas + 4);
    }
    // Now and then a random policy drawing among more candidates than the place has.
    c.candidatos = c.capacidad() + (sorteo.Entre(0, 3) == 0 ? sorteo.Entre(1, 3) : 0);
    c.velocidad = sorteo.Entre(1, 5);
    c.postescritura = sorteo.Entre(0, 1) == 1;
    c.ubicacion = sorteo.Entre(0, 1) == 1;
    return c;
}

TEST(Equivalencia, CachesIndexadasContraLaListaLiteral) {
    Sorteo sorteo(20240611);
    for (int caso = 0; caso < 400; ++caso) {
        const Configuracion c = CacheAlAzar(sorteo);
        SCOPED_TRACE("caso " + std::to_string(caso) + ": " + c.Texto());
        ListaCache lista{c, {}};
        const std::unique_ptr<TCache> cache = Construir(c);
        for (int operacion = 0; operacion < 300; ++operacion) {
            SCOPED_TRACE("operacion " + std::to_string(operacion));
            const int32_t d = Direccion(sorteo, c.lineas * c.tamBloque);
            const bool escribir = sorteo.Entre(0, 2) == 0;
            const auto antes = static_cast<uint32_t>(sorteo.Siguiente());
            // Both sides start from the same random state, so the saved value is put back before
            // the cache runs. Equal states afterwards show that both drew alike, even where the
            // reports would match.
            semilla = antes;
            const TInforme esperado = escribir ? lista.Escribir(d) : lista.Leer(d);
            const uint32_t despues = semilla;
            semilla = antes;
            const TInforme obtenido = escribir ? cache->Escribir(d) : cache->Leer(d);
            ASSERT_EQ(semilla, despues) << "sorteos distintos";
            // The checks are ASSERTs because the two sides carry state from one operation to the
            // next: after the first difference, later ones would only repeat it.
            ASSERT_TRUE(MismoInforme(esperado, obtenido));
            ASSERT_TRUE(MismosBloques(lista.bloques, cache->bloquesResidentes()));
            ASSERT_TRUE(MapeaComoLaLista(lista, cache->organizacion().Mapear(d)));
            ASSERT_TRUE(CadaBloqueEnSuLugar(*cache));
        }
    }
}

// The page table, literally: one place, every page in it.
struct ListaRAM {
    // The order of these members is the order of the braces that build lista in the test below.
    int32_t tamPagina, paginas, lectura, escritura;
    std::vector<TBloque> tabla;

    TInforme Acceder(int32_t d, bool escribir) {
        TInforme r;
        r.ciclosBusqueda = 4;
        const int32_t p = d / tamPagina;
        bool esta = false;
        // The page number serves as the tag and identifies a page alone, since line and set are 0
        // for all of them.
        for (const TBloque& b : tabla) esta = esta || b.etiqueta == p;
        if (esta) {
            r.acierto = 1;
        } else {
            r.ciclosFallo = 1;
            if (static_cast<int32_t>(tabla.size()) == paginas) {
                const auto indice =
                    static_cast<size_t>(std::max(referencia::PosicionMasVieja(tabla, Todos), 0));
                r.reemplazo = 1;
                if (tabla[indice].modificado == 1) r.dirEscritura = tabla[indice].direccion;
                tabla.erase(tabla.begin() + static_cast<std::ptrdiff_t>(indice));
            }
            tabla.emplace_back(d, p, 0, 0);
        }
        if (escribir) {
            r.ciclosEscritura = escritura;
        } else {
            r.ciclosLectura = lectura;
        }
        // By now the page is in the table, whether found or just added, so it gets age 0 and the
        // others one more. A write then marks it as modified in both cases, and its address is
        // reported when it is replaced.
        referencia::Envejecer(tabla, p, Todos);
        for (TBloque& b : tabla) {
            if (escribir && b.etiqueta == p) b.modificado = 1;
        }
        return r;
    }
};

TEST(Equivalencia, TablaDePaginasIndexadaContraLaListaLiteral) {
    Sorteo sorteo(77001);
    for (int caso = 0; caso < 400; ++caso) {
        DefinicionRAM definicion;
        definicion.tamBloqueVirtual = sorteo.Entre(1, 4);
        const int32_t paginas = sorteo.Entre(1, 16);
        // Sometimes adds a remainder one short of a page: 5 pages of 4 give 20 or 23, and both
        // must count as 5 pages.
        definicion.tamanio = paginas * definicion.tamBloqueVirtual +
                             sorteo.Entre(0, 1) * (definicion.tamBloqueVirtual - 1);
        definicion.tipoRAM = static_cast<TipoRAM>(sorteo.Entre(1, 3));
        definicion.anchoBus = static_cast<BusRAM>(sorteo.Entre(1, 3));
        definicion.ciclosDireccion = sorteo.Entre(0, 3);
        definicion.ciclosLecturaDatos = sorteo.Entre(0, 3);
        definicion.ciclosEnvio = sorteo.Entre(0, 3);
        const int32_t bloqueCache = sorteo.Entre(1, 8);
        TRAM ram(definicion, bloqueCache);
        SCOPED_TRACE("caso " + std::to_string(caso) + ": " + std::to_string(paginas) +
                     " paginas de " + std::to_string(definicion.tamBloqueVirtual));
        ASSERT_EQ(ram.cantPaginas(), paginas);
        const DefinicionRAM& d = definicion;
        // With 1, 2 and 3 cycles, s is 6. For a cache block of 4, the simple memory reads in 6 * 4
        // = 24, the wider bus in 6, 12 or 24 according to its width, and the banks in 1 + 2 + 3 *
        // 4 = 15.
        const int32_t s = d.ciclosDireccion + d.ciclosLecturaDatos + d.ciclosEnvio;
        const int32_t porBus = d.anchoBus == BusRAM::UnBloque ? s : d.anchoBus == BusRAM::MedioBloque ? 2 * s : 4 * s;
        const int32_t lectura = d.tipoRAM == TipoRAM::Simple        ? s * bloqueCache
                                : d.tipoRAM == TipoRAM::BusMasAncho ? porBus
                                                 : d.ciclosDireccion + d.ciclosLecturaDatos +
                                                       d.ciclosEnvio * bloqueCache;
        // The write cost ignores the memory type and the bus: with s = 6 and a block of 4 it is 2
        // * 6 * 4 + 1 = 49.
        ListaRAM lista{d.tamBloqueVirtual, paginas, lectura, 2 * s * bloqueCache + 1, {}};
        for (int operacion = 0; operacion < 300; ++operacion) {
            SCOPED_TRACE("operacion " + std::to_string(operacion));
            const int32_t direccion = Direccion(sorteo, paginas * definicion.tamBloqueVirtual);
            const bool escribir = sorteo.Entre(0, 2) == 0;
            // No random state is restored between the two sides, because the list picks the oldest
            // page and draws nothing.
            const TInforme esperado = lista.Acceder(direccion, escribir);
            const TInforme obtenido = escribir ? ram.Escribir(direccion) : ram.Leer(direccion);
            ASSERT_TRUE(MismoInforme(esperado, obtenido));
            ASSERT_TRUE(MismosBloques(lista.tabla, ram.paginasResidentes()));
        }
    }
}

}  // namespace
}  // namespace piramide
