// The experiments' link, for the page's workers (embind): a long run taken a slice at a time, so
// that a worker can tell its progress and hear "Cancelar" between slices; a sweep's points, each
// worker running its share as single runs; and the plots of both as plain data the page paints.
// Every text and number comes from the libraries (sesion, barrido) and the command's CSV.
//
// A run or a sweep is built from the text of a configuration file (the page's record as
// escribirConfiguracion writes it) and, for a trace, the path of a file in the module's file
// system (a File of the user's disk mounted read-only, read as it is consumed).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "barrido/CurvasBarrido.h"
#include "barrido/EjecucionBarrido.h"
#include "archivos/LecturaNumeros.h"
#include "barrido/PuntosBarrido.h"
#include "cli/Barrido.h"
#include "cli/MedidasCsv.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/CatalogoCampos.h"
#include "pedidos/EscrituraPedidos.h"
#include "sesion/Corrida.h"
#include "sesion/Exportaciones.h"
#include "sesion/GrabacionCorrida.h"
#include "sesion/Sesion.h"
#include "sesion/TrazaCorridas.h"
#include "sesion/VistaCorrida.h"
#include "simulacion/NivelesVisibles.h"
#include "Valores.h"

namespace piramide {

namespace {

using emscripten::val;

val respuestaDe(bool hecho, std::vector<std::string> mensajes) {
    return piramide::respuestaDe(TRespuesta{hecho, std::move(mensajes)});
}

// Why there is nothing to export, before any run or after one that processed nothing.
val sinPedidosQueExportar() { return respuestaDe(false, {kSinPedidosQueExportar}); }

std::vector<std::string> textosDe(const val& arreglo) {
    std::vector<std::string> textos;
    const auto n = arreglo["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) textos.push_back(arreglo[i].as<std::string>());
    return textos;
}

}  // namespace

// A plot's description for the page's canvas: {titulo, ejeX, ejeY, log2, rangoY: [a, b] or null,
// series: [{nombre, x: [], y: []}], categorias: [], partes: [{nombre, valores: []}], csv, and
// the axis of values already rounded (ejeValores: {minimo, maximo, marcas, decimales}) and the
// log2 axis' ends (ejeLog2) when it has one.
emscripten::val dibujoDe(const TDibujoGrafico& d) {
    using emscripten::val;
    val v = val::object();
    v.set("titulo", d.titulo);
    v.set("ejeX", d.ejeX);
    v.set("ejeY", d.ejeY);
    v.set("log2", d.log2);
    std::vector<double> xs;
    std::vector<double> ys;
    val series = val::array();
    for (const TSerieDibujo& s : d.series) {
        val x = val::array();
        val y = val::array();
        for (const PuntoSerie& p : s.puntos) {
            if (d.log2 && !(p.x > 0.0)) continue;  // a log2 axis cannot draw it
            x.call<void>("push", p.x);
            y.call<void>("push", p.y);
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        val serie = val::object();
        serie.set("nombre", s.nombre);
        serie.set("soloPuntos", s.soloPuntos);
        serie.set("x", x);
        serie.set("y", y);
        series.call<void>("push", serie);
    }
    v.set("series", series);
    v.set("categorias", arregloDe(d.categorias));
    val partes = val::array();
    std::vector<double> alturas{0.0};
    for (size_t c = 0; c < d.categorias.size(); ++c) {
        double arriba = 0.0;
        double abajo = 0.0;
        for (const TBarrasDibujo& p : d.partes) {
            const double valor = c < p.valores.size() ? p.valores[c] : 0.0;
            (valor >= 0.0 ? arriba : abajo) += valor;
        }
        alturas.push_back(arriba);
        alturas.push_back(abajo);
    }
    for (const TBarrasDibujo& p : d.partes) {
        val parte = val::object();
        parte.set("nombre", p.nombre);
        val valores = val::array();
        for (size_t c = 0; c < d.categorias.size(); ++c) {
            valores.call<void>("push", c < p.valores.size() ? p.valores[c] : 0.0);
        }
        parte.set("valores", valores);
        partes.call<void>("push", parte);
    }
    v.set("partes", partes);
    // The axes as the window's plot sets them.
    const auto rangoY =
        d.rangoY.value_or(rangoDeValores(d.categorias.empty() ? ys : alturas));
    TEjeValores y = ejeDeValores(rangoY.first, rangoY.second);
    if (d.rangoY) {
        y.minimo = d.rangoY->first;
        y.maximo = d.rangoY->second;
    }
    const auto ejeDe = [](const TEjeValores& e) {
        val eje = val::object();
        eje.set("minimo", e.minimo);
        eje.set("maximo", e.maximo);
        eje.set("marcas", e.marcas);
        eje.set("decimales", e.decimales);
        return eje;
    };
    v.set("ejeValoresY", ejeDe(y));
    const auto rangoX = rangoDeValores(xs);
    if (d.log2 && !xs.empty()) {
        const auto [menor, mayor] = ejeLog2(rangoX.first, rangoX.second);
        val eje = val::object();
        eje.set("minimo", menor);
        eje.set("maximo", mayor);
        v.set("ejeLog2X", eje);
    } else {
        v.set("ejeValoresX", ejeDe(ejeDeValores(rangoX.first, rangoX.second)));
    }
    v.set("vacio", d.series.empty() && d.partes.empty());
    v.set("csv", textoCsvDibujo(d));
    return v;
}

namespace {

using emscripten::val;

std::variant<TArchivoConfiguracion, std::string> configuracionDe(const std::string& texto) {
    return leerConfiguracion(texto, "la configuración de la página");
}

// Records each request a run takes, as the window's run does, and the trace's requests that were
// processed, for their export.
class TRegistroWeb final : public TObservadorCorrida {
  public:
    explicit TRegistroWeb(TGrabacionCorrida& grabacion) : grabacion_(grabacion) {}
    void tomado(bool contado, int64_t ciclos, const TSimulador& simulador) override {
        if (contado) {
            grabacion_.agregar(ciclos, simulador);
            if (lote_ != nullptr) procesados.push_back(lote_[indice_]);
        }
        ++indice_;
    }
    // The batch about to be counted: its requests are told in order.
    void lote(const TPedido* pedidos) {
        lote_ = pedidos;
        indice_ = 0;
    }
    std::vector<TPedido> procesados;

  private:
    TGrabacionCorrida& grabacion_;
    const TPedido* lote_ = nullptr;
    size_t indice_ = 0;
};

// A long run: its requests counted a slice at a time, recorded for the plots.
class TCorridaWeb {
  public:
    // configuracion: a configuration file's text; cantidad: the generator's requests; traza: the
    // path of a trace to read instead ("" for the generator). {hecho, mensajes, total}: total is
    // the requests to count, or the trace's bytes.
    val iniciar(const std::string& configuracion, double cantidad, uint32_t semillaInicial,
                const std::string& traza) {
        *this = TCorridaWeb();
        auto leida = configuracionDe(configuracion);
        if (auto* error = std::get_if<std::string>(&leida)) return respuestaDe(false, {*error});
        TDefinicionCorrida definicion;
        definicion.archivo = std::get<TArchivoConfiguracion>(std::move(leida));
        definicion.separador = separadorDelEntorno();
        definicion.clasificarFallos = true;
        definicion.semilla = semillaInicial;
        definicion.conGenerador = traza.empty();
        TSesionCorrida preparada = prepararSesion(definicion);
        if (preparada.sesion == nullptr) return respuestaDe(false, preparada.errores);
        sesion_ = std::move(preparada.sesion);
        sesion_->revisarUso();
        if (!traza.empty()) {
            traza_ = std::make_unique<TTrazaCorridas>(traza);
            auto lector = traza_->abrir({definicion.archivo.tamPalabra, rangoDe(definicion.archivo)});
            if (auto* error = std::get_if<std::string>(&lector)) {
                sesion_.reset();
                return respuestaDe(false, {*error});
            }
            lector_ = std::get<std::unique_ptr<TLectorTraza>>(std::move(lector));
        }
        tamPalabra_ = definicion.archivo.tamPalabra;
        restantes_ = traza.empty() ? static_cast<int64_t>(std::max(0.0, cantidad)) : 0;
        total_ = restantes_;
        grabacion_ = std::make_unique<TGrabacionCorrida>(sesion_->simulador());
        registro_ = std::make_unique<TRegistroWeb>(*grabacion_);
        cuenta_ = std::make_unique<TCuentaCorrida>(*sesion_, registro_.get());
        val r = respuestaDe(true, {});
        r.set("total", static_cast<double>(total_));
        return r;
    }

    // Counts about cantidad more requests: {hechos (requests taken), bytes (of the trace read),
    // fin (nothing is left)}.
    val avanzar(double cantidad) {
        int64_t queda = static_cast<int64_t>(std::max(1.0, cantidad));
        if (cuenta_ != nullptr && !fin_) {
            TResultadoCorrida& resultado = cuenta_->resultado();
            if (lector_ != nullptr) {
                std::vector<TPedido> lote(kPedidosPorControl);
                while (queda > 0) {
                    const size_t n = lector_->leer(lote);
                    if (n == 0) break;
                    registro_->lote(lote.data());
                    cuenta_->contar({lote.data(), n});
                    hechos_ += static_cast<int64_t>(n);
                    queda -= static_cast<int64_t>(n);
                }
                if (queda > 0) {
                    fin_ = true;
                    resultado.omitidas += lector_->lineasOmitidas();
                    resultado.error = lector_->error();
                }
            } else {
                registro_->lote(nullptr);
                const int64_t tramo = std::min(queda, restantes_);
                const int64_t antes = resultado.procesados;
                const bool siguio = cuenta_->generar(tramo);
                hechos_ += resultado.procesados - antes;
                restantes_ -= tramo;
                fin_ = !siguio || restantes_ == 0;
            }
        }
        val v = val::object();
        v.set("hechos", static_cast<double>(hechos_));
        v.set("bytes", lector_ != nullptr ? static_cast<double>(lector_->bytesLeidos()) : 0.0);
        v.set("fin", fin_ || cuenta_ == nullptr);
        return v;
    }

    // Ends the run (cancelada: stopped by the user, what was done stays): {texto, procesados,
    // rechazados, cancelada, ETiempoAcceso (its text), tiempoMedio, pedidosExportables}; ms: how
    // long it took.
    val terminar(bool cancelada, double ms) {
        val v = val::object();
        if (cuenta_ == nullptr) return v;
        cuenta_->resultado().cancelada = cancelada && !fin_;
        const TResultadoCorrida resultado = cuenta_->terminar();
        parcial_ = resultado.cancelada;
        grabacion_->terminar(sesion_->simulador());
        const int64_t total = lector_ != nullptr ? hechos_ : total_;
        v.set("texto", textoResultadoCorrida(resultado, total, static_cast<int64_t>(ms)));
        v.set("procesados", static_cast<double>(resultado.procesados));
        v.set("rechazados", static_cast<double>(resultado.rechazados));
        v.set("cancelada", resultado.cancelada);
        v.set("ETiempoAcceso", sesion_->resultados().ETiempoAcceso);
        v.set("tiempoMedio", medirSesion(*sesion_).tiempoMedio);
        v.set("pedidosExportables", static_cast<double>(registro_->procesados.size()));
        lector_.reset();
        traza_.reset();
        cuenta_.reset();
        return v;
    }

    // The text under the progress bar.
    std::string progreso(double hechos, double total, double ms, bool corriendo) const {
        return textoProgresoCorrida(static_cast<int64_t>(hechos), static_cast<int64_t>(total),
                                    static_cast<int64_t>(ms), corriendo);
    }

    // The plot tipo (the list's index) of the last run, k the window's requests.
    val grafico(int32_t tipo, double k) const {
        if (grabacion_ == nullptr || grabacion_->cantidad() == 0) {
            TDibujoGrafico vacio;
            vacio.titulo = "Todavía no hay una corrida";
            return dibujoDe(vacio);
        }
        const auto t = static_cast<TipoGraficoCorrida>(
            std::clamp(tipo, 0, static_cast<int32_t>(std::size(kTiposGraficoCorrida)) - 1));
        return dibujoDe(dibujoCorrida(*grabacion_, t, static_cast<int64_t>(std::max(1.0, k)),
                                      parcial_));
    }

    // The trace's processed requests in formato ("direcciones" or "din"): {hecho, mensajes,
    // texto}, the file's text when done.
    val exportarPedidos(const std::string& formato) const {
        const auto f = formatoDeNombre(formato);
        if (!f || !formatoExportable(*f)) {
            return respuestaDe(false, {"Formato de exportación desconocido: " + formato});
        }
        if (registro_ == nullptr || registro_->procesados.empty()) return sinPedidosQueExportar();
        const std::string ruta = "/pedidos-exportados";
        if (auto error = piramide::exportarPedidos(ruta, registro_->procesados, *f, tamPalabra_)) {
            return respuestaDe(false, {*error});
        }
        val r = respuestaDe(true, {});
        r.set("texto", leerYQuitar(ruta));
        return r;
    }

  private:
    std::unique_ptr<TSesion> sesion_;
    std::unique_ptr<TTrazaCorridas> traza_;
    std::unique_ptr<TLectorTraza> lector_;
    std::unique_ptr<TGrabacionCorrida> grabacion_;
    std::unique_ptr<TRegistroWeb> registro_;
    std::unique_ptr<TCuentaCorrida> cuenta_;
    int32_t tamPalabra_ = 1;
    int64_t restantes_ = 0;
    int64_t total_ = 0;
    int64_t hechos_ = 0;
    bool fin_ = false;
    bool parcial_ = false;
};

// --- Sweeps -----------------------------------------------------------------------------------

struct TBarridoLeido {
    std::vector<TEjeBarrido> ejes;
    TPuntosBarrido puntos;
    std::optional<std::string> error;
};

TBarridoLeido leerBarrido(const std::string& configuracion, const val& ejesTexto) {
    TBarridoLeido b;
    auto leida = configuracionDe(configuracion);
    if (auto* error = std::get_if<std::string>(&leida)) {
        b.error = *error;
        return b;
    }
    for (const std::string& texto : textosDe(ejesTexto)) {
        TLecturaEje eje = leerEjeBarrido(texto);
        if (eje.error) {
            b.error = *eje.error;
            return b;
        }
        b.ejes.push_back(std::move(eje.eje));
    }
    if (b.ejes.empty()) {
        b.error = "Elija al menos un campo que barrer";
        return b;
    }
    if (b.ejes.size() == 2 && b.ejes[0].campo == b.ejes[1].campo) {
        b.error = "El barrido da dos veces el campo " + b.ejes[0].campo;
        return b;
    }
    b.puntos = puntosBarrido(std::get<TArchivoConfiguracion>(leida), b.ejes);
    if (b.puntos.error) b.error = b.puntos.error;
    return b;
}

val camposDe(const std::vector<std::pair<std::string, std::string>>& campos) {
    val lista = val::array();
    for (const auto& [campo, valor] : campos) {
        val par = val::array();
        par.call<void>("push", campo);
        par.call<void>("push", valor);
        lista.call<void>("push", par);
    }
    return lista;
}

// The points the axes ("CAMPO=VALORES", one or two) make over the configuration: {error, puntos:
// [{campos: [[campo, valor]], errores}], cabecera: the CSV's header}.
val puntosDeBarrido(const std::string& configuracion, const val& ejes) {
    const TBarridoLeido b = leerBarrido(configuracion, ejes);
    val v = val::object();
    if (b.error) {
        v.set("error", *b.error);
        return v;
    }
    val puntos = val::array();
    for (const TPuntoBarrido& p : b.puntos.puntos) {
        val punto = val::object();
        punto.set("campos", camposDe(p.campos));
        punto.set("errores", arregloDe(p.errores));
        puntos.call<void>("push", punto);
    }
    v.set("puntos", puntos);
    v.set("cabecera", cabeceraCsvBarrido(b.ejes, /*clasificarFallos=*/true));
    return v;
}

val medidasDe(const TMedidasPunto& m) {
    val v = val::object();
    v.set("tiempoMedio", m.tiempoMedio);
    v.set("textoTiempoMedio", m.textoTiempoMedio);
    v.set("pedidos", static_cast<double>(m.pedidos));
    val niveles = val::array();
    for (const TMedidasNivel& n : m.niveles) {
        val nivel = val::object();
        nivel.set("accesos", static_cast<double>(n.accesos));
        nivel.set("aciertos", static_cast<double>(n.aciertos));
        nivel.set("fallos", static_cast<double>(n.fallos));
        niveles.call<void>("push", nivel);
    }
    v.set("niveles", niveles);
    return v;
}

TMedidasPunto medidasDesde(const val& v) {
    TMedidasPunto m;
    m.tiempoMedio = v["tiempoMedio"].as<double>();
    m.textoTiempoMedio = v["textoTiempoMedio"].as<std::string>();
    m.pedidos = static_cast<int64_t>(v["pedidos"].as<double>());
    const val niveles = v["niveles"];
    const auto cantidad = niveles["length"].as<unsigned>();
    for (unsigned i = 0; i < m.niveles.size() && i < cantidad; ++i) {
        const val n = niveles[i];
        m.niveles[i].accesos = static_cast<int64_t>(n["accesos"].as<double>());
        m.niveles[i].aciertos = static_cast<int64_t>(n["aciertos"].as<double>());
        m.niveles[i].fallos = static_cast<int64_t>(n["fallos"].as<double>());
    }
    return m;
}

// Runs the points of the given indices, one after another, each as a single run of generar
// requests of the generator (or of the trace at the path traza) with the seed: [{indice,
// corrido, errores, fila (its CSV row), medidas}], or {error}.
val correrPuntosBarrido(const std::string& configuracion, const val& ejes, const val& indices,
                        double generar, uint32_t semillaInicial, const std::string& traza) {
    TBarridoLeido b = leerBarrido(configuracion, ejes);
    if (b.error) {
        val v = val::object();
        v.set("error", *b.error);
        return v;
    }
    std::vector<size_t> elegidos;
    std::vector<TPuntoBarrido> puntos;
    const auto n = indices["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        const auto indice = static_cast<size_t>(indices[i].as<double>());
        if (indice >= b.puntos.puntos.size()) continue;
        elegidos.push_back(indice);
        puntos.push_back(b.puntos.puntos[indice]);
    }
    std::unique_ptr<TTrazaCorridas> trazaCorridas;
    if (!traza.empty()) trazaCorridas = std::make_unique<TTrazaCorridas>(traza);
    TCorridaBarrido corrida;
    corrida.traza = trazaCorridas.get();
    corrida.generar = static_cast<int32_t>(std::clamp(generar, 0.0, 2147483647.0));
    corrida.semilla = semillaInicial;
    corrida.separador = separadorDelEntorno();
    corrida.clasificarFallos = true;
    const TResultadoBarrido resultado = correrBarrido(puntos, corrida, resumenCsvBarrido, 1);
    if (resultado.error) {
        val v = val::object();
        v.set("error", *resultado.error);
        return v;
    }
    const size_t medidas = columnasMedidas(true).size();
    val lista = val::array();
    for (size_t i = 0; i < puntos.size(); ++i) {
        const TResultadoPunto& r = resultado.puntos[i];
        val punto = val::object();
        punto.set("indice", static_cast<double>(elegidos[i]));
        punto.set("corrido", r.corrido);
        punto.set("errores", arregloDe(r.errores));
        punto.set("fila", filaCsvBarrido(puntos[i], r, medidas));
        punto.set("medidas", medidasDe(r.medidas));
        lista.call<void>("push", punto);
    }
    return lista;
}

// The sweep's plot of the rows the page holds ([{campos, estado: "corrido", "rechazado",
// "pendiente" or "no corrido", medidas}]): medida an index of the measures' list, nivel of the
// levels'.
val dibujoDeBarrido(const val& filas, int32_t medida, int32_t nivel) {
    std::vector<TFilaBarrido> lista;
    const auto n = filas["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        const val f = filas[i];
        TFilaBarrido fila;
        const val campos = f["campos"];
        for (unsigned c = 0; c < campos["length"].as<unsigned>(); ++c) {
            fila.campos.emplace_back(campos[c][0].as<std::string>(), campos[c][1].as<std::string>());
        }
        const std::string estado = f["estado"].as<std::string>();
        fila.estado = estado == "corrido"     ? EstadoPunto::Corrido
                      : estado == "rechazado" ? EstadoPunto::Rechazado
                      : estado == "pendiente" ? EstadoPunto::Pendiente
                                              : EstadoPunto::NoCorrido;
        if (fila.estado == EstadoPunto::Corrido) fila.medidas = medidasDesde(f["medidas"]);
        lista.push_back(std::move(fila));
    }
    const auto niveles = static_cast<int32_t>(kCantNiveles);
    return dibujoDe(dibujoBarrido(lista, static_cast<size_t>(std::max(0, medida)),
                                  static_cast<Nivel>(std::clamp(nivel, 0, niveles - 1))));
}

// The lists of the experiments' choices: the run's plots, the sweep's measures and levels, the
// fields a sweep may vary ({nombre, titulo}).
val listasExperimentos() {
    val v = val::object();
    v.set("graficosCorrida", arregloDe(kTiposGraficoCorrida));
    val medidas = val::array();
    for (const TMedidaVisible& m : kMedidasBarrido) {
        val medida = val::object();
        medida.set("nombre", std::string(m.nombre));
        medida.set("porNivel", m.porNivel);
        medidas.call<void>("push", medida);
    }
    v.set("medidasBarrido", medidas);
    val niveles = val::array();
    for (const TNivelVisible& nivel : kNivelesVisibles) {
        niveles.call<void>("push", std::string(nivel.nombre));
    }
    v.set("niveles", niveles);
    val campos = val::array();
    for (const TCampo& c : camposConfiguracion()) {
        if (!c.barrible) continue;
        val campo = val::object();
        campo.set("nombre", std::string(c.nombre));
        campo.set("titulo", tituloCompleto(c));
        campos.call<void>("push", campo);
    }
    v.set("camposBarrido", campos);
    return v;
}

// The numbers of a run's boxes, as typed: the requests to generate (conCantidad: the generator
// runs, from 1 to kPedidosCorridaMaximos) and the seed. {mensajes, cantidad, semilla}: a box that
// does not hold such a number says so, and nothing is run.
constexpr int32_t kPedidosCorridaMaximos = 100'000'000;  // a recording takes 8 bytes a request
val leerNumerosCorrida(const std::string& cantidad, const std::string& semilla, bool conCantidad) {
    std::vector<std::string> mensajes;
    int32_t pedidos = 0;
    if (conCantidad) {
        const auto leida = leerNatural(cantidad);
        if (!leida) {
            mensajes.push_back(mensajeConversion(cantidad));
        } else if (*leida < 1 || *leida > kPedidosCorridaMaximos) {
            mensajes.push_back("La cantidad de pedidos debe estar entre 1 y " +
                               std::to_string(kPedidosCorridaMaximos));
        } else {
            pedidos = *leida;
        }
    }
    const auto leidaSemilla = leerNatural(semilla);
    if (!leidaSemilla) mensajes.push_back(mensajeConversion(semilla));
    val v = piramide::respuestaDe(TRespuesta{mensajes.empty(), mensajes});
    v.set("cantidad", pedidos);
    v.set("semilla", leidaSemilla.value_or(0));
    return v;
}

// The text under a sweep's progress bar.
std::string progresoBarrido(double hechos, double total, double ms, bool corriendo,
                            bool cancelado) {
    return textoProgresoBarrido(static_cast<int64_t>(hechos), static_cast<int64_t>(total),
                                static_cast<int64_t>(ms), corriendo, cancelado);
}

}  // namespace

EMSCRIPTEN_BINDINGS(piramide_experimentos) {
    emscripten::class_<TCorridaWeb>("CorridaWeb")
        .constructor<>()
        .function("iniciar", &TCorridaWeb::iniciar)
        .function("avanzar", &TCorridaWeb::avanzar)
        .function("terminar", &TCorridaWeb::terminar)
        .function("progreso", &TCorridaWeb::progreso)
        .function("grafico", &TCorridaWeb::grafico)
        .function("exportarPedidos", &TCorridaWeb::exportarPedidos);
    emscripten::function("puntosDeBarrido", &puntosDeBarrido);
    emscripten::function("correrPuntosBarrido", &correrPuntosBarrido);
    emscripten::function("dibujoDeBarrido", &dibujoDeBarrido);
    emscripten::function("listasExperimentos", &listasExperimentos);
    emscripten::function("sinPedidosQueExportar", &sinPedidosQueExportar);
    emscripten::function("progresoBarrido", &progresoBarrido);
    emscripten::function("leerNumerosCorrida", &leerNumerosCorrida);
}

}  // namespace piramide
