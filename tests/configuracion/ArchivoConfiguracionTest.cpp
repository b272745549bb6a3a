// Configuration files: what a save writes, what a load gives back (typed as in the pages), the
// refusal of every kind of bad file with the file and the key or line named, and a save that
// never destroys the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../Carpeta.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/Ejemplos.h"
#include "configuracion/ReglasPaginas.h"
#include "configuracion/Verificacion.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;
using prueba::leerTodo;

// Drives the writing and reading of a configuration as JSON text, first in memory and then through
// real files. In memory, leido and rechazo split the two outcomes of leerConfiguracion, a
// configuration or one error message, so each test states which it expects. The texts come from
// fixed strings, from alAzar and from escribirConfiguracion itself, whose output has to read back
// to the same value and the same bytes. The tests on the Carpeta fixture repeat this with
// guardarConfiguracion and cargarConfiguracion on a folder and also count the files left there.
// The last test sends the built-in examples through the same reader, validation and writer.
const std::string kNombre = "el archivo \"clase.json\"";

// ADD_FAILURE only records the message and goes on, so on a refusal the std::get below throws
// std::bad_variant_access and ends the test. The reader's own error text is therefore in the log
// before the exception. Callers may use the result without checking it.
TArchivoConfiguracion leido(const std::string& texto) {
    auto r = leerConfiguracion(texto, kNombre);
    if (auto* error = std::get_if<std::string>(&r)) ADD_FAILURE() << *error;
    return std::get<TArchivoConfiguracion>(r);
}

// The mirror of leido: an accepted text is the failure here. It then returns an empty string, so a
// comparison with an expected message fails as well, and the log shows the text that was wrongly
// taken.
std::string rechazo(const std::string& texto) {
    auto r = leerConfiguracion(texto, kNombre);
    if (!std::holds_alternative<std::string>(r)) {
        ADD_FAILURE() << "se aceptó: " << texto;
        return {};
    }
    return std::get<std::string>(r);
}

// A configuration the pages could show, valid for a hierarchy: random choices typed field by
// field, kept only when validation accepts them.
TArchivoConfiguracion alAzar(std::mt19937& azar) {
    // Each text must be one that cambiarCampo accepts for its field, since a refusal is counted as
    // a test failure below and not as a draw to throw away. Accents and the space in "35 %" belong
    // to the texts.
    const std::vector<std::pair<const char*, std::vector<const char*>>> opciones = {
        {"ECodTamBloque", {"1", "2", "4", "8"}},
        {"ECodTamanio", {"64", "128", "512"}},
        {"CCodTipo", {"Mapeo directo", "Asociativa por conjuntos", "Asociativa total"}},
        {"CDatosTipo", {"Mapeo directo", "Asociativa por conjuntos", "Asociativa total"}},
        {"CDatosPolEscAcierto", {"Escritura directa", "Post escritura"}},
        {"CDatosPolEscFallo", {"Ubicación en escritura", "No ubicación en escritura"}},
        {"CL2PolReemplazo", {"LRU", "Aleatoria", "Pseudoaleatoria"}},
        {"EL2Tamanio", {"256", "1024", "4096"}},
        {"CPCC", {"0 %", "35 %", "100 %"}},
        {"CPL", {"5 %", "90 %"}},
        {"CRAMBus", {"Un bloque", "Medio bloque"}},
    };
    // Each attempt starts again from the start-up values, so nothing of a rejected draw leaks into
    // the next. The generator comes in by reference and keeps advancing, which is what makes the
    // next attempt, and the next call, differ.
    while (true) {
        TArchivoConfiguracion a;
        // Eight draws with repetition from eleven fields: a field may come up twice, and then the
        // later text stands. Going through cambiarCampo also moves the linked fields, so a block
        // size or a share stays in step with its partners.
        for (int paso = 0; paso < 8; ++paso) {
            const auto& [campo, textos] = opciones[azar() % opciones.size()];
            EXPECT_TRUE(cambiarCampo(a.configuracion, campo, textos[azar() % textos.size()]))
                << campo;
        }
        a.configuracion.seleccionar(azar() % 2 == 0 ? ModoGenerador::Azar
                                                    : ModoGenerador::Repeticiones);
        a.tamPalabra = azar() % 2 == 0 ? 2 : 4;
        // One to four million in whole millions, which fits in int32_t; the cast is needed because
        // the generator's arithmetic is unsigned and wider.
        a.frecuencia = static_cast<int32_t>(1000000 * (1 + azar() % 4));
        if (VerificarValores(a.configuracion, a.tamPalabra, a.frecuencia).empty()) return a;
    }
}

