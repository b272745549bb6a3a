// What every test of the main window shares: a window shown under the offscreen platform, the
// fake that answers and records its modal boxes, input boxes and file dialogs, and the user's
// actions on its controls.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/Interfaz.h"
#include "sesion/Sesion.h"

Q_DECLARE_METATYPE(std::optional<QString>)

// Answers the dialogs from queues and records what they were asked.
class TDialogosGrabados final : public piramide::TDialogos {
  public:
    struct Pregunta {
        QString titulo;
        QString indicacion;
        QString inicial;
    };

    void mensaje(QWidget*, const QString& texto) override {
        mensajes << texto;
        if (alMostrar) alMostrar(texto);
    }
    std::optional<QString> entrada(QWidget*, const QString& titulo, const QString& indicacion,
                                   const QString& inicial) override {
        preguntas.append({titulo, indicacion, inicial});
        return respuestas.isEmpty() ? std::nullopt : respuestas.takeFirst();
    }
    std::optional<QString> abrirArchivo(QWidget*, const QString& filtro) override {
        filtros << filtro;
        return archivos.isEmpty() ? std::nullopt : archivos.takeFirst();
    }
    std::optional<QString> abrirPedidos(QWidget* padre, const QString& filtro,
                                        const QString& otros) override {
        otrosFiltros << otros;
        return abrirArchivo(padre, filtro);
    }
    using TDialogos::guardarArchivo;
    std::optional<QString> guardarArchivo(QWidget*, const QString& filtro, const QString&,
                                          const QString& sugerido) override {
        filtros << filtro;
        sugeridos << sugerido;
        return guardados.isEmpty() ? std::nullopt : guardados.takeFirst();
    }

    QStringList mensajes;
    std::function<void(const QString&)> alMostrar;
    QList<Pregunta> preguntas;
    QList<std::optional<QString>> respuestas;  // nullopt: the user cancels
    QStringList filtros;
    QStringList otrosFiltros;  // of the dialogs for files of requests, after their first filter
    QList<std::optional<QString>> archivos;
    QList<std::optional<QString>> guardados;  // the save dialog's answers
    QStringList sugeridos;                     // the names the save dialogs offered
};

// What a control shows: a box's or list's text, a button's or label's caption, a group's title.
QString textoDe(const QWidget* w);
QStringList itemsDe(const QComboBox* lista);
// The box shows its whole text, none of it scrolled out of sight.
bool muestraTodo(const QLineEdit* caja);
// "0 %" to "100 %" in steps of five: the items of every percentage list.
QStringList itemsPorcentaje();

inline const QString kArchivoOrigen =
    QStringLiteral("Error de GENERADOR DE PEDIDOS: Falta especificar \"archivo de origen\"");
inline const QString kReglaSector = QStringLiteral(
    "Error general: tamaño de sector de disco debe ser múltiplo de tamaño de palabra del "
    "sistema");

// The user's choices among raiz's controls, as "control=texto;control=texto": a box gets the
// text, a list shows the item with that text (or that data), a radio button is clicked, a check
// box is checked unless the text is "0".
void cambiarControles(QWidget& raiz, const QString& cambios);

// Each test function starts from a new main window, shown and exposed.
class PruebaVentana : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

  protected:
    template <typename T = QWidget>
    T* c(const QString& nombre) const {
        return ventana_->findChild<T*>(nombre);
    }
    // cambiarControles over the main window.
    void cambiar(const QString& cambios);
    void pulsar(const QString& boton);
    void mostrarPagina(QWidget* control);
    void salirDe(const QString& campo);
    void procesar(const QString& tipo, const QString& direccion);
    // A new main window with new dialogs, as a new run of the program would show.
    void nuevaVentana() {
        cleanup();
        init();
    }
    // The controls Tab (Shift+Tab with that modifier) visits on the page, shown and with the
    // window active, starting after the tabs until it comes back to them; nullptr where no
    // control took the focus. Empty when the window cannot be made active.
    QList<QWidget*> recorridoTabulacion(const QString& pagina,
                                        Qt::KeyboardModifiers modificador = Qt::NoModifier);

    std::unique_ptr<TDialogosGrabados> dialogos_;
    std::unique_ptr<piramide::TForm1> ventana_;
};
