#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modelo/Azar.h"
#include "modelo/Reemplazo.h"

namespace piramide {
namespace {

TBloque Bloque(int32_t linea, int32_t edad, int32_t conjunto = 0, int32_t etiqueta = 0) {
    TBloque bloque(0, etiqueta, linea, conjunto);
    bloque.edad = edad;
    return bloque;
}

struct CasoVictima {
    const char* nombre;
    std::vector<TBloque> bloques;
    int32_t esperada;
};

class VictimaLRU_AT : public testing::TestWithParam<CasoVictima> {};

TEST_P(VictimaLRU_AT, EligeLaPrimeraDeLasMasViejas) {
    TLRU_AT politica(8);
    EXPECT_EQ(politica.ElegirVictima(GetParam().bloques, 0), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VictimaLRU_AT,
    testing::Values(
        CasoVictima{
            "empateEntreLasMasViejas", {Bloque(5, 0), Bloque(2, 3), Bloque(7, 3), Bloque(0, 1)}, 2},
        CasoVictima{"unSoloBloqueSinEdad", {Bloque(4, 0)}, 0},
        CasoVictima{"ningunoEnvejecido", {Bloque(3, 0), Bloque(1, 0)}, 0},
        CasoVictima{"laMasViejaAlFinal", {Bloque(0, 1), Bloque(1, 2), Bloque(3, 9)}, 3}),
    [](const auto& info) { return info.param.nombre; });

TEST(LRU_AC, EligeSoloEntreLosBloquesDelConjunto) {
    TLRU_AC politica(2);
    // The oldest block of the list lives in set 0; the victim of set 1 is its own oldest way.
    const std::vector<TBloque> bloques{Bloque(0, 9, 0), Bloque(0, 1, 1), Bloque(1, 4, 1),
                                       Bloque(1, 8, 0)};
    EXPECT_EQ(politica.ElegirVictima(bloques, 1), 1);
    EXPECT_EQ(politica.ElegirVictima(bloques, 0), 0);
}

TEST(LRU_AC, ActualizarDejaLasEdadesDeOtrosConjuntos) {
    TLRU_AC politica(2);
    std::vector<TBloque> bloques{Bloque(0, 5, 0, 7), Bloque(0, 2, 1, 7), Bloque(1, 3, 1, 4),
                                 Bloque(1, 6, 0, 4)};
    politica.Actualizar(bloques, 7, 1);
    EXPECT_EQ(bloques[0].edad, 5);  // same tag, other set: untouched
    EXPECT_EQ(bloques[1].edad, 0);
    EXPECT_EQ(bloques[2].edad, 4);
    EXPECT_EQ(bloques[3].edad, 6);
}

TEST(LRU_AT, ActualizarRejuveneceLaEtiquetaYEnvejeceLasDemas) {
    TLRU_AT politica(3);
    std::vector<TBloque> bloques{Bloque(0, 5, 0, 10), Bloque(1, 0, 0, 11), Bloque(2, 2, 0, 12)};
    politica.Actualizar(bloques, 11, 0);
    EXPECT_EQ(bloques[0].edad, 6);
    EXPECT_EQ(bloques[1].edad, 0);
    EXPECT_EQ(bloques[2].edad, 3);
}

TEST(LRU_AT, LaEdadNoDesbordaAlEnvejecer) {
    TLRU_AT politica(1);
    std::vector<TBloque> bloques{Bloque(0, 2147483647, 0, 1)};
    politica.Actualizar(bloques, 2, 0);  // wraps instead of being undefined
    EXPECT_EQ(bloques[0].edad, -2147483647 - 1);
}

TEST(Pseudoaleatorio, FijaLaSemillaYSorteaEntreSusCandidatos) {
    semilla = 999;
    TPseudoaleatorio_AT total(8);
    EXPECT_EQ(semilla, 34u);
    std::vector<int32_t> sorteos;
    for (int i = 0; i < 6; ++i) sorteos.push_back(total.ElegirVictima({}, 0));
    EXPECT_EQ(sorteos, (std::vector<int32_t>{0, 1, 3, 4, 6, 5}));

    semilla = 999;
    TPseudoaleatorio_AC conjuntos(8);
    EXPECT_EQ(semilla, 34u);
    EXPECT_EQ(conjuntos.ElegirVictima({Bloque(3, 50)}, 0), 0);  // looks at no block
    EXPECT_EQ(conjuntos.ElegirVictima({}, 0), 1);
}

TEST(Aleatorio, SiembraConElRelojAlConstruirse) {
    for (int variante = 0; variante < 2; ++variante) {
        semilla = 0xFFFFFFFFu;
        std::unique_ptr<TStrategyReplace> politica;
        if (variante == 0) {
            politica = std::make_unique<TAleatorio_AC>(4);
        } else {
            politica = std::make_unique<TAleatorio_AT>(4);
        }
        EXPECT_LT(semilla, 86400000u);
        const uint32_t antes = semilla;
        const int32_t victima = politica->ElegirVictima({}, 0);
        EXPECT_GE(victima, 0);
        EXPECT_LT(victima, 4);
        EXPECT_EQ(semilla, antes * 134775813u + 1u);
    }
}

TEST(Aleatorio, NoTocaLasEdades) {
    semilla = 34;
    TPseudoaleatorio_AT politica(2);
    std::vector<TBloque> bloques{Bloque(0, 3, 0, 1), Bloque(1, 4, 0, 2)};
    politica.Actualizar(bloques, 1, 0);
    EXPECT_EQ(bloques[0].edad, 3);
    EXPECT_EQ(bloques[1].edad, 4);
    EXPECT_EQ(semilla, 34u);  // updating draws nothing
}

}  // namespace
}  // namespace piramide
