/*
 * Writes records field by field into a growing text, and reads a text back in one pass, character
 * by character. The reader moves between three states: outside quotes, inside them, and just after
 * the closing one. Fields gather into a record, and records into the result, until the text ends
 * or an error stops it. Writing always separates with commas, while reading takes the separator
 * from its caller.
 */
#include "sesion/Csv.h"

namespace piramide {

namespace {

// Quotes are added just where the field needs them: a"b is written as "a""b", and an empty field
// as nothing at all.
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

template <typename Campos>
void agregarFila(std::string& texto, const Campos& campos) {
    bool primero = true;
    for (const std::string_view campo : campos) {
        if (!primero) texto += ',';
        primero = false;
        agregarCampo(texto, campo);
    }
    texto += '\n';
}

}  // namespace

void agregarFilaCsv(std::string& texto, std::initializer_list<std::string_view> campos) {
    agregarFila(texto, campos);
}

void agregarFilaCsv(std::string& texto, const std::vector<std::string>& campos) {
    agregarFila(texto, campos);
}

}  // namespace piramide

namespace piramide {

namespace {

// True as well for a record of several empty fields, so a line of bare separators is dropped like
// an empty one.
bool enBlanco(const std::vector<std::string>& campos) {
    for (const std::string& c : campos) {
        if (c.find_first_not_of(" \t") != std::string::npos) return false;
    }
    return true;
}

}  // namespace

TLecturaCsv leerCsv(std::string_view texto, char separador) {
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
    TLecturaCsv lectura;
    TRegistroCsv registro;
    std::string campo;
    int64_t linea = 1;
    registro.linea = 1;
    bool entreComillas = false;
    bool cerrado = false;  // the field's closing quote was just read
    bool citado = false;   // the field started with a quote
    // Must run after linea has moved past the line break, since the next record takes its starting
    // line from it.
    const auto cerrarRegistro = [&] {
        registro.campos.push_back(std::move(campo));
        campo.clear();
        if (!enBlanco(registro.campos)) lectura.registros.push_back(std::move(registro));
        registro = TRegistroCsv{};
        registro.linea = linea;
        cerrado = false;
        citado = false;
    };
    int64_t lineaComillas = 0;  // where the open quote was
    // Gives back a copy of what was read, with the records already closed; the one in progress is
    // left out.
    const auto fallar = [&](int64_t donde, const std::string& que) {
        lectura.error = "línea " + std::to_string(donde) + ": " + que;
        return lectura;
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (entreComillas) {
            if (c == '"') {
                // A doubled quote stands for one, and the extra step of i keeps its second half
                // from being taken as the closing one.
                if (i + 1 < texto.size() && texto[i + 1] == '"') {
                    campo += '"';
                    ++i;
                } else {
                    entreComillas = false;
                    cerrado = true;
                }
            } else {
                if (c == '\n') ++linea;
                campo += c;
            }
            continue;
        }
        // The separator is tested ahead of the blanks below, so a tab still separates after a
        // closing quote.
        if (c == separador) {
            registro.campos.push_back(std::move(campo));
            campo.clear();
            cerrado = false;
            citado = false;
        } else if (c == '\n' || c == '\r') {
            // CRLF is taken as a single break; otherwise the line count would go up twice.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            ++linea;
            cerrarRegistro();
        } else if (cerrado) {
            if (c == ' ' || c == '\t') continue;  // spaces after a closing quote are harmless
            return fallar(linea, "hay texto después de las comillas que cierran un campo");
        } else if (c == '"') {
            if (campo.find_first_not_of(" \t") != std::string::npos || citado) {
                return fallar(linea, "hay comillas dentro de un campo que no empieza con ellas");
            }
            // Drops the blanks between the separator and the opening quote.
            campo.clear();
            entreComillas = true;
            lineaComillas = linea;
            citado = true;
        } else {
            campo += c;
        }
    }
    if (entreComillas) return fallar(lineaComillas, "faltan las comillas que cierran un campo");
    // Closes a last record without a line break. A text ending in "a," still gets its second,
    // empty field.
    if (!campo.empty() || !registro.campos.empty() || cerrado) cerrarRegistro();
    return lectura;
}

}  // namespace piramide
