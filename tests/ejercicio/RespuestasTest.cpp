// Answers worked out by hand, one case per organisation and policy: the last request of each
// case is asked about, after the ones before it set the state up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Armado.h"
#include "ejercicio/Clave.h"

namespace piramide {
namespace {

// A case lists only what it wants to pin down. Keys that appear neither among the answers nor
// among the forbidden ones are left unchecked, so a new question does not break the existing
// cases.
struct CasoRespuestas {
    const char* nombre;
    std::string campos;
    // A list of JSON objects without its brackets, run in order from the start of the exercise.
    // All but the last exist to prepare the state.
    std::string pedidos;
    // Key -> correct answer of the last request; with the words its explanation must hold.
    std::map<std::string, std::string> respuestas;
    // Fragments looked for in the explanations of the last request taken together, so a case does
    // not say which question each belongs to.
    std::vector<std::string> explicaciones;
    // Keys the last request must not ask.
    std::vector<std::string> sinPreguntar;
};

// The data cache: 256 words in blocks of 8, so 32 lines, or 16 sets of 2 ways. L2 and the RAM
// are those of the start-up configuration unless a case says otherwise.
const std::string kDirecta = R"("CDatosTipo": "Mapeo directo")";
// The set is the block mod 16 and the tag the block div 16. Addresses 0, 128 and 256 are blocks 0,
// 16 and 32, all of set 0 with tags 0, 1 and 2, so the third of them must push one out.
const std::string kDosVias =
    R"("CDatosTipo": "Asociativa por conjuntos", "EDatosVias": "2", "CDatosPolReemplazo": "LRU")";
// Says nothing of the organisation, which stays as configured at start-up. The cases that use it
// rely on blocks 5 and 37 sharing a line, as 37 mod 32 is 5.
const std::string kPostescritura = R"("CDatosPolEscAcierto": "Post escritura",
    "CDatosPolEscFallo": "Ubicación en escritura")";

// To work out a case, divide the address by 8 for the block, then take the block mod 32 for a
// direct-mapped line, or mod 16 for a two-way set; L2 uses mod 64. Several cases come in pairs
// that differ in one thing. Blocks 5 and 37 collide in both post-write evictions, but only the one
// whose first request is a write has a modified block to send down, so the expected answer turns
// from "sí" to "no".
std::vector<CasoRespuestas> casos() {
    return {
        {"directa_fallo_en_frio",
         kDirecta,
         R"({"tipo": "lectura", "direccion": 1000})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.linea", "29"},  // block 125, 125 mod 32
          {"CacheL2.acierto", "fallo"},
          {"CacheL2.linea", "61"},  // 125 mod 64
          {"RAM.acierto", "fallo"},
          {"RAM.pagina", "0"},
          {"RAM.marco", "0"}},
         {"bloque 125 (1000 div 8), línea 29 de 32 (125 mod 32)", "no está en la línea"},
         {"CacheDatos.conjunto", "CacheDatos.via", "CacheDatos.victima", "CacheDatos.escritura"}},
        {"directa_acierto_en_el_mismo_bloque",
         kDirecta,
         R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1007})",
         {{"CacheDatos.acierto", "acierto"},
          {"CacheL2.acierto", "no llega"},
          {"RAM.acierto", "no llega"}},
         {"su etiqueta está en la línea"},
         // A hit displaces nothing, and the request does not reach the RAM.
         {"CacheDatos.victima", "RAM.marco", "RAM.victima"}},
        {"directa_conflicto_desaloja_el_bloque_de_la_linea",
         kDirecta,
         R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1256})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.linea", "29"},  // block 157, 157 mod 32
          {"CacheDatos.victima", "125"},
          {"CacheL2.acierto", "fallo"},
          {"CacheL2.linea", "29"}},
         {"Sale el bloque 125", "mapeo directo"},
         {}},
        {"directa_fallo_de_conflicto_nombra_al_pedido_que_desalojo_el_bloque",
         kDirecta,
         R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1256},
            {"tipo": "lectura", "direccion": 1000})",
         {{"CacheDatos.acierto", "fallo"}, {"CacheDatos.victima", "157"}},
         {"línea 29 de 32 (125 mod 32), etiqueta 3 (125 div 32) en Cache Datos: su etiqueta no "
          "está en la línea. Fallo de conflicto: el bloque 125 lo desalojó el pedido 2 al traer "
          "el bloque 157"},
         {}},
        {"dos_vias_con_lugar_libre_no_preguntan_victima",
         kDosVias,
         R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 128})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.conjunto", "0"},  // block 16, 16 mod 16
          {"CacheDatos.via", "1"}},
         {"conjunto 0 de 16 (16 mod 16), etiqueta 1", "se ubica en la vía 1, que estaba libre"},
         {"CacheDatos.victima", "CacheDatos.linea"}},
        {"dos_vias_lru_desaloja_el_menos_usado",
         kDosVias,
         // Blocks 0 and 16 fill set 0; 0 is used again, so 16 is the least recently used.
         R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 128},
            {"tipo": "lectura", "direccion": 3}, {"tipo": "lectura", "direccion": 256})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.conjunto", "0"},
          {"CacheDatos.via", "1"},
          {"CacheDatos.victima", "16"}},
         {"Sale el bloque 16, el menos usado recientemente (vía 1"},
         {}},
        {"dos_vias_acierto_dice_su_via",
         kDosVias,
         R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 128},
            {"tipo": "escritura", "direccion": 130})",
         {{"CacheDatos.acierto", "acierto"},
          {"CacheDatos.via", "1"},
          {"CacheDatos.escritura", "sí"}},  // write-through
         {"Sí: escritura directa"},
         {"CacheDatos.victima"}},
        {"escritura_directa_baja_cada_escritura",
         R"("CDatosPolEscAcierto": "Escritura directa", "CDatosPolEscFallo": "Ubicación en escritura")",
         R"({"tipo": "escritura", "direccion": 40})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.linea", "5"},
          {"CacheDatos.escritura", "sí"},
          {"CacheL2.acierto", "fallo"}},
         {"Sí: escritura directa: cada escritura baja también a Cache L2"},
         {}},
        {"escritura_sin_ubicacion_pasa_de_largo",
         R"("CDatosPolEscAcierto": "Escritura directa",
            "CDatosPolEscFallo": "No ubicación en escritura")",
         R"({"tipo": "escritura", "direccion": 40})",
         {{"CacheDatos.acierto", "fallo"}, {"CacheDatos.escritura", "sí"}},
         {"fallo de escritura sin ubicación"},
         {}},
        {"postescritura_acierto_no_baja",
         kPostescritura,
         R"({"tipo": "escritura", "direccion": 40}, {"tipo": "escritura", "direccion": 41})",
         {{"CacheDatos.acierto", "acierto"},
          {"CacheDatos.escritura", "no"},
          {"CacheL2.acierto", "no llega"}},
         {"No: Cache Datos usa post escritura"},
         {"CacheDatos.victima", "RAM.marco"}},
        {"postescritura_desaloja_un_bloque_modificado",
         kPostescritura,
         // Block 5 is written, then block 37 takes line 5 and writes block 5 back to L2.
         R"({"tipo": "escritura", "direccion": 40}, {"tipo": "lectura", "direccion": 296})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.victima", "5"},
          {"CacheDatos.escritura", "sí"}},
         {"post escritura: sale un bloque modificado"},
         {}},
        {"postescritura_desaloja_un_bloque_limpio",
         kPostescritura,
         R"({"tipo": "lectura", "direccion": 40}, {"tipo": "lectura", "direccion": 296})",
         {{"CacheDatos.victima", "5"}, {"CacheDatos.escritura", "no"}},
         {},
         {}},
        {"escritura_sin_ubicacion_en_linea_llena_no_pregunta_victima",
         R"("CDatosTipo": "Mapeo directo", "CDatosPolEscFallo": "No ubicación en escritura")",
         // Block 125 fills line 29; the write of block 157 misses there and places nothing.
         R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "escritura", "direccion": 1256})",
         {{"CacheDatos.acierto", "fallo"}, {"CacheDatos.linea", "29"}},
         {},
         {"CacheDatos.victima"}},
        {"acierto_en_l2_no_pregunta_el_marco",
         kDirecta,
         // Blocks 125 and 157 share line 29 above but not below: 125 comes back from L2.
         R"({"tipo": "lectura", "direccion": 1000}, {"tipo": "lectura", "direccion": 1256},
            {"tipo": "lectura", "direccion": 1000})",
         {{"CacheDatos.acierto", "fallo"},
          {"CacheDatos.victima", "157"},
          {"CacheL2.acierto", "acierto"},
          {"RAM.acierto", "no llega"},
          {"RAM.pagina", "0"}},
         {},
         {"CacheL2.victima", "RAM.marco", "RAM.victima"}},
        {"fallo_de_pagina_con_pagina_modificada",
         // Four frames of 2048 words, each taken by a write; page 0 is the least recently used.
         R"("ERAMTamanio": "8192", "ERAMTamVirtual": "2048")",
         R"({"tipo": "escritura", "direccion": 0}, {"tipo": "escritura", "direccion": 2048},
            {"tipo": "escritura", "direccion": 4096}, {"tipo": "escritura", "direccion": 6144},
            {"tipo": "lectura", "direccion": 9000})",
         {{"RAM.acierto", "fallo"},
          {"RAM.pagina", "4"},  // 9000 div 2048
          {"RAM.marco", "0"},
          {"RAM.victima", "0"},
          {"RAM.escritura", "sí"}},
         {"fallo de página", "Sale la página 0 (marco 0), la menos usada recientemente",
          "sale una página modificada y se escribe en el disco"},
         {}},
        {"fallo_de_pagina_con_pagina_limpia",
         R"("ERAMTamanio": "8192", "ERAMTamVirtual": "2048")",
         R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 2048},
            {"tipo": "lectura", "direccion": 4096}, {"tipo": "lectura", "direccion": 6144},
            {"tipo": "lectura", "direccion": 9000})",
         {{"RAM.acierto", "fallo"}, {"RAM.victima", "0"}, {"RAM.escritura", "no"}},
         {},
         {}},
        {"ram_con_marcos_libres_no_pregunta_victima",
         R"("ERAMTamanio": "8192", "ERAMTamVirtual": "2048")",
         R"({"tipo": "lectura", "direccion": 2048})",
         {{"RAM.acierto", "fallo"}, {"RAM.pagina", "1"}, {"RAM.marco", "0"}},
         {"se trae al marco 0, que estaba libre"},
         {"RAM.victima", "RAM.escritura"}},
        {"codigo_no_pregunta_escrituras",
         R"("CCodTipo": "Mapeo directo")",
         R"({"tipo": "instruccion", "direccion": 1000}, {"tipo": "instruccion", "direccion": 1256})",
         {{"CacheCodigo.acierto", "fallo"},
          {"CacheCodigo.linea", "29"},
          {"CacheCodigo.victima", "125"}},
         {},
         {"CacheCodigo.escritura", "CacheDatos.acierto", "CacheL2.escritura"}},
        {"asociativa_total_dice_la_linea_que_toma",
         R"("CDatosTipo": "Asociativa total", "CDatosPolReemplazo": "LRU")",
         R"({"tipo": "lectura", "direccion": 0}, {"tipo": "lectura", "direccion": 1000})",
         {{"CacheDatos.acierto", "fallo"}, {"CacheDatos.linea", "1"}},
         {"es el bloque 125 (1000 div 8)", "su etiqueta no está en la caché"},
         {"CacheDatos.conjunto", "CacheDatos.via", "CacheDatos.victima"}},
    };
}

