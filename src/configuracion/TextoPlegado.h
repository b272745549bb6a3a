// Texts that people type, compared the way they read them.
#pragma once

#include <string>
#include <string_view>

namespace piramide {

// Lower case, and the Spanish accented vowels (á é í ó ú ü, either case) as plain ones; "Ñ"
// becomes "ñ", which stays apart from "n". "Bus MAS ancho" and "bus más ancho" fold alike. Every
// other byte stays as it is.
std::string sinMayusculasNiTildes(std::string_view texto);

}  // namespace piramide
