#include "interfaz/diagrama/Visualizador.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "interfaz/comunes/Dialogos.h"

namespace piramide {

namespace {

using Rutina = void (TImagen::*)(TLienzo&, const QColor&) const;

// What the diagram shows of one level: its frame and the lanes to and from its neighbours.
struct TCarrilesNivel {
    const char* nivel;
    const char* solicitante;  // null: any requester
    Rutina marco;
    Rutina pedido;       // the request arriving from the requester
    Rutina respuesta;    // the answer going back to the requester
    Rutina bajada;       // a piece of a displaced block going down; null below the disk
    bool pedidoLectura;  // the request lane is red whatever the operation: code is only read
};

// Looked up in order: the L2 cache takes the code cache's lanes only for the code cache's own
// requests, every other requester the data cache's.
constexpr TCarrilesNivel kCarriles[] = {
    {kCacheCodigo, nullptr, &TImagen::marcoCodigo, &TImagen::pedidoCPUCodigo,
     &TImagen::respuestaCodigoCPU, &TImagen::pedidoCodigoL2, true},
    {kCacheDatos, nullptr, &TImagen::marcoDatos, &TImagen::pedidoCPUDatos,
     &TImagen::respuestaDatosCPU, &TImagen::pedidoDatosL2, false},
    {kCacheL2, kCacheCodigo, &TImagen::marcoL2, &TImagen::pedidoCodigoL2,
     &TImagen::respuestaL2Codigo, &TImagen::pedidoL2RAM, false},
    {kCacheL2, nullptr, &TImagen::marcoL2, &TImagen::pedidoDatosL2, &TImagen::respuestaL2Datos,
     &TImagen::pedidoL2RAM, false},
    {kRAM, nullptr, &TImagen::marcoRAM, &TImagen::pedidoL2RAM, &TImagen::respuestaRAML2,
     &TImagen::pedidoRAMDisco, false},
    {kDisco, nullptr, &TImagen::marcoDisco, &TImagen::pedidoRAMDisco, &TImagen::respuestaDiscoRAM,
     nullptr, false},
};

// Null for a level the diagram has no box for.
const TCarrilesNivel* carrilesDe(const TDescriptor& d) {
    for (const TCarrilesNivel& c : kCarriles) {
        if (d.nivel == c.nivel && (c.solicitante == nullptr || d.solicitante == c.solicitante))
            return &c;
    }
    return nullptr;
}

}  // namespace

TVisualizador::TVisualizador(TLienzo& lienzo, std::shared_ptr<const TLineaTiempo> descriptores,
                             QPlainTextEdit* campoTexto, QLineEdit* campoCicloActual,
                             QLineEdit* campoCiclosRestantes)
    : lienzo_(lienzo),
      descriptores_(std::move(descriptores)),
      recorrido_(descriptores_.get()),
      campoTexto_(campoTexto),
      campoCicloActual_(campoCicloActual),
      campoCiclosRestantes_(campoCiclosRestantes) {
    mostrarContadores();
}

void TVisualizador::mostrarContadores() {
    if (campoCicloActual_ != nullptr)
        campoCicloActual_->setText(QString::number(recorrido_.cicloActual()));
    if (campoCiclosRestantes_ != nullptr)
        campoCiclosRestantes_->setText(QString::number(recorrido_.ciclosRestantes()));
}

void TVisualizador::avanzar(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    aplicar(recorrido_.avanzar(ciclosPorPaso), dialogos, padre);
}

void TVisualizador::retroceder(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    aplicar(recorrido_.retroceder(ciclosPorPaso), dialogos, padre);
}

// The position has already moved, but nothing of it is shown yet: the warning still comes first.
void TVisualizador::aplicar(const TResultadoPaso& resultado, TDialogos& dialogos, QWidget* padre) {
    if (resultado.aviso) {
        // The window is not repainted until the press ends: warn before it shows anything.
        if (campoTexto_ != nullptr) campoTexto_->setPlainText(kTextoEspere);
        dialogos.mensaje(padre, QString::fromUtf8(kTextoDemora));
    }
    mostrarPaso(resultado);
}

void TVisualizador::irAEvento(int64_t indice) { mostrarPaso(recorrido_.irAEvento(indice)); }

void TVisualizador::mostrarPaso(const TResultadoPaso& resultado) {
    if (resultado.paso) {
        mostrarContadores();
        imagen_.limpiar(lienzo_);
    }
    if (resultado.pinta && descriptores_ != nullptr)
        mostrarEvento(descriptores_->evento(resultado.evento));
    // The end is reported by the passes that found nothing left, which come after any step.
    if (resultado.finalizado && campoTexto_ != nullptr) campoTexto_->setPlainText(kTextoFinalizada);
}

void TVisualizador::mostrarEvento(const TDescriptor& d) {
    if (const TCarrilesNivel* c = carrilesDe(d)) {
        const QColor rojo(kRojo);
        const QColor verde(kVerde);
        const QColor azul(kAzul);
        const TImagen& im = imagen_;
        TLienzo& l = lienzo_;
        switch (d.accion) {
            case kAccionRecibe:
                (im.*c->marco)(l, rojo);
                (im.*c->pedido)(l, c->pedidoLectura || d.operacion == kLectura ? rojo : azul);
                break;
            case kAccionEnvia:
                (im.*c->respuesta)(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                (im.*c->marco)(l, rojo);
                (im.*c->respuesta)(l, verde);
                break;
            case kAccionTrabajaYBaja:
                (im.*c->marco)(l, rojo);
                if (c->bajada != nullptr) (im.*c->bajada)(l, azul);
                break;
            default:
                (im.*c->marco)(l, rojo);
        }
    }
    if (campoTexto_ != nullptr) campoTexto_->setPlainText(QString::fromStdString(d.descripcion));
}

}  // namespace piramide
