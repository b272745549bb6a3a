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
// lines (a last line cut by the end of inicio is left out unless it is the only one):
// - lackey when most are lackey's (its banner or accesses);
// - otherwise the format that accepts every one of them: the address file when its reader does,
//   din when each is a din access (label 0, 1 or 2 first, then a hexadecimal address). When both
//   accept them all (decimal-looking addresses, kinds 0 to 2 only), the name ruta settles it
//   (".din" din, ".txt" the address file, before a ".gz" or ".xz"); with no such name the address
//   file is assumed and otro is din;
// - otherwise din when at least half are din lines that an address file would refuse (a
//   hexadecimal address, a label of two digits, text after the address), else the address file:
//   its reader then names the first bad line.
inline constexpr size_t kLineasDetectadas = 64;
struct TDeteccionFormato {
    FormatoTraza formato = FormatoTraza::Direcciones;
    // The other format that accepts every line looked at, when nothing settled between them.
    std::optional<FormatoTraza> otro;
};
TDeteccionFormato detectarFormato(std::string_view inicio, std::string_view ruta = {});

// The note of a format assumed between two that accept the first lines, for the command's
// standard error: origen (NombreArchivo(ruta), "la entrada estándar") is read as supuesto, and
// --formato reads it as otro.
std::string avisoFormato(const std::string& origen, FormatoTraza supuesto, FormatoTraza otro);

// The format a file is written in by its name: ".din" (before a ".gz" or ".xz") is din, anything
// else the address file.
FormatoTraza formatoPorExtension(std::string_view ruta);

}  // namespace piramide
