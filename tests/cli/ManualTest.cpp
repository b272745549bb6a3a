// The manual page keeps up with the command: every option of the usage text is documented there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/ManualOpciones.h"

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

// The headings come from the table: an option's name and argument, its aliases.
TEST(Manual, LosEncabezadosSalenDeLaTabla) {
    const auto de = [](const std::string& nombre) {
        for (const TOpcionCli& o : opcionesCli()) {
            if (o.nombre == nombre) return encabezadoManual(o);
        }
        return std::string("falta ") + nombre;
    };
    EXPECT_EQ(de("--generar"), ".BI \\-\\-generar \" N\"");
    EXPECT_EQ(de("--campo"), ".BI \\-\\-campo \" NOMBRE\" = \"TEXTO\"");
    EXPECT_EQ(de("--tramos"), ".B \\-\\-tramos");
    EXPECT_EQ(de("--progreso=siempre"), ".B \\-\\-progreso=siempre");
    EXPECT_EQ(de("--ayuda"), ".BR \\-\\-ayuda \", \" \\-\\-help \", \" \\-h");
    EXPECT_EQ(de("--comparar"),
              ".BI \\-\\-comparar \" A.json B.json \\fR[\\fPC.json D.json\\fR]\\fP\"");
}

// A page that leaves an option out, describes it twice or describes one the command does not
// have is refused, and the build with it.
TEST(Manual, UnaPaginaQueNoSigueLaTablaSeRechaza) {
    std::string todas;
    for (const TOpcionCli& o : opcionesCli()) todas += ".\\\" opción " + o.nombre + "\nTexto.\n";
    std::string pagina;
    const auto error = manualConOpciones(".SH OPCIONES\n" + todas, pagina);
    ASSERT_FALSE(error) << *error;
    EXPECT_TRUE(pagina.starts_with(".SH OPCIONES\n.TP\n.BI \\-\\-config \" ARCHIVO\"\nTexto.\n"))
        << pagina.substr(0, 100);
    EXPECT_EQ(manualConOpciones(todas.substr(0, todas.find(".\\\" opción --version")), pagina),
              "La página de manual no describe la opción --version");
    EXPECT_EQ(manualConOpciones(todas + ".\\\" opción --nada\n", pagina),
              "La página de manual describe --nada, que no es una opción");
    EXPECT_EQ(manualConOpciones(todas + ".\\\" opción --tramos\n", pagina),
              "La página de manual describe dos veces --tramos");
}

TEST(Manual, UnaOpcionSeReconoceEntera) {
    EXPECT_TRUE(mencionada("usa --formato din", "--formato"));
    EXPECT_TRUE(mencionada(".B --formato\n", "--formato"));
    EXPECT_FALSE(mencionada("usa --formato-exportar din", "--formato"));
    EXPECT_FALSE(mencionada("--progresos", "--progreso"));
}

}  // namespace
}  // namespace piramide
