/*
 * Pins the shared generator state semilla and the functions that step or seed it. Each test sets
 * the state by hand, then checks the values drawn or the state left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modelo/Azar.h"

namespace piramide {
namespace {

constexpr uint32_t kMilisegundosPorDia = 24u * 60u * 60u * 1000u;

TEST(Azar, DesdeTreintaYCuatroSigueLaSecuenciaFija) {
    semilla = 34;
    std::vector<int32_t> sorteos;
    for (int i = 0; i < 6; ++i) sorteos.push_back(Azar(8));
    EXPECT_EQ(sorteos, (std::vector<int32_t>{0, 1, 3, 4, 6, 5}));
}

TEST(Azar, DesdeCeroUnPasoDaUno) {
    semilla = 0;
    EXPECT_EQ(Azar(8), 0);
    EXPECT_EQ(semilla, 1u);
}

TEST(Azar, CadaSorteoAvanzaElEstadoUnaVez) {
    semilla = 34;
    // Unsigned arithmetic wraps modulo 2^32, as the state does: 34 x 134775813 + 1 = 4582377643,
    // which leaves 287410347.
    const uint32_t siguiente = 34u * 134775813u + 1u;
    EXPECT_EQ(Azar(1), 0);
    EXPECT_EQ(semilla, siguiente);
    EXPECT_EQ(Azar(0), 0);
    EXPECT_EQ(semilla, siguiente * 134775813u + 1u);
}

TEST(Azar, ElResultadoQuedaPorDebajoDeN) {
    semilla = 12345;
    for (int32_t n : {1, 2, 3, 7, 32, 1000, 2147483647}) {
        for (int i = 0; i < 50; ++i) {
            const int32_t sorteo = Azar(n);
            EXPECT_GE(sorteo, 0);
            EXPECT_LT(sorteo, n);
        }
    }
}

TEST(AzarReal, QuedaEnElIntervaloSemiabiertoDeCeroAUno) {
    semilla = 0;  // the step gives 1, the smallest non-zero state
    EXPECT_DOUBLE_EQ(AzarReal(), 1.0 / 4294967296.0);
    semilla = 1298181734u;  // the step gives 2^32 - 1, the largest state
    const double mayor = AzarReal();
    EXPECT_EQ(semilla, 4294967295u);
    EXPECT_LT(mayor, 1.0);
    EXPECT_DOUBLE_EQ(mayor, 4294967295.0 / 4294967296.0);
}

TEST(AzarReal, ComparteLaSecuenciaConAzar) {
    semilla = 34;
    // The value is dropped: what counts is that one real draw moves the state as far as one
    // integer draw.
    AzarReal();
    const int32_t tras = Azar(8);
    semilla = 34;
    Azar(8);
    EXPECT_EQ(Azar(8), tras);
}

TEST(SembrarConReloj, DejaLosMilisegundosDelDia) {
    // Starts from a value no time of day can reach, so a call that left semilla alone would fail
    // the check.
    semilla = 0xFFFFFFFFu;
    SembrarConReloj();
    EXPECT_LT(semilla, kMilisegundosPorDia);
}

}  // namespace
}  // namespace piramide
