/*
 * Fills a menu with actions that load, save and reopen configuration files, plus one action for
 * each built-in example that can be read. A file picked in the dialog or the recent list goes
 * through abrirArchivo, an example through abrirEjemplo, and both end in aplicar, which hands the
 * values to the main window. The answer of aplicar decides whether a file enters the recent list.
 * The recent submenu only mirrors lista_, so a change to lista_ has to be followed by
 * rehacerRecientes.
 */
#include "interfaz/principal/AccionesConfiguracion.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <variant>

#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/Ejemplos.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/Interfaz.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

QAction* agregar(QMenu& menu, const char* objeto, const QString& texto) {
    QAction* accion = menu.addAction(texto);
    accion->setObjectName(QString::fromUtf8(objeto));
    return accion;
}

}  // namespace

// Parented to the menu, so Qt destroys this object with it and drops the connections made with
// this as their context.
TAccionesConfiguracion::TAccionesConfiguracion(TForm1& principal, QMenu& menu)
    : QObject(&menu), principal_(principal), lista_(QStringLiteral("configuraciones/recientes")) {
    QAction* abrir = agregar(menu, "AAbrirConfiguracion", QStringLiteral("Abrir configuración…"));
    abrir->setShortcut(QKeySequence::Open);
    connect(abrir, &QAction::triggered, this, &TAccionesConfiguracion::abrir);
    QAction* guardar =
        agregar(menu, "AGuardarConfiguracion", QStringLiteral("Guardar configuración…"));
    guardar->setShortcut(QKeySequence::Save);
    connect(guardar, &QAction::triggered, this, &TAccionesConfiguracion::guardar);
    // On the window too, so the shortcuts work with the menu closed.
    principal_.addAction(abrir);
    principal_.addAction(guardar);

    recientes_ = menu.addMenu(QStringLiteral("Configuraciones recientes"));
    recientes_->setObjectName(QStringLiteral("MenuRecientes"));
    // Needs recientes_ to be set already, since it fills that submenu without testing the pointer.
    rehacerRecientes();

    QMenu* ejemplos = menu.addMenu(QStringLiteral("Configuraciones de ejemplo"));
    ejemplos->setObjectName(QStringLiteral("MenuEjemplos"));
    for (const TEjemplo& e : ejemplosConfiguracion()) {
        const auto ejemplo = ejemploConfiguracion(e.nombre);
        // An example that yields no configuration gets no item, and the rest are still listed.
        if (!ejemplo) continue;
        QAction* accion = ejemplos->addAction(aQt(ejemplo->titulo));
        const QString nombre = aQt(e.nombre);
        accion->setObjectName(QStringLiteral("AEjemplo-") + nombre);
        accion->setToolTip(aQt(ejemplo->descripcion));
        // The lambda holds its own copy of the name because it runs long after this iteration's
        // locals are gone.
        connect(accion, &QAction::triggered, this, [this, nombre] { abrirEjemplo(nombre); });
    }
    ejemplos->setToolTipsVisible(true);
}

void TAccionesConfiguracion::abrir() {
    const auto ruta =
        principal_.dialogos().abrirArchivo(&principal_, QString::fromUtf8(kFiltroConfiguraciones));
    if (ruta) abrirArchivo(*ruta);
}

bool TAccionesConfiguracion::abrirArchivo(const QString& ruta) {
    const auto leido = cargarConfiguracion(rutaLocal(ruta));
    // The variant carries either an error text or the file's contents, and the std::get further
    // down relies on the error case having returned here.
    if (const auto* error = std::get_if<std::string>(&leido)) {
        principal_.dialogos().mensaje(&principal_, aQt(*error));
        // A recent file that can no longer be read leaves the list.
        if (!QFileInfo::exists(ruta)) {
            lista_.quitar(ruta);
            rehacerRecientes();
        }
        return false;
    }
    // A configuration the main window refuses stays out of the recent list, even though the file
    // itself was readable.
    if (!aplicar(std::get<TArchivoConfiguracion>(leido))) return false;
    lista_.agregar(ruta);
    rehacerRecientes();
    return true;
}

bool TAccionesConfiguracion::abrirEjemplo(const QString& nombre) {
    const auto ejemplo = ejemploConfiguracion(deQt(nombre));
    // The test order matters: an unknown name leaves ejemplo empty, and then it is not
    // dereferenced.
    if (!ejemplo || !aplicar(*ejemplo)) return false;
    principal_.dialogos().mensaje(&principal_,
                                  aQt(ejemplo->titulo) + "\n\n" + aQt(ejemplo->descripcion));
    return true;
}

bool TAccionesConfiguracion::aplicar(const TArchivoConfiguracion& archivo) {
    return principal_.cargarConfiguracion(archivo.configuracion, archivo.tamPalabra,
                                          archivo.frecuencia);
}

void TAccionesConfiguracion::guardar() {
    const auto ruta = principal_.dialogos().guardarArchivo(
        &principal_, QString::fromUtf8(kFiltroConfiguraciones), QStringLiteral("json"),
        QStringLiteral("configuracion.json"));
    if (!ruta) return;
    TArchivoConfiguracion archivo;
    // These values come from the pages as they read now, applied or not, while the word size and
    // the frequency come from the session.
    archivo.configuracion = principal_.configuracion();
    archivo.tamPalabra = principal_.sesion().tamPalabra();
    archivo.frecuencia = principal_.sesion().frecuencia();
    // An empty result means the file was written. On an error the recent list stays as it was.
    if (auto error = guardarConfiguracion(rutaLocal(*ruta), archivo)) {
        principal_.dialogos().mensaje(&principal_, aQt(*error));
        return;
    }
    lista_.agregar(*ruta);
    rehacerRecientes();
}

void TAccionesConfiguracion::rehacerRecientes() {
    // One of these actions may be the one being triggered: it goes once its signal is over, and
    // loses its name now so that nothing finds it meanwhile.
    for (QAction* vieja : recientes_->actions()) {
        recientes_->removeAction(vieja);
        vieja->setObjectName(QString());
        vieja->deleteLater();
    }
    const QStringList rutas = lista_.lista();
    for (int i = 0; i < rutas.size(); ++i) {
        const QString ruta = rutas[i];
        // "&1 clase.json": a digit to choose it from the keyboard, the folder in the tip.
        QAction* accion = recientes_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ruta).fileName()));
        accion->setObjectName(QStringLiteral("AReciente%1").arg(i + 1));
        accion->setToolTip(ruta);
        // abrirArchivo gets a reference to the path stored in this lambda and may rebuild the
        // submenu before it returns. The deferred deletion above keeps that path alive until then.
        connect(accion, &QAction::triggered, this, [this, ruta] { abrirArchivo(ruta); });
    }
    recientes_->setToolTipsVisible(true);
    recientes_->addSeparator();
    QAction* vaciar = recientes_->addAction(QStringLiteral("Vaciar la lista"));
    vaciar->setObjectName(QStringLiteral("AVaciarRecientes"));
    vaciar->setEnabled(!rutas.isEmpty());
    connect(vaciar, &QAction::triggered, this, [this] {
        lista_.vaciar();
        rehacerRecientes();
    });
}

}  // namespace piramide
