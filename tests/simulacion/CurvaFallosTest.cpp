// The misses of every size from one pass: worked examples, and random streams against the caches
// themselves, one per size, with their own classification.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "modelo/Catalogo.h"
#include "modelo/Memorias.h"
#include "simulacion/ClasificacionFallos.h"
#include "simulacion/CurvaFallos.h"

namespace piramide {
namespace {

struct Acceso {
    int32_t direccion;
    bool escritura;
};

std::vector<TFallosTamanio> pasada(const TNivelCurva& nivel, const std::vector<int32_t>& tamanios,
                                   const std::vector<Acceso>& accesos) {
    TCurvaFallos curva(nivel, tamanios);
    for (const Acceso& a : accesos) curva.Acceso(a.direccion, a.escritura);
    return curva.Fallos();
}

std::vector<Acceso> lecturas(const std::vector<int32_t>& direcciones) {
    std::vector<Acceso> a;
    for (const int32_t d : direcciones) a.push_back({d, false});
    return a;
}

TNivelCurva nivel(Organizacion organizacion, int32_t tamBloque, int32_t vias = 1, bool ubica = true,
                  bool clasificar = false) {
    TNivelCurva n;
    n.organizacion = organizacion;
    n.tamBloque = tamBloque;
    n.vias = vias;
    n.ubicaEnEscritura = ubica;
    n.clasificar = clasificar;
    return n;
}

// A B C A B D A: the second A is at distance 2 (B and C came between), so is B, and the last A
// (B and D between). Three lines keep all three; two or one keep none of them.
TEST(CurvaFallos, UnaPilaLRUDaCadaTamanioAsociativoTotal) {
    const auto f = pasada(nivel(Organizacion::AsociativaTotal, 4), {4, 8, 12, 16},
                          lecturas({0, 4, 8, 0, 4, 12, 0}));
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].fallos, 7);
    EXPECT_EQ(f[1].fallos, 7);
    EXPECT_EQ(f[2].fallos, 4);
    EXPECT_EQ(f[3].fallos, 4);
    for (const TFallosTamanio& t : f) EXPECT_EQ(t.accesos, 7);
}

// Blocks 0 and 2 share the line of a direct-mapped cache of 2 lines, not of one of 4. Each miss
// after the first two is a conflict: two blocks fit in a fully associative cache of 2.
TEST(CurvaFallos, MapeoDirectoCuentaCadaCantidadDeLineas) {
    const auto f = pasada(nivel(Organizacion::MapeoDirecto, 1, 1, true, true), {2, 4},
                          lecturas({0, 2, 0, 2, 0}));
    EXPECT_EQ(f[0], (TFallosTamanio{5, 5, 2, 0, 3}));
    EXPECT_EQ(f[1], (TFallosTamanio{5, 2, 2, 0, 0}));
}

// Without write allocation a write miss places nothing: the read after it misses, the write after
// that hits. The same block read first is then written and hits at once.
TEST(CurvaFallos, SinUbicacionLaEscrituraQueFallaNoUbica) {
    const std::vector<Acceso> a = {{0, true}, {0, false}, {0, true}, {8, true}, {8, true}};
    const auto directo = pasada(nivel(Organizacion::MapeoDirecto, 4, 1, false), {8}, a);
    EXPECT_EQ(directo[0].fallos, 4);
    const auto conjuntos =
        pasada(nivel(Organizacion::AsociativaConjuntos, 4, 2, false), {8, 16}, a);
    EXPECT_EQ(conjuntos[0].fallos, 4);
    EXPECT_EQ(conjuntos[1].fallos, 4);
}

TEST(CurvaFallos, RechazaLoQueUnaPasadaNoPuede) {
    // Fully associative, or classified, without write allocation.
    EXPECT_TRUE(sinPasadaUnica(nivel(Organizacion::AsociativaTotal, 8, 1, false)));
    EXPECT_TRUE(sinPasadaUnica(nivel(Organizacion::MapeoDirecto, 8, 1, false, true)));
    EXPECT_TRUE(sinPasadaUnica(nivel(Organizacion::AsociativaConjuntos, 8, 4, false, true)));
    EXPECT_TRUE(sinPasadaUnica(nivel(Organizacion::AsociativaConjuntos, 8, kViasMaximasCurva + 1)));
    EXPECT_FALSE(sinPasadaUnica(nivel(Organizacion::AsociativaConjuntos, 8, 4, false)));
    EXPECT_FALSE(sinPasadaUnica(nivel(Organizacion::AsociativaTotal, 8, 1, true, true)));
    EXPECT_THROW(TCurvaFallos(nivel(Organizacion::AsociativaTotal, 8, 1, false), {64}),
                 std::invalid_argument);
    // A size that is no multiple of the block, or of the block times the ways.
    EXPECT_THROW(TCurvaFallos(nivel(Organizacion::MapeoDirecto, 8), {60}), std::invalid_argument);
    EXPECT_THROW(TCurvaFallos(nivel(Organizacion::AsociativaConjuntos, 8, 4), {16}),
                 std::invalid_argument);
    EXPECT_THROW(TCurvaFallos(nivel(Organizacion::MapeoDirecto, 8), {0}), std::invalid_argument);
}

