// The fields of a word address in a cache as textbooks draw them: the tag, the index (the line
// under direct mapping, the set in a set-associative cache, none in a fully associative one) and
// the offset, the word within its block. A direct-mapped cache compares the whole block number
// together with the line, which tells blocks apart exactly as the textbook tag (block div lines)
// does: views show the textbook tag, and nothing the cache counts changes.
#pragma once

#include <cstdint>
#include <string>

namespace piramide {

class TStrategyOrganize;

struct TCamposDireccion {
    int32_t bloque = 0;          // direccion div block size
    int32_t etiqueta = 0;        // block div lines, block div sets, or the block itself
    int32_t indice = 0;          // block mod lines, block mod sets; 0 in a fully associative one
    int32_t desplazamiento = 0;  // direccion mod block size
};

TCamposDireccion camposDireccion(const TStrategyOrganize& organizacion, int32_t direccion);
// The textbook tag of a block number of that cache.
int64_t etiquetaDeLibro(const TStrategyOrganize& organizacion, int64_t bloque);

// How the fields divide the addresses below rango in that cache, in one line: with their widths
// in bits when the block size and the lines (or sets) are powers of two, "Campos de la dirección
// (25 bits): etiqueta 17 bits (bloque div 32 líneas), línea 5 bits (bloque mod 32), palabra 3 bits
// (dirección mod 8)"; otherwise as the divisions alone.
std::string textoCamposDireccion(const TStrategyOrganize& organizacion, int32_t rango);

}  // namespace piramide
