/*
 * Answers the inspection panels' queries by turning what the session and the stepper hold at the
 * moment of the call into JavaScript objects and arrays. The level objects in niveles_ are the
 * shared state: they are rebuilt or refreshed when the hierarchy or the request changes, and the
 * contents queries first bring their highlighted row up to the stepper's position. Event rows come
 * from the session's current timeline, with their causes cached per timeline, while the CSV export
 * streams through a buffer to a JavaScript function. The bindings at the end fix the names the
 * page calls.
 */
#include "EnlaceInspeccion.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <streambuf>
#include <ostream>
#include <vector>

#include "Valores.h"
#include "sesion/CamposResultado.h"
#include "sesion/EstadisticasCsv.h"
#include "sesion/EventosCsv.h"
#include "sesion/TablasInspeccion.h"
#include "simulacion/CiclosPorNivel.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

using emscripten::val;

// Taking the table by reference to an array keeps its length N in the type, so the loop covers the
// whole table with no separate count.
template <size_t N>
val columnasDe(const TColumnaTabla (&columnas)[N]) {
    val lista = val::array();
    for (const TColumnaTabla& c : columnas) {
        val columna = val::object();
        columna.set("titulo", std::string(c.titulo));
        columna.set("ayuda", std::string(c.ayuda));
        lista.call<void>("push", columna);
    }
    return lista;
}

// An output stream whose bytes go to a JavaScript function, a piece at a time, as copies the
// function keeps (the view it gets is the module's memory, valid only during the call).
class TSalidaJs final : public std::streambuf {
  public:
    // The put area spans the whole buffer, so overflow runs only once 65536 bytes are waiting.
    explicit TSalidaJs(val destino) : destino_(std::move(destino)) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~TSalidaJs() override { sync(); }

  protected:
    // Empties the full buffer first, which makes room for c at its start. Called with eof there is
    // no character to store, and not_eof turns the result into something other than eof, since
    // returning eof would mean failure.
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    // Hands over just the bytes written since the last call; with none pending the function is not
    // called at all.
    int sync() override {
        const auto n = static_cast<size_t>(pptr() - pbase());
        if (n > 0) {
            destino_(val(emscripten::typed_memory_view(n, reinterpret_cast<uint8_t*>(pbase()))));
        }
        // Rewinding the put pointer lets the next piece reuse the same memory; without it these
        // bytes would be sent again.
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

  private:
    val destino_;
    char buffer_[1 << 16];
};

}  // namespace

// Levels are created in the order of kNivelesContenido, the order niveles() lists them in, so a
// tab's index in the page is also its index in niveles_. All must exist before jerarquiaArmada
// dereferences them.
TInspeccion::TInspeccion(const TSesion& sesion, const TPasoAPaso& paso)
    : sesion_(sesion), paso_(paso) {
    for (size_t k = 0; k < niveles_.size(); ++k) {
        niveles_[k] = TContenidoNivel::crear(sesion_, kNivelesContenido[k].nivel);
    }
    jerarquiaArmada();
}

void TInspeccion::jerarquiaArmada() {
    for (auto& n : niveles_) n->rearmar();
}

void TInspeccion::pedidoHecho() {
    for (auto& n : niveles_) n->actualizarPedido();
}

// An index out of range gives the nearest level instead of reading past the array: with four
// levels, -1 gives 0 and 9 gives 3.
const TContenidoNivel& TInspeccion::nivel(int32_t indice) const {
    return *niveles_[static_cast<size_t>(std::clamp<int32_t>(indice, 0, niveles_.size() - 1))];
}

void TInspeccion::seguirPaso() {
    const std::optional<TEntradaPaso> paso = entradaDelPaso(sesion_.simulador(), paso_.recorrido());
    nivelPaso_ = paso ? static_cast<int>(paso->nivel) : -1;
    for (size_t k = 0; k < niveles_.size(); ++k) {
        const bool suyo = paso && paso->nivel == k;
        // The levels the step is not in get 0 and -1, which clears a highlight left by an earlier
        // step.
        niveles_[k]->resaltar(suyo ? paso->conjunto : 0, suyo ? paso->linea : -1);
    }
}

val TInspeccion::niveles() const {
    val lista = val::array();
    for (const TNivelContenido& n : kNivelesContenido) {
        val v = val::object();
        v.set("nombre", std::string(n.nombre));
        v.set("sufijo", std::string(n.sufijo));
        lista.call<void>("push", v);
    }
    return lista;
}

val TInspeccion::leyenda() const {
    val lista = val::array();
    for (const TMuestraColor& m : kLeyendaContenido) {
        val v = val::object();
        // The alpha byte moves from first to last: 0x80ff0000 becomes #ff000080.
        v.set("css", cssDe(m.color));
        v.set("texto", std::string(m.texto));
        lista.call<void>("push", v);
    }
    return lista;
}

