// What the benchmarks of the windows share: the offscreen platform unless QT_QPA_PLATFORM names
// another, with its notes about the window features it lacks kept out of the tables.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace piramide {

inline void filtrarAvisosDePlataforma(QtMsgType tipo, const QMessageLogContext& contexto,
                                      const QString& texto) {
    if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

// Before the application is made.
inline void prepararPlataforma() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(filtrarAvisosDePlataforma);
}

}  // namespace piramide
