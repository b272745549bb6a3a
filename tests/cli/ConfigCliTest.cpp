// --config and --guardar-config: a configuration file to start from, fields and settings of the
// command line over it, and the effective configuration written out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Corridas.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/Ejemplos.h"
#include "configuracion/ReglasPaginas.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Argumentos = std::vector<std::string>;
using prueba::correr;

// Runs the command line in-process through correr, with configuration files kept in a directory of
// its own for each test, and checks the exit status, both output streams and the files left on
// disk. The fixture makes the directory before a test and deletes it with its contents afterwards;
// escribir puts input files there, ruta gives the names passed as arguments and leer brings back
// what a run wrote. Valid configurations are produced with escribirConfiguracion instead of
// literal JSON, so the tests follow the format that function writes.
class ConfigCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep directories apart when several test
        // processes run at once, so one TearDown cannot delete files another test is using.
        carpeta_ = fs::temp_directory_path() /
                   ("piramide-config-cli-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::string ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a run opens it.
    void escribir(const std::string& nombre, const std::string& texto) const {
        std::ofstream(ruta(nombre)) << texto;
    }
    // A file that does not exist reads as an empty string, so the comparison in the test fails
    // instead of the reading.
    std::string leer(const std::string& nombre) const {
        std::ifstream f(ruta(nombre));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path carpeta_;
};

const std::string kPedidos = "2 0\n3 40\n2 300\n1 8\n";

// A file and the same fields typed with --campo give the same run.
TEST_F(ConfigCli, UnArchivoEsComoEscribirSusCampos) {
    const auto ejemplo = ejemploConfiguracion("04-postescritura");
    ASSERT_TRUE(ejemplo);
    escribir("clase.json", escribirConfiguracion(*ejemplo));
    Argumentos campos;
    // Every field that nombres() lists is passed, even one equal to its default, so the comparison
    // does not depend on what the defaults are.
    for (const std::string& nombre : TConfiguracion::nombres()) {
        campos.push_back("--campo=" + nombre + "=" + ejemplo->configuracion[nombre]);
    }
    const auto porCampos = correr(
        [&] {
            Argumentos a = campos;
            a.insert(a.end(), {"--pedidos", "-", "--salida", "jsonl"});
            return a;
        }(),
        kPedidos);
    const auto porArchivo =
        correr({"--config", ruta("clase.json"), "--pedidos", "-", "--salida", "jsonl"}, kPedidos);
    // Asserted before the outputs are compared, so that a refused file shows its message and not
    // just a difference in text.
    ASSERT_EQ(porArchivo.estado, 0) << porArchivo.errores;
    EXPECT_EQ(porArchivo.salida, porCampos.salida);
}

TEST_F(ConfigCli, LosCamposYAjustesDeLaLineaDeOrdenesMandanSobreElArchivo) {
    // Each value has a part: tamPalabra 4 and EDatosVias 2 are only in the file and must survive,
    // while frecuencia 2000000 must give way to the 3000000 of the command line.
    TArchivoConfiguracion archivo;
    archivo.tamPalabra = 4;
    archivo.frecuencia = 2000000;
    cambiarCampo(archivo.configuracion, "EDatosVias", "2");
    escribir("base.json", escribirConfiguracion(archivo));
    // --campo before --config still goes over the file: the file is where the fields start.
    const auto r =
        correr({"--campo", "CDatosTipo=Asociativa por conjuntos", "--config", ruta("base.json"),
                "--frecuencia", "3000000", "--guardar-config", ruta("efectiva.json")});
    ASSERT_EQ(r.estado, 0) << r.errores;
    const auto efectiva = leerConfiguracion(leer("efectiva.json"), "la prueba");
    // std::get throws when the variant holds the other alternative, so the test stops here if the
    // file could not be read back.
    ASSERT_TRUE(std::holds_alternative<TArchivoConfiguracion>(efectiva));
    const TArchivoConfiguracion& e = std::get<TArchivoConfiguracion>(efectiva);
    EXPECT_EQ(e.configuracion["CDatosTipo"], "Asociativa por conjuntos");
    EXPECT_EQ(e.configuracion["EDatosVias"], "2");
    EXPECT_EQ(e.tamPalabra, 4);
    EXPECT_EQ(e.frecuencia, 3000000);
    EXPECT_THAT(r.salida, HasSubstr("Velocidad de RAM: 0.8 bytes por ciclo"));
}

TEST_F(ConfigCli, GuardarConfigEscribeLaInicialComoLaGuardaLaVentana) {
    const auto r = correr({"--guardar-config", ruta("inicial.json")});
    ASSERT_EQ(r.estado, 0) << r.errores;
    // With no --config and no --campo the effective configuration is a default-constructed one,
    // and the two texts must match character for character.
    EXPECT_EQ(leer("inicial.json"), escribirConfiguracion(TArchivoConfiguracion()));
}

TEST_F(ConfigCli, RechazosConEstadoDosSinEscribirNada) {
    // The text has 13 characters and ends before its closing brace, so the error expected below is
    // at column 14, one past the last character.
    escribir("rota.json", "{\"formato\": 3");
    escribir("previa.json", "lo que había");
    struct Caso {
        Argumentos argumentos;
        std::string mensaje;
    };
    // The messages are compared whole, so they also fix which check comes first: --config given
    // twice with the broken file must report the repetition alone and not the JSON error.
    const std::vector<Caso> casos = {
        {{"--config", ruta("rota.json")},
         "El archivo \"" + ruta("rota.json") + "\" no es JSON válido (línea 1, columna 14)\n"},
        {{"--config", ruta("falta.json")},
         "No se puede abrir el archivo \"" + ruta("falta.json") + "\"\n"},
        {{"--config", ruta("rota.json"), "--config", ruta("rota.json")},
         "--config se da una sola vez\n"},
        {{"--config="}, "--config espera el nombre de un archivo\n"},
        // A configuration that validation refuses is not written: the previous file stays.
        {{"--campo", "ECodTamanio=", "--guardar-config", ruta("previa.json")},
         "ERROR en Cache Código: falta valor de \"Tamaño\"\n"},
        {{"--guardar-config", ruta("no/hay/carpeta.json")},
         "No se pudo guardar el archivo \"" + ruta("no/hay/carpeta.json") +
             "\": la carpeta no existe\n"},
    };
    for (const Caso& caso : casos) {
        const auto r = correr(caso.argumentos);
        EXPECT_EQ(r.estado, 2) << caso.mensaje;
        EXPECT_EQ(r.errores, caso.mensaje);
        EXPECT_EQ(r.salida, "");
    }
    // Looked at after the loop because the case with the empty ECodTamanio names this file as its
    // destination; writing before validating would have replaced the text.
    EXPECT_EQ(leer("previa.json"), "lo que había");
}

}  // namespace
}  // namespace piramide
