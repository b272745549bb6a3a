// Variants: each shipped exercise's variants differ from it and from each other, repeat from the
// same seed and number, and keep what the exercise practises (hits, misses, writes, cycles); the
// Moodle bank parsed back gives every variant's key; the answer sheet names its student and
// variant and grading ignores a copied key.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Armado.h"
#include "ejercicio/Clave.h"
#include "ejercicio/Cuestionario.h"
#include "ejercicio/EjemplosEjercicio.h"
#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/Variantes.h"

namespace piramide {
namespace {

// Seed 12345 and three variants: numbers 1 to 3 are variants, 0 gives back the exercise and 4 is
// already out of range.
constexpr TVariantes kTres{12345, 3};

// varianteEjercicio gives either the exercise or an error message. An ASSERT cannot be used in a
// function that returns a value, so the message is recorded with ADD_FAILURE and std::get then
// throws, which ends the test.
TEjercicio variante(const TEjercicio& e, const TVariantes& v, int32_t k) {
    auto r = varianteEjercicio(e, v, k);
    if (auto* error = std::get_if<std::string>(&r)) ADD_FAILURE() << *error;
    return std::get<TEjercicio>(r);
}

// Unwraps the key as variante() unwraps the exercise: the message is recorded first, then std::get
// throws.
std::vector<TPedidoClave> clave(const TEjercicio& e) {
    auto r = claveEjercicio(e);
    if (auto* error = std::get_if<std::string>(&r)) ADD_FAILURE() << *error;
    return std::get<std::vector<TPedidoClave>>(r);
}

// What a variant must keep: each question's key and, for hits, writes and cycles, its answer.
std::vector<std::string> loQuePractica(const std::vector<TPedidoClave>& c) {
    std::vector<std::string> forma;
    for (const TPedidoClave& p : c) {
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            const AspectoPregunta a = p.preguntas[j].aspecto;
            // These four aspects carry their answer into the comparison. The others add only their
            // key, so their answers may change from one variant to another while the question
            // itself must still be there.
            const bool igual = a == AspectoPregunta::Acierto || a == AspectoPregunta::Escritura ||
                               a == AspectoPregunta::Ciclos || a == AspectoPregunta::Via;
            // An Acierto question with key "CacheDatos.acierto" and answer "fallo" gives
            // "CacheDatos.acierto=fallo"; one outside the four aspects gives its bare key.
            forma.push_back(p.preguntas[j].clave + (igual ? "=" + p.respuestas[j].correcta : ""));
        }
    }
    return forma;
}

class VariantesEjemplo : public testing::TestWithParam<std::string> {
  protected:
    // The result is dereferenced unchecked, so the parameter must be the name of an existing
    // example; the instantiation below takes its names from ejemplosEjercicio() itself.
    TEjercicio ejercicio_ = *ejemploEjercicio(GetParam());
};

TEST_P(VariantesEjemplo, DifierenSeRepitenYPracticanLoMismo) {
    const auto original = clave(ejercicio_);
    // Slot 0 holds the orders of the exercise. Each variant is compared with everything stored so
    // far and then appended, so variant 3 is checked against the exercise and variants 1 and 2.
    std::vector<std::vector<TPedido>> vistos(1);
    for (const TPedidoClave& p : original) vistos[0].push_back(p.pedido);
    for (int32_t k = 1; k <= kTres.cantidad; ++k) {
        const TEjercicio v = variante(ejercicio_, kTres, k);
        // Building the variant a second time from the same seed and number must give an equal
        // exercise.
        EXPECT_EQ(v, variante(ejercicio_, kTres, k)) << "variante " << k;
        const auto c = clave(v);
        ASSERT_EQ(c.size(), original.size());
        std::vector<TPedido> pedidos;
        for (const TPedidoClave& p : c) pedidos.push_back(p.pedido);
        for (const auto& otros : vistos) EXPECT_NE(pedidos, otros) << "variante " << k;
        vistos.push_back(pedidos);
        // An exercise with a generator is held only to the number of orders and to being
        // different; the comparison of what is practised is for exercises without one.
        if (!ejercicio_.generador) EXPECT_EQ(loQuePractica(c), loQuePractica(original));
    }
    // Another seed gives other variants; variant 0 is the exercise.
    EXPECT_NE(variante(ejercicio_, {54321, 3}, 1), variante(ejercicio_, kTres, 1));
    EXPECT_EQ(variante(ejercicio_, kTres, 0), ejercicio_);
    // Number 4 is above the count of 3, so a message comes back in place of an exercise.
    EXPECT_TRUE(std::holds_alternative<std::string>(varianteEjercicio(ejercicio_, kTres, 4)));
}

// xmlNodeGetContent returns an allocated string that the caller must free, so the text is copied
// before xmlFree. A null result reads as empty text.
std::string texto(xmlNode* nodo) {
    xmlChar* t = xmlNodeGetContent(nodo);
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return s;
}

// Looks at direct children only and returns the first element with that name, or null. The type
// check passes over the text nodes that white space leaves between elements. The node given must
// not be null, so in nested calls the outer element has to exist.
xmlNode* hijo(xmlNode* nodo, const char* nombre) {
    for (xmlNode* h = nodo->children; h; h = h->next) {
        if (h->type == XML_ELEMENT_NODE && xmlStrEqual(h->name, BAD_CAST nombre)) return h;
    }
    return nullptr;
}

// A cloze subquestion's answers marked correct ("=..."), with Moodle's backslash escapes undone,
// the tolerance of a numerical one dropped, and the HTML entities the writer uses decoded.
struct Subpregunta {
    // What stands between "{1:" and the next colon, such as NUMERICAL.
    std::string tipo;
    // Kept in the order written: the bank test takes the first as the key's own answer and the
    // rest as other accepted forms.
    std::vector<std::string> correctas;
};

// "&amp;" is decoded last, so "&amp;lt;" ends as the text "&lt;" and is not decoded again into
// "<". Each replacement shortens the string, which is why the inner loop ends.
std::string sinEntidades(std::string s) {
    for (const auto& [e, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (size_t i; (i = s.find(e)) != std::string::npos;) s.replace(i, e.size(), c);
    }
    return s;
}

// Reads the subquestions in the order they appear in the text. For example
// "{1:NUMERICAL:=12:0#ok}" gives the type NUMERICAL and the single correct answer "12".
std::vector<Subpregunta> subpreguntas(const std::string& html) {
    std::vector<Subpregunta> todas;
    for (size_t i = html.find("{1:"); i != std::string::npos; i = html.find("{1:", i)) {
        // Skips the three characters of "{1:", leaving i at the start of the type.
        i += 3;
        const size_t dos = html.find(':', i);
        Subpregunta s{html.substr(i, dos - i), {}};
        i = dos + 1;
        // Split into answers at unescaped '~', each "=answer#feedback", up to an unescaped '}'.
        std::string respuesta;
        bool enFeedback = false;
        // Ends the answer read so far. One that begins with "=" is kept without that sign and
        // others are dropped; the buffer and the feedback flag are then reset for the next answer.
        const auto cerrar = [&] {
            if (!respuesta.empty() && respuesta[0] == '=') {
                std::string r = respuesta.substr(1);
                // Cuts the tolerance: "12:0" becomes "12". With no colon find gives npos and
                // substr keeps the whole answer.
                if (s.tipo == "NUMERICAL") r = r.substr(0, r.find(':'));
                s.correctas.push_back(sinEntidades(r));
            }
            respuesta.clear();
            enFeedback = false;
        };
        for (; i < html.size(); ++i) {
            const char c = html[i];
            // The character after a backslash is taken as plain text, so an escaped "}" or "~"
            // does not end anything. The extra step of i keeps the loop from seeing that character
            // again, inside feedback too.
            if (c == '\\') {
                if (!enFeedback) respuesta += html[i + 1];
                ++i;
            } else if (c == '#') {
                // From here to the next unescaped "~" or "}" the text is feedback and is not added
                // to the answer.
                enFeedback = true;
            } else if (c == '~') {
                cerrar();
            } else if (c == '}') {
                // The last answer has no "~" after it, so the closing brace has to end it as well.
                cerrar();
                break;
            } else if (!enFeedback) {
                respuesta += c;
            }
        }
        todas.push_back(s);
    }
    return todas;
}

// Writes the bank for three variants, parses it back into question name and subquestions, and
// compares each with the key it was written from.
TEST_P(VariantesEjemplo, ElBancoDeMoodleDaLaClaveDeCadaVariante) {
    auto claves = clavesVariantes(ejercicio_, kTres);
    // Must be an ASSERT: std::get on the next line would throw if a message had come back.
    ASSERT_TRUE(std::holds_alternative<std::vector<TVarianteClave>>(claves));
    const auto& variantes = std::get<std::vector<TVarianteClave>>(claves);
    ASSERT_EQ(variantes.size(), 3u);
    const std::string xml = escribirMoodleXml(ejercicio_, variantes);

    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "banco.xml", "UTF-8",
                                XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr) << "no es XML bien formado";
    xmlNode* quiz = xmlDocGetRootElement(doc);
    ASSERT_TRUE(xmlStrEqual(quiz->name, BAD_CAST "quiz"));
    // By question name, its subquestions' correct answers.
    std::map<std::string, std::vector<Subpregunta>> porNombre;
    std::vector<std::string> categorias;
    for (xmlNode* q = quiz->children; q; q = q->next) {
        // White space between questions arrives as text nodes, which are not questions.
        if (q->type != XML_ELEMENT_NODE) continue;
        ASSERT_TRUE(xmlStrEqual(q->name, BAD_CAST "question"));
        // xmlGetProp also returns an allocated string, freed once it is copied.
        xmlChar* tipo = xmlGetProp(q, BAD_CAST "type");
        const std::string t = reinterpret_cast<const char*>(tipo);
        xmlFree(tipo);
        if (t == "category") {
            // A category has no subquestions to read, so only its path is collected.
            categorias.push_back(texto(hijo(hijo(q, "category"), "text")));
            continue;
        }
        ASSERT_EQ(t, "cloze");
        ASSERT_NE(hijo(q, "generalfeedback"), nullptr);
        xmlNode* qt = hijo(q, "questiontext");
        ASSERT_NE(qt, nullptr);
        // Reading the node's content undoes the XML layer; what is left is HTML with its own
        // entities, which subpreguntas decodes in the answers it keeps.
        porNombre[texto(hijo(hijo(q, "name"), "text"))] = subpreguntas(texto(hijo(qt, "text")));
    }
    // Names, categories and answers are already copied into strings, so the tree can be freed
    // before they are compared.
    xmlFreeDoc(doc);
    const size_t pedidos = variantes[0].clave.size();
    // One category for the exercise and one for each order.
    ASSERT_EQ(categorias.size(), 1 + pedidos);
    EXPECT_EQ(categorias[0], "$course$/top/Pirámide/" + ejercicio_.titulo);
    // One question per order in each of the three variants. As the names are map keys, two
    // questions with the same name would leave the map short and fail here.
    ASSERT_EQ(porNombre.size(), 3 * pedidos);
    for (const TVarianteClave& v : variantes) {
        for (size_t i = 0; i < v.clave.size(); ++i) {
            // Orders are numbered from 1 in the names, so i = 0 looks for ", pedido 1".
            const std::string nombre = ejercicio_.titulo + ", variante " +
                                       std::to_string(v.variante) + ", pedido " +
                                       std::to_string(i + 1);
            ASSERT_TRUE(porNombre.contains(nombre)) << nombre;
            const auto& subs = porNombre[nombre];
            const TPedidoClave& p = v.clave[i];
            ASSERT_EQ(subs.size(), p.preguntas.size()) << nombre;
            for (size_t j = 0; j < subs.size(); ++j) {
                ASSERT_FALSE(subs[j].correctas.empty()) << nombre << " " << p.preguntas[j].clave;
                // The first correct answer has to be the key's exact text; any further one only
                // has to count as the same under mismaRespuesta.
                EXPECT_EQ(subs[j].correctas.front(), p.respuestas[j].correcta)
                    << nombre << " " << p.preguntas[j].clave;
                for (const std::string& otra : subs[j].correctas) {
                    EXPECT_TRUE(mismaRespuesta(p.preguntas[j], otra, p.respuestas[j].correcta))
                        << otra;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, VariantesEjemplo, testing::ValuesIn([] {
                             std::vector<std::string> nombres;
                             for (const TEjemplo& e : ejemplosEjercicio()) {
                                 nombres.emplace_back(e.nombre);
                             }
                             return nombres;
                         }()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so the first two characters of each
                             // example's name must be of that kind and differ from example to
                             // example.
                             std::string n = info.param.substr(0, 2);
                             return "ejemplo" + n;
                         });

// A title and instructions with everything the formats escape still read back as written.
TEST(Cuestionario, LosTextosConSignosSeEscapan) {
    TEjercicio e = prueba::ejercicio(R"("CDatosTipo": "Mapeo directo")",
                                     R"({"tipo": "lectura", "direccion": 1000})");
    // The slash separates category levels, the braces, "#" and "~" are signs of the question
    // formats, "]]>" would close a CDATA section, and "&" and "<" are markup.
    e.titulo = "Uno/dos {a} #b ~c \"d\" \\ e ]]> & <f>";
    // Character 1 is not allowed in XML 1.0; the check on the HTML expects a space in its place.
    // The hex escape ends before the z, which is no hex digit.
    e.instrucciones = "x ]]> y\x01z";
    auto claves = clavesVariantes(e, {});
    ASSERT_TRUE(std::holds_alternative<std::vector<TVarianteClave>>(claves));
    const std::string xml = escribirMoodleXml(e, std::get<std::vector<TVarianteClave>>(claves));
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "b.xml", "UTF-8",
                                XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlNode* quiz = xmlDocGetRootElement(doc);
    xmlNode* categoria = hijo(quiz, "question");
    // In the category path the title's slash is doubled, as a single one would open a new level;
    // in the question's name below it stays single.
    EXPECT_EQ(texto(hijo(hijo(categoria, "category"), "text")),
              "$course$/top/Pirámide/Uno//dos {a} #b ~c \"d\" \\ e ]]> & <f>");
    xmlNode* pregunta = categoria->next;
    while (pregunta && pregunta->type != XML_ELEMENT_NODE) pregunta = pregunta->next;
    // Each question that has a name replaces the one before, so the last named one is left.
    for (xmlNode* q = quiz->children; q; q = q->next) {
        if (q->type == XML_ELEMENT_NODE && hijo(q, "name")) pregunta = q;
    }
    EXPECT_EQ(texto(hijo(hijo(pregunta, "name"), "text")),
              "Uno/dos {a} #b ~c \"d\" \\ e ]]> & <f>, pedido 1");
    const std::string html = texto(hijo(hijo(pregunta, "questiontext"), "text"));
    // After the XML layer is undone the instructions are still HTML, so the ">" of "]]>" reads as
    // "&gt;".
    EXPECT_NE(html.find("x ]]&gt; y z"), std::string::npos);
    xmlFreeDoc(doc);
    const std::string gift = escribirGift(e, std::get<std::vector<TVarianteClave>>(claves));
    EXPECT_NE(gift.find("$CATEGORY: $course$/top/Pirámide/Uno//dos"), std::string::npos);
    // GIFT puts a backslash before its own signs when they are part of the text.
    EXPECT_NE(gift.find("::Uno/dos \\{a\\} \\#b \\~c"), std::string::npos);
    // The single read is a miss, so "acierto" carries the "~" of a wrong option and "fallo" the
    // "=" of the right one.
    EXPECT_NE(gift.find("{ ~acierto"), std::string::npos);
    EXPECT_NE(gift.find("=fallo#"), std::string::npos);
}

// The row is filled with a correct answer too, yet the header has no column for it.
TEST(HojaVariante, LlevaAlumnoYVarianteYNoLaRespuestaCorrecta) {
    std::vector<TFilaHoja> filas = {{1, "CacheDatos.acierto", "¿?", "fallo", "fallo", true}};
    filas[0].alumno = "Ana Pérez";
    filas[0].variante = 2;
    const std::string texto = escribirHojaRespuestas(filas);
    EXPECT_EQ(texto.substr(0, texto.find('\n')),
              "alumno,variante,pedido,pregunta,texto,respuesta dada,resultado");
    auto leida = leerHojaRespuestasTexto(texto, "la hoja");
    ASSERT_TRUE(std::holds_alternative<std::vector<TFilaHoja>>(leida));
    // The rows name their student, so the file name "ana" is not used.
    const TAutorHoja autor = autorHoja(std::get<std::vector<TFilaHoja>>(leida), "x/ana.csv");
    EXPECT_EQ(autor.alumno, "Ana Pérez");
    EXPECT_EQ(autor.variante, 2);
    // An older sheet: the file's name, variant 0.
    const TAutorHoja vieja = autorHoja({}, "carpeta/juan.csv");
    EXPECT_EQ(vieja.alumno, "juan");
    EXPECT_EQ(vieja.variante, 0);
    // Rows of two students, or a variant that is no number, are refused with their line.
    auto mezcla = leerHojaRespuestasTexto(
        "alumno,variante,pedido,pregunta,respuesta dada\nAna,1,1,a,x\nJuan,1,1,b,y\n", "la hoja");
    ASSERT_TRUE(std::holds_alternative<std::string>(mezcla));
    EXPECT_EQ(std::get<std::string>(mezcla),
              "En la hoja, línea 3: la fila es de \"Juan\", variante 1 y la primera de \"Ana\", "
              "variante 1 (una hoja es de un alumno y una variante)");
    auto mala = leerHojaRespuestasTexto("variante,pedido,pregunta,respuesta dada\ndos,1,a,x\n",
                                        "la hoja");
    ASSERT_TRUE(std::holds_alternative<std::string>(mala));
    EXPECT_EQ(std::get<std::string>(mala),
              "En la hoja, línea 2: la variante \"dos\" no es un número entero de 0 a 100");
}

TEST(Variantes, ElArchivoLasLeeYLasEscribe) {
    const TEjercicio e = prueba::ejercicio(R"("CDatosTipo": "Mapeo directo")",
                                           R"({"tipo": "lectura", "direccion": 1000})",
                                           R"("variantes": {"semilla": 9, "cantidad": 4})");
    ASSERT_TRUE(e.variantes);
    EXPECT_EQ(*e.variantes, (TVariantes{9, 4}));
    // Writing and reading back must give an equal exercise, variants included.
    auto leido = leerEjercicioTexto(escribirEjercicio(e), "el ejercicio");
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(leido));
    EXPECT_EQ(std::get<TEjercicio>(leido), e);
    // Each wrong value goes with a piece of the message it must cause. 0 and 101 lie just outside
    // the accepted counts; the others lack the count, add an unknown key or are not an object.
    for (const auto& [valor, mensaje] : std::vector<std::pair<std::string, std::string>>{
             {R"({"cantidad": 0})", "\"variantes.cantidad\""},
             {R"({"cantidad": 101})", "\"variantes.cantidad\""},
             {R"({"semilla": 1})", "falta \"variantes.cantidad\""},
             {R"({"cantidad": 2, "otra": 1})", "una clave desconocida: \"otra\""},
             {"3", "\"variantes\""}}) {
        // The rest of the exercise is kept the same for each value, so that the message can be
        // matched to "variantes".
        const std::string texto =
            R"({"formato": "piramide-ejercicio", "version": 1, "configuracion": {},
                "pedidos": [{"tipo": "lectura", "direccion": 8}], "variantes": )" +
            valor + "}";
        auto r = leerEjercicioTexto(texto, "el ejercicio");
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << valor;
        EXPECT_NE(std::get<std::string>(r).find(mensaje), std::string::npos)
            << std::get<std::string>(r);
    }
}

}  // namespace
}  // namespace piramide
