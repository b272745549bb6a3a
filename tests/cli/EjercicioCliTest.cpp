// --ejercicio and --respuestas: an exercise's key as JSON lines and as a readable text, a
// student's sheet graded, and the refusals with their exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corridas.h"
#include "cli/Ejercicio.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::correr;
using ::testing::HasSubstr;

// Addresses 1000 and 1001 both fall in block 125 (1000 / 8 = 125, and 1001 / 8 = 125 with 1 left
// over), so the first read misses and the second hits. "acierto" is asked once for each of the
// data cache, L2 and the RAM, and "ciclos" once for the request: 4 questions per request, 8 in
// all.
const std::string kEjercicio = R"({"formato": "piramide-ejercicio", "version": 1,
    "titulo": "Dos lecturas", "instrucciones": "Responda.",
    "configuracion": {"campos": {"CDatosTipo": "Mapeo directo"}},
    "pedidos": [{"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1001}],
    "preguntas": ["acierto", "ciclos"]})";

// Gives each test its own folder, with the exercise already in it as clase.json, and deletes the
// folder at the end.
class EjercicioCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep apart runs that use the temporary folder at
        // the same time.
        carpeta_ = fs::temp_directory_path() /
                   ("piramide-ejercicio-cli-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta_);
        escribir("clase.json", kEjercicio);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::string ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    // Replaces the file if there was one. The folder must already exist, which is why SetUp
    // creates it before writing clase.json.
    void escribir(const std::string& nombre, const std::string& texto) const {
        std::ofstream(ruta(nombre)) << texto;
    }

    fs::path carpeta_;
};

TEST_F(EjercicioCli, LaClaveEnJsonlTieneUnaLineaPorPedido) {
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--salida", "jsonl"});
    ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    const auto objetos = c.objetos();
    // The key has one object per request and nothing else, unlike an ordinary jsonl run, which
    // opens with the assembly and closes with the summary.
    ASSERT_EQ(objetos.size(), 2u);
    EXPECT_EQ(objetos[0]["pedido"], 1);
    EXPECT_EQ(objetos[0]["tipo"], "lectura");
    EXPECT_EQ(objetos[0]["direccion"], 1000);
    const auto& preguntas = objetos[1]["preguntas"];
    ASSERT_EQ(preguntas.size(), 4u);  // the data cache, L2, the RAM and the cycles
    EXPECT_EQ(preguntas[0]["clave"], "CacheDatos.acierto");
    EXPECT_EQ(preguntas[0]["respuesta"], "acierto");
    EXPECT_EQ(preguntas[0]["opciones"], nlohmann::json::array({"acierto", "fallo"}));
    EXPECT_THAT(preguntas[0]["explicacion"].get<std::string>(), HasSubstr("bloque 125"));
    EXPECT_EQ(preguntas[3]["clave"], "pedido.ciclos");
    // The answer is text and "ciclos" a number; comparing the two within the same object keeps the
    // test free of a fixed count of cycles.
    EXPECT_EQ(preguntas[3]["respuesta"], std::to_string(objetos[1]["ciclos"].get<int64_t>()));
}

TEST_F(EjercicioCli, LaClaveResumidaSeLee) {
    const auto c = correr({"--ejercicio", ruta("clase.json")});
    ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    // The same key as text: the title and instructions of the file first, then each request with
    // its answers, where the reason follows the answer on the same line.
    EXPECT_THAT(c.salida, HasSubstr("Dos lecturas\nResponda.\n"));
    EXPECT_THAT(c.salida, HasSubstr("Pedido 2: Lectura a Cache Datos, dirección 1001\n"));
    EXPECT_THAT(c.salida, HasSubstr("    acierto: La dirección 1001 es el bloque 125"));
}

