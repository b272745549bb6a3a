// Every example exercise reads, has its title and instructions and 6 to 12 requests, and its key
// can be computed with every question answered.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ejercicio/Clave.h"
#include "ejercicio/EjemplosEjercicio.h"

namespace piramide {
namespace {

// Pins the list of built-in examples, then works on it in two ways. The parameterized test takes
// one example per index, reads its text and computes its key, so a broken example fails under its
// own name. The last test looks for particular answers in the computed keys, which ties each
// example to the situation it teaches. Both get the answers from the simulator through
// claveEjercicio, so a change in simulation can fail here with the example texts untouched.
TEST(EjemplosEjercicio, SonLosCincoEnOrden) {
    ASSERT_EQ(ejemplosEjercicio().size(), 5u);
    EXPECT_EQ(ejemplosEjercicio()[0].nombre, "01-mapeo-directo");
    EXPECT_EQ(ejemplosEjercicio()[3].nombre, "04-fallo-de-pagina");
    EXPECT_EQ(ejemplosEjercicio()[4].nombre, "05-solo-cache-datos");
    EXPECT_FALSE(ejemploEjercicio("no-existe"));
}

class EjemploEjercicio : public testing::TestWithParam<size_t> {};

TEST_P(EjemploEjercicio, SeLeeYTieneClave) {
    const TEjemplo& ejemplo = ejemplosEjercicio()[GetParam()];
    SCOPED_TRACE(std::string(ejemplo.nombre));
    auto leido = leerEjercicioTexto(ejemplo.texto, "el ejemplo");
    ASSERT_TRUE(std::holds_alternative<TEjercicio>(leido)) << std::get<std::string>(leido);
    const TEjercicio& e = std::get<TEjercicio>(leido);
    EXPECT_FALSE(e.titulo.empty());
    EXPECT_FALSE(e.instrucciones.empty());
    EXPECT_GE(e.cantidadPedidos(), 6);
    EXPECT_LE(e.cantidadPedidos(), 12);
    const auto clave = claveEjercicio(e);
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave));
    for (const TPedidoClave& p : std::get<std::vector<TPedidoClave>>(clave)) {
        // Answers pair with questions by index, so a size mismatch has to stop the test before
        // anything relies on that pairing.
        ASSERT_EQ(p.respuestas.size(), p.preguntas.size());
        for (const TRespuestaCorrecta& r : p.respuestas) {
            EXPECT_FALSE(r.correcta.empty());
            EXPECT_FALSE(r.explicacion.empty());
        }
    }
}

// The end of the range is excluded, so this gives indices 0 to 4. It is a fixed number, not the
// list's size: an added example needs it raised, as well as the count of five checked above.
INSTANTIATE_TEST_SUITE_P(Todos, EjemploEjercicio, testing::Range<size_t>(0, 5));

// What each example is there to show does happen in it.
TEST(EjemplosEjercicio, CadaUnoMuestraLoQueDice) {
    // Flattens a key into one "question=answer" line per question, in the order asked, so that a
    // plain text search can check an answer.
    const auto respuestas = [](std::string_view nombre) {
        std::string todas;
        const auto clave = claveEjercicio(*ejemploEjercicio(nombre));
        for (const TPedidoClave& p : std::get<std::vector<TPedidoClave>>(clave)) {
            for (size_t i = 0; i < p.preguntas.size(); ++i) {
                todas += p.preguntas[i].clave + "=" + p.respuestas[i].correcta + "\n";
            }
        }
        return todas;
    };
    const std::string directa = respuestas("01-mapeo-directo");
    EXPECT_NE(directa.find("CacheDatos.acierto=acierto"), std::string::npos);
    EXPECT_NE(directa.find("CacheDatos.victima=0"), std::string::npos);
    const std::string lru = respuestas("02-conjuntos-lru");
    EXPECT_NE(lru.find("CacheDatos.victima=4"), std::string::npos);
    const std::string escrituras = respuestas("03-postescritura-y-escritura-directa");
    EXPECT_NE(escrituras.find("CacheDatos.escritura=sí"), std::string::npos);
    EXPECT_NE(escrituras.find("CacheDatos.escritura=no"), std::string::npos);
    const std::string paginas = respuestas("04-fallo-de-pagina");
    // Searching across the line break also proves that the write-back question comes directly
    // after the victim question, in the same request.
    EXPECT_NE(paginas.find("RAM.victima=0\nRAM.escritura=sí"), std::string::npos);
    // Only the data cache, but the last request, which asks about L2 and the cycles as well;
    // a victim only where the set is full and the block is missing.
    const auto clave = claveEjercicio(*ejemploEjercicio("05-solo-cache-datos"));
    const auto& pedidos = std::get<std::vector<TPedidoClave>>(clave);
    for (size_t i = 0; i < pedidos.size(); ++i) {
        for (size_t j = 0; j < pedidos[i].preguntas.size(); ++j) {
            const std::string& k = pedidos[i].preguntas[j].clave;
            // The last request is exempt, since it also asks about other levels.
            if (i + 1 < pedidos.size()) {
                EXPECT_TRUE(k.starts_with("CacheDatos.")) << k;
            }
            if (k.ends_with(".victima")) {
                EXPECT_NE(pedidos[i].respuestas[j].correcta, "ninguno");
            }
        }
    }
    const std::string datos = respuestas("05-solo-cache-datos");
    EXPECT_NE(datos.find("CacheDatos.victima=5"), std::string::npos);
    // The text ends at the equals sign, so the cycles question must follow but its value is left
    // open.
    EXPECT_NE(datos.find("CacheL2.acierto=acierto\nCacheL2.linea=1\npedido.ciclos="),
              std::string::npos);
}

}  // namespace
}  // namespace piramide
