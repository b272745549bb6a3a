/*
 * Loads Qt's Spanish catalogue into a translator that passes each answer through
 * conPalabraArchivo, so the word changes on lookup and the catalogue itself stays untouched.
 */
#include "interfaz/comunes/Traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace piramide {

namespace {

// Qt's Spanish texts, with the program's word for a file.
class TTraduccionQt final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int n) const override {
        // A null answer (a text the catalogue lacks) has no match and stays null, so Qt goes on
        // looking elsewhere.
        return conPalabraArchivo(QTranslator::translate(contexto, texto, desambiguacion, n));
    }
};

}  // namespace

QString conPalabraArchivo(QString texto) {
    static const QRegularExpression palabraAjena(QStringLiteral("\\b([Ff])ichero(s?)\\b"));
    QRegularExpressionMatch m;
    qsizetype desde = 0;
    while ((m = palabraAjena.match(texto, desde)).hasMatch()) {
        const QString archivo = (m.captured(1) == QLatin1String("F") ? QStringLiteral("Archivo")
                                                                     : QStringLiteral("archivo")) +
                                m.captured(2);
        texto.replace(m.capturedStart(), m.capturedLength(), archivo);
        // The search resumes after the new word: "Ficheros" at 0 becomes "Archivos" and the next
        // search starts at 8.
        desde = m.capturedStart() + archivo.size();
    }
    return texto;
}

bool cargarTraduccionesQt(QCoreApplication& aplicacion) {
    auto* traduccion = new TTraduccionQt(&aplicacion);
    if (!traduccion->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application, as parent, would otherwise keep the failed translator until it ends.
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}

}  // namespace piramide
