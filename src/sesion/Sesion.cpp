/*
 * Carries out the user's actions over one simulated memory hierarchy and turns failures into
 * messages. A configuration is validated, then assembled into a new simulator and generator that
 * replace the old ones together. Requests, whether typed, given or generated, converge on
 * simular(), which either builds a timeline and rewrites the result texts or only counts cycles.
 * Requests from outside pass the address check first. Word size and frequency are members read by
 * both validation and assembly, so they must be stored before either runs. A movable hold, kept in
 * two atomics, reserves the session for a single thread during a long run.
 */
#include "sesion/Sesion.h"

#include <exception>
#include <locale>
#include <stdexcept>
#include <utility>

#include "pedidos/ArchivoDirecciones.h"
#include "configuracion/Ensamblado.h"
#include "pedidos/EscrituraPedidos.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/Verificacion.h"
#include "modelo/TextoNumero.h"

namespace piramide {

char separadorDelEntorno() {
    try {
        // The user's locale as the environment names it, category by category: the decimal
        // point comes from its numeric part.
        const std::locale entorno("");
        return std::use_facet<std::numpunct<char>>(entorno).decimal_point() == ',' ? ',' : '.';
    } catch (const std::runtime_error&) {
        return '.';  // a locale the system does not have
    }
}

// causasFallos has no effect without clasificarFallos, and a separator other than ',' becomes '.'.
TSesion::TSesion(char separador, const TConfiguracion& inicial, bool clasificarFallos,
                 bool causasFallos)
    : separador_(separador == ',' ? ',' : '.'),
      clasificarFallos_(clasificarFallos),
      causasFallos_(clasificarFallos && causasFallos),
      // No placeholder hierarchy: the first assembly below builds the only one, or throws.
      generador_(std::make_unique<TPedidosAlAzar>(34, 0.5, 0.5)),
      pedidosArchivo_(std::make_shared<std::vector<TPedido>>()) {
    const TRespuesta respuesta = InstanciarObjetos(inicial);
    // InstanciarObjetos reports failure by its return value. Here that would leave simulador_
    // null, and the request methods dereference it unchecked, so the failure becomes an exception.
    if (!respuesta.hecho) throw std::invalid_argument(respuesta.mensajes.front());
}

TSesion::~TSesion() = default;

std::vector<std::string> TSesion::VerificarValores(const TConfiguracion& configuracion) const {
    revisarUso();
    // The qualification reaches the free function; unqualified, the name would find this member,
    // which takes a single argument.
    return piramide::VerificarValores(configuracion, tamPalabra_, frecuencia_);
}

TRespuesta TSesion::InstanciarObjetos(const TConfiguracion& configuracion) {
    revisarUso();
    try {
        const DefinicionJerarquia definicion =
            definicionDesde(configuracion, tamPalabra_, frecuencia_);
        const ParametrosGenerador parametros = parametrosGeneradorDesde(configuracion);
        // Everything is built before anything is replaced. The simulator seeds the shared random
        // source only once it is whole, and the generator, built last, reseeds it from the clock
        // after the caches' replacement policies.
        auto simulador = std::make_unique<TSimulador>(definicion, clasificarFallos_, causasFallos_);
        // The observers belong to the session, not to a simulator, so each rebuild registers them
        // again; without this loop they would fall silent after the first new configuration.
        for (size_t i = 0; i < kCantCaches; ++i) {
            simulador->observar(static_cast<Nivel>(i), observadores_[i]);
        }
        auto generador = CrearGenerador(parametros, simulador->rangoDirecciones(), pedidosArchivo_);
        TResultados resultados;
        resultados.EVelocidadDisco =
            truncar(textoReal(simulador->velocidadDisco(), separador_)) + " bytes por ciclo";
        resultados.EVelocidadRAM =
            truncar(textoReal(simulador->velocidadRAM(), separador_)) + " bytes por ciclo";
        resultados.EFalloDisco = std::to_string(simulador->disco().PenalizacionFallo()) + " ciclos";
        resultados.EFalloRAM = std::to_string(simulador->ram().PenalizacionFallo()) + " ciclos";
        resultados.EFalloL2 = std::to_string(simulador->cacheL2().PenalizacionFallo()) + " ciclos";

        // Whatever can throw has run by now. The lines from here only move and clear, so a failure
        // above leaves the simulator, generator, texts and processed requests of the previous
        // assembly intact.
        simulador_ = std::move(simulador);
        generador_ = std::move(generador);
        resultados_ = std::move(resultados);
        procesados_.clear();
        return {true, {}};
    } catch (const std::exception& e) {
        return {false, {e.what()}};
    }
}

void TSesion::observarAccesos(Nivel cache, TObservadorAccesos* observador) {
    // Must come before the store: its refusal keeps a level that is no cache from indexing outside
    // observadores_.
    simulador_->observar(cache, observador);  // refuses a level that is no cache
    observadores_[static_cast<size_t>(cache)] = observador;
}

TRespuesta TSesion::Aplicar(const TConfiguracion& configuracion) {
    auto mensajes = VerificarValores(configuracion);
    if (!mensajes.empty()) return {false, std::move(mensajes)};
    return InstanciarObjetos(configuracion);
}

TRespuesta TSesion::AplicarConAjustes(const TConfiguracion& configuracion, int32_t tamPalabra,
                                      int32_t frecuencia) {
    revisarUso();
    const int32_t palabraAnterior = tamPalabra_;
    const int32_t frecuenciaAnterior = frecuencia_;
    // Aplicar reads both settings from the members, not from parameters, so the new values go in
    // first and are put back if it refuses.
    tamPalabra_ = tamPalabra;
    frecuencia_ = frecuencia;
    TRespuesta respuesta = Aplicar(configuracion);
    if (!respuesta.hecho) {
        tamPalabra_ = palabraAnterior;
        frecuencia_ = frecuenciaAnterior;
    }
    return respuesta;
}

TRespuesta TSesion::CambiarAjuste(const TConfiguracion& configuracion, std::string_view texto,
                                  int32_t& ajuste, bool restaurarSiFalla) {
    revisarUso();
    if (!soloCifras(texto)) return {false, {"Valor inválido"}};
    const auto valor = leerNatural(texto);
    if (!valor) return {false, {mensajeConversion(texto)}};
    const int32_t anterior = ajuste;
    // ajuste is a reference to tamPalabra_ or frecuencia_, so this store already changes what
    // Aplicar validates and builds with.
    ajuste = *valor;
    TRespuesta respuesta = Aplicar(configuracion);
    // Without the restore, the stored setting and the running hierarchy differ: if 1000000 is in
    // use and 5 is refused, frecuencia() returns 5 while simulador_ keeps what was built with
    // 1000000.
    if (!respuesta.hecho && restaurarSiFalla) ajuste = anterior;
    return respuesta;
}

TRespuesta TSesion::CambiarTamPalabra(const TConfiguracion& configuracion, std::string_view texto) {
    return CambiarAjuste(configuracion, texto, tamPalabra_, true);
}

TRespuesta TSesion::CambiarFrecuencia(const TConfiguracion& configuracion, std::string_view texto) {
    return CambiarAjuste(configuracion, texto, frecuencia_, false);
}

TRespuesta TSesion::CargarArchivo(const std::string& ruta, std::optional<FormatoTraza> formato,
                                  std::optional<int32_t> rango) {
    revisarUso();
    // A generator built over the previous list keeps it; the session starts a new one.
    pedidosArchivo_ = std::make_shared<std::vector<TPedido>>();
    TOpcionesTraza opciones;
    opciones.formato = formato;
    opciones.tamPalabra = tamPalabra_;
    // The argument of value_or is evaluated even when rango is given, so this line needs an
    // assembled simulador_, which the constructor guarantees.
    opciones.rango = rango.value_or(rangoDirecciones());
    if (auto mensaje = LeerArchivoTraza(ruta, opciones, *pedidosArchivo_)) {
        return {false, {std::move(*mensaje)}};
    }
    return {true, {}};
}

// Unlike CargarArchivo, this passes the reader no format, word size or range, so those settings
// play no part in how the text is read.
TRespuesta TSesion::CargarTexto(std::string_view contenido) {
    revisarUso();
    pedidosArchivo_ = std::make_shared<std::vector<TPedido>>();
    if (auto mensaje = LeerPedidos(contenido, *pedidosArchivo_)) {
        return {false, {std::move(*mensaje)}};
    }
    return {true, {}};
}

TRespuesta TSesion::ExportarPedidos(const std::string& ruta,
                                    std::optional<FormatoTraza> formato) const {
    revisarUso();
    const FormatoTraza elegido = formato.value_or(formatoPorExtension(ruta));
    // Checked before exportarPedidos is called, so an unsuitable format leaves the file at ruta
    // untouched.
    if (!formatoExportable(elegido)) {
        return {false,
                {"Los pedidos se exportan como archivo de direcciones o como din, no como " +
                 std::string(nombreFormato(elegido))}};
    }
    // procesados_ holds only requests that went through Camino::LineaDeTiempo since the last
    // assembly; counted ones are not exported.
    if (auto mensaje = exportarPedidos(ruta, procesados_, elegido, tamPalabra_)) {
        return {false, {std::move(*mensaje)}};
    }
    return {true, {}};
}

namespace {

// The result keeps hecho false and pedido empty, so callers must test hecho before they
// dereference pedido.
TRespuestaPedido rechazado(std::string mensaje) {
    TRespuestaPedido respuesta;
    respuesta.mensajes.push_back(std::move(mensaje));
    return respuesta;
}

}  // namespace

// The checks stop at the first problem, in the order address text, range, kind: with a bad address
// and a bad kind, only the address is reported.
TRespuestaPedido TSesion::LeerPedido(std::string_view textoDireccion,
                                     std::string_view textoTipo) const {
    revisarUso();
    const auto direccion = leerEntero(textoDireccion);
    if (!direccion) return rechazado(mensajeConversion(textoDireccion));
    if (auto rechazo = rechazoDeDireccion(*direccion)) return rechazado(std::move(*rechazo));
    const auto tipo = tipoDeTexto(textoTipo);
    if (!tipo) {
        return rechazado("Tipo de pedido desconocido: \"" + textoVisible(textoTipo) + "\"");
    }
    TRespuestaPedido respuesta;
    respuesta.hecho = true;
    respuesta.pedido = TPedido{*tipo, *direccion};
    return respuesta;
}

TRespuestaPedido TSesion::ProcesarPedido(std::string_view textoDireccion,
                                         std::string_view textoTipo) {
    TRespuestaPedido leido = LeerPedido(textoDireccion, textoTipo);
    if (!leido.hecho) return leido;
    // Goes straight to simular because LeerPedido has already checked the range and who is using
    // the session.
    return simular(*leido.pedido, Camino::LineaDeTiempo);
}

TRespuestaPedido TSesion::ProcesarPedido(const TPedido& pedido) {
    revisarUso();
    return dado(pedido, Camino::LineaDeTiempo);
}

TRespuestaPedido TSesion::ObtenerYProcesarPedido() {
    revisarUso();
    return generado(Camino::LineaDeTiempo);
}

TRespuestaPedido TSesion::ContarPedido(const TPedido& pedido) {
    return dado(pedido, Camino::Cuenta);
}

TRespuestaPedido TSesion::ObtenerYContarPedido() { return generado(Camino::Cuenta); }

TRespuestaPedido TSesion::dado(const TPedido& pedido, Camino camino) {
    if (auto rechazo = rechazoDeDireccion(pedido.direccion)) return rechazado(std::move(*rechazo));
    return simular(pedido, camino);
}

TRespuestaPedido TSesion::ObtenerPedido() {
    revisarUso();
    return siguientePedido();
}

// Nothing is simulated here, so a successful answer carries the request with ciclos still 0.
TRespuestaPedido TSesion::siguientePedido() {
    const auto pedido = generador_->ObtenerPedido();
    if (!pedido) return rechazado("Fin de archivo");
    TRespuestaPedido respuesta;
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    return respuesta;
}

// The generator's requests are inside the range by construction: no check.
TRespuestaPedido TSesion::generado(Camino camino) {
    const TRespuestaPedido obtenido = siguientePedido();
    if (!obtenido.hecho) return obtenido;
    return simular(*obtenido.pedido, camino);
}

TRespuestaPedido TSesion::simular(const TPedido& pedido, Camino camino) {
    int64_t ciclos = 0;
    if (camino == Camino::Cuenta) {
        ciclos = simulador_->SimularPedidoCiclos(pedido.tipo, pedido.direccion);
        // Both paths must report the request's total cycles to the statistics exactly once; this
        // is the counting path's only report.
        simulador_->tiempoAcceso(ciclos);
    } else {
        // Each request gets a new timeline object instead of overwriting the last, so whoever
        // still holds an earlier lineaTiempo() keeps it unchanged.
        auto linea = std::make_shared<TLineaTiempo>(
            simulador_->SimularPedido(pedido.tipo, pedido.direccion));
        lineaTiempo_ = linea;
        // Stored in the session because a later assembly replaces simulador_, while the causes
        // must stay with their timeline.
        causasPedido_ = simulador_->causas();
        procesados_.push_back(pedido);
        ciclos = linea->totalCiclos();
        // Comes before actualizarResultados so that the mean access time it writes includes this
        // request.
        simulador_->tiempoAcceso(ciclos);
        actualizarResultados();
    }
    // Made only now, so that nothing of it is kept across the simulation.
    TRespuestaPedido respuesta;
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    respuesta.ciclos = ciclos;
    return respuesta;
}

// Valid addresses run from 0 to rango - 1: with a range of 34 words, 33 is accepted and 34 is
// refused.
std::optional<std::string> TSesion::rechazoDeDireccion(int32_t direccion) const {
    const int32_t rango = simulador_->rangoDirecciones();
    if (direccion < 0) return "La dirección no puede ser negativa";
    if (direccion >= rango) {
        return "Dirección fuera de rango (" + std::to_string(rango) + " palabras)";
    }
    return std::nullopt;
}

void TSesion::actualizarResultados() {
    revisarUso();
    resultados_.ETiempoAcceso = textoReal(simulador_->tiempoMedio(), separador_);
    resultados_.EFrecuenciaL2 = textoReal(simulador_->frecuenciaL2(), separador_);
    resultados_.EFrecuenciaRAM = textoReal(simulador_->frecuenciaRAM(), separador_);
}

TTomaSesion TSesion::tomar() {
    bool libre = false;
    // Testing and setting in one atomic step lets a single caller win when two threads try at
    // once. Until hilo_ is stored below, it holds the empty id, so other threads are refused in
    // that gap too.
    if (!tomada_.compare_exchange_strong(libre, true, std::memory_order_acq_rel)) {
        throw std::logic_error("La sesión ya está tomada por una corrida en curso");
    }
    hilo_.store(std::this_thread::get_id(), std::memory_order_release);
    return TTomaSesion(*this);
}

void TSesion::revisarDueno() const {
    // A default thread id equals that of no running thread, so between entregar() and recibir()
    // every caller ends up here with the exception.
    if (hilo_.load(std::memory_order_acquire) != std::this_thread::get_id()) {
        throw std::logic_error(
            "La sesión está tomada por una corrida en curso: solo el hilo de la corrida puede "
            "usarla hasta que termine");
    }
}

// Emptying the source matters: otherwise its destructor would call soltar() and free a session the
// new hold still has.
TTomaSesion::TTomaSesion(TTomaSesion&& otra) noexcept
    : sesion_(std::exchange(otra.sesion_, nullptr)) {}

TTomaSesion& TTomaSesion::operator=(TTomaSesion&& otra) noexcept {
    // Without this test, assigning a hold to itself would release the session and leave the hold
    // empty.
    if (this != &otra) {
        soltar();
        sesion_ = std::exchange(otra.sesion_, nullptr);
    }
    return *this;
}

void TTomaSesion::entregar() {
    // tomada_ stays true during the hand-over, so another tomar() still fails.
    if (sesion_ != nullptr) sesion_->hilo_.store(std::thread::id(), std::memory_order_release);
}

void TTomaSesion::recibir() {
    if (sesion_ != nullptr) {
        sesion_->hilo_.store(std::this_thread::get_id(), std::memory_order_release);
    }
}

void TTomaSesion::soltar() {
    if (sesion_ == nullptr) return;
    // hilo_ is cleared before tomada_. In the opposite order, another thread could take the
    // session in between and have its freshly stored id wiped by this line.
    sesion_->hilo_.store(std::thread::id(), std::memory_order_release);
    sesion_->tomada_.store(false, std::memory_order_release);
    // Makes a second soltar(), including the destructor's, do nothing, so it cannot release a hold
    // that someone else has taken since.
    sesion_ = nullptr;
}

}  // namespace piramide
