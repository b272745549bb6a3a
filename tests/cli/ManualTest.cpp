// The manual page keeps up with the command: every option of the usage text is documented there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Argumentos.h"

namespace piramide {
namespace {

// The options the usage text lists, one per line that starts with "  --": "--config",
// "--progreso=siempre"...
std::vector<std::string> opcionesDeLaAyuda() {
    std::vector<std::string> opciones;
    std::istringstream ayuda(textoAyuda());
    for (std::string linea; std::getline(ayuda, linea);) {
        if (!linea.starts_with("  --")) continue;
        opciones.push_back(linea.substr(2, linea.find(' ', 2) - 2));
    }
    return opciones;
}

// The page's text with roff's escaped hyphens ("\-") as plain ones.
std::string textoDelManual() {
    std::ifstream archivo(PIRAMIDE_MANUAL_CLI);
    std::ostringstream leido;
    leido << archivo.rdbuf();
    std::string texto;
    const std::string roff = leido.str();
    for (size_t i = 0; i < roff.size(); ++i) {
        if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') continue;
        texto += roff[i];
    }
    return texto;
}

// Whether the option stands whole in the text: "--formato" is not found in "--formato-exportar".
bool mencionada(const std::string& texto, const std::string& opcion) {
    for (size_t en = texto.find(opcion); en != std::string::npos; en = texto.find(opcion, en + 1)) {
        const size_t tras = en + opcion.size();
        if (tras == texto.size() || (texto[tras] != '-' && !std::islower(texto[tras]))) {
            return true;
        }
    }
    return false;
}

TEST(Manual, DocumentaCadaOpcionDeLaAyuda) {
    const std::string manual = textoDelManual();
    ASSERT_NE(manual.find(".SH OPCIONES"), std::string::npos) << PIRAMIDE_MANUAL_CLI;
    const std::vector<std::string> opciones = opcionesDeLaAyuda();
    // The usage text is read as expected: its first and last options are there.
    ASSERT_FALSE(opciones.empty());
    EXPECT_EQ(opciones.front(), "--config");
    EXPECT_NE(std::find(opciones.begin(), opciones.end(), "--version"), opciones.end());
    for (const std::string& opcion : opciones) {
        EXPECT_TRUE(mencionada(manual, opcion))
            << opcion << " está en la ayuda de piramide-cli pero no en su página de manual ("
            << PIRAMIDE_MANUAL_CLI << ")";
    }
}

TEST(Manual, UnaOpcionSeReconoceEntera) {
    EXPECT_TRUE(mencionada("usa --formato din", "--formato"));
    EXPECT_TRUE(mencionada(".B --formato\n", "--formato"));
    EXPECT_FALSE(mencionada("usa --formato-exportar din", "--formato"));
    EXPECT_FALSE(mencionada("--progresos", "--progreso"));
}

}  // namespace
}  // namespace piramide
