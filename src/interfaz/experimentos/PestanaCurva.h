// TPestanaCurva: the tab "Curva de fallos" of the experiments window. The user picks a cache, its
// sizes ("64..65536*2") and the associativities to compare, and the requests: those of the file
// loaded in the main window, or a number of generated ones with a seed. "Iniciar" draws, over the
// main window's current configuration, the cache's miss rate against its size (log axis), one
// curve per associativity, each counted in one pass where the cache allows it, with its knees
// marked (where the rate falls most from one size to the next). The curves run one after another
// on a worker thread; each finished one reaches the plot through a queued signal. "Cancelar"
// stops the one running; the finished ones stay.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "barrido/FamiliaCurvas.h"
#include "barrido/VistaFamilia.h"
#include "interfaz/experimentos/ControlesExperimento.h"
#include "interfaz/experimentos/TareaEnHilo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace piramide {

class TGrafico;
class TVentanaPrincipal;
struct TTrabajoCurva;

class TPestanaCurva final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's configuration and settings when the curves start; the main window
    // outlives the tab.
    explicit TPestanaCurva(TVentanaPrincipal& principal, QWidget* padre = nullptr);
    // Curves still running are cancelled and waited for.
    ~TPestanaCurva() override;

    const TGrafico& grafico() const { return *grafico_; }
    const std::vector<TCurvaFamilia>& curvas() const { return curvas_; }
    bool corriendo() const { return tarea_.corriendo(); }

    // "Iniciar": the sizes, the associativities and the requests are read first; anything wrong
    // is told in a message and nothing starts. Whether the curves started.
    bool iniciar();
    void cancelar();

  signals:
    // From the worker thread to the tab's own thread.
    void curvaTerminada(const piramide::TCurvaFamilia& curva);
    void curvasTerminadas(const QString& error);
    // Told once the tab has taken in the end of a run (for whoever waits on it).
    void curvasCerradas();

  private:
    void construirControles();
    void alTerminarCurva(const TCurvaFamilia& curva);
    void alTerminarCurvas(const QString& error);
    void actualizarProgreso();
    void actualizarGrafico();
    void ajustarControles();
    // Before a run, the bar counts the curves checked.
    void contarCurvas();

    TVentanaPrincipal& principal_;
    QComboBox* cache_;
    QLineEdit* tamanios_;
    std::vector<std::pair<TAsociatividadCurva, QCheckBox*>> asociatividades_;
    TPedidosExperimento pedidos_;
    TMarchaExperimento marcha_;  // "Iniciar", "Cancelar", the bar and the times
    TGrafico* grafico_;
    QLabel* notas_;
    QElapsedTimer transcurrido_;

    std::vector<TCurvaFamilia> curvas_;  // those finished, in order
    std::unique_ptr<TTrabajoCurva> trabajo_;
    TTareaEnHilo tarea_;
};

}  // namespace piramide
