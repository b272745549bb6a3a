// The formats a file of requests may come in: the program's own address file, the din format of
// the classic trace-driven cache simulators, and the memory-access output of valgrind's lackey
// tool. The format is given or detected from the first lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace piramide {

enum class FormatoTraza { Direcciones, Din, Lackey };

// Its name on the command line: "direcciones", "din" or "lackey".
std::string_view nombreFormato(FormatoTraza formato);
std::optional<FormatoTraza> formatoDeNombre(std::string_view nombre);

// The format the start of a file is written in, from at most its first kLineasDetectadas non-empty
// lines (a last line cut by the end of inicio is left out unless it is the only one): lackey when
// most are lackey's (its banner or accesses), din when at least half are din lines that an address
// file would refuse (a hexadecimal address, a label of two digits, text after the address),
// otherwise the address file, whose reader then names any bad line. A din trace whose first lines
// are mostly decimal ("2 100") thus reads as an address file unless its format is given.
inline constexpr size_t kLineasDetectadas = 64;
FormatoTraza detectarFormato(std::string_view inicio);

// The format a file is written in by its name: ".din" (before a ".gz" or ".xz") is din, anything
// else the address file.
FormatoTraza formatoPorExtension(std::string_view ruta);

}  // namespace piramide
