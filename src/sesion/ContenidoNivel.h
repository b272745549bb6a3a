// TContenidoNivel: the entries of one level of the hierarchy as the rows of a table, as the
// contents views show them: every slot (or page frame) in order, set by set and way by way, empty
// ones as empty rows, with what the last request did to each. Rows are written when asked for,
// from the level's read-only views, so a level of a million entries costs no more than one of
// eight: a front end asks only for the rows in sight. Both front ends draw these texts and
// backgrounds as they are.
//
// Each level kind (a cache, the page table) says how its entries are laid out and written.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"
#include "simulacion/CausasFallo.h"
#include "simulacion/Descripciones.h"
#include "simulacion/NivelesVisibles.h"
#include "simulacion/Recorrido.h"
#include "sesion/MarcasPedido.h"
#include "simulacion/EstadoAnterior.h"
#include "simulacion/Simulador.h"

namespace piramide {

class TSesion;

// Background of an entry the last request changed (the strongest change wins), of the entry of
// the stepper's current event, and of every other set in a set-associative cache, as 0xAARRGGBB.
inline constexpr uint32_t kColorAcierto = 0xffc6efc6;
inline constexpr uint32_t kColorUbicacion = 0xffc4dafa;
inline constexpr uint32_t kColorModificacion = 0xfff8cfa0;
inline constexpr uint32_t kColorPaso = 0xffffe64d;
inline constexpr uint32_t kColorConjuntoAlterno = 0xffeef1f6;
// The colour of the strongest change in marcas; nullopt for kSinMarca.
std::optional<uint32_t> colorMarcas(uint8_t marcas);

// The legend of those colours, in order: {color, word}.
struct TMuestraColor {
    uint32_t color;
    const char* texto;
};
inline constexpr TMuestraColor kLeyendaContenido[] = {
    {kColorAcierto, "acierto"},
    {kColorUbicacion, "ubicación"},
    {kColorModificacion, "modificación"},
    {kColorPaso, "paso"},
};

// The kinds of change in words, for tooltips and the summaries: "ubicación, modificación".
std::string textoMarcas(uint8_t marcas);

// The run primera .. primera + cantidad - 1 (the words of a block, the ways of a set): "8 – 11",
// or "8" alone.
std::string textoIntervalo(int64_t primera, int64_t cantidad);

// "Sí" or "No", as the tables write a flag.
std::string textoSiNo(bool valor);

// Where an address lives in one level, as "Ir a dirección" shows it.
struct TUbicacionDireccion {
    std::string texto;
    int32_t entrada = -1;  // the entry to select: where it is, or the one it would take; -1: none
};

// The levels whose contents are shown, in the tabs' order: each with the code its events carry,
// the suffix of its controls' names ("TablaCodigo", "LOcupacionRAM") and its name.
struct TNivelContenido {
    Nivel nivel;
    CodigoNombre codigo;
    const char* sufijo;
    const char* nombre;
};
inline constexpr std::array<TNivelContenido, 4> kNivelesContenido = {{
    {Nivel::CacheCodigo, kCodigoCacheCodigo, "Codigo", kCacheCodigoVisible},
    {Nivel::CacheDatos, kCodigoCacheDatos, "Datos", kCacheDatos},
    {Nivel::CacheL2, kCodigoCacheL2, "L2", kCacheL2},
    {Nivel::RAM, kCodigoRAM, "RAM", kRAM},
}};

// The entry the stepper stands on: the index of its level in kNivelesContenido, and where.
struct TEntradaPaso {
    size_t nivel;
    int32_t conjunto;
    int32_t linea;
};
// Where the stepper's current event works, once it has stepped, when that event belongs to the
// hierarchy simulador is and to one of the levels shown; nullopt otherwise.
std::optional<TEntradaPaso> entradaDelPaso(const TSimulador& simulador,
                                           const TRecorrido& recorrido);

class TContenidoNivel {
  public:
    // The session outlives the contents; its simulator is asked for afresh on every call, because
    // an assembly replaces it.
    TContenidoNivel(const TSesion& sesion, Nivel nivel);
    virtual ~TContenidoNivel() = default;

