#include "interfaz/inspeccion/ModeloEventos.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <climits>

#include "interfaz/comunes/NombresNiveles.h"

namespace piramide {

namespace {

// The current step's row: a pale amber that the selection colour still stands out from.
constexpr QRgb kFondoPaso = 0xffffe08a;

const char* const kTitulos[TModeloEventos::kCantColumnas] = {
    "Inicio", "Ciclos", "Solicitante", "Nivel", "Operación", "Descripción", "Causa",
};

const char* const kAyudas[TModeloEventos::kCantColumnas] = {
    "Ciclo en que empieza el evento, contando desde 1",
    "Ciclos que dura el evento",
    "Quién envió el pedido al nivel que trabaja",
    "Nivel que trabaja",
    "Lectura o escritura",
    "Lo que muestra el cuadro de descripción durante el evento",
    "Por qué falló el pedido en ese nivel: obligatorio, de capacidad o de conflicto, y quién "
    "desalojó el bloque",
};

}  // namespace

TModeloEventos::TModeloEventos(QObject* padre) : QAbstractTableModel(padre) {}

void TModeloEventos::mostrar(std::shared_ptr<const TLineaTiempo> linea,
                             const std::vector<TCausaFallo>& causas) {
    beginResetModel();
    linea_ = std::move(linea);
    causas_.clear();
    if (linea_ != nullptr) {
        for (const TEventoCausa& e : eventosDeCausas(*linea_, causas)) {
            causas_.emplace_back(e.evento, QString::fromStdString(textoCausa(causas[e.causa])));
        }
    }
    resaltado_ = -1;
    eventoGuardado_ = -1;
    guardado_.reset();
    endResetModel();
}

void TModeloEventos::resaltar(int64_t evento) {
    if (evento < 0 || evento >= rowCount()) evento = -1;
    if (evento == resaltado_) return;
    const int64_t anterior = resaltado_;
    resaltado_ = evento;
    filaCambiada(anterior);
    filaCambiada(resaltado_);
}

void TModeloEventos::filaCambiada(int64_t evento) {
    if (evento < 0) return;
    const int fila = static_cast<int>(evento);
    emit dataChanged(index(fila, 0), index(fila, kCantColumnas - 1),
                     {Qt::BackgroundRole, Qt::FontRole});
}

int TModeloEventos::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || linea_ == nullptr) return 0;
    // Views count rows in int; a request has far fewer events than that.
    return static_cast<int>(std::min<int64_t>(linea_->cantidad(), INT_MAX));
}

int TModeloEventos::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : kCantColumnas;
}

QString TModeloEventos::causa(int64_t evento) const {
    const auto it = std::lower_bound(
        causas_.begin(), causas_.end(), evento,
        [](const std::pair<int64_t, QString>& c, int64_t e) { return c.first < e; });
    return it != causas_.end() && it->first == evento ? it->second : QString();
}

const TDescriptor& TModeloEventos::descriptor(int64_t evento) const {
    if (evento != eventoGuardado_ || !guardado_) {
        guardado_.emplace(linea_->evento(evento));
        eventoGuardado_ = evento;
    }
    return *guardado_;
}

QVariant TModeloEventos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || linea_ == nullptr || indice.row() >= rowCount()) return {};
    const int64_t evento = indice.row();
    const auto columna = static_cast<Columna>(indice.column());
    switch (rol) {
        case Qt::DisplayRole:
            switch (columna) {
                case Inicio:
                    return QString::number(linea_->ciclosAntes(evento) + 1);
                case Ciclos:
                    return QString::number(descriptor(evento).ciclos);
                case Solicitante:
                    return nombreVisible(descriptor(evento).solicitante);
                case Nivel:
                    return nombreVisible(descriptor(evento).nivel);
                case Operacion:
                    return QString::fromStdString(descriptor(evento).operacion);
                case Descripcion:
                    return QString::fromStdString(descriptor(evento).descripcion);
                case Causa:
                    return causa(evento);
                default:
                    return {};
            }
        case Qt::ToolTipRole:
            // A long text is cut in its cell; the whole text on hovering.
            if (columna == Descripcion)
                return QString::fromStdString(descriptor(evento).descripcion);
            if (columna == Causa) {
                const QString texto = causa(evento);
                if (!texto.isEmpty()) return texto;
            }
            return {};
        case Qt::TextAlignmentRole:
            if (columna == Inicio || columna == Ciclos)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::BackgroundRole:
            if (evento == resaltado_) return QColor(kFondoPaso);
            return {};
        case Qt::ForegroundRole:
            // Dark on the amber whatever the palette.
            if (evento == resaltado_) return QColor(Qt::black);
            return {};
        case Qt::FontRole:
            if (evento == resaltado_) {
                QFont negrita;
                negrita.setBold(true);
                return negrita;
            }
            return {};
        default:
            return {};
    }
}

QVariant TModeloEventos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= kCantColumnas) return {};
    if (rol == Qt::DisplayRole) return QString::fromUtf8(kTitulos[seccion]);
    if (rol == Qt::ToolTipRole) return QString::fromUtf8(kAyudas[seccion]);
    return {};
}

}  // namespace piramide
