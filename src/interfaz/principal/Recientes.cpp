/*
 * Each change reads the whole list from QSettings, edits it and writes it back. The object holds
 * only the key, so instances sharing a key share the list.
 */
#include "interfaz/principal/Recientes.h"

#include <QFileInfo>
#include <QSettings>

namespace piramide {

TRecientes::TRecientes(QString clave) : clave_(std::move(clave)) {}

QStringList TRecientes::lista() const {
    QStringList rutas = QSettings().value(clave_).toStringList();
    while (rutas.size() > kMaximo) rutas.removeLast();
    return rutas;
}

void TRecientes::agregar(const QString& ruta) {
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    QStringList rutas = lista();
    // Removed before prepending, so reopening a listed file moves it to the front instead of
    // duplicating it.
    rutas.removeAll(absoluta);
    rutas.prepend(absoluta);
    while (rutas.size() > kMaximo) rutas.removeLast();
    guardar(rutas);
}

void TRecientes::quitar(const QString& ruta) {
    QStringList rutas = lista();
    rutas.removeAll(QFileInfo(ruta).absoluteFilePath());
    guardar(rutas);
}

void TRecientes::vaciar() { guardar({}); }

void TRecientes::guardar(const QStringList& lista) { QSettings().setValue(clave_, lista); }

}  // namespace piramide
