// The one table from each configuration choice's text to the class it builds. The same texts fill
// the window's lists, are what validation accepts, and are what assembly turns into objects.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "modelo/AsociativoConjuntos.h"
#include "modelo/AsociativoTotal.h"
#include "modelo/Definiciones.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Organize.h"

namespace piramide {

class TCache;

// The organisation texts, for the layers above that tell one choice from another.
inline constexpr std::string_view kMapeoDirecto = TMapeoDirecto::kNombre;
inline constexpr std::string_view kAsociativaConjuntos = TAsociativoConjuntos::kNombre;
inline constexpr std::string_view kAsociativaTotal = TAsociativoTotal::kNombre;

// Each list in the order the window shows it.
const std::vector<std::string_view>& opcionesOrganizacion();
const std::vector<std::string_view>& opcionesReemplazo();      // LRU, random, pseudo-random
const std::vector<std::string_view>& opcionesEscritAcierto();  // each class's kNombre
const std::vector<std::string_view>& opcionesEscritFallo();
const std::vector<std::string_view>& opcionesTipoRAM();   // tipoRAM = position + 1
const std::vector<std::string_view>& opcionesBusRAM();    // anchoBus = position + 1
const std::vector<std::string_view>& opcionesBusDisco();  // 1, 2, 4 and 8 words

// Position + 1 of texto in the list, or 0 when it is not one of its items.
int valorDeOpcion(const std::vector<std::string_view>& opciones, std::string_view texto);

// The words a disk bus item moves per transfer with the RAM; 0 when texto is none of its items.
int32_t palabrasBusDisco(std::string_view texto);

// Builds an empty cache: its organisation, then (unless direct-mapped) its replacement policy,
// then its two write policies. The shared random source is left alone: the cache's Sembrar does
// what its policy asks of it. Throws std::invalid_argument when a text is not one of its list's
// items (before anything is built), or when the sizes leave no line, no set or no way, or the
// speed is below 1.
std::unique_ptr<TCache> CrearCache(const DefinicionCache& definicion);

// The most the resident blocks of that cache may occupy once it is full, in bytes. Throws
// std::invalid_argument when the organisation is none of its list's items.
int64_t OcupacionMaximaCache(const DefinicionCache& definicion);

}  // namespace piramide
