// A share as the windows write it: two decimals with the session's separator, then " %".
#pragma once

#include <QString>

namespace piramide {

// parte of total as a percentage; total 0 gives an empty text (nothing to divide).
inline QString textoPorcentaje(double parte, double total, char separador) {
    if (total <= 0) return {};
    QString texto = QString::number(100.0 * parte / total, 'f', 2);
    texto.replace(QLatin1Char('.'), QLatin1Char(separador));
    return texto + QStringLiteral(" %");
}

}  // namespace piramide
