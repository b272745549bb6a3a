// Exercise files: what a file gives, what a written one reads back as, and the refusal of a
// tampered or malformed file with a message naming the file and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>

#include "Armado.h"
#include "ejercicio/Clave.h"
#include "ejercicio/Ejercicio.h"

namespace piramide {
namespace {

// Takes exercise texts through leerEjercicioTexto, which returns a variant: the exercise, or a
// message in Spanish saying why it was refused. The first tests look at the fields read, their
// defaults and the question filters, and some go on to claveEjercicio to see which questions and
// answers come out. A table of malformed files then compares the refusals, nearly all of them word
// for word, and the last test goes through the file system. This name is passed as the source of
// the text, and the refusals quote it, capitalized when it starts the sentence.
const std::string kNombre = "el archivo \"clase.json\"";

// Builds a valid exercise with a single read of address 8 and adds the given top-level members at
// its end. The comma goes in only when there is something to add, since JSON allows no trailing
// comma. Having exactly one request matters to the cases that expect "los pedidos van del 1 al 1".
std::string conPedidos(const std::string& resto) {
    return R"({"formato": "piramide-ejercicio", "version": 1, "configuracion": {},
               "pedidos": [{"tipo": "lectura", "direccion": 8}])" +
           (resto.empty() ? "" : ", " + resto) + "}";
}

TEST(Ejercicio, LeeTodoLoQueDaElArchivo) {
    auto r = leerEjercicioTexto(R"({"formato": "piramide-ejercicio", "version": 1,
        "titulo": "Mapeo directo", "instrucciones": "Responda antes de procesar.",
        "configuracion": {"tamPalabra": 4, "campos": {"CDatosTipo": "Asociativa total"}},
        "pedidos": [{"tipo": "instruccion", "direccion": 3}, {"tipo": "escritura", "direccion": 9}],
        "semilla": 11, "preguntas": ["acierto", "ciclos"], "verContenido": false})",
                                kNombre);
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the message. On success it is not evaluated, so it cannot throw.
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(r)) << std::get<std::string>(r);
    const TEjercicio& e = std::get<TEjercicio>(r);
    EXPECT_EQ(e.titulo, "Mapeo directo");
    EXPECT_EQ(e.instrucciones, "Responda antes de procesar.");
    EXPECT_EQ(e.configuracion.tamPalabra, 4);
    EXPECT_EQ(e.configuracion.configuracion["CDatosTipo"], "Asociativa total");
    ASSERT_EQ(e.pedidos.size(), 2u);
    // Request types are stored as numbers: "instruccion" reads as 1 and "escritura" as 3.
    EXPECT_EQ(e.pedidos[0].tipo, 1);
    EXPECT_EQ(e.pedidos[1].tipo, 3);
    EXPECT_EQ(e.pedidos[1].direccion, 9);
    EXPECT_EQ(e.semilla, 11u);
    // The flags follow the order in which the refusals list the kinds: acierto, ubicacion,
    // victima, escritura, ciclos, tiempoMedio. Asking for "acierto" and "ciclos" therefore sets
    // the first and the fifth.
    EXPECT_EQ(e.preguntas.tipos, (TTiposPregunta{true, false, false, false, true, false}));
    // A plain list chooses kinds only, so the levels stay unrestricted and no request has a filter
    // of its own.
    EXPECT_TRUE(e.preguntas.niveles.todos());
    EXPECT_TRUE(e.preguntas.porPedido.empty());
    EXPECT_FALSE(e.verContenido);
    EXPECT_EQ(e.cantidadPedidos(), 2);
}

TEST(Ejercicio, SinPreguntasPideTodasMenosElTiempoMedio) {
    auto r = leerEjercicioTexto(conPedidos(""), kNombre);
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(r));
    // Leaving the member out has to equal a default-constructed value, so the defaults live in the
    // type and the reader adds nothing to them.
    EXPECT_EQ(std::get<TEjercicio>(r).preguntas, TPreguntasEjercicio{});
    EXPECT_TRUE(std::get<TEjercicio>(r).verContenido);
}

