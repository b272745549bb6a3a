// TTareaEnHilo: an experiments tab's run on a thread of its own, and the timer that shows its
// progress every kIntervaloProgreso while it runs. The tab starts it with the work; the work's
// last act is a queued call back to the tab, which then closes it (the thread joined, the timer
// stopped). A tab going away with a run still going cancels it its own way and waits for it
// (detener), before anything the run reads is gone.
#pragma once

#include <functional>
#include <thread>
#include <utility>

class QObject;
class QTimer;

namespace piramide {

inline constexpr int kIntervaloProgreso = 100;  // ms

class TTareaEnHilo {
  public:
    // The timer is dueno's child; progreso runs on dueno's thread at every tick.
    TTareaEnHilo(QObject* dueno, const std::function<void()>& progreso);
    TTareaEnHilo(const TTareaEnHilo&) = delete;
    TTareaEnHilo& operator=(const TTareaEnHilo&) = delete;

    bool corriendo() const { return hilo_.joinable(); }
    // The work (any callable, move-only ones too) on the new thread, and the timer started.
    template <class Trabajo>
    void iniciar(Trabajo&& trabajo) {
        hilo_ = std::thread(std::forward<Trabajo>(trabajo));
        seguir();
    }
    // Once the work said it ended: the thread joined and the timer stopped.
    void cerrar();
    // A run still going is told to stop (cancelar) and waited for; none, nothing is done.
    void detener(const std::function<void()>& cancelar);

  private:
    void seguir();  // starts the timer

    QTimer* reloj_;
    std::thread hilo_;
};

}  // namespace piramide
