/*
 * Sets up a separate top-level window, through Qt::Window, that its parent, the main window, still
 * owns and deletes.
 */
#include "interfaz/VentanaContenido.h"

#include "interfaz/Interfaz.h"

namespace piramide {

TVentanaContenido::TVentanaContenido(TForm1& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaContenido"));
    setWindowTitle(QString::fromUtf8(kTituloContenido));
    setAccessibleName(QString::fromUtf8(kTituloContenido));
}

}  // namespace piramide
