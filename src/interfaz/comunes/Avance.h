// How long a long job (a run, a sweep) has gone on and how long it may still take, as its tabs
// write it under their progress bars (the session layer's texts).
#pragma once

#include <QString>
#include <QtGlobal>

#include "sesion/VistaCorrida.h"

namespace piramide {

// Milliseconds as seconds with one decimal, "3.2".
inline QString segundos(qint64 ms) { return QString::fromStdString(textoSegundos(ms)); }

}  // namespace piramide
