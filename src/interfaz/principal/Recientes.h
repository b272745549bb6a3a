// TRecientes: the configuration files opened or saved lately, newest first, kept in the user's
// settings between runs.
#pragma once

#include <QString>
#include <QStringList>

namespace piramide {

class TRecientes {
  public:
    static constexpr int kMaximo = 8;

    // clave: where in the settings the list lives.
    explicit TRecientes(QString clave);

    QStringList lista() const;
    // Puts ruta first (once), dropping the oldest beyond kMaximo.
    void agregar(const QString& ruta);
    void quitar(const QString& ruta);
    void vaciar();

  private:
    void guardar(const QStringList& lista);

    QString clave_;
};

}  // namespace piramide
