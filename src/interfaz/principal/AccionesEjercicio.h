// TAccionesEjercicio: the exercise mode in the main window's "Menú": "Modo ejercicio" switches it
// on and off (on without a file it is the free exercise), "Abrir ejercicio…" plays an exercise
// file and "Ejercicios de ejemplo" those that ship with the program. A file that cannot be read
// is named in a box and changes nothing.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace piramide {

class TForm1;
class TVentanaEjercicio;
struct TEjercicio;

class TAccionesEjercicio final : public QObject {
    Q_OBJECT

  public:
    // Adds its items to menu; the main window owns both and outlives them.
    TAccionesEjercicio(TForm1& principal, QMenu& menu);

    // Switches the mode as the checkable item does.
    void cambiarModo(bool activo);
    void abrir();
    // Plays exactly that file. Whether it started.
    bool abrirArchivo(const QString& ruta);
    // The example exercise of that name (ejercicio/EjemplosEjercicio.h).
    bool abrirEjemplo(const QString& nombre);

  private:
    bool jugar(const TEjercicio& ejercicio);
    // The main window's exercise window, whose mode the checkable item follows.
    TVentanaEjercicio& ventana();

    TForm1& principal_;
    QAction* modo_;
    bool seguida_ = false;
};

}  // namespace piramide
