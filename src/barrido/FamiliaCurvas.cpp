/*
 * Builds one miss-rate curve per associativity for a single cache and marks the knees of each. An
 * associativity is typed into a copy of the base record, the copy becomes a plan, and the plan
 * runs over the requested sizes; a refused record or plan leaves a curve that holds its reason and
 * no points, while an unreadable trace discards the whole family. Knees are sought on the points
 * that ran, sorted by size, and then translated back to the order in which the sizes were given.
 * Curves run one after another under the caller's control.
 */
#include "barrido/FamiliaCurvas.h"

#include <algorithm>

#include "configuracion/CampoEscrito.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

// The fields of a cache's page share their names but for the cache's part.
std::string prefijoDe(Nivel cache) {
    switch (cache) {
        case Nivel::CacheCodigo:
            return "Cod";
        case Nivel::CacheDatos:
            return "Datos";
        default:
            return "L2";
    }
}

}  // namespace

double tasaFallos(const TMedidasNivel& medidas) {
    if (medidas.accesos <= 0) return 0.0;
    return static_cast<double>(medidas.fallos) / static_cast<double>(medidas.accesos);
}

std::vector<TAsociatividadCurva> asociatividadesUsuales() {
    return {{Organizacion::MapeoDirecto, 1},
            {Organizacion::AsociativaConjuntos, 2},
            {Organizacion::AsociativaConjuntos, 4},
            {Organizacion::AsociativaConjuntos, 8},
            {Organizacion::AsociativaTotal, 1}};
}

std::string nombreAsociatividad(const TAsociatividadCurva& a) {
    if (a.organizacion == Organizacion::AsociativaConjuntos) {
        return std::to_string(a.vias) + (a.vias == 1 ? " vía" : " vías");
    }
    return std::string(textoEleccion(a.organizacion));
}

std::variant<TArchivoConfiguracion, std::string> conAsociatividad(const TArchivoConfiguracion& base,
                                                                  Nivel cache,
                                                                  const TAsociatividadCurva& a) {
    if (!esCache(cache)) return std::string("Solo una cache tiene curva de fallos");
    TArchivoConfiguracion c = base;
    const std::string p = prefijoDe(cache);
    // For the data cache the names come out as CDatosTipo, EDatosVias and CDatosPolReemplazo. The
    // loop below tells the ways field from the others by its first letter, so a new field starting
    // with E would be skipped along with it.
    const std::pair<std::string, std::string> campos[] = {
        {"C" + p + "Tipo", std::string(textoEleccion(a.organizacion))},
        {"E" + p + "Vias", std::to_string(std::max(a.vias, 1))},
        {"C" + p + "PolReemplazo", std::string(textoEleccion(PoliticaReemplazo::LRU))},
    };
    for (const auto& [campo, texto] : campos) {
        // Direct mapping keeps the ways the page had: the cache does not read them.
        if (campo[0] == 'E' && a.organizacion != Organizacion::AsociativaConjuntos) continue;
        if (auto error = escribirCampo(c.configuracion, campo, texto)) return *error;
    }
    return c;
}

// Two passes, because the threshold needs the largest fall before any point can be judged. Rates
// 0.20, 0.10, 0.08, 0.03 over growing sizes give falls of 0.10, 0.02 and 0.05; a quarter of the
// largest is 0.025, so points 1 and 3 are knees and point 2 is not.
std::vector<size_t> codosCurva(const std::vector<TPuntoTasa>& puntos) {
    std::vector<double> caidas(puntos.size(), 0.0);  // caidas[i]: from point i - 1 to point i
    double mayor = 0.0;
    for (size_t i = 1; i < puntos.size(); ++i) {
        if (!(puntos[i].tamanio > puntos[i - 1].tamanio)) continue;
        // A rate that rises with the size counts as a fall of 0, so it can neither be a knee nor
        // lower the largest fall.
        caidas[i] = std::max(0.0, puntos[i - 1].tasa - puntos[i].tasa);
        mayor = std::max(mayor, caidas[i]);
    }
    std::vector<size_t> codos;
    for (size_t i = 1; i < puntos.size(); ++i) {
        const double c = caidas[i];
        if (c < kCaidaMinimaCodo || c < kFraccionCodo * mayor) continue;
        // Strict against the previous fall but not against the next, so of two equal neighbours
        // only the first is marked. Point 1 skips this test because caidas[0] is filler, not a
        // fall.
        if (i > 1 && !(c > caidas[i - 1])) continue;
        if (i + 1 < puntos.size() && c < caidas[i + 1]) continue;
        codos.push_back(i);
    }
    return codos;
}

