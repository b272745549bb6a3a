// The page's link to the simulator: one session, the pages' configuration record and the stepper
// over the last request's timeline, as the main window holds them, behind calls the page's
// JavaScript makes (embind). Every text and number the page shows comes from here; the page only
// turns its controls' events into these calls and draws what they answer.
//
// An action answers {hecho, mensajes}: whether it was carried out and the messages to show, one
// box each, in order. vista() then gives every text of the main page's result fields, counters
// and description box, keyed by the desktop control's name, which is the page element's id, and
// figuras() the diagram the stepper leaves, as shapes to paint.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "archivos/LecturaNumeros.h"
#include "configuracion/CatalogoCampos.h"
#include "configuracion/Configuracion.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Azar.h"
#include "pedidos/Pedidos.h"
#include "sesion/EstadoPaso.h"
#include "sesion/FigurasDiagrama.h"
#include "sesion/Sesion.h"
#include "simulacion/Recorrido.h"
#include "EnlaceEjercicio.h"
#include "EnlaceInspeccion.h"
#include "Valores.h"

namespace piramide {

namespace {

using emscripten::val;

val rectanguloDe(const TRectangulo& r) {
    val v = val::object();
    v.set("x0", r.x0);
    v.set("y0", r.y0);
    v.set("x1", r.x1);
    v.set("y1", r.y1);
    v.set("color", r.color);
    v.set("css", cssDe(r.color));
    return v;
}

// The faces a text is drawn in, in order: its own, then the substitutes.
val carasDe(const std::string& fuente) {
    val caras = val::array();
    caras.call<void>("push", fuente);
    for (const std::string& cara : carasSustitutas()) caras.call<void>("push", cara);
    return caras;
}

// One shape for the page's canvas: {tipo, its fields, rellenos}; a line's ends and a frame's
// corners are x0, y0, x1, y1. rellenos are the pixels it fills
// at 1x (rellenosDe), which the page paints as they are; a text, a label and a slanted line have
// none and are drawn by the canvas's own text and pen. A text's size is given in pixels at 96
// pixels per inch.
val figuraWebDe(const TFigura& figura) {
    val v = val::object();
    std::visit(
        [&v](const auto& f) {
            using T = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<T, TRectangulo>) {
                v = rectanguloDe(f);
                v.set("tipo", std::string("rectangulo"));
            } else if constexpr (std::is_same_v<T, TLinea>) {
                v = rectanguloDe({f.x0, f.y0, f.x1, f.y1, f.color});
                v.set("tipo", std::string("linea"));
                v.set("ancho", f.ancho);
            } else if constexpr (std::is_same_v<T, TMarco>) {
                v = rectanguloDe({f.izquierda, f.arriba, f.derecha, f.abajo, f.color});
                v.set("tipo", std::string("marco"));
                v.set("ancho", f.ancho);
            } else if constexpr (std::is_same_v<T, TTexto>) {
                v.set("tipo", std::string("texto"));
                v.set("texto", f.texto);
                v.set("caras", carasDe(f.fuente));
                v.set("puntos", f.puntos);
                v.set("pixeles", static_cast<int>(std::lround(f.puntos * 96.0 / 72.0)));
                v.set("x", f.x);
                v.set("y", f.y);
                v.set("css", cssDe(kNegro));
            } else {
                v.set("tipo", std::string("rotulo"));
                v.set("texto", f.texto);
                v.set("caras", carasDe(f.fuente));
                v.set("x0", f.x0);
                v.set("y0", f.y0);
                v.set("x1", f.x1);
                v.set("y1", f.y1);
                v.set("holgura", kHolguraRotulo);
                v.set("css", cssDe(kNegro));
            }
        },
        figura);
    val rellenos = val::array();
    for (const TRectangulo& r : rellenosDe(figura)) rellenos.call<void>("push", rectanguloDe(r));
    v.set("rellenos", rellenos);
    return v;
}

val respuestaDe(const TRespuesta& respuesta) {
    val r = val::object();
    r.set("hecho", respuesta.hecho);
    r.set("mensajes", arregloDe(respuesta.mensajes));
    return r;
}

// The six configuration pages as the desktop names them: the page's objectName and the prefix
// of its two buttons' ("BCodAplicar", "BCodPredeterminados"), with its defaults.
struct TPaginaWeb {
    Pagina pagina;
    const char* nombre;
    const char* prefijo;
    void (TConfiguracion::*valores)();
};
constexpr std::array<TPaginaWeb, kCantPaginas> kPaginas = {{
    {Pagina::Generador, "TabSheet1", "G", &TConfiguracion::valoresGenerador},
    {Pagina::CacheCodigo, "PCodigo", "Cod", &TConfiguracion::valoresCacheCodigo},
    {Pagina::CacheDatos, "PDatos", "Datos", &TConfiguracion::valoresCacheDatos},
    {Pagina::CacheL2, "PL2", "L2", &TConfiguracion::valoresCacheL2},
    {Pagina::RAM, "PRAM", "RAM", &TConfiguracion::valoresRAM},
    {Pagina::Disco, "PDisco", "Disco", &TConfiguracion::valoresDisco},
}};

class TEnlace {
  public:
    // The window's start-up: the pages' start-up record, assembled with classified misses.
    TEnlace() : sesion_(separadorDelEntorno(), configuracion_, /*clasificarFallos=*/true) {}