TEST_F(EjercicioCli, CorrigeLaHojaDeUnAlumno) {
    // In request 1 "Fallo" is right despite its capital, and so is "fallo" for L2; the RAM is
    // wrong, as the first read misses there, and the cycles, with no row, earn nothing: 2 of 4. In
    // request 2 "si" does not stand for "acierto" and the other three questions have no row: 0 of
    // 4. The total is 2 of 8, 25 %.
    escribir("hoja.csv",
             "pedido,pregunta,respuesta dada\n"
             "1,CacheDatos.acierto,Fallo\n"
             "1,CacheL2.acierto,fallo\n"
             "1,RAM.acierto,acierto\n"
             "2,CacheDatos.acierto,si\n");
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("hoja.csv")});
    ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    EXPECT_THAT(c.salida, HasSubstr("Pedido 1: 2 de 4 (50 %)\n"));
    EXPECT_THAT(c.salida, HasSubstr("  mal RAM.acierto: dada \"acierto\", correcta \"fallo\"."));
    EXPECT_THAT(c.salida, HasSubstr("Pedido 2: 0 de 4 (0 %)\n"));
    EXPECT_THAT(c.salida, HasSubstr("Total: 2 de 8 (25 %)\n"));

    const auto j = correr(
        {"--ejercicio", ruta("clase.json"), "--respuestas", ruta("hoja.csv"), "--salida", "jsonl"});
    ASSERT_EQ(j.estado, kSalidaCorrecta) << j.errores;
    const auto objetos = j.objetos();
    // One object per request and then the score. "dada" keeps the student's spelling, although the
    // grading did not mind the capital.
    ASSERT_EQ(objetos.size(), 3u);
    EXPECT_EQ(objetos[0]["puntos"], 2);
    EXPECT_EQ(objetos[0]["respuestas"][0]["dada"], "Fallo");
    EXPECT_EQ(objetos[0]["respuestas"][0]["bien"], true);
    EXPECT_EQ(objetos[2]["puntaje"], nlohmann::json({{"puntos", 2}, {"total", 8}}));
}

TEST_F(EjercicioCli, UnaHojaMalFormadaTieneSuPropioEstado) {
    // The row lacks the third field that the header names. A bad sheet, or one that cannot be
    // opened, ends with kSalidaHojaMala, which tells it from a refused exercise or option, and no
    // partial grade is written.
    escribir("hoja.csv", "pedido,pregunta,respuesta dada\n1,CacheDatos.acierto\n");
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("hoja.csv")});
    EXPECT_EQ(c.estado, kSalidaHojaMala);
    EXPECT_EQ(c.salida, "");
    EXPECT_THAT(c.errores, HasSubstr("línea 2: tiene 2 campos y la cabecera nombra 3"));
    const auto falta = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("no.csv")});
    EXPECT_EQ(falta.estado, kSalidaHojaMala);
    EXPECT_THAT(falta.errores, HasSubstr("No se puede abrir el archivo"));
}

TEST_F(EjercicioCli, UnEjercicioMaloSeRechaza) {
    escribir("malo.json", R"({"formato": "piramide-ejercicio", "version": 1, "configuracion": {},
        "pedidos": [{"tipo": "lectura", "direccion": 8}], "respuestas": {}})");
    const auto c = correr({"--ejercicio", ruta("malo.json")});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_THAT(c.errores, HasSubstr("tiene una clave desconocida: \"respuestas\""));
}

// Under the 1 MiB limit, a "configuracion" 100000 objects deep and "preguntas" 300000 lists deep
// (the reader once crashed on both); a configuration file as deep is refused by the same rule.
TEST_F(EjercicioCli, UnArchivoMuyAnidadoSeRechazaConEstadoDos) {
    // Each object adds 6 bytes to open and 1 to close, so 100000 of them take 700001 bytes with
    // the 1 inside; the lists take 600000. Both files stay under the size limit, which the
    // ASSERT_LT below confirms, so the refusal has to come from the depth.
    std::string objetos;
    for (int i = 0; i < 100000; ++i) objetos += R"({"a": )";
    objetos += "1" + std::string(100000, '}');
    const std::string listas = std::string(300000, '[') + std::string(300000, ']');
    escribir("configuracion.json", R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": )" + objetos + R"(, "pedidos": [{"tipo": "lectura", "direccion": 1}]})");
    escribir("preguntas.json", R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {}, "pedidos": [{"tipo": "lectura", "direccion": 1}],
        "preguntas": )" + listas + "}");
    escribir("config.json",
             R"({"formato": "piramide-configuracion", "version": 1, "campos": )" + objetos + "}");
    const std::string regla = " tiene más de 100 niveles de objetos y listas anidados (línea ";
    for (const char* nombre : {"configuracion.json", "preguntas.json"}) {
        ASSERT_LT(fs::file_size(ruta(nombre)), static_cast<uintmax_t>(kTamanioMaximoEjercicio));
        const auto c = correr({"--ejercicio", ruta(nombre)});
        EXPECT_EQ(c.estado, kSalidaRechazo) << nombre;
        EXPECT_EQ(c.salida, "");
        EXPECT_THAT(c.errores, HasSubstr("El archivo \"" + ruta(nombre) + "\"" + regla));
    }
    const auto c = correr({"--config", ruta("config.json"), "--generar", "1"});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    EXPECT_THAT(c.errores, HasSubstr("El archivo \"" + ruta("config.json") + "\"" + regla));
}

