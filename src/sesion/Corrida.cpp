/*
 * Builds a session from a definition and drives requests through it, taken from traces or from the
 * session's own generator. A refusal before the run comes back as messages beside a null session.
 * During the run, TCuentaCorrida holds one TResultadoCorrida, which contarTraza and contarCorrida
 * also write through a reference. Requests go in blocks of at most kPedidosPorControl, with the
 * cancel flag read before each block is counted. The random sequence lives in semilla, outside the
 * session, so seeding, counting and finishing belong on the same thread.
 */
#include "sesion/Corrida.h"

#include <algorithm>

#include "modelo/Azar.h"
#include "pedidos/LecturaLista.h"
#include "sesion/GrabacionCorrida.h"

namespace piramide {

TSesionCorrida crearSesion(const TDefinicionCorrida& definicion) {
    auto sesion = std::make_unique<TSesion>(definicion.separador, TConfiguracion(),
                                            definicion.clasificarFallos,
                                            definicion.causasFallos);
    sesion->fijarTamPalabra(definicion.archivo.tamPalabra);
    sesion->fijarFrecuencia(definicion.archivo.frecuencia);
    if (auto mensajes = sesion->VerificarValores(definicion.archivo.configuracion);
        !mensajes.empty()) {
        // The session dies with this return; the caller gets the messages alone.
        return {nullptr, std::move(mensajes)};
    }
    return {std::move(sesion), {}};
}

TRespuesta armarSesion(TSesion& sesion, const TDefinicionCorrida& definicion) {
    const TConfiguracion& configuracion = definicion.archivo.configuracion;
    // Sessions fed by someone else leave conGenerador false, as a comparison's runs do, and load
    // no file even in this mode.
    if (definicion.conGenerador && configuracion.modo() == ModoGenerador::Archivo) {
        TRespuesta carga = sesion.CargarArchivo(configuracion["EGArchivo"], std::nullopt,
                                                rangoDe(definicion.archivo));
        if (!carga.hecho) return carga;
    }
    TRespuesta armado = sesion.InstanciarObjetos(configuracion);
    // Seeded after the assembly, so nothing drawn while building can shift the run's sequence.
    // Without a seed the sequence goes on from where it stands.
    if (armado.hecho && definicion.semilla) semilla = *definicion.semilla;
    return armado;
}

TSesionCorrida prepararSesion(const TDefinicionCorrida& definicion) {
    TSesionCorrida creada = crearSesion(definicion);
    if (creada.sesion == nullptr) return creada;
    if (TRespuesta r = armarSesion(*creada.sesion, definicion); !r.hecho) {
        return {nullptr, std::move(r.mensajes)};
    }
    return creada;
}

void TCuentaCorrida::contar(std::span<const TPedido> pedidos) {
    while (!pedidos.empty()) {
        // The usual requests are counted without a response to build and drop.
        if (observador_ == nullptr) [[likely]] {
            // Takes a run of requests off the front in one call; the one it stops at goes through
            // ContarPedido below. With five requests and a return of 2, the third is handled
            // singly and the loop comes back here with the last two.
            const size_t contados = sesion_.ContarAdmitidos(pedidos);
            resultado_.procesados += static_cast<int64_t>(contados);
            pedidos = pedidos.subspan(contados);
            // front() below needs a request left.
            if (pedidos.empty()) break;
        }
        const TPedido& pedido = pedidos.front();
        pedidos = pedidos.subspan(1);
        const TRespuestaPedido r = sesion_.ContarPedido(pedido);
        if (r.hecho) {
            ++resultado_.procesados;
        } else if (resultado_.rechazados++ == 0) {
            resultado_.primerRechazo = r.mensajes.front();
        }
        if (observador_ != nullptr) observador_->tomado(r.hecho, r.ciclos, sesion_.simulador());
    }
}

bool TCuentaCorrida::generar(int64_t cantidad) {
    for (int64_t i = 0; i < cantidad; ++i) {
        const TRespuestaPedido r = sesion_.ObtenerYContarPedido();
        if (!r.hecho) {
            resultado_.finDeArchivo = true;
            return false;
        }
        ++resultado_.procesados;
        if (observador_ != nullptr) observador_->tomado(true, r.ciclos, sesion_.simulador());
    }
    return true;
}

TResultadoCorrida TCuentaCorrida::terminar() {
    // A run that processed nothing leaves the earlier result texts in place.
    if (resultado_.procesados > 0) sesion_.actualizarResultados();
    resultado_.semilla = semilla;
    return resultado_;
}

namespace {

bool cancelada(const TSeguimientoCorrida& s) {
    // Relaxed is enough: the flag publishes no other data, it only has to be seen eventually.
    return s.cancelar != nullptr && s.cancelar->load(std::memory_order_relaxed);
}

void contarHechos(const TSeguimientoCorrida& s, int64_t cantidad) {
    if (s.hechos != nullptr) s.hechos->fetch_add(cantidad, std::memory_order_relaxed);
}

// Every request of traza; false when the run must stop (the flag, or the trace's error).
bool contarTraza(TCuentaCorrida& cuenta, TLectorTraza& traza, const TSeguimientoCorrida& control) {
    TResultadoCorrida& resultado = cuenta.resultado();
    TPedido lote[kPedidosPorControl];
    // Zero means the end or an error, told apart after the loop. A block already read when the
    // cancel is seen is dropped uncounted.
    while (const size_t n = traza.leer(lote)) {
        if (cancelada(control)) {
            resultado.cancelada = true;
            return false;
        }
        cuenta.contar({lote, n});
        // Refused requests count here too, so progress reaches the trace's full length.
        contarHechos(control, static_cast<int64_t>(n));
    }
    resultado.omitidas += traza.lineasOmitidas();
    resultado.error = traza.error();
    return !resultado.error;
}

}  // namespace

TResultadoCorrida contarCorrida(TSesion& sesion, const TPedidosCorrida& pedidos,
                                const TSeguimientoCorrida& control) {
    TCuentaCorrida cuenta(sesion, control.observador);
    TResultadoCorrida& resultado = cuenta.resultado();
    bool seguir = true;
    for (TLectorTraza* traza : pedidos.trazas) {
        // After a stop the remaining traces are not read, but terminar still runs on what was
        // counted.
        if (seguir) seguir = contarTraza(cuenta, *traza, control);
    }
    for (int64_t inicio = 0; seguir && inicio < pedidos.generar; inicio += kPedidosPorControl) {
        if (cancelada(control)) {
            resultado.cancelada = true;
            break;
        }
        // For 2500 requests the blocks are 1024, 1024 and 452.
        const int64_t tramo = std::min(kPedidosPorControl, pedidos.generar - inicio);
        const int64_t antes = resultado.procesados;
        seguir = cuenta.generar(tramo);
        // The difference, not tramo: a file ending 300 requests into a block adds 300.
        contarHechos(control, resultado.procesados - antes);
    }
    return cuenta.terminar();
}

namespace {

// The window's recording, of the requests processed.
class TGrabar final : public TObservadorCorrida {
  public:
    explicit TGrabar(TGrabacionCorrida& grabacion) : grabacion_(grabacion) {}
    void tomado(bool contado, int64_t ciclos, const TSimulador& simulador) override {
        // Refused requests are left out, so the recording gets one entry per processed request.
        if (contado) grabacion_.agregar(ciclos, simulador);
    }

