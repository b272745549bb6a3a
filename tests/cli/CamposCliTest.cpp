/*
 * Checks the list of configuration fields that --campos writes, as tab-separated text and as
 * jsonl, and how list values are accepted or refused when a field is set. The listings are
 * compared in length with camposConfiguracion(), so a field added to the catalogue must appear in
 * both, while a few fields are checked value by value. The last two tests give a list's text
 * through --campo and through an exercise file, first in a tolerated spelling and then in one that
 * must be refused with its options.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "Corridas.h"
#include "configuracion/CatalogoCampos.h"

namespace piramide {
namespace {

using prueba::correr;
using prueba::Corrida;

// Splits a line at its tabs, keeping empty columns. std::getline yields nothing after a final tab,
// so that last empty column is added by hand: "a\t" gives "a" and "", and without the extra step a
// field whose last column is empty would seem to have one column fewer.
std::vector<std::string> columnas(const std::string& linea) {
    std::vector<std::string> c;
    std::istringstream s(linea);
    for (std::string columna; std::getline(s, columna, '\t');) c.push_back(columna);
    if (!linea.empty() && linea.back() == '\t') c.emplace_back();
    return c;
}

TEST(CamposCli, UnaLineaPorCampoSeparadaPorTabuladores) {
    const Corrida c = correr({"--campos"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(c.errores, "");
    const auto lineas = c.lineas();
    ASSERT_EQ(lineas.size(), camposConfiguracion().size());
    EXPECT_EQ(lineas.front().substr(0, 5), "CPCC\t");
    for (const std::string& linea : lineas) ASSERT_EQ(columnas(linea).size(), 6u) << linea;
    // The tab in the prefix makes the match cover the whole field name, so a longer name that
    // begins the same way is not taken for it.
    const auto tipo = std::find_if(lineas.begin(), lineas.end(),
                                   [](const std::string& l) { return l.starts_with("CL2Tipo\t"); });
    ASSERT_NE(tipo, lineas.end());
    EXPECT_EQ(*tipo,
              "CL2Tipo\tCache L2\tTipo\tlista\tMapeo directo|Asociativa por conjuntos|Asociativa "
              "total\tMapeo directo");
    const auto sector = std::find_if(lineas.begin(), lineas.end(), [](const std::string& l) {
        return l.starts_with("EDiscoTamSector\t");
    });
    ASSERT_NE(sector, lineas.end());
    // A field that is not a list has no options, but its fifth column stays, empty, so the initial
    // value is the sixth in both kinds.
    EXPECT_EQ(*sector, "EDiscoTamSector\tDisco\tTamaño de sector\tnatural\t\t512");
}

TEST(CamposCli, UnObjetoJsonPorCampo) {
    const Corrida c = correr({"--campos", "--salida", "jsonl"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto objetos = c.objetos();
    ASSERT_EQ(objetos.size(), camposConfiguracion().size());
    for (const auto& o : objetos) {
        std::vector<std::string> claves;
        for (const auto& [clave, valor] : o.items()) claves.push_back(clave);
        // nlohmann::json keeps an object's keys sorted, so this fixes which keys there are but not
        // the order in which they were written; the raw text at the end of the test checks that.
        EXPECT_EQ(claves, (std::vector<std::string>{"ayuda", "barrible", "campo", "inicial",
                                                    "opciones", "pagina", "tipo", "titulo"}));
    }
    const auto& acierto = objetos[static_cast<size_t>(
        std::find_if(objetos.begin(), objetos.end(),
                     [](const auto& o) { return o["campo"] == "CDatosPolEscAcierto"; }) -
        objetos.begin())];
    EXPECT_EQ(acierto["pagina"], "Cache Datos");
    EXPECT_EQ(acierto["titulo"], "Acierto");
    EXPECT_EQ(acierto["tipo"], "lista");
    // Braces around two plain strings make an array of two options, not a key with its value.
    EXPECT_EQ(acierto["opciones"], nlohmann::json({"Escritura directa", "Post escritura"}));
    EXPECT_EQ(acierto["inicial"], "Escritura directa");
    EXPECT_EQ(acierto["barrible"], false);
    EXPECT_FALSE(acierto["ayuda"].get<std::string>().empty());
    // The keys are written in the order documented.
    EXPECT_TRUE(c.lineas().front().starts_with(R"({"campo":"CPCC","pagina":"Generador de pedidos",)"
                                               R"("titulo":"Cache Código","tipo":"porcentaje",)"
                                               R"("opciones":["0 %",)"));
}

// The combination is refused as a whole: nothing goes to standard output, not even a header.
TEST(CamposCli, EnCsvSeRechaza) {
    const Corrida c = correr({"--campos", "--salida", "csv"});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores, "--campos se escribe como texto o con --salida jsonl\n");
}

// --campo and the files take a list's text in other case or without accents, and refuse any
// other with the valid options, changing nothing.
TEST(CamposCli, UnaListaMalEscritaSeRechazaConSusOpciones) {
    // "bus MAS ancho" stands for "Bus más ancho": case and accent both differ and it is still
    // accepted.
    const Corrida bien = correr({"--campo", "CRAMTipo=bus MAS ancho", "--campo",
                                 "CRAMBus=medio bloque", "--generar", "3"});
    EXPECT_EQ(bien.estado, 0) << bien.errores;
    // Here a whole word is missing, which is not a difference of case or accent, so the value is
    // refused instead of being taken for the nearest option.
    const Corrida mal = correr({"--campo", "CRAMTipo=Bus ancho", "--generar", "3"});
    EXPECT_EQ(mal.estado, 2);
    EXPECT_EQ(mal.salida, "");
    EXPECT_EQ(mal.errores,
              "Campo CRAMTipo: \"Bus ancho\" no es una de sus opciones (\"Simple\", \"Bus más "
              "ancho\" o \"Agrupada en bancos\")\n");
}

// Adds nothing to ConArchivo; it gives these tests a suite name of their own.
class CamposEnArchivo : public prueba::ConArchivo {};

TEST_F(CamposEnArchivo, UnEjercicioConUnaListaMalEscritaSeRechaza) {
    const std::string ejercicio =
        R"({"formato": "piramide-ejercicio", "version": 1,
            "configuracion": {"campos": {"CDatosTipo": "%s"}},
            "pedidos": [{"tipo": "lectura", "direccion": 0}], "preguntas": ["acierto"]})";
    // Puts the given text in place of the "%s" mark, working on a copy so that the same exercise
    // serves for both cases.
    const auto con = [&](const std::string& tipo) {
        std::string texto = ejercicio;
        texto.replace(texto.find("%s"), 2, tipo);
        return texto;
    };
    escribir(con("asociativa TOTAL"));
    const Corrida bien = correr({"--ejercicio", ruta_});
    EXPECT_EQ(bien.estado, 0) << bien.errores;
    // "Asociativa" begins two of the options, and a beginning alone is not accepted as either.
    escribir(con("Asociativa"));
    const Corrida mal = correr({"--ejercicio", ruta_});
    EXPECT_EQ(mal.estado, 2);
    // The message is searched for inside the errors, not compared whole, so the test does not
    // depend on the text around it.
    EXPECT_NE(mal.errores.find("la clave \"campos.CDatosTipo\" debe ser una de sus opciones "
                               "(\"Mapeo directo\", \"Asociativa por conjuntos\" o \"Asociativa "
                               "total\"), no \"Asociativa\""),
              std::string::npos)
        << mal.errores;
}

}  // namespace
}  // namespace piramide
