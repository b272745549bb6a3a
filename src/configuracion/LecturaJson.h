// What the readers of the program's JSON files (configurations, exercises) share: parsing with a
// message that names the file and the line and column, whole numbers within a range, and the
// pieces of their messages.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace piramide {

// Insertion order is the file's order: the keys never move between two saves.
using JsonOrdenado = nlohmann::ordered_json;

// The document, or "El archivo "x" no es JSON válido (línea 3, columna 7)" with nombre as the
// user knows the file.
std::variant<JsonOrdenado, std::string> analizarJson(std::string_view texto,
                                                     const std::string& nombre);

// A whole number from 0 to maximo; nullopt for anything else (a real, a text, a negative).
std::optional<int64_t> naturalJson(const JsonOrdenado& valor, int64_t maximo);

// A key or text of the file between quotes, made safe to show.
std::string comillas(std::string_view texto);

}  // namespace piramide
