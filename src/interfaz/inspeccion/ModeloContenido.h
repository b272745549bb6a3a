// TModeloContenido: the entries of one level of the hierarchy as the rows of a table, for the
// contents window: every slot (or page frame) in order, set by set and way by way, empty ones as
// empty rows, with what the last request did to each. Rows are computed in data() from the
// level's read-only views, so a level of a million entries costs no more than one of eight; a
// request repaints the rows, and only a new hierarchy or a change of filter resets them.
//
// Each level kind (a cache, the page table) says how its entries are laid out and written.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "interfaz/inspeccion/MarcasPedido.h"
#include "modelo/Bloque.h"
#include "simulacion/EstadoAnterior.h"
#include "simulacion/Simulador.h"

namespace piramide {

class TSesion;

// Background of an entry the last request changed (the strongest change wins), of the entry of
// the stepper's current event, and of every other set in a set-associative cache.
inline constexpr QRgb kColorAcierto = 0xffc6efc6;
inline constexpr QRgb kColorUbicacion = 0xffc4dafa;
inline constexpr QRgb kColorModificacion = 0xfff8cfa0;
inline constexpr QRgb kColorPaso = 0xffffe64d;
inline constexpr QRgb kColorConjuntoAlterno = 0xffeef1f6;
QColor colorMarca(uint8_t marcas);  // invalid for kSinMarca

// The kinds of change in words, for tooltips and the window's summaries: "ubicación,
// modificación".
QString textoMarcas(uint8_t marcas);

// The run primera .. primera + cantidad - 1 (the words of a block, the ways of a set): "8 – 11",
// or "8" alone.
QString textoIntervalo(int64_t primera, int64_t cantidad);

// "Sí" or "No", as the tables write a flag.
QString textoSiNo(bool valor);

// Where an address lives in one level, as "Ir a dirección" shows it.
struct TUbicacionDireccion {
    QString texto;
    int32_t entrada = -1;  // the entry to select: where it is, or the one it would take; -1: none
};

class TModeloContenido : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The session outlives the model; its simulator is asked for afresh on every call, because an
    // assembly replaces it.
    TModeloContenido(const TSesion& sesion, Nivel nivel, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

    // A new hierarchy (or the first look at it): geometry, marks and rows anew.
    void rearmar();
    // After a processed request: its marks and the state before it; the rows repainted.
    void actualizarPedido();
    // Shows the entries as they were before the last request instead of as they are.
    void mostrarAnterior(bool anterior);
    // Shows only the entries that hold a block or page.
    void mostrarSoloOcupadas(bool solo);
    // Marks the entry of the stepper's current event (linea -1: none); its row, or -1 when it is
    // not shown.
    int resaltar(int32_t conjunto, int32_t linea);

    // Entries are numbered set by set: conjunto * lineas per set + linea.
    int32_t entrada(int32_t conjunto, int32_t linea) const;
    int filaDeEntrada(int32_t entrada) const;  // the row that shows it, or -1
    int32_t entradaDeFila(int fila) const;
    int filaResaltada() const { return filaDeEntrada(resaltada_); }

    const TMarcasPedido& marcas() const { return marcas_; }
    bool anterior() const { return anterior_; }
    bool soloOcupadas() const { return soloOcupadas_; }

    // The texts under the table: occupied entries, the request's changes, the blocks it displaced.
    QString textoOcupacion() const;
    QString textoCambios() const;
    QString textoDesalojados() const;
    // The causes of the request's misses in a cache, one a line ("Fallos del pedido: ninguno en
    // este nivel" when it had none), and how an address divides into fields there; empty for
    // the page table.
    QString textoFallos() const;
    virtual QString textoCampos() const { return {}; }

    virtual TUbicacionDireccion ubicar(int32_t direccion) const = 0;

  protected:
    // How a level lays out its entries, read once per assembly.
    struct TGeometria {
        int32_t conjuntos = 1;
        int32_t lineasPorConjunto = 0;
        bool porConjuntos = false;  // set-associative: rows striped set by set
        // The occupied entries are always 0 .. n-1, so the filter needs no list of them.
        bool ocupadasAlPrincipio = false;
    };

    const TSimulador& simulador() const;
    const TGeometria& geometria() const { return geometria_; }
    // What the entry holds in the state shown (now, or before the request).
    std::optional<TBloque> contenido(int32_t conjunto, int32_t linea) const;

    virtual TGeometria leerGeometria() const = 0;
    virtual std::optional<TBloque> contenidoActual(int32_t conjunto, int32_t linea) const = 0;
    virtual int32_t ocupadasAhora() const = 0;
    virtual QStringList encabezados() const = 0;
    virtual QString textoCelda(int columna, int32_t conjunto, int32_t linea,
                               const std::optional<TBloque>& bloque) const = 0;
    // "Conjunto 2, vía 1", "Línea 3", "Marco 4".
    virtual QString nombreEntrada(int32_t conjunto, int32_t linea) const = 0;
    // A displaced block's data: "bloque 18, palabras 144 – 151, dirección 150, modificado: sí".
    virtual QString textoBloque(const TBloque& bloque) const = 0;
    virtual QString nombreOcupadas() const = 0;  // "Líneas ocupadas", "Marcos ocupados"
    // The number an entry's block or page goes by: its block number, its page number.
    virtual int64_t numeroDe(const TBloque& bloque) const = 0;

  private:
    void leerPedido();
    // The rows once the state shown changed: a new list under the filter, else a repaint.
    void repintar();
    void armarFilas();
    int32_t ocupadasMostradas() const;
    QVariant fondo(int32_t conjunto, int32_t linea) const;
    QString descripcion(int32_t conjunto, int32_t linea) const;

    const TSesion& sesion_;
    Nivel nivel_;
    TGeometria geometria_;
    int32_t cantEntradas_ = 0;
    int columnas_ = 0;
    TMarcasPedido marcas_;
    TEstadoAnterior estadoAnterior_{TCambios{}};
    // The request the marks are of, as the causes number it (the requests since the assembly),
    // and the causes of its misses at this level.
    int64_t pedido_ = 0;
    std::vector<TCausaFallo> causas_;
    // Occupied entries that were empty before the request.
    int32_t ubicadasEnVacias_ = 0;
    bool anterior_ = false;
    bool soloOcupadas_ = false;
    int cantFilas_ = 0;
    // The entry of each row while the filter needs a list; empty otherwise (rows are entries).
    std::vector<int32_t> filas_;
    bool filasListadas_ = false;
    int32_t resaltada_ = -1;
};

}  // namespace piramide
