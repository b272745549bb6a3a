/*
 * Holds a sweep's rows and presents them as a flat table, for the view and as CSV. reiniciar lays
 * out one pending row per point, poner fills a row in when its outcome arrives, and cerrar marks
 * what is still pending as not run. titulo and texto both turn a column number into a field, a
 * measure or the state by the same arithmetic, so a change to the column layout has to be made in
 * both and in the constants they share.
 */
#include "interfaz/experimentos/ModeloBarrido.h"

#include "barrido/EjecucionBarrido.h"
#include "interfaz/comunes/Porcentaje.h"
#include "interfaz/comunes/Textos.h"
#include "modelo/TextoNumero.h"
#include "sesion/Csv.h"
#include "sesion/TextoMedida.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

// After the fields and the mean access time: two columns per level, then three per cache.
constexpr int kPorNivel = 2;
constexpr int kPorCache = 3;
// The 1 is the mean access time. The field columns and the state column are not counted here;
// columnCount adds them.
constexpr int kColumnasMedidas =
    1 + kPorNivel * static_cast<int>(kCantNiveles) + kPorCache * static_cast<int>(kCantCaches);

// Same order as the array causas in texto: a column's caption and its number are picked with the
// same remainder.
constexpr const char* kCausas[kPorCache] = {"Obligatorios", "Capacidad", "Conflicto"};

QString nombreNivel(int i) { return QString::fromUtf8(kNivelesVisibles[i].nombre); }

}  // namespace

TModeloBarrido::TModeloBarrido(QObject* padre) : QAbstractTableModel(padre) {}

// Rows, captions and separator change inside one reset, because the number of captions also sets
// the number of columns.
void TModeloBarrido::reiniciar(const std::vector<TPuntoBarrido>& puntos,
                               const QStringList& titulosCampos, char separador) {
    beginResetModel();
    filas_.clear();
    for (const TPuntoBarrido& punto : puntos) filas_.push_back({punto.campos, {}, {}, {}});
    titulosCampos_ = titulosCampos;
    separador_ = separador;
    endResetModel();
}

void TModeloBarrido::poner(size_t indice, const TResultadoPunto& resultado) {
    // An index beyond the rows is ignored.
    if (indice >= filas_.size()) return;
    TFilaBarrido& fila = filas_[indice];
    if (resultado.corrido) {
        fila.estado = EstadoPunto::Corrido;
        fila.medidas = resultado.medidas;
    } else if (!resultado.errores.empty()) {
        fila.estado = EstadoPunto::Rechazado;
        fila.errores = resultado.errores;
    } else {
        // Neither run nor refused: the row stays pending, and no change is announced, until cerrar
        // turns it into not run.
        return;
    }
    const int i = static_cast<int>(indice);
    // The whole row is announced, since the measures and the state change together.
    emit dataChanged(index(i, 0), index(i, columnCount() - 1), {Qt::DisplayRole});
}