TEST(Ejercicio, LasPreguntasSeEligenPorNivelYPorPedido) {
    auto r = leerEjercicioTexto(conPedidos(R"("preguntas": {"niveles": ["Cache Datos"],
        "tipos": ["acierto", "victima"],
        "pedidos": {"1": {"niveles": ["Cache L2", "RAM"]}}})"),
                                kNombre);
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(r)) << std::get<std::string>(r);
    const TPreguntasEjercicio& p = std::get<TEjercicio>(r).preguntas;
    // Request numbers start at 1, as in the file. Request 1 replaces only the levels, so its kinds
    // still come from the general filter, while its own level list replaces the general one
    // instead of adding to it: Cache Datos is no longer asked.
    const TFiltroPreguntas primero = p.delPedido(1);
    EXPECT_EQ(primero.tipos, (TTiposPregunta{true, false, true, false, false, false}));
    EXPECT_FALSE(primero.niveles.pide(Nivel::CacheDatos));
    EXPECT_TRUE(primero.niveles.pide(Nivel::CacheL2));
    EXPECT_TRUE(primero.niveles.pide(Nivel::RAM));
    // The file has just one request, yet asking for number 2 works: a number without an entry gets
    // the general filter.
    const TFiltroPreguntas segundo = p.delPedido(2);  // no change of its own
    EXPECT_EQ(segundo.tipos, primero.tipos);
    EXPECT_TRUE(segundo.niveles.pide(Nivel::CacheDatos));
    EXPECT_FALSE(segundo.niveles.pide(Nivel::CacheL2));
    EXPECT_FALSE(segundo.niveles.pide(Nivel::CacheCodigo));
}

// The questions each request of a played exercise gets follow the kinds and levels the file
// gives it.
TEST(Ejercicio, LaClavePreguntaLoQueElArchivoElige) {
    // The general filter asks three kinds about the data cache. Request 2 changes just the levels
    // and request 3 just the kinds, so each inherits the other half: request 2 still asks
    // "acierto", "ubicacion" and "victima", now about L2 and RAM.
    const TEjercicio e = prueba::ejercicio(
        "", R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 9000},
               {"tipo": "instruccion", "direccion": 1000})",
        R"("preguntas": {"tipos": ["acierto", "ubicacion", "victima"], "niveles": ["Cache Datos"],
            "pedidos": {"2": {"niveles": ["Cache L2", "RAM"]}, "3": {"tipos": ["ciclos"]}}})");
    const auto clave = claveEjercicio(e);
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave));
    const auto& pedidos = std::get<std::vector<TPedidoClave>>(clave);
    ASSERT_EQ(pedidos.size(), 3u);
    // Collects the question keys of one request in order, so comparing whole vectors catches a
    // missing, extra or misplaced question.
    const auto claves = [&](size_t i) {
        std::vector<std::string> k;
        for (const TPregunta& p : pedidos[i].preguntas) k.push_back(p.clave);
        return k;
    };
    // Cold misses into empty lines and frames: no victim anywhere.
    EXPECT_EQ(claves(0), (std::vector<std::string>{"CacheDatos.acierto", "CacheDatos.linea"}));
    // "ubicacion" becomes one question for a cache, its line, but two for RAM, the page and the
    // frame. "victima" was asked as well and yields nothing here.
    EXPECT_EQ(claves(1), (std::vector<std::string>{"CacheL2.acierto", "CacheL2.linea",
                                                   "RAM.acierto", "RAM.pagina", "RAM.marco"}));
    // A code request under a data-cache filter keeps only its own questions of the request.
    EXPECT_EQ(claves(2), (std::vector<std::string>{"pedido.ciclos"}));
}

TEST(Ejercicio, EscritoSeLeeIgual) {
    const std::string lista = R"("preguntas": ["victima", "tiempoMedio"])";
    // This filter has an entry for request 2, and a number beyond the last request is refused.
    // That is why it is paired below with the generator of 7 requests and not with the list of
    // one.
    const std::string objeto = R"("preguntas": {"tipos": ["acierto"], "niveles": ["RAM"],
        "pedidos": {"1": {"niveles": ["Cache Código", "Cache L2"]}, "2": {"tipos": ["ciclos"]}}})";
    // Covers both ways of giving requests and both forms of "preguntas". With a list the seed is a
    // top-level member, while the generator carries its own seed inside its object.
    for (const auto& [pedidos, preguntas] :
         {std::pair{
              std::string(R"("pedidos": [{"tipo": "lectura", "direccion": 8}], "semilla": 5)"),
              lista},
          std::pair{std::string(R"("generador": {"semilla": 3, "cantidad": 7})"), lista},
          std::pair{std::string(R"("generador": {"semilla": 3, "cantidad": 7})"), objeto}}) {
        auto r = leerEjercicioTexto(R"({"formato": "piramide-ejercicio", "version": 1,
            "titulo": "T", "configuracion": {"generador": "RBSecuenciales"}, )" +
                                        pedidos + ", " + preguntas + "}",
                                    kNombre);
        ASSERT_TRUE(std::holds_alternative<TEjercicio>(r)) << std::get<std::string>(r);
        const TEjercicio& e = std::get<TEjercicio>(r);
        // Compares the exercises and not the texts, so the writer is free to choose its layout and
        // member order as long as nothing is lost on reading back.
        auto otra = leerEjercicioTexto(escribirEjercicio(e), kNombre);
        ASSERT_TRUE(std::holds_alternative<TEjercicio>(otra)) << std::get<std::string>(otra);
        EXPECT_EQ(std::get<TEjercicio>(otra), e);
    }
}

