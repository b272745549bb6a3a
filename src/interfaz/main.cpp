// piramide: the desktop program. One main window; closing it ends the program.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <iostream>
#include <string_view>

#include "archivos/Temporales.h"
#include "interfaz/comunes/Accesibilidad.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/Interfaz.h"
#include "interfaz/comunes/Traduccion.h"
#include "piramide/Instalacion.h"

int main(int argc, char* argv[]) {
    // Answered before any window exists, so it works where there is no display.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::cout << "piramide " << piramide::kVersionPiramide << '\n';
            return 0;
        }
    }
    // A save cut short by a signal leaves no temporary file behind.
    piramide::limpiarTemporalesAlTerminar();
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("piramide"));
    // The settings (the recent configuration files) live in ~/.config/piramide/.
    QApplication::setOrganizationName(QStringLiteral("piramide"));
    // No display name: Qt would append it to every title, the main window's too, whose title
    // already starts with the product's name.
    // Lets the desktop match the window to its installed entry (and its icon).
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("piramide"), QIcon(QStringLiteral(":/iconos/piramide.svg"))));
    QApplication::setDesktopFileName(
        QString::fromUtf8(piramide::kIdAplicacion.data(), piramide::kIdAplicacion.size()));
    piramide::cargarTraduccionesQt(aplicacion);
    piramide::instalarAccesibilidad();

    piramide::TDialogosQt dialogos;
    piramide::TForm1 ventana(dialogos);
    ventana.show();
    // The files named on the command line (a double-click on one in a file manager), in order.
    const QStringList argumentos = QApplication::arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i) ventana.abrir(argumentos[i]);
    return QApplication::exec();
}
