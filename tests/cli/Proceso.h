// The built command run as a process through the shell: its exit status and its bytes on
// standard output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace piramide::prueba {

struct Resultado {
    int estado = -1;
    std::string salida;
};

// The shell's output and status for a command line of fixed text written here, never user input.
inline Resultado correrOrden(const std::string& orden) {
    Resultado r;
    FILE* tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) return r;
    char bloque[4096];
    for (size_t n; (n = fread(bloque, 1, sizeof bloque, tubo)) > 0;) r.salida.append(bloque, n);
    const int estado = pclose(tubo);
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}

// conErrores takes the standard error into salida too.
inline Resultado ejecutar(const std::string& argumentos, const std::string& entorno = "",
                          bool conErrores = false) {
    return correrOrden(entorno + " '" + std::string(PIRAMIDE_CLI) + "' " + argumentos +
                       (conErrores ? " 2>&1" : " 2>/dev/null"));
}

}  // namespace piramide::prueba
