// Reads CSV text back as the tests need it: records of fields, quotes undone as RFC 4180 writes
// them, so a test checks what a spreadsheet would read, not the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace piramide::prueba {

using RegistroCsv = std::vector<std::string>;

// Every record of texto, each ending in LF; an empty line is a record of no fields. A stray
// quote or a last record without its LF gives a record {"<mal formado>"}, which no test expects.
inline std::vector<RegistroCsv> leerCsv(std::string_view texto) {
    std::vector<RegistroCsv> registros;
    RegistroCsv registro;
    std::string campo;
    bool entreComillas = false;
    bool hayCampo = false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (entreComillas) {
            if (c != '"') {
                campo += c;
            } else if (i + 1 < texto.size() && texto[i + 1] == '"') {
                campo += '"';
                ++i;
            } else {
                entreComillas = false;
            }
        } else if (c == '"') {
            if (!campo.empty()) return {{"<mal formado>"}};
            entreComillas = true;
            hayCampo = true;
        } else if (c == ',') {
            registro.push_back(std::move(campo));
            campo.clear();
            hayCampo = true;
        } else if (c == '\n') {
            if (hayCampo || !campo.empty()) registro.push_back(std::move(campo));
            registros.push_back(std::move(registro));
            registro.clear();
            campo.clear();
            hayCampo = false;
        } else {
            campo += c;
            hayCampo = true;
        }
    }
    if (entreComillas || hayCampo || !campo.empty()) registros.push_back({"<mal formado>"});
    return registros;
}

}  // namespace piramide::prueba
