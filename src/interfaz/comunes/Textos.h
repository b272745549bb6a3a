// The libraries speak UTF-8 std::string; the widgets speak QString.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// The program's name, as the desktop shows it: the title of its message boxes.
inline constexpr const char* kNombrePrograma = "Pirámide";

inline QString aQt(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

inline std::string deQt(const QString& texto) { return texto.toStdString(); }

// A path from a dialog as the system's calls take it.
inline std::string rutaLocal(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

// Any range of texts: a vector or a span of std::string or std::string_view.
template <typename Textos>
QStringList listaQt(const Textos& textos) {
    QStringList lista;
    for (const auto& t : textos) lista << aQt(t);
    return lista;
}

}  // namespace piramide
