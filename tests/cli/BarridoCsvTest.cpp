// A sweep's CSV against its jsonl: the same points, the same numbers, and parts that join.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LecturaCsv.h"
#include "Corridas.h"

namespace piramide::prueba {
namespace {

using Json = nlohmann::json;

// Two axes, one of whose values the validation refuses (an L2 of 100 words), over random requests.
const std::vector<std::string> kBarrido = {"--barrido", "EL2Tamanio=64,100,256",
                                           "--barrido", "CL2Tipo=Mapeo directo,Asociativa total",
                                           "--generar", "800",
                                           "--semilla", "7"};

// The cell of a measure column in the jsonl summary: "tiempoMedio" or "Cache L2.fallos".
Json valorJsonl(const Json& resumen, const std::string& columna) {
    const size_t punto = columna.find('.');
    if (punto == std::string::npos) return resumen.at(columna);
    return resumen.at("niveles").at(columna.substr(0, punto)).at(columna.substr(punto + 1));
}

class BarridoCsv : public ::testing::TestWithParam<bool> {
  protected:
    std::vector<std::string> argumentos(const std::string& salida) const {
        auto a = con(kBarrido, {"--salida", salida});
        return GetParam() ? con(a, {"--clasificar-fallos"}) : a;
    }
};

TEST_P(BarridoCsv, CadaFilaTieneLosValoresDeLaLineaJsonl) {
    const Corrida csv = correr(argumentos("csv"));
    const Corrida jsonl = correr(argumentos("jsonl"));
    EXPECT_EQ(csv.estado, jsonl.estado);
    EXPECT_EQ(csv.errores, "");
    const auto registros = leerCsv(csv.salida);
    const auto lineas = jsonl.objetos();
    ASSERT_EQ(registros.size(), lineas.size() + 1);
    const RegistroCsv& cabecera = registros[0];
    ASSERT_GE(cabecera.size(), 3u);
    EXPECT_EQ(cabecera[0], "EL2Tamanio");
    EXPECT_EQ(cabecera[1], "CL2Tipo");
    EXPECT_EQ(cabecera.back(), "errores");
    int corridos = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
        const RegistroCsv& fila = registros[i + 1];
        ASSERT_EQ(fila.size(), cabecera.size()) << i;
        EXPECT_EQ(fila[0], lineas[i]["punto"]["EL2Tamanio"]);
        EXPECT_EQ(fila[1], lineas[i]["punto"]["CL2Tipo"]);
        if (lineas[i].contains("errores")) continue;
        ++corridos;
        const Json& resumen = lineas[i]["resumen"];
        size_t cuentas = 0;
        for (const auto& [nivel, valores] : resumen["niveles"].items()) cuentas += valores.size();
        // Every number of the summary has its column, and no column is left over.
        EXPECT_EQ(cabecera.size(), 2 + 4 + cuentas + 1);
        for (size_t c = 2; c + 1 < cabecera.size(); ++c) {
            EXPECT_EQ(fila[c], valorJsonl(resumen, cabecera[c]).dump()) << cabecera[c];
        }
        EXPECT_EQ(fila.back(), "");
    }
    EXPECT_EQ(corridos, 4);
}

INSTANTIATE_TEST_SUITE_P(Fallos, BarridoCsv, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Clasificados" : "Sin"; });

TEST(BarridoCsvRechazo, LaFilaDeUnPuntoRechazadoDiceSusMensajes) {
    const Corrida c =
        correr({"--barrido", "EL2Tamanio=512,100", "--generar", "10", "--salida", "csv"});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    const auto registros = leerCsv(c.salida);
    ASSERT_EQ(registros.size(), 3u);
    const RegistroCsv& rechazado = registros[2];
    ASSERT_EQ(rechazado.size(), registros[0].size());
    EXPECT_EQ(rechazado.front(), "100");
    for (size_t i = 1; i + 1 < rechazado.size(); ++i) EXPECT_EQ(rechazado[i], "") << i;
    const Corrida sola = correr({"--campo", "EL2Tamanio=100", "--generar", "10"});
    const auto mensajes = lineas(sola.errores);
    ASSERT_FALSE(mensajes.empty());
    std::string unidos;
    for (const std::string& m : mensajes) unidos += (unidos.empty() ? "" : "; ") + m;
    EXPECT_EQ(rechazado.back(), unidos);
    EXPECT_EQ(registros[1].back(), "");
}

// Put together from part 0 on, as cat or parallel -k would, the parts are one CSV: one header,
// then every row of the whole sweep.
TEST(BarridoCsvPartes, LasPartesConcatenadasSonElBarridoEntero) {
    const auto csv = con(kBarrido, {"--salida", "csv", "--hilos", "2"});
    const Corrida todo = correr(csv);
    constexpr size_t kPartes = 4;
    std::string juntas;
    std::vector<std::vector<RegistroCsv>> partes;
    for (size_t k = 0; k < kPartes; ++k) {
        const Corrida parte = correr(con(csv, {"--punto", std::to_string(k) + "/4"}));
        // The L2 of 100 words is points 2 and 3.
        EXPECT_EQ(parte.estado, k >= 2 ? kSalidaRechazo : kSalidaCorrecta) << k;
        juntas += parte.salida;
        partes.push_back(leerCsv(parte.salida));
    }
    const auto registros = leerCsv(todo.salida);
    const auto concatenados = leerCsv(juntas);
    ASSERT_EQ(concatenados.size(), registros.size());
    EXPECT_EQ(concatenados[0], registros[0]);
    // Part k holds the points k, k + 4, ... in order, after the header in part 0.
    std::vector<RegistroCsv> enOrden(registros.size() - 1);
    for (size_t k = 0; k < kPartes; ++k) {
        const size_t desde = k == 0 ? 1 : 0;
        for (size_t j = desde; j < partes[k].size(); ++j) {
            enOrden.at(k + kPartes * (j - desde)) = partes[k][j];
        }
    }
    EXPECT_EQ(enOrden, std::vector<RegistroCsv>(registros.begin() + 1, registros.end()));
}

}  // namespace
}  // namespace piramide::prueba