TEST(ArchivoConfiguracion, LaConfiguracionInicialSeEscribeConSusClavesEnOrden) {
    const std::string texto = escribirConfiguracion(TArchivoConfiguracion());
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the header. The result is 0 on a match and npos otherwise.
    EXPECT_EQ(texto.rfind("{\n  \"formato\": \"piramide-configuracion\",\n  \"version\": 1,\n"
                          "  \"tamPalabra\": 2,\n  \"frecuencia\": 1000000,\n"
                          "  \"generador\": \"RBAzar\",\n  \"campos\": {\n",
                          0),
              0u)
        << texto;
    // The file ends with a line break, which the byte comparisons further down rely on too.
    EXPECT_EQ(texto.back(), '\n');
    // The fields come in the pages' order, each with the text its box shows.
    size_t anterior = 0;
    const TConfiguracion inicial;
    for (const std::string& campo : TConfiguracion::nombres()) {
        // Key and value are searched as one piece, so a field written with another text is
        // reported as missing and not as out of order. Each search starts from the beginning of
        // the text; the comparison with the previous position is what proves the order.
        const size_t en = texto.find("\"" + campo + "\": \"" + inicial[campo] + "\"");
        ASSERT_NE(en, std::string::npos) << campo;
        EXPECT_GT(en, anterior) << campo;
        anterior = en;
    }
}

TEST(ArchivoConfiguracion, GuardarCargarYGuardarDaLosMismosBytes) {
    // The fixed seed gives the same configurations on each run, so a failure can be repeated. The
    // list holds two chosen cases and is filled up to 102, which makes 100 random ones.
    std::mt19937 azar(11);
    TArchivoConfiguracion descrita;
    // Title and description stay empty in the random cases, so this one alone covers them, with
    // quotes, a line break and accented letters that must survive the JSON escaping.
    descrita.titulo = "Conflictos";
    descrita.descripcion = "Una cache de \"mapeo directo\"\ncon dos líneas.";
    std::vector<TArchivoConfiguracion> casos = {TArchivoConfiguracion(), descrita};
    while (casos.size() < 102) casos.push_back(alAzar(azar));
    for (const TArchivoConfiguracion& original : casos) {
        const std::string texto = escribirConfiguracion(original);
        const TArchivoConfiguracion vuelta = leido(texto);
        // Value and bytes are compared separately: the first shows that reading lost nothing the
        // type compares, the second that writing depends on the value alone and gives one fixed
        // layout.
        EXPECT_EQ(vuelta, original) << texto;
        EXPECT_EQ(escribirConfiguracion(vuelta), texto);
    }
}

TEST(ArchivoConfiguracion, SeCargaComoSiSeEscribieraCampoPorCampo) {
    // Left out, a key keeps its start-up value; a block size sets all three, as in the pages,
    // and a share its partner.
    const TArchivoConfiguracion a = leido(
        R"({"formato": "piramide-configuracion", "version": 1,
            "campos": {"ECodTamBloque": "8", "CPCC": "30 %"}})");
    // The expected value is built with the same calls the pages' rules offer, so the test holds
    // reading to those rules without listing each linked field. The checks below then spell out
    // two of the links: block size 8 reaches the L2 cache, and 30 % for CPCC leaves 70 % for CPCD.
    TConfiguracion esperada;
    cambiarCampo(esperada, "ECodTamBloque", "8");
    cambiarCampo(esperada, "CPCC", "30 %");
    EXPECT_EQ(a.configuracion, esperada);
    EXPECT_EQ(a.configuracion["EL2TamBloque"], "8");
    EXPECT_EQ(a.configuracion["CPCD"], "70 %");
    EXPECT_EQ(a.tamPalabra, kTamPalabraInicial);
    EXPECT_EQ(a.frecuencia, kFrecuenciaInicial);
    EXPECT_EQ(a.configuracion.modo(), ModoGenerador::Azar);
    // Here "campos" itself is left out, which is allowed: only the format and version keys are
    // required.
    EXPECT_EQ(leido(R"({"formato": "piramide-configuracion", "version": 1,
                        "generador": "RBSecuenciales", "tamPalabra": 4})")
                  .configuracion.modo(),
              ModoGenerador::Secuenciales);
}

