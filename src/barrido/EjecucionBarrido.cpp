#include "barrido/EjecucionBarrido.h"

#include <algorithm>
#include <thread>

#include "modelo/Azar.h"

namespace piramide {

namespace {

bool cancelado(const TControlBarrido* control) {
    return control != nullptr && control->cancelar.load(std::memory_order_relaxed);
}

// The steps of a single run of the command: assembly, the seed, the trace, the generator.
TResultadoPunto correrPunto(const TPuntoBarrido& punto, const std::vector<TPedido>* pedidos,
                            const TCorridaBarrido& corrida, const TResumirPunto& resumir,
                            const TControlBarrido* control) {
    TResultadoPunto resultado;
    if (!punto.errores.empty()) {
        resultado.errores = punto.errores;
        return resultado;
    }
    const TConfiguracion& configuracion = punto.configuracion.configuracion;
    TSesion sesion(corrida.separador, TConfiguracion(), corrida.clasificarFallos);
    sesion.fijarTamPalabra(punto.configuracion.tamPalabra);
    sesion.fijarFrecuencia(punto.configuracion.frecuencia);
    if (corrida.generar > 0 && configuracion.modo() == ModoGenerador::Archivo) {
        const TRespuesta carga = sesion.CargarArchivo(configuracion["EGArchivo"]);
        if (!carga.hecho) {
            resultado.errores = carga.mensajes;
            return resultado;
        }
    }
    if (const TRespuesta r = sesion.InstanciarObjetos(configuracion); !r.hecho) {
        resultado.errores = r.mensajes;
        return resultado;
    }
    if (corrida.semilla) semilla = *corrida.semilla;
    if (corrida.alEnsamblar) corrida.alEnsamblar(sesion);
    bool contados = false;
    if (pedidos != nullptr) {
        for (const TPedido& pedido : *pedidos) {
            if (cancelado(control)) return resultado;
            contados |= sesion.ContarPedido(pedido).hecho;
        }
    }
    for (int32_t i = 0; i < corrida.generar; ++i) {
        if (cancelado(control)) return resultado;
        contados |= sesion.ObtenerYContarPedido().hecho;
    }
    if (contados) sesion.actualizarResultados();
    resultado.corrido = true;
    resultado.medidas = medirSesion(sesion);
    if (resumir) resultado.resumen = resumir(sesion);
    return resultado;
}

}  // namespace

std::vector<TResultadoPunto> correrBarrido(const std::vector<TPuntoBarrido>& puntos,
                                           const TCorridaBarrido& corrida,
                                           const TResumirPunto& resumir, unsigned hilos,
                                           TControlBarrido* control) {
    std::vector<TResultadoPunto> resultados(puntos.size());
    if (hilos == 0) hilos = std::max(1u, std::thread::hardware_concurrency());
    hilos = static_cast<unsigned>(std::min<size_t>(hilos, std::max<size_t>(puntos.size(), 1)));
    // Each worker takes the next point not yet taken and writes only that point's slot.
    std::atomic<size_t> siguiente{0};
    const auto trabajar = [&] {
        for (size_t i; (i = siguiente.fetch_add(1)) < puntos.size();) {
            if (cancelado(control)) return;
            const auto* pedidos = i < corrida.pedidos.size() ? corrida.pedidos[i] : nullptr;
            resultados[i] = correrPunto(puntos[i], pedidos, corrida, resumir, control);
            // A point cut short has neither its counts nor a message.
            const bool terminado = resultados[i].corrido || !resultados[i].errores.empty();
            if (control == nullptr || !terminado) continue;
            if (control->terminado) control->terminado(i, resultados[i]);
            ++control->hechos;
        }
    };
    std::vector<std::thread> trabajadores;
    for (unsigned h = 1; h < hilos; ++h) trabajadores.emplace_back(trabajar);
    trabajar();  // the calling thread is one of them
    for (std::thread& t : trabajadores) t.join();
    return resultados;
}

}  // namespace piramide
