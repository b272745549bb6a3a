/*
 * Checks the conversion of doubles to text and to whole numbers, both of which first round to 15
 * significant digits. Tables of values drive textoReal and parteEntera, with separate tests for
 * infinities and NaN. The cases gather where rounding changes the digit count, the notation or the
 * integer part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "modelo/TextoNumero.h"

namespace piramide {
namespace {

struct CasoTexto {
    double valor;
    const char* coma;  // the text with ',' as separator; the point version only swaps it
};

class TextoReal : public testing::TestWithParam<CasoTexto> {};

// One expected text serves both separators: swapping the comma for a point must give the second
// result exactly.
TEST_P(TextoReal, FormatoGeneralConQuinceCifras) {
    EXPECT_EQ(textoReal(GetParam().valor, ','), GetParam().coma);
    std::string conPunto = GetParam().coma;
    for (char& c : conPunto) {
        if (c == ',') c = '.';
    }
    EXPECT_EQ(textoReal(GetParam().valor, '.'), conPunto);
}

// Fixed notation holds from 0.00001 up to below 1E15, judged after rounding; outside it an
// exponent without plus sign or padding appears. Trailing zeros go, and negative zero loses its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoReal,
    testing::Values(
        CasoTexto{0.4, "0,4"}, CasoTexto{2.94912, "2,94912"},
        CasoTexto{512 * 64 * 5400 / 60.0 / 1000000, "2,94912"},
        CasoTexto{1.0 / 3.0, "0,333333333333333"}, CasoTexto{2.0 / 3.0, "0,666666666666667"},
        CasoTexto{0.5, "0,5"}, CasoTexto{3516.0, "3516"}, CasoTexto{100.0, "100"},
        CasoTexto{0.0, "0"}, CasoTexto{-0.0, "0"}, CasoTexto{-2.5, "-2,5"},
        CasoTexto{0.1 + 0.2, "0,3"}, CasoTexto{1000000 * 0.5 / (5400 / 60.0), "5555,55555555556"},
        CasoTexto{0.00001, "0,00001"}, CasoTexto{0.0000123, "0,0000123"},
        CasoTexto{0.000001, "1E-6"}, CasoTexto{1.5e-7, "1,5E-7"}, CasoTexto{-1.5e-7, "-1,5E-7"},
        CasoTexto{9.99999999999999999e-6, "0,00001"},  // rounding lifts it into fixed notation
        CasoTexto{123456789012345.0, "123456789012345"},
        CasoTexto{123456789012345.67, "123456789012346"}, CasoTexto{1e15, "1E15"},
        CasoTexto{9.999999999999999e14, "1E15"},  // the rounding carries into a 16th digit
        CasoTexto{1.23456789012345678e17, "1,23456789012346E17"}, CasoTexto{1e20, "1E20"},
        CasoTexto{-3e300, "-3E300"}, CasoTexto{5e-324, "4,94065645841247E-324"}));

// The separator plays no part in these words.
TEST(TextoReal, ValoresNoFinitos) {
    EXPECT_EQ(textoReal(std::numeric_limits<double>::infinity(), ','), "INF");
    EXPECT_EQ(textoReal(-std::numeric_limits<double>::infinity(), ','), "-INF");
    EXPECT_EQ(textoReal(std::nan(""), ','), "NAN");
}

struct CasoEntero {
    double valor;
    int64_t entero;
};

class ParteEntera : public testing::TestWithParam<CasoEntero> {};

// Rounding comes first, so 9.999999999999999e14 gives 10^15, where plain truncation would give
// 999999999999999.
TEST_P(ParteEntera, RedondeaAQuinceCifrasYTrunca) {
    EXPECT_EQ(parteEntera(GetParam().valor), GetParam().entero);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ParteEntera,
    testing::Values(CasoEntero{1000000 * 0.5 / (5400 / 60.0), 5555},
                    CasoEntero{4096 / (512 * 64 * 5400 / 60.0 / 1000000), 1388},
                    CasoEntero{4999.9999999999999, 5000}, CasoEntero{4999.99999999999, 4999},
                    CasoEntero{0.4, 0}, CasoEntero{5000.0, 5000}, CasoEntero{0.0, 0},
                    CasoEntero{-2.5, -2}, CasoEntero{-0.4, 0}, CasoEntero{1.5e-7, 0},
                    CasoEntero{123456789012345.67, 123456789012346},
                    CasoEntero{9.999999999999999e14, 1000000000000000},
                    CasoEntero{1.23456789012345678e17, 123456789012346000},
                    CasoEntero{1e300, std::numeric_limits<int64_t>::max()},
                    CasoEntero{-1e300, std::numeric_limits<int64_t>::min()}));

// NaN has no integer part and gives 0; infinity saturates like 1e300.
TEST(ParteEntera, ValoresNoFinitos) {
    EXPECT_EQ(parteEntera(std::nan("")), 0);
    EXPECT_EQ(parteEntera(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace piramide