    // The contents of a cache (CacheCodigo, CacheDatos, CacheL2) or of the RAM's page table.
    static std::unique_ptr<TContenidoNivel> crear(const TSesion& sesion, Nivel nivel);

    // A new hierarchy (or the first look at it): geometry, marks and rows anew, nothing
    // highlighted.
    void rearmar();
    // After a processed request: its marks and the state before it.
    void actualizarPedido();
    // Shows the entries as they were before the last request instead of as they are.
    void mostrarAnterior(bool anterior);
    // Shows only the entries that hold a block or page.
    void mostrarSoloOcupadas(bool solo);
    // Marks the entry of the stepper's current event (linea -1, or outside the level: none).
    void resaltar(int32_t conjunto, int32_t linea);

    int cantFilas() const { return cantFilas_; }
    int cantColumnas() const { return columnas_; }
    virtual std::vector<std::string> encabezados() const = 0;

    // Entries are numbered set by set: conjunto * lineas per set + linea.
    int32_t entrada(int32_t conjunto, int32_t linea) const;
    int filaDeEntrada(int32_t entrada) const;  // the row that shows it, or -1
    int32_t entradaDeFila(int fila) const;     // fila in 0 .. cantFilas() - 1
    int32_t entradaResaltada() const { return resaltada_; }
    int filaResaltada() const { return filaDeEntrada(resaltada_); }

    // A row, fila in 0 .. cantFilas() - 1: one cell's text; its background (nullopt: the
    // table's own); whether it is the stepper's entry; what its colours say, in words ("" when
    // nothing).
    std::string celda(int fila, int columna) const;
    std::optional<uint32_t> fondo(int fila) const;
    bool resaltada(int fila) const { return entradaDeFila(fila) == resaltada_; }
    std::string descripcion(int fila) const;

    const TMarcasPedido& marcas() const { return marcas_; }
    bool anterior() const { return anterior_; }
    bool soloOcupadas() const { return soloOcupadas_; }

    // The texts under the table: occupied entries, the request's changes, the blocks it displaced.
    std::string textoOcupacion() const;
    std::string textoCambios() const;
    std::string textoDesalojados() const;
    // The causes of the request's misses in a cache, one a line ("Fallos del pedido: ninguno en
    // este nivel" when it had none), and how an address divides into fields there; empty for
    // the page table.
    std::string textoFallos() const;
    virtual std::string textoCampos() const { return {}; }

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
    virtual std::string textoCelda(int columna, int32_t conjunto, int32_t linea,
                                   const std::optional<TBloque>& bloque) const = 0;
    // "Conjunto 2, vía 1", "Línea 3", "Marco 4".
    virtual std::string nombreEntrada(int32_t conjunto, int32_t linea) const = 0;
    // A displaced block's data: "bloque 18, palabras 144 – 151, dirección 150, modificado: sí".
    virtual std::string textoBloque(const TBloque& bloque) const = 0;
    virtual std::string nombreOcupadas() const = 0;  // "Líneas ocupadas", "Marcos ocupados"
    // The number an entry's block or page goes by: its block number, its page number.
    virtual int64_t numeroDe(const TBloque& bloque) const = 0;

  private:
    void leerPedido();
    void armarFilas();
    int32_t ocupadasMostradas() const;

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

// "Ir a dirección" over the levels shown (one TContenidoNivel per kNivelesContenido entry, in its
// order) with the text typed: the message for a text that is no valid address, or the text to
// show ("Dirección 12:", then one line per level) and each level's entry to select (-1: none).
struct TBusquedaDireccion {
    std::optional<std::string> error;
    std::string texto;
    std::array<int32_t, kNivelesContenido.size()> entradas{};
};
TBusquedaDireccion buscarDireccion(
    const TSesion& sesion, std::string_view texto,
    const std::array<const TContenidoNivel*, kNivelesContenido.size()>& niveles);

}  // namespace piramide
