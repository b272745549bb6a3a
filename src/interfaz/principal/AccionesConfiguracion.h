// TAccionesConfiguracion: the main window's configuration files, as menu items: "Abrir
// configuración…", "Guardar configuración…", the recent files and the examples that ship with the
// program. Opening one fills the pages and applies it, or changes nothing and shows why.
#pragma once

#include <QObject>
#include <QString>

#include "interfaz/principal/Recientes.h"

class QMenu;

namespace piramide {

class TForm1;
struct TArchivoConfiguracion;

class TAccionesConfiguracion final : public QObject {
    Q_OBJECT

  public:
    // Adds its items to menu; the main window owns both and outlives them.
    TAccionesConfiguracion(TForm1& principal, QMenu& menu);

    void abrir();
    void guardar();
    // Opens exactly that file, as a choice of the recent list does.
    bool abrirArchivo(const QString& ruta);
    // The example of that name (configuracion/Ejemplos.h); its description is shown once it is
    // applied.
    bool abrirEjemplo(const QString& nombre);

  private:
    bool aplicar(const TArchivoConfiguracion& archivo);
    void rehacerRecientes();

    TForm1& principal_;
    QMenu* recientes_;
    TRecientes lista_;
};

}  // namespace piramide
