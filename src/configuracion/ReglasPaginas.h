// The configuration pages' rules, as functions over the record: what else changes when the user
// changes one field (the shared block size, the RAM bus choices that depend on it, the percentage
// partners), and which controls a choice makes meaningful. The window runs them as the user types;
// the command runs them for each field it is given, in order; validation refuses a record that
// breaks what they guarantee, so a record from anywhere else cannot be simulated inconsistently.
#pragma once

#include <array>
#include <optional>
#include <span>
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

// How the pages show one control for a record: whether the choices make it meaningful, and, for a
// list whose items depend on other fields (the RAM bus on the block size), the items it offers;
// nullopt there keeps the items the list has (a block size that is not a number changes nothing).
struct TEstadoControl {
    bool habilitado = true;
    std::optional<std::vector<std::string_view>> opciones;

    bool operator==(const TEstadoControl&) const = default;
};

// The state of the control of that name (a field, the generator's "BAbrir" or one of its groups):
// the ways and the
// replacement by the organisation, the code cache's write policies always off (code is only
// read), the RAM bus by the RAM type with the widths the block size allows, each mode's settings
// by the generator's mode, the kinds of request unless every request goes to the code cache. A
// control no rule touches is enabled with its own items.
TEstadoControl estadoControl(const TConfiguracion& configuracion, std::string_view control);

// The generator's modes as the page's radio buttons show them, in their order: the button's name
// and its caption.
struct TModoPagina {
    ModoGenerador modo;
    std::string_view boton;
    std::string_view titulo;
};
std::span<const TModoPagina> modosGenerador();
// The controls of a mode's own settings, which only that mode enables, in the page's order.
std::vector<std::string_view> controlesDeModo(ModoGenerador modo);

// The generator page's two groups of shares, by their names, with their titles and fields: the
// requests' destination ("GDestino": CPCC, CPCD) and their kind ("GroupBox8": CPL, CPE), which
// estadoControl enables as a whole, as its fields.
struct TGrupoPagina {
    std::string_view nombre;
    std::string_view titulo;
    std::array<std::string_view, 2> campos;
};
std::span<const TGrupoPagina> gruposGenerador();

// Sets a field as the user typing or choosing it would, and then what the change carries along;
// false, and nothing changes, when no field has that name.
bool cambiarCampo(TConfiguracion& configuracion, std::string_view campo, std::string texto);

// What the pages do after `campo` took its present text: a block size is copied into the other
// two and the RAM bus rule runs on it (a quarter block the size does not allow becomes a whole
// block); a share sets its partner to 100 minus it. Other fields carry nothing along.
void aplicarReglas(TConfiguracion& configuracion, std::string_view campo);

}  // namespace piramide
