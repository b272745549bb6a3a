// How long a long job (a run, a sweep) has gone on and how long it may still take, as its tabs
// write it under their progress bars.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace piramide {

// Milliseconds as seconds with one decimal, "3.2".
inline QString segundos(qint64 ms) {
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', 1);
}

// What is left at the pace so far: ms spent on hechos of total. hechos above zero.
inline qint64 restanteEstimado(qint64 ms, int64_t hechos, int64_t total) {
    return static_cast<qint64>(static_cast<double>(ms) * static_cast<double>(total - hechos) /
                               static_cast<double>(hechos));
}

}  // namespace piramide