class Respuestas : public testing::TestWithParam<CasoRespuestas> {};

// The key is computed for the whole exercise, but only its last request is examined. Its questions
// are first gathered by key, so that the three checks that follow do not depend on the order in
// which they are asked.
TEST_P(Respuestas, DelUltimoPedido) {
    const CasoRespuestas& caso = GetParam();
    const auto clave = claveEjercicio(prueba::ejercicio(caso.campos, caso.pedidos));
    // The message after the assertion is evaluated only when it fails, and then the variant does
    // hold the error text; on success that std::get is not reached.
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave))
        << std::get<std::string>(clave);
    // A reference into the key above, which must therefore outlive it. The vector has to hold at
    // least one request, so no case may leave its list empty.
    const TPedidoClave& ultimo = std::get<std::vector<TPedidoClave>>(clave).back();
    std::map<std::string, std::string> correctas;
    std::string explicaciones;
    // Questions and answers are parallel lists: position i of one belongs to position i of the
    // other.
    for (size_t i = 0; i < ultimo.preguntas.size(); ++i) {
        correctas[ultimo.preguntas[i].clave] = ultimo.respuestas[i].correcta;
        // The line break keeps a fragment from matching by accident across the end of one
        // explanation and the start of the next.
        explicaciones += ultimo.respuestas[i].explicacion + "\n";
    }
    // The name bound here hides the variant of the same name outside the loop.
    for (const auto& [clave, respuesta] : caso.respuestas) {
        // Has to stop the test before the lookup with operator[], which would insert an empty
        // answer for the missing key and report a wrong answer where the question was never asked.
        ASSERT_TRUE(correctas.count(clave)) << "no se preguntó " << clave;
        EXPECT_EQ(correctas[clave], respuesta) << clave << "\n" << explicaciones;
    }
    // Every explanation is printed on failure, since a changed wording is easier to find among
    // them all than from the missing fragment alone.
    for (const std::string& palabras : caso.explicaciones) {
        EXPECT_NE(explicaciones.find(palabras), std::string::npos) << palabras << "\n"
                                                                   << explicaciones;
    }
    // Uses count() so that looking for a key does not add it. This matters as much as the answers:
    // a question about a victim where nothing leaves would reveal nothing but "ninguno".
    for (const std::string& clave : caso.sinPreguntar) {
        EXPECT_FALSE(correctas.count(clave)) << "se preguntó " << clave;
    }
    // Checked in every case without being listed in it, so each exercise here must ask for the
    // cycles. If the question were absent, the lookup would give an empty text and fail against
    // the number.
    EXPECT_EQ(correctas["pedido.ciclos"], std::to_string(ultimo.ciclos));
}

// The case name becomes the test name, so one case can be run alone with a filter. Names must stay
// unique and free of spaces and accents.
INSTANTIATE_TEST_SUITE_P(Casos, Respuestas, testing::ValuesIn(casos()),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace piramide
