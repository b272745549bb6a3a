// TPestanaComparacion: the "Comparación" tab of the experiments window. Two to four
// configurations (files, or the one the pages show now) run over the same requests (the loaded
// file's, or N generated once by the first configuration's generator with a seed) on a thread of
// their own, with progress and "Cancelar"; then the table of their measures, the best of each
// row marked, and their curves overlaid in one plot. The runs use sessions of their own: the
// main window's is only read, on this thread, to copy its configuration and its loaded requests.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "interfaz/experimentos/TareaEnHilo.h"
#include "sesion/CorridaComparacion.h"
#include "sesion/VistaComparacion.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace piramide {

class TGrafico;
class TModeloComparacion;
class TVentanaPrincipal;

class TPestanaComparacion final : public QWidget {
    Q_OBJECT

  public:
    // The main window outlives the tab (it deletes its windows first).
    explicit TPestanaComparacion(TVentanaPrincipal& principal, QWidget* padre = nullptr);
    // A comparison still going is cancelled and waited for.
    ~TPestanaComparacion() override;

    bool corriendo() const { return tarea_.corriendo(); }
    const TModeloComparacion& modelo() const { return *modelo_; }
    TGrafico& grafico() const { return *grafico_; }
    const std::vector<TConfiguracionComparada>& configuraciones() const { return configuraciones_; }

    // What the buttons do, for the keyboard and the tests alike.
    void agregarArchivo();
    void agregarActual();
    void quitar();
    void iniciar();
    void cancelar();
    bool exportarTabla();

  protected:
    void showEvent(QShowEvent* evento) override;

  signals:
    // A comparison ended: completed, cancelled or refused.
    void comparacionTerminada();

  private:
    // Adds it when it can be built; otherwise shows its messages and changes nothing.
    void agregar(TConfiguracionComparada configuracion);
    void terminada(std::shared_ptr<TResultadoComparacion> resultado);
    void actualizarControles();
    void mostrarProgreso();
    void mostrarGrafico();
    // The table's header as tall as its longest name wrapped in its column's width.
    void ajustarEncabezado();

    TVentanaPrincipal& principal_;
    QListWidget* LConfiguraciones;
    QPushButton* BAgregarArchivo;
    QPushButton* BAgregarActual;
    QPushButton* BQuitar;
    QRadioButton* RPedidosCargados;
    QRadioButton* RPedidosGenerados;
    QSpinBox* ECantidadComparacion;
    QSpinBox* ESemillaComparacion;
    QPushButton* BComparar;
    QPushButton* BCancelarComparacion;
    QProgressBar* BarraComparacion;
    QLabel* LEstadoComparacion;
    QTableView* TablaComparacion;
    QPushButton* BExportarTabla;
    QComboBox* CGraficoComparacion;
    TModeloComparacion* modelo_;
    TGrafico* grafico_;

    std::vector<TConfiguracionComparada> configuraciones_;
    std::vector<TSeriesCorrida> series_;  // of the last comparison, in its columns' order
    std::vector<std::string> nombresSeries_;
    TControlComparacion control_;
    int64_t total_ = 0;  // requests of every run together
    TTareaEnHilo tarea_;
};

}  // namespace piramide
