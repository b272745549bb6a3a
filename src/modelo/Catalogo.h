// The one table of the configuration's choices: each choice's text, the item its list shows, and
// the class it builds. The same texts fill the window's lists and are what the configuration is
// read from; everywhere else a choice is held by identity (Elecciones.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Definiciones.h"
#include "modelo/Elecciones.h"

namespace piramide {

class TCache;

// The text of each choice; empty for a value that is none of them.
std::string_view textoEleccion(Organizacion eleccion);
std::string_view textoEleccion(PoliticaReemplazo eleccion);
std::string_view textoEleccion(EscrituraAcierto eleccion);
std::string_view textoEleccion(EscrituraFallo eleccion);
std::string_view textoEleccion(TipoRAM eleccion);
std::string_view textoEleccion(BusRAM eleccion);
std::string_view textoEleccion(BusDisco eleccion);

// The choice whose text is exactly texto; nullopt for none. Defined for the seven choices above.
template <typename Eleccion>
std::optional<Eleccion> eleccionDe(std::string_view texto);

// Each list's texts in the order the window shows them.
const std::vector<std::string_view>& opcionesOrganizacion();
const std::vector<std::string_view>& opcionesReemplazo();  // LRU, random, pseudo-random
const std::vector<std::string_view>& opcionesEscritAcierto();
const std::vector<std::string_view>& opcionesEscritFallo();
const std::vector<std::string_view>& opcionesTipoRAM();
const std::vector<std::string_view>& opcionesBusRAM();
const std::vector<std::string_view>& opcionesBusDisco();  // 1, 2, 4 and 8 words

// Builds an empty cache: its organisation, then (unless direct-mapped) its replacement policy,
// then its two write policies. The shared random source is left alone: the cache's Sembrar does
// what its policy asks of it. Throws std::invalid_argument when a choice is none of its list's
// (before anything is built), or when the sizes leave no line, no set or no way, or the speed is
// below 1.
std::unique_ptr<TCache> CrearCache(const DefinicionCache& definicion);

// The most the resident blocks of that cache may occupy once it is full, in bytes. Throws
// std::invalid_argument when the organisation is none of its list's.
int64_t OcupacionMaximaCache(const DefinicionCache& definicion);

}  // namespace piramide
