/*
 * Creates a top-level window as the main window's child, with one text as title and accessible
 * name.
 */
#include "interfaz/VentanaEventos.h"

#include "interfaz/Interfaz.h"

namespace piramide {

TVentanaEventos::TVentanaEventos(TForm1& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaEventos"));
    setWindowTitle(QString::fromUtf8(kTituloEventos));
    setAccessibleName(QString::fromUtf8(kTituloEventos));
}

}  // namespace piramide
