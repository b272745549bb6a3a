// The stepper as both front ends show it: over one request's timeline, each press of "Avanzar"
// or "Retroceder" moves by a number of clock cycles and leaves the two counters, the overlays
// the diagram shows (the working level's frame and the lane of the request or answer) and the
// description box's text. TPasoAPaso keeps that state; a front end only draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sesion/FigurasDiagrama.h"
#include "simulacion/Descriptor.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Recorrido.h"

namespace piramide {

// Texts the stepper writes in the description box, and its warning before a long press.
inline constexpr const char* kTextoEspere = "ESPERE............";
inline constexpr const char* kTextoDemora = "Esta operación demorará unos segundos...";
inline constexpr const char* kTextoFinalizada = "ATENCION DEL PEDIDO FINALIZADA";

// What the diagram paints for one event, in order: all frames red; a request lane red for a
// read ("Lectura", exactly) and blue otherwise (the code cache's always red), answers green,
// a piece going down blue. Levels are compared exactly ("Cache Codigo", without accent); the
// L2 cache takes the code cache's lanes only for the code cache's own requests. An event of
// any other level paints nothing.
std::vector<TSobrepuesto> sobrepuestosDe(const TDescriptor& d);

// What the stepper shows after a press.
struct TEstadoPaso {
    int64_t cicloActual = 0;      // "Ciclo actual"
    int64_t ciclosRestantes = 0;  // "Ciclos restantes"
    // The event whose overlays the diagram shows; -1 while it shows none (before the first
    // step, and after a press whose last pass did not step).
    int64_t evento = -1;
    std::vector<TSobrepuesto> sobrepuestos;
    // The description box; nullopt until the stepper writes in it (the box keeps what it had).
    std::optional<std::string> texto;
    bool operator==(const TEstadoPaso&) const = default;
};

// What one press changed, in the order a window shows it.
struct TCambioPaso {
    // First kTextoEspere in the box and the message kTextoDemora, before anything else shows.
    bool aviso = false;
    // The counters were rewritten and the diagram erased, then estado().sobrepuestos painted.
    bool dibujo = false;
    // The box's text was rewritten: estado().texto.
    bool texto = false;
};

class TPasoAPaso {
  public:
    // linea may be null (no request yet): 0 cycles, nothing ever painted. Right after
    // construction the counters are 0 and the timeline's total, and nothing is drawn or written.
    explicit TPasoAPaso(std::shared_ptr<const TLineaTiempo> linea);

    // "Avanzar" with n cycles per press: above kCiclosSinAviso it warns first; past the end it
    // writes kTextoFinalizada. n <= 0 changes nothing.
    TCambioPaso avanzar(int64_t n);
    // "Retroceder" with n cycles per press, with the same warning; stops at the first cycle of
    // the first event and does nothing before the first step.
    TCambioPaso retroceder(int64_t n);
    // Stands on the first cycle of event indice as if stepped there, without warning; an index
    // without event changes nothing.
    TCambioPaso irAEvento(int64_t indice);

    const TEstadoPaso& estado() const { return estado_; }
    const TRecorrido& recorrido() const { return recorrido_; }
    const std::shared_ptr<const TLineaTiempo>& linea() const { return linea_; }

  private:
    TCambioPaso aplicar(const TResultadoPaso& resultado);

    std::shared_ptr<const TLineaTiempo> linea_;  // before recorrido_, which reads it
    TRecorrido recorrido_;
    TEstadoPaso estado_;
};

}  // namespace piramide
