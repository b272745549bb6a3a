/*
 * Names and titles a window that Qt::Window keeps separate on screen although the main window is
 * its parent.
 */
#include "interfaz/VentanaEstadisticas.h"

#include "interfaz/Interfaz.h"

namespace piramide {

TVentanaEstadisticas::TVentanaEstadisticas(TForm1& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaEstadisticas"));
    setWindowTitle(QString::fromUtf8(kTituloEstadisticas));
    setAccessibleName(QString::fromUtf8(kTituloEstadisticas));
}

}  // namespace piramide
