// The answer sheet: what a session exports reads back the same; a sheet typed or saved by a
// spreadsheet is read with the student's spelling; a malformed one is refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Armado.h"
#include "ejercicio/Clave.h"
#include "ejercicio/HojaRespuestas.h"

namespace piramide {
namespace {

// Already carries its article and quotes, because the reader's messages splice it in whole: "En el
// archivo "hoja.csv", línea 3: ...". When it opens the sentence, as in the message for an empty
// sheet, the expected text has a capital "El", so the splicing must adapt the first letter.
const std::string kNombre = "el archivo \"hoja.csv\"";

// A sheet that is refused becomes a non-fatal failure showing the parser's message, and an empty
// vector comes back. The test goes on after that, so callers must assert the size before they
// index a row.
std::vector<TFilaHoja> leida(const std::string& texto) {
    auto r = leerHojaRespuestasTexto(texto, kNombre);
    if (auto* error = std::get_if<std::string>(&r)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<std::vector<TFilaHoja>>(r);
}

TEST(HojaRespuestas, LaQueSeExportaSeLeeIgual) {
    // The fields run request, key, text, given answer, correct answer, right or wrong. The texts
    // hold what a CSV field must quote to survive: double quotes, a comma and a line break. The
    // third row also has an empty given answer, which must come back as empty and not drop the
    // row.
    const std::vector<TFilaHoja> filas = {
        {1, "CacheDatos.acierto", "Cache Datos: ¿acierta o falla?", "fallo", "fallo", true},
        {1, "pedido.ciclos", "¿Cuántos ciclos, \"en total\"?", "12", "87", false},
        {2, "CacheDatos.victima", "una, dos\nlíneas", "", "ninguno", false},
    };
    const std::string texto = escribirHojaRespuestas(filas);
    // The header has no line break of its own, so the first one in the text ends it. Its names
    // matter as well as its order, since the reader finds the columns by name.
    EXPECT_EQ(texto.substr(0, texto.find('\n')),
              "alumno,variante,pedido,pregunta,texto,respuesta dada,resultado");
    const auto leidas = leida(texto);
    // Fatal on purpose: the loop below indexes both vectors with the same counter.
    ASSERT_EQ(leidas.size(), filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(leidas[i].pedido, filas[i].pedido);
        EXPECT_EQ(leidas[i].clave, filas[i].clave);
        EXPECT_EQ(leidas[i].texto, filas[i].texto);
        EXPECT_EQ(leidas[i].dada, filas[i].dada);
        EXPECT_EQ(leidas[i].correcta, "");  // the sheet holds no key
        // The mark survives the trip through the "resultado" column, although the correct answer
        // that would justify it is not there.
        EXPECT_EQ(leidas[i].bien, filas[i].bien);
    }
}

// In the literal below, the escape for the last byte of the mark ends at the "R" only because R is
// not a hexadecimal digit. A first column starting with a letter from A to F would be swallowed by
// the escape.
TEST(HojaRespuestas, LaDeUnaPlanillaEnCastellano) {
    // Columns in another order and named with other capitals, ';' between fields, CRLF, a byte
    // order mark, blank lines and spaces around the request and the key.
    const auto filas = leida(
        "\xEF\xBB\xBFRespuesta dada;Pregunta;PEDIDO\r\n"
        " Sí ; CacheDatos.escritura ; 03 \r\n"
        "\r\n"
        "\"acierto\";RAM.acierto;4\r\n");
    // Three lines follow the header, but the blank one yields no row.
    ASSERT_EQ(filas.size(), 2u);
    // "03" is read as a number, so leading zeros do not matter in the request column.
    EXPECT_EQ(filas[0].pedido, 3);
    EXPECT_EQ(filas[0].clave, "CacheDatos.escritura");
    // The key loses its surrounding spaces and the answer keeps them. The student's spelling is
    // stored untouched, and it is the comparison of answers that forgives spaces.
    EXPECT_EQ(filas[0].dada, " Sí ");
    EXPECT_EQ(filas[1].pedido, 4);
    EXPECT_EQ(filas[1].dada, "acierto");
}

// The name becomes the suffix of the test's name, so it must be unique in the list and use only
// letters, digits and underscores.
struct CasoHojaMala {
    const char* nombre;
    std::string texto;
    std::string mensaje;
};

class HojaMala : public testing::TestWithParam<CasoHojaMala> {};

TEST_P(HojaMala, SeRechazaConSuLinea) {
    auto r = leerHojaRespuestasTexto(GetParam().texto, kNombre);
    // Must be fatal: std::get on the other alternative would throw instead of reporting a failed
    // expectation.
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), GetParam().mensaje);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HojaMala,
    testing::Values(
        CasoHojaMala{"vacia", "",
                     "El archivo \"hoja.csv\" está vacío: no es una hoja de respuestas"},
        CasoHojaMala{"sin_columna", "pedido,pregunta,respuesta\n1,RAM.acierto,fallo\n",
                     "En el archivo \"hoja.csv\", línea 1: falta la columna \"respuesta dada\" "
                     "(la primera línea nombra las columnas: pedido, pregunta, respuesta dada)"},
        CasoHojaMala{"campos_de_mas",
                     "pedido,pregunta,respuesta dada\n1,RAM.acierto,fallo\n"
                     "2,RAM.acierto,fallo,sobra\n",
                     "En el archivo \"hoja.csv\", línea 3: tiene 4 campos y la cabecera nombra 3"},
        CasoHojaMala{"pedido_no_numero", "pedido,pregunta,respuesta dada\nuno,RAM.acierto,fallo\n",
                     "En el archivo \"hoja.csv\", línea 2: el pedido \"uno\" no es un número "
                     "entero desde 1"},
        CasoHojaMala{"pedido_cero", "pedido,pregunta,respuesta dada\n0,RAM.acierto,fallo\n",
                     "En el archivo \"hoja.csv\", línea 2: el pedido \"0\" no es un número "
                     "entero desde 1"},
        CasoHojaMala{"sin_pregunta", "pedido,pregunta,respuesta dada\n1, ,fallo\n",
                     "En el archivo \"hoja.csv\", línea 2: falta la pregunta"},
        CasoHojaMala{"comillas_abiertas",
                     "pedido,pregunta,respuesta dada\n1,RAM.acierto,fallo\n2,\"RAM.marco,3\n",
                     "En el archivo \"hoja.csv\", línea 3: faltan las comillas que cierran un "
                     "campo"},
        CasoHojaMala{"comillas_en_medio", "pedido,pregunta,respuesta dada\n1,RAM.acierto,fa\"llo\n",
                     "En el archivo \"hoja.csv\", línea 2: hay comillas dentro de un campo que no "
                     "empieza con ellas"},
        CasoHojaMala{"repetida",
                     "pedido,pregunta,respuesta dada\n1,RAM.acierto,fallo\n1,ram.acierto,acierto\n",
                     "En el archivo \"hoja.csv\", línea 3: la pregunta \"ram.acierto\" del pedido "
                     "1 ya tiene respuesta en una línea anterior"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Only the aspect and whether a number is admitted are set on the question; everything else keeps
// its default, so the comparison can be tried without building an exercise.
struct CasoRespuestaEscrita {
    const char* nombre;
    AspectoPregunta aspecto;
    bool admiteNumero;
    std::string dada;
    std::string correcta;
    bool bien;
};

class RespuestaEscrita : public testing::TestWithParam<CasoRespuestaEscrita> {};

TEST_P(RespuestaEscrita, SeComparaComoLaEscribeUnAlumno) {
    TPregunta p;
    p.aspecto = GetParam().aspecto;
    p.admiteNumero = GetParam().admiteNumero;
    EXPECT_EQ(mismaRespuesta(p, GetParam().dada, GetParam().correcta), GetParam().bien);
}

// The two time cases bracket the tolerance: 12,35 against 12.34 is off by 0.01 and passes, while
// 12.40 is off by 0.06 and fails. Cycles have no such margin, so 86 is wrong for 87. A number
// followed by a word is refused too, even if the number is right.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaEscrita,
    testing::Values(
        CasoRespuestaEscrita{"mayusculas_y_espacios", AspectoPregunta::Acierto, false, "  FALLO ",
                             "fallo", true},
        CasoRespuestaEscrita{"si_sin_tilde", AspectoPregunta::Escritura, false, "si", "sí", true},
        CasoRespuestaEscrita{"si_con_mayuscula", AspectoPregunta::Escritura, false, "SÍ", "sí",
                             true},
        CasoRespuestaEscrita{"no_no_es_si", AspectoPregunta::Escritura, false, "no", "sí", false},
        CasoRespuestaEscrita{"acierto_en_ingles", AspectoPregunta::Acierto, false, "hit", "acierto",
                             true},
        CasoRespuestaEscrita{"fallo_abreviado", AspectoPregunta::Acierto, false, "f", "fallo",
                             true},
        CasoRespuestaEscrita{"fallo_de_pagina", AspectoPregunta::Acierto, false, "Fallo de página",
                             "fallo", true},
        CasoRespuestaEscrita{"no_llega_junto", AspectoPregunta::Acierto, false, "nollega",
                             "no llega", true},
        CasoRespuestaEscrita{"acierto_no_es_fallo", AspectoPregunta::Acierto, false, "acierto",
                             "fallo", false},
        CasoRespuestaEscrita{"vacia_esta_mal", AspectoPregunta::Acierto, false, "", "fallo", false},
        CasoRespuestaEscrita{"ceros_a_la_izquierda", AspectoPregunta::Victima, true, "007", "7",
                             true},
        CasoRespuestaEscrita{"ninguna_es_ninguno", AspectoPregunta::Victima, true, "Ninguna",
                             "ninguno", true},
        CasoRespuestaEscrita{"otro_numero", AspectoPregunta::Ciclos, true, "86", "87", false},
        CasoRespuestaEscrita{"numero_con_letras", AspectoPregunta::Ciclos, true, "87 ciclos", "87",
                             false},
        CasoRespuestaEscrita{"tiempo_con_coma", AspectoPregunta::TiempoMedio, true, "12,35",
                             "12.34", true},
        CasoRespuestaEscrita{"tiempo_lejos", AspectoPregunta::TiempoMedio, true, "12.40", "12.34",
                             false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A student's sheet graded against the exercise: right, wrong and missing answers, and a warning
// for each row that answers nothing.
TEST(CorregirHoja, CuentaPorPedidoYEnTotal) {
    // Addresses 1000 and 1001 fall in the same block of 8 words, 125, so the first request misses
    // at all three levels and the second hits in the data cache and goes no further.
    const TEjercicio ejercicio = prueba::ejercicio(
        R"("CDatosTipo": "Mapeo directo")",
        R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1001})",
        R"("preguntas": ["acierto"])");
    // Request 1 asks the data cache, L2 and the RAM; request 2 the same three.
    const auto filas = leida(
        "pedido,pregunta,respuesta dada\n"
        "1,CacheDatos.acierto,Fallo\n"
        "1,cachel2.acierto,fallo\n"
        "1,RAM.acierto,acierto\n"
        "2,CacheDatos.acierto,a\n"
        "2,RAM.acierto,no llega\n"
        "9,RAM.acierto,fallo\n"
        "1,CacheDatos.etiqueta,5\n");
    // The rows are not in request order: the last one goes back to request 1. The name is passed
    // so that the warnings can say which sheet they speak of.
    const auto r = corregirHoja(ejercicio, filas, kNombre);
    ASSERT_TRUE(std::holds_alternative<TCorreccionHoja>(r));
    const TCorreccionHoja& c = std::get<TCorreccionHoja>(r);
    ASSERT_EQ(c.porPedido.size(), 2u);
    EXPECT_EQ(c.porPedido[0].puntos, 2);  // the RAM had a page fault
    EXPECT_EQ(c.porPedido[0].total, 3);
    EXPECT_EQ(c.porPedido[1].puntos, 2);  // L2 left unanswered
    // The answers follow the order of the questions, not that of the rows, so L2 keeps position 1
    // even though the sheet has no row for it. An unanswered question still counts in the total.
    EXPECT_EQ(c.porPedido[1].respuestas[1].dada, "");
    EXPECT_FALSE(c.porPedido[1].respuestas[1].bien);
    // Two points from each request out of 3 + 3 questions: 4 / 6 is 66.67 %, shown rounded to 67.
    // The two rows that match no question change neither number.
    EXPECT_EQ(c.puntaje.texto(), "4 de 6 (67 %)");
    EXPECT_EQ(c.avisos,
              (std::vector<std::string>{
                  "En el archivo \"hoja.csv\", línea 7: el ejercicio no tiene el pedido 9 "
                  "(tiene 2); la fila no se corrige",
                  "En el archivo \"hoja.csv\", línea 8: el pedido 1 no tiene la pregunta "
                  "\"CacheDatos.etiqueta\"; la fila no se corrige"}));
}

}  // namespace
}  // namespace piramide
