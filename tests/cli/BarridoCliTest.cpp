// A sweep against single runs of each of its points: same configuration, same requests, same seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Corridas.h"

namespace piramide::prueba {
namespace {

using Json = nlohmann::json;

// Every organisation of the L2 with each replacement policy, random included, over a small L2 so
// replacements happen; 2 ways is refused by no organisation.
const std::vector<std::string> kBarrido = {
    "--barrido", "CL2Tipo=Mapeo directo,Asociativa por conjuntos,Asociativa total",
    "--barrido", "CL2PolReemplazo=LRU,Aleatoria,Pseudoaleatoria",
    "--campo",   "EL2Tamanio=64",
    "--campo",   "EL2Vias=2",
    "--semilla", "21",
    "--salida",  "jsonl"};

// The requests: the random generator's, or a trace read once and shared by every point.
class BarridoCli : public ConArchivo, public ::testing::WithParamInterface<bool> {
  protected:
    // The trace is written for both parameters, although only the one that returns true from
    // GetParam() passes it to the program. ruta_ is set after the base's SetUp, so this path
    // stands over whatever that left there, and before escribir, so that pedidos() names the file
    // holding the trace.
    void SetUp() override {
        ConArchivo::SetUp();
        // A parameterised test's name holds '/': the file goes straight in the temporary folder,
        // named by the process too, as several builds may run the test at once.
        const std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string plano =
            "piramide-cli-barrido-" + std::to_string(getpid()) + "-" + nombre + ".txt";
        // Done before the name is joined to the temporary folder: afterwards it would also turn
        // that path's own separators into dashes.
        std::replace(plano.begin(), plano.end(), '/', '-');
        ruta_ = (std::filesystem::temp_directory_path() / plano).string();
        std::string traza;
        // Six passes over the same 67 addresses, 0, 15, ... 990, make 402 requests. They span far
        // more than the 64 words of the L2, so later passes ask again for blocks that could not
        // all stay in it.
        for (int vuelta = 0; vuelta < 6; ++vuelta) {
            for (int i = 0; i < 200; i += 3)
                traza += std::to_string(1 + i % 3) + " " + std::to_string(i * 5) + "\n";
        }
        escribir(traza);
    }

