// What a file given to the program is, told by its content as the menu's actions would read it:
// the program's JSON files say it in their "formato" key; anything else is requests (an address
// file or a trace), whose reader recognises its format.
#pragma once

#include <string>
#include <string_view>

namespace piramide {

enum class ClaseArchivo { Configuracion, Ejercicio, Pedidos };

// inicio: the file's first bytes (kBytesParaReconocer are enough). A JSON object whose
// "formato" is kFormatoConfiguracion or kFormatoEjercicio is that; everything else is Pedidos.
ClaseArchivo claseDeArchivo(std::string_view inicio);

inline constexpr size_t kBytesParaReconocer = 4096;

// The class of the file at ruta, reading no more than kBytesParaReconocer bytes of it; a file
// that cannot be read is Pedidos, whose reader then says why.
ClaseArchivo claseDeArchivoEn(const std::string& ruta);

}  // namespace piramide