// A field the pages could not hold (a share that is no item of its list) comes back as it was
// written, and so does its partner: reading what a save wrote gives the same file.
TEST(ArchivoConfiguracion, LosCamposDadosConservanSuTextoAunqueNoConcuerden) {
    // The shares add up to 125 % and CPCD comes first on purpose. If each key were simply typed in
    // file order, CPCC at 35 % would turn CPCD into 65 %. Both texts must stay as given, as must
    // the block sizes 4 and 8, so a linked value is filled in only for a field the file leaves
    // out.
    const TArchivoConfiguracion a = leido(
        R"({"formato": "piramide-configuracion", "version": 1,
            "campos": {"ECodTamBloque": "4", "EDatosTamBloque": "8", "CPCD": "90 %",
                       "CPCC": "35 %"}})");
    EXPECT_EQ(a.configuracion["CPCC"], "35 %");
    EXPECT_EQ(a.configuracion["CPCD"], "90 %");
    EXPECT_EQ(a.configuracion["ECodTamBloque"], "4");
    EXPECT_EQ(a.configuracion["EDatosTamBloque"], "8");
    EXPECT_EQ(a.configuracion["EL2TamBloque"], "8");  // left out: typed after the data cache's
    const std::string escrito = escribirConfiguracion(a);
    // The comparison starts from the written text and not from the literal above, which leaves out
    // most keys and has another layout.
    EXPECT_EQ(escribirConfiguracion(leido(escrito)), escrito);
    // Reading accepts what validation refuses: the reader judges the form of the file, and
    // VerificarValores whether the values fit together.
    EXPECT_FALSE(VerificarValores(a.configuracion, 2, 1000000).empty());
}

// A list's text differing from an item only in case or accents is that item; an empty one is
// left for validation, as the code cache's write lists hold it.
TEST(ArchivoConfiguracion, UnaListaAdmiteMayusculasYTildesDistintas) {
    // What is stored is the item's own spelling, not the file's, so the rest of the program can
    // compare with the exact texts of the list.
    const TArchivoConfiguracion a = leido(
        R"({"formato": "piramide-configuracion", "version": 1,
            "campos": {"CL2Tipo": "ASOCIATIVA total", "CDatosPolEscFallo": "ubicacion EN escritura",
                       "CRAMTipo": "bus mas ANCHO", "CGRepeticion": "",
                       "CCodPolEscAcierto": ""}})");
    EXPECT_EQ(a.configuracion["CL2Tipo"], "Asociativa total");
    EXPECT_EQ(a.configuracion["CDatosPolEscFallo"], "Ubicación en escritura");
    EXPECT_EQ(a.configuracion["CRAMTipo"], "Bus más ancho");
    EXPECT_EQ(a.configuracion["CGRepeticion"], "");
    EXPECT_EQ(a.configuracion["CCodPolEscAcierto"], "");
}

// One bad file: nombre becomes the test's suffix, so it must be unique and use only letters,
// digits and underscores; texto is the whole file; mensaje is the whole expected message. The
// pointers refer to string literals, which outlive the tests.
struct CasoRechazo {
    const char* nombre;
    const char* texto;
    const char* mensaje;
};

// An empty fixture of its own gives these cases a suite name and carries the parameter type.
class ArchivoMalo : public testing::TestWithParam<CasoRechazo> {};

// The full message is compared, not a fragment, so any change of wording, accent or position in
// the reader must be made in the table too. The name passed in starts in lower case; messages that
// open with it show it capitalised, those starting with "En" keep it as given.
TEST_P(ArchivoMalo, SeRechazaNombrandoElArchivoYLaClave) {
    EXPECT_EQ(rechazo(GetParam().texto), GetParam().mensaje);
}