TEST(Ejercicio, ElGeneradorDaSiempreLosMismosPedidos) {
    const std::string texto = R"({"formato": "piramide-ejercicio", "version": 1,
        "configuracion": {"generador": "RBAzar"}, "generador": {"semilla": 42, "cantidad": 8}})";
    auto r = leerEjercicioTexto(texto, kNombre);
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(r)) << std::get<std::string>(r);
    // Computes the key twice from the same exercise. The second run must not continue the random
    // sequence where the first one left it, or the addresses would differ.
    const auto a = claveEjercicio(std::get<TEjercicio>(r));
    const auto b = claveEjercicio(std::get<TEjercicio>(r));
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(a));
    const auto& pa = std::get<std::vector<TPedidoClave>>(a);
    const auto& pb = std::get<std::vector<TPedidoClave>>(b);
    ASSERT_EQ(pa.size(), 8u);
    bool distintas = false;
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].pedido.direccion, pb[i].pedido.direccion);
        EXPECT_EQ(pa[i].pedido.tipo, pb[i].pedido.tipo);
        // Compares each address with the first one. Without this, a generator that kept repeating
        // one address would satisfy the equality checks above.
        distintas |= pa[i].pedido.direccion != pa[0].pedido.direccion;
    }
    EXPECT_TRUE(distintas);
}

// A random policy's victim is the one the simulator drew after the exercise's seed: the same
// on every run, and said to be drawn.
TEST(Ejercicio, LaVictimaAlAzarLaEligeElSimulador) {
    // The three reads compete for the same set of two ways: the first two fill it, and the third
    // has to evict one of them. The victim question therefore belongs to the last request, and the
    // random policy decides its answer.
    const TEjercicio e = prueba::ejercicio(
        R"("CDatosTipo": "Asociativa por conjuntos", "EDatosVias": "2",
           "CDatosPolReemplazo": "Aleatoria")",
        R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 128},
           {"tipo": "lectura", "direccion": 256})",
        R"("semilla": 9)");
    const auto a = claveEjercicio(e);
    const auto b = claveEjercicio(e);
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(a));
    const TPedidoClave& ultimo = std::get<std::vector<TPedidoClave>>(a).back();
    const TPedidoClave& otro = std::get<std::vector<TPedidoClave>>(b).back();
    // Starts at the number of questions, an index no question has, so "not found" can be told
    // apart from a real position. The assertion after the loop stops the test before that value is
    // used as an index.
    size_t victima = ultimo.preguntas.size();
    for (size_t i = 0; i < ultimo.preguntas.size(); ++i) {
        if (ultimo.preguntas[i].clave == "CacheDatos.victima") victima = i;
    }
    ASSERT_LT(victima, ultimo.preguntas.size());
    const std::string& sale = ultimo.respuestas[victima].correcta;
    // Either block may be drawn, so the test accepts both and does not depend on the random
    // sequence. What is fixed is that the second run, which starts from the same seed, gives the
    // same one.
    EXPECT_TRUE(sale == "0" || sale == "16") << sale;
    EXPECT_EQ(otro.respuestas[victima].correcta, sale);
    // The explanation must say that the choice was random, since a student cannot work it out from
    // the earlier requests.
    EXPECT_NE(ultimo.respuestas[victima].explicacion.find("eligió el simulador al azar"),
              std::string::npos)
        << ultimo.respuestas[victima].explicacion;
}

