// TVentanaEjercicio: the non-modal window "Modo ejercicio". Before each request is processed the
// student answers its questions (hit or miss per level, where the block goes, what it displaces,
// whether a write goes down, the cycles); "Comprobar" shows the correct answers beside the given
// ones, marked right or wrong with their explanations, and then processes the request in the
// main window as "Procesar pedido" would, so the stepper, the diagram and the other windows show
// it; "Siguiente" goes on to the next request. It keeps the score of the request and of the
// session, and writes the session's answer sheet as CSV.
//
// With an exercise the requests are the exercise's, in its order, on its configuration; the
// main window's two processing buttons only say so. Without one ("Ejercicio libre") the
// requests are those the student types or asks the generator for in the main window: while the
// mode is on, the window takes them before they are processed. With the mode off the main
// window is as it always is.
#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "pedidos/Pedidos.h"
#include "ejercicio/Correccion.h"
#include "ejercicio/Ejercicio.h"
#include "ejercicio/Partida.h"
#include "ejercicio/TextosPartida.h"
#include "ejercicio/Preguntas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QScrollArea;

namespace piramide {

class TVentanaPrincipal;
class TFormularioPreguntas;
class TSimulador;


class TVentanaEjercicio final : public QWidget {
    Q_OBJECT

  public:
    // Reads and drives the main window's session, which outlives it (the main window owns it).
    explicit TVentanaEjercicio(TVentanaPrincipal& principal);
    ~TVentanaEjercicio() override;

    // The mode on without an exercise: the questions are for the requests the student
    // processes. An exercise being played ends.
    void empezarLibre();
    // The mode on with this exercise: its configuration goes to the main window and the
    // random source is seeded as its key is, and its first request is asked. A configuration
    // the main window refuses (its messages are shown) leaves everything as it was. Whether it
    // started.
    bool empezar(const TEjercicio& ejercicio);
    // The same with variant k of it (0: as written; see Variantes.h), for an exercise with
    // variants.
    bool empezar(const TEjercicio& ejercicio, int32_t variante);
    // The mode off: the main window's buttons and the contents window as always, the window
    // hidden. The session's answers stay until the mode starts again.
    void terminar();

    bool activo() const { return activo_; }
    bool libre() const { return !ejercicio_.has_value(); }
    const TPuntaje& puntaje() const { return puntaje_; }
    // Every question checked since the mode (or the exercise) started: the answer sheet.
    const std::vector<TFilaHoja>& hoja() const { return hoja_; }

  signals:
    void activoCambiado(bool activo);

  protected:
    // Closing the window ends the mode.
    void closeEvent(QCloseEvent* evento) override;
    // Enter answers "Comprobar", then "Siguiente", from any question.
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void crearControles();
    void activar(bool activo);
    // A request the main window's buttons would have processed.
    void pedidoDesviado(const TPedido& pedido);
    // The form for this request, computed on the hierarchy as it is now.
    void preguntarPor(const TPedido& pedido);
    void sinPedido(const QString& indicacion);
    void comprobar();
    void siguiente();
    void exportar();
    // An assembly, or requests processed by someone else (the experiments' runs): the
    // questions asked no longer fit the hierarchy.
    void sesionCambiada();
    // What the questions are asked on from now: this hierarchy with this many requests.
    void seguirSesion();
    void mostrarEncabezado();
    void mostrarPuntajes(const TCorreccion* delPedido);
    // The first request of the exercise, or in free mode none yet, with a fresh score.
    void reiniciar();

    TVentanaPrincipal& principal_;
    QLabel* titulo_;
    QLabel* instrucciones_;
    QLabel* pedido_;
    // The student's name, asked once and kept for every exercise, and the variant played.
    QLineEdit* alumno_;
    QLabel* rotuloVariante_;
    QSpinBox* variante_;
    QScrollArea* desplazable_;
    TFormularioPreguntas* formulario_;
    QLabel* aviso_;
    QLabel* puntajePedido_;
    QLabel* puntajeSesion_;
    QPushButton* comprobar_;
    QPushButton* siguiente_;
    QPushButton* exportar_;

    bool activo_ = false;
    std::optional<TEjercicio> ejercicio_;  // the variant played
    std::optional<TEjercicio> base_;       // the exercise as opened
    int32_t numeroVariante_ = 0;
    // The hierarchy the questions were asked on: another one means an assembly came between.
    const TSimulador* simulador_ = nullptr;
    int64_t pedidosVistos_ = 0;
    // The window itself is assembling or processing: the main window's signals are its own.
    bool cargando_ = false;
    // The exercise's requests, drawn when it started.
    std::vector<TPedido> pedidos_;
    std::vector<TDesenlacePedido> desenlaces_;  // what each of pedidos_ will do
    // The next request to check (from 0): the exercise's, or in free mode the count so far.
    size_t indice_ = 0;
    std::optional<TPedido> pendiente_;
    std::vector<TPregunta> preguntas_;
    TPuntaje puntaje_;
    std::vector<TFilaHoja> hoja_;
};

}  // namespace piramide
