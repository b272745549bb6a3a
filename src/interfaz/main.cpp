// piramide: the desktop program. One main window; closing it ends the program.
#include <QApplication>

#include "interfaz/Accesibilidad.h"
#include "interfaz/Dialogos.h"
#include "interfaz/Interfaz.h"
#include "interfaz/Traduccion.h"

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("piramide"));
    // The settings (the recent configuration files) live in ~/.config/piramide/.
    QApplication::setOrganizationName(QStringLiteral("piramide"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pirámide"));
    piramide::cargarTraduccionesQt(aplicacion);
    piramide::instalarAccesibilidad();

    piramide::TDialogosQt dialogos;
    piramide::TForm1 ventana(dialogos);
    ventana.show();
    return QApplication::exec();
}