TEST_F(EjercicioCli, UnaClaveRepetidaSeRechazaConSuLinea) {
    escribir("repetida.json", R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {},
        "pedidos": [{"tipo": "lectura", "direccion": 1}],
        "pedidos": [{"tipo": "lectura", "direccion": 2}]})");
    escribir("config.json", R"({"formato": "piramide-configuracion", "version": 1,
        "campos": {"CPCC": "35 %", "CPCC": "40 %"}})");
    // The line given is that of the second appearance: 4 for "pedidos", and 2 for "CPCC", whose
    // two appearances share a line. "CPCC" is inside "campos", so nested objects are checked as
    // well as the outermost one.
    const auto e = correr({"--ejercicio", ruta("repetida.json")});
    EXPECT_EQ(e.estado, kSalidaRechazo);
    EXPECT_EQ(e.errores, "En el archivo \"" + ruta("repetida.json") +
                             "\", la clave \"pedidos\" está repetida (línea 4)\n");
    const auto c = correr({"--config", ruta("config.json"), "--generar", "1"});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores, "En el archivo \"" + ruta("config.json") +
                             "\", la clave \"CPCC\" está repetida (línea 2)\n");
}

// The message quotes only the start of a value of 400000 elements (800 KB).
TEST_F(EjercicioCli, UnMensajeCitaSoloElComienzoDeUnValor) {
    std::string texto = R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {}, "pedidos": [{"tipo": "lectura", "direccion": 1}],
        "preguntas": [[1)";
    for (int i = 1; i < 400000; ++i) texto += ",1";
    escribir("lista.json", texto + "]]}");
    const auto c = correr({"--ejercicio", ruta("lista.json")});
    EXPECT_EQ(c.estado, kSalidaRechazo);
    // The quote opens with the value's first elements and ends in an ellipsis before the list of
    // known kinds; the 400 bounds the whole message, not just the quote.
    EXPECT_THAT(c.errores, HasSubstr("pide una clase de pregunta desconocida: [1,1,1,"));
    EXPECT_THAT(c.errores, HasSubstr(",1... (son \"acierto\""));
    EXPECT_LT(c.errores.size(), 400u);
}

// A row for a request the exercise does not have, or for a question its request does not ask,
// is warned about on standard error, line by line; the rest of the sheet is graded as without it.
TEST_F(EjercicioCli, LasFilasQueNoSeCorrigenSeAvisan) {
    const std::string filas =
        "pedido,pregunta,respuesta dada\n"
        "1,CacheDatos.acierto,fallo\n"
        "2,CacheDatos.acierto,acierto\n";
    escribir("hoja.csv", filas);
    escribir("avisos.csv", filas + "1000,CacheDatos.acierto,fallo\n1,CacheDatos.etiqueta,3\n");
    const auto sola = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("hoja.csv")});
    ASSERT_EQ(sola.estado, kSalidaCorrecta) << sola.errores;
    EXPECT_EQ(sola.errores, "");
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("avisos.csv")});
    ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    // Equal standard output is what shows that the extra rows neither add nor take points. They
    // are warnings only, so the status stays correct too.
    EXPECT_EQ(c.salida, sola.salida);
    const std::string hoja = "En el archivo \"" + ruta("avisos.csv") + "\", línea ";
    const std::string noSeCorrige = "; la fila no se corrige\n";
    EXPECT_EQ(c.errores, hoja + "4: el ejercicio no tiene el pedido 1000 (tiene 2)" + noSeCorrige +
                             hoja + "5: el pedido 1 no tiene la pregunta \"CacheDatos.etiqueta\"" +
                             noSeCorrige);
}

