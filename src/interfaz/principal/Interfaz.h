// TForm1: the main window. Seven tab pages: "Principal" (requests, stepping, results) and the six
// configuration pages. It is a thin layer over TSesion: it turns the pages into a
// TConfiguracion, calls the session, shows each returned message in its own modal box, in
// order, and shows what the session holds. Its child windows see it as a TVentanaPrincipal.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "configuracion/Configuracion.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/diagrama/Imagen.h"
#include "pedidos/Pedidos.h"

class QAction;
class QTabWidget;
class QToolButton;

namespace piramide {

class TAccionesConfiguracion;
class TAccionesEjercicio;
class TAccionesExportacion;
class TDiagrama;
class TDialogos;
class TForm2;
class TPaginaCache;
class TPaginaConfiguracion;
class TPaginaDisco;
class TPaginaGenerador;
class TPaginaPrincipal;
class TPaginaRAM;
class TSesion;
class TVentanaContenido;
class TVentanaDiagrama;
class TVentanaEjercicio;
class TVentanaEstadisticas;
class TVentanaEventos;
class TVentanaExperimentos;
class TVisualizador;

inline constexpr const char* kTituloPrincipal = "Pirámide - Simulador de jerarquía de memoria";
inline constexpr const char* kTituloAyuda = "Ayuda para el uso del simulador";

class TForm1 final : public TVentanaPrincipal {
    Q_OBJECT

  public:
    // The start-up sequence: controls with their start-up texts, the legend, the session (whose
    // first assembly runs without validation), a stepper over no timeline, one cycle per press.
    explicit TForm1(TDialogos& dialogos, QWidget* padre = nullptr);
    ~TForm1() override;

    // What the child windows see (comunes/VentanaPrincipal.h says what each does).
    TConfiguracion configuracion() const override;
    const TSesion& sesion() const override { return *sesion_; }
    TDialogos& dialogos() const override { return dialogos_; }
    const TRecorrido& recorrido() const override;
    void irAEvento(int64_t indice) override;
    bool exportarEventos(QWidget* padre) override;
    bool exportarEstadisticas(QWidget* padre) override;
    TTomaSesion tomarSesion() override;
    void devolverSesion() override;
    bool cargarConfiguracion(const TConfiguracion& configuracion, int32_t tamPalabra,
                             int32_t frecuencia) override;
    void desviarPedidos(TDestinoPedidos destino) override;
    bool procesarPedido(const TPedido& pedido) override;
    std::optional<TPedido> obtenerPedido() override;
    void permitirContenido(bool permitido) override;

    // A file named on the command line, opened by what it holds as the menu's actions open it:
    // a configuration, an exercise, or requests (an address file or a trace) for the generator
    // page, which then draws from the file. Whether it was opened; the reasons it was not are
    // shown as the actions show them.
    bool abrir(const QString& ruta);

    const TVisualizador& visualizador() const { return *visualizador_; }
    int32_t ciclosPorPaso() const { return ciclosPorPaso_; }
    TAccionesConfiguracion& accionesConfiguracion() { return *configuraciones_; }
    // The exports of the menu, which the inspection windows offer too.
    TAccionesExportacion& accionesExportacion() { return *exportaciones_; }
    // The main page's picture of the hierarchy, as it is now.
    const TDiagrama& diagrama() const;

    // The inspection windows of the menu: each is made the first time it is asked for, then
    // shown again and brought to the front.
    void mostrarContenido();
    void mostrarEstadisticas();
    void mostrarEventos();
    void mostrarExperimentos();
    // The diagram enlarged, in a window of its own.
    void mostrarDiagramaAmpliado();

    // From tomarSesion() to devolverSesion(): the window stands aside for a run.
    bool sesionTomada() const { return sesionTomada_; }

    // The exercise window, made the first time it is asked for and kept; the menu's exercise
    // items show it and tell it what to play.
    TVentanaEjercicio& ventanaEjercicio();
    TAccionesEjercicio& accionesEjercicio() { return *ejercicios_; }

    // Each page's defaults: its start-up texts and enabled states. Nothing is validated or
    // rebuilt; the generator page keeps the file name and the loaded requests.
    void valoresCacheCodigo();
    void valoresCacheDatos();
    void valoresCacheL2();
    void valoresRAM();
    void valoresDisco();
    void valoresGenerador();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void conectar();
    // "Menú", in the corner of the tab bar, where it moves none of the pages' controls.
    void crearMenu();
    // The six configuration pages in tab order.
    std::array<TPaginaConfiguracion*, 6> paginasConfiguracion() const;

    // Configuration pages.
    void BAplicarClick();
    void ECodTamBloqueChange();
    void EDatosTamBloqueChange();
    void EL2TamBloqueChange();
    void tamBloqueCambiado(std::string_view campo);
    void BAbrirClick();
    // The requests of the address file or trace at ruta, as "Abrir" loads them.
    void cargarPedidos(const QString& ruta);

    // Main page.
    void Button1Click();
    void BObtenerDirClick();
    void BTamPalabraClick();
    void BFrecuenciaClick();
    void BAvanzarClick();
    void BRetrocederClick();
    void ECantCiclosChange();
    void Button2Click();
    void BSalirClick();

    void mostrarMensajes(const std::vector<std::string>& mensajes);
    // The request in EDir and CTipoPedido, as the generator's requests are shown.
    void mostrarPedido(const TPedido& pedido);
    void mostrarResultados();
    // The window's side of a processed request: diagram erased, description emptied, a new
    // stepper over the session's new timeline, results.
    void pedidoProcesado();
    void restablecer(TPaginaConfiguracion* pagina, void (TConfiguracion::*valores)());

    TDialogos& dialogos_;
    QTabWidget* Paginas;
    TPaginaPrincipal* principal_;
    TPaginaGenerador* generador_;
    TPaginaCache* codigo_;
    TPaginaCache* datos_;
    TPaginaCache* l2_;
    TPaginaRAM* ram_;
    TPaginaDisco* disco_;

    // Made at the first press of "&Ayuda" and shown again by the next ones; closing it only
    // hides it. The window owns it.
    TForm2* ayuda_ = nullptr;
    QToolButton* BMenu = nullptr;
    TAccionesConfiguracion* configuraciones_ = nullptr;  // owned by the menu
    TAccionesExportacion* exportaciones_ = nullptr;      // owned by the menu
    TAccionesEjercicio* ejercicios_ = nullptr;           // owned by the menu
    TDestinoPedidos destinoPedidos_;
    TVentanaContenido* contenido_ = nullptr;
    TVentanaEstadisticas* estadisticas_ = nullptr;
    TVentanaEventos* eventos_ = nullptr;
    TVentanaExperimentos* experimentos_ = nullptr;
    TVentanaEjercicio* ejercicio_ = nullptr;
    TVentanaDiagrama* ampliado_ = nullptr;
    // While a run has the session: what tomarSesion() hid and disabled, to undo it.
    bool sesionTomada_ = false;
    std::vector<std::pair<QWidget*, QRect>> ocultas_;  // and where each stood
    std::vector<QAction*> deshabilitadas_;

    TImagen imagen_;
    std::unique_ptr<TSesion> sesion_;
    std::unique_ptr<TVisualizador> visualizador_;
    int32_t ciclosPorPaso_ = 1;
};

}  // namespace piramide