struct CasoArchivoMalo {
    // Becomes the test's name through the function at the end of the instantiation, so it must be
    // unique and hold only letters, digits and underscores, as GoogleTest requires.
    const char* nombre;
    std::string texto;
    std::string mensaje;  // the whole message, or its start when it ends with "..."
};

class ArchivoMalo : public testing::TestWithParam<CasoArchivoMalo> {};

// Passes each text to the reader and expects the message alternative. A malformed file that is
// accepted stops the test at the first assertion, before the message is fetched.
TEST_P(ArchivoMalo, SeRechazaDiciendoQueTieneDeMalo) {
    auto r = leerEjercicioTexto(GetParam().texto, kNombre);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    const std::string& mensaje = std::get<std::string>(r);
    const std::string& esperado = GetParam().mensaje;
    // Only a final "..." asks for a prefix comparison. Those three characters are dropped from the
    // expected text, and the message is cut to the same length; a shorter message simply compares
    // unequal. An ellipsis in the middle, as in the case of 400000 elements, is compared
    // literally.
    if (esperado.ends_with("...")) {
        EXPECT_EQ(mensaje.substr(0, esperado.size() - 3), esperado.substr(0, esperado.size() - 3));
    } else {
        EXPECT_EQ(mensaje, esperado);
    }
}

// Ends in a comma, so each case must add at least one member and the closing brace. It has no line
// break, which keeps the line and column numbers in the expected messages easy to derive.
const std::string kCabecera = R"({"formato": "piramide-ejercicio", "version": 1, )";

// n times the text, then the end.
std::string veces(const std::string& texto, size_t n, const std::string& fin = "") {
    std::string r;
    // Sizes the buffer once, since the largest cases append hundreds of thousands of pieces.
    r.reserve(texto.size() * n + fin.size());
    for (size_t i = 0; i < n; ++i) r += texto;
    return r + fin;
}

// The refusal of a file whose level 101 opens at that column of the first line.
std::string anidado(size_t columna) {
    // The column counts from 1, and the outermost object is level 1. A value placed right after a
    // prefix of n characters opens level 2 at column n + 1, so level 101 opens 99 nested values
    // later. Each "[" takes one character, giving n + 1 + 99. Each {"a": with its space takes six,
    // giving n + 1 + 6 * 99, that is n + 595.
    return "El archivo \"clase.json\" tiene más de 100 niveles de objetos y listas anidados "
           "(línea 1, columna " +
           std::to_string(columna) + ")";
}

// Within the size limit, a "configuracion" 100000 objects deep or "preguntas" 300000 lists deep;
// the refusal comes before any copy of the nested values.
const std::string kAntesDeConfiguracion = kCabecera + R"("configuracion": )";
const std::string kAntesDePreguntas =
    kCabecera + R"("configuracion": {}, "pedidos": [{"tipo": "lectura", "direccion": 8}], )" +
    R"("preguntas": )";

