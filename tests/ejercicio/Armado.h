// What the exercise tests share: an exercise from a few configuration fields and requests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ejercicio/Ejercicio.h"

namespace piramide::prueba {

// Reads an exercise of those fields (a JSON object's members, "\"CDatosTipo\": \"...\", ..."),
// requests (the members of a JSON list) and extra top-level members; a refusal fails the test.
inline TEjercicio ejercicio(const std::string& campos, const std::string& pedidos,
                            const std::string& extra = "") {
    const std::string texto =
        R"({"formato": "piramide-ejercicio", "version": 1, "configuracion": {"campos": {)" +
        campos + R"(}}, "pedidos": [)" + pedidos + "]" + (extra.empty() ? "" : ", " + extra) + "}";
    auto leido = leerEjercicioTexto(texto, "el ejercicio de la prueba");
    if (auto* error = std::get_if<std::string>(&leido)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<TEjercicio>(std::move(leido));
}

}  // namespace piramide::prueba
