// What the readers of the program's JSON files (configurations, exercises) share: parsing with a
// message that names the file and the line and column, one rule for how deep a file may nest and
// for keys given twice, whole numbers within a range, and the pieces of their messages.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace piramide {

// Insertion order is the file's order: the keys never move between two saves.
using JsonOrdenado = nlohmann::ordered_json;

// Objects and lists nest at most this deep (the top object is the first level): the program's
// files nest three, and a deeper one is refused before its values are ever copied or written.
inline constexpr int kNivelesMaximosJson = 100;

// The document, or a message with nombre as the user knows the file: "El archivo "x" no es JSON
// válido (línea 3, columna 7)", "El archivo "x" tiene más de 100 niveles de objetos y listas
// anidados (línea 1, columna 101)", or "En el archivo "x", la clave "c" está repetida (línea 4)"
// for a key an object gives twice.
std::variant<JsonOrdenado, std::string> analizarJson(std::string_view texto,
                                                     const std::string& nombre);

// A whole number from 0 to maximo; nullopt for anything else (a real, a text, a negative).
std::optional<int64_t> naturalJson(const JsonOrdenado& valor, int64_t maximo);

// A key or text of the file between quotes, made safe to show (a long one cut with "...").
std::string comillas(std::string_view texto);
// Any value of the file as a message quotes it: a text between quotes, anything else as JSON,
// both cut to their first characters.
std::string valorVisible(const JsonOrdenado& valor);

// The top object of one of the program's files, read key by key with messages that name the
// file (nombre, as the user knows it) and the key.
class TObjetoJson {
  public:
    TObjetoJson(const JsonOrdenado& raiz, const std::string& nombre)
        : raiz_(raiz), nombre_(nombre) {}

    // That the file is an object of this format (que: "una configuración de Pirámide"), of a
    // version from 1 to versionMaxima, with no key outside claves.
    std::optional<std::string> revisarEncabezado(std::string_view formato, std::string_view que,
                                                 int64_t versionMaxima,
                                                 std::span<const std::string_view> claves,
                                                 std::string_view porQueDesconocida = {}) const;

    // "El archivo x " + que.
    std::string error(const std::string& que) const;
    // "En el archivo x, la clave "c" debe ser " + esperado.
    std::string tipo(std::string_view clave, std::string_view esperado) const;
    // A text key into destino; a key left out leaves it as it was.
    std::optional<std::string> leerTexto(std::string_view clave, std::string& destino) const;

  protected:
    const JsonOrdenado& raiz_;
    const std::string& nombre_;
};

}  // namespace piramide