void TModeloBarrido::cerrar() {
    for (TFilaBarrido& fila : filas_) {
        if (fila.estado == EstadoPunto::Pendiente) fila.estado = EstadoPunto::NoCorrido;
    }
    // With no rows, rowCount() - 1 would be -1 and the range would have no valid corner.
    if (!filas_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString textoEstado(const TFilaBarrido& fila) {
    switch (fila.estado) {
        case EstadoPunto::Pendiente:
            return QStringLiteral("Pendiente");
        case EstadoPunto::Corrido:
            return QStringLiteral("Corrido");
        case EstadoPunto::NoCorrido:
            return QStringLiteral("No corrido");
        case EstadoPunto::Rechazado:
            break;
    }
    return QStringLiteral("Rechazado: ") + listaQt(fila.errores).join(QStringLiteral("; "));
}

// After the fields, medida is -1 for the mean time and counts from 0 for the rest. With two
// fields, column 2 is the mean time, column 3 the hit rate of the first visible level, column 4
// its misses, and column 5 the hit rate of the second.
QString TModeloBarrido::titulo(int columna) const {
    if (columna < columnaTiempoMedio()) return titulosCampos_[columna];
    if (columna == columnaEstado()) return QStringLiteral("Estado");
    int medida = columna - columnaTiempoMedio() - 1;
    if (medida < 0) return QStringLiteral("Tiempo medio de acceso");
    if (medida < kPorNivel * static_cast<int>(kCantNiveles)) {
        const QString nivel = nombreNivel(medida / kPorNivel);
        return (medida % kPorNivel == 0 ? QStringLiteral("Tasa de aciertos ")
                                        : QStringLiteral("Fallos ")) +
               nivel;
    }
    // Counted again from the first cause column: 4 gives 4 % 3 = 1, "Capacidad", and 4 / 3 = 1,
    // the second visible level. This needs the caches to come first in kNivelesVisibles.
    medida -= kPorNivel * static_cast<int>(kCantNiveles);
    return QString::fromUtf8(kCausas[medida % kPorCache]) + QLatin1Char(' ') +
           nombreNivel(medida / kPorCache);
}

QString TModeloBarrido::texto(const TFilaBarrido& fila, int columna, char separador,
                              bool paraArchivo) const {
    if (columna < columnaTiempoMedio()) return aQt(fila.campos[columna].second);
    if (columna == columnaEstado()) return textoEstado(fila);
    // The fields and the state are answered above for every row; the measures stay blank until the
    // point has run.
    if (fila.estado != EstadoPunto::Corrido) return {};
    const TMedidasPunto& m = fila.medidas;
    int medida = columna - columnaTiempoMedio() - 1;
    if (medida < 0) {
        // The window's table is read; the CSV ('.') keeps every digit.
        return aQt(paraArchivo ? textoReal(m.tiempoMedio, separador)
                                                   : textoMedida(m.tiempoMedio, separador));
    }
    if (medida < kPorNivel * static_cast<int>(kCantNiveles)) {
        // medida counts levels in display order, and kNivelesVisibles translates that into the
        // index m.niveles is stored by.
        const TMedidasNivel& n =
            m.niveles[static_cast<size_t>(kNivelesVisibles[medida / kPorNivel].nivel)];
        if (medida % kPorNivel == 0)
            return textoPorcentaje(static_cast<double>(n.aciertos), static_cast<double>(n.accesos),
                                   separador);
        return QString::number(n.fallos);
    }
    medida -= kPorNivel * static_cast<int>(kCantNiveles);
    const TMedidasNivel& n =
        m.niveles[static_cast<size_t>(kNivelesVisibles[medida / kPorCache].nivel)];
    // Without a classification of the misses the cell is blank, which keeps it apart from a count
    // of 0.
    if (!n.causas) return {};
    const int64_t causas[kPorCache] = {n.causas->obligatorios, n.causas->capacidad,
                                       n.causas->conflicto};
    return QString::number(causas[medida % kPorCache]);
}

// Header and rows go through the same lambda over columnCount(), so they have the same number of
// cells. The point is passed explicitly, whatever separador_ the window shows.
std::string TModeloBarrido::textoCsv() const {
    std::string csv;
    const auto fila = [&](const auto& celda) {
        std::vector<std::string> campos;
        for (int c = 0; c < columnCount(); ++c) campos.push_back(deQt(celda(c)));
        agregarFilaCsv(csv, campos);
    };
    fila([&](int c) { return titulo(c); });
    for (const TFilaBarrido& f : filas_) fila([&](int c) { return texto(f, c, '.', true); });
    return csv;
}

int TModeloBarrido::rowCount(const QModelIndex& padre) const {
    // A table has no rows under its cells, so a valid parent gets 0; columnCount does the same.
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int TModeloBarrido::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : columnaTiempoMedio() + kColumnasMedidas + 1;
}

QVariant TModeloBarrido::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    const TFilaBarrido& fila = filas_[static_cast<size_t>(indice.row())];
    if (rol == Qt::DisplayRole) return texto(fila, indice.column(), separador_);
    // The state column repeats its text as a tooltip, because a refusal with several messages can
    // be wider than the cell.
    if (rol == Qt::ToolTipRole && indice.column() == columnaEstado()) return textoEstado(fila);
    if (rol == Qt::TextAlignmentRole && indice.column() != columnaEstado())
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloBarrido::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // No vertical captions: the rows get an empty header.
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnCount()) return {};
    if (rol == Qt::DisplayRole) return titulo(seccion);
    return {};
}

}  // namespace piramide
