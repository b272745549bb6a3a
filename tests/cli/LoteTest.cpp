// The batch paths of piramide-cli: the summary counts requests without timelines and must say
// exactly what the timelines say; a bad line of an address file processes nothing, though the
// file is read as it is processed; the event stream of a huge timeline; the bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "Corridas.h"
#include "cli/Ejecucion.h"

namespace piramide {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;
using Argumentos = std::vector<std::string>;

using prueba::con;
using prueba::ConArchivo;
using prueba::correr;
using prueba::Corrida;
using prueba::lineas;

// Program-like requests with reuse, evictions and write-backs, some out of range.
std::string pedidosAlAzar(uint32_t semillaPrueba, int cantidad, const std::string& fin) {
    // The same seed gives the same requests whatever "fin" is, so callers can compare runs that
    // differ in the line ending alone. The drawn values depend on the standard library's
    // distributions, so the tests compare two runs or count lines instead of expecting particular
    // addresses.
    std::mt19937 azar(semillaPrueba);
    std::string texto;
    int32_t base = 0;
    for (int i = 0; i < cantidad; ++i) {
        // A new base every 50 requests, up to 320000 in steps of 8, with offsets of at most 600:
        // addresses repeat within a stretch and jump between stretches, which brings both reuse
        // and evictions.
        if (i % 50 == 0) base = std::uniform_int_distribution<int32_t>(0, 40000)(azar) * 8;
        const int tipo = std::uniform_int_distribution<int>(1, 3)(azar);
        int64_t direccion = base + std::uniform_int_distribution<int32_t>(0, 600)(azar);
        // Hits indices 13, 1010, 2007 and so on, so the number of refusals follows from "cantidad"
        // alone: 3 in 2500 requests, 2 in 2000. The offset is drawn before being overwritten, so
        // the random sequence does not shift.
        if (i % 997 == 13) direccion = 40000000;  // out of range: refused
        texto += std::to_string(tipo) + " " + std::to_string(direccion) + fin;
    }
    return texto;
}

// One machine setup for the summary test: "campos" goes onto the command line as it stands, and
// "nombre" labels a failure in the trace.
struct CasoConfiguracion {
    const char* nombre;
    Argumentos campos;
};

const CasoConfiguracion kConfiguraciones[] = {
    {"PorDefecto", {}},
    {"AsociativaPostEscritura",
     {"--campo", "CDatosTipo=Asociativa por conjuntos", "--campo", "EDatosVias=4", "--campo",
      "CDatosPolEscAcierto=Post escritura", "--campo", "CDatosPolEscFallo=Ubicación en escritura",
      "--campo", "CL2Tipo=Asociativa por conjuntos", "--campo", "EL2Vias=4", "--campo",
      "CL2PolEscAcierto=Post escritura", "--campo", "CL2PolEscFallo=Ubicación en escritura"}},
    // Small pages: the RAM evicts modified pages, each written back word by word.
    {"PaginasPequenas",
     {"--campo", "ERAMTamanio=4096", "--campo", "ERAMTamVirtual=1024", "--campo",
      "CL2PolEscAcierto=Post escritura", "--campo", "CL2PolEscFallo=Ubicación en escritura"}},
};

// The summary from counting, against the values of the timeline path's JSON Lines, with the
// misses classified and without.
TEST_F(ConArchivo, ElResumenContadoDiceLoMismoQueLasLineasDeTiempo) {
    // Each setup runs with and without classification, and each time the same requests go through
    // both outputs. The expected summary is built as text from the JSON Lines and compared whole,
    // so a change in wording, order or spacing of the summary must be made here too.
    for (const CasoConfiguracion& caso : kConfiguraciones) {
        for (const bool clasificar : {false, true}) {
            SCOPED_TRACE(std::string(caso.nombre) + (clasificar ? ", con clasificación" : ""));
            escribir(pedidosAlAzar(3, 2500, "\n"));
            // File requests and generated ones are combined in a single run. The fixed seed
            // matters: the two runs below must generate the same 300 requests, or their figures
            // could not be compared.
            Argumentos comunes =
                con(caso.campos, {"--separador", ",", "--pedidos", ruta_, "--campo",
                                  "RBSecuenciales=1", "--generar", "300", "--semilla", "9"});
            if (clasificar) comunes.emplace_back("--clasificar-fallos");
            const Corrida resumen = correr(comunes);
            const Corrida jsonl = correr(con(comunes, {"--salida", "jsonl"}));
            ASSERT_EQ(resumen.estado, 0) << resumen.errores;
            ASSERT_EQ(jsonl.estado, 0) << jsonl.errores;

            const auto objetos = lineas(jsonl.salida);
            // The output is read by position: the first line holds "ensamblado", the last holds
            // "resumen", and the one before it is the last request, whose access time and
            // frequencies are the ones the summary must show.
            const Json ultimo = Json::parse(objetos[objetos.size() - 2]);
            // The member is copied out of the parsed temporary, so "fin" stays valid after this
            // statement.
            const Json fin = Json::parse(objetos.back())["resumen"];
            const Json ensamblado = Json::parse(objetos.front())["ensamblado"];
            // The literals must match the command's text to the character, including the two
            // spaces before "Cache L2" in the frequency line.
            std::string esperado =
                "Tiempo medio de acceso: " + ultimo["ETiempoAcceso"].get<std::string>() + "\n" +
                "Penalización de fallo (Cache L2): " + ensamblado["EFalloL2"].get<std::string>() +
                "\n" +
                "Penalización de fallo (RAM): " + ensamblado["EFalloRAM"].get<std::string>() +
                "\n" +
                "Penalización de fallo (Disco): " + ensamblado["EFalloDisco"].get<std::string>() +
                "\n" +
                "Frecuencia de acceso a  Cache L2: " + ultimo["EFrecuenciaL2"].get<std::string>() +
                "\n" +
                "Frecuencia de acceso a RAM: " + ultimo["EFrecuenciaRAM"].get<std::string>() +
                "\n" + "Velocidad de RAM: " + ensamblado["EVelocidadRAM"].get<std::string>() +
                "\n" + "Velocidad de disco: " + ensamblado["EVelocidadDisco"].get<std::string>() +
                "\n" + "Direcciones: 33554432 palabras\n" +
                "Pedidos procesados: " + std::to_string(fin["cantPedidos"].get<int64_t>()) + "\n";
            // Pairs each level's JSON key with its printed name, which differ for "Cache Codigo"
            // (no accent in the key). The order here is the order in which the summary must print
            // the levels.
            for (const auto& [nivel, nombre] :
                 std::vector<std::pair<std::string, std::string>>{{"Cache Codigo", "Cache Código"},
                                                                  {"Cache Datos", "Cache Datos"},
                                                                  {"Cache L2", "Cache L2"},
                                                                  {"RAM", "RAM"},
                                                                  {"Disco", "Disco"}}) {
                const Json& n = fin["niveles"][nivel];
                const auto de = [&](const char* clave) {
                    return std::to_string(n[clave].get<int64_t>());
                };
                esperado += nombre + ": accesos " + std::to_string(n["accesos"].get<int64_t>()) +
                            ", aciertos " + std::to_string(n["aciertos"].get<int64_t>()) +
                            ", fallos " + std::to_string(n["fallos"].get<int64_t>()) + "\n";
                esperado += "  lecturas " + de("lecturas") + ", escrituras " + de("escrituras") +
                            ", reemplazos " + de("reemplazos") +
                            ", actualizaciones del nivel inferior " + de("escriturasAlInferior") +
                            ", escrituras directas " + de("escriturasDirectas") + "\n";
                // True for the three caches and false for RAM and Disco, which must not carry the
                // miss classes even when classification is on.
                const bool esCache = nivel.starts_with("Cache");
                ASSERT_EQ(n.contains("fallosObligatorios"), clasificar && esCache) << nivel;
                // The keys may be read only under this condition: "n" is const, and the const
                // operator[] of nlohmann::json requires the key to exist.
                if (clasificar && esCache) {
                    esperado += "  fallos obligatorios " + de("fallosObligatorios") +
                                ", de capacidad " + de("fallosCapacidad") + ", de conflicto " +
                                de("fallosConflicto") + "\n";
                }
            }
            EXPECT_EQ(resumen.salida, esperado);
            // Lines 14, 1011 and 2008 are out of range: refused, each message on its own line.
            EXPECT_EQ(fin["cantPedidos"].get<int64_t>(), 2500 - 3 + 300);
            EXPECT_EQ(lineas(resumen.errores).size(), 3u);
        }
    }
}

// The run with "\n" is the reference; the same requests ended by "\r\n" or a lone "\r" must give
// the same summary and the same two refusal messages, line numbers included if they carry them.
TEST_F(ConArchivo, LosFinesDeLineaNoCambianElResultado) {
    escribir(pedidosAlAzar(4, 2000, "\n"));
    const Corrida lf = correr({"--pedidos", ruta_});
    for (const std::string fin : {"\r\n", "\r"}) {
        // The text after the 0x1A character is not a valid request, so reading on would end in
        // status 2 instead of 0.
        escribir(pedidosAlAzar(4, 2000, fin) + "\x1a" + "lo que sigue a Ctrl+Z no se lee\n");
        const Corrida otra = correr({"--pedidos", ruta_});
        ASSERT_EQ(otra.estado, 0) << otra.errores;
        EXPECT_EQ(otra.salida, lf.salida);
        EXPECT_EQ(otra.errores, lf.errores);
    }
}

// The 5000 good lines include five out-of-range requests, yet the error text must be the bad
// line's message alone: no refusal is reported, and with jsonl not even the opening line is
// written.
TEST_F(ConArchivo, UnaLineaMalaAlFinalNoProcesaNada) {
    escribir(pedidosAlAzar(5, 5000, "\n") + "2 12a\n");
    for (const char* salida : {"resumen", "jsonl"}) {
        const Corrida c = correr({"--pedidos", ruta_, "--salida", salida});
        EXPECT_EQ(c.estado, 2);
        EXPECT_EQ(c.salida, "");
        EXPECT_EQ(c.errores,
                  "Línea 5001 no válida: \"2 12a\" (la dirección debe tener solo cifras "
                  "decimales)\n");
    }
}

// A refused request would be reported at once: the rest of the file is checked first, so the
// refusal before a bad line is not written either. And a bad line comes before other refusals.
TEST_F(ConArchivo, UnaLineaMalaTrasUnPedidoRechazadoNoProcesaNada) {
    escribir("1 5\n2 99999999\n" + pedidosAlAzar(7, 3000, "\n") + "z\n");
    const std::string error =
        "Línea 3003 no válida: \"z\" (el primer carácter debe ser la cifra del tipo de pedido)\n";
    // The third case adds a second reason to fail, a generator file that does not exist; the bad
    // line must still be the one reported.
    for (const Argumentos& extra :
         {Argumentos{"--salida", "resumen"}, Argumentos{"--salida", "jsonl"},
          Argumentos{"--campo", "RBArchivo=1", "--campo", "EGArchivo=/no/existe.txt", "--generar",
                     "1"}}) {
        Argumentos argumentos = {"--pedidos", ruta_};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        const Corrida c = correr(argumentos);
        EXPECT_EQ(c.estado, 2) << extra[1];
        EXPECT_EQ(c.salida, "") << extra[1];
        EXPECT_EQ(c.errores, error) << extra[1];
    }
}

// The temporary directory serves as a path that exists but is not a regular file. It must end in
// status 2 with its own message, which quotes the path as given.
TEST_F(ConArchivo, UnaCarpetaNoEsUnArchivoDePedidos) {
    const std::string carpeta = std::filesystem::temp_directory_path().string();
    const Corrida c = correr({"--pedidos", carpeta});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.errores, "No se puede abrir el archivo \"" + carpeta + "\": es una carpeta\n");
}

