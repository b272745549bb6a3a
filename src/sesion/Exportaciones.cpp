/*
 * Words the question about the picture's scale and turns the typed answer into either a factor or
 * an error message, with one constant as the limit in question, check and message.
 */
#include "sesion/Exportaciones.h"

#include <optional>

#include "archivos/LecturaNumeros.h"

namespace piramide {

std::string preguntaEscalaDiagrama() {
    return "Escala de la imagen, de 1 a " + std::to_string(kEscalaMaximaDiagrama) +
           " (por ejemplo 1, 2 o 4)";
}

std::variant<int32_t, std::string> leerEscalaDiagrama(std::string_view texto) {
    const std::optional<int32_t> escala = leerEntero(texto);
    // The empty optional is tested first, because the comparisons dereference it.
    if (!escala || *escala < 1 || *escala > kEscalaMaximaDiagrama) {
        return "Escala inválida: \"" + textoVisible(texto) +
               "\" (escriba un número entero de 1 a " + std::to_string(kEscalaMaximaDiagrama) +
               ")";
    }
    return *escala;
}

}  // namespace piramide
