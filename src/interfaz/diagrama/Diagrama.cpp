#include "interfaz/diagrama/Diagrama.h"

#include <QPaintEvent>
#include <QPainter>

#include "interfaz/comunes/Accesibilidad.h"

namespace piramide {

TDiagrama::TDiagrama(QWidget* padre) : QWidget(padre), lienzo_(figurasBase()) {
    // Before anything that could make assistive technology ask about it.
    mostrarComoImagen(*this);
    setObjectName("Image1");
    setAccessibleName(QStringLiteral("Diagrama de la jerarquía de memoria"));
    setFixedSize(kAnchoArea, kAltoArea);
    lienzo_.anchoLapiz(3);
    connect(&lienzo_, &TLienzo::cambiado, this, qOverload<>(&QWidget::update));
}

void TDiagrama::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    p.setClipRegion(evento->region());
    p.fillRect(rect(), QColor(kBlanco));
    // At 1x the picture's own pixels; on a screen that scales, its shapes as vectors.
    lienzo_.pintar(p, devicePixelRatioF());
}

}  // namespace piramide
