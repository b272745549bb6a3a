/*
 * Checks the timing of the disk, both through TDisco and through the free functions velocidadDisco
 * and ciclosDisco. The transfer rate comes from the geometry, the speed of rotation and the clock;
 * the latency is half a revolution in cycles, and the transfer is the page size divided by the
 * rate. Results are cut to whole cycles, and a disk whose cycle counts would not fit 32 bits is
 * refused on construction.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "modelo/Memorias.h"

namespace piramide {
namespace {

// The start-up disk.
DefinicionDisco DeInicio() {
    return {.tamSector = 512,
            .sectoresPorPista = 64,
            .pistas = 1024,
            .caras = 2,
            .rpm = 5400,
            .anchoBus = 1};
}

// The start-up disk with one field changed.
DefinicionDisco DeInicioCon(int32_t DefinicionDisco::*campo, int32_t valor) {
    // The pointer to member lets one helper change any int32_t field, so each case below states
    // just its difference from the start-up disk.
    DefinicionDisco definicion = DeInicio();
    definicion.*campo = valor;
    return definicion;
}

// By default the start-up disk behind pages of 2048 words of 2 bytes at 1000000 cycles per
// second.
TDisco Disco(DefinicionDisco definicion = DeInicio(), int32_t tamBloqueVirtual = 4096,
             int32_t frecuencia = 1000000) {
    return TDisco(definicion, tamBloqueVirtual, frecuencia);
}

// The fields a disk access leaves at rest: it counts as a hit, evicts nothing and passes no write
// on, hence the address -1.
void ExpectSoloCiclos(const TInforme& informe) {
    EXPECT_EQ(informe.acierto, 1);
    EXPECT_EQ(informe.reemplazo, 0);
    EXPECT_EQ(informe.dirEscritura, -1);
    EXPECT_EQ(informe.ubicar, 0);
    EXPECT_EQ(informe.ciclosFallo, 0);
    EXPECT_EQ(informe.ciclosActualizacion, 0);
}

TEST(Disco, ConLosValoresDeInicio) {
    const TDisco disco = Disco();
    // 512 x 64 x 5400 = 176947200 bytes per minute, or 2949120 per second, which at 1000000 cycles
    // per second is 2.94912 bytes per cycle.
    EXPECT_DOUBLE_EQ(disco.velocidad(), 512 * 64 * 5400 / 60.0 / 1000000);
    const TInforme lectura = disco.Leer();
    ExpectSoloCiclos(lectura);
    EXPECT_EQ(lectura.ciclosBusqueda, 5555);  // 5555.55..., never rounded up
    EXPECT_EQ(lectura.ciclosLectura, 1388);   // 1388.88...
    EXPECT_EQ(lectura.ciclosEscritura, 0);
    const TInforme escritura = disco.Escribir();
    ExpectSoloCiclos(escritura);
    EXPECT_EQ(escritura.ciclosBusqueda, 5555);
    EXPECT_EQ(escritura.ciclosLectura, 1388);
    // Twice the transfer already cut to 1388. Doubling the real 1388.88... first would give 2777.
    EXPECT_EQ(escritura.ciclosEscritura, 2776);
    // Latency plus transfer, each cut before the sum: 5555 + 1388 = 6943, whereas the sum of the
    // reals would give 6944.
    EXPECT_EQ(disco.PenalizacionFallo(), 6943);
}

TEST(Disco, UnaLatenciaEnteraNoPierdeUnCiclo) {
    // 30 x 1000000 / 6000 is exactly 5000; a rounding error just below it would be cut to 4999.
    EXPECT_EQ(Disco(DeInicioCon(&DefinicionDisco::rpm, 6000)).Leer().ciclosBusqueda, 5000);
}

TEST(Disco, UnaTransferenciaMenorQueUnCicloDaCero) {
    const TDisco disco = Disco(DeInicio(), 1);  // 1 / 2.94912 = 0.339...
    EXPECT_EQ(disco.Leer().ciclosLectura, 0);
    EXPECT_EQ(disco.Escribir().ciclosEscritura, 0);
    // With no transfer cycles left, the miss penalty is the latency alone.
    EXPECT_EQ(disco.PenalizacionFallo(), 5555);
}

TEST(Disco, GuardaSuGeometria) {
    const TDisco disco = Disco(DeInicioCon(&DefinicionDisco::anchoBus, 4), 8192, 2000000);
    EXPECT_EQ(disco.pistas(), 1024);
    EXPECT_EQ(disco.caras(), 2);
    EXPECT_EQ(disco.anchoBus(), 4);
    EXPECT_EQ(disco.tamBloqueVirtual(), 8192);
    EXPECT_EQ(disco.frecuencia(), 2000000);
}

struct CasoInvalido {
    const char* nombre;
    DefinicionDisco definicion;
    int32_t tamBloqueVirtual;
    int32_t frecuencia;
};

class DiscoInvalido : public testing::TestWithParam<CasoInvalido> {};

// The constructor itself must throw, so no disk with unusable timing ever exists.
TEST_P(DiscoInvalido, SeRechazaAlConstruirlo) {
    EXPECT_THROW(TDisco(GetParam().definicion, GetParam().tamBloqueVirtual, GetParam().frecuencia),
                 std::invalid_argument);
}

// The first five cases put a zero where a divisor or a size is needed. The last two overflow: at 1
// rpm the latency is 30 x 2147483647 cycles; at 1 byte per cycle a transfer of 1500000000 fits,
// but the write doubles it to 3000000000.
INSTANTIATE_TEST_SUITE_P(
    Casos, DiscoInvalido,
    testing::Values(CasoInvalido{"sinRPM", DeInicioCon(&DefinicionDisco::rpm, 0), 4096, 1000000},
                    CasoInvalido{"sinFrecuencia", DeInicio(), 4096, 0},
                    CasoInvalido{"sectorVacio", DeInicioCon(&DefinicionDisco::tamSector, 0), 4096,
                                 1000000},
                    CasoInvalido{"pistaSinSectores",
                                 DeInicioCon(&DefinicionDisco::sectoresPorPista, 0), 4096, 1000000},
                    CasoInvalido{"paginaVacia", DeInicio(), 0, 1000000},
                    // 65536 x 65536 x 1 wraps to 0 bytes per minute.
                    CasoInvalido{"productoQueDaLaVuelta",
                                 {.tamSector = 65536, .sectoresPorPista = 65536, .rpm = 1},
                                 4096,
                                 1000000},
                    CasoInvalido{"latenciaFueraDeRango", DeInicioCon(&DefinicionDisco::rpm, 1),
                                 4096, std::numeric_limits<int32_t>::max()},
                    CasoInvalido{"escrituraFueraDeRango",
                                 {.tamSector = 1, .sectoresPorPista = 1, .rpm = 60},
                                 1500000000,
                                 1}),
    [](const auto& info) { return info.param.nombre; });

// The same figures as the start-up disk, here with the rate passed in directly.
TEST(FormulaCiclosDisco, LosDelDiscoDeInicio) {
    const auto ciclos = ciclosDisco(5400, 1000000, 4096, 2.94912);
    ASSERT_TRUE(ciclos.has_value());
    EXPECT_EQ(ciclos->latencia, 5555);
    EXPECT_EQ(ciclos->transferencia, 1388);
}

TEST(FormulaCiclosDisco, NoCabenSiUnRealPasaDelMaximoAunqueSuParteEnteraQuepa) {
    // 30 x 2075900859 / 29 = 2147483647.24...: whole part the largest count, the real beyond it.
    EXPECT_FALSE(ciclosDisco(29, 2075900859, 1, 2.0).has_value());
    // At 30 rpm half a revolution takes one second, so the latency equals the frequency. The
    // transfer of half a cycle is cut to 0 and adds nothing to the penalty.
    EXPECT_TRUE(ciclosDisco(30, 2147483647, 1, 2.0).has_value());  // exactly the largest
}

TEST(FormulaCiclosDisco, LaEscrituraYLaPenalizacionTambienDebenCaber) {
    // Half a revolution is 0.5 cycles here: all that counts is the transfer.
    EXPECT_TRUE(ciclosDisco(60, 1, 1073741823, 1.0).has_value());
    // 2 x 1073741824 = 2147483648 is one past the largest count, while 1073741823 doubles to
    // 2147483646 and fits.
    EXPECT_FALSE(ciclosDisco(60, 1, 1073741824, 1.0).has_value());  // the write doubles it
    // Latency and transfer each fit, their sum (the miss penalty) does not.
    EXPECT_FALSE(ciclosDisco(30, 2147483647, 1, 1.0).has_value());
}

TEST(VelocidadDisco, ElProductoEsDeTreintaYDosBits) {
    EXPECT_DOUBLE_EQ(velocidadDisco(512, 64, 5400, 1000000), 2.94912);
    // 2^16 x 2^15 x 3 wraps to -2^31.
    EXPECT_DOUBLE_EQ(velocidadDisco(65536, 32768, 3, 1), -2147483648.0 / 60.0);
    // A frequency of zero gives a rate of zero and not a division by zero.
    EXPECT_DOUBLE_EQ(velocidadDisco(512, 64, 5400, 0), 0.0);
}

}  // namespace
}  // namespace piramide