#define CABECERA "{\"formato\": \"piramide-configuracion\", \"version\": 1, "
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoMalo,
    testing::Values(
        CasoRechazo{"no_es_json",
                    "{\n  \"formato\": \"piramide-configuracion\",\n  \"version\" 1\n}",
                    "El archivo \"clase.json\" no es JSON válido (línea 3, columna 13)"},
        CasoRechazo{"vacio", "",
                    "El archivo \"clase.json\" no es JSON válido (línea 1, columna 1)"},
        CasoRechazo{"numero_enorme", "{\"version\": 1e999}",
                    "El archivo \"clase.json\" no es JSON válido (tiene un número fuera de "
                    "rango)"},
        CasoRechazo{"no_es_objeto", "[1, 2]",
                    "El archivo \"clase.json\" no es una configuración de Pirámide"},
        CasoRechazo{"otro_formato", R"({"formato": "otra-cosa", "version": 1})",
                    "El archivo \"clase.json\" no es una configuración de Pirámide (falta "
                    "\"formato\": \"piramide-configuracion\")"},
        CasoRechazo{"sin_version", R"({"formato": "piramide-configuracion"})",
                    "En el archivo \"clase.json\" falta la clave \"version\""},
        CasoRechazo{"version_nueva", R"({"formato": "piramide-configuracion", "version": 2})",
                    "El archivo \"clase.json\" es de la versión 2 del formato, y este programa "
                    "lee hasta la versión 1"},
        CasoRechazo{"version_texto", R"({"formato": "piramide-configuracion", "version": "1"})",
                    "En el archivo \"clase.json\", la clave \"version\" debe ser un número entero "
                    "positivo"},
        CasoRechazo{"clave_desconocida", CABECERA "\"colores\": 3}",
                    "El archivo \"clase.json\" tiene una clave desconocida: \"colores\""},
        CasoRechazo{"campo_desconocido", CABECERA "\"campos\": {\"EFoo\": \"1\"}}",
                    "El archivo \"clase.json\" tiene un campo desconocido: \"EFoo\""},
        CasoRechazo{"campo_numero", CABECERA "\"campos\": {\"ECodTamanio\": 128}}",
                    "En el archivo \"clase.json\", la clave \"campos.ECodTamanio\" debe ser un "
                    "texto"},
        CasoRechazo{"lista_mal_escrita", CABECERA "\"campos\": {\"CL2Tipo\": \"Asociativa\"}}",
                    "En el archivo \"clase.json\", la clave \"campos.CL2Tipo\" debe ser una de "
                    "sus opciones (\"Mapeo directo\", \"Asociativa por conjuntos\" o "
                    "\"Asociativa total\"), no \"Asociativa\""},
        CasoRechazo{"porcentaje_no_es_item", CABECERA "\"campos\": {\"CPCC\": \" 35%\"}}",
                    "En el archivo \"clase.json\", la clave \"campos.CPCC\" debe ser una de sus "
                    "opciones (\"0 %\", \"5 %\", \"10 %\", \"15 %\", \"20 %\", \"25 %\", "
                    "\"30 %\", \"35 %\", \"40 %\", \"45 %\", \"50 %\", \"55 %\", \"60 %\", "
                    "\"65 %\", \"70 %\", \"75 %\", \"80 %\", \"85 %\", \"90 %\", \"95 %\" o "
                    "\"100 %\"), no \" 35%\""},
        CasoRechazo{"campos_lista", CABECERA "\"campos\": [1]}",
                    "En el archivo \"clase.json\", la clave \"campos\" debe ser un objeto con un "
                    "texto por campo"},
        CasoRechazo{"titulo_numero", CABECERA "\"titulo\": 1}",
                    "En el archivo \"clase.json\", la clave \"titulo\" debe ser un texto"},
        CasoRechazo{"palabra_texto", CABECERA "\"tamPalabra\": \"2\"}",
                    "En el archivo \"clase.json\", la clave \"tamPalabra\" debe ser un número "
                    "entero entre 0 y 2147483647"},
        CasoRechazo{"frecuencia_enorme", CABECERA "\"frecuencia\": 99999999999}",
                    "En el archivo \"clase.json\", la clave \"frecuencia\" debe ser un número "
                    "entero entre 0 y 2147483647"},
        CasoRechazo{"frecuencia_negativa", CABECERA "\"frecuencia\": -1}",
                    "En el archivo \"clase.json\", la clave \"frecuencia\" debe ser un número "
                    "entero entre 0 y 2147483647"},
        CasoRechazo{"generador_desconocido", CABECERA "\"generador\": \"RBOtro\"}",
                    "En el archivo \"clase.json\", la clave \"generador\" debe ser uno de los "
                    "textos \"RBAzar\", \"RBArchivo\", \"RBSecuenciales\" o \"RBRepeticiones\""},
        CasoRechazo{"clave_repetida", CABECERA "\n\"tamPalabra\": 2,\n\"tamPalabra\": 4}",
                    "En el archivo \"clase.json\", la clave \"tamPalabra\" está repetida "
                    "(línea 3)"},
        CasoRechazo{"campo_repetido",
                    CABECERA "\"campos\": {\"CPCC\": \"35 %\",\n  \"CPCC\": \"40 %\"}}",
                    "En el archivo \"clase.json\", la clave \"CPCC\" está repetida (línea 2)"}),
    [](const auto& info) { return std::string(info.param.nombre); });
