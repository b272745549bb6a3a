// Texts typed by people (answers, a sheet's column names) as they are compared.
#pragma once

#include <string>
#include <string_view>

namespace piramide {

// No spaces around and single spaces inside, lower case, and the Spanish accented vowels and ñ
// as plain letters: " Sí " and "si" compare equal.
std::string normalizarTexto(std::string_view texto);

}  // namespace piramide
