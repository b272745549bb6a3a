/*
 * Paints the diagram's surface at a chosen zoom inside a scrolling window. The spin box holds the
 * zoom: the zoom shortcuts step it, its valueChanged reaches the window's ampliar, and that
 * resizes the view while keeping the middle of the picture in place. The view redraws from the
 * shared surface on each repaint, so a change on the surface only has to ask for an update. Full
 * screen works the same way round: the button and F11 change the window state, and changeEvent
 * then brings the button into line with it.
 */
#include "interfaz/diagrama/VentanaDiagrama.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "interfaz/comunes/Accesibilidad.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/diagrama/Lienzo.h"

namespace piramide {

TVistaAmpliada::TVistaAmpliada(const TLienzo& lienzo, QSize area, QWidget* padre)
    : QWidget(padre), lienzo_(lienzo), area_(area) {
    // Before anything that could make assistive technology ask about it.
    mostrarComoImagen(*this);
    setObjectName(QStringLiteral("VistaAmpliada"));
    setAccessibleName(QStringLiteral("Diagrama de la jerarquía de memoria"));
    setAccessibleDescription(QStringLiteral(
        "El diagrama de la página «Principal», ampliado; sigue cada paso del pedido."));
    ampliar(kAmpliacionMinima);
    connect(&lienzo_, &TLienzo::cambiado, this, qOverload<>(&QWidget::update));
}

void TVistaAmpliada::ampliar(int porciento) {
    porciento_ = std::clamp(porciento, kAmpliacionMinima, kAmpliacionMaxima);
    // The product comes before the division, so only the result is rounded: 401 pixels at 150 %
    // give 60150 / 100 = 601.5, hence 602. The fixed size is also what the scroll area takes its
    // ranges from.
    setFixedSize(area_ * porciento_ / 100);
    update();
}

void TVistaAmpliada::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    // Set before the scaling because the event's region is in widget pixels; the clip on the area
    // below comes after it and is in picture units.
    p.setClipRegion(evento->region());
    p.fillRect(rect(), QColor(kBlanco));
    const qreal factor = porciento_ / 100.0;
    p.scale(factor, factor);
    // IntersectClip keeps the event's region in force; the default operation would replace it.
    p.setClipRect(QRect(QPoint(0, 0), area_), Qt::IntersectClip);
    // The surface is told device pixels, not widget pixels: 150 % on a screen of ratio 2 gives a
    // scale of 3.
    lienzo_.pintar(p, factor * devicePixelRatioF());
}