#undef CABECERA

// Objects and lists nest at most 100 levels, the top object included: the parser refuses the
// 101st where it opens, before anything is copied; a file 100 levels deep reaches the reader.
TEST(ArchivoConfiguracion, AnidarMasDeCienNivelesSeRechaza) {
    const std::string cabecera =
        "{\"formato\": \"piramide-configuracion\", \"version\": 1, \"titulo\": ";
    // Puts n nested lists as the title, inside the top object, so the depth reached is n + 1.
    const auto listas = [&](size_t n) {
        return cabecera + std::string(n, '[') + std::string(n, ']') + "}";
    };
    // 99 lists and the object make exactly 100 levels: the parser lets them through, and the
    // refusal comes from the later check that a title is text.
    EXPECT_EQ(rechazo(listas(99)),
              "En el archivo \"clase.json\", la clave \"titulo\" debe ser un texto");
    // The 100th bracket opens level 101. It is the 100th character after the header, hence the
    // column.
    EXPECT_EQ(rechazo(listas(100)),
              "El archivo \"clase.json\" tiene más de 100 niveles de objetos y listas anidados "
              "(línea 1, columna " +
                  std::to_string(cabecera.size() + 100) + ")");
    // Same message and same column for a far deeper text, which shows that parsing stops at the
    // limit and its cost in stack does not grow with the file.
    EXPECT_EQ(rechazo(listas(300000)), rechazo(listas(100)));

    std::string campos = "{\"formato\": \"piramide-configuracion\", \"version\": 1,\n\"campos\": ";
    for (int i = 0; i < 100000; ++i) campos += "{\"a\": ";
    campos += "1" + std::string(100000, '}') + "}";
    EXPECT_EQ(rechazo(campos),
              "El archivo \"clase.json\" tiene más de 100 niveles de objetos y listas anidados "
              "(línea 2, columna 605)");
}

TEST_F(Carpeta, GuardarYCargarUnArchivo) {
    const fs::path ruta = carpeta_ / "clase.json";
    TArchivoConfiguracion a;
    cambiarCampo(a.configuracion, "EL2Tamanio", "2048");
    // A save returns no value on success and a message on failure. The check is fatal because the
    // lines below read the file it should have made.
    ASSERT_EQ(guardarConfiguracion(ruta.string(), a), std::nullopt);
    EXPECT_EQ(leerTodo(ruta), escribirConfiguracion(a));
    const auto cargada = cargarConfiguracion(ruta.string());
    // Must be fatal: std::get in the next line throws if the load gave a message.
    ASSERT_TRUE(std::holds_alternative<TArchivoConfiguracion>(cargada));
    EXPECT_EQ(std::get<TArchivoConfiguracion>(cargada), a);
    // Only the file itself is left in the folder: no temporary one beside it.
    EXPECT_EQ(archivos(), 1);
}

