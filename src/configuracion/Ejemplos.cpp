/*
 * An example is found by its exact name and its text is parsed anew at each call, through the same
 * reader as any configuration file.
 */
#include "configuracion/Ejemplos.h"

#include <string>
#include <variant>

namespace piramide {

std::optional<TArchivoConfiguracion> ejemploConfiguracion(std::string_view nombre) {
    for (const TEjemplo& e : ejemplosConfiguracion()) {
        if (e.nombre != nombre) continue;
        auto leido = leerConfiguracion(e.texto, "el ejemplo \"" + std::string(nombre) + "\"");
        // The variant is local, so the configuration is returned as a copy.
        if (auto* archivo = std::get_if<TArchivoConfiguracion>(&leido)) return *archivo;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace piramide
