/*
 * Loads Qt's Spanish catalogue and installs it in the application.
 */
#include "interfaz/Traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace piramide {

bool cargarTraduccionesQt(QCoreApplication& aplicacion) {
    auto* traduccion = new QTranslator(&aplicacion);
    if (!traduccion->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application already owns the translator, so without this a failed one would stay
        // until exit.
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}

}  // namespace piramide