// Three sheets, one of them with a copied key column and another of a variant: one gradebook,
// each sheet graded on its own answers against its own variant's key.
TEST_F(EjercicioCli, VariasHojasDanUnaPlanillaDeNotas) {
    // The objects come variant by variant, two requests each, so indexes 2 and 3 are variant 2.
    // Its addresses differ from those of variant 1, which is why a sheet has to say which variant
    // it answers.
    const auto clave = correr({"--ejercicio", ruta("clase.json"), "--variantes", "2",
                               "--semilla-variantes", "77", "--salida", "jsonl"});
    ASSERT_EQ(clave.estado, kSalidaCorrecta) << clave.errores;
    const auto objetos = clave.objetos();
    ASSERT_EQ(objetos.size(), 4u);  // two requests of each of two variants
    EXPECT_EQ(objetos[2]["variante"], 2);
    EXPECT_NE(objetos[0]["direccion"], objetos[2]["direccion"]);
    // Ana answers variant 2 from its key: all right.
    std::string ana = "alumno,variante,pedido,pregunta,respuesta dada\n";
    // Fields are joined with bare commas, which holds only while no key or answer contains one.
    for (size_t i = 2; i < 4; ++i) {
        for (const auto& p : objetos[i]["preguntas"]) {
            ana += "Ana,2," + std::to_string(objetos[i]["pedido"].get<int>()) + "," +
                   p["clave"].get<std::string>() + "," + p["respuesta"].get<std::string>() + "\n";
        }
    }
    escribir("ana.csv", ana);
    // Juan copied the key into the old sheet's "respuesta correcta" column, and answered nothing.
    escribir("juan.csv",
             "pedido,pregunta,respuesta dada,respuesta correcta\n"
             "1,CacheDatos.acierto,,fallo\n");
    escribir("rota.csv", "pedido,pregunta\n");
    // The grading run gets the same seed but no --variantes: the seed and the number in the sheet
    // are enough to rebuild variant 2 and its key.
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--semilla-variantes", "77",
                           "--respuestas", ruta("ana.csv"), ruta("juan.csv"), ruta("rota.csv")});
    EXPECT_EQ(c.estado, kSalidaHojaMala);
    // Without an "alumno" column the name comes from the file, juan.csv giving "juan", and without
    // "variante" the number is 0. An empty answer earns no point, whatever the copied column says.
    // A sheet that cannot be graded keeps a row with its name and file but no marks, and it sets
    // the exit status although the other two were graded.
    EXPECT_EQ(c.salida, "alumno,variante,puntos,total,porcentaje,archivo\n"
                        "Ana,2,8,8,100," + ruta("ana.csv") + "\n"
                        "juan,0,0,8,0," + ruta("juan.csv") + "\n"
                        "rota,,,,," + ruta("rota.csv") + "\n");
    EXPECT_THAT(c.errores, HasSubstr("falta la columna \"respuesta dada\""));
    const auto j = correr({"--ejercicio", ruta("clase.json"), "--semilla-variantes", "77",
                           "--respuestas", ruta("ana.csv"), ruta("juan.csv"), "--salida", "jsonl"});
    ASSERT_EQ(j.estado, kSalidaCorrecta) << j.errores;
    const auto notas = j.objetos();
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0]["alumno"], "Ana");
    EXPECT_EQ(notas[0]["porcentaje"], 100);
    EXPECT_EQ(notas[1]["puntos"], 0);
    // A sheet of a variant the exercise cannot give.
    const auto sinSemilla = correr({"--ejercicio", ruta("clase.json"), "--respuestas", ruta("ana.csv")});
    // Without --semilla-variantes the exercise has no variants, so there is no key to grade Ana's
    // sheet against, and it counts as a bad sheet rather than a bad option.
    EXPECT_EQ(sinSemilla.estado, kSalidaHojaMala);
    EXPECT_THAT(sinSemilla.errores, HasSubstr("es de la variante 2. El ejercicio no tiene variantes"));
}

