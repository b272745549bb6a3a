// TVisualizador: the stepper over one request's timeline, in the window. It moves by a number of
// clock cycles per press and shows what the stepper's state (TPasoAPaso) holds: the counters, the
// event of the last cycle reached on the diagram and the text of the description box.
#pragma once

#include <cstdint>
#include <memory>

#include "interfaz/diagrama/Imagen.h"
#include "sesion/EstadoPaso.h"
#include "simulacion/Descriptor.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Recorrido.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace piramide {

class TDialogos;

class TVisualizador {
  public:
    // descriptores may be null (no request yet); the stepper shares it, so it lives as long as
    // the stepper walks it. The surface and the three widgets must outlive the stepper. Shows
    // "0" in campoCicloActual and the total in campoCiclosRestantes; the diagram and campoTexto
    // are left alone.
    TVisualizador(TLienzo& lienzo, std::shared_ptr<const TLineaTiempo> descriptores,
                  QPlainTextEdit* campoTexto, QLineEdit* campoCicloActual,
                  QLineEdit* campoCiclosRestantes);

    // "Avanzar" with ciclosPorPaso cycles: above 500 it first writes "ESPERE............" and
    // shows "Esta operación demorará unos segundos..." through dialogos (parent padre). Then it
    // steps; past the end it writes "ATENCION DEL PEDIDO FINALIZADA". 0 or less does nothing.
    void avanzar(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre);
    // "Retroceder" with ciclosPorPaso cycles, with the same warning; stops at the first cycle.
    void retroceder(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre);

    // Stands on the first cycle of event indice as if stepped there: counters rewritten, diagram
    // erased, the event painted and described. An index without event changes nothing.
    void irAEvento(int64_t indice);

    // Paints one event (the working level's frame and its lane) and shows its description.
    void mostrarEvento(const TDescriptor& d);

    int64_t cicloActual() const { return pasos_.recorrido().cicloActual(); }
    int64_t ciclosRestantes() const { return pasos_.recorrido().ciclosRestantes(); }
    const TRecorrido& recorrido() const { return pasos_.recorrido(); }
    const TEstadoPaso& estado() const { return pasos_.estado(); }

  private:
    // What a press changed, once any warning is out of the way.
    void mostrar(const TCambioPaso& cambio, TDialogos* dialogos, QWidget* padre);
    void mostrarContadores();
    void mostrarTexto(const std::string& texto);

    TLienzo& lienzo_;
    TImagen imagen_;
    TPasoAPaso pasos_;
    QPlainTextEdit* campoTexto_;
    QLineEdit* campoCicloActual_;
    QLineEdit* campoCiclosRestantes_;
};

}  // namespace piramide
