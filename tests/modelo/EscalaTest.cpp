// Levels whose capacity is far beyond what is ever used: their cost in memory and time follows the
// blocks actually placed, so building them and using them stays cheap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modelo/Catalogo.h"
#include "modelo/Memorias.h"

namespace piramide {
namespace {

constexpr int32_t kMaximo = std::numeric_limits<int32_t>::max();

struct CasoCache {
    const char* nombre;
    const char* tipo;
    int32_t vias;
};

class CacheEnorme : public testing::TestWithParam<CasoCache> {};

TEST_P(CacheEnorme, SoloOcupaLoQueUsa) {
    DefinicionCache definicion;
    definicion.tipo = *eleccionDe<Organizacion>(GetParam().tipo);
    definicion.vias = GetParam().vias;
    definicion.tamanio = 1 << 30;  // 2^30 one-word lines
    definicion.tamBloque = 1;
    definicion.velocidad = 2;
    definicion.reemplazo = PoliticaReemplazo::LRU;
    definicion.escritAcierto = EscrituraAcierto::Postescritura;
    definicion.escritFallo = EscrituraFallo::Ubicacion;
    const std::unique_ptr<TCache> cache = CrearCache(definicion);
    // Addresses spread over the whole range, each its own line, set and tag.
    const int32_t paso = kMaximo / 1000;
    for (int32_t i = 0; i < 1000; ++i) EXPECT_EQ(cache->Escribir(i * paso).acierto, 0);
    for (int32_t i = 0; i < 1000; ++i) EXPECT_EQ(cache->Leer(i * paso).acierto, 1);
    const std::vector<TBloque> bloques = cache->bloquesResidentes();
    ASSERT_EQ(bloques.size(), 1000u);
    EXPECT_EQ(bloques.back().direccion, 999 * paso);
    EXPECT_EQ(bloques.back().modificado, 1);
}

INSTANTIATE_TEST_SUITE_P(Organizaciones, CacheEnorme,
                         testing::Values(CasoCache{"directa", "Mapeo directo", 1},
                                         CasoCache{"conjuntos", "Asociativa por conjuntos", 4},
                                         CasoCache{"total", "Asociativa total", 1}),
                         [](const auto& info) { return info.param.nombre; });

TEST(RAMEnorme, UnaTablaDeDosMilMillonesDePaginasSoloOcupaLasUsadas) {
    DefinicionRAM definicion;
    definicion.tamanio = kMaximo;
    definicion.tamBloqueVirtual = 1;
    TRAM ram(definicion, 8);
    EXPECT_EQ(ram.cantPaginas(), kMaximo);
    const int32_t paso = kMaximo / 5000;
    for (int32_t i = 0; i < 5000; ++i) EXPECT_EQ(ram.Leer(i * paso).reemplazo, 0);
    EXPECT_EQ(ram.Escribir(0).acierto, 1);
    const std::vector<TBloque> paginas = ram.paginasResidentes();
    ASSERT_EQ(paginas.size(), 5000u);
    EXPECT_EQ(paginas.front().modificado, 1);
    EXPECT_EQ(paginas.front().edad, 0);
    EXPECT_EQ(paginas.back().edad, 1);
}

// In a full table of many pages the victim is still exactly the least recently used page.
TEST(RAMEnorme, LaVictimaEsLaMenosUsadaEntreMuchas) {
    constexpr int32_t kPaginas = 65536;
    DefinicionRAM definicion;
    definicion.tamanio = kPaginas;
    definicion.tamBloqueVirtual = 1;
    TRAM ram(definicion, 8);
    for (int32_t p = 0; p < kPaginas; ++p) ram.Escribir(p);
    // Use every page again except page 12345, from the highest down.
    for (int32_t p = kPaginas - 1; p >= 0; --p) {
        if (p != 12345) ram.Leer(p);
    }
    TInforme informe = ram.Leer(kPaginas);
    EXPECT_EQ(informe.reemplazo, 1);
    EXPECT_EQ(informe.dirEscritura, 12345);
    // Next come the pages in the order of their last use: kPaginas - 1 first.
    informe = ram.Leer(kPaginas + 1);
    EXPECT_EQ(informe.dirEscritura, kPaginas - 1);
    const std::vector<TBloque> paginas = ram.paginasResidentes();
    ASSERT_EQ(paginas.size(), static_cast<size_t>(kPaginas));
    EXPECT_EQ(paginas.back().etiqueta, kPaginas + 1);
    EXPECT_EQ(paginas.front().etiqueta, 0);
    EXPECT_EQ(paginas.front().edad, 2);  // the last page used before the two misses
}

}  // namespace
}  // namespace piramide
