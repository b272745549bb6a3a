#include "interfaz/principal/PaginaDisco.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"
#include "modelo/Catalogo.h"

namespace piramide {

TPaginaDisco::TPaginaDisco(QWidget* padre)
    : TPaginaConfiguracion(QStringLiteral("PDisco"), QStringLiteral("Disco"), padre) {
    const TConfiguracion inicial;
    const auto texto = [&inicial](const char* campo) { return aQt(inicial[campo]); };

    auto* grilla = new QGridLayout;
    contenido()->addLayout(grilla);
    campoNumerico(grilla, 0, QStringLiteral("EDiscoTamSector"), QStringLiteral("Tamaño de sector"),
                  texto("EDiscoTamSector"), QStringLiteral("(Bytes)"));
    campoNumerico(grilla, 1, QStringLiteral("EDiscoSectores"), QStringLiteral("Sectores por pista"),
                  texto("EDiscoSectores"));
    campoNumerico(grilla, 2, QStringLiteral("EDiscoPistas"), QStringLiteral("Pistas"),
                  texto("EDiscoPistas"));
    campoNumerico(grilla, 3, QStringLiteral("EDiscoCaras"), QStringLiteral("Caras"),
                  texto("EDiscoCaras"));
    campoNumerico(grilla, 4, QStringLiteral("EDiscoRPM"), QStringLiteral("RPM"),
                  texto("EDiscoRPM"));
    campoLista(grilla, 5, QStringLiteral("CDiscoBus"), QStringLiteral("Ancho de bus con RAM"),
               listaQt(opcionesBusDisco()), texto("CDiscoBus"));
    grilla->setColumnStretch(2, 1);
}

}  // namespace piramide
