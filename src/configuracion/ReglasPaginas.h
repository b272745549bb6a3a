// The configuration pages' rules, as functions over the record: what else changes when the user
// changes one field (the shared block size, the RAM bus choices that depend on it, the percentage
// partners), and which controls a choice makes meaningful. The window runs them as the user types;
// the command runs them for each field it is given, in order; validation refuses a record that
// breaks what they guarantee, so a record from anywhere else cannot be simulated inconsistently.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/Configuracion.h"
#include "modelo/Elecciones.h"

namespace piramide {

// Which controls an organisation, or a RAM type, makes meaningful: the ways for a set-associative
// cache, a replacement policy for anything but direct mapping (a text that is no organisation
// leaves it enabled), the bus width for the wider bus. The texts are those the lists show.
bool usaVias(Organizacion tipo);
bool usaReemplazo(Organizacion tipo);
bool usaVias(std::string_view tipo);
bool usaReemplazo(std::string_view tipo);
bool usaBusRAM(std::string_view tipoRAM);

// The "Ancho de bus" choices a block-size text allows: all three from 4 words on (a number too
// long to read counts as large), the quarter block left out below; nullopt when the text is not a
// number of digits, which changes nothing. busesRAMPara gives their texts, for the list.
std::optional<std::vector<BusRAM>> busesPermitidos(std::string_view tamBloque);
std::optional<std::vector<std::string_view>> busesRAMPara(std::string_view tamBloque);

// Sets a field as the user typing or choosing it would, and then what the change carries along;
// false, and nothing changes, when no field has that name.
bool cambiarCampo(TConfiguracion& configuracion, std::string_view campo, std::string texto);

// What the pages do after `campo` took its present text: a block size is copied into the other
// two and the RAM bus rule runs on it (a quarter block the size does not allow becomes a whole
// block); a share sets its partner to 100 minus it. Other fields carry nothing along.
void aplicarReglas(TConfiguracion& configuracion, std::string_view campo);

}  // namespace piramide
