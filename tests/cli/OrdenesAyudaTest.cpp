// Every command the help pages show works as written, from a folder that is not the source
// tree: the examples they read are named "ejemplo:NOMBRE", found wherever the program is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Proceso.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;

struct OrdenAyuda {
    std::string pagina;
    std::string orden;  // without "piramide-cli" and without a trailing "# comment"
};

std::string sinEntidades(std::string texto) {
    for (const auto& [entidad, letra] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                         {"&amp;", "&"}}) {
        for (size_t i; (i = texto.find(entidad)) != std::string::npos;) {
            texto.replace(i, std::string_view(entidad).size(), letra);
        }
    }
    return texto;
}

// The lines of the pages' <pre> blocks that start with "piramide-cli".
std::vector<OrdenAyuda> ordenesDeLaAyuda() {
    std::vector<OrdenAyuda> ordenes;
    const std::regex bloque(R"(<pre[^>]*>([\s\S]*?)</pre>)");
    for (const fs::directory_entry& e : fs::directory_iterator(PIRAMIDE_AYUDA)) {
        if (e.path().extension() != ".htm") continue;
        std::ifstream archivo(e.path());
        std::ostringstream leido;
        leido << archivo.rdbuf();
        const std::string html = leido.str();
        for (std::sregex_iterator m(html.begin(), html.end(), bloque), fin; m != fin; ++m) {
            std::istringstream lineas(sinEntidades((*m)[1].str()));
            for (std::string linea; std::getline(lineas, linea);) {
                if (!linea.starts_with("piramide-cli ")) continue;
                linea = linea.substr(linea.find(' '));
                if (const size_t comentario = linea.find(" #"); comentario != std::string::npos) {
                    linea.resize(comentario);
                }
                ordenes.push_back({e.path().filename().string(), linea});
            }
        }
    }
    return ordenes;
}

TEST(OrdenesAyuda, CadaOrdenDeLaAyudaTerminaBienFueraDelArbolDeFuentes) {
    const std::vector<OrdenAyuda> ordenes = ordenesDeLaAyuda();
    ASSERT_FALSE(ordenes.empty());
    const fs::path carpeta =
        fs::temp_directory_path() / ("piramide-ordenes-ayuda-" + std::to_string(getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    // The one file a page cannot ship: a student's answer sheet, here with no answers.
    for (const char* hoja : {"hoja.csv", "hoja1.csv", "hoja2.csv", "hoja3.csv"}) {
        std::ofstream(carpeta / hoja) << "pedido,pregunta,respuesta dada\n";
    }
    for (const OrdenAyuda& o : ordenes) {
        const prueba::Resultado r = prueba::correrOrden(
            "cd '" + carpeta.string() + "' && '" + PIRAMIDE_CLI + "'" + o.orden + " 2>&1");
        EXPECT_EQ(r.estado, 0) << o.pagina << ": piramide-cli" << o.orden << "\n" << r.salida;
    }
    fs::remove_all(carpeta);
}

}  // namespace
}  // namespace piramide
