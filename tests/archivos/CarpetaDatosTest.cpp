// Where the programs find their data folders: beside them in a build tree, under the installed
// share folder otherwise, whatever the prefix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archivos/CarpetaDatos.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;

struct Disposicion {
    const char* nombre;
    std::vector<std::string> carpetas;    // made under the test's root
    std::vector<std::string> archivos;    // empty files made under the root
    std::string programa;                 // the program's folder, under the root
    std::optional<std::string> esperada;  // where help is found, under the root
};

void PrintTo(const Disposicion& d, std::ostream* os) { *os << d.nombre; }

class CarpetaDatos : public ::testing::TestWithParam<Disposicion> {
  protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() /
                ("piramide-datos-" + std::to_string(getpid()) + "-" + GetParam().nombre);
        fs::remove_all(raiz_);
        for (const std::string& c : GetParam().carpetas) fs::create_directories(raiz_ / c);
        for (const std::string& a : GetParam().archivos) std::ofstream(raiz_ / a).put('\n');
    }
    void TearDown() override { fs::remove_all(raiz_); }
    fs::path raiz_;
};

TEST_P(CarpetaDatos, EncuentraLaAyuda) {
    const Disposicion& d = GetParam();
    const std::optional<fs::path> hallada = buscarCarpetaDatos(raiz_ / d.programa, "help");
    if (!d.esperada) {
        EXPECT_FALSE(hallada) << *hallada;
        return;
    }
    ASSERT_TRUE(hallada);
    EXPECT_EQ(*hallada, raiz_ / *d.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Disposiciones, CarpetaDatos,
    ::testing::Values(
        // The build tree copies help/ beside the executable.
        Disposicion{"Compilacion",
                    {"build/src/interfaz/help"},
                    {},
                    "build/src/interfaz",
                    "build/src/interfaz/help"},
        Disposicion{"InstaladoEnUsr",
                    {"usr/bin", "usr/share/piramide/help"},
                    {},
                    "usr/bin",
                    "usr/share/piramide/help"},
        // Any prefix: the package can be moved.
        Disposicion{"InstaladoEnOtroPrefijo",
                    {"opt/p/bin", "opt/p/share/piramide/help"},
                    {},
                    "opt/p/bin",
                    "opt/p/share/piramide/help"},
        // A help folder beside the program wins, as when running from a build tree that was
        // also installed.
        Disposicion{
            "AmbasGanaLaDelPrograma", {"bin/help", "share/piramide/help"}, {}, "bin", "bin/help"},
        Disposicion{"Ninguna", {"usr/bin", "usr/share/piramide"}, {}, "usr/bin", std::nullopt},
        // A file of that name is not the folder.
        Disposicion{"UnArchivoNoEsLaCarpeta",
                    {"usr/bin", "usr/share/piramide"},
                    {"usr/bin/help", "usr/share/piramide/help"},
                    "usr/bin",
                    std::nullopt},
        Disposicion{"ProgramaInexistente", {}, {}, "no/existe/bin", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CarpetaDatosInstalada, ElLugarInstaladoSinRodeos) {
    EXPECT_EQ(carpetaDatosInstalada("/usr/bin", "help"), fs::path("/usr/share/piramide/help"));
    EXPECT_EQ(carpetaDatosInstalada("/opt/piramide/bin/", "ejemplos"),
              fs::path("/opt/piramide/share/piramide/ejemplos"));
}

// "ejemplo:NOMBRE" on the command line: a file inside the examples folder, found as the other
// data folders are, and nothing outside it.
TEST(BuscarEjemplo, SoloArchivosDeLaCarpetaDeEjemplos) {
    const fs::path raiz =
        fs::temp_directory_path() / ("piramide-ejemplos-" + std::to_string(getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "usr/bin");
    fs::create_directories(raiz / "usr/share/piramide/ejemplos/trazas");
    std::ofstream(raiz / "usr/share/piramide/ejemplos/trazas/bucle.lackey.xz").put('\n');
    std::ofstream(raiz / "usr/share/piramide/secreto").put('\n');
    const fs::path programa = raiz / "usr/bin";
    const fs::path ejemplos = raiz / "usr/share/piramide/ejemplos";

    const TEjemploBuscado hallado = buscarEjemplo(programa, "trazas/bucle.lackey.xz");
    EXPECT_EQ(hallado.error, "");
    EXPECT_EQ(hallado.ruta, ejemplos / "trazas/bucle.lackey.xz");

    struct Caso {
        std::string nombre;
        std::string error;
    };
    const std::string noEsNombre = "\" no es el nombre de un ejemplo (como ejemplo:trazas/bucle.lackey.xz)";
    for (const Caso& c : std::vector<Caso>{
             {"", "\"ejemplo:" + noEsNombre},
             {"../secreto", "\"ejemplo:../secreto" + noEsNombre},
             {"trazas/../../secreto", "\"ejemplo:trazas/../../secreto" + noEsNombre},
             {"/etc/passwd", "\"ejemplo:/etc/passwd" + noEsNombre},
             {"trazas/no.xz", "no hay un ejemplo \"trazas/no.xz\" en " + ejemplos.string()},
             // A folder is not an example.
             {"trazas", "no hay un ejemplo \"trazas\" en " + ejemplos.string()},
         }) {
        const TEjemploBuscado b = buscarEjemplo(programa, c.nombre);
        EXPECT_EQ(b.error, c.error) << c.nombre;
        EXPECT_TRUE(b.ruta.empty()) << c.nombre;
    }
    fs::remove_all(raiz);
}

}  // namespace
}  // namespace piramide