    // --- Main page ----------------------------------------------------------------------------

    // The request-kind list (CTipoPedido) and its first choice.
    val tiposPedido() const { return arregloDe(opcionesTipoPedido()); }
    std::string tipoInicial() const { return std::string(kLecturaCacheCodigo); }

    // "Procesar pedido" with the texts of EDir and CTipoPedido.
    val procesarPedido(const std::string& direccion, const std::string& tipo) {
        if (juego_.activo()) return juego_.desviar(sesion_.LeerPedido(direccion, tipo));
        return procesado(sesion_.ProcesarPedido(direccion, tipo));
    }

    // "Obtener y procesar pedido": the request drawn is also given, for EDir and CTipoPedido.
    val obtenerYProcesarPedido() {
        if (juego_.activo()) return juego_.desviar(sesion_.ObtenerPedido());
        return procesado(sesion_.ObtenerYProcesarPedido());
    }

    // Fixes the shared random source, as the command's --semilla does after its assembly: from
    // here on the generated requests and the random replacements are those of the command.
    void sembrar(uint32_t valor) { semilla = valor; }

    // ECantCiclos left with texto: the cycles per press, or the conversion message, which keeps
    // the previous count.
    val cambiarCantidadCiclos(const std::string& texto) {
        TRespuesta respuesta;
        if (const auto valor = leerEntero(texto)) {
            ciclosPorPaso_ = *valor;
            respuesta.hecho = true;
        } else {
            respuesta.mensajes.push_back(mensajeConversion(texto));
        }
        return respuestaDe(respuesta);
    }

    // "Avanzar" and "Retroceder" with the cycles per press. Above the warning's count the answer
    // carries the warning and, in `antes`, the description box's text while it is shown.
    val avanzar() { return paso(paso_.avanzar(ciclosPorPaso_)); }
    val retroceder() { return paso(paso_.retroceder(ciclosPorPaso_)); }
    // A click on an event of "Eventos del pedido": the stepper on its first cycle.
    val irAEvento(double indice) { return paso(paso_.irAEvento(static_cast<int64_t>(indice))); }

    // The main page's texts: the eight result fields, the two counters (ECA, ECR) and the
    // description box (Memo1).
    val vista() const {
        const TResultados& r = sesion_.resultados();
        val v = val::object();
        v.set("ETiempoAcceso", r.ETiempoAcceso);
        v.set("EFalloL2", r.EFalloL2);
        v.set("EFalloRAM", r.EFalloRAM);
        v.set("EFalloDisco", r.EFalloDisco);
        v.set("EFrecuenciaL2", r.EFrecuenciaL2);
        v.set("EFrecuenciaRAM", r.EFrecuenciaRAM);
        v.set("EVelocidadRAM", r.EVelocidadRAM);
        v.set("EVelocidadDisco", r.EVelocidadDisco);
        v.set("ECA", std::to_string(paso_.estado().cicloActual));
        v.set("ECR", std::to_string(paso_.estado().ciclosRestantes));
        v.set("Memo1", paso_.estado().texto.value_or(std::string()));
        return v;
    }

