#include "configuracion/ReglasPaginas.h"

#include <algorithm>
#include <utility>

#include "archivos/LecturaNumeros.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

// Each share and the partner it keeps at 100 minus itself.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPorcentajesPareja = {{
    {"CPCC", "CPCD"},
    {"CPCD", "CPCC"},
    {"CPL", "CPE"},
    {"CPE", "CPL"},
}};

// Blocks of fewer words than this cannot be sent a quarter at a time.
constexpr int kBloqueMinimoCuarto = 4;

bool esTamBloque(std::string_view campo) {
    return std::find(kCamposTamBloque.begin(), kCamposTamBloque.end(), campo) !=
           kCamposTamBloque.end();
}

void aplicarReglaBus(TConfiguracion& configuracion, std::string_view tamBloque) {
    const auto permitidos = busesRAMPara(tamBloque);
    if (!permitidos) return;
    const std::string& bus = configuracion["CRAMBus"];
    const auto& todos = opcionesBusRAM();
    const bool esItem = std::find(todos.begin(), todos.end(), bus) != todos.end();
    if (esItem && std::find(permitidos->begin(), permitidos->end(), bus) == permitidos->end()) {
        configuracion.asignar("CRAMBus", std::string(permitidos->front()));
    }
}

}  // namespace

bool usaVias(std::string_view tipo) { return tipo == kAsociativaConjuntos; }

bool usaReemplazo(std::string_view tipo) { return tipo != kMapeoDirecto; }

bool usaBusRAM(std::string_view tipoRAM) { return tipoRAM == opcionesTipoRAM().at(1); }

std::optional<std::vector<std::string_view>> busesRAMPara(std::string_view tamBloque) {
    if (tamBloque.empty() || !soloCifras(tamBloque)) return std::nullopt;
    std::vector<std::string_view> items = opcionesBusRAM();
    const auto n = leerNatural(tamBloque);
    if (n && *n < kBloqueMinimoCuarto) items.pop_back();
    return items;
}

bool cambiarCampo(TConfiguracion& configuracion, std::string_view campo, std::string texto) {
    if (!configuracion.asignar(campo, std::move(texto))) return false;
    aplicarReglas(configuracion, campo);
    return true;
}

void aplicarReglas(TConfiguracion& configuracion, std::string_view campo) {
    if (esTamBloque(campo)) {
        const std::string texto = configuracion[campo];
        for (const std::string_view otro : kCamposTamBloque) configuracion.asignar(otro, texto);
        aplicarReglaBus(configuracion, texto);
        return;
    }
    for (const auto& [porcentaje, pareja] : kPorcentajesPareja) {
        if (campo != porcentaje) continue;
        if (const auto n = leerPorcentaje(configuracion[campo])) {
            configuracion.asignar(pareja, textoPorcentaje(100 - *n));
        }
        return;
    }
}

}  // namespace piramide
