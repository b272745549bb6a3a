/*
 * Works out what an edit to one field carries along and which controls a record makes meaningful.
 * cambiarCampo stores the text and passes to aplicarReglas, which writes the dependent fields
 * straight into the record with asignar, so those writes do not run the rules again. estadoControl
 * answers from the record and changes nothing. Both sides ask busesPermitidos about the RAM bus,
 * so the widths offered in the list and the width corrected after an edit follow the same limit.
 */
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

// Leaves the record alone when the size is not made of digits or the present bus text is no
// option. With size "2" the allowed widths are UnBloque and MedioBloque, so CuartoBloque is
// replaced by UnBloque while MedioBloque stays.
void aplicarReglaBus(TConfiguracion& configuracion, std::string_view tamBloque) {
    const auto permitidos = busesPermitidos(tamBloque);
    const auto bus = eleccionDe<BusRAM>(configuracion["CRAMBus"]);
    if (!permitidos || !bus) return;
    if (std::find(permitidos->begin(), permitidos->end(), *bus) == permitidos->end()) {
        configuracion.asignar("CRAMBus", std::string(textoEleccion(BusRAM::UnBloque)));
    }
}

constexpr std::array<TModoPagina, 4> kModos = {{
    {ModoGenerador::Azar, "RBAzar", "Direcciones al azar"},
    {ModoGenerador::Archivo, "RBArchivo", "Direcciones de archivo"},
    {ModoGenerador::Secuenciales, "RBSecuenciales", "Direcciones secuenciales"},
    {ModoGenerador::Repeticiones, "RBRepeticiones", "Direcciones con repetición"},
}};

constexpr std::array<TGrupoPagina, 2> kGrupos = {{
    {"GDestino", "Proporción de destino de pedidos", {"CPCC", "CPCD"}},
    {"GroupBox8", "Proporción de tipo de pedidos", {"CPL", "CPE"}},
}};

// Each mode's own settings.
struct TControlModo {
    std::string_view control;
    ModoGenerador modo;
};
// Both habilitado and controlesDeModo read this table, so a row added here is enabled by its mode
// and listed with it. The order of the rows is the order controlesDeModo returns.
constexpr std::array<TControlModo, 5> kControlesModo = {{
    {"EGArchivo", ModoGenerador::Archivo},
    {"BAbrir", ModoGenerador::Archivo},
    {"EGInicio", ModoGenerador::Secuenciales},
    {"EGIncremento", ModoGenerador::Secuenciales},
    {"CGRepeticion", ModoGenerador::Repeticiones},
}};

bool habilitado(const TConfiguracion& configuracion, std::string_view control) {
    for (const Pagina p : {Pagina::CacheCodigo, Pagina::CacheDatos, Pagina::CacheL2}) {
        const TCamposCache& cache = camposCache(p);
        if (control == cache.vias) return usaVias(configuracion[cache.tipo]);
        if (control == cache.reemplazo) return usaReemplazo(configuracion[cache.tipo]);
        if (control == cache.escritAcierto || control == cache.escritFallo) {
            // The write policies of the data and L2 caches stay enabled whatever their
            // organisation; the code page alone answers false.
            return p != Pagina::CacheCodigo;
        }
    }
    if (control == "CRAMBus") return usaBusRAM(configuracion["CRAMTipo"]);
    for (const TControlModo& c : kControlesModo) {
        if (control == c.control) return configuracion.modo() == c.modo;
    }
    // The kinds of request say nothing when every request goes to the code cache, which is
    // only read.
    if (control == "CPL" || control == "CPE" || control == "GroupBox8") {
        const auto codigo = leerPorcentaje(configuracion["CPCC"]);
        // A share that cannot be read leaves these controls enabled: it takes a readable 100 to
        // turn them off.
        return !codigo || *codigo != 100;
    }
    return true;
}

}  // namespace