val TInspeccion::contenido(int32_t indice) {
    // Has to precede the reads below, as the highlighted row and nivelPaso_ are only as fresh as
    // the last call. It also changes the levels, so this query is not const.
    seguirPaso();
    const TContenidoNivel& n = nivel(indice);
    val v = val::object();
    v.set("encabezados", arregloDe(n.encabezados()));
    v.set("filas", n.cantFilas());
    v.set("resaltada", n.filaResaltada());
    v.set("nivelPaso", nivelPaso_);
    v.set("ocupacion", n.textoOcupacion());
    v.set("cambios", n.textoCambios());
    v.set("desalojados", n.textoDesalojados());
    v.set("fallos", n.textoFallos());
    v.set("campos", n.textoCampos());
    return v;
}

val TInspeccion::filasContenido(int32_t indice, int32_t desde, int32_t hasta) {
    seguirPaso();
    const TContenidoNivel& n = nivel(indice);
    // With 40 rows, a window of -5 to 100 becomes 0 to 40 and yields rows 0 to 39. A window that
    // ends up empty or reversed yields an empty array.
    desde = std::max(desde, 0);
    hasta = std::min(hasta, n.cantFilas());
    val filas = val::array();
    for (int32_t f = desde; f < hasta; ++f) {
        val fila = val::object();
        fila.set("fila", f);
        fila.set("entrada", n.entradaDeFila(f));
        std::vector<std::string> celdas;
        for (int c = 0; c < n.cantColumnas(); ++c) celdas.push_back(n.celda(f, c));
        fila.set("celdas", arregloDe(celdas));
        const std::optional<uint32_t> fondo = n.fondo(f);
        fila.set("fondo", fondo ? cssDe(*fondo) : std::string());
        fila.set("resaltada", n.resaltada(f));
        fila.set("descripcion", n.descripcion(f));
        filas.call<void>("push", fila);
    }
    return filas;
}

void TInspeccion::mostrarAnterior(bool anterior) {
    for (auto& n : niveles_) n->mostrarAnterior(anterior);
}

void TInspeccion::mostrarSoloOcupadas(bool solo) {
    for (auto& n : niveles_) n->mostrarSoloOcupadas(solo);
}

val TInspeccion::irADireccion(const std::string& texto) {
    std::array<const TContenidoNivel*, kNivelesContenido.size()> niveles{};
    // Borrowed pointers, in the order of niveles_, so that busqueda.entradas[k] below belongs to
    // level k.
    for (size_t k = 0; k < niveles.size(); ++k) niveles[k] = niveles_[k].get();
    const TBusquedaDireccion busqueda = buscarDireccion(sesion_, texto, niveles);
    val v = val::object();
    if (busqueda.error) {
        v.set("error", *busqueda.error);
        return v;
    }
    v.set("texto", busqueda.texto);
    val filas = val::array();
    for (size_t k = 0; k < niveles.size(); ++k) {
        filas.call<void>("push", niveles[k]->filaDeEntrada(busqueda.entradas[k]));
    }
    v.set("filas", filas);
    return v;
}

val TInspeccion::estadisticas() const {
    val v = val::object();
    v.set("columnas", columnasDe(kColumnasEstadisticas));
    val filas = val::array();
    for (const TNivelVisible& n : kNivelesVisibles) {
        val fila = val::object();
        fila.set("nivel", std::string(n.nombre));
        std::vector<std::string> celdas;
        // Cells follow the numbering of ColumnaEstadistica, which must match the order of
        // kColumnasEstadisticas or the values would sit under the wrong headings.
        for (int c = 0; c < kCantColumnasEstadisticas; ++c) {
            celdas.push_back(textoEstadistica(sesion_, n.nivel, static_cast<ColumnaEstadistica>(c)));
        }
        fila.set("celdas", arregloDe(celdas));
        filas.call<void>("push", fila);
    }
    v.set("filas", filas);
    val resultados = val::array();
    const TResultados& r = sesion_.resultados();
    for (const TCampoResultado& c : kCamposResultado) {
        val campo = val::object();
        campo.set("nombre", std::string(c.nombre));
        campo.set("titulo", std::string(c.titulo));
        // Each table entry carries a pointer to a member of TResultados, so a new result needs
        // only a new entry there.
        campo.set("texto", r.*c.texto);
        resultados.call<void>("push", campo);
    }
    v.set("resultados", resultados);
    v.set("pedidos", std::to_string(sesion_.simulador().cantPedidos()));
    return v;
}

