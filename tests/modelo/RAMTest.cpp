/*
 * Checks the RAM level as a page table with least recently used replacement and as a source of
 * cycle counts. Memoria builds a table of whole pages over Definicion, and the tests then compare
 * the TInforme of each access with the pages left resident. Reads and writes both renew a page,
 * and a written page reports an address when it is displaced. The last tests take the cycle
 * formulas beyond 32 bits, through TRAM and directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "modelo/Memorias.h"

namespace piramide {
namespace {

constexpr int32_t kPagina = 2048;

// The start-up cycles: 1 + 3 + 1 per word.
DefinicionRAM Definicion(int32_t paginas, int32_t tipoRAM = 1, int32_t anchoBus = 1) {
    DefinicionRAM definicion;
    // An exact number of pages, so paginas is also the capacity of the table.
    definicion.tamanio = paginas * kPagina;
    definicion.tamBloqueVirtual = kPagina;
    definicion.ciclosDireccion = 1;
    definicion.ciclosLecturaDatos = 3;
    definicion.ciclosEnvio = 1;
    // Plain integers are cast so that cases can also pass values such as 9 for the type or 7 for
    // the width.
    definicion.tipoRAM = static_cast<TipoRAM>(tipoRAM);
    definicion.anchoBus = static_cast<BusRAM>(anchoBus);
    return definicion;
}

// The 8 is the number of words in the block sent to the cache; the cycle counts depend on it, not
// on the page size.
TRAM Memoria(int32_t paginas, int32_t tipoRAM = 1, int32_t anchoBus = 1) {
    return TRAM(Definicion(paginas, tipoRAM, anchoBus), 8);
}

std::vector<int32_t> Paginas(const TRAM& ram) {
    std::vector<int32_t> numeros;
    for (const TBloque& p : ram.paginasResidentes()) numeros.push_back(p.etiqueta);
    return numeros;
}

struct CasoOrganizacion {
    const char* nombre;
    int32_t tipoRAM;
    int32_t anchoBus;
    // Expected read cycles, the same on a page hit and on a page miss.
    int32_t lectura;
};

class CiclosRAM : public testing::TestWithParam<CasoOrganizacion> {};

TEST_P(CiclosRAM, LecturaPenalizacionYEscritura) {
    TRAM ram = Memoria(4, GetParam().tipoRAM, GetParam().anchoBus);
    EXPECT_EQ(ram.PenalizacionFallo(), GetParam().lectura + 4);

    const TInforme fallo = ram.Leer(100);
    EXPECT_EQ(fallo.acierto, 0);
    EXPECT_EQ(fallo.ciclosBusqueda, 4);
    EXPECT_EQ(fallo.ciclosFallo, 1);
    EXPECT_EQ(fallo.ciclosLectura, GetParam().lectura);
    EXPECT_EQ(fallo.ciclosEscritura, 0);

    const TInforme acierto = ram.Leer(101);
    EXPECT_EQ(acierto.acierto, 1);
    EXPECT_EQ(acierto.ciclosBusqueda, 4);
    EXPECT_EQ(acierto.ciclosFallo, 0);
    EXPECT_EQ(acierto.ciclosLectura, GetParam().lectura);

    const TInforme escritura = ram.Escribir(102);
    EXPECT_EQ(escritura.acierto, 1);
    EXPECT_EQ(escritura.ciclosBusqueda, 4);
    // Twice the simple read plus one: 2 x 40 + 1 = 81.
    EXPECT_EQ(escritura.ciclosEscritura, 81);  // whatever the organisation
    EXPECT_EQ(escritura.ciclosLectura, 0);
}

// One word costs 1 + 3 + 1 = 5 cycles. The simple organisation repeats it for 8 words, 40; a bus
// of one, a half or a quarter block needs 1, 2 or 4 transfers, giving 5, 10 or 20; banks overlap
// the access and send word by word, 1 + 3 + 8 = 12.
INSTANTIATE_TEST_SUITE_P(Organizaciones, CiclosRAM,
                         testing::Values(CasoOrganizacion{"simple", 1, 1, 40},
                                         CasoOrganizacion{"simpleAncho3", 1, 3, 40},
                                         CasoOrganizacion{"busUnBloque", 2, 1, 5},
                                         CasoOrganizacion{"busMedioBloque", 2, 2, 10},
                                         CasoOrganizacion{"busCuartoBloque", 2, 3, 20},
                                         CasoOrganizacion{"busOtroAncho", 2, 7, 20},
                                         CasoOrganizacion{"bancos", 3, 1, 12},
                                         CasoOrganizacion{"otroTipoComoBancos", 9, 2, 12}),
                         [](const auto& info) { return info.param.nombre; });

TEST(RAM, ElPrimerAccesoAUnaPaginaEsUnFalloSinReemplazo) {
    for (bool escribir : {false, true}) {
        // A new table for each kind of access, since the first one would leave the page resident
        // and turn the second into a hit.
        TRAM ram = Memoria(2);
        const TInforme informe = escribir ? ram.Escribir(5) : ram.Leer(5);
        EXPECT_EQ(informe.acierto, 0);
        EXPECT_EQ(informe.ciclosFallo, 1);
        EXPECT_EQ(informe.reemplazo, 0);
        EXPECT_EQ(informe.dirEscritura, -1);
        EXPECT_EQ(informe.ubicar, 0);
    }
}

TEST(RAM, DesalojaLaPaginaMenosUsada) {
    TRAM ram = Memoria(2);
    ram.Leer(0 * kPagina);                           // A
    ram.Leer(1 * kPagina);                           // B
    const TInforme informe = ram.Leer(2 * kPagina);  // C
    EXPECT_EQ(informe.reemplazo, 1);
    EXPECT_EQ(informe.dirEscritura, -1);  // A is clean
    EXPECT_EQ(Paginas(ram), (std::vector<int32_t>{1, 2}));

    TRAM otra = Memoria(2);
    otra.Leer(0 * kPagina);
    otra.Leer(1 * kPagina);
    // Using page 0 again makes page 1 the oldest, so the third page now displaces 1 instead of 0.
    otra.Leer(0 * kPagina);
    otra.Leer(2 * kPagina);
    EXPECT_EQ(Paginas(otra), (std::vector<int32_t>{0, 2}));
}

TEST(RAM, LasEdadesCuentanLecturasYEscrituras) {
    TRAM ram = Memoria(3);
    ram.Leer(0 * kPagina);
    ram.Escribir(1 * kPagina);
    // Address 9 is in page 0, so this write is a hit: page 0 returns to age 0 and page 1 goes from
    // 0 to 1.
    ram.Escribir(0 * kPagina + 9);
    const auto paginas = ram.paginasResidentes();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].edad, 0);
    EXPECT_EQ(paginas[1].edad, 1);
}

TEST(RAM, UnaPaginaEscritaSeDevuelveConLaDireccionQueLaUbico) {
    TRAM ram = Memoria(2);
    ram.Leer(7);  // placed by address 7, then written on a hit
    EXPECT_EQ(ram.Escribir(300).acierto, 1);
    EXPECT_EQ(ram.paginasResidentes()[0].modificado, 1);
    ram.Escribir(kPagina + 1);  // written on its miss
    const TInforme primero = ram.Leer(2 * kPagina);
    EXPECT_EQ(primero.reemplazo, 1);
    // The write to 300 marked page 0 but did not change its stored address, so 7 is reported. Page
    // 1 is then the oldest and returns 2049, the address of its miss.
    EXPECT_EQ(primero.dirEscritura, 7);
    const TInforme segundo = ram.Leer(3 * kPagina);
    EXPECT_EQ(segundo.reemplazo, 1);
    EXPECT_EQ(segundo.dirEscritura, kPagina + 1);
}

TEST(RAM, ConUnaSolaPaginaCadaFalloDesalojaLaUnica) {
    TRAM ram = Memoria(1);
    EXPECT_EQ(ram.cantPaginas(), 1);
    EXPECT_EQ(ram.Leer(10).reemplazo, 0);
    EXPECT_EQ(ram.Leer(20).acierto, 1);
    for (int32_t pagina = 1; pagina <= 3; ++pagina) {
        const TInforme informe = ram.Escribir(pagina * kPagina);
        EXPECT_EQ(informe.acierto, 0);
        EXPECT_EQ(informe.reemplazo, 1);
        // Page 0 was only read, so it leaves without a write. Each later victim was written on its
        // own miss: when page 2 enters, page 1 returns address 2048.
        EXPECT_EQ(informe.dirEscritura, pagina == 1 ? -1 : (pagina - 1) * kPagina);
        EXPECT_EQ(Paginas(ram), (std::vector<int32_t>{pagina}));
    }
}

TEST(RAM, RechazaUnaTablaSinPaginas) {
    DefinicionRAM definicion = Definicion(8192);
    definicion.tamBloqueVirtual = 0;
    EXPECT_THROW(TRAM(definicion, 8), std::invalid_argument);
    definicion.tamBloqueVirtual = 2048;
    // One word less than a page: 2047 / 2048 is 0 pages, which is rejected just like a page size
    // of zero.
    definicion.tamanio = 2047;
    EXPECT_THROW(TRAM(definicion, 8), std::invalid_argument);
}

TEST(RAM, LosCiclosEnormesDanLaVueltaEnTreintaYDosBits) {
    DefinicionRAM definicion = Definicion(8192);
    definicion.ciclosDireccion = 2147483647;
    definicion.ciclosLecturaDatos = 1;
    definicion.ciclosEnvio = 0;
    TRAM ram(definicion, 2);
    // S wraps to -2^31; S x 2 wraps to 0.
    EXPECT_EQ(ram.Leer(0).ciclosLectura, 0);
    // The wrapped read is 0, so the write formula leaves 2 x 0 + 1 = 1.
    EXPECT_EQ(ram.Escribir(0).ciclosEscritura, 1);
}

// The template argument chooses the arithmetic. With S = 2^31 and 2 words, uint32_t reduces 2^32
// to 0, while double holds it exactly; the write is 2 x 2^32 + 1 = 8589934593, still well inside
// the integers a double represents.
TEST(FormulaCiclosRAM, LaMismaFormulaEnvueltaEnTreintaYDosBitsOExactaEnReales) {
    DefinicionRAM definicion = Definicion(1);
    definicion.ciclosDireccion = 2147483647;
    definicion.ciclosLecturaDatos = 1;
    definicion.ciclosEnvio = 0;
    EXPECT_EQ(ciclosLecturaRAM<uint32_t>(definicion, 2), 0u);
    EXPECT_EQ(ciclosLecturaRAM<double>(definicion, 2), 4294967296.0);
    EXPECT_EQ(ciclosEscrituraRAM<uint32_t>(definicion, 2), 1u);
    EXPECT_EQ(ciclosEscrituraRAM<double>(definicion, 2), 8589934593.0);
}

}  // namespace
}  // namespace piramide
