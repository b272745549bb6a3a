/*
 * Keeps the fixed table of fields and gives two read-only ways into it: the whole list, and a
 * search by name.
 */
#include "interfaz/experimentos/CamposBarrido.h"

#include <algorithm>
#include <string_view>

namespace piramide {

namespace {

// The order here is the order callers see. The table has static storage, so spans and pointers
// into it stay valid throughout the program.
constexpr TCampoBarrido kCampos[] = {
    {"ECodTamanio", "Cache Código", true},
    {"ECodTamBloque", "Cache Código", true},
    {"ECodVelocidad", "Cache Código", false},
    {"ECodVias", "Cache Código", false},
    {"EDatosTamanio", "Cache Datos", true},
    {"EDatosTamBloque", "Cache Datos", true},
    {"EDatosVelocidad", "Cache Datos", false},
    {"EDatosVias", "Cache Datos", false},
    {"EL2Tamanio", "Cache L2", true},
    {"EL2TamBloque", "Cache L2", true},
    {"EL2Velocidad", "Cache L2", false},
    {"EL2Vias", "Cache L2", false},
    {"ERAMTamanio", "RAM", true},
    {"ERAMTamVirtual", "RAM", true},
    {"ERAMCD", "RAM", false},
    {"ERAMCL", "RAM", false},
    {"ERAMCE", "RAM", false},
    {"EDiscoTamSector", "Disco", true},
    {"EDiscoSectores", "Disco", false},
    {"EDiscoPistas", "Disco", false},
    {"EDiscoCaras", "Disco", false},
    {"EDiscoRPM", "Disco", false},
};

}  // namespace

std::span<const TCampoBarrido> camposBarrido() { return kCampos; }

// Wrapping in string_view compares characters, not addresses; campo must therefore be a non-null,
// terminated string. "EL2Vias" finds its entry, while "el2vias" gives nullptr.
const TCampoBarrido* campoBarrido(const char* campo) {
    const auto* it = std::find_if(std::begin(kCampos), std::end(kCampos), [&](const auto& c) {
        return std::string_view(c.campo) == campo;
    });
    return it == std::end(kCampos) ? nullptr : it;
}

}  // namespace piramide
