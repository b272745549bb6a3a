/*
 * Feeds leerEjeBarrido the text of one sweep axis, a field name, '=' and a list or range, and
 * checks what comes back. Two tables drive two parameterised tests: accepted texts with the exact
 * values they expand to, and refused texts with the exact message. Each row runs as its own test,
 * so a new case needs only a row in the table that fits its outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barrido/ValoresBarrido.h"

namespace piramide {
namespace {

struct CasoBueno {
    const char* texto;
    std::vector<std::string> valores;
};

class EjeBueno : public ::testing::TestWithParam<CasoBueno> {};

TEST_P(EjeBueno, DaLosValoresEnOrden) {
    const TLecturaEje lectura = leerEjeBarrido(GetParam().texto);
    ASSERT_FALSE(lectura.error) << *lectura.error;
    // The field is fixed here rather than in the table, so every accepted row must name
    // EL2Tamanio.
    EXPECT_EQ(lectura.eje.campo, "EL2Tamanio");
    EXPECT_EQ(lectura.eje.valores, GetParam().valores);
}

// A range includes its end only when a step lands on it: 64..250+64 stops at 192 because the next
// value, 256, passes 250. Likewise 3..100*3 stops at 81, since 243 is past 100.
INSTANTIATE_TEST_SUITE_P(
    Barrido, EjeBueno,
    ::testing::Values(CasoBueno{"EL2Tamanio=64,128,256", {"64", "128", "256"}},
                      CasoBueno{"EL2Tamanio=512", {"512"}},
                      // A list's items are texts, as typed in the field.
                      CasoBueno{"EL2Tamanio=Mapeo directo,LRU", {"Mapeo directo", "LRU"}},
                      CasoBueno{"EL2Tamanio=64..256+64", {"64", "128", "192", "256"}},
                      CasoBueno{"EL2Tamanio=64..250+64", {"64", "128", "192"}},
                      CasoBueno{"EL2Tamanio=7..7+1", {"7"}},
                      CasoBueno{"EL2Tamanio=64..8192*2",
                                {"64", "128", "256", "512", "1024", "2048", "4096", "8192"}},
                      CasoBueno{"EL2Tamanio=3..100*3", {"3", "9", "27", "81"}},
                      CasoBueno{"EL2Tamanio=1..10000+1", [] {
                                    // Exactly 10000 values are still accepted; the refused table
                                    // has 1..10001+1, one more.
                                    std::vector<std::string> v;
                                    for (int i = 1; i <= 10000; ++i) v.push_back(std::to_string(i));
                                    return v;
                                }()}));

struct CasoMalo {
    const char* texto;
    const char* mensaje;
};

class EjeMalo : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(EjeMalo, DiceQueEstaMal) {
    const TLecturaEje lectura = leerEjeBarrido(GetParam().texto);
    // ASSERT ends the test here when no error came back, since the next line dereferences it.
    ASSERT_TRUE(lectura.error);
    EXPECT_EQ(*lectura.error, GetParam().mensaje);
}

// Step 0, factor 1 and a factor range from 0 would never move past their first value, so each has
// its own message.
INSTANTIATE_TEST_SUITE_P(
    Barrido, EjeMalo,
    ::testing::Values(
        CasoMalo{"EL2Tamanio", "--barrido espera CAMPO=VALORES: \"EL2Tamanio\""},
        CasoMalo{"=1,2", "--barrido espera CAMPO=VALORES: \"=1,2\""},
        CasoMalo{"EL2Tamanio=", "Barrido: el campo EL2Tamanio no tiene valores"},
        CasoMalo{"EL2Tamanio=1,,2", "Barrido: la lista \"1,,2\" tiene un valor vacío"},
        CasoMalo{"EL2Tamanio=1,2,", "Barrido: la lista \"1,2,\" tiene un valor vacío"},
        CasoMalo{"EL2Tamanio=256..64+64",
                 "Barrido: el final del rango (64) es menor que su inicio (256)"},
        CasoMalo{"EL2Tamanio=64..256+0", "Barrido: el paso del rango no puede ser 0"},
        CasoMalo{"EL2Tamanio=64..256*1", "Barrido: el factor del rango debe ser 2 o más"},
        CasoMalo{"EL2Tamanio=0..256*2", "Barrido: un rango por factor no puede empezar en 0"},
        CasoMalo{"EL2Tamanio=64..256",
                 "Barrido: al rango \"64..256\" le falta el paso (+N) o el factor (*N)"},
        CasoMalo{"EL2Tamanio=a..256+1", "Barrido: el inicio \"a\" no es un número natural"},
        CasoMalo{"EL2Tamanio=1..-5+1", "Barrido: el final \"-5\" no es un número natural"},
        CasoMalo{"EL2Tamanio=1..5+x", "Barrido: el paso \"x\" no es un número natural"},
        CasoMalo{"EL2Tamanio=1..5*", "Barrido: el factor \"\" no es un número natural"},
        CasoMalo{"EL2Tamanio=1..10001+1", "Barrido: más de 10000 valores"}));

}  // namespace
}  // namespace piramide