    // The diagram (Image1) as the stepper leaves it, {ancho, alto, fondo, figuras}: the base
    // picture, the legend and the lit overlays, in painting order, over a white ground, in pixels
    // of the ancho x alto picture.
    val figuras() const {
        val v = val::object();
        v.set("ancho", kAnchoDiagrama);
        v.set("alto", kAltoDiagrama);
        v.set("fondo", cssDe(kBlanco));
        val lista = val::array();
        for (const TFigura& f : figurasDiagrama(paso_.estado().sobrepuestos)) {
            lista.call<void>("push", figuraWebDe(f));
        }
        v.set("figuras", lista);
        return v;
    }

    // --- Configuration ------------------------------------------------------------------------

    // Every field's name, page by page, and the record's text of one ("" for an unknown name).
    val campos() const { return arregloDe(TConfiguracion::nombres()); }
    std::string texto(const std::string& campo) const {
        const std::string* t = configuracion_.texto(campo);
        return t != nullptr ? *t : std::string();
    }

    // The user typed or chose texto in a field: the record takes it with what the page rules
    // carry along. The answer is false for an unknown field.
    bool cambiarCampo(const std::string& campo, const std::string& valor) {
        return piramide::cambiarCampo(configuracion_, campo, valor);
    }

    // "Aplicar": the validation's messages, or the rebuilt hierarchy.
    val aplicar() { return armado(sesion_.Aplicar(configuracion_)); }

    // The inspection panels and the exercise mode over this session (the link owns them).
    TInspeccion* inspeccion() { return &inspeccion_; }
    TJuego* juego() { return &juego_; }

    // The six pages from the table of fields: {nombre, prefijo, titulo, campos: [{nombre,
    // titulo, unidades, lista, opciones, sugerencia}]}, in the tabs' order.
    val paginas() const {
        val paginas = val::array();
        for (const TPaginaWeb& p : kPaginas) {
            val pagina = val::object();
            pagina.set("nombre", std::string(p.nombre));
            pagina.set("prefijo", std::string(p.prefijo));
            pagina.set("titulo", std::string(tituloPagina(p.pagina)));
            val campos = val::array();
            for (const TCampo& c : camposConfiguracion()) {
                if (c.pagina != p.pagina) continue;
                val campo = val::object();
                campo.set("nombre", std::string(c.nombre));
                campo.set("titulo", std::string(c.titulo));
                campo.set("unidades", std::string(c.unidades));
                campo.set("lista", c.esLista());
                campo.set("opciones", arregloDe(c.opciones));
                campo.set("sugerencia", std::string(c.sugerencia));
                campos.call<void>("push", campo);
            }
            pagina.set("campos", campos);
            paginas.call<void>("push", pagina);
        }
        return paginas;
    }

    // "Valores predeterminados" of page indice (0 .. 5, the tabs' order); false for another.
    bool predeterminados(int32_t indice) {
        if (indice < 0 || indice >= static_cast<int32_t>(kPaginas.size())) return false;
        (configuracion_.*kPaginas[static_cast<size_t>(indice)].valores)();
        return true;
    }

    // Every field as the pages show it now: {campo: {texto, habilitado, opciones}}, the page
    // rules' enabling and the RAM bus items the block size allows. The generator's mode stays
    // the random one: its boxes for the other modes are off.
    val estado() const {
        val estado = val::object();
        const auto habilitado = [this](const TCampo& c) {
            const std::string& tipoRAM = configuracion_["CRAMTipo"];
            for (const Pagina p : {Pagina::CacheCodigo, Pagina::CacheDatos, Pagina::CacheL2}) {
                const TCamposCache& cache = camposCache(p);
                const std::string& tipo = configuracion_[cache.tipo];
                if (c.nombre == cache.vias) return usaVias(tipo);
                if (c.nombre == cache.reemplazo) return usaReemplazo(tipo);
                if (c.nombre == cache.escritAcierto || c.nombre == cache.escritFallo) {
                    return p != Pagina::CacheCodigo;  // code is only read
                }
            }
            if (c.nombre == "CRAMBus") return usaBusRAM(tipoRAM);
            if (c.pagina == Pagina::Generador) {
                const ModoGenerador modo = configuracion_.modo();
                if (c.nombre == "EGArchivo") return modo == ModoGenerador::Archivo;
                if (c.nombre == "EGInicio" || c.nombre == "EGIncremento") {
                    return modo == ModoGenerador::Secuenciales;
                }
                if (c.nombre == "CGRepeticion") return modo == ModoGenerador::Repeticiones;
            }
            return true;
        };
        for (const TCampo& c : camposConfiguracion()) {
            val campo = val::object();
            campo.set("texto", configuracion_[c.nombre]);
            campo.set("habilitado", habilitado(c));
            if (c.nombre == "CRAMBus") {
                if (const auto buses = busesRAMPara(configuracion_["EL2TamBloque"])) {
                    campo.set("opciones", arregloDe(*buses));
                }
            }
            estado.set(std::string(c.nombre), campo);
        }
        return estado;
    }

