// TVisualizador: the stepper over one request's timeline. It moves by a number of clock cycles
// per press and shows the event of the last cycle reached on the diagram and in the text box.
#pragma once

#include <cstdint>
#include <memory>

#include "interfaz/diagrama/Imagen.h"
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

    int64_t cicloActual() const { return recorrido_.cicloActual(); }
    int64_t ciclosRestantes() const { return recorrido_.ciclosRestantes(); }
    const TRecorrido& recorrido() const { return recorrido_; }

  private:
    void aplicar(const TResultadoPaso& resultado, TDialogos& dialogos, QWidget* padre);
    // What a move shows once any warning is out of the way.
    void mostrarPaso(const TResultadoPaso& resultado);
    void mostrarContadores();

    TLienzo& lienzo_;
    TImagen imagen_;
    std::shared_ptr<const TLineaTiempo> descriptores_;  // before recorrido_, which reads it
    TRecorrido recorrido_;
    QPlainTextEdit* campoTexto_;
    QLineEdit* campoCicloActual_;
    QLineEdit* campoCiclosRestantes_;
};

}  // namespace piramide
