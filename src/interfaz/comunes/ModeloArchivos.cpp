/*
 * Passes a file system model through unchanged except for its displayed texts, which it gives in
 * Spanish: the column headers and the size, type and date of each entry. Other roles, the names
 * and other columns go to the base class, as does all the data when the source is not a
 * QFileSystemModel.
 */
#include "interfaz/comunes/ModeloArchivos.h"

#include <QFileSystemModel>

namespace piramide {

namespace {

// The values are QFileSystemModel's own column numbers, so their order must not change.
enum Columna { kNombre = 0, kTamanio = 1, kTipo = 2, kFecha = 3 };

}  // namespace

TModeloArchivos::TModeloArchivos(QObject* padre)
    : QIdentityProxyModel(padre), castellano_(QLocale::Spanish) {}

QVariant TModeloArchivos::data(const QModelIndex& indice, int rol) const {
    const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (archivos == nullptr || rol != Qt::DisplayRole || indice.column() == kNombre)
        return QIdentityProxyModel::data(indice, rol);
    // The source model understands only its own indexes, so the proxy's is translated before any
    // question about the file.
    const QModelIndex origen = mapToSource(indice);
    const bool carpeta = archivos->isDir(origen);
    switch (indice.column()) {
        case kTamanio:
            return carpeta ? QString() : castellano_.formattedDataSize(archivos->size(origen));
        case kTipo: {
            if (carpeta) return QStringLiteral("Carpeta");
            // suffix() takes what follows the last dot: "datos.tar.gz" shows "Archivo gz".
            const QString extension = archivos->fileInfo(origen).suffix();
            return extension.isEmpty() ? QStringLiteral("Archivo")
                                       : QStringLiteral("Archivo ") + extension;
        }
        case kFecha:
            return castellano_.toString(archivos->lastModified(origen), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(indice, rol);
    }
}

QVariant TModeloArchivos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QIdentityProxyModel::headerData(seccion, orientacion, rol);
    switch (seccion) {
        case kNombre:
            return QStringLiteral("Nombre");
        case kTamanio:
            return QStringLiteral("Tamaño");
        case kTipo:
            return QStringLiteral("Tipo");
        case kFecha:
            return QStringLiteral("Fecha de modificación");
        default:
            return QIdentityProxyModel::headerData(seccion, orientacion, rol);
    }
}

}  // namespace piramide