  private:
    val procesado(const TRespuestaPedido& respuesta) {
        val r = respuestaDe(respuesta);
        if (respuesta.hecho && respuesta.pedido) {
            r.set("EDir", std::to_string(respuesta.pedido->direccion));
            r.set("CTipoPedido", std::string(textoTipoPedido(respuesta.pedido->tipo)));
            pedidoNuevo();
        }
        return r;
    }

    // A new stepper over the new timeline (an empty description box, nothing lit), and the
    // panels told.
    void pedidoNuevo() {
        paso_ = TPasoAPaso(sesion_.lineaTiempo());
        inspeccion_.pedidoHecho();
    }

    // An assembly's answer; a new hierarchy goes to the panels and the exercise mode.
    val armado(TRespuesta respuesta) {
        if (respuesta.hecho) {
            inspeccion_.jerarquiaArmada();
            for (std::string& m : juego_.jerarquiaArmada()) respuesta.mensajes.push_back(std::move(m));
        }
        return respuestaDe(respuesta);
    }

    val paso(const TCambioPaso& cambio) {
        TRespuesta respuesta;
        respuesta.hecho = cambio.dibujo;
        val antes = val::object();
        if (cambio.aviso) {
            antes.set("Memo1", std::string(kTextoEspere));
            respuesta.mensajes.push_back(kTextoDemora);
        }
        val r = respuestaDe(respuesta);
        r.set("antes", antes);
        return r;
    }

    TConfiguracion configuracion_;  // the pages' texts; before the session, built from it
    TSesion sesion_;
    TPasoAPaso paso_{nullptr};
    int64_t ciclosPorPaso_ = 1;
    TInspeccion inspeccion_{sesion_, paso_};
    // An exercise fills the pages with its configuration and assembles it as "Aplicar" does.
    TJuego juego_{sesion_, {[this](const TArchivoConfiguracion& c) {
                                configuracion_ = c.configuracion;
                                TRespuesta r = sesion_.AplicarConAjustes(configuracion_,
                                                                         c.tamPalabra, c.frecuencia);
                                if (r.hecho) inspeccion_.jerarquiaArmada();
                                return r;
                            },
                            [this] { pedidoNuevo(); }}};
};

}  // namespace

EMSCRIPTEN_BINDINGS(piramide) {
    emscripten::class_<TEnlace>("Enlace")
        .constructor<>()
        .function("tiposPedido", &TEnlace::tiposPedido)
        .function("tipoInicial", &TEnlace::tipoInicial)
        .function("procesarPedido", &TEnlace::procesarPedido)
        .function("obtenerYProcesarPedido", &TEnlace::obtenerYProcesarPedido)
        .function("sembrar", &TEnlace::sembrar)
        .function("cambiarCantidadCiclos", &TEnlace::cambiarCantidadCiclos)
        .function("avanzar", &TEnlace::avanzar)
        .function("retroceder", &TEnlace::retroceder)
        .function("irAEvento", &TEnlace::irAEvento)
        .function("inspeccion", &TEnlace::inspeccion, emscripten::allow_raw_pointers())
        .function("juego", &TEnlace::juego, emscripten::allow_raw_pointers())
        .function("vista", &TEnlace::vista)
        .function("figuras", &TEnlace::figuras)
        .function("campos", &TEnlace::campos)
        .function("texto", &TEnlace::texto)
        .function("cambiarCampo", &TEnlace::cambiarCampo)
        .function("aplicar", &TEnlace::aplicar)
        .function("paginas", &TEnlace::paginas)
        .function("predeterminados", &TEnlace::predeterminados)
        .function("estado", &TEnlace::estado);
}

}  // namespace piramide
