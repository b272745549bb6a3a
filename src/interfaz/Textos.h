// The libraries speak UTF-8 std::string; the widgets speak QString.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

inline QString aQt(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

inline std::string deQt(const QString& texto) { return texto.toStdString(); }

template <typename Texto>
QStringList listaQt(const std::vector<Texto>& textos) {
    QStringList lista;
    for (const auto& t : textos) lista << aQt(t);
    return lista;
}

}  // namespace piramide
