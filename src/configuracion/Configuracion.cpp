/*
 * Keeps the text of each page field in a map whose keys the constructor takes from the catalogue;
 * later calls change values but never add or remove keys. Reads go through texto, writes through
 * asignar or a page reset. The cache pages' resets also run the page rules, while asignar runs
 * none and accepts any text for a known field.
 */
#include "configuracion/Configuracion.h"

#include <stdexcept>
#include <utility>

#include "configuracion/ReglasPaginas.h"

namespace piramide {

namespace {

// Puts back the start-up text of every field of one page.
void restablecer(std::map<std::string, std::string, std::less<>>& textos, Pagina pagina) {
    for (const TCampo& campo : camposConfiguracion()) {
        // The result of find is used unchecked: the constructor put in every catalogue name, so a
        // hit is certain.
        if (campo.pagina == pagina) textos.find(campo.nombre)->second = campo.inicial;
    }
}

}  // namespace

TConfiguracion::TConfiguracion() {
    for (const TCampo& campo : camposConfiguracion()) textos_.emplace(campo.nombre, campo.inicial);
}

// The pointer leads into the map, so a later asignar on that field shows through it.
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
        for (const TCampo& campo : camposConfiguracion()) n.emplace_back(campo.nombre);
        return n;
    }();
    return lista;
}

// A cache page's defaults change its block size, which the other two pages follow, as in the
// window.
void TConfiguracion::valoresCacheCodigo() {
    restablecer(textos_, Pagina::CacheCodigo);
    aplicarReglas(*this, kCamposCodigo.tamBloque);
}

void TConfiguracion::valoresCacheDatos() {
    restablecer(textos_, Pagina::CacheDatos);
    aplicarReglas(*this, kCamposDatos.tamBloque);
}

void TConfiguracion::valoresCacheL2() {
    restablecer(textos_, Pagina::CacheL2);
    aplicarReglas(*this, kCamposL2.tamBloque);
}

void TConfiguracion::valoresRAM() { restablecer(textos_, Pagina::RAM); }

void TConfiguracion::valoresDisco() { restablecer(textos_, Pagina::Disco); }

void TConfiguracion::valoresGenerador() {
    // Copied, not referenced, because restablecer overwrites this entry before the name is put
    // back.
    const std::string archivo = textos_.find(std::string_view("EGArchivo"))->second;
    restablecer(textos_, Pagina::Generador);
    asignar("EGArchivo", archivo);
    modo_ = ModoGenerador::Azar;
}

std::optional<int> leerPorcentaje(std::string_view texto) {
    constexpr std::string_view kSufijo = " %";
    // A lone " %" has no digits and is refused here; "5 %" goes on as "5".
    if (texto.size() <= kSufijo.size() || !texto.ends_with(kSufijo)) return std::nullopt;
    const std::string_view cifras = texto.substr(0, texto.size() - kSufijo.size());
    // Three digits hold every item; more would only invite an overflow.
    if (cifras.size() > 3) return std::nullopt;
    int valor = 0;
    for (const char c : cifras) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    // There is no check against 100: "999 %" gives 999.
    return valor;
}

// A value outside 0 to 999 gives a text that leerPorcentaje refuses.
std::string textoPorcentaje(int valor) { return std::to_string(valor) + " %"; }

}  // namespace piramide
