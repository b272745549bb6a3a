// TPestanaBarrido: the tab "Barrido" of the experiments window. The user picks one or two of the
// configuration's numeric fields and their values ("64..8192*2", "1,2,4", "100..1000+100"), and
// the requests: those of the file loaded in the main window, or a number of generated ones with a
// seed. "Iniciar" runs every combination over the main window's current configuration, each point
// on its own session (never the main window's), on a pool of threads driven from a worker
// thread; each finished point reaches the table and the plot through a queued signal while the
// rest run. "Cancelar" stops between requests: finished points stay, the rest are marked not run.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <memory>

#include "barrido/EjecucionBarrido.h"
#include "interfaz/experimentos/ControlesExperimento.h"
#include "interfaz/experimentos/TareaEnHilo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

namespace piramide {

class TGrafico;
class TModeloBarrido;
class TVentanaPrincipal;
struct TTrabajoBarrido;

inline constexpr const char* kTituloBarrido = "Barrido";

class TPestanaBarrido final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's configuration and settings when a sweep starts; the main window
    // outlives the tab.
    explicit TPestanaBarrido(TVentanaPrincipal& principal, QWidget* padre = nullptr);
    // A sweep still running is cancelled and waited for.
    ~TPestanaBarrido() override;

    const TModeloBarrido& modelo() const { return *modelo_; }
    const TGrafico& grafico() const { return *grafico_; }
    bool corriendo() const { return tarea_.corriendo(); }

    // "Iniciar": the fields' values and the requests are read first; anything wrong is told in a
    // message and nothing starts. Whether the sweep started.
    bool iniciar();
    void cancelar();
    // The table as CSV, through the save dialog.
    bool exportarTabla();

  signals:
    // From the worker threads to the tab's own thread.
    void puntoTerminado(qsizetype indice, const piramide::TResultadoPunto& resultado);
    void barridoTerminado(const QString& error);
    // Told once the tab has taken in the end of a sweep (for whoever waits on it).
    void barridoCerrado();

  private:
    void construirCampos(QWidget* marco);
    void alTerminarPunto(qsizetype indice, const TResultadoPunto& resultado);
    void alTerminarBarrido(const QString& error);
    void actualizarProgreso();
    void actualizarGrafico();
    void ajustarControles();
    // Before a run, the bar counts the points the typed values make.
    void contarPuntos();
    QString tituloCampo(const QString& campo) const;
    QString campoElegido(const QComboBox* lista) const;

    TVentanaPrincipal& principal_;
    QComboBox* campo1_;
    QLineEdit* valores1_;
    QCheckBox* conSegundo_;
    QComboBox* campo2_;
    QLineEdit* valores2_;
    TPedidosExperimento pedidos_;
    TMarchaExperimento marcha_;  // "Iniciar", "Cancelar", the bar and the times
    TModeloBarrido* modelo_;
    QTableView* tabla_;
    QComboBox* medida_;
    QComboBox* nivel_;
    TGrafico* grafico_;
    QElapsedTimer transcurrido_;
    bool graficoPendiente_ = false;

    // What the worker thread reads and the pool writes; the tab reads only its atomics while it
    // runs.
    std::unique_ptr<TTrabajoBarrido> trabajo_;
    TTareaEnHilo tarea_;
};

}  // namespace piramide
