// A family of miss-rate curves: the knees of a curve, the cache's organisation set for each
// associativity, and the family over a program that loops over a working set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "barrido/FamiliaCurvas.h"
#include "barrido/VistaFamilia.h"
#include "configuracion/CampoEscrito.h"

namespace piramide {
namespace {

// The sizes start at 64 and double with each rate, so the point at index i has size 64·2^i: {0.9,
// 0.1} becomes (64, 0.9) and (128, 0.1). They have to grow, because a step between equal sizes
// yields no drop.
std::vector<TPuntoTasa> curvaDe(const std::vector<double>& tasas) {
    std::vector<TPuntoTasa> puntos;
    double tamanio = 64;
    for (const double t : tasas) {
        puntos.push_back({tamanio, t});
        tamanio *= 2;
    }
    return puntos;
}

TEST(FamiliaCurvas, CodosDondeLaTasaCaeMasQueEnSusVecinos) {
    struct Caso {
        const char* que;
        std::vector<double> tasas;
        std::vector<size_t> codos;
    };
    // A knee is the index of the point where the fall ends, not where it starts: in {0.9, 0.9,
    // 0.1, 0.1} the rate falls between points 1 and 2, and 2 is expected. In the case of the small
    // fall beside a large one, the step from 0.09 to 0.05 gives no knee even though the steps on
    // both sides of it fall less.
    const std::vector<Caso> casos = {
        {"sin puntos", {}, {}},
        {"un punto", {0.5}, {}},
        {"un escalón", {0.9, 0.9, 0.1, 0.1}, {2}},
        {"dos conjuntos de trabajo", {0.8, 0.79, 0.4, 0.39, 0.38, 0.1, 0.1}, {2, 5}},
        {"plana: caídas por debajo del mínimo", {0.5, 0.498, 0.496, 0.495}, {}},
        {"una caída pequeña junto a una grande", {0.9, 0.1, 0.09, 0.05, 0.05}, {1}},
        {"caídas iguales seguidas: la primera", {0.9, 0.6, 0.3, 0.3}, {1}},
        {"la tasa sube: no es caída", {0.2, 0.5, 0.1}, {2}},
        {"el primer tramo", {0.9, 0.2, 0.19}, {1}},
    };
    for (const Caso& c : casos) EXPECT_EQ(codosCurva(curvaDe(c.tasas)), c.codos) << c.que;
}

// The rate falls by 0.8 between two points of size 64, far more than other falls that do count as
// knees, so only the repeated size can explain the empty result.
TEST(FamiliaCurvas, UnTamanioQueNoCreceNoDaCaida) {
    const std::vector<TPuntoTasa> puntos = {{64, 0.9}, {64, 0.1}, {128, 0.1}};
    EXPECT_TRUE(codosCurva(puntos).empty());
}

TEST(FamiliaCurvas, CadaAsociatividadPoneSuOrganizacionConLRU) {
    TArchivoConfiguracion base;
    // The base starts from a policy other than LRU, so finding LRU below shows that
    // conAsociatividad wrote it.
    ASSERT_EQ(escribirCampo(base.configuracion, "CDatosPolReemplazo", "Pseudoaleatoria"),
              std::nullopt);
    const std::vector<TAsociatividadCurva> todas = asociatividadesUsuales();
    ASSERT_EQ(todas.size(), 5u);
    // In the order of asociatividadesUsuales(); the size check above keeps nombres[i] within
    // range.
    const std::vector<std::string> nombres = {"Mapeo directo", "2 vías", "4 vías", "8 vías",
                                              "Asociativa total"};
    for (size_t i = 0; i < todas.size(); ++i) {
        EXPECT_EQ(nombreAsociatividad(todas[i]), nombres[i]);
        auto c = conAsociatividad(base, Nivel::CacheDatos, todas[i]);
        // The message is evaluated only when the assertion fails, that is, when the variant holds
        // the text; otherwise std::get would throw.
        ASSERT_TRUE(std::holds_alternative<TArchivoConfiguracion>(c)) << std::get<std::string>(c);
        const TConfiguracion& cfg = std::get<TArchivoConfiguracion>(c).configuracion;
        EXPECT_EQ(cfg["CDatosPolReemplazo"], "LRU") << nombres[i];
        if (todas[i].organizacion == Organizacion::AsociativaConjuntos) {
            EXPECT_EQ(cfg["CDatosTipo"], "Asociativa por conjuntos");
            EXPECT_EQ(cfg["EDatosVias"], std::to_string(todas[i].vias));
        }
        // The other caches are left as they were.
        EXPECT_EQ(cfg["CL2Tipo"], base.configuracion["CL2Tipo"]);
    }
    // Main memory has no associativity to set, so the answer is the text alternative instead of a
    // configuration.
    EXPECT_TRUE(
        std::holds_alternative<std::string>(conAsociatividad(base, Nivel::RAM, todas.front())));
}

// A program that reads a loop of 300 data words over and over: below 300 words the fully
// associative cache misses every read, from 512 words on only the first ones.
TEST(FamiliaCurvas, ElCodoDelBucleEstaEnElPrimerTamanioQueLoGuarda) {
    const std::string ruta =
        (std::filesystem::temp_directory_path() / "piramide-familia-curvas.txt").string();
    {
        std::ofstream archivo(ruta, std::ios::binary);
        // 20 laps over addresses 4000 to 4299 make 6000 requests, all of type 2.
        for (int vuelta = 0; vuelta < 20; ++vuelta) {
            for (int d = 0; d < 300; ++d) archivo << "2 " << 4000 + d << '\n';
        }
    }
    TTrazaCorridas traza(ruta);
    TCorridaBarrido corrida;
    corrida.traza = &traza;
    TArchivoConfiguracion base;
    // With one word per block each of the 300 words has to be brought in separately, which makes
    // the miss counts below exact.
    ASSERT_EQ(escribirCampo(base.configuracion, "EDatosTamBloque", "1"), std::nullopt);
    // Given out of order: the knee is found from the smallest size all the same.
    const std::vector<std::string> tamanios = {"1024", "64", "512", "128", "256"};
    // Collects the index of each curve as it is notified; the second is notified too, although all
    // its points are refused.
    std::vector<size_t> avisadas;
    const TResultadoFamilia familia = correrFamilia(
        base, Nivel::CacheDatos, tamanios,
        {{Organizacion::AsociativaTotal, 1}, {Organizacion::AsociativaConjuntos, 3}}, corrida, 2,
        nullptr, [&](size_t i, const TCurvaFamilia&) { avisadas.push_back(i); });
    // Removed before the assertions, since a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(ruta);
    ASSERT_FALSE(familia.error) << *familia.error;
    ASSERT_EQ(familia.curvas.size(), 2u);
    EXPECT_EQ(avisadas, (std::vector<size_t>{0, 1}));

    const TCurvaFamilia& total = familia.curvas[0];
    EXPECT_EQ(total.nombre, "Asociativa total");
    ASSERT_EQ(total.puntos.size(), tamanios.size());
    EXPECT_EQ(total.palabras, (std::vector<int32_t>{1024, 64, 512, 128, 256}));
    // Results keep the order of tamanios, so index 4 is 256 words and index 2 is 512. With LRU and
    // 256 words, each word of the loop is evicted before its next read: 20·300 = 6000 misses. With
    // 512 words only the first lap misses, 300 times.
    EXPECT_EQ(total.puntos[4].medidas.fallos, 6000);
    EXPECT_EQ(total.puntos[2].medidas.fallos, 300);
    // By size, the misses stay at 6000 up to 256 words and drop to 300 at 512; the knee is given
    // as the position of 512 in the caller's order, not in the sorted one.
    EXPECT_EQ(total.codos, (std::vector<size_t>{2}));

    // Sets of 3 ways take no size that is a power of two: each point says why, and no knee.
    const TCurvaFamilia& tres = familia.curvas[1];
    EXPECT_EQ(tres.nombre, "3 vías");
    ASSERT_EQ(tres.puntos.size(), tamanios.size());
    for (const TPuntoCurva& p : tres.puntos) {
        EXPECT_FALSE(p.corrido);
        EXPECT_FALSE(p.errores.empty());
    }
    EXPECT_TRUE(tres.codos.empty());
}

TEST(FamiliaCurvas, CanceladaNoEmpiezaOtraCurva) {
    TArchivoConfiguracion base;
    TCorridaBarrido corrida;
    corrida.generar = 100;
    TControlBarrido control;
    control.cancelar = true;
    const TResultadoFamilia familia = correrFamilia(base, Nivel::CacheL2, {"512", "1024"},
                                                    asociatividadesUsuales(), corrida, 1, &control);
    // Cancelling is not an error: the result has no message, just no curves.
    EXPECT_FALSE(familia.error);
    EXPECT_TRUE(familia.curvas.empty());
}

// The plot and notes of finished curves: the points by size, the knees as marks of their own,
// a refused curve only in the notes.
TEST(FamiliaCurvas, LaVistaDibujaLasCurvasYSusCodos) {
    EXPECT_EQ(vistaFamilia({}, Nivel::CacheDatos).dibujo.titulo, kSinCurvas);
    TCurvaFamilia directa;
    directa.nombre = "Mapeo directo";
    directa.palabras = {256, 64, 128};
    // Paired by position with palabras: 10 misses at 256 words, 80 at 64 and 20 at 128. Sorted by
    // size the rate goes 80, 20, 10.
    for (const int64_t fallos : {10, 80, 20}) {
        TPuntoCurva p;
        p.corrido = true;
        p.medidas.accesos = 100;
        p.medidas.fallos = fallos;
        directa.puntos.push_back(p);
    }
    // Index into the unsorted points, so it means 128 words; the view must translate it before
    // drawing the mark.
    directa.codos = {2};
    TCurvaFamilia rechazada;
    rechazada.nombre = "8 vías";
    rechazada.rechazo = "no cabe";
    const TVistaFamilia v = vistaFamilia({directa, rechazada}, Nivel::CacheL2);
    EXPECT_EQ(v.dibujo.titulo, "Tasa de fallos de la Cache L2 según su tamaño");
    EXPECT_EQ(v.dibujo.ejeX, "Tamaño de la Cache L2 (palabras)");
    EXPECT_TRUE(v.dibujo.log2);
    // One series for the direct-mapped curve and one for its knees; the refused curve adds none.
    ASSERT_EQ(v.dibujo.series.size(), 2u);
    const auto& puntos = v.dibujo.series[0].puntos;
    ASSERT_EQ(puntos.size(), 3u);
    EXPECT_EQ(puntos[0].x, 64.0);
    // The vertical axis is a percentage: 80 misses in 100 accesses are drawn as 80, not 0.8.
    EXPECT_DOUBLE_EQ(puntos[0].y, 80.0);
    EXPECT_EQ(puntos[2].x, 256.0);
    EXPECT_EQ(v.dibujo.series[1].nombre, "Codos");
    EXPECT_TRUE(v.dibujo.series[1].soloPuntos);
    ASSERT_EQ(v.dibujo.series[1].puntos.size(), 1u);
    EXPECT_EQ(v.dibujo.series[1].puntos[0].x, 128.0);
    EXPECT_EQ(v.notas, (std::vector<std::string>{"Mapeo directo: codos en 128 palabras",
                                                 "8 vías: sin curva. no cabe"}));
}

}  // namespace
}  // namespace piramide
