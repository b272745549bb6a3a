// Qt's own Spanish texts for the standard buttons and dialogs ("Aceptar", "Cancelar", ...).
#pragma once

class QCoreApplication;

namespace piramide {

// Installs Qt's Spanish translations (qtbase_es from Qt's translations folder) into the
// application, which keeps them for its whole life. False when they cannot be found: the
// standard texts then stay in English and everything else works the same.
bool cargarTraduccionesQt(QCoreApplication& aplicacion);

}  // namespace piramide