  private:
    TGrabacionCorrida& grabacion_;
};

}  // namespace

TResultadoCorrida correrPedidos(TSesion& sesion, OrigenCorrida origen, int64_t cantidad,
                                uint32_t semillaInicial, TControlCorrida& control,
                                TGrabacionCorrida* grabacion) {
    sesion.revisarUso();  // once: the requests below are not checked one by one
    semilla = semillaInicial;
    std::optional<TGrabar> grabar;
    if (grabacion != nullptr) grabar.emplace(*grabacion);
    // Null without a recording, which lets contar take its bulk path.
    TObservadorCorrida* observador = grabar ? &*grabar : nullptr;
    TResultadoCorrida resultado;
    if (origen == OrigenCorrida::Archivo) {
        const std::vector<TPedido>& pedidos = sesion.pedidosArchivo();
        if (grabacion != nullptr) grabacion->reservar(pedidos.size());
        TLecturaLista lista(pedidos);
        resultado = contarCorrida(sesion, {{&lista}, 0}, seguimientoDe(&control, observador));
    } else {
        // A file generator may end long before: what is reserved beyond a few million is grown
        // into only if the run gets there.
        constexpr int64_t kReservaMaxima = int64_t{1} << 24;
        if (grabacion != nullptr) {
            grabacion->reservar(
                static_cast<size_t>(std::clamp<int64_t>(cantidad, 0, kReservaMaxima)));
        }
        resultado = contarCorrida(sesion, {{}, cantidad}, seguimientoDe(&control, observador));
    }
    // Reached after a cancelled run as well, so a partial recording is also closed.
    if (grabacion != nullptr) grabacion->terminar(sesion.simulador());
    return resultado;
}

}  // namespace piramide
