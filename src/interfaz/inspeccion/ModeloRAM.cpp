/*
 * Presents the main memory's page frames as a table with a single set, so a frame's number is also
 * its line and its row, and the set parameters go unused. Cells and sentences come from the
 * simulator's RAM on each call. palabras() turns a page into its range of words for the cells, the
 * page texts and ubicar(), which follows an address to its page and then to the frame holding it.
 */
#include "interfaz/inspeccion/ModeloRAM.h"

#include "modelo/Memorias.h"

namespace piramide {

namespace {

// Column positions, in the same order as the titles in encabezados().
enum Columna { kMarco, kPagina, kPalabras, kDireccion, kModificada, kEdad };

}  // namespace

TModeloRAM::TModeloRAM(const TSesion& sesion, QObject* padre)
    : TModeloContenido(sesion, Nivel::RAM, padre) {}

TModeloContenido::TGeometria TModeloRAM::leerGeometria() const {
    TGeometria g;
    g.conjuntos = 1;
    g.lineasPorConjunto = simulador().ram().cantPaginas();
    // Frames fill in order from 0 and never empty.
    g.ocupadasAlPrincipio = true;
    return g;
}

std::optional<TBloque> TModeloRAM::contenidoActual(int32_t, int32_t linea) const {
    return simulador().ram().Marco(linea);
}

int32_t TModeloRAM::ocupadasAhora() const { return simulador().ram().marcosOcupados(); }

QStringList TModeloRAM::encabezados() const {
    return {QStringLiteral("Marco"),     QStringLiteral("Página"),     QStringLiteral("Palabras"),
            QStringLiteral("Dirección"), QStringLiteral("Modificada"), QStringLiteral("Edad")};
}

QString TModeloRAM::palabras(int32_t pagina) const {
    const int64_t tam = simulador().ram().tamBloqueVirtual();
    // First word and count: page 3 with pages of 1024 words starts at 3072. As tam is 64 bits
    // wide, so is the product, and a high page number doesn't overflow.
    return textoIntervalo(pagina * tam, tam);
}

QString TModeloRAM::textoCelda(int columna, int32_t, int32_t linea,
                               const std::optional<TBloque>& pagina) const {
    // The frame number is shown even when the frame is empty; the other columns need a page and
    // stay blank without one.
    if (columna == kMarco) return QString::number(linea);
    if (!pagina) return {};
    switch (columna) {
        case kPagina:
            return QString::number(pagina->etiqueta);
        case kPalabras:
            return palabras(pagina->etiqueta);
        case kDireccion:
            return QString::number(pagina->direccion);
        case kModificada:
            return textoSiNo(pagina->modificado != 0);
        case kEdad:
            return QString::number(pagina->edad);
        default:
            return {};
    }
}

QString TModeloRAM::nombreEntrada(int32_t, int32_t linea) const {
    return QStringLiteral("Marco %1").arg(linea);
}

// The calls to arg() follow the order of the markers, each filling the lowest one left.
QString TModeloRAM::textoBloque(const TBloque& pagina) const {
    return QStringLiteral("página %1, palabras %2, dirección %3, modificada: %4")
        .arg(pagina.etiqueta)
        .arg(palabras(pagina.etiqueta))
        .arg(pagina.direccion)
        .arg(textoSiNo(pagina.modificado != 0).toLower());
}

QString TModeloRAM::nombreOcupadas() const { return QStringLiteral("Marcos ocupados"); }

// A page may sit in any frame, so its place can't be computed from the address and MarcoDePagina()
// has to find it. A negative frame means the page isn't in memory, and it is passed on as the
// entry, so no row is pointed at.
TUbicacionDireccion TModeloRAM::ubicar(int32_t direccion) const {
    const TRAM& ram = simulador().ram();
    const int32_t pagina = ram.NumeroPagina(direccion);
    const int32_t marco = ram.MarcoDePagina(pagina);
    TUbicacionDireccion u;
    u.entrada = marco;
    u.texto = QStringLiteral("página %1 (palabras %2): ").arg(pagina).arg(palabras(pagina));
    u.texto += marco >= 0 ? QStringLiteral("está en el marco %1").arg(marco)
                          : QStringLiteral("no está en memoria");
    return u;
}

}  // namespace piramide
