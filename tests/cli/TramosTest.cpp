// --tramos: the JSON Lines output with each regular run of events as one element. Expanding the
// elements as a script would gives back exactly the output without the option, and a page
// write-back of 2^30 words takes a handful of lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Corridas.h"

namespace piramide {
namespace {

using Json = nlohmann::ordered_json;
using prueba::correr;
using prueba::Corrida;
using Argumentos = std::vector<std::string>;

// What a reader does with a run's description: every number grows by the given amount.
std::string sumarANumeros(const std::string& texto, int64_t incremento) {
    std::string resultado;
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fin = texto.find_first_not_of("0123456789", i);
        const size_t hasta = fin == std::string::npos ? texto.size() : fin;
        if (hasta == i) {
            resultado += texto[i++];
            continue;
        }
        resultado += std::to_string(std::stoll(texto.substr(i, hasta - i)) + incremento);
        i = hasta;
    }
    return resultado;
}

// The events of a request with each run written out; checks each run's index and cycles.
Json expandir(const Json& eventos) {
    Json todos = Json::array();
    for (const Json& elemento : eventos) {
        if (elemento.is_array()) {
            todos.push_back(elemento);
            continue;
        }
        const Json& tramo = elemento.at("tramo");
        EXPECT_EQ(tramo.at("desde").get<int64_t>(), static_cast<int64_t>(todos.size()));
        EXPECT_GE(tramo.at("repeticiones").get<int64_t>(), 2);
        int64_t ciclos = 0;
        for (int64_t r = 0; r < tramo.at("repeticiones").get<int64_t>(); ++r) {
            for (Json evento : tramo.at("grupo")) {
                evento[3] = sumarANumeros(evento[3].get<std::string>(),
                                          r * tramo.at("paso").get<int64_t>());
                ciclos += evento[5].get<int64_t>();
                todos.push_back(std::move(evento));
            }
        }
        EXPECT_EQ(tramo.at("ciclos").get<int64_t>(), ciclos);
    }
    return todos;
}

struct CasoTramos {
    const char* nombre;
    Argumentos campos;
    std::string pedidos;
};

void PrintTo(const CasoTramos& caso, std::ostream* os) { *os << caso.nombre; }

class Tramos : public testing::TestWithParam<CasoTramos> {};

TEST_P(Tramos, ExpandidosDanLaSalidaSinTramos) {
    Argumentos argumentos = GetParam().campos;
    for (const char* a : {"--salida", "jsonl", "--separador", ",", "--pedidos", "-"}) {
        argumentos.emplace_back(a);
    }
    const Corrida eventos = correr(argumentos, GetParam().pedidos);
    argumentos.emplace_back("--tramos");
    const Corrida tramos = correr(argumentos, GetParam().pedidos);
    ASSERT_EQ(eventos.estado, 0) << eventos.errores;
    ASSERT_EQ(tramos.estado, 0) << tramos.errores;

    const auto esperadas = eventos.lineas();
    const auto lineas = tramos.lineas();
    ASSERT_EQ(lineas.size(), esperadas.size());
    int elementosTramo = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
        Json objeto = Json::parse(lineas[i]);
        if (objeto.contains("eventos")) {
            for (const Json& e : objeto["eventos"]) elementosTramo += e.is_object() ? 1 : 0;
            objeto["eventos"] = expandir(objeto["eventos"]);
            EXPECT_EQ(objeto.dump(), esperadas[i]) << "línea " << i;
        } else {
            EXPECT_EQ(lineas[i], esperadas[i]) << "línea " << i;
        }
    }
    EXPECT_GT(elementosTramo, 0);
    EXPECT_LT(tramos.salida.size(), eventos.salida.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Tramos,
    testing::Values(
        // The write leaves the only page modified; the read puts it back word by word.
        CasoTramos{"PaginaDe16Palabras",
                   {"--campo", "ERAMTamVirtual=16", "--campo", "ERAMTamanio=16", "--campo",
                    "EDiscoTamSector=32"},
                   "3 0\n2 16\n2 16\n"},
        // Groups of 4 words: every number of the word lists advances.
        CasoTramos{"BusDeDiscoDe4Palabras",
                   {"--campo", "ERAMTamVirtual=16", "--campo", "ERAMTamanio=16", "--campo",
                    "EDiscoTamSector=32", "--campo", "CDiscoBus=4 palabras"},
                   "3 0\n2 16\n"},
        CasoTramos{"RAMEnBancos",
                   {"--campo", "CRAMTipo=Agrupada en bancos", "--campo", "EL2TamBloque=16"},
                   "1 0\n2 4096\n3 4096\n"},
        CasoTramos{"ConfiguracionInicial", {}, "1 0\n2 1\n3 99999999\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Pages of 2^30 one-byte words, and a disk large enough for a second one: the read evicts the
// modified page, about 2^31 events that would be some 200 GB of text one by one.
TEST(TramosGrandes, UnaPaginaDe2A30PalabrasEsUnPunadoDeLineas) {
    const Corrida c = correr({"--tam-palabra", "1", "--campo", "ERAMTamVirtual=1073741824",
                              "--campo", "ERAMTamanio=1073741824", "--campo", "EDiscoPistas=32767",
                              "--salida", "jsonl", "--tramos", "--pedidos", "-"},
                             "3 0\n2 1073741824\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto objetos = c.objetos();
    ASSERT_EQ(objetos.size(), 4u);
    EXPECT_LT(c.salida.size(), size_t{16384});

    const Json& lectura = objetos[2];
    int64_t ciclos = 0;
    int64_t eventos = 0;
    int64_t repeticionesMayor = 0;
    for (const Json& e : lectura["eventos"]) {
        if (e.is_array()) {
            ciclos += e[5].get<int64_t>();
            ++eventos;
            continue;
        }
        const Json& tramo = e["tramo"];
        ciclos += tramo["ciclos"].get<int64_t>();
        eventos +=
            tramo["repeticiones"].get<int64_t>() * static_cast<int64_t>(tramo["grupo"].size());
        repeticionesMayor = std::max(repeticionesMayor, tramo["repeticiones"].get<int64_t>());
    }
    EXPECT_EQ(ciclos, lectura["ciclos"].get<int64_t>());
    EXPECT_GT(eventos, int64_t{2147483647});
    EXPECT_EQ(repeticionesMayor, (int64_t{1} << 30) - 1);
}

TEST(TramosOpcion, SoloConJsonlYEnLaAyuda) {
    for (const Argumentos& argumentos :
         {Argumentos{"--tramos"}, Argumentos{"--tramos", "--salida", "resumen"},
          Argumentos{"--salida", "jsonl", "--salida", "resumen", "--tramos"}}) {
        const Corrida c = correr(argumentos);
        EXPECT_EQ(c.estado, 2);
        EXPECT_EQ(c.errores, "--tramos solo se usa con --salida jsonl\n");
        EXPECT_EQ(c.salida, "");
    }
    EXPECT_EQ(correr({"--tramos", "--salida", "jsonl"}).estado, 0);
    EXPECT_NE(correr({"--ayuda"}).salida.find("  --tramos "), std::string::npos);
}

}  // namespace
}  // namespace piramide
