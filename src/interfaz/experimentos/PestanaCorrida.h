// TPestanaCorrida: the "Corrida" tab of the experiments window. It runs many requests at once (N
// of the session's generator, or every request of the loaded file) on a thread of its own, with a
// progress bar, the time gone and the time left, and "Cancelar", which keeps what was done as a
// partial run. The session is the main window's: the run takes it (TVentanaPrincipal::
// tomarSesion), so that it serves the run's thread alone meanwhile, and gives it back with the
// main window, the statistics and the contents showing the state after the run.
// Under the controls, the plots of the last run.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>

#include "interfaz/experimentos/TareaEnHilo.h"
#include "sesion/Corrida.h"
#include "sesion/GrabacionCorrida.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace piramide {

class TVentanaPrincipal;
class TGrafico;

class TPestanaCorrida final : public QWidget {
    Q_OBJECT

  public:
    // The main window outlives the tab (it deletes its windows first).
    explicit TPestanaCorrida(TVentanaPrincipal& principal, QWidget* padre = nullptr);
    // A run still going is cancelled and waited for: it is working on the main window's session.
    ~TPestanaCorrida() override;

    bool corriendo() const { return tarea_.corriendo(); }
    TGrafico& grafico() const { return *grafico_; }
    // The last run's recording; nullptr before the first.
    const TGrabacionCorrida* grabacion() const { return grabacion_.get(); }

  protected:
    void showEvent(QShowEvent* evento) override;

  signals:
    // A run ended (completed or cancelled) and the session is back with the main window.
    void corridaTerminada();

  private:
    void iniciar();
    void cancelar();
    // On the window's thread, once the worker is done.
    void terminada(const TResultadoCorrida& resultado, const QString& error);
    void mostrarProgreso();
    void mostrarGrafico();
    void actualizarOrigen();

    TVentanaPrincipal& principal_;
    QRadioButton* RGenerador;
    QRadioButton* RArchivo;
    QSpinBox* ECantidad;
    QPushButton* BIniciar;
    QPushButton* BCancelar;
    QProgressBar* BarraProgreso;
    QLabel* LProgreso;
    QLabel* LResultado;
    QComboBox* CTipoGrafico;
    QSpinBox* EVentanaK;
    TGrafico* grafico_;

    TControlCorrida control_;
    std::unique_ptr<TGrabacionCorrida> grabacion_;
    int64_t total_ = 0;  // of the run going on or last run
    bool parcial_ = false;
    QElapsedTimer tiempo_;
    TTareaEnHilo tarea_;
};

}  // namespace piramide
