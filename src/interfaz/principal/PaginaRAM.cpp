/*
 * Lays out the main memory settings and keeps the bus list in step with them. A change of type
 * rereads the page and asks the rules whether the list is enabled, while ofrecerBuses takes the
 * caller's record and replaces the widths on offer.
 */
#include "interfaz/principal/PaginaRAM.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "configuracion/ReglasPaginas.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

TPaginaRAM::TPaginaRAM(QWidget* padre)
    : TPaginaConfiguracion(QStringLiteral("PRAM"), QStringLiteral("RAM"), padre) {
    auto* grilla = new QGridLayout;
    contenido()->addLayout(grilla);
    tipo_ = campoLista(grilla, 0, campoDe("CRAMTipo"));
    bus_ = campoLista(grilla, 1, campoDe("CRAMBus"));
    int fila = 2;
    for (const char* nombre : {"ERAMTamanio", "ERAMTamVirtual", "ERAMCD", "ERAMCL", "ERAMCE"})
        campoNumerico(grilla, fila++, campoDe(nombre));
    grilla->setColumnStretch(2, 1);

    connect(tipo_, &QComboBox::currentTextChanged, this, &TPaginaRAM::CRAMTipoChange);
    estadoInicial();
}

void TPaginaRAM::estadoInicial() { CRAMTipoChange(); }

void TPaginaRAM::CRAMTipoChange() {
    TConfiguracion c;
    escribir(c);
    habilitar(bus_, estadoControl(c, "CRAMBus").habilitado);
}

void TPaginaRAM::ofrecerBuses(const TConfiguracion& configuracion) {
    const auto permitidos = estadoControl(configuracion, "CRAMBus").opciones;
    if (!permitidos) return;
    const QString mostrado = aQt(configuracion["CRAMBus"]);
    // Shown first, among the items still there, so that replacing them keeps it.
    mostrarEnLista(bus_, mostrado);
    const QStringList items = listaQt(*permitidos);
    QStringList actuales;
    for (int i = 0; i < bus_->count(); ++i) actuales << bus_->itemText(i);
    // An unchanged list is left alone, so that it is not emptied and refilled, with the signals
    // that brings, for nothing.
    if (actuales == items) return;
    bus_->clear();
    bus_->addItems(items);
    // Clearing lost the selection and adding items selects the first one, so the record's width
    // has to be shown again.
    mostrarEnLista(bus_, mostrado);
}

}  // namespace piramide
