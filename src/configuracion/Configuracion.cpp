#include "configuracion/Configuracion.h"

#include <stdexcept>
#include <utility>

#include "configuracion/ReglasPaginas.h"
#include "modelo/Catalogo.h"
#include "modelo/Escritura.h"
#include "modelo/EscrituraDirecta.h"
#include "modelo/LRU.h"
#include "modelo/NoUbicacionEscritura.h"

namespace piramide {

namespace {

using Textos = std::vector<std::pair<const char*, std::string_view>>;

// Start-up texts of each page, in the window's order of controls. The RAM and disk lists start at
// their first item.
const Textos& inicialesGenerador() {
    static const Textos t = {
        {"CPCC", "10 %"},  {"CPCD", "90 %"},  {"CPL", "90 %"},       {"CPE", "10 %"},
        {"EGArchivo", ""}, {"EGInicio", "0"}, {"EGIncremento", "5"}, {"CGRepeticion", "50 %"},
    };
    return t;
}

const Textos& inicialesCacheCodigo() {
    static const Textos t = {
        {"CCodTipo", kMapeoDirecto}, {"ECodVias", "1"},
        {"ECodTamanio", "256"},      {"ECodTamBloque", "8"},
        {"ECodVelocidad", "2"},      {"CCodPolReemplazo", TLRU_AC::kNombre},
        {"CCodPolEscAcierto", ""},   {"CCodPolEscFallo", ""},
    };
    return t;
}

const Textos& inicialesCacheDatos() {
    static const Textos t = {
        {"CDatosTipo", kMapeoDirecto},
        {"EDatosVias", "1"},
        {"EDatosTamanio", "256"},
        {"EDatosTamBloque", "8"},
        {"EDatosVelocidad", "2"},
        {"CDatosPolReemplazo", TLRU_AC::kNombre},
        {"CDatosPolEscAcierto", TEscrituraDirecta::kNombre},
        {"CDatosPolEscFallo", TNoUbicacionEscritura::kNombre},
    };
    return t;
}

const Textos& inicialesCacheL2() {
    static const Textos t = {
        {"CL2Tipo", kMapeoDirecto},
        {"EL2Vias", "1"},
        {"EL2Tamanio", "512"},
        {"EL2TamBloque", "8"},
        {"EL2Velocidad", "4"},
        {"CL2PolReemplazo", TLRU_AC::kNombre},
        {"CL2PolEscAcierto", TEscrituraDirecta::kNombre},
        {"CL2PolEscFallo", TNoUbicacionEscritura::kNombre},
    };
    return t;
}

const Textos& inicialesRAM() {
    static const Textos t = {
        {"CRAMTipo", opcionesTipoRAM().front()},
        {"CRAMBus", opcionesBusRAM().front()},
        {"ERAMTamanio", "16777216"},
        {"ERAMTamVirtual", "2048"},
        {"ERAMCD", "1"},
        {"ERAMCL", "3"},
        {"ERAMCE", "1"},
    };
    return t;
}

const Textos& inicialesDisco() {
    static const Textos t = {
        {"EDiscoTamSector", "512"}, {"EDiscoSectores", "64"},
        {"EDiscoPistas", "1024"},   {"EDiscoCaras", "2"},
        {"EDiscoRPM", "5400"},      {"CDiscoBus", opcionesBusDisco().front()},
    };
    return t;
}

const std::vector<const Textos*>& paginas() {
    static const std::vector<const Textos*> p = {
        &inicialesGenerador(), &inicialesCacheCodigo(), &inicialesCacheDatos(),
        &inicialesCacheL2(),   &inicialesRAM(),         &inicialesDisco(),
    };
    return p;
}

}  // namespace

TConfiguracion::TConfiguracion() {
    for (const Textos* pagina : paginas()) {
        for (const auto& [campo, valor] : *pagina) textos_.emplace(campo, valor);
    }
}

const std::string* TConfiguracion::texto(std::string_view campo) const {
    const auto it = textos_.find(campo);
    return it == textos_.end() ? nullptr : &it->second;
}

const std::string& TConfiguracion::operator[](std::string_view campo) const {
    const std::string* valor = texto(campo);
    if (valor == nullptr) throw std::out_of_range("campo desconocido: " + std::string(campo));
    return *valor;
}

bool TConfiguracion::asignar(std::string_view campo, std::string valor) {
    const auto it = textos_.find(campo);
    if (it == textos_.end()) return false;
    it->second = std::move(valor);
    return true;
}

const std::vector<std::string>& TConfiguracion::nombres() {
    static const std::vector<std::string> lista = [] {
        std::vector<std::string> n;
        for (const Textos* pagina : paginas()) {
            for (const auto& par : *pagina) n.emplace_back(par.first);
        }
        return n;
    }();
    return lista;
}

namespace {

void restablecer(std::map<std::string, std::string, std::less<>>& textos, const Textos& pagina) {
    for (const auto& [campo, valor] : pagina) textos.find(std::string_view(campo))->second = valor;
}

}  // namespace

// A cache page's defaults change its block size, which the other two pages follow, as in the
// window.
void TConfiguracion::valoresCacheCodigo() {
    restablecer(textos_, inicialesCacheCodigo());
    aplicarReglas(*this, "ECodTamBloque");
}

void TConfiguracion::valoresCacheDatos() {
    restablecer(textos_, inicialesCacheDatos());
    aplicarReglas(*this, "EDatosTamBloque");
}

void TConfiguracion::valoresCacheL2() {
    restablecer(textos_, inicialesCacheL2());
    aplicarReglas(*this, "EL2TamBloque");
}

void TConfiguracion::valoresRAM() { restablecer(textos_, inicialesRAM()); }

void TConfiguracion::valoresDisco() { restablecer(textos_, inicialesDisco()); }

void TConfiguracion::valoresGenerador() {
    const std::string archivo = textos_.find(std::string_view("EGArchivo"))->second;
    restablecer(textos_, inicialesGenerador());
    asignar("EGArchivo", archivo);
    modo_ = ModoGenerador::Azar;
}

const std::vector<std::string>& opcionesPorcentaje() {
    static const std::vector<std::string> opciones = [] {
        std::vector<std::string> o;
        for (int n = 0; n <= 100; n += 5) o.push_back(textoPorcentaje(n));
        return o;
    }();
    return opciones;
}

std::optional<int> leerPorcentaje(std::string_view texto) {
    constexpr std::string_view kSufijo = " %";
    if (texto.size() <= kSufijo.size() || !texto.ends_with(kSufijo)) return std::nullopt;
    const std::string_view cifras = texto.substr(0, texto.size() - kSufijo.size());
    // Three digits hold every item; more would only invite an overflow.
    if (cifras.size() > 3) return std::nullopt;
    int valor = 0;
    for (const char c : cifras) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

std::string textoPorcentaje(int valor) { return std::to_string(valor) + " %"; }

}  // namespace piramide
