/*
 * Moves through a timeline some cycles at a time and shows the place reached in two counters, a
 * diagram and a text box. Steps forward and back follow one path: a notice if the step is long,
 * the move itself in recorrido_, then aplicar, which turns the result into counters, drawing and
 * text. recorrido_ holds the position, so nothing here counts cycles. The text box and both
 * counters are optional, and each is tested for null before it is written to.
 */
#include "interfaz/Visualizador.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "interfaz/Dialogos.h"

namespace piramide {

TVisualizador::TVisualizador(TLienzo& lienzo, const TLineaTiempo* descriptores,
                             QPlainTextEdit* campoTexto, QLineEdit* campoCicloActual,
                             QLineEdit* campoCiclosRestantes)
    : lienzo_(lienzo),
      recorrido_(descriptores),
      campoTexto_(campoTexto),
      campoCicloActual_(campoCicloActual),
      campoCiclosRestantes_(campoCiclosRestantes) {
    // Runs in the body, once recorrido_ and the box pointers are initialised, so the boxes show
    // the starting figures before any step.
    mostrarContadores();
}

void TVisualizador::mostrarContadores() {
    if (campoCicloActual_ != nullptr)
        campoCicloActual_->setText(QString::number(recorrido_.cicloActual()));
    if (campoCiclosRestantes_ != nullptr)
        campoCiclosRestantes_->setText(QString::number(recorrido_.ciclosRestantes()));
}

void TVisualizador::avanzar(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    // The comparison is strict: a step of exactly kCiclosSinAviso cycles goes ahead with no
    // notice.
    if (ciclosPorPaso > kCiclosSinAviso) {
        // The window is not repainted until the press ends: warn before it starts.
        if (campoTexto_ != nullptr) campoTexto_->setPlainText(kTextoEspere);
        dialogos.mensaje(padre, QString::fromUtf8(kTextoDemora));
    }
    // The move is complete before aplicar starts, so the counters it reads from recorrido_ are the
    // new ones.
    aplicar(recorrido_.avanzar(ciclosPorPaso));
}

void TVisualizador::retroceder(int64_t ciclosPorPaso, TDialogos& dialogos, QWidget* padre) {
    if (ciclosPorPaso > kCiclosSinAviso) {
        if (campoTexto_ != nullptr) campoTexto_->setPlainText(kTextoEspere);
        dialogos.mensaje(padre, QString::fromUtf8(kTextoDemora));
    }
    aplicar(recorrido_.retroceder(ciclosPorPaso));
}

// The flags are tested one by one, not as alternatives. Cleaning comes before drawing, or the new
// event would be wiped, and the closing text comes last so that it replaces a description
// mostrarEvento has just written.
void TVisualizador::aplicar(const TResultadoPaso& resultado) {
    if (resultado.paso) {
        mostrarContadores();
        imagen_.limpiar(lienzo_);
    }
    if (resultado.pinta && recorrido_.descriptores() != nullptr)
        mostrarEvento(recorrido_.descriptores()->evento(resultado.evento));
    // The end is reported by the passes that found nothing left, which come after any step.
    if (resultado.finalizado && campoTexto_ != nullptr) campoTexto_->setPlainText(kTextoFinalizada);
}

// The level picks the place on the diagram and the action picks the strokes: receiving marks the
// frame and the request lane from above, sending only the reply lane, and working marks the frame
// plus the reply or the request passed down. For example, kCacheL2 with kAccionTrabajaYEnvia and
// solicitante kCacheCodigo gives a red L2 frame and a green respuestaL2Codigo. A level that
// matches no branch draws nothing but still has its text shown.
void TVisualizador::mostrarEvento(const TDescriptor& d) {
    const QColor rojo(kRojo);
    const QColor verde(kVerde);
    const QColor azul(kAzul);
    // Any operation other than kLectura gives blue. This colour serves only requests being
    // received; those passed down are blue whatever the operation.
    const QColor pedido = d.operacion == kLectura ? rojo : azul;
    TLienzo& l = lienzo_;
    const TImagen& im = imagen_;

    if (d.nivel == kCacheCodigo) {
        switch (d.accion) {
            case kAccionRecibe:
                im.marcoCodigo(l, rojo);
                im.pedidoCPUCodigo(l, rojo);  // code is only ever read
                break;
            case kAccionEnvia:
                im.respuestaCodigoCPU(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                im.marcoCodigo(l, rojo);
                im.respuestaCodigoCPU(l, verde);
                break;
            case kAccionTrabajaYBaja:
                im.marcoCodigo(l, rojo);
                im.pedidoCodigoL2(l, azul);
                break;
            default:
                im.marcoCodigo(l, rojo);
        }
    } else if (d.nivel == kCacheDatos) {
        switch (d.accion) {
            case kAccionRecibe:
                im.marcoDatos(l, rojo);
                im.pedidoCPUDatos(l, pedido);
                break;
            case kAccionEnvia:
                im.respuestaDatosCPU(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                im.marcoDatos(l, rojo);
                im.respuestaDatosCPU(l, verde);
                break;
            case kAccionTrabajaYBaja:
                im.marcoDatos(l, rojo);
                im.pedidoDatosL2(l, azul);
                break;
            default:
                im.marcoDatos(l, rojo);
        }
    } else if (d.nivel == kCacheL2) {
        // Only the code cache's own requests use its lanes; every other requester the data's.
        const bool desdeCodigo = d.solicitante == kCacheCodigo;
        switch (d.accion) {
            case kAccionRecibe:
                im.marcoL2(l, rojo);
                if (desdeCodigo)
                    im.pedidoCodigoL2(l, pedido);
                else
                    im.pedidoDatosL2(l, pedido);
                break;
            case kAccionEnvia:
                if (desdeCodigo)
                    im.respuestaL2Codigo(l, verde);
                else
                    im.respuestaL2Datos(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                im.marcoL2(l, rojo);
                if (desdeCodigo)
                    im.respuestaL2Codigo(l, verde);
                else
                    im.respuestaL2Datos(l, verde);
                break;
            case kAccionTrabajaYBaja:
                im.marcoL2(l, rojo);
                im.pedidoL2RAM(l, azul);
                break;
            default:
                im.marcoL2(l, rojo);
        }
    } else if (d.nivel == kRAM) {
        // From here down solicitante is not consulted: the lanes between L2 and RAM, and between
        // RAM and disk, are the same whoever asked.
        switch (d.accion) {
            case kAccionRecibe:
                im.marcoRAM(l, rojo);
                im.pedidoL2RAM(l, pedido);
                break;
            case kAccionEnvia:
                im.respuestaRAML2(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                im.marcoRAM(l, rojo);
                im.respuestaRAML2(l, verde);
                break;
            case kAccionTrabajaYBaja:
                im.marcoRAM(l, rojo);
                im.pedidoRAMDisco(l, azul);
                break;
            default:
                im.marcoRAM(l, rojo);
        }
    } else if (d.nivel == kDisco) {
        switch (d.accion) {
            case kAccionRecibe:
                im.marcoDisco(l, rojo);
                im.pedidoRAMDisco(l, pedido);
                break;
            case kAccionEnvia:
                im.respuestaDiscoRAM(l, verde);
                break;
            case kAccionTrabajaYEnvia:
                im.marcoDisco(l, rojo);
                im.respuestaDiscoRAM(l, verde);
                break;
            default:
                // Nothing lies below the disk.
                im.marcoDisco(l, rojo);
        }
    }
    // fromStdString takes descripcion as UTF-8.
    if (campoTexto_ != nullptr) campoTexto_->setPlainText(QString::fromStdString(d.descripcion));
}

}  // namespace piramide
