// The miss-rate curves' link, for the page's workers (embind): a family of curves of one cache
// (FamiliaCurvas), one associativity after another over the same sizes, with its plot and notes
// as the window shows them (barrido/VistaFamilia).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "archivos/CausaSistema.h"
#include "barrido/FamiliaCurvas.h"
#include "barrido/ValoresBarrido.h"
#include "barrido/VistaFamilia.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "sesion/Sesion.h"
#include "sesion/TrazaCorridas.h"
#include "simulacion/NivelesVisibles.h"
#include "Valores.h"

namespace piramide {

namespace {

using emscripten::val;

val vistaDe(const TVistaFamilia& vista) {
    val v = val::object();
    v.set("dibujo", dibujoDe(vista.dibujo));
    v.set("notas", arregloDe(vista.notas));
    return v;
}

// The curves of the cache (a Nivel) of the configuration file's text at the sizes (a sweep's
// values), one per associativity (indices of asociatividadesUsuales), over generar requests of
// the generator with the seed or over the trace at the path traza. terminada(n) is told the
// curves finished so far. {error}, or {dibujo, notas}.
val correrCurvas(const std::string& configuracion, int32_t cache, const std::string& tamanios,
                 const val& asociatividades, double generar, uint32_t semillaInicial,
                 const std::string& traza, val terminada) {
    val v = val::object();
    const auto error = [&](const std::string& mensaje) {
        v.set("error", mensaje);
        return v;
    };
    auto leida = leerConfiguracion(configuracion, "la configuración de la página");
    if (auto* e = std::get_if<std::string>(&leida)) return error(*e);
    const auto nivel = static_cast<Nivel>(std::clamp(cache, 0, static_cast<int32_t>(kCantNiveles) - 1));
    if (!esCache(nivel)) return error("Curva: elija una cache");
    std::vector<std::string> valores;
    if (auto e = leerValoresBarrido(tamanios, "Curva", valores)) return error(*e);
    const std::vector<TAsociatividadCurva> usuales = asociatividadesUsuales();
    std::vector<TAsociatividadCurva> elegidas;
    for (unsigned i = 0; i < asociatividades["length"].as<unsigned>(); ++i) {
        const auto k = static_cast<size_t>(asociatividades[i].as<double>());
        if (k < usuales.size()) elegidas.push_back(usuales[k]);
    }
    if (elegidas.empty()) return error("Curva: elija al menos una asociatividad");
    std::unique_ptr<TTrazaCorridas> trazaCorridas;
    if (!traza.empty()) trazaCorridas = std::make_unique<TTrazaCorridas>(traza);
    TCorridaBarrido corrida;
    corrida.traza = trazaCorridas.get();
    corrida.generar = traza.empty() ? static_cast<int32_t>(std::clamp(generar, 0.0, 2147483647.0)) : 0;
    corrida.semilla = semillaInicial;
    corrida.separador = separadorDelEntorno();
    size_t hechas = 0;
    TResultadoFamilia familia;
    try {
        familia = correrFamilia(std::get<TArchivoConfiguracion>(leida), nivel, valores, elegidas,
                                corrida, 1, nullptr, [&](size_t, const TCurvaFamilia&) {
                                    terminada(static_cast<double>(++hechas));
                                });
    } catch (const std::exception& e) {
        return error("La curva se detuvo: " + causaDeFalla(e));
    }
    if (familia.error) return error(*familia.error);
    return vistaDe(vistaFamilia(familia.curvas, nivel));
}

// The tab's lists and texts: the caches ({nombre, nivel}), the associativities' names, the
// empty plot's, the tab's title.
val listasCurva() {
    val v = val::object();
    val caches = val::array();
    for (const TNivelVisible& n : kNivelesVisibles) {
        if (!esCache(n.nivel)) continue;
        val c = val::object();
        c.set("nombre", std::string(n.nombre));
        c.set("nivel", static_cast<int32_t>(n.nivel));
        caches.call<void>("push", c);
    }
    v.set("caches", caches);
    std::vector<std::string> nombres;
    for (const TAsociatividadCurva& a : asociatividadesUsuales()) nombres.push_back(nombreAsociatividad(a));
    v.set("asociatividades", arregloDe(nombres));
    v.set("datos", static_cast<int32_t>(Nivel::CacheDatos));
    v.set("titulo", std::string(kTituloCurva));
    v.set("vacia", vistaDe(vistaFamilia({}, Nivel::CacheDatos)));
    return v;
}

}  // namespace

EMSCRIPTEN_BINDINGS(piramide_curva) {
    emscripten::function("correrCurvas", &correrCurvas);
    emscripten::function("listasCurva", &listasCurva);
}

}  // namespace piramide