TResultadoFamilia correrFamilia(
    const TArchivoConfiguracion& base, Nivel cache, const std::vector<std::string>& tamanios,
    const std::vector<TAsociatividadCurva>& asociatividades, const TCorridaBarrido& corrida,
    unsigned hilos, TControlBarrido* control,
    const std::function<void(size_t, const TCurvaFamilia&)>& terminada) {
    TResultadoFamilia familia;
    for (size_t k = 0; k < asociatividades.size(); ++k) {
        if (control != nullptr && control->cancelar.load()) break;
        TCurvaFamilia curva;
        curva.asociatividad = asociatividades[k];
        curva.nombre = nombreAsociatividad(curva.asociatividad);
        auto conjunto = conAsociatividad(base, cache, curva.asociatividad);
        if (auto* error = std::get_if<std::string>(&conjunto)) {
            curva.rechazo = std::move(*error);
        } else {
            const TPlanCurva plan =
                planCurva(std::get<TArchivoConfiguracion>(conjunto), cache, tamanios,
                          corrida.generar > 0, corrida.clasificarFallos);
            curva.rechazo = plan.rechazo;
            curva.motivoSimulacion = plan.motivoSimulacion;
            curva.palabras = plan.palabras;
            if (!plan.rechazo) {
                TResultadoCurva r = correrCurva(plan, corrida, hilos, control);
                if (r.error) {
                    // Curves already finished are dropped too, although terminada may have been
                    // told of them.
                    familia.error = std::move(r.error);
                    familia.curvas.clear();
                    return familia;
                }
                curva.puntos = std::move(r.puntos);
            }
        }
        // The knees among the sizes that ran, from the smallest, whatever order they were given.
        std::vector<size_t> lugares;
        // A point that did not run, or had no accesses, would enter with a rate of 0 and look like
        // a steep fall, so it is left out.
        for (size_t i = 0; i < curva.puntos.size(); ++i) {
            if (curva.puntos[i].corrido && curva.puntos[i].medidas.accesos > 0)
                lugares.push_back(i);
        }
        // lugares holds positions in puntos, ordered by the words of each. Equal sizes keep their
        // given order, and codosCurva then finds no growth between them.
        std::stable_sort(lugares.begin(), lugares.end(),
                         [&](size_t a, size_t b) { return curva.palabras[a] < curva.palabras[b]; });
        std::vector<TPuntoTasa> tasas;
        for (const size_t i : lugares) {
            tasas.push_back(
                {static_cast<double>(curva.palabras[i]), tasaFallos(curva.puntos[i].medidas)});
        }
        // codosCurva answers with positions in tasas, which lugares turns into positions in
        // puntos. With sizes given as 4096, 1024, 2048 words, lugares is 1, 2, 0, and a knee at
        // position 2 is point 0.
        for (const size_t i : codosCurva(tasas)) curva.codos.push_back(lugares[i]);
        // The translation can leave the indices out of order when the sizes were not given from
        // smallest to largest.
        std::sort(curva.codos.begin(), curva.codos.end());
        if (control != nullptr && control->cancelar.load()) break;  // a curve cut short
        // The size before the push is the index the curve is about to take in curvas. The call
        // must come before the move, which empties the curve.
        if (terminada) terminada(familia.curvas.size(), curva);
        familia.curvas.push_back(std::move(curva));
    }
    return familia;
}

}  // namespace piramide