// Some expected values come from the text itself. In no_es_json the second line has two spaces, a
// quoted word up to column 22 and a comma at 23, so the stray comma is at 24. A repeated key is
// reported at the line of its second appearance. An offending value is quoted up to 80 characters:
// "[", 39 times "1," and a "1", then "...". Some texts have two faults and fix which is reported
// first: an empty "pedidos" beside "generador" is refused for having both, and excessive nesting
// wins over an empty list.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoMalo,
    testing::Values(
        CasoArchivoMalo{"no_es_json", "{\"formato\": \n  \"piramide-ejercicio\",,}",
                        "El archivo \"clase.json\" no es JSON válido (línea 2, columna 24)"},
        CasoArchivoMalo{"otro_formato", R"({"formato": "piramide-configuracion", "version": 1})",
                        "El archivo \"clase.json\" no es un ejercicio de Pirámide (falta "
                        "\"formato\": \"piramide-ejercicio\")"},
        CasoArchivoMalo{"version_nueva", R"({"formato": "piramide-ejercicio", "version": 2})",
                        "El archivo \"clase.json\" es de la versión 2 del formato, y este "
                        "programa lee hasta la versión 1"},
        CasoArchivoMalo{"con_respuestas", conPedidos(R"("respuestas": ["fallo"])"),
                        "El archivo \"clase.json\" tiene una clave desconocida: \"respuestas\" "
                        "(un ejercicio no lleva respuestas: las calcula el simulador)"},
        CasoArchivoMalo{"respuesta_en_un_pedido", kCabecera + R"("configuracion": {}, "pedidos": [
                            {"tipo": "lectura", "direccion": 8, "acierto": false}]})",
                        "El archivo \"clase.json\" tiene en pedidos[1] una clave desconocida: "
                        "\"acierto\" (un ejercicio no lleva respuestas: las calcula el "
                        "simulador)"},
        CasoArchivoMalo{"sin_configuracion",
                        kCabecera + R"("pedidos": [{"tipo": "lectura", "direccion": 8}]})",
                        "En el archivo \"clase.json\" falta la clave \"configuracion\""},
        CasoArchivoMalo{"campo_desconocido",
                        kCabecera + R"("configuracion": {"campos": {"EDatosTamanyo": "64"}},
                            "pedidos": [{"tipo": "lectura", "direccion": 8}]})",
                        "La configuración del archivo \"clase.json\" tiene un campo desconocido: "
                        "\"EDatosTamanyo\""},
        CasoArchivoMalo{"configuracion_que_no_se_arma",
                        kCabecera + R"("configuracion": {"campos": {"EDatosTamanio": "100"}},
                            "pedidos": [{"tipo": "lectura", "direccion": 8}]})",
                        "La configuración del archivo \"clase.json\" no se puede armar:\n..."},
        CasoArchivoMalo{"sin_pedidos", kCabecera + R"("configuracion": {}})",
                        "El archivo \"clase.json\" no tiene pedidos: falta \"pedidos\" o "
                        "\"generador\""},
        CasoArchivoMalo{"lista_vacia", kCabecera + R"("configuracion": {}, "pedidos": []})",
                        "El archivo \"clase.json\" no tiene pedidos: la lista \"pedidos\" está "
                        "vacía"},
        CasoArchivoMalo{"lista_y_generador", kCabecera + R"("configuracion": {}, "pedidos": [],
                            "generador": {"semilla": 1, "cantidad": 2}})",
                        "El archivo \"clase.json\" tiene \"pedidos\" y \"generador\": los "
                        "pedidos se dan de una sola forma"},
        CasoArchivoMalo{"tipo_de_pedido", kCabecera + R"("configuracion": {}, "pedidos": [
                            {"tipo": "lectura", "direccion": 8}, {"tipo": "leer", "direccion": 8}]})",
                        "En el archivo \"clase.json\", la clave \"pedidos[2].tipo\" debe ser "
                        "\"lectura\", \"escritura\" o \"instruccion\""},
        CasoArchivoMalo{"direccion_negativa", kCabecera + R"("configuracion": {}, "pedidos": [
                            {"tipo": "lectura", "direccion": -1}]})",
                        "En el archivo \"clase.json\", la clave \"pedidos[1].direccion\" debe "
                        "ser un número entero no negativo"},
        CasoArchivoMalo{"direccion_fuera_de_rango", kCabecera + R"("configuracion": {}, "pedidos": [
                            {"tipo": "lectura", "direccion": 999999999}]})",
                        "En el archivo \"clase.json\", pedidos[1]: la dirección 999999999 está "
                        "fuera de rango (33554432 palabras)"},
        CasoArchivoMalo{"pregunta_desconocida", conPedidos(R"("preguntas": ["acierto", "tag"])"),
                        "El archivo \"clase.json\" pide una clase de pregunta desconocida: "
                        "\"tag\" (son \"acierto\", \"ubicacion\", \"victima\", \"escritura\", "
                        "\"ciclos\" y \"tiempoMedio\")"},
        CasoArchivoMalo{"preguntas_texto", conPedidos(R"("preguntas": "acierto")"),
                        "En el archivo \"clase.json\", la clave \"preguntas\" debe ser una "
                        "lista no vacía de clases de pregunta, o un objeto con \"tipos\", "
                        "\"niveles\" o \"pedidos\""},
        CasoArchivoMalo{"preguntas_lista_vacia", conPedidos(R"("preguntas": [])"),
                        "En el archivo \"clase.json\", la clave \"preguntas\" debe ser una "
                        "lista no vacía de clases de pregunta"},
        CasoArchivoMalo{"preguntas_clave_desconocida",
                        conPedidos(R"("preguntas": {"nivel": ["RAM"]})"),
                        "El archivo \"clase.json\" tiene en \"preguntas\" una clave "
                        "desconocida: \"nivel\" (son \"tipos\", \"niveles\" y \"pedidos\")"},
        CasoArchivoMalo{"tipos_vacios", conPedidos(R"("preguntas": {"tipos": []})"),
                        "En el archivo \"clase.json\", la clave \"preguntas.tipos\" debe ser "
                        "una lista no vacía de clases de pregunta"},
        CasoArchivoMalo{"nivel_desconocido", conPedidos(R"("preguntas": {"niveles": ["L1"]})"),
                        "El archivo \"clase.json\" pide en \"preguntas.niveles\" un nivel "
                        "desconocido: \"L1\" (son \"Cache Código\", \"Cache Datos\", "
                        "\"Cache L2\" y \"RAM\")"},
        CasoArchivoMalo{"el_disco_no_tiene_preguntas",
                        conPedidos(R"("preguntas": {"niveles": ["RAM", "Disco"]})"),
                        "El archivo \"clase.json\" pide en \"preguntas.niveles\" un nivel "
                        "desconocido: \"Disco\" (son \"Cache Código\", \"Cache Datos\", "
                        "\"Cache L2\" y \"RAM\")"},
        CasoArchivoMalo{"nivel_numero", conPedidos(R"("preguntas": {"niveles": [2]})"),
                        "El archivo \"clase.json\" pide en \"preguntas.niveles\" un nivel "
                        "desconocido: 2 (son \"Cache Código\", \"Cache Datos\", "
                        "\"Cache L2\" y \"RAM\")"},
        CasoArchivoMalo{"niveles_vacios", conPedidos(R"("preguntas": {"niveles": []})"),
                        "En el archivo \"clase.json\", la clave \"preguntas.niveles\" debe "
                        "ser una lista no vacía de niveles"},
        CasoArchivoMalo{"niveles_texto", conPedidos(R"("preguntas": {"niveles": "RAM"})"),
                        "En el archivo \"clase.json\", la clave \"preguntas.niveles\" debe "
                        "ser una lista no vacía de niveles"},
        CasoArchivoMalo{"pedidos_lista", conPedidos(R"("preguntas": {"pedidos": [1]})"),
                        "En el archivo \"clase.json\", la clave \"preguntas.pedidos\" debe "
                        "ser un objeto con los números de pedido, desde 1: {\"3\": {\"tipos\": "
                        "[...], \"niveles\": [...]}}"},
        CasoArchivoMalo{"pedido_fuera_de_rango",
                        conPedidos(R"("preguntas": {"pedidos": {"2": {"tipos": ["acierto"]}}})"),
                        "El archivo \"clase.json\" tiene en \"preguntas.pedidos\" la clave "
                        "\"2\", que no es un pedido del ejercicio: los pedidos van del 1 al 1"},
        CasoArchivoMalo{"pedido_cero", conPedidos(R"("preguntas": {"pedidos": {"0": {}}})"),
                        "El archivo \"clase.json\" tiene en \"preguntas.pedidos\" la clave "
                        "\"0\", que no es un pedido del ejercicio: los pedidos van del 1 al 1"},
        CasoArchivoMalo{"pedido_que_no_es_numero",
                        conPedidos(R"("preguntas": {"pedidos": {"primero": {}}})"),
                        "El archivo \"clase.json\" tiene en \"preguntas.pedidos\" la clave "
                        "\"primero\", que no es un pedido del ejercicio: los pedidos van del 1 "
                        "al 1"},
        CasoArchivoMalo{"pedido_con_una_lista",
                        conPedidos(R"("preguntas": {"pedidos": {"1": ["acierto"]}})"),
                        "En el archivo \"clase.json\", la clave \"preguntas.pedidos.1\" debe "
                        "ser un objeto con \"tipos\" o \"niveles\""},
        CasoArchivoMalo{"pedido_con_clave_desconocida",
                        conPedidos(R"("preguntas": {"pedidos": {"1": {"pedidos": {}}}})"),
                        "El archivo \"clase.json\" tiene en \"preguntas.pedidos.1\" una clave "
                        "desconocida: \"pedidos\" (son \"tipos\" y \"niveles\")"},
        CasoArchivoMalo{"pedido_con_tipo_desconocido",
                        conPedidos(R"("preguntas": {"pedidos": {"1": {"tipos": ["tag"]}}})"),
                        "El archivo \"clase.json\" pide en \"preguntas.pedidos.1.tipos\" una "
                        "clase de pregunta desconocida: \"tag\" (son \"acierto\", "
                        "\"ubicacion\", \"victima\", \"escritura\", \"ciclos\" y "
                        "\"tiempoMedio\")"},
        CasoArchivoMalo{"cantidad_excesiva", kCabecera + R"("configuracion": {},
                            "generador": {"semilla": 1, "cantidad": 1000000}})",
                        "En el archivo \"clase.json\", la clave \"generador.cantidad\" debe ser "
                        "a lo sumo 1000 (un ejercicio se responde a mano)"},
        CasoArchivoMalo{"generador_de_archivo",
                        kCabecera + R"("configuracion": {"generador": "RBArchivo"},
                            "generador": {"semilla": 1, "cantidad": 3}})",
                        "El archivo \"clase.json\" pide pedidos a un generador, y su "
                        "configuración elige el de archivo: un ejercicio da sus pedidos en "
                        "\"pedidos\" o usa otro generador"},
        CasoArchivoMalo{"ver_contenido_texto", conPedidos(R"("verContenido": "no")"),
                        "En el archivo \"clase.json\", la clave \"verContenido\" debe ser true "
                        "o false"},
        CasoArchivoMalo{"configuracion_muy_anidada",
                        kAntesDeConfiguracion + veces(R"({"a": )", 100000, "1") +
                            veces("}", 100000) + R"(, "pedidos": []})",
                        anidado(kAntesDeConfiguracion.size() + 1 + 6 * 99)},
        CasoArchivoMalo{"preguntas_muy_anidadas",
                        kAntesDePreguntas + veces("[", 300000) + veces("]", 300000) + "}",
                        anidado(kAntesDePreguntas.size() + 1 + 99)},
        CasoArchivoMalo{"pregunta_de_400000_elementos",
                        kAntesDePreguntas + "[[" + veces("1,", 399999, "1") + "]]}",
                        "El archivo \"clase.json\" pide una clase de pregunta desconocida: [" +
                            veces("1,", 39, "1") +
                            "... (son \"acierto\", \"ubicacion\", \"victima\", \"escritura\", "
                            "\"ciclos\" y \"tiempoMedio\")"},
        CasoArchivoMalo{"clave_repetida", kCabecera + R"("configuracion": {},
                            "pedidos": [{"tipo": "lectura", "direccion": 8}],
                            "pedidos": [{"tipo": "lectura", "direccion": 9}]})",
                        "En el archivo \"clase.json\", la clave \"pedidos\" está repetida "
                        "(línea 3)"},
        CasoArchivoMalo{"clave_repetida_en_un_pedido", kCabecera + R"("configuracion": {},
                            "pedidos": [{"tipo": "lectura", "direccion": 8},
                                        {"tipo": "lectura", "tipo": "escritura"}]})",
                        "En el archivo \"clase.json\", la clave \"tipo\" está repetida "
                        "(línea 3)"},
        CasoArchivoMalo{"campo_repetido", kCabecera + R"("configuracion": {"campos": {
                            "EDatosTamanio": "64", "EDatosTamanio": "128"}},
                            "pedidos": [{"tipo": "lectura", "direccion": 8}]})",
                        "En el archivo \"clase.json\", la clave \"EDatosTamanio\" está repetida "
                        "(línea 2)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Ejercicio, UnArchivoDemasiadoGrandeOInexistente) {
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const auto ruta = std::filesystem::temp_directory_path() /
                      ("piramide-ejercicio-" + std::to_string(getpid()) + ".json");
    {
        // The inner block closes the stream, which flushes it, before the file is read back.
        std::ofstream f(ruta);
        // The exercise is valid and JSON allows spaces after it, so size is the one reason to
        // refuse. The padding alone equals the limit, and the exercise's own text takes the file
        // past it.
        f << conPedidos("") << std::string(kTamanioMaximoEjercicio, ' ');
    }
    auto grande = leerEjercicio(ruta.string());
    ASSERT_TRUE(std::holds_alternative<std::string>(grande));
    EXPECT_NE(std::get<std::string>(grande).find("es demasiado grande para ser un ejercicio"),
              std::string::npos);
    // Removing the file serves as cleanup and also sets up the next check, which reads the same
    // path now that nothing is there.
    std::filesystem::remove(ruta);
    auto falta = leerEjercicio(ruta.string());
    ASSERT_TRUE(std::holds_alternative<std::string>(falta));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with these words, whatever follows them.
    EXPECT_EQ(std::get<std::string>(falta).rfind("No se puede abrir el archivo", 0), 0u);
}

}  // namespace
}  // namespace piramide
