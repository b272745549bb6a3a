#include "interfaz/inspeccion/ModeloEstadisticas.h"

#include "interfaz/comunes/NombresNiveles.h"
#include "interfaz/comunes/Porcentaje.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

struct TituloColumna {
    const char* titulo;
    const char* ayuda;
};

constexpr TituloColumna kColumnas[TModeloEstadisticas::kCantColumnas] = {
    {"Lecturas", "Lecturas pedidas al nivel"},
    {"Escrituras", "Escrituras pedidas al nivel"},
    {"Aciertos", "Accesos que encontraron el bloque o la página"},
    {"Fallos", "Accesos que no encontraron el bloque o la página"},
    {"Tasa de aciertos", "Aciertos sobre accesos"},
    {"Reemplazos", "Bloques o páginas desalojados"},
    {"Escrituras al inferior",
     "Bloques o páginas modificados que se escribieron en el nivel inferior"},
    {"Escrituras directas", "Escrituras pasadas tal cual al nivel inferior"},
    {"Obligatorios", "Fallos obligatorios: primera referencia al bloque"},
    {"Capacidad",
     "Fallos de capacidad: también habría fallado una cache totalmente asociativa del mismo "
     "tamaño"},
    {"Conflicto",
     "Fallos de conflicto: una cache totalmente asociativa del mismo tamaño habría acertado"},
};

}  // namespace

TModeloEstadisticas::TModeloEstadisticas(const TSesion& sesion, QObject* padre)
    : QAbstractTableModel(padre), sesion_(sesion) {}

void TModeloEstadisticas::actualizar() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kCantColumnas - 1), {Qt::DisplayRole});
}

int TModeloEstadisticas::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(kCantNiveles);
}

int TModeloEstadisticas::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : kCantColumnas;
}

QString TModeloEstadisticas::texto(Nivel nivel, Columna columna) const {
    const EstadisticasNivel& e = sesion_.simulador().estadisticas(nivel);
    const bool cache = esCache(nivel);
    switch (columna) {
        case Lecturas:
            return QString::number(e.lecturas);
        case Escrituras:
            return QString::number(e.escrituras);
        case Aciertos:
            return QString::number(e.aciertos);
        case Fallos:
            return QString::number(e.fallos);
        case TasaAciertos:
            return textoPorcentaje(static_cast<double>(e.aciertos), static_cast<double>(e.accesos),
                                   sesion_.separador());
        case Reemplazos:
            return QString::number(e.reemplazos);
        case EscriturasAlInferior:
            return QString::number(e.escriturasAlInferior);
        case EscriturasDirectas:
            return QString::number(e.escriturasDirectas);
        case Obligatorios:
            return cache ? QString::number(e.fallosObligatorios) : QString();
        case Capacidad:
            return cache ? QString::number(e.fallosCapacidad) : QString();
        case Conflicto:
            return cache ? QString::number(e.fallosConflicto) : QString();
        default:
            return {};
    }
}

QVariant TModeloEstadisticas::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= kCantColumnas)
        return {};
    if (rol == Qt::DisplayRole)
        return texto(kNivelesVisibles[indice.row()].nivel, static_cast<Columna>(indice.column()));
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloEstadisticas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion == Qt::Vertical) {
        if (rol != Qt::DisplayRole || seccion < 0 || seccion >= rowCount()) return {};
        return QString::fromUtf8(kNivelesVisibles[seccion].nombre);
    }
    if (seccion < 0 || seccion >= kCantColumnas) return {};
    if (rol == Qt::DisplayRole) return QString::fromUtf8(kColumnas[seccion].titulo);
    if (rol == Qt::ToolTipRole) return QString::fromUtf8(kColumnas[seccion].ayuda);
    return {};
}

}  // namespace piramide
