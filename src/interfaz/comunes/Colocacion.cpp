/*
 * Fits a window to the free area of the screen that holds another widget, and can repeat this at
 * each show through an event filter. The size is settled before the place, because the clamping
 * depends on it. A separate helper wraps content in a scroll area, so that its window can shrink
 * below the content's minimum.
 */
#include "interfaz/comunes/Colocacion.h"

#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace piramide {

void colocarEnPantalla(QWidget& ventana, const QWidget& cerca) {
    QScreen* pantalla = cerca.screen();
    if (pantalla == nullptr) return;
    const QRect libre = pantalla->availableGeometry();
    // The frame the window manager adds: known once shown, guessed before.
    const QRect marco = ventana.frameGeometry();
    const QRect dentro = ventana.geometry();
    const bool conMarco = ventana.isVisible() || ventana.testAttribute(Qt::WA_WState_Created);
    const int bordeX = conMarco ? std::max(0, marco.width() - dentro.width()) : 0;
    const int bordeY = conMarco ? std::max(0, marco.height() - dentro.height()) : 0;
    constexpr int kMarcoSupuesto = 40;  // a title bar and borders, before the first show
    const int extraY = conMarco && bordeY > 0 ? bordeY : kMarcoSupuesto;
    const int extraX = conMarco && bordeX > 0 ? bordeX : kMarcoSupuesto / 4;
    // The window's own minimum wins over the screen. Before the first show, 1366 x 768 free allows
    // 1356 x 728.
    const QSize maximo(std::max(ventana.minimumWidth(), libre.width() - extraX),
                       std::max(ventana.minimumHeight(), libre.height() - extraY));
    ventana.resize(ventana.size().boundedTo(maximo));
    QRect ocupa(ventana.pos(), ventana.size() + QSize(extraX, extraY));
    if (!ventana.testAttribute(Qt::WA_Moved) || !libre.contains(ocupa)) {
        if (!ventana.testAttribute(Qt::WA_Moved)) {
            ocupa.moveCenter(cerca.frameGeometry().center());
        }
        // QRect::right() is left + width - 1, hence the + 1: with 1366 free from 0 and 600 taken,
        // left may reach 766. The inner max keeps the bounds in the order std::clamp requires, so
        // an oversized window starts at the left edge.
        ocupa.moveLeft(std::clamp(ocupa.left(), libre.left(),
                                  std::max(libre.left(), libre.right() + 1 - ocupa.width())));
        ocupa.moveTop(std::clamp(ocupa.top(), libre.top(),
                                 std::max(libre.top(), libre.bottom() + 1 - ocupa.height())));
        ventana.move(ocupa.topLeft());
    }
}

namespace {

// A child of ventana, which therefore destroys it; cerca_ turns null if that widget goes first.
class TColocador final : public QObject {
  public:
    TColocador(QWidget& ventana, const QWidget& cerca) : QObject(&ventana), cerca_(&cerca) {
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Spontaneous shows come from the window system, such as a restore after minimising, and
        // are left alone.
        if (evento->type() == QEvent::Show && !evento->spontaneous() && objeto->isWidgetType() &&
            cerca_ != nullptr) {
            colocarEnPantalla(*static_cast<QWidget*>(objeto), *cerca_);
        }
        return false;
    }

  private:
    QPointer<const QWidget> cerca_;
};

}  // namespace

void colocarAlMostrar(QWidget& ventana, const QWidget& cerca) { new TColocador(ventana, cerca); }

QScrollArea* conDesplazamiento(QWidget* contenido, const QString& nombre) {
    // Created without a parent, so the caller must give it one; setWidget makes it the owner of
    // contenido.
    auto* area = new QScrollArea;
    area->setAccessibleName(nombre);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(contenido);
    return area;
}

}  // namespace piramide