// The distances told by the tree, renumbered thousands of times with a small maximum, against a
// list of the blocks most recent first.
TEST(DistanciasPila, CadaDistanciaEsLaDeUnaListaLRU) {
    for (const int32_t maximo : {1, 3, 50}) {
        TDistanciasPila pila(maximo);
        std::list<int64_t> lista;
        std::mt19937 azar(static_cast<uint32_t>(maximo));
        for (int i = 0; i < 60000; ++i) {
            const int64_t lugar = std::uniform_int_distribution<int64_t>(0, 70)(azar) * 61;
            const auto en = std::find(lista.begin(), lista.end(), lugar);
            int32_t esperada = maximo;
            if (en != lista.end()) {
                esperada = std::min<int32_t>(
                    maximo, static_cast<int32_t>(std::distance(lista.begin(), en)));
                lista.erase(en);
            }
            lista.push_front(lugar);
            ASSERT_EQ(pila.Usar(lugar), esperada) << "uso " << i << ", máximo " << maximo;
        }
    }
}

// Random streams over small caches of every organisation against the cache itself at each size,
// classified by its own TClasificacionFallos.
struct Caso {
    Organizacion organizacion;
    Organizacion tipo;
    int32_t vias;
    bool ubica;
    bool clasificar;
};

void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << textoEleccion(caso.tipo) << ", " << caso.vias << " vías"
            << (caso.ubica ? ", ubica" : ", no ubica") << (caso.clasificar ? ", clasifica" : "");
}

class CurvaContraCaches : public ::testing::TestWithParam<Caso> {};

TEST_P(CurvaContraCaches, CadaTamanioEsLaCacheDeEseTamanio) {
    const Caso caso = GetParam();
    std::mt19937 azar(7);
    for (const int32_t tamBloque : {1, 2, 8}) {
        const TNivelCurva n =
            nivel(caso.organizacion, tamBloque, caso.vias, caso.ubica, caso.clasificar);
        std::vector<int32_t> tamanios;
        for (int32_t lineas = caso.vias; lineas <= 64 * caso.vias; lineas *= 2)
            tamanios.push_back(lineas * tamBloque);
        tamanios.push_back(3 * caso.vias * tamBloque);  // sets and lines not a power of two
        tamanios.push_back(tamanios.front());           // the same size twice
        // Mostly a working set that fits some sizes and not others, now and then far away.
        std::vector<Acceso> accesos;
        for (int i = 0; i < 4000; ++i) {
            const int32_t lejos = std::uniform_int_distribution<int32_t>(0, 9)(azar) == 0 ? 1 : 0;
            const int32_t bloque = std::uniform_int_distribution<int32_t>(0, 90)(azar) +
                                   lejos * std::uniform_int_distribution<int32_t>(0, 5000)(azar);
            accesos.push_back({bloque * tamBloque + i % tamBloque,
                               std::uniform_int_distribution<int32_t>(0, 3)(azar) == 0});
        }
        const auto curva = pasada(n, tamanios, accesos);
        for (size_t t = 0; t < tamanios.size(); ++t) {
            DefinicionCache d;
            d.tipo = caso.tipo;
            d.vias = caso.vias;
            d.tamanio = tamanios[t];
            d.tamBloque = tamBloque;
            d.velocidad = 1;
            d.reemplazo = PoliticaReemplazo::LRU;
            d.escritAcierto = EscrituraAcierto::Postescritura;
            d.escritFallo = caso.ubica ? EscrituraFallo::Ubicacion : EscrituraFallo::NoUbicacion;
            const auto cache = CrearCache(d);
            TClasificacionFallos clasificacion(tamBloque, tamanios[t] / tamBloque, caso.ubica);
            TFallosTamanio esperado;
            for (const Acceso& a : accesos) {
                const TInforme r =
                    a.escritura ? cache->Escribir(a.direccion) : cache->Leer(a.direccion);
                ++esperado.accesos;
                if (r.acierto != 1) ++esperado.fallos;
                switch (clasificacion.Clasificar(a.direccion, a.escritura, r.acierto == 1)) {
                    case TipoFallo::Obligatorio:
                        ++esperado.obligatorios;
                        break;
                    case TipoFallo::Capacidad:
                        ++esperado.capacidad;
                        break;
                    case TipoFallo::Conflicto:
                        ++esperado.conflicto;
                        break;
                    case TipoFallo::Ninguno:
                        break;
                }
            }
            if (!caso.clasificar)
                esperado.obligatorios = esperado.capacidad = esperado.conflicto = 0;
            EXPECT_EQ(curva[t], esperado) << textoEleccion(caso.tipo) << ", bloque " << tamBloque
                                          << ", tamaño " << tamanios[t];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Organizaciones, CurvaContraCaches,
    ::testing::Values(
        Caso{Organizacion::MapeoDirecto, Organizacion::MapeoDirecto, 1, true, true},
        Caso{Organizacion::MapeoDirecto, Organizacion::MapeoDirecto, 1, false, false},
        Caso{Organizacion::AsociativaConjuntos, Organizacion::AsociativaConjuntos, 2, true, true},
        Caso{Organizacion::AsociativaConjuntos, Organizacion::AsociativaConjuntos, 4, true, false},
        Caso{Organizacion::AsociativaConjuntos, Organizacion::AsociativaConjuntos, 3, false, false},
        Caso{Organizacion::AsociativaTotal, Organizacion::AsociativaTotal, 1, true, true},
        Caso{Organizacion::AsociativaTotal, Organizacion::AsociativaTotal, 1, true, false}));

}  // namespace
}  // namespace piramide
