// Comma-separated text as RFC 4180 writes it: a field holding a comma, a quote or a line break
// goes between quotes, with each quote doubled; records end in LF. Texts are UTF-8 as they come.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace piramide {

// Appends one record of the fields, in order, to texto.
void agregarFilaCsv(std::string& texto, std::initializer_list<std::string_view> campos);

}  // namespace piramide
