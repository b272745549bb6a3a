/*
 * Joins the worker and runs the progress timer. A thread stays joinable after its work ends, so
 * corriendo() holds until cerrar or detener joins it.
 */
#include "interfaz/experimentos/TareaEnHilo.h"

#include <QTimer>

namespace piramide {

TTareaEnHilo::TTareaEnHilo(QObject* dueno, const std::function<void()>& progreso)
    : reloj_(new QTimer(dueno)) {
    reloj_->setInterval(kIntervaloProgreso);
    QObject::connect(reloj_, &QTimer::timeout, dueno, progreso);
}

// Defined here because the header only forward-declares QTimer.
void TTareaEnHilo::seguir() { reloj_->start(); }

void TTareaEnHilo::cerrar() {
    if (hilo_.joinable()) hilo_.join();
    reloj_->stop();
}

void TTareaEnHilo::detener(const std::function<void()>& cancelar) {
    if (!hilo_.joinable()) return;
    cancelar();
    hilo_.join();
}

}  // namespace piramide
