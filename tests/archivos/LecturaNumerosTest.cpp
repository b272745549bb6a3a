/*
 * Checks how text becomes a 32-bit number, or no value when it is not exactly one, and how
 * rejected text is shown in messages. The two readers run over one table, so their differences
 * stand side by side; the display tests then cover encoding, controls and length.
 */
#include <gtest/gtest.h>

#include "archivos/LecturaNumeros.h"

namespace piramide {
namespace {

TEST(LecturaNumeros, SoloCifrasDentroDelRangoDe32Bits) {
    struct Caso {
        const char* texto;
        std::optional<int32_t> natural;
        std::optional<int32_t> entero;
    };
    // The columns differ only for "-1" and "-2147483648", which leerEntero takes and leerNatural
    // refuses. The lowest value is written as a subtraction because 2147483648 alone does not fit
    // an int.
    const Caso casos[] = {
        {"0", 0, 0},
        {"00012", 12, 12},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"-1", std::nullopt, -1},
        {"-2147483648", std::nullopt, -2147483647 - 1},
        {"-2147483649", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(leerNatural(c.texto), c.natural) << '"' << c.texto << '"';
        EXPECT_EQ(leerEntero(c.texto), c.entero) << '"' << c.texto << '"';
    }
}

TEST(LecturaNumeros, ElMensajeDeConversionMuestraElTexto) {
    EXPECT_EQ(mensajeConversion("12a"), "'12a' no es un valor entero válido");
    EXPECT_EQ(mensajeConversion(""), "'' no es un valor entero válido");
}

TEST(LecturaNumeros, ElTextoVisibleEsSiempreUtf8) {
    EXPECT_EQ(textoVisible("Dirección"), "Dirección");       // already UTF-8
    EXPECT_EQ(textoVisible("Direcci\xF3n"), "Dirección");    // a Latin-1 byte
    EXPECT_EQ(textoVisible("a\tb\x01\x7F\x85"), "a\tb???");  // controls
    EXPECT_EQ(textoVisible("\xC3"), "Ã");                    // a cut sequence
    // Bytes that do not form valid UTF-8 are taken one by one as Latin-1: ED gives "í", A0 a
    // no-break space (C2 A0 in UTF-8) and 80, a control, "?".
    EXPECT_EQ(textoVisible("\xED\xA0\x80"), "í\xC2\xA0?");   // a surrogate is not UTF-8
    // The limit counts the text kept, not the dots: 10 gives 13 characters.
    EXPECT_EQ(textoVisible(std::string(100, 'x'), 10), std::string(10, 'x') + "...");
    // The start of a longer text ends with "...", once, cut or not.
    EXPECT_EQ(textoVisible("1 2", 10, true), "1 2...");
    EXPECT_EQ(textoVisible(std::string(100, 'x'), 10, true), std::string(10, 'x') + "...");
}

}  // namespace
}  // namespace piramide
