// TVentanaPrincipal: the main window as its child windows see it (the inspection windows, the
// experiments and the exercise): the session and where the stepper stands, the dialogs, the
// moments they follow, and the few things they ask of it. The child windows are the main
// window's children and include nothing of it but this; the main window (TForm1) is the one
// implementation.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "configuracion/Configuracion.h"
#include "pedidos/Pedidos.h"
#include "sesion/Sesion.h"
#include "sesion/TablasInspeccion.h"

namespace piramide {

class TDialogos;
class TRecorrido;

// The main window's exports that the inspection windows offer too, under the same names.

class TVentanaPrincipal : public QWidget {
    Q_OBJECT

  public:
    ~TVentanaPrincipal() override;

    // What every child window reads. The session only while no run has it: a run takes it from
    // tomarSesion() to devolverSesion(), and meanwhile it serves the run's thread alone.
    virtual const TSesion& sesion() const = 0;
    virtual TDialogos& dialogos() const = 0;
    // The configuration as the pages show it now.
    virtual TConfiguracion configuracion() const = 0;

    // --- The inspection windows ------------------------------------------------------------

    // Where the stepper stands on the current request.
    virtual const TRecorrido& recorrido() const = 0;
    // Moves the stepper to the first cycle of event indice of the current request, as if the
    // user had stepped there; an index without event changes nothing, and no warning is shown.
    virtual void irAEvento(int64_t indice) = 0;
    // The current request's events and the statistics as CSV, as the menu's items write them;
    // padre: the window the dialogs and messages belong to. Whether a file was written.
    virtual bool exportarEventos(QWidget* padre) = 0;
    virtual bool exportarEstadisticas(QWidget* padre) = 0;

    // --- The experiments' runs -------------------------------------------------------------

    // A long run takes the session to a thread of its own: the pages and the menu's actions are
    // disabled (but "Experimentos"), the windows that read or drive the session are hidden, and
    // the session's hold is the run's, to hand on to its thread (TTomaSesion::entregar).
    virtual TTomaSesion tomarSesion() = 0;
    // The run is over and its hold released: the results are shown, the windows follow the new
    // counts (pedidoHecho) and those hidden show again, and everything is enabled as it was.
    virtual void devolverSesion() = 0;

    // --- The exercise window ---------------------------------------------------------------

    // A configuration with its word size and frequency: validated and applied with them, and
    // only then shown in the pages, as if typed there; refused, its messages are shown (one box
    // each) and nothing changes. Whether it was applied.
    virtual bool cargarConfiguracion(const TConfiguracion& configuracion, int32_t tamPalabra,
                                     int32_t frecuencia) = 0;
    // The exercise mode's hold on "Procesar pedido" and "Obtener y procesar pedido". While a
    // destination is set, the request either button would process (checked as "Procesar
    // pedido" checks it, or drawn from the generator) goes to it unprocessed, to be processed
    // later through procesarPedido(); an empty destination gives the buttons back, and with
    // none set they are exactly as they always were.
    using TDestinoPedidos = std::function<void(const TPedido&)>;
    virtual void desviarPedidos(TDestinoPedidos destino) = 0;
    // Processes a request as "Procesar pedido" does (its kind and address shown in the request
    // fields, a new stepper, the results, pedidoHecho); a refusal's messages are shown and
    // nothing changes. Whether it was processed.
    virtual bool procesarPedido(const TPedido& pedido) = 0;
    // The generator's next request, drawn but not processed; after its last one, the box
    // "Fin de archivo" and nullopt.
    virtual std::optional<TPedido> obtenerPedido() = 0;
    // Whether the contents item may open its window: an exercise may forbid it while it is
    // played, and the window, if open, is closed meanwhile.
    virtual void permitirContenido(bool permitido) = 0;

  signals:
    // What the child windows follow: a processed request (a new timeline, new contents and
    // counts), a move of the stepper, and an action that may have rebuilt the hierarchy.
    void pedidoHecho();
    void pasoHecho();
    void jerarquiaArmada();

  protected:
    explicit TVentanaPrincipal(QWidget* padre = nullptr);
};

}  // namespace piramide