TVentanaDiagrama::TVentanaDiagrama(const TDiagrama& diagrama, QWidget* padre)
    : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("VentanaDiagrama"));
    setWindowTitle(QString::fromUtf8(kTituloDiagramaAmpliado));
    setAccessibleName(QString::fromUtf8(kTituloDiagramaAmpliado));

    auto* marco = new QVBoxLayout(this);
    auto* controles = new QHBoxLayout;
    marco->addLayout(controles);
    // These widgets start without a parent; the layouts installed on the window give them one, and
    // with it an owner.
    auto* rotulo = new QLabel(QStringLiteral("&Ampliación"));
    rotulo->setObjectName(QStringLiteral("LAmpliacion"));
    ampliacion_ = new QSpinBox;
    ampliacion_->setObjectName(QStringLiteral("EAmpliacion"));
    ampliacion_->setAccessibleName(QStringLiteral("Ampliación"));
    ampliacion_->setRange(kAmpliacionMinima, kAmpliacionMaxima);
    ampliacion_->setSingleStep(kPasoAmpliacion);
    ampliacion_->setSuffix(QStringLiteral(" %"));
    rotulo->setBuddy(ampliacion_);
    pantallaCompleta_ = new QPushButton(QStringLiteral("&Pantalla completa"));
    pantallaCompleta_->setObjectName(QStringLiteral("BPantallaCompleta"));
    pantallaCompleta_->setAccessibleName(QStringLiteral("Pantalla completa"));
    pantallaCompleta_->setCheckable(true);
    pantallaCompleta_->setToolTip(QStringLiteral("F11; Escape cierra la ventana"));
    controles->addWidget(rotulo);
    controles->addWidget(ampliacion_);
    controles->addStretch(1);
    controles->addWidget(pantallaCompleta_);

    // The picture centred on white, as it looks on the main page.
    desplazamiento_ = new QScrollArea;
    desplazamiento_->setObjectName(QStringLiteral("DesplazamientoDiagrama"));
    desplazamiento_->setAccessibleName(QString::fromUtf8(kTituloDiagramaAmpliado));
    desplazamiento_->setAlignment(Qt::AlignCenter);
    desplazamiento_->setBackgroundRole(QPalette::Base);
    QPalette blanco = desplazamiento_->palette();
    blanco.setColor(QPalette::Base, QColor(kBlanco));
    desplazamiento_->setPalette(blanco);
    vista_ = new TVistaAmpliada(diagrama.lienzo(), diagrama.size());
    // The scroll area takes ownership of the view here.
    desplazamiento_->setWidget(vista_);
    marco->addWidget(desplazamiento_, 1);

    connect(ampliacion_, &QSpinBox::valueChanged, this, &TVentanaDiagrama::ampliar);
    // clicked, not toggled: the setChecked in changeEvent emits toggled as well, and would switch
    // the state back again.
    connect(pantallaCompleta_, &QPushButton::clicked, this,
            &TVentanaDiagrama::alternarPantallaCompleta);
    const auto atajo = [this](const QKeySequence& teclas, auto accion) {
        connect(new QShortcut(teclas, this), &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence(Qt::Key_Escape), [this] { close(); });
    atajo(QKeySequence(Qt::Key_F11), [this] { alternarPantallaCompleta(); });
    // Stepping the spin box keeps the shortcut within the range and the number shown equal to the
    // zoom.
    atajo(QKeySequence::ZoomIn, [this] { ampliacion_->stepUp(); });
    atajo(QKeySequence::ZoomOut, [this] { ampliacion_->stepDown(); });
    ampliacion_->setValue(kAmpliacionInicial);
    // setValue emits nothing when the value stays the same, so the zoom is also applied directly;
    // the resize below reads the view's size.
    vista_->ampliar(kAmpliacionInicial);

    // Room for the picture at its first zoom, with the scroll area's frame and the controls.
    resize(vista_->width() + 40, vista_->height() + controles->sizeHint().height() + 48);
}

// The point of the picture at the middle of the view stays there.
void TVentanaDiagrama::ampliar(int porciento) {
    QScrollBar* barras[] = {desplazamiento_->horizontalScrollBar(),
                            desplazamiento_->verticalScrollBar()};
    // Middle of the view as a fraction of the whole length, which is maximum + pageStep. With
    // value 100, page 400 and maximum 600 it is 300 / 1000 = 0.3; at double size the length is
    // 2000 and the new value 600 - 200 = 400. A picture that fits gives 0.5.
    qreal medios[2];
    for (int i = 0; i < 2; ++i) {
        const qreal total = barras[i]->maximum() + barras[i]->pageStep();
        medios[i] = (barras[i]->value() + barras[i]->pageStep() / 2.0) / std::max<qreal>(1, total);
    }
    // The fractions must be taken before this call, since the new size changes the bars' ranges.
    vista_->ampliar(porciento);
    for (int i = 0; i < 2; ++i) {
        const qreal total = barras[i]->maximum() + barras[i]->pageStep();
        barras[i]->setValue(qRound(medios[i] * total - barras[i]->pageStep() / 2.0));
    }
}

void TVentanaDiagrama::alternarPantallaCompleta() {
    // Flips the full-screen bit alone, so a maximised window is still maximised on its return.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TVentanaDiagrama::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // Catches changes made by the window system too, not just those from the button or F11.
    if (evento->type() == QEvent::WindowStateChange)
        pantallaCompleta_->setChecked(windowState() & Qt::WindowFullScreen);
}

// Shown again, it is a window again.
void TVentanaDiagrama::hideEvent(QHideEvent* evento) {
    QWidget::hideEvent(evento);
    if (windowState() & Qt::WindowFullScreen) setWindowState(windowState() & ~Qt::WindowFullScreen);
}

}  // namespace piramide