TEST(Lote, LaEntradaEstandarDaLoMismoQueUnArchivo) {
    const std::string pedidos = pedidosAlAzar(6, 1500, "\n");
    const Corrida entrada = correr({"--pedidos", "-"}, pedidos);
    const std::string ruta =
        (std::filesystem::temp_directory_path() / "piramide-lote-entrada.txt").string();
    // Binary mode keeps the bytes equal to those passed as standard input. The stream is a
    // temporary, closed at the end of this statement, so the file is complete before the command
    // opens it.
    std::ofstream(ruta, std::ios::binary) << pedidos;
    const Corrida archivo = correr({"--pedidos", ruta});
    // Removed before the checks, since a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(ruta);
    ASSERT_EQ(entrada.estado, 0);
    EXPECT_EQ(entrada.salida, archivo.salida);
    EXPECT_EQ(entrada.errores, archivo.errores);
}

// Each event line written piece by piece is exactly what dumping the whole object would give.
TEST(Lote, LosEventosSeEscribenComoElObjetoEntero) {
    // RAM and page have the same size, 65536, so only one page fits: address 65536 belongs to the
    // next page and displaces the one that the first request, at address 0, brought in.
    const Corrida c =
        correr({"--salida", "jsonl", "--separador", ",", "--campo", "ERAMTamanio=65536", "--campo",
                "ERAMTamVirtual=65536", "--pedidos", "-"},
               "3 0\n1 65536\n1 65537\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto l = lineas(c.salida);
    // The opening line, one line for each of the three requests, and the closing summary.
    ASSERT_EQ(l.size(), 5u);
    for (size_t i = 1; i <= 3; ++i) {
        // Parsing and dumping again gives the same bytes only if the line is compact and leaves
        // non-ASCII text unescaped. Json is the ordered variant, so keys keep the order they were
        // written in; the plain one would sort them and break the comparison.
        EXPECT_EQ(Json::parse(l[i]).dump(-1, ' ', false, Json::error_handler_t::replace), l[i]);
    }
    const Json volcado = Json::parse(l[2]);
    // At least 131072 events, twice the page size, which shows that the request really produced a
    // huge timeline.
    EXPECT_GT(volcado["eventos"].size(), 2u * 65536 - 1);
    // Element 5 of each event is its cycle count; together they must add up to the request's
    // total, so a lost or repeated event that costs cycles is noticed.
    int64_t suma = 0;
    for (const Json& e : volcado["eventos"]) suma += e[5].get<int64_t>();
    EXPECT_EQ(suma, volcado["ciclos"].get<int64_t>());
    EXPECT_EQ(Json::parse(l[3])["eventos"].size(), 3u);  // a first-level hit
}

// One command line and the bars it should draw; "terminal" tells the simulated run whether its
// error output is a terminal.
struct CasoBarra {
    const char* nombre;
    Argumentos argumentos;
    bool terminal;
    std::vector<std::string> barras;  // the labels of the bars drawn, in order
};

class Progreso : public testing::TestWithParam<CasoBarra> {};

// The bar goes to the error output, redrawn with "\r" on one line, so each finished bar leaves a
// single line ending in 100 %. The label is taken from its first drawing: skip the leading "\r"
// and stop before " [".
TEST_P(Progreso, SeDibujaSoloCuandoSePide) {
    const CasoBarra& caso = GetParam();
    const Corrida c = correr(caso.argumentos, "1 1\n3 2\n", caso.terminal);
    ASSERT_EQ(c.estado, 0) << c.errores;
    std::vector<std::string> barras;
    for (const std::string& l : lineas(c.errores)) {
        ASSERT_EQ(l.substr(l.size() - 7), "] 100 %") << l;
        barras.push_back(l.substr(1, l.find(" [") - 1));
    }
    EXPECT_EQ(barras, caso.barras);
}

// Plain --progreso draws only on a terminal, while =siempre draws without one. File and generated
// requests get a bar each, in that order, and with no requests there is none even if forced. The
// last argument turns "nombre" into the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, Progreso,
    testing::Values(
        CasoBarra{"SinPedir", {"--pedidos", "-", "--generar", "3"}, true, {}},
        CasoBarra{"SinTerminal", {"--progreso", "--pedidos", "-", "--generar", "3"}, false, {}},
        CasoBarra{"EnTerminal",
                  {"--progreso", "--pedidos", "-", "--generar", "3"},
                  true,
                  {"Procesando pedidos", "Generando pedidos"}},
        CasoBarra{
            "Siempre", {"--progreso=siempre", "--generar", "3"}, false, {"Generando pedidos"}},
        CasoBarra{"NadaQueMedir", {"--progreso=siempre"}, false, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The file is long enough for the bar to pass through every percentage, and holds 21 out-of-range
// requests whose messages interrupt it.
TEST_F(ConArchivo, LaBarraDeUnArchivoAvanzaPorBytes) {
    escribir(pedidosAlAzar(7, 20000, "\n"));
    const Corrida c = correr({"--progreso=siempre", "--pedidos", ruta_});
    ASSERT_EQ(c.estado, 0) << c.errores;
    // The refused requests' messages each cut the bar, which goes on below them.
    size_t dibujos = 0;
    // Each drawing starts with "\r", so counting them counts the redraws; 101 is one for each
    // whole percentage from 0 to 100.
    for (size_t i = c.errores.find('\r'); i != std::string::npos; i = c.errores.find('\r', i + 1))
        ++dibujos;
    EXPECT_GE(dibujos, 101u);
    // The first drawing: 40 empty cells, and the number padded to three places so that the line
    // keeps its width up to 100.
    EXPECT_THAT(c.errores, HasSubstr("\rProcesando pedidos [" + std::string(40, ' ') + "]   0 %"));
    EXPECT_THAT(c.errores, HasSubstr("\nPedido rechazado (tipo "));
    EXPECT_EQ(c.errores.substr(c.errores.size() - 8), "] 100 %\n");
}

// A value other than "siempre" is an error with status 2, not a silent fallback to no bar.
TEST(Lote, UnaBarraDesconocidaSeRechaza) {
    const Corrida c = correr({"--progreso=nunca"});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.errores, "Progreso desconocido: \"nunca\" (use --progreso o --progreso=siempre)\n");
}

}  // namespace
}  // namespace piramide
