// Reading the user's number texts. Edit boxes hold decimal digits; anything else, and any value
// beyond the 32-bit signed range, is refused rather than wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace piramide {

// True when every character is a decimal digit (an empty text has none that is not).
bool soloCifras(std::string_view texto);

// One or more decimal digits, within 0 .. 2147483647.
std::optional<int32_t> leerNatural(std::string_view texto);

// An optional leading '-' and one or more decimal digits, within the 32-bit signed range.
std::optional<int32_t> leerEntero(std::string_view texto);

// The message for a text that is not a 32-bit integer: '12a' no es un valor entero válido.
std::string mensajeConversion(std::string_view texto);

// The text made safe to show: valid UTF-8 stays as it is, any other byte is read as Latin-1,
// control characters other than the tab become '?', and a long text is cut with "...". sigue says
// the text is only the start of a longer one, which ends it with "..." whether it is cut or not.
std::string textoVisible(std::string_view texto, size_t maximo = 80, bool sigue = false);

}  // namespace piramide
