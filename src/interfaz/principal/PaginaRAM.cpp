#include "interfaz/principal/PaginaRAM.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "configuracion/ReglasPaginas.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"
#include "modelo/Catalogo.h"

namespace piramide {

TPaginaRAM::TPaginaRAM(QWidget* padre)
    : TPaginaConfiguracion(QStringLiteral("PRAM"), QStringLiteral("RAM"), padre) {
    const TConfiguracion inicial;
    const auto texto = [&inicial](const char* campo) { return aQt(inicial[campo]); };
    const QString palabras = QStringLiteral("(Palabras)");

    auto* grilla = new QGridLayout;
    contenido()->addLayout(grilla);
    tipo_ = campoLista(grilla, 0, QStringLiteral("CRAMTipo"), QStringLiteral("Tipo"),
                       listaQt(opcionesTipoRAM()), texto("CRAMTipo"));
    bus_ = campoLista(grilla, 1, QStringLiteral("CRAMBus"), QStringLiteral("Ancho de bus"),
                      listaQt(opcionesBusRAM()), texto("CRAMBus"));
    campoNumerico(grilla, 2, QStringLiteral("ERAMTamanio"), QStringLiteral("Tamaño"),
                  texto("ERAMTamanio"), palabras);
    campoNumerico(grilla, 3, QStringLiteral("ERAMTamVirtual"),
                  QStringLiteral("Tamaño de bloque virtual"), texto("ERAMTamVirtual"), palabras);
    campoNumerico(grilla, 4, QStringLiteral("ERAMCD"), QStringLiteral("Ciclos de dirección"),
                  texto("ERAMCD"));
    campoNumerico(grilla, 5, QStringLiteral("ERAMCL"), QStringLiteral("Ciclos de lectura de datos"),
                  texto("ERAMCL"));
    campoNumerico(grilla, 6, QStringLiteral("ERAMCE"), QStringLiteral("Ciclos de envío de datos"),
                  texto("ERAMCE"));
    grilla->setColumnStretch(2, 1);

    connect(tipo_, &QComboBox::currentTextChanged, this, &TPaginaRAM::CRAMTipoChange);
    estadoInicial();
}

void TPaginaRAM::estadoInicial() { habilitar(bus_, false); }

void TPaginaRAM::CRAMTipoChange(const QString& tipo) { habilitar(bus_, usaBusRAM(deQt(tipo))); }

void TPaginaRAM::ofrecerBuses(const std::vector<std::string_view>& permitidos,
                              const QString& mostrado) {
    // Shown first, among the items still there, so that replacing them keeps it.
    mostrarEnLista(bus_, mostrado);
    const QStringList items = listaQt(permitidos);
    QStringList actuales;
    for (int i = 0; i < bus_->count(); ++i) actuales << bus_->itemText(i);
    if (actuales == items) return;
    bus_->clear();
    bus_->addItems(items);
    mostrarEnLista(bus_, mostrado);
}

}  // namespace piramide
