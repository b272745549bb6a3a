// Files given on the command line are told apart by their content, as the menu's actions read them.
#include <gtest/gtest.h>

#include "ejercicio/ClaseArchivo.h"

using namespace piramide;

// Runs sample texts through the classifier, then a path that is not there. A document may stop
// early, open with a byte order mark or name its format after other members, but the format's
// value needs its closing quote. Another format, plain numbers, an empty text or binary bytes all
// count as requests.
TEST(ClaseArchivo, PorSuFormato) {
    const std::pair<const char*, ClaseArchivo> casos[] = {
        {R"({"formato":"piramide-configuracion","version":1})", ClaseArchivo::Configuracion},
        {"{\n  \"formato\": \"piramide-configuracion\",\n", ClaseArchivo::Configuracion},
        {"\xEF\xBB\xBF{ \"formato\" : \"piramide-ejercicio\" }", ClaseArchivo::Ejercicio},
        {R"({"titulo":"x","formato":"piramide-ejercicio"})", ClaseArchivo::Ejercicio},
        {R"({"formato":"otro"})", ClaseArchivo::Pedidos},
        {R"({"formato":"piramide-configuracion)", ClaseArchivo::Pedidos},  // cut short
        {"0\n8\n16\n", ClaseArchivo::Pedidos},
        {"", ClaseArchivo::Pedidos},
        {"\xFD" "7zXZ", ClaseArchivo::Pedidos},
    };
    for (const auto& [texto, clase] : casos) EXPECT_EQ(claseDeArchivo(texto), clase) << texto;
}

TEST(ClaseArchivo, UnArchivoQueNoSeLeeEsDePedidos) {
    EXPECT_EQ(claseDeArchivoEn("/no/existe/archivo.json"), ClaseArchivo::Pedidos);
}