std::string TInspeccion::estadisticasCsv() const { return textoEstadisticasCsv(sesion_); }

val TInspeccion::eventos() const {
    const std::shared_ptr<const TLineaTiempo> linea = sesion_.lineaTiempo();
    val v = val::object();
    v.set("columnas", columnasDe(kColumnasEventos));
    // Counts cross as double, a plain JavaScript number, exact up to 2^53. With no timeline the
    // page still gets every key, with a count of 0, -1 as the current event and a split made from
    // no levels.
    v.set("cantidad", linea ? static_cast<double>(linea->cantidad()) : 0.0);
    v.set("actual", static_cast<double>(linea ? eventoDelPaso(paso_.recorrido()) : -1));
    v.set("fondoActual", cssDe(kFondoEventoPaso));
    const std::vector<TParteCiclos> partes = partesCiclos(
        linea ? ciclosPorNivel(*linea) : std::vector<TCiclosNivel>{}, sesion_.separador());
    val reparto = val::object();
    val lista = val::array();
    for (const TParteCiclos& p : partes) {
        val parte = val::object();
        parte.set("nivel", p.nivel);
        parte.set("ciclos", static_cast<double>(p.ciclos));
        parte.set("porcentaje", p.porcentaje);
        parte.set("css", cssDe(p.color));
        lista.call<void>("push", parte);
    }
    reparto.set("partes", lista);
    reparto.set("leyenda", textoLeyendaCiclos(partes));
    v.set("reparto", reparto);
    v.set("archivo", nombreArchivoEventos(sesion_.pedidosProcesados().size()));
    return v;
}

// linea must not be null, which filasEventos checks first. An expired weak pointer locks to null
// and so differs from linea, forcing a rebuild; a bare address could match a new timeline placed
// where the old one was. The reference returned holds until the next rebuild overwrites causas_.
const TCausasEventos& TInspeccion::causasDe(
    const std::shared_ptr<const TLineaTiempo>& linea) const {
    if (lineaCausas_.lock() != linea) {
        causas_ = TCausasEventos(*linea, sesion_.causasPedido());
        lineaCausas_ = linea;
    }
    return causas_;
}

val TInspeccion::filasEventos(double desde, double hasta) const {
    val filas = val::array();
    const std::shared_ptr<const TLineaTiempo> linea = sesion_.lineaTiempo();
    if (!linea) return filas;
    // Negative bounds become 0 and fractions are dropped: 2.7 to 10 over 8 events gives events 2
    // to 7.
    const auto primera = static_cast<int64_t>(std::max(desde, 0.0));
    const auto ultima = std::min(static_cast<int64_t>(std::max(hasta, 0.0)), linea->cantidad());
    const TCausasEventos& causas = causasDe(linea);
    for (int64_t e = primera; e < ultima; ++e) {
        val fila = val::object();
        fila.set("evento", static_cast<double>(e));
        fila.set("celdas", arregloDe(filaEvento(*linea, e, causas)));
        filas.call<void>("push", fila);
    }
    return filas;
}

bool TInspeccion::eventosCsv(val parte) const {
    const std::shared_ptr<const TLineaTiempo> linea = sesion_.lineaTiempo();
    if (!linea) return false;
    TSalidaJs destino(std::move(parte));
    // Declared after destino, so the stream is destroyed before the buffer it points to.
    std::ostream salida(&destino);
    escribirCabeceraEventosCsv(salida);
    escribirEventosCsv(salida, *linea, 1);
    // Sends the last, partly filled piece, so the page has every byte by the time true is
    // returned.
    salida.flush();
    return true;
}

// No constructor is registered, so the page cannot create an Inspeccion and must receive one from
// C++. jerarquiaArmada and pedidoHecho are left out too: C++ code has to call them.
EMSCRIPTEN_BINDINGS(piramide_inspeccion) {
    emscripten::class_<TInspeccion>("Inspeccion")
        .function("niveles", &TInspeccion::niveles)
        .function("leyenda", &TInspeccion::leyenda)
        .function("contenido", &TInspeccion::contenido)
        .function("filasContenido", &TInspeccion::filasContenido)
        .function("mostrarAnterior", &TInspeccion::mostrarAnterior)
        .function("mostrarSoloOcupadas", &TInspeccion::mostrarSoloOcupadas)
        .function("irADireccion", &TInspeccion::irADireccion)
        .function("estadisticas", &TInspeccion::estadisticas)
        .function("estadisticasCsv", &TInspeccion::estadisticasCsv)
        .function("eventos", &TInspeccion::eventos)
        .function("filasEventos", &TInspeccion::filasEventos)
        .function("eventosCsv", &TInspeccion::eventosCsv);
}

}  // namespace piramide
