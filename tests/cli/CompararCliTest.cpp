// --comparar against single runs of each configuration over the same requests, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../LecturaCsv.h"
#include "Corridas.h"

namespace piramide::prueba {
namespace {

using Json = nlohmann::json;

// The paths below are built from this string, as is kNoHay further down. Strings at namespace
// scope are initialised from top to bottom within a file, so it has to stay first.
const std::string kCarpeta = PIRAMIDE_CONFIGURACIONES;
const std::string kMapeoDirecto = kCarpeta + "/02-conflictos-mapeo-directo.json";
const std::string kCuatroVias = kCarpeta + "/03-conflictos-cuatro-vias.json";

// A rows's level and count as the single run's jsonl summary names them.
struct Cuenta {
    // The text after ": " in a row's name.
    const char* enTabla;
    // The key of the same count under the level in the jsonl summary.
    const char* enResumen;
};
// The names are compared whole, so the order is free and "fallos" does not catch "fallos de
// capacidad". A count added to the table but not here is taken for a rate and goes unchecked.
constexpr Cuenta kCuentas[] = {
    {"accesos", "accesos"},
    {"aciertos", "aciertos"},
    {"fallos", "fallos"},
    {"fallos obligatorios", "fallosObligatorios"},
    {"fallos de capacidad", "fallosCapacidad"},
    {"fallos de conflicto", "fallosConflicto"},
    {"reemplazos", "reemplazos"},
    {"actualizaciones del nivel inferior", "escriturasAlInferior"},
    {"escrituras directas", "escriturasDirectas"},
};

// The value the single run's summary gives for a row of the table; null for a rate.
Json valorDelResumen(const Json& resumen, const std::string& medida) {
    // These two rows belong to the whole run and carry no level, so they are settled before the
    // name is split.
    if (medida == "Tiempo medio de acceso (ciclos)") return resumen["tiempoMedio"];
    if (medida == "Pedidos procesados") return resumen["cantPedidos"];
    // "Cache Datos: fallos" splits at 11 into the level "Cache Datos" and, from 13 on, the count
    // "fallos".
    const size_t dos = medida.find(": ");
    std::string nivel = medida.substr(0, dos);
    // The table writes the level with its accent, while the key in the summary has none.
    if (nivel == "Cache Código") nivel = "Cache Codigo";
    for (const Cuenta& c : kCuentas) {
        // The summary is const, and nlohmann's operator[] needs the key to exist there. The causes
        // of the misses are present only with --clasificar-fallos, so the single runs must carry
        // that option whenever the comparison does.
        if (medida.substr(dos + 2) == c.enTabla) return resumen["niveles"][nivel][c.enResumen];
    }
    return nullptr;
}

class CompararCli : public ConArchivo {
  protected:
    // Each column of the comparison against the single run of its file.
    void compararConSolas(const Corrida& comparacion, const std::vector<Corrida>& solas) {
        // An ASSERT leaves only this function, not the test that calls it, and it requires a void
        // return type.
        ASSERT_EQ(comparacion.estado, kSalidaCorrecta) << comparacion.errores;
        const auto lineas = comparacion.objetos();
        // The first line lists the configurations and the rest are the rows. The minimum keeps the
        // loop from passing over a table that is nearly empty.
        ASSERT_GT(lineas.size(), 40u);
        ASSERT_EQ(lineas[0]["configuraciones"].size(), solas.size());
        size_t comparadas = 0;
        for (size_t i = 1; i < lineas.size(); ++i) {
            const std::string medida = lineas[i]["medida"];
            for (size_t c = 0; c < solas.size(); ++c) {
                ASSERT_EQ(solas[c].estado, kSalidaCorrecta) << solas[c].errores;
                const Json resumen = solas[c].objetos().back()["resumen"];
                const Json esperado = valorDelResumen(resumen, medida);
                // Null marks a rate, which the summary does not give directly, so there is nothing
                // to compare it with.
                if (esperado.is_null()) continue;
                EXPECT_EQ(lineas[i]["valores"][c], esperado) << medida << " de " << c;
                ++comparadas;
            }
        }
        // Counts the comparisons really made, more than 60 for two files. If the row names
        // changed, each row would look like a rate and the test would otherwise pass without
        // checking a value.
        EXPECT_GT(comparadas, 30 * solas.size());
    }
};

TEST_F(CompararCli, CadaColumnaEsLaCorridaSolaDeSuArchivoConLaMismaTraza) {
    std::string traza;
    // The type cycles through 1, 2, 3 and the address through 0, 32, 64, 96. As 3 and 4 share no
    // factor, the twelve combinations all appear, 25 times each in 300 requests: 1 0, 2 32, 3 64,
    // 1 96, 2 0 and so on.
    for (int i = 0; i < 300; ++i)
        traza += std::to_string(1 + i % 3) + " " + std::to_string(i * 32 % 128) + "\n";
    escribir(traza);
    const std::vector<std::string> comunes = {"--pedidos", ruta_, "--clasificar-fallos", "--salida",
                                              "jsonl"};
    // The list of files has no end mark: it stops at the next option, here --pedidos.
    const Corrida comparacion = correr(con({"--comparar", kMapeoDirecto, kCuatroVias}, comunes));
    compararConSolas(comparacion, {correr(con({"--config", kMapeoDirecto}, comunes)),
                                   correr(con({"--config", kCuatroVias}, comunes))});
}

// The generated requests are the first file's generator's, once: the second file processes them
// as a trace, whatever its own generator would give.
TEST_F(CompararCli, LosPedidosGeneradosSonLosDelPrimerArchivoParaTodos) {
    const std::vector<std::string> generar = {"--generar",           "400",      "--semilla", "5",
                                              "--clasificar-fallos", "--salida", "jsonl"};
    const Corrida comparacion = correr(
        con({"--comparar", kMapeoDirecto, kCuatroVias, "--campo", "EGIncremento=5"}, generar));
    // This run also writes its requests to ruta_, so it has to come before the second one, which
    // reads them from there.
    const Corrida primera = correr(
        con({"--config", kMapeoDirecto, "--campo", "EGIncremento=5", "--exportar-pedidos", ruta_},
            generar));
    // No --generar or seed here: the second configuration gets the exported requests as a trace.
    // The increment is still given so that its fields equal those of the comparison, which applies
    // --campo to both files.
    const Corrida segunda =
        correr({"--config", kCuatroVias, "--campo", "EGIncremento=5", "--pedidos", ruta_,
                "--clasificar-fallos", "--salida", "jsonl"});
    // The single runs go in the order of the files after --comparar, because they are matched with
    // the columns by position.
    compararConSolas(comparacion, {primera, segunda});
}

TEST(CompararCliTabla, ElTextoMarcaElMejorYElCsvLoNombra) {
    const std::vector<std::string> a = {
        "--comparar", kMapeoDirecto, kCuatroVias,   "--generar", "100",
        "--semilla",  "1",           "--separador", ".",         "--clasificar-fallos"};
    const Corrida texto = correr(a);
    ASSERT_EQ(texto.estado, kSalidaCorrecta) << texto.errores;
    const auto l = texto.lineas();
    ASSERT_GT(l.size(), 3u);
    EXPECT_TRUE(l[0].starts_with("Medida ")) << l[0];
    EXPECT_NE(l[0].find("02-conflictos-mapeo-directo.json"), std::string::npos);
    // Four ways keep the four blocks that evict one another in a direct-mapped cache.
    const auto fallos = std::find_if(l.begin(), l.end(), [](const std::string& x) {
        return x.starts_with("Cache Datos: fallos de conflicto");
    });
    ASSERT_NE(fallos, l.end());
    // The four-way file is the last column, so its value closes the line, with the asterisk of the
    // best. The space before the 0 keeps out values such as 10.
    EXPECT_TRUE(fallos->ends_with(" 0*")) << *fallos;
    EXPECT_EQ(l.back(), "* el mejor valor de la fila");

    const auto csv = leerCsv(correr(con(a, {"--salida", "csv"})).salida);
    ASSERT_GT(csv.size(), 3u);
    // The CSV has no asterisks: the column "mejor" holds the path of the winning file, written as
    // it was given on the command line.
    EXPECT_EQ(csv[0], (RegistroCsv{"medida", "criterio", kMapeoDirecto, kCuatroVias, "mejor"}));
    EXPECT_EQ(csv[1][0], "Tiempo medio de acceso (ciclos)");
    EXPECT_EQ(csv[1][4], kCuatroVias);
}

TEST_F(CompararCli, UnArchivoRechazadoSeNombraYNoSeCorreNada) {
    escribir(
        R"({"formato": "piramide-configuracion", "version": 1, "campos": {"EL2Tamanio": "100"}})");
    // The valid file comes first, and still there is no output: both configurations are validated
    // before either is run.
    const Corrida c = correr({"--comparar", kMapeoDirecto, ruta_, "--generar", "10"});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    const Corrida sola = correr({"--config", ruta_, "--generar", "10"});
    const auto mensajes = lineas(sola.errores);
    ASSERT_FALSE(mensajes.empty());
    std::vector<std::string> nombrados;
    // The messages are those of a single run with that file, in the same order, each preceded by
    // its path so that the reader knows which configuration to correct.
    for (const std::string& m : mensajes) nombrados.push_back(ruta_ + ": " + m);
    EXPECT_EQ(lineas(c.errores), nombrados);
}

// A command line that must be refused and its one message, without the final line break, which the
// test adds.
struct CasoRechazo {
    std::vector<std::string> argumentos;
    std::string mensaje;
};

class CompararCliOpcion : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(CompararCliOpcion, SeRechazaSinCorrerNada) {
    const Corrida c = correr(GetParam().argumentos);
    // The error text is compared whole, so a second message after the expected one would also
    // fail.
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores, GetParam().mensaje + "\n");
}

// Lies in the real folder, so only the file is missing; nobody may add a configuration with this
// name.
const std::string kNoHay = kCarpeta + "/no-existe.json";

// The counts 0, 1 and 5 surround the accepted 2 to 4, and the five are one path repeated, so
// duplicates are counted separately. In the last case the unknown field would fail for both files,
// but only the first is named: the refusal stops there.
INSTANTIATE_TEST_SUITE_P(
    Opciones, CompararCliOpcion,
    ::testing::Values(
        CasoRechazo{{"--comparar", kMapeoDirecto, "--generar", "5"},
                    "--comparar espera de 2 a 4 archivos de configuración: se dieron 1"},
        CasoRechazo{{"--generar", "5", "--comparar"},
                    "--comparar espera de 2 a 4 archivos de configuración: se dieron 0"},
        CasoRechazo{{"--comparar", kMapeoDirecto, kMapeoDirecto, kMapeoDirecto, kMapeoDirecto,
                     kMapeoDirecto, "--generar", "5"},
                    "--comparar espera de 2 a 4 archivos de configuración: se dieron 5"},
        CasoRechazo{{"--comparar", kMapeoDirecto, kNoHay, "--generar", "5"},
                    "No se puede abrir el archivo \"" + kNoHay + "\""},
        CasoRechazo{{"--comparar", kMapeoDirecto, kCarpeta, "--generar", "5"},
                    "No se puede abrir el archivo \"" + kCarpeta + "\": es una carpeta"},
        CasoRechazo{{"--comparar", kMapeoDirecto, kCuatroVias, "--generar", "5", "--barrido",
                     "EL2Tamanio=64,128"},
                    "--barrido no se usa con --comparar"},
        CasoRechazo{
            {"--comparar", kMapeoDirecto, kCuatroVias, "--config", kMapeoDirecto, "--generar", "5"},
            "--config no se usa con --comparar"},
        CasoRechazo{{"--comparar", kMapeoDirecto, kCuatroVias},
                    "--comparar necesita pedidos: --pedidos o --generar"},
        CasoRechazo{
            {"--comparar", kMapeoDirecto, kCuatroVias, "--generar", "5", "--campo", "ENada=1"},
            kMapeoDirecto + ": Campo desconocido: \"ENada\""}));

}  // namespace
}  // namespace piramide::prueba
