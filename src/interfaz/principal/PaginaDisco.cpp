/*
 * Lays out the disk page as a single grid, with numeric fields above the bus list; reading and
 * showing their texts is left to the base class.
 */
#include "interfaz/principal/PaginaDisco.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

TPaginaDisco::TPaginaDisco(QWidget* padre)
    : TPaginaConfiguracion(QStringLiteral("PDisco"), QStringLiteral("Disco"), padre) {
    auto* grilla = new QGridLayout;
    contenido()->addLayout(grilla);
    int fila = 0;
    for (const char* nombre :
         {"EDiscoTamSector", "EDiscoSectores", "EDiscoPistas", "EDiscoCaras", "EDiscoRPM"})
        campoNumerico(grilla, fila++, campoDe(nombre));
    // After the five numeric fields fila is 5, the next free row.
    campoLista(grilla, fila, campoDe("CDiscoBus"));
    grilla->setColumnStretch(2, 1);
}

}  // namespace piramide
