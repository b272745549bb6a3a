/*
 * Builds the main memory page and keeps its bus width list in step with two things: the memory
 * type, which enables or disables the list, and the cache block size, which decides the widths it
 * offers. The fields start from the values of a default TConfiguracion. The rules rely on the
 * order of the catalogue's lists, since they pick entries by position.
 */
#include "interfaz/PaginaRAM.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <limits>

#include "interfaz/Campos.h"
#include "interfaz/Textos.h"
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

    // Connected once the fields hold their first values, so filling them does not run the slot;
    // estadoInicial then sets the bus list's state.
    connect(tipo_, &QComboBox::currentTextChanged, this, &TPaginaRAM::CRAMTipoChange);
    estadoInicial();
}

void TPaginaRAM::estadoInicial() { habilitar(bus_, false); }

// The list is enabled for the second catalogue type alone; its selection stays as it was while
// disabled.
void TPaginaRAM::CRAMTipoChange(const QString& tipo) {
    habilitar(bus_, tipo == aQt(opcionesTipoRAM().at(1)));
}

void TPaginaRAM::aplicarReglaBus(const QString& tamBloque) {
    // An empty box, as while a number is being retyped, leaves the offered widths alone.
    if (tamBloque.isEmpty()) return;
    bool convertido = false;
    const qlonglong leido = tamBloque.toLongLong(&convertido);
    // Only digits get into the box, so a failed conversion is a number too long to hold.
    const qlonglong n = convertido ? leido : std::numeric_limits<qlonglong>::max();

    QStringList items = listaQt(opcionesBusRAM());
    // With 3 words the third width is dropped and two remain; with 4 all are offered. A selected
    // third width moves to the first before the list is rebuilt, so that the text restored below
    // is still in it.
    if (n <= 3) {
        if (bus_->currentText() == items.at(2)) mostrarEnLista(bus_, items.at(0));
        items.removeLast();
    }
    QStringList actuales;
    for (int i = 0; i < bus_->count(); ++i) actuales << bus_->itemText(i);
    // An unchanged list is not rebuilt, so going from 8 to 16 words does not touch the box.
    if (actuales == items) return;

    const QString mostrado = bus_->currentText();
    bus_->clear();
    bus_->addItems(items);
    mostrarEnLista(bus_, mostrado);
}

}  // namespace piramide