TEST_F(EjercicioCli, ExportaUnBancoDeMoodleYUnoGift) {
    const auto c = correr({"--ejercicio", ruta("clase.json"), "--variantes", "3",
                           "--exportar-moodle", ruta("banco.xml"), "--exportar-gift",
                           ruta("banco.gift")});
    ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    // With an export the questions go to the files alone. Both formats can be asked for in one
    // run.
    EXPECT_EQ(c.salida, "");
    std::ifstream xml(ruta("banco.xml"));
    std::string inicio;
    std::getline(xml, inicio);
    EXPECT_EQ(inicio, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_TRUE(fs::file_size(ruta("banco.gift")) > 0);
    // A folder in the way is refused, and nothing is written.
    fs::create_directories(ruta("carpeta.xml"));
    const auto mal = correr({"--ejercicio", ruta("clase.json"), "--exportar-moodle", ruta("carpeta.xml")});
    EXPECT_EQ(mal.estado, kSalidaRechazo);
    EXPECT_TRUE(fs::is_directory(ruta("carpeta.xml")));
}

// mensaje leaves out the final line break, which the test adds before comparing.
struct CasoOpciones {
    std::vector<std::string> argumentos;
    std::string mensaje;
};

class OpcionesEjercicio : public ::testing::TestWithParam<CasoOpciones> {};

TEST_P(OpcionesEjercicio, SeRechazanSinLeerNada) {
    // No test here creates a.json, b.json or h.csv in the working folder: getting the message
    // about the option, and not one about opening a file, shows that the options are checked
    // first.
    const auto c = correr(GetParam().argumentos);
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores, GetParam().mensaje + "\n");
}

// End of the message shared by the options that an exercise already settles; the rows put the
// option's name in front.
const std::string kTrae =
    " no se usa con --ejercicio: el ejercicio trae su configuración y sus pedidos";

// The two bad counts of variants are stopped at different points: 101 fails while the number is
// read, where the ceiling is 100, whereas 0 is a valid natural number and fails the later check of
// 1 to 100.
INSTANTIATE_TEST_SUITE_P(
    Casos, OpcionesEjercicio,
    ::testing::Values(
        CasoOpciones{{"--respuestas", "hoja.csv"}, "--respuestas solo se usa con --ejercicio"},
        CasoOpciones{{"--ejercicio", "a.json", "--config", "b.json"}, "--config" + kTrae},
        CasoOpciones{{"--ejercicio", "a.json", "--campo", "EL2Vias=2"}, "--campo" + kTrae},
        CasoOpciones{{"--ejercicio", "a.json", "--generar", "5"}, "--generar" + kTrae},
        CasoOpciones{{"--ejercicio", "a.json", "--pedidos", "-"}, "--pedidos" + kTrae},
        CasoOpciones{{"--ejercicio", "a.json", "--semilla", "3"}, "--semilla" + kTrae},
        CasoOpciones{{"--ejercicio", "a.json", "--salida", "csv"},
                     "--salida csv solo se usa con --respuestas: es la planilla de notas"},
        CasoOpciones{{"--ejercicio", "a.json", "--respuestas"},
                     "--respuestas espera una o más hojas de respuestas"},
        CasoOpciones{{"--ejercicio", "a.json", "--respuestas", "h.csv", "--exportar-moodle", "b.xml"},
                     "--respuestas no se usa con --exportar-moodle ni --exportar-gift: se corrige "
                     "o se exporta"},
        CasoOpciones{{"--ejercicio", "a.json", "--variantes", "0"},
                     "--variantes: \"0\" no es un número de variantes de 1 a 100"},
        CasoOpciones{{"--ejercicio", "a.json", "--variantes", "101"},
                     "--variantes: \"101\" no es un número natural de 0 a 100"},
        CasoOpciones{{"--exportar-moodle", "b.xml"},
                     "--exportar-moodle solo se usa con --ejercicio"},
        CasoOpciones{{"--ejercicio", "a.json", "--ejercicio", "b.json"},
                     "--ejercicio se da una sola vez"},
        CasoOpciones{{"--ejercicio"}, "Falta el valor de --ejercicio"}));

}  // namespace
}  // namespace piramide
