#include "interfaz/comunes/FuentesSvg.h"

#include <QRegularExpression>
#include <QString>

#include "sesion/FigurasDiagrama.h"

namespace piramide {

namespace {

// Faces that every browser has or stands in for, after the program's own.
constexpr const char* kCarasNavegador[] = {"Arial", "Helvetica", "Verdana"};

// A face in a font-family list: quoted when it is more than one word.
std::string cara(const std::string& nombre) {
    return nombre.find(' ') == std::string::npos ? nombre : "'" + nombre + "'";
}

}  // namespace

std::string familiasSvg(const std::string& nombre) {
    std::string familias = cara(nombre);
    const auto agregar = [&familias](const std::string& otra) {
        if (familias.find(cara(otra)) == std::string::npos) familias += ", " + cara(otra);
    };
    for (const std::string& sustituta : carasSustitutas()) agregar(sustituta);
    for (const char* comun : kCarasNavegador) agregar(comun);
    return familias + ", sans-serif";
}

QByteArray conFamiliasComunes(const QByteArray& svg) {
    static const QRegularExpression atributo(QStringLiteral("font-family=\"([^\",']+)\""));
    const QString texto = QString::fromUtf8(svg);
    QString salida;
    qsizetype desde = 0;
    for (auto m = atributo.globalMatch(texto); m.hasNext();) {
        const QRegularExpressionMatch hallado = m.next();
        salida += texto.mid(desde, hallado.capturedStart() - desde);
        salida += QStringLiteral("font-family=\"%1\"")
                      .arg(QString::fromStdString(familiasSvg(hallado.captured(1).toStdString())));
        desde = hallado.capturedEnd();
    }
    salida += texto.mid(desde);
    return salida.toUtf8();
}

}  // namespace piramide
