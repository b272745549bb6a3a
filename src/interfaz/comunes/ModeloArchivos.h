// TModeloArchivos: the file dialog's columns in Spanish, whatever the desktop's language: sizes
// and dates in Spanish form, "Carpeta" and "Archivo" as types, Spanish headings.
#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

namespace piramide {

class TModeloArchivos final : public QIdentityProxyModel {
    Q_OBJECT

  public:
    explicit TModeloArchivos(QObject* padre = nullptr);

    // Over a QFileSystemModel (the one the dialog sets): columns name, size, type, date.
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  private:
    QLocale castellano_;
};

}  // namespace piramide
