// Qt's own Spanish texts for the standard buttons and dialogs ("Aceptar", "Cancelar", ...), in
// the program's words.
#pragma once

#include <QString>

class QCoreApplication;

namespace piramide {

// Installs Qt's Spanish translations (qtbase_es from Qt's translations folder) into the
// application, which keeps them for its whole life. Where they say "fichero" the program's
// word "archivo" is shown. False when they cannot be found: the standard texts then stay in
// English and everything else works the same.
bool cargarTraduccionesQt(QCoreApplication& aplicacion);

// texto with every "fichero"/"ficheros" (any capitalisation of the first letter) said as
// "archivo"/"archivos".
QString conPalabraArchivo(QString texto);

}  // namespace piramide
