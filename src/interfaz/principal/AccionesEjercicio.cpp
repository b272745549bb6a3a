/*
 * Builds the menu items of the exercise mode and keeps the checkable one in step with the exercise
 * window. Files and examples both end in jugar, while the checkable item goes through cambiarModo.
 * Both routes reach the window through ventana, whose first call also connects the window's mode
 * signal to the item. Neither direction echoes: the window's signal updates the item with its
 * signals blocked, and cambiarModo ignores a mode that already holds.
 */
#include "interfaz/principal/AccionesEjercicio.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>
#include <variant>

#include "ejercicio/EjemplosEjercicio.h"
#include "ejercicio/Ejercicio.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/principal/Interfaz.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/ejercicios/VentanaEjercicio.h"

namespace piramide {

TAccionesEjercicio::TAccionesEjercicio(TForm1& principal, QMenu& menu)
    : QObject(&menu), principal_(principal) {
    modo_ = menu.addAction(QString::fromUtf8(kTituloEjercicio));
    modo_->setObjectName(QStringLiteral("AModoEjercicio"));
    modo_->setCheckable(true);
    modo_->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // On the window too, so the shortcut works with the menu closed.
    principal_.addAction(modo_);
    // toggled also fires when code calls setChecked, not just on a user's click, which is why
    // ventana blocks the signal when it updates the item.
    connect(modo_, &QAction::toggled, this, &TAccionesEjercicio::cambiarModo);

    QAction* abrir = menu.addAction(QStringLiteral("Abrir ejercicio…"));
    abrir->setObjectName(QStringLiteral("AAbrirEjercicio"));
    connect(abrir, &QAction::triggered, this, &TAccionesEjercicio::abrir);

    QMenu* ejemplos = menu.addMenu(QStringLiteral("Ejercicios de ejemplo"));
    ejemplos->setObjectName(QStringLiteral("MenuEjerciciosEjemplo"));
    for (const TEjemplo& e : ejemplosEjercicio()) {
        const auto ejercicio = ejemploEjercicio(e.nombre);
        if (!ejercicio) continue;
        QAction* accion = ejemplos->addAction(aQt(ejercicio->titulo));
        const QString nombre = aQt(e.nombre);
        accion->setObjectName(QStringLiteral("AEjercicio-") + nombre);
        accion->setToolTip(aQt(ejercicio->instrucciones));
        connect(accion, &QAction::triggered, this, [this, nombre] { abrirEjemplo(nombre); });
    }
    ejemplos->setToolTipsVisible(true);
}

TVentanaEjercicio& TAccionesEjercicio::ventana() {
    TVentanaEjercicio& v = principal_.ventanaEjercicio();
    // Connects once. Without the flag each call would add another connection and the item would be
    // updated several times per change.
    if (!seguida_) {
        // The item shows the mode, however it changed (closing the window ends it).
        connect(&v, &TVentanaEjercicio::activoCambiado, modo_, [this](bool activo) {
            // Without the blocker, setChecked would emit toggled and re-enter cambiarModo while
            // the window is still announcing its change.
            const QSignalBlocker sinEco(modo_);
            modo_->setChecked(activo);
        });
        seguida_ = true;
    }
    return v;
}

void TAccionesEjercicio::cambiarModo(bool activo) {
    TVentanaEjercicio& ventana = this->ventana();
    // When the window is already in the requested mode nothing happens, so an exercise under way
    // is not replaced by a free one.
    if (activo == ventana.activo()) return;
    if (activo) {
        ventana.empezarLibre();
    } else {
        ventana.terminar();
    }
}

void TAccionesEjercicio::abrir() {
    const auto ruta =
        principal_.dialogos().abrirArchivo(&principal_, QString::fromUtf8(kFiltroEjercicios));
    if (ruta) abrirArchivo(*ruta);
}

bool TAccionesEjercicio::abrirArchivo(const QString& ruta) {
    const auto leido = leerEjercicio(rutaLocal(ruta));
    if (const auto* error = std::get_if<std::string>(&leido)) {
        principal_.dialogos().mensaje(&principal_, aQt(*error));
        return false;
    }
    return jugar(std::get<TEjercicio>(leido));
}

bool TAccionesEjercicio::abrirEjemplo(const QString& nombre) {
    const auto ejercicio = ejemploEjercicio(deQt(nombre));
    // An unknown name gives an empty ejercicio, and the answer is then false without touching the
    // window.
    return ejercicio && jugar(*ejercicio);
}

bool TAccionesEjercicio::jugar(const TEjercicio& ejercicio) { return ventana().empezar(ejercicio); }

}  // namespace piramide
