#include "interfaz/diagrama/Diagrama.h"

#include <QPaintEvent>
#include <QPainter>

#include "interfaz/comunes/Accesibilidad.h"
#include "interfaz/diagrama/Imagen.h"

namespace piramide {

TDiagrama::TDiagrama(QWidget* padre) : QWidget(padre), lienzo_(TImagen::imagenBase()) {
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
    p.drawImage(0, 0, lienzo_.imagen());
}

}  // namespace piramide
