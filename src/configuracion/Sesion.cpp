/*
 * Keeps a simulated memory hierarchy, its request generator and its result texts together, and
 * replaces them as a set when a configuration is accepted. Aplicar checks the record, then
 * InstanciarObjetos builds from it with the session's own word size and frequency. Requests then
 * come one at a time, from the caller or from the generator, and either leave a timeline and fresh
 * result texts or are only counted. A list loaded by CargarArchivo or CargarTexto reaches a
 * generator at the next InstanciarObjetos.
 */
#include "configuracion/Sesion.h"

#include <langinfo.h>
#include <locale.h>

#include <exception>
#include <utility>

#include "configuracion/ArchivoDirecciones.h"
#include "configuracion/Ensamblado.h"
#include "configuracion/LecturaNumeros.h"
#include "configuracion/Verificacion.h"
#include "modelo/TextoNumero.h"

namespace piramide {

// Works on a locale object of its own, so the process's global locale stays as it was. The radix
// is compared before freelocale because the string belongs to that object. Anything but a comma, a
// failed newlocale included, gives a point.
char separadorDelEntorno() {
    const locale_t entorno = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (entorno == static_cast<locale_t>(0)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, entorno);
    const char separador = radix != nullptr && radix[0] == ',' ? ',' : '.';
    freelocale(entorno);
    return separador;
}

TSesion::TSesion(char separador, const TConfiguracion& inicial)
    : separador_(separador == ',' ? ',' : '.'),
      simulador_(std::make_unique<TSimulador>()),
      generador_(std::make_unique<TPedidosAlAzar>(34, 0.5, 0.5)),
      pedidosArchivo_(std::make_shared<std::vector<TPedido>>()) {
    // The answer is dropped: if `inicial` cannot be built, the default simulator and generator
    // made above stay in place, so neither pointer is ever null for the other methods.
    InstanciarObjetos(inicial);
}

TSesion::~TSesion() = default;

std::vector<std::string> TSesion::VerificarValores(const TConfiguracion& configuracion) const {
    // Qualified to reach the free function, which the member of the same name hides.
    return piramide::VerificarValores(configuracion, tamPalabra_, frecuencia_);
}

TRespuesta TSesion::InstanciarObjetos(const TConfiguracion& configuracion) {
    try {
        const DefinicionJerarquia definicion =
            definicionDesde(configuracion, tamPalabra_, frecuencia_);
        const ParametrosGenerador parametros = parametrosGeneradorDesde(configuracion);
        // Everything is built before anything is replaced; the generator last, so its clock
        // reseed follows the caches' replacement policies.
        auto simulador = std::make_unique<TSimulador>(definicion);
        auto generador = CrearGenerador(parametros, simulador->rangoDirecciones(), pedidosArchivo_);
        // Starts blank, so the access time and frequencies of the previous hierarchy do not pass
        // to the new one.
        TResultados resultados;
        resultados.EVelocidadDisco =
            truncar(textoReal(simulador->velocidadDisco(), separador_)) + " bytes por ciclo";
        resultados.EVelocidadRAM =
            truncar(textoReal(simulador->velocidadRAM(), separador_)) + " bytes por ciclo";
        resultados.EFalloDisco = std::to_string(simulador->disco().PenalizacionFallo()) + " ciclos";
        resultados.EFalloRAM = std::to_string(simulador->ram().PenalizacionFallo()) + " ciclos";
        resultados.EFalloL2 = std::to_string(simulador->cacheL2().PenalizacionFallo()) + " ciclos";

        simulador_ = std::move(simulador);
        generador_ = std::move(generador);
        resultados_ = std::move(resultados);
        return {true, {}};
    } catch (const std::exception& e) {
        return {false, {e.what()}};
    }
}

TRespuesta TSesion::Aplicar(const TConfiguracion& configuracion) {
    auto mensajes = VerificarValores(configuracion);
    if (!mensajes.empty()) return {false, std::move(mensajes)};
    return InstanciarObjetos(configuracion);
}

TRespuesta TSesion::CambiarAjuste(const TConfiguracion& configuracion, std::string_view texto,
                                  int32_t& ajuste, bool restaurarSiFalla) {
    if (!soloCifras(texto)) return {false, {"Valor inválido"}};
    const auto valor = leerNatural(texto);
    if (!valor) return {false, {mensajeConversion(texto)}};
    const int32_t anterior = ajuste;
    // `ajuste` is the session's own member, and it must change before Aplicar because both the
    // checks and the build read it from there. For example, with sectors of 512 bytes, changing
    // the word size from 4 to 3 is refused (512 % 3 is 2) and `anterior` puts the 4 back; a
    // refused frequency stays as typed.
    ajuste = *valor;
    TRespuesta respuesta = Aplicar(configuracion);
    if (!respuesta.hecho && restaurarSiFalla) ajuste = anterior;
    return respuesta;
}

TRespuesta TSesion::CambiarTamPalabra(const TConfiguracion& configuracion, std::string_view texto) {
    return CambiarAjuste(configuracion, texto, tamPalabra_, true);
}

TRespuesta TSesion::CambiarFrecuencia(const TConfiguracion& configuracion, std::string_view texto) {
    return CambiarAjuste(configuracion, texto, frecuencia_, false);
}

TRespuesta TSesion::CargarArchivo(const std::string& ruta) {
    // A generator built over the previous list keeps it; the session starts a new one.
    pedidosArchivo_ = std::make_shared<std::vector<TPedido>>();
    if (auto mensaje = LeerArchivoPedidos(ruta, *pedidosArchivo_)) {
        return {false, {std::move(*mensaje)}};
    }
    return {true, {}};
}

TRespuesta TSesion::CargarTexto(std::string_view contenido) {
    pedidosArchivo_ = std::make_shared<std::vector<TPedido>>();
    if (auto mensaje = LeerPedidos(contenido, *pedidosArchivo_)) {
        return {false, {std::move(*mensaje)}};
    }
    return {true, {}};
}

// Checks number, range and type in that order and stops at the first that fails, so a refused
// request gives one message and never touches the simulator.
TRespuestaPedido TSesion::ProcesarPedido(std::string_view textoDireccion,
                                         std::string_view textoTipo) {
    TRespuestaPedido respuesta;
    const auto direccion = leerEntero(textoDireccion);
    if (!direccion) {
        respuesta.mensajes.push_back(mensajeConversion(textoDireccion));
        return respuesta;
    }
    if (auto rechazo = revisarDireccion(*direccion)) {
        respuesta.mensajes.push_back(std::move(*rechazo));
        return respuesta;
    }
    const auto tipo = tipoDeTexto(textoTipo);
    if (!tipo) {
        respuesta.mensajes.push_back("Tipo de pedido desconocido: \"" + textoVisible(textoTipo) +
                                     "\"");
        return respuesta;
    }
    return ProcesarPedido(TPedido{*tipo, *direccion});
}

TRespuestaPedido TSesion::ProcesarPedido(const TPedido& pedido) {
    TRespuestaPedido respuesta;
    if (auto rechazo = revisarDireccion(pedido.direccion)) {
        respuesta.mensajes.push_back(std::move(*rechazo));
        return respuesta;
    }
    ProcesarComun(pedido);
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    return respuesta;
}

TRespuestaPedido TSesion::ObtenerYProcesarPedido() {
    TRespuestaPedido respuesta;
    // No range check follows: the generator was given the simulator's address range when
    // InstanciarObjetos built it. No request means the source has run out.
    const auto pedido = generador_->ObtenerPedido();
    if (!pedido) {
        respuesta.mensajes.push_back("Fin de archivo");
        return respuesta;
    }
    ProcesarComun(*pedido);
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    return respuesta;
}

// The cheap way for long runs: the cycles enter the mean as in ProcesarComun, but no timeline is
// built and the result texts stay as they were until actualizarResultados runs.
TRespuestaPedido TSesion::ContarPedido(const TPedido& pedido) {
    TRespuestaPedido respuesta;
    if (auto rechazo = revisarDireccion(pedido.direccion)) {
        respuesta.mensajes.push_back(std::move(*rechazo));
        return respuesta;
    }
    simulador_->tiempoAcceso(simulador_->SimularPedidoCiclos(pedido.tipo, pedido.direccion));
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    return respuesta;
}

TRespuestaPedido TSesion::ObtenerYContarPedido() {
    TRespuestaPedido respuesta;
    const auto pedido = generador_->ObtenerPedido();
    if (!pedido) {
        respuesta.mensajes.push_back("Fin de archivo");
        return respuesta;
    }
    simulador_->tiempoAcceso(simulador_->SimularPedidoCiclos(pedido->tipo, pedido->direccion));
    respuesta.hecho = true;
    respuesta.pedido = pedido;
    return respuesta;
}

std::optional<std::string> TSesion::revisarDireccion(int32_t direccion) const {
    if (direccion < 0) return "La dirección no puede ser negativa";
    // The range is a count of words, so with 1024 words address 1023 is the last accepted.
    if (direccion >= rangoDirecciones()) {
        return "Dirección fuera de rango (" + std::to_string(rangoDirecciones()) + " palabras)";
    }
    return std::nullopt;
}

void TSesion::ProcesarComun(const TPedido& pedido) {
    // A new timeline for each request, so whoever still holds the previous one keeps it unchanged.
    // The cycles must be added before the texts are refreshed, or the mean shown would lack this
    // request.
    auto linea =
        std::make_shared<TLineaTiempo>(simulador_->SimularPedido(pedido.tipo, pedido.direccion));
    lineaTiempo_ = linea;
    simulador_->tiempoAcceso(linea->totalCiclos());
    actualizarResultados();
}

void TSesion::actualizarResultados() {
    resultados_.ETiempoAcceso = textoReal(simulador_->tiempoMedio(), separador_);
    resultados_.EFrecuenciaL2 = textoReal(simulador_->frecuenciaL2(), separador_);
    resultados_.EFrecuenciaRAM = textoReal(simulador_->frecuenciaRAM(), separador_);
}

}  // namespace piramide