    // The values go at the end of either argument list, so a sweep and a single run built from
    // this get the same source of requests. The generator also depends on the seed, which both
    // lists must therefore give alike.
    std::vector<std::string> pedidos() const {
        return GetParam() ? std::vector<std::string>{"--pedidos", ruta_}
                          : std::vector<std::string>{"--generar", "1500"};
    }
};

// Runs the sweep once, then one single run for each line it wrote, with the point's values passed
// as --campo. A refused point is compared by its messages and an accepted one by its summary.
TEST_P(BarridoCli, CadaPuntoEsLaCorridaSolaDeSuConfiguracion) {
    const Corrida barrido = correr(con(kBarrido, pedidos()));
    const auto puntos = barrido.objetos();
    // Three organisations by three policies give 9 points, and refused ones count too, since they
    // have a line of their own.
    ASSERT_EQ(puntos.size(), 9u) << barrido.errores;
    int corridos = 0;
    for (const Json& punto : puntos) {
        // These fixed fields and the seed repeat those of kBarrido by hand: a change there has to
        // be made here as well, or the single runs would be of another configuration.
        std::vector<std::string> sola =
            con(pedidos(), {"--campo", "EL2Tamanio=64", "--campo", "EL2Vias=2", "--semilla", "21"});
        // The point's object maps each swept field to its value as text, so a pair such as
        // CL2PolReemplazo and LRU becomes "--campo CL2PolReemplazo=LRU".
        for (const auto& [campo, valor] : punto["punto"].items()) {
            sola = con(sola, {"--campo", campo + "=" + valor.get<std::string>()});
        }
        const Corrida c = correr(con(sola, {"--salida", "jsonl"}));
        // A refused point has "errores" in place of a summary, and the single run must refuse the
        // same configuration with the same messages in the same order.
        if (punto.contains("errores")) {
            EXPECT_EQ(c.estado, kSalidaRechazo);
            EXPECT_EQ(punto["errores"].get<std::vector<std::string>>(), lineas(c.errores));
            continue;
        }
        ++corridos;
        ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
        // The summary is in the last object a single run writes, after those of its requests.
        EXPECT_EQ(punto["resumen"], c.objetos().back()["resumen"]) << punto["punto"].dump();
    }
    // Without this the test would still pass if all nine points were refused.
    EXPECT_GT(corridos, 0);
}

// With 9 threads there is one for each point, so points may finish in any order. Comparing the
// whole output as text requires the lines to keep the order of the single-threaded sweep.
TEST_P(BarridoCli, UnHiloYMuchosEscribenLoMismo) {
    const Corrida uno = correr(con(con(kBarrido, pedidos()), {"--hilos", "1"}));
    const Corrida muchos = correr(con(con(kBarrido, pedidos()), {"--hilos", "9"}));
    EXPECT_EQ(uno.estado, muchos.estado);
    EXPECT_EQ(uno.salida, muchos.salida);
}

// Interleaves the four parts back into one sweep. The 9 points split as 0, 4, 8 for part 0, then
// 1, 5 and 2, 6 and 3, 7 for the others.
TEST_P(BarridoCli, LasPartesDePuntoSonLasLineasDelBarrido) {
    const auto todo = correr(con(kBarrido, pedidos())).lineas();
    std::vector<std::string> juntas(todo.size());
    for (int parte = 0; parte < 4; ++parte) {
        const auto lineasParte =
            correr(con(con(kBarrido, pedidos()), {"--punto", std::to_string(parte) + "/4"}))
                .lineas();
        // Line j of part k is point k + 4j: the second line of part 3 goes to position 7. A line
        // that a part fails to write leaves an empty string there, and the comparison below fails.
        for (size_t j = 0; j < lineasParte.size(); ++j) {
            juntas[static_cast<size_t>(parte) + 4 * j] = lineasParte[j];
        }
    }
    EXPECT_EQ(juntas, todo);
}

// The returned text becomes the end of each test's name, which SetUp uses in the trace's file
// name, so the two variants do not share a file.
INSTANTIATE_TEST_SUITE_P(Pedidos, BarridoCli, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Traza" : "Generador"; });

// A din trace's byte addresses are reduced into each point's own range: with 16 tracks the
// second address is the first one again.
TEST_F(ConArchivo, BarridoDelDiscoReduceLaTrazaConElRangoDeCadaPunto) {
    escribir("0 0\n0 100000\n0 0\n0 100000\n");
    // Both the sweep and the single runs start from these arguments, so only the way EDiscoPistas
    // is given differs between them.
    const std::vector<std::string> traza = {"--pedidos", ruta_,      "--formato",
                                            "din",       "--salida", "jsonl"};
    const auto puntos = correr(con(traza, {"--barrido", "EDiscoPistas=1024,16"})).objetos();
    ASSERT_EQ(puntos.size(), 2u);
    for (const Json& punto : puntos) {
        const std::string pistas = punto["punto"]["EDiscoPistas"];
        const Corrida sola = correr(con(traza, {"--campo", "EDiscoPistas=" + pistas}));
        EXPECT_EQ(punto["resumen"], sola.objetos().back()["resumen"]) << pistas;
    }
    // If one range served both points their summaries would agree; 1024 and 16 tracks have to give
    // different results from the same four accesses.
    EXPECT_NE(puntos[0]["resumen"], puntos[1]["resumen"]);
}

TEST(BarridoCliRechazo, UnPuntoRechazadoDiceSusMensajes) {
    const Corrida c =
        correr({"--barrido", "EL2Tamanio=512,100", "--generar", "10", "--salida", "jsonl"});
    // One refused point is enough for the whole run to end with the refusal status, even though
    // the other one ran and has its summary.
    EXPECT_EQ(c.estado, kSalidaRechazo);
    const auto puntos = c.objetos();
    ASSERT_EQ(puntos.size(), 2u);
    EXPECT_TRUE(puntos[0].contains("resumen"));
    // The double braces build an object with one key, and the value is the text "100", not a
    // number.
    EXPECT_EQ(puntos[1]["punto"], Json({{"EL2Tamanio", "100"}}));
    const Corrida sola = correr({"--campo", "EL2Tamanio=100", "--generar", "10"});
    EXPECT_EQ(puntos[1]["errores"].get<std::vector<std::string>>(), lineas(sola.errores));
    // Two empty lists would also be equal, so the single run must really have said something.
    EXPECT_FALSE(lineas(sola.errores).empty());
}

TEST(BarridoCliRechazo, ElResumenLegibleEsUnaLineaPorPunto) {
    // The range multiplies by 2 and includes its end: 256, 512 and 1024, hence three lines.
    const Corrida c = correr({"--barrido", "EL2Tamanio=256..1024*2", "--generar", "10"});
    EXPECT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    const auto l = c.lineas();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_TRUE(l[2].starts_with("EL2Tamanio=1024 tiempo medio de acceso ")) << l[2];
}

// A command line that must be refused and the exact message expected, without the line end that
// the test adds.
struct CasoOpcion {
    std::vector<std::string> argumentos;
    const char* mensaje;
};

class BarridoCliOpcion : public ::testing::TestWithParam<CasoOpcion> {};

// The empty standard output shows that the refusal comes before any point has written its line.
TEST_P(BarridoCliOpcion, SeRechazaSinCorrerNada) {
    const Corrida c = correr(GetParam().argumentos);
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores, std::string(GetParam().mensaje) + "\n");
}

// In the case over the limit each axis has 200 values, so the two give 40000 points. Parts count
// from 0, which is why 2/2 is refused: the last of two is 1/2.
INSTANTIATE_TEST_SUITE_P(
    Opciones, BarridoCliOpcion,
    ::testing::Values(
        CasoOpcion{{"--barrido", "ENada=1,2"}, "Barrido: campo desconocido: \"ENada\""},
        CasoOpcion{{"--barrido", "EL2Tamanio=1..0+1"},
                   "Barrido: el final del rango (0) es menor que su inicio (1)"},
        CasoOpcion{{"--barrido", "EL2Tamanio=1..200+1", "--barrido", "ECodTamanio=1..200+1"},
                   "Barrido: más de 10000 puntos"},
        CasoOpcion{{"--barrido", "EL2Tamanio=1", "--barrido", "ECodTamanio=1", "--barrido",
                    "EDatosTamanio=1"},
                   "--barrido se da a lo sumo dos veces"},
        CasoOpcion{{"--barrido", "EL2Tamanio=1", "--barrido", "EL2Tamanio=2"},
                   "--barrido da dos veces el campo EL2Tamanio"},
        CasoOpcion{{"--barrido", "EL2Tamanio=512", "--exportar-pedidos", "x.txt"},
                   "--exportar-pedidos no se usa con --barrido"},
        CasoOpcion{{"--hilos", "2"}, "--hilos solo se usa con --barrido"},
        CasoOpcion{{"--barrido", "EL2Tamanio=512", "--hilos", "0"},
                   "--hilos: se necesita al menos un hilo"},
        CasoOpcion{{"--punto", "0/2"}, "--punto solo se usa con --barrido"},
        CasoOpcion{{"--barrido", "EL2Tamanio=512", "--punto", "2/2"},
                   "--punto espera K/N, con N mayor que 0 y K menor que N: \"2/2\""},
        CasoOpcion{{"--barrido", "EL2Tamanio=512", "--punto", "1"},
                   "--punto espera K/N, con N mayor que 0 y K menor que N: \"1\""}));

}  // namespace
}  // namespace piramide::prueba
