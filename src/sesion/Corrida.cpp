#include "sesion/Corrida.h"

#include <algorithm>
#include <vector>

#include "modelo/Azar.h"
#include "sesion/GrabacionCorrida.h"

namespace piramide {

namespace {

// The loop of one origin: pedido(i) processes the i-th request. A refusal of the generator is
// its end; one of the file's is a request out of range, left out as the command leaves it.
template <typename Pedido>
void recorrer(TSesion& sesion, OrigenCorrida origen, int64_t cantidad, TControlCorrida& control,
              TGrabacionCorrida* grabacion, TResultadoCorrida& resultado, Pedido pedido) {
    const TSimulador& simulador = sesion.simulador();  // no request rebuilds it
    for (int64_t inicio = 0; inicio < cantidad; inicio += kPedidosPorControl) {
        if (control.cancelar.load(std::memory_order_relaxed)) {
            resultado.cancelada = true;
            return;
        }
        const int64_t fin = std::min(cantidad, inicio + kPedidosPorControl);
        for (int64_t i = inicio; i < fin; ++i) {
            const TRespuestaPedido r = pedido(i);
            if (r.hecho) {
                ++resultado.procesados;
                if (grabacion != nullptr) grabacion->agregar(r.ciclos, simulador);
                continue;
            }
            if (origen == OrigenCorrida::Generador) {
                resultado.finDeArchivo = true;
                control.hechos.store(i, std::memory_order_relaxed);
                return;
            }
            if (resultado.rechazados++ == 0) resultado.primerRechazo = r.mensajes.front();
        }
        control.hechos.store(fin, std::memory_order_relaxed);
    }
}

}  // namespace

TResultadoCorrida correrPedidos(TSesion& sesion, OrigenCorrida origen, int64_t cantidad,
                                uint32_t semillaInicial, TControlCorrida& control,
                                TGrabacionCorrida* grabacion) {
    sesion.revisarUso();  // once: the requests below are not checked one by one
    semilla = semillaInicial;
    TResultadoCorrida resultado;
    if (origen == OrigenCorrida::Archivo) {
        const std::vector<TPedido>& pedidos = sesion.pedidosArchivo();
        cantidad = static_cast<int64_t>(pedidos.size());
        if (grabacion != nullptr) grabacion->reservar(pedidos.size());
        recorrer(sesion, origen, cantidad, control, grabacion, resultado,
                 [&](int64_t i) { return sesion.ContarPedido(pedidos[static_cast<size_t>(i)]); });
    } else {
        // A file generator may end long before: what is reserved beyond a few million is grown
        // into only if the run gets there.
        constexpr int64_t kReservaMaxima = int64_t{1} << 24;
        if (grabacion != nullptr) {
            grabacion->reservar(
                static_cast<size_t>(std::clamp<int64_t>(cantidad, 0, kReservaMaxima)));
        }
        recorrer(sesion, origen, cantidad, control, grabacion, resultado,
                 [&](int64_t) { return sesion.ObtenerYContarPedido(); });
    }
    if (grabacion != nullptr) grabacion->terminar(sesion.simulador());
    if (resultado.procesados > 0) sesion.actualizarResultados();
    resultado.semilla = semilla;
    return resultado;
}

}  // namespace piramide
