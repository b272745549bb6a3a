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
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "archivos/LecturaNumeros.h"
#include "archivos/NombreArchivo.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/CatalogoCampos.h"
#include "configuracion/Configuracion.h"
#include "configuracion/Ejemplos.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Azar.h"
#include "pedidos/Pedidos.h"
#include "sesion/EstadoPaso.h"
#include "sesion/Exportaciones.h"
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
    // The window's start-up: the pages' start-up record, assembled with classified misses and
    // their causes.
    TEnlace()
        : sesion_(separadorDelEntorno(), configuracion_, /*clasificarFallos=*/true,
                  /*causasFallos=*/true) {}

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

    // The pages' record as a configuration file's text, with the session's word size and
    // frequency: what the experiments' workers build their runs from.
    std::string configuracion() const {
        return escribirConfiguracion(
            {{}, {}, configuracion_, sesion_.tamPalabra(), sesion_.frecuencia()});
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

    // Every control the page rules govern as the pages show it now: {control: {texto,
    // habilitado, opciones}} for every field, "BAbrir" and the generator's groups, as the rules
    // below the windows
    // give it (opciones only where they depend on other fields, and can be read), and in modo
    // the generator's mode by its radio button's name.
    val estado() const {
        val estado = val::object();
        const auto controlDe = [this](std::string_view nombre) {
            const TEstadoControl e = estadoControl(configuracion_, nombre);
            val control = val::object();
            control.set("habilitado", e.habilitado);
            if (e.opciones) control.set("opciones", arregloDe(*e.opciones));
            return control;
        };
        for (const TCampo& c : camposConfiguracion()) {
            val campo = controlDe(c.nombre);
            campo.set("texto", configuracion_[c.nombre]);
            estado.set(std::string(c.nombre), campo);
        }
        estado.set("BAbrir", controlDe("BAbrir"));
        for (const TGrupoPagina& g : piramide::gruposGenerador()) {
            estado.set(std::string(g.nombre), controlDe(g.nombre));
        }
        estado.set("modo", std::string(botonDeModo(configuracion_.modo())));
        return estado;
    }

    // The generator's modes, {boton, titulo, controles: its own settings}, in the page's order; elegirModo takes a button's
    // name (false for another name, which changes nothing).
    val modos() const {
        val modos = val::array();
        for (const TModoPagina& m : modosGenerador()) {
            val modo = val::object();
            modo.set("boton", std::string(m.boton));
            modo.set("titulo", std::string(m.titulo));
            modo.set("controles", arregloDe(controlesDeModo(m.modo)));
            modos.call<void>("push", modo);
        }
        return modos;
    }
    // The generator page's groups of shares, {nombre, titulo, campos}, in the page's order.
    val gruposGenerador() const {
        val grupos = val::array();
        for (const TGrupoPagina& g : piramide::gruposGenerador()) {
            val grupo = val::object();
            grupo.set("nombre", std::string(g.nombre));
            grupo.set("titulo", std::string(g.titulo));
            grupo.set("campos", arregloDe(g.campos));
            grupos.call<void>("push", grupo);
        }
        return grupos;
    }
    bool elegirModo(const std::string& boton) {
        const auto modo = modoDeBoton(boton);
        if (modo) configuracion_.seleccionar(*modo);
        return modo.has_value();
    }

    // "Tamaño de Palabra" and "Frecuencia de operación": the value the input box starts from,
    // and the box's text once it is closed (a cancelled box gives back the value it started
    // from, handled like a confirmed one).
    int32_t tamPalabra() const { return sesion_.tamPalabra(); }
    int32_t frecuencia() const { return sesion_.frecuencia(); }
    val cambiarTamPalabra(const std::string& texto) {
        return respuestaDe(sesion_.CambiarTamPalabra(configuracion_, texto));
    }
    val cambiarFrecuencia(const std::string& texto) {
        return respuestaDe(sesion_.CambiarFrecuencia(configuracion_, texto));
    }

    // "Abrir" on the generator page: the file the user chose, by its name and bytes, becomes the
    // request list (the session reads it as the desktop's does, traces and compressed ones
    // included), and its name goes into EGArchivo. The file is kept in the module's memory
    // until another replaces it.
    val abrirPedidos(const std::string& nombre, const std::string& contenido) {
        const std::filesystem::path carpeta = "/pedidos";
        std::error_code error;
        std::filesystem::remove_all(carpeta, error);
        std::filesystem::create_directories(carpeta, error);
        // Only the name's last part: the folder the browser read it from means nothing here.
        std::string base = std::filesystem::path(nombre).filename().string();
        if (base.empty() || base == "." || base == "..") base = "pedidos";
        const std::filesystem::path ruta = carpeta / base;
        {
            std::ofstream archivo(ruta, std::ios::binary);
            archivo.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        }
        configuracion_.asignar("EGArchivo", nombre);
        return respuestaDe(sesion_.CargarArchivo(ruta.string()));
    }

    // "Ampliar diagrama": the window's title and its zoom's range, {titulo, item, minima, maxima,
    // inicial, paso} (per cent).
    val ampliacion() const {
        val v = val::object();
        v.set("titulo", std::string(kTituloDiagramaAmpliado));
        v.set("item", std::string(kAmpliarDiagrama));
        v.set("minima", kAmpliacionMinima);
        v.set("maxima", kAmpliacionMaxima);
        v.set("inicial", kAmpliacionInicial);
        v.set("paso", kPasoAmpliacion);
        return v;
    }

    // --- The menu's exports ----------------------------------------------------------------------

    // "Exportar diagrama…": what the scale's box asks, and the scale typed as {hecho, mensajes,
    // escala}.
    std::string preguntaEscalaDiagrama() const { return piramide::preguntaEscalaDiagrama(); }
    val leerEscalaDiagrama(const std::string& texto) const {
        const auto leida = piramide::leerEscalaDiagrama(texto);
        const auto* mensaje = std::get_if<std::string>(&leida);
        val r = respuestaDe(mensaje ? TRespuesta{false, {*mensaje}} : TRespuesta{true, {}});
        r.set("escala", mensaje ? 0 : std::get<int32_t>(leida));
        return r;
    }

    // "Exportar pedidos…": the processed requests as an address file ("txt") or din ("din"),
    // {hecho, mensajes, texto}, written by the session as the desktop's export writes them.
    val exportarPedidos(const std::string& formato) const {
        if (sesion_.pedidosProcesados().empty()) {
            return respuestaDe(TRespuesta{false, {kSinPedidosQueExportar}});
        }
        const std::filesystem::path carpeta = "/exportados";
        std::error_code error;
        std::filesystem::remove_all(carpeta, error);
        std::filesystem::create_directories(carpeta, error);
        const std::filesystem::path ruta = carpeta / (formato == "din" ? "pedidos.din" : "pedidos.txt");
        const TRespuesta respuesta = sesion_.ExportarPedidos(ruta.string());
        val r = respuestaDe(respuesta);
        if (respuesta.hecho) r.set("texto", leerYQuitar(ruta));
        std::filesystem::remove_all(carpeta, error);
        return r;
    }

    // --- Configuration files ------------------------------------------------------------------

    // A configuration file's text, as the user opened it (nombre names it in the messages):
    // read, then validated and built with its word size and frequency; only then do the pages
    // show it. A file that cannot be read, or a record validation refuses, changes nothing.
    val abrirConfiguracion(const std::string& texto, const std::string& nombre) {
        const std::string archivo = NombreArchivo(nombre);
        if (static_cast<int64_t>(texto.size()) > kTamanioMaximoConfiguracion) {
            TRespuesta respuesta;
            respuesta.mensajes.push_back(alComienzo(archivo) +
                                         " es demasiado grande para ser una configuración");
            return respuestaDe(respuesta);
        }
        return cargado(leerConfiguracion(texto, archivo)).first;
    }

    // The largest configuration file read, in bytes: the page reads no more than one past it.
    double tamanioMaximoConfiguracion() const {
        return static_cast<double>(kTamanioMaximoConfiguracion);
    }

    // The text of the configuration file "Guardar configuración" writes: the pages' record
    // with the session's word size and frequency.
    std::string textoConfiguracion() const {
        TArchivoConfiguracion archivo;
        archivo.configuracion = configuracion_;
        archivo.tamPalabra = sesion_.tamPalabra();
        archivo.frecuencia = sesion_.frecuencia();
        return escribirConfiguracion(archivo);
    }

    // The shipped example configurations, {nombre, titulo, descripcion}, in the lessons' order.
    val ejemplos() const {
        val ejemplos = val::array();
        for (const TEjemplo& e : ejemplosConfiguracion()) {
            const auto ejemplo = ejemploConfiguracion(e.nombre);
            if (!ejemplo) continue;
            val v = val::object();
            v.set("nombre", std::string(e.nombre));
            v.set("titulo", ejemplo->titulo);
            v.set("descripcion", ejemplo->descripcion);
            ejemplos.call<void>("push", v);
        }
        return ejemplos;
    }

    // An example by its name, as the desktop's menu opens it: built, then its title and
    // description in a box. An unknown name says so and changes nothing.
    val abrirEjemplo(const std::string& nombre) {
        const auto ejemplo = ejemploConfiguracion(nombre);
        if (!ejemplo) {
            TRespuesta respuesta;
            respuesta.mensajes.push_back("No hay una configuración de ejemplo llamada \"" + nombre +
                                         "\"");
            return respuestaDe(respuesta);
        }
        auto [r, hecho] = cargado(*ejemplo);
        if (hecho) r["mensajes"].call<void>("push", ejemplo->titulo + "\n\n" + ejemplo->descripcion);
        return r;
    }

    // The configuration a link carries (#config=VALOR, VALOR the file's text in base64url): the
    // page decodes it and gives the text, or legible false when it is no base64url; largo is
    // VALOR's length, refused above kLargoMaximoDireccion before anything is decoded.
    val abrirConfiguracionDeDireccion(const std::string& texto, bool legible, double largo) {
        TRespuesta respuesta;
        if (largo > kLargoMaximoDireccion) {
            respuesta.mensajes.push_back(
                "La configuración de la dirección es demasiado larga (" +
                std::to_string(static_cast<int64_t>(largo)) + " caracteres; a lo sumo " +
                std::to_string(kLargoMaximoDireccion) + ")");
            return respuestaDe(respuesta);
        }
        if (!legible) {
            respuesta.mensajes.push_back(
                "La configuración de la dirección no se puede leer: debe ser el texto de un "
                "archivo de configuración en base64url");
            return respuestaDe(respuesta);
        }
        return cargado(leerConfiguracion(texto, "la configuración de la dirección")).first;
    }

  private:
    // A link's configuration is a few kilobytes; four times the largest file is plenty.
    static constexpr int64_t kLargoMaximoDireccion = 4 * kTamanioMaximoConfiguracion / 3 + 4;

    // A file read, or its message: built with its settings; on success the pages take its
    // record. The answer, and whether it was built.
    std::pair<val, bool> cargado(const std::variant<TArchivoConfiguracion, std::string>& leido) {
        if (const auto* error = std::get_if<std::string>(&leido)) {
            TRespuesta respuesta;
            respuesta.mensajes.push_back(*error);
            return {respuestaDe(respuesta), false};
        }
        return cargado(std::get<TArchivoConfiguracion>(leido));
    }
    std::pair<val, bool> cargado(const TArchivoConfiguracion& archivo) {
        const TRespuesta respuesta = sesion_.AplicarConAjustes(
            archivo.configuracion, archivo.tamPalabra, archivo.frecuencia);
        if (respuesta.hecho) configuracion_ = archivo.configuracion;
        return {respuestaDe(respuesta), respuesta.hecho};
    }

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
        .function("configuracion", &TEnlace::configuracion)
        .function("aplicar", &TEnlace::aplicar)
        .function("paginas", &TEnlace::paginas)
        .function("predeterminados", &TEnlace::predeterminados)
        .function("estado", &TEnlace::estado)
        .function("modos", &TEnlace::modos)
        .function("elegirModo", &TEnlace::elegirModo)
        .function("gruposGenerador", &TEnlace::gruposGenerador)
        .function("tamPalabra", &TEnlace::tamPalabra)
        .function("frecuencia", &TEnlace::frecuencia)
        .function("cambiarTamPalabra", &TEnlace::cambiarTamPalabra)
        .function("cambiarFrecuencia", &TEnlace::cambiarFrecuencia)
        .function("abrirPedidos", &TEnlace::abrirPedidos)
        .function("preguntaEscalaDiagrama", &TEnlace::preguntaEscalaDiagrama)
        .function("leerEscalaDiagrama", &TEnlace::leerEscalaDiagrama)
        .function("exportarPedidos", &TEnlace::exportarPedidos)
        .function("ampliacion", &TEnlace::ampliacion)
        .function("abrirConfiguracion", &TEnlace::abrirConfiguracion)
        .function("textoConfiguracion", &TEnlace::textoConfiguracion)
        .function("tamanioMaximoConfiguracion", &TEnlace::tamanioMaximoConfiguracion)
        .function("ejemplos", &TEnlace::ejemplos)
        .function("abrirEjemplo", &TEnlace::abrirEjemplo)
        .function("abrirConfiguracionDeDireccion", &TEnlace::abrirConfiguracionDeDireccion);
}

}  // namespace piramide
