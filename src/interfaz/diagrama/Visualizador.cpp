/*
 * Turns a press or a jump into a change of the stepper's position and then shows what that change
 * says is new. The stepper moves first and returns flags; mostrar reads them together with the
 * stepper's state to warn, redraw the diagram or rewrite the text, each independently of the
 * others. mostrarEvento stands apart: it paints a given event without moving the stepper.
 */
#include "interfaz/diagrama/Visualizador.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "interfaz/comunes/Dialogos.h"

namespace piramide {

TVisualizador::TVisualizador(TLienzo& lienzo, std::shared_ptr<const TLineaTiempo> descriptores,
                             QPlainTextEdit* campoTexto, QLineEdit* campoCicloActual,
                             QLineEdit* campoCiclosRestantes)
    : lienzo_(lienzo),
      pasos_(std::move(descriptores)),
      campoTexto_(campoTexto),
      campoCicloActual_(campoCicloActual),
      campoCiclosRestantes_(campoCiclosRestantes) {
    mostrarContadores();
}

void TVisualizador::mostrarContadores() {
    // Each text widget may be null, in which case its part is skipped.
    if (campoCicloActual_ != nullptr)
        campoCicloActual_->setText(QString::number(pasos_.estado().cicloActual));
    if (campoCiclosRestantes_ != nullptr)
        campoCiclosRestantes_->setText(QString::number(pasos_.estado().ciclosRestantes));
}

void TVisualizador::mostrarTexto(const std::string& texto) {
    if (campoTexto_ != nullptr) campoTexto_->setPlainText(QString::fromStdString(texto));
}

void TVisualizador::avanzar(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    mostrar(pasos_.avanzar(ciclosPorPaso), &dialogos, padre);
}

void TVisualizador::retroceder(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    mostrar(pasos_.retroceder(ciclosPorPaso), &dialogos, padre);
}

// With no dialogs to show it through, a jump gives no warning, however far it goes.
void TVisualizador::irAEvento(int64_t indice) { mostrar(pasos_.irAEvento(indice), nullptr, nullptr); }

// The position has already moved, but nothing of it is shown yet: the warning still comes first.
void TVisualizador::mostrar(const TCambioPaso& cambio, TDialogos* dialogos, QWidget* padre) {
    if (cambio.aviso && dialogos != nullptr) {
        // The window is not repainted until the press ends: warn before it shows anything.
        mostrarTexto(kTextoEspere);
        dialogos->mensaje(padre, QString::fromUtf8(kTextoDemora));
    }
    const TEstadoPaso& estado = pasos_.estado();
    if (cambio.dibujo) {
        mostrarContadores();
        // Erased first, or the previous event's strokes would stay under the new ones; the strokes
        // then go on in list order, a later one over an earlier one.
        imagen_.limpiar(lienzo_);
        for (const TSobrepuesto& s : estado.sobrepuestos)
            imagen_.trazo(lienzo_, s.trazo, QColor::fromRgba(s.color));
    }
    if (cambio.texto && estado.texto) mostrarTexto(*estado.texto);
}

// Neither erases what was drawn before nor touches the counters, so successive calls add up on the
// surface.
void TVisualizador::mostrarEvento(const TDescriptor& d) {
    for (const TSobrepuesto& s : sobrepuestosDe(d))
        imagen_.trazo(lienzo_, s.trazo, QColor::fromRgba(s.color));
    mostrarTexto(d.descripcion);
}

}  // namespace piramide
