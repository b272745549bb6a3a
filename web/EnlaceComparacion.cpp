// The comparison's link, for the page's workers (embind): each configuration run apart, on a
// worker of its own, over the requests the whole comparison gives it (correrComparada); then the
// table, its CSV and the plots of the runs' measures and series, which the page gathers. Every
// text and number comes from the session layer, as the command's and the window's do.
//
// A configuration comes as the text of its file and the file's name, which heads its column and
// names it in messages, as the command names the files it is given.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"
#include "cli/CuentasNivel.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/Ejemplos.h"
#include "sesion/Comparacion.h"
#include "sesion/ComparacionTexto.h"
#include "sesion/CorridaComparacion.h"
#include "sesion/Sesion.h"
#include "sesion/TrazaCorridas.h"
#include "sesion/VistaComparacion.h"
#include "Valores.h"

namespace piramide {

namespace {

using emscripten::val;

template <typename Numero>
val arregloNumeros(const std::vector<Numero>& numeros) {
    val a = val::array();
    for (const Numero n : numeros) a.call<void>("push", static_cast<double>(n));
    return a;
}

template <typename Numero>
std::vector<Numero> numerosDe(const val& arreglo) {
    std::vector<Numero> numeros;
    const auto n = arreglo["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) numeros.push_back(static_cast<Numero>(arreglo[i].as<double>()));
    return numeros;
}

val medidasAVal(const TMedidasCorrida& m) {
    val v = val::object();
    v.set("nombre", m.nombre);
    v.set("tiempoMedio", m.tiempoMedio);
    v.set("cantPedidos", static_cast<double>(m.cantPedidos));
    v.set("clasificaFallos", m.clasificaFallos);
    val niveles = val::array();
    for (const EstadisticasNivel& e : m.niveles) {
        val nivel = val::object();
        for (const auto& c : kCuentasNivel) nivel.set(c.clave, static_cast<double>(e.*c.cuenta));
        niveles.call<void>("push", nivel);
    }
    v.set("niveles", niveles);
    return v;
}

TMedidasCorrida medidasDeVal(const val& v) {
    TMedidasCorrida m;
    m.nombre = v["nombre"].as<std::string>();
    m.tiempoMedio = v["tiempoMedio"].as<double>();
    m.cantPedidos = static_cast<int64_t>(v["cantPedidos"].as<double>());
    m.clasificaFallos = v["clasificaFallos"].as<bool>();
    const val niveles = v["niveles"];
    const auto cantidad = niveles["length"].as<unsigned>();
    for (unsigned i = 0; i < m.niveles.size() && i < cantidad; ++i) {
        for (const auto& c : kCuentasNivel) {
            m.niveles[i].*c.cuenta = static_cast<int64_t>(niveles[i][c.clave].as<double>());
        }
    }
    return m;
}

val serieAVal(const TSeriesCorrida& s) {
    val v = val::object();
    v.set("pedidos", arregloNumeros(s.pedidos));
    v.set("tiempoMedio", arregloNumeros(s.tiempoMedio));
    val tasas = val::array();
    for (const auto& t : s.tasaAciertos) tasas.call<void>("push", arregloNumeros(t));
    v.set("tasaAciertos", tasas);
    return v;
}

TSeriesCorrida serieDeVal(const val& v) {
    TSeriesCorrida s;
    s.pedidos = numerosDe<int64_t>(v["pedidos"]);
    s.tiempoMedio = numerosDe<double>(v["tiempoMedio"]);
    const val tasas = v["tasaAciertos"];
    for (size_t n = 0; n < s.tasaAciertos.size() && n < tasas["length"].as<unsigned>(); ++n) {
        s.tasaAciertos[n] = numerosDe<double>(tasas[static_cast<unsigned>(n)]);
    }
    return s;
}

// The configurations of the files' texts, each named by its file, or the message of the first
// that cannot be read.
std::variant<std::vector<TConfiguracionComparada>, std::string> comparadasDe(const val& textos,
                                                                             const val& nombres) {
    std::vector<TConfiguracionComparada> configuraciones;
    const auto n = textos["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        const std::string nombre = nombres[i].as<std::string>();
        auto leida = leerConfiguracion(textos[i].as<std::string>(), NombreArchivo(nombre));
        if (auto* error = std::get_if<std::string>(&leida)) return *error;
        configuraciones.push_back({nombre, std::get<TArchivoConfiguracion>(std::move(leida))});
    }
    return configuraciones;
}

TOpcionesComparacion opcionesDe(bool conSemilla, uint32_t semillaInicial) {
    TOpcionesComparacion opciones;
    if (conSemilla) opciones.semilla = semillaInicial;
    opciones.clasificarFallos = true;  // as the window's own session
    opciones.separador = separadorDelEntorno();
    return opciones;
}

// A configuration file chosen for the comparison: {hecho, mensajes}, the command's messages of a
// file that cannot be read or of a configuration that cannot be built, each after the name.
val verificarComparada(const std::string& texto, const std::string& nombre) {
    val uno = val::array();
    uno.call<void>("push", texto);
    val nombres = val::array();
    nombres.call<void>("push", nombre);
    auto leidas = comparadasDe(uno, nombres);
    if (auto* error = std::get_if<std::string>(&leidas)) {
        return respuestaDe(TRespuesta{false, {*error}});
    }
    const auto mensajes = verificarConfiguraciones(
        std::get<std::vector<TConfiguracionComparada>>(leidas), opcionesDe(false, 0));
    return respuestaDe(TRespuesta{mensajes.empty(), mensajes});
}

// The run of configuration indice of the files (textos, nombres) over generar requests of the
// first one's generator with the seed, or over the trace at the path traza: {errores}, or
// {medidas, serie, avisos}, what the page hands back to comparacionDeMedidas and
// dibujoDeComparacion.
val correrComparadaWeb(const val& textos, const val& nombres, uint32_t indice, double generar,
                       uint32_t semillaInicial, const std::string& traza) {
    val v = val::object();
    const auto errores = [&](std::vector<std::string> mensajes) {
        v.set("errores", arregloDe(mensajes));
        return v;
    };
    auto leidas = comparadasDe(textos, nombres);
    if (auto* error = std::get_if<std::string>(&leidas)) return errores({*error});
    const auto& configuraciones = std::get<std::vector<TConfiguracionComparada>>(leidas);
    std::unique_ptr<TTrazaCorridas> trazaCorridas;
    if (!traza.empty()) trazaCorridas = std::make_unique<TTrazaCorridas>(traza);
    TPedidosComparacion pedidos;
    pedidos.traza = trazaCorridas.get();
    pedidos.generar = traza.empty() ? static_cast<int64_t>(std::max(0.0, generar)) : 0;
    TResultadoComparacion r;
    try {
        r = correrComparada(configuraciones, indice, pedidos,
                            opcionesDe(traza.empty(), semillaInicial));
    } catch (const std::exception& e) {
        return errores({"La comparación se detuvo: " + causaDeFalla(e)});
    }
    if (!r.errores.empty()) return errores(r.errores);
    if (r.medidas.empty()) return errores({"La comparación se detuvo"});
    v.set("medidas", medidasAVal(r.medidas.front()));
    v.set("serie", r.series.empty() ? val::null() : serieAVal(r.series.front()));
    v.set("avisos", arregloDe(r.avisos));
    return v;
}

// The table of the runs' measures (in the columns' order): {nombres, filas: [{medida, valores
// (as the table shows them, the best followed by its mark), mejores}], csv (the command's),
// texto (the command's summary)}.
val comparacionDeMedidas(const val& medidas) {
    std::vector<TMedidasCorrida> lista;
    const auto n = medidas["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) lista.push_back(medidasDeVal(medidas[i]));
    const TComparacion c = comparar(lista);
    const char separador = separadorDelEntorno();
    val filas = val::array();
    for (const TFilaComparacion& f : c.filas) {
        val fila = val::object();
        fila.set("medida", f.medida);
        std::vector<std::string> valores;
        for (size_t columna = 0; columna < f.valores.size(); ++columna) {
            valores.push_back(textoValorLegible(f, columna, separador) +
                              (f.mejores[columna] ? kMarcaMejor : ""));
        }
        fila.set("valores", arregloDe(valores));
        val mejores = val::array();
        for (const bool m : f.mejores) mejores.call<void>("push", m);
        fila.set("mejores", mejores);
        filas.call<void>("push", fila);
    }
    val v = val::object();
    v.set("nombres", arregloDe(c.nombres));
    v.set("filas", filas);
    v.set("csv", csvComparacion(c));
    v.set("texto", textoComparacion(c, separador));
    v.set("leyenda", std::string(kLeyendaMejor));
    return v;
}

// The plot tipo (an index of listasComparacion's graficos) of the runs' series.
val dibujoDeComparacion(const val& series, const val& nombres, int32_t tipo) {
    std::vector<TSeriesCorrida> lista;
    const auto n = series["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) lista.push_back(serieDeVal(series[i]));
    std::vector<std::string> textos;
    for (unsigned i = 0; i < nombres["length"].as<unsigned>(); ++i) {
        textos.push_back(nombres[i].as<std::string>());
    }
    return dibujoDe(dibujoComparacion(lista, textos, static_cast<size_t>(std::max(0, tipo))));
}

// The comparison's lists and texts: its plots, how many configurations it takes, the shipped
// example configurations ({nombre: the file's name, texto}), the current configuration's name
// and the status line's texts.
val listasComparacion() {
    val v = val::object();
    v.set("graficos", arregloDe(kGraficosComparacion));
    v.set("minimo", static_cast<double>(kMinimoComparadas));
    v.set("maximo", static_cast<double>(kMaximoComparadas));
    val ejemplos = val::array();
    for (const TEjemplo& e : ejemplosConfiguracion()) {
        val ejemplo = val::object();
        ejemplo.set("nombre", std::string(e.nombre) + ".json");
        ejemplo.set("texto", std::string(e.texto));
        ejemplos.call<void>("push", ejemplo);
    }
    v.set("ejemplos", ejemplos);
    v.set("actual", std::string(kConfiguracionActual));
    v.set("sinComparacion", std::string(kSinComparacion));
    v.set("enCurso", std::string(kComparacionEnCurso));
    v.set("noHecha", std::string(kComparacionNoHecha));
    v.set("cancelada", std::string(kComparacionCancelada));
    return v;
}

// The line under the buttons once every run is over: the runs' measures and warnings.
std::string textoComparacionCompletaWeb(const val& medidas, const val& avisos) {
    TResultadoComparacion r;
    for (unsigned i = 0; i < medidas["length"].as<unsigned>(); ++i) {
        r.medidas.push_back(medidasDeVal(medidas[i]));
    }
    for (unsigned i = 0; i < avisos["length"].as<unsigned>(); ++i) {
        r.avisos.push_back(avisos[i].as<std::string>());
    }
    return textoComparacionCompleta(r);
}

}  // namespace

EMSCRIPTEN_BINDINGS(piramide_comparacion) {
    emscripten::function("verificarComparada", &verificarComparada);
    emscripten::function("correrComparada", &correrComparadaWeb);
    emscripten::function("comparacionDeMedidas", &comparacionDeMedidas);
    emscripten::function("dibujoDeComparacion", &dibujoDeComparacion);
    emscripten::function("listasComparacion", &listasComparacion);
    emscripten::function("textoComparacionCompleta", &textoComparacionCompletaWeb);
}

}  // namespace piramide
