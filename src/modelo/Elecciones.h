// The choices a configuration makes among the levels' variants, held by identity. Their display
// texts, the items of the configuration's lists, are in the one table of Catalogo.cpp
// (textoEleccion, eleccionDe); no other code compares a text or a position in a list. The RAM's
// two choices keep the numbers 1 to 3 by which the levels are described.
#pragma once

#include <cstdint>

namespace piramide {

enum class Organizacion : uint8_t { MapeoDirecto, AsociativaConjuntos, AsociativaTotal };
enum class PoliticaReemplazo : uint8_t { LRU, Aleatoria, Pseudoaleatoria };
enum class EscrituraAcierto : uint8_t { Directa, Postescritura };
enum class EscrituraFallo : uint8_t { Ubicacion, NoUbicacion };
enum class TipoRAM : int32_t { Simple = 1, BusMasAncho = 2, AgrupadaEnBancos = 3 };
enum class BusRAM : int32_t { UnBloque = 1, MedioBloque = 2, CuartoBloque = 3 };
// The value is the words a transfer between the RAM and the disk moves.
enum class BusDisco : int32_t { UnaPalabra = 1, DosPalabras = 2, CuatroPalabras = 4, OchoPalabras = 8 };

constexpr int32_t palabras(BusDisco bus) { return static_cast<int32_t>(bus); }

}  // namespace piramide