TEST_F(Carpeta, UnGuardadoFallidoDejaElArchivoAnterior) {
    const fs::path ruta = carpeta_ / "clase.json";
    ASSERT_EQ(guardarConfiguracion(ruta.string(), TArchivoConfiguracion()), std::nullopt);
    const std::string antes = leerTodo(ruta);
    TArchivoConfiguracion otra;
    // The second configuration differs from the saved one, so a replaced file would show up in the
    // comparison with the earlier bytes.
    otra.tamPalabra = 4;
    std::optional<std::string> error;
    {
        // The limit lasts as long as this object, so the inner block keeps it to the save alone.
        // The text to write is longer than 100 bytes, so the write has to stop partway. The error
        // is declared outside the block to be checked once the limit is gone.
        const prueba::LimiteDeArchivo limite(100);
        error = guardarConfiguracion(ruta.string(), otra);
    }
    EXPECT_EQ(error, "No se pudo guardar el archivo \"" + ruta.string() +
                         "\": el archivo es demasiado grande");
    // The old bytes are intact and the count of one shows that the half-written attempt was
    // removed as well.
    EXPECT_EQ(leerTodo(ruta), antes);
    EXPECT_EQ(archivos(), 1);
}

TEST_F(Carpeta, NoSeGuardaEnUnaCarpetaNiDondeNoHayCarpeta) {
    EXPECT_EQ(guardarConfiguracion(carpeta_.string(), TArchivoConfiguracion()),
              "No se pudo guardar el archivo \"" + carpeta_.string() + "\": es una carpeta");
    // The folder "no" is never created: a save does not make missing folders, it reports them.
    const fs::path sinCarpeta = carpeta_ / "no" / "clase.json";
    EXPECT_EQ(
        guardarConfiguracion(sinCarpeta.string(), TArchivoConfiguracion()),
        "No se pudo guardar el archivo \"" + sinCarpeta.string() + "\": la carpeta no existe");
}

TEST_F(Carpeta, CargarRechazaLoQueNoPuedeSerUnaConfiguracion) {
    const fs::path falta = carpeta_ / "falta.json";
    EXPECT_EQ(std::get<std::string>(cargarConfiguracion(falta.string())),
              "No se puede abrir el archivo \"" + falta.string() + "\"");
    const fs::path grande = carpeta_ / "grande.json";
    // One byte over the limit. The unnamed stream is destroyed at the end of this statement, so
    // the file is flushed and closed before it is loaded. Spaces alone are not JSON either, so
    // getting the size message shows that the size is judged before the content.
    std::ofstream(grande) << std::string(kTamanioMaximoConfiguracion + 1, ' ');
    EXPECT_EQ(
        std::get<std::string>(cargarConfiguracion(grande.string())),
        "El archivo \"" + grande.string() + "\" es demasiado grande para ser una configuración");
}

// Every example reads, says what it teaches, can be built, and is written as a save would write
// it, so an edited example that drifts from the format is caught here.
TEST(Ejemplos, CadaEjemploSeLeeSeVerificaYEstaEscritoComoSeGuarda) {
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_GE(ejemplosConfiguracion().size(), 6u);
    EXPECT_EQ(ejemplosConfiguracion().front().nombre, "01-inicial");
    for (const TEjemplo& e : ejemplosConfiguracion()) {
        // Adds the example's name to each failure inside the loop, where the checks themselves do
        // not mention it.
        SCOPED_TRACE(std::string(e.nombre));
        const auto a = ejemploConfiguracion(e.nombre);
        // A fatal failure leaves the whole test, so the examples after a broken one are not
        // checked in that run.
        ASSERT_TRUE(a.has_value());
        EXPECT_FALSE(a->titulo.empty());
        // The size is in bytes, so an accented letter counts as two in UTF-8.
        EXPECT_GT(a->descripcion.size(), 80u);
        EXPECT_EQ(VerificarValores(a->configuracion, a->tamPalabra, a->frecuencia),
                  std::vector<std::string>{});
        // e.texto is the example as stored; after editing one by hand it must keep the writer's
        // key order, spacing and final line break.
        EXPECT_EQ(escribirConfiguracion(*a), e.texto);
    }
    const auto inicial = ejemploConfiguracion("01-inicial");
    EXPECT_EQ(inicial->configuracion, TConfiguracion());
    EXPECT_EQ(inicial->tamPalabra, kTamPalabraInicial);
    EXPECT_FALSE(ejemploConfiguracion("no-existe").has_value());
}

}  // namespace
}  // namespace piramide
