// The key of a small exercise, end to end.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ejercicio/Clave.h"

namespace piramide {
namespace {

// Reads a three-request exercise on a two-way data cache and checks its key: each request has
// parallel lists of questions and answers, with the hit question at the front and the cycles at
// the back.
TEST(Clave, DeUnEjercicioCorto) {
    const auto leido = leerEjercicioTexto(R"({"formato":"piramide-ejercicio","version":1,
        "configuracion":{"campos":{"CDatosTipo":"Asociativa por conjuntos","EDatosVias":"2"}},
        "pedidos":[{"tipo":"lectura","direccion":0},{"tipo":"lectura","direccion":0},
                   {"tipo":"escritura","direccion":128}]})",
                                          "el ejercicio de prueba");
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(leido)) << std::get<std::string>(leido);
    const auto clave = claveEjercicio(std::get<TEjercicio>(leido));
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave));
    const auto& pedidos = std::get<std::vector<TPedidoClave>>(clave);
    ASSERT_EQ(pedidos.size(), 3u);
    ASSERT_EQ(pedidos[0].preguntas.front().clave, "CacheDatos.acierto");
    EXPECT_EQ(pedidos[0].respuestas.front().correcta, "fallo");
    // Requests run in order on one cache: the first read of 0 misses and brings its block in, so
    // the same read now hits.
    EXPECT_EQ(pedidos[1].respuestas.front().correcta, "acierto");
    EXPECT_EQ(pedidos[1].preguntas.back().clave, "pedido.ciclos");
    EXPECT_EQ(pedidos[1].respuestas.back().correcta, std::to_string(pedidos[1].ciclos));
}

}  // namespace
}  // namespace piramide
