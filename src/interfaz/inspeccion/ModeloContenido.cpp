#include "interfaz/inspeccion/ModeloContenido.h"

#include <QFont>
#include <algorithm>
#include <limits>

#include "sesion/Sesion.h"
#include "simulacion/CausasFallo.h"

namespace piramide {

QColor colorMarca(uint8_t marcas) {
    if ((marcas & kMarcaModificacion) != 0) return QColor::fromRgba(kColorModificacion);
    if ((marcas & kMarcaUbicacion) != 0) return QColor::fromRgba(kColorUbicacion);
    if ((marcas & kMarcaAcierto) != 0) return QColor::fromRgba(kColorAcierto);
    return QColor();
}

QString textoMarcas(uint8_t marcas) {
    QStringList partes;
    if ((marcas & kMarcaAcierto) != 0) partes << QStringLiteral("acierto");
    if ((marcas & kMarcaUbicacion) != 0) partes << QStringLiteral("ubicación");
    if ((marcas & kMarcaModificacion) != 0) partes << QStringLiteral("modificación");
    return partes.join(QStringLiteral(", "));
}

QString textoIntervalo(int64_t primera, int64_t cantidad) {
    if (cantidad <= 1) return QString::number(primera);
    return QStringLiteral("%1 – %2").arg(primera).arg(primera + cantidad - 1);
}

QString textoSiNo(bool valor) { return valor ? QStringLiteral("Sí") : QStringLiteral("No"); }

TModeloContenido::TModeloContenido(const TSesion& sesion, Nivel nivel, QObject* padre)
    : QAbstractTableModel(padre), sesion_(sesion), nivel_(nivel) {}

const TSimulador& TModeloContenido::simulador() const { return sesion_.simulador(); }

int TModeloContenido::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : cantFilas_;
}

int TModeloContenido::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : columnas_;
}

void TModeloContenido::rearmar() {
    beginResetModel();
    geometria_ = leerGeometria();
    // A level always has entries; the guard keeps the row arithmetic defined all the same.
    geometria_.lineasPorConjunto = std::max(1, geometria_.lineasPorConjunto);
    geometria_.conjuntos = std::max(0, geometria_.conjuntos);
    cantEntradas_ = static_cast<int32_t>(
        std::min<int64_t>(int64_t{geometria_.conjuntos} * geometria_.lineasPorConjunto,
                          std::numeric_limits<int>::max()));
    columnas_ = static_cast<int>(encabezados().size());
    resaltada_ = -1;
    leerPedido();
    armarFilas();
    endResetModel();
}

void TModeloContenido::actualizarPedido() {
    leerPedido();
    repintar();
}

void TModeloContenido::mostrarAnterior(bool anterior) {
    if (anterior == anterior_) return;
    anterior_ = anterior;
    repintar();
}

void TModeloContenido::repintar() {
    if (soloOcupadas_) {
        // The occupied entries may be others now.
        beginResetModel();
        armarFilas();
        endResetModel();
    } else if (cantFilas_ > 0) {
        // Every age may have changed, so every row is repainted; none is rebuilt.
        emit dataChanged(index(0, 0), index(cantFilas_ - 1, columnas_ - 1));
    }
}

void TModeloContenido::mostrarSoloOcupadas(bool solo) {
    if (solo == soloOcupadas_) return;
    beginResetModel();
    soloOcupadas_ = solo;
    armarFilas();
    endResetModel();
}

int TModeloContenido::resaltar(int32_t conjunto, int32_t linea) {
    const bool dentro = linea >= 0 && linea < geometria_.lineasPorConjunto && conjunto >= 0 &&
                        conjunto < geometria_.conjuntos;
    const int32_t nueva = dentro ? entrada(conjunto, linea) : -1;
    const int anteriorFila = filaDeEntrada(resaltada_);
    resaltada_ = nueva;
    const int fila = filaDeEntrada(nueva);
    for (const int f : {anteriorFila, fila}) {
        if (f >= 0) emit dataChanged(index(f, 0), index(f, columnas_ - 1));
    }
    return fila;
}

// The request's steps are copied: the simulator and its records go at the next assembly.
void TModeloContenido::leerPedido() {
    const TCambios& cambios = simulador().cambios().de(nivel_);
    marcas_ = TMarcasPedido(cambios);
    pedido_ = simulador().cantPedidos();
    // The causes go with the steps: a request only counted, or a new hierarchy, leaves none.
    const auto& porNivel = simulador().cambios().porNivel;
    const bool conPasos =
        std::any_of(porNivel.begin(), porNivel.end(), [](const TCambios& c) { return !c.empty(); });
    causas_.clear();
    for (const TCausaFallo& c : simulador().causas()) {
        if (conPasos && c.nivel == nivel_) causas_.push_back(c);
    }
    estadoAnterior_ = TEstadoAnterior(cambios);
    ubicadasEnVacias_ = 0;
    for (const TEntradaMarcada& e : marcas_.marcadas()) {
        const std::optional<TBloque> ahora = contenidoActual(e.conjunto, e.linea);
        if (ahora && !estadoAnterior_.antes(e.conjunto, e.linea, ahora)) ++ubicadasEnVacias_;
    }
}

int32_t TModeloContenido::ocupadasMostradas() const {
    return ocupadasAhora() - (anterior_ ? ubicadasEnVacias_ : 0);
}

