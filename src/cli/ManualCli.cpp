// Writes piramide-cli's manual page with its option list from the options' table, for the build:
// manual-piramide-cli PÁGINA.in SALIDA. A page out of step with the table fails the build.
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/ManualOpciones.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Uso: manual-piramide-cli PÁGINA SALIDA\n";
        return 2;
    }
    std::ifstream entrada(argv[1], std::ios::binary);
    std::ostringstream pagina;
    pagina << entrada.rdbuf();
    if (!entrada) {
        std::cerr << "No se pudo leer " << argv[1] << '\n';
        return 2;
    }
    std::string manual;
    if (const auto error = piramide::manualConOpciones(pagina.str(), manual)) {
        std::cerr << argv[1] << ": " << *error << '\n';
        return 1;
    }
    std::ofstream salida(argv[2], std::ios::binary);
    salida << manual;
    return salida.flush() ? 0 : 2;
}
