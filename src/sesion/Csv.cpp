#include "sesion/Csv.h"

namespace piramide {

namespace {

void agregarCampo(std::string& texto, std::string_view campo) {
    if (campo.find_first_of(",\"\r\n") == std::string_view::npos) {
        texto += campo;
        return;
    }
    texto += '"';
    for (const char c : campo) {
        if (c == '"') texto += '"';
        texto += c;
    }
    texto += '"';
}

}  // namespace

void agregarFilaCsv(std::string& texto, std::initializer_list<std::string_view> campos) {
    bool primero = true;
    for (const std::string_view campo : campos) {
        if (!primero) texto += ',';
        primero = false;
        agregarCampo(texto, campo);
    }
    texto += '\n';
}

}  // namespace piramide
