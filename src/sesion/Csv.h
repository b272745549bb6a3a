// Comma-separated text as RFC 4180 writes it: a field holding a comma, a quote or a line break
// goes between quotes, with each quote doubled; records end in LF. Texts are UTF-8 as they come.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// Appends one record of the fields, in order, to texto.
void agregarFilaCsv(std::string& texto, std::initializer_list<std::string_view> campos);
// The same for a row whose number of fields is known only when it runs.
void agregarFilaCsv(std::string& texto, const std::vector<std::string>& campos);

// One record read back, with the line it starts on (from 1).
struct TRegistroCsv {
    int64_t linea = 0;
    std::vector<std::string> campos;
};

struct TLecturaCsv {
    std::vector<TRegistroCsv> registros;
    // What made the text unreadable, with its line ("línea 4: faltan las comillas que cierran
    // un campo"); the records before it are kept.
    std::optional<std::string> error;
};

// The records of texto, quotes undone, with separador between fields. LF, CRLF and CR end a
// record; a line of nothing but spaces is skipped; a UTF-8 byte order mark at the start is too.
// A quote inside a field that did not start with one, text right after a closing quote and a
// quote left open are errors.
TLecturaCsv leerCsv(std::string_view texto, char separador = ',');

}  // namespace piramide