void TModeloContenido::armarFilas() {
    filas_.clear();
    filasListadas_ = soloOcupadas_ && !geometria_.ocupadasAlPrincipio;
    if (!soloOcupadas_) {
        cantFilas_ = cantEntradas_;
    } else if (!filasListadas_) {
        cantFilas_ = std::clamp(ocupadasMostradas(), 0, cantEntradas_);
    } else {
        // One pass over the level, only while the filter is on.
        filas_.reserve(static_cast<size_t>(std::max(0, ocupadasAhora())));
        for (int32_t e = 0; e < cantEntradas_; ++e) {
            if (contenido(e / geometria_.lineasPorConjunto, e % geometria_.lineasPorConjunto)) {
                filas_.push_back(e);
            }
        }
        cantFilas_ = static_cast<int>(filas_.size());
    }
}

int32_t TModeloContenido::entrada(int32_t conjunto, int32_t linea) const {
    return conjunto * geometria_.lineasPorConjunto + linea;
}

int TModeloContenido::filaDeEntrada(int32_t e) const {
    if (e < 0) return -1;
    if (!filasListadas_) return e < cantFilas_ ? e : -1;
    const auto f = std::lower_bound(filas_.begin(), filas_.end(), e);
    return f != filas_.end() && *f == e ? static_cast<int>(f - filas_.begin()) : -1;
}

int32_t TModeloContenido::entradaDeFila(int fila) const {
    return filasListadas_ ? filas_[static_cast<size_t>(fila)] : fila;
}

std::optional<TBloque> TModeloContenido::contenido(int32_t conjunto, int32_t linea) const {
    std::optional<TBloque> ahora = contenidoActual(conjunto, linea);
    if (!anterior_) return ahora;
    return estadoAnterior_.antes(conjunto, linea, ahora);
}

QVariant TModeloContenido::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= cantFilas_ || indice.column() >= columnas_) {
        return {};
    }
    const int32_t e = entradaDeFila(indice.row());
    const int32_t conjunto = e / geometria_.lineasPorConjunto;
    const int32_t linea = e % geometria_.lineasPorConjunto;
    switch (rol) {
        case Qt::DisplayRole:
            return textoCelda(indice.column(), conjunto, linea, contenido(conjunto, linea));
        case Qt::BackgroundRole:
            return fondo(conjunto, linea);
        case Qt::FontRole:
            if (e == resaltada_) {
                QFont negrita;
                negrita.setBold(true);
                return negrita;
            }
            return {};
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const QString texto = descripcion(conjunto, linea);
            if (texto.isEmpty()) return {};
            return texto;
        }
        default:
            return {};
    }
}

QVariant TModeloContenido::fondo(int32_t conjunto, int32_t linea) const {
    if (entrada(conjunto, linea) == resaltada_) return QColor::fromRgba(kColorPaso);
    const uint8_t marcas = marcas_.de(conjunto, linea);
    if (marcas != kSinMarca) return colorMarca(marcas);
    if (geometria_.porConjuntos && conjunto % 2 == 1) {
        return QColor::fromRgba(kColorConjuntoAlterno);
    }
    return {};
}

// Said in words as well as in colour.
QString TModeloContenido::descripcion(int32_t conjunto, int32_t linea) const {
    QStringList partes;
    if (entrada(conjunto, linea) == resaltada_) partes << QStringLiteral("Paso actual");
    const uint8_t marcas = marcas_.de(conjunto, linea);
    if (marcas != kSinMarca) partes << QStringLiteral("Cambio del pedido: ") + textoMarcas(marcas);
    return partes.join(QStringLiteral(". "));
}

QVariant TModeloContenido::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    const QStringList titulos = encabezados();
    if (seccion < 0 || seccion >= titulos.size()) return {};
    return titulos[seccion];
}

QString TModeloContenido::textoOcupacion() const {
    return QStringLiteral("%1: %2 de %3")
        .arg(nombreOcupadas())
        .arg(ocupadasMostradas())
        .arg(cantEntradas_);
}

QString TModeloContenido::textoCambios() const {
    QStringList partes;
    for (const TEntradaMarcada& e : marcas_.marcadas()) {
        partes << nombreEntrada(e.conjunto, e.linea) + QStringLiteral(": ") + textoMarcas(e.marcas);
    }
    if (marcas_.sinUbicar()) partes << QStringLiteral("fallo de escritura sin ubicación");
    if (partes.isEmpty()) return QStringLiteral("Cambios del pedido: ninguno en este nivel");
    return QStringLiteral("Cambios del pedido: ") + partes.join(QStringLiteral("; "));
}

QString TModeloContenido::textoDesalojados() const {
    if (marcas_.desalojados().empty()) return QStringLiteral("Desalojados: ninguno");
    QStringList lineas;
    const std::vector<TBloque>& desalojados = marcas_.desalojados();
    for (size_t i = 0; i < desalojados.size(); ++i) {
        const TBloque& b = desalojados[i];
        QString linea = nombreEntrada(b.conjunto, b.linea) + QStringLiteral(": ") + textoBloque(b);
        if (i < marcas_.entraron().size()) {
            linea += QStringLiteral("; ") +
                     QString::fromStdString(textoDesalojadoPor(
                         pedido_, numeroDe(marcas_.entraron()[i]), nivel_ == Nivel::RAM));
        }
        lineas << linea;
    }
    return QStringLiteral("Desalojados:\n") + lineas.join(QLatin1Char('\n'));
}

QString TModeloContenido::textoFallos() const {
    if (!esCache(nivel_) || !simulador().anotaCausas()) return {};
    QStringList lineas;
    for (const TCausaFallo& c : causas_) lineas << QString::fromStdString(textoCausa(c));
    if (lineas.isEmpty()) return QStringLiteral("Fallos del pedido: ninguno en este nivel");
    return QStringLiteral("Fallos del pedido:\n") + lineas.join(QLatin1Char('\n'));
}

}  // namespace piramide
