/*
 * Looks a built-in exercise up by its exact name and parses its text on each call; an unknown name
 * and a text that cannot be read both give nullopt.
 */
#include "ejercicio/EjemplosEjercicio.h"

#include <string>
#include <variant>

namespace piramide {

std::optional<TEjercicio> ejemploEjercicio(std::string_view nombre) {
    for (const TEjemplo& e : ejemplosEjercicio()) {
        if (e.nombre != nombre) continue;
        auto leido = leerEjercicioTexto(e.texto, "el ejemplo \"" + std::string(nombre) + "\"");
        if (auto* ejercicio = std::get_if<TEjercicio>(&leido)) return *ejercicio;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace piramide