TEstadoControl estadoControl(const TConfiguracion& configuracion, std::string_view control) {
    TEstadoControl estado;
    estado.habilitado = habilitado(configuracion, control);
    if (control == "CRAMBus") estado.opciones = busesRAMPara(configuracion["EL2TamBloque"]);
    return estado;
}

// The span views a constexpr array with static storage, so callers may keep it for the whole run.
std::span<const TModoPagina> modosGenerador() { return kModos; }

std::span<const TGrupoPagina> gruposGenerador() { return kGrupos; }

std::vector<std::string_view> controlesDeModo(ModoGenerador modo) {
    std::vector<std::string_view> controles;
    for (const TControlModo& c : kControlesModo) {
        if (c.modo == modo) controles.push_back(c.control);
    }
    return controles;
}

bool usaVias(Organizacion tipo) { return tipo == Organizacion::AsociativaConjuntos; }

bool usaReemplazo(Organizacion tipo) { return tipo != Organizacion::MapeoDirecto; }

// A text that is no organisation gives false here, the opposite of what usaReemplazo answers for
// it.
bool usaVias(std::string_view tipo) {
    const auto organizacion = eleccionDe<Organizacion>(tipo);
    return organizacion && usaVias(*organizacion);
}

bool usaReemplazo(std::string_view tipo) {
    const auto organizacion = eleccionDe<Organizacion>(tipo);
    return !organizacion || usaReemplazo(*organizacion);
}

bool usaBusRAM(std::string_view tipoRAM) {
    // Compares the optional itself: a text that is no RAM type reads as nullopt, which equals no
    // value, so the result is false.
    return eleccionDe<TipoRAM>(tipoRAM) == TipoRAM::BusMasAncho;
}

std::optional<std::vector<BusRAM>> busesPermitidos(std::string_view tamBloque) {
    if (tamBloque.empty() || !soloCifras(tamBloque)) return std::nullopt;
    std::vector<BusRAM> buses = {BusRAM::UnBloque, BusRAM::MedioBloque};
    const auto n = leerNatural(tamBloque);
    // "3" yields two widths and "4" yields three. Texts with anything but digits have already
    // left, so an empty n stands for a number too long to read.
    if (!n || *n >= kBloqueMinimoCuarto) buses.push_back(BusRAM::CuartoBloque);
    return buses;
}

std::optional<std::vector<std::string_view>> busesRAMPara(std::string_view tamBloque) {
    const auto buses = busesPermitidos(tamBloque);
    if (!buses) return std::nullopt;
    std::vector<std::string_view> textos;
    for (const BusRAM bus : *buses) textos.push_back(textoEleccion(bus));
    return textos;
}

bool cambiarCampo(TConfiguracion& configuracion, std::string_view campo, std::string texto) {
    if (!configuracion.asignar(campo, std::move(texto))) return false;
    aplicarReglas(configuracion, campo);
    return true;
}

void aplicarReglas(TConfiguracion& configuracion, std::string_view campo) {
    if (esTamBloque(campo)) {
        // A copy, because the loop below writes every block-size field, campo among them, while
        // this text is still needed as the source and then for the bus rule.
        const std::string texto = configuracion[campo];
        for (const std::string_view otro : kCamposTamBloque) configuracion.asignar(otro, texto);
        aplicarReglaBus(configuracion, texto);
        return;
    }
    for (const auto& [porcentaje, pareja] : kPorcentajesPareja) {
        if (campo != porcentaje) continue;
        // CPCC at 30 sets CPCD to 70, and an edit of CPCD sets CPCC likewise. A share that cannot
        // be read leaves its partner untouched. The partner goes through asignar, not
        // cambiarCampo, so the two-way table cannot bounce between both fields.
        if (const auto n = leerPorcentaje(configuracion[campo])) {
            configuracion.asignar(pareja, textoPorcentaje(100 - *n));
        }
        return;
    }
}

}  // namespace piramide
