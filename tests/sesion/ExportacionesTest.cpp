// The diagram's export scale as both front ends read it: whole numbers from 1 to the largest,
// anything else refused with the text typed and the range.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "sesion/Exportaciones.h"

namespace piramide {
namespace {

TEST(Exportaciones, LaEscalaDelDiagrama) {
    EXPECT_EQ(preguntaEscalaDiagrama(), "Escala de la imagen, de 1 a 8 (por ejemplo 1, 2 o 4)");
    for (const auto& [texto, escala] :
         {std::pair{"1", 1}, std::pair{"8", 8}, std::pair{"4", 4}}) {
        const auto leida = leerEscalaDiagrama(texto);
        ASSERT_TRUE(std::holds_alternative<int32_t>(leida)) << texto;
        EXPECT_EQ(std::get<int32_t>(leida), escala);
    }
    for (const char* texto : {"0", "9", "-1", "2.5", "dos", "", "99999999999"}) {
        const auto leida = leerEscalaDiagrama(texto);
        ASSERT_TRUE(std::holds_alternative<std::string>(leida)) << texto;
        EXPECT_EQ(std::get<std::string>(leida),
                  "Escala inválida: \"" + std::string(texto) +
                      "\" (escriba un número entero de 1 a 8)");
    }
}

}  // namespace
}  // namespace piramide
