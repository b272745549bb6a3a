// How piramide-cli reports a run: the assembly, each request, and the statistics at the end.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/Argumentos.h"
#include "pedidos/Pedidos.h"
#include "sesion/Sesion.h"

namespace piramide {

class TSalida {
  public:
    virtual ~TSalida() = default;
    // Whether procesado() reads the request's timeline; without it the requests are only
    // counted (the engine's counting path) and the result texts refreshed at the end.
    virtual bool necesitaEventos() const = 0;
    // Whether anything is written before the end of the run, request by request.
    virtual bool escribePorPedido() const = 0;
    virtual void ensamblado(const TSesion& sesion) = 0;
    // A request that was simulated: the session holds its timeline and new results (when
    // necesitaEventos(); otherwise only its statistics). An output that neither needs the
    // events nor writes per request is not told of the requests counted a block at a time.
    virtual void procesado(const TPedido& pedido, const TSesion& sesion) = 0;
    virtual void rechazado(const TPedido& pedido, const std::string& mensaje) = 0;
    // The generator had nothing to give ("Fin de archivo").
    virtual void sinPedido(const std::string& mensaje) = 0;
    virtual void resumen(const TSesion& sesion) = 0;
};

// JSON Lines on salida, one compact UTF-8 object per line. With tramos, each regular run of
// events in a request is one element of its events (see SalidaJsonl.cpp).
std::unique_ptr<TSalida> crearSalidaJsonl(std::ostream& salida, bool tramos = false);
// A readable summary on salida at the end; refusals go to errores as they happen.
std::unique_ptr<TSalida> crearSalidaResumen(std::ostream& salida, std::ostream& errores);
// The events of every request as CSV on salida (sesion/EventosCsv.h), a request's rows as soon as
// it is processed; refusals go to errores as they happen, and the end writes nothing more.
std::unique_ptr<TSalida> crearSalidaCsv(std::ostream& salida, std::ostream& errores);

inline std::unique_ptr<TSalida> crearSalida(const TOpcionesCli& opciones, std::ostream& salida,
                                            std::ostream& errores) {
    if (opciones.salida == FormatoSalida::Jsonl) return crearSalidaJsonl(salida, opciones.tramos);
    if (opciones.salida == FormatoSalida::Csv) return crearSalidaCsv(salida, errores);
    return crearSalidaResumen(salida, errores);
}

// A refused request as the outputs that write text name it on standard error.
inline std::string textoRechazo(const TPedido& pedido, const std::string& mensaje) {
    return "Pedido rechazado (tipo " + std::to_string(pedido.tipo) + ", dirección " +
           std::to_string(pedido.direccion) + "): " + mensaje;
}

}  // namespace piramide
