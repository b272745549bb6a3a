// piramide-cli: the simulator without windows, for scripted experiments and checked answers.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "archivos/Temporales.h"
#include "cli/Ejecucion.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A run ended by Ctrl+C or a kill leaves no half-written export behind.
    piramide::limpiarTemporalesAlTerminar();
    try {
        const std::vector<std::string> argumentos(argv + 1, argv + argc);
        return piramide::EjecutarCli(argumentos, std::cin, std::cout, std::cerr,
                                     isatty(STDERR_FILENO) == 1);
    } catch (const std::exception& e) {
        std::cerr << "Error interno: " << e.what() << '\n';
        return 1;
    }
}
