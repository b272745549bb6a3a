/*
 * Turns the slots of a cache or the frames of the page table into numbered table rows, cells,
 * colours and summary texts. The shared base numbers the entries, filters them and keeps the last
 * request's marks, while two private classes read and word one kind of level each. rearmar must
 * run before rows are asked for, since it reads the geometry that every row calculation divides
 * by. After each request actualizarPedido refreshes the marks and the earlier state, and cells are
 * then read from the live simulator on demand. The free functions at the end place the stepper's
 * event and a typed address in those same entry numbers.
 */
#include "sesion/ContenidoNivel.h"

#include <algorithm>
#include <limits>

#include "archivos/LecturaNumeros.h"
#include "modelo/Memorias.h"
#include "modelo/Organize.h"
#include "sesion/Sesion.h"
#include "simulacion/CamposDireccion.h"
#include "simulacion/CausasFallo.h"

namespace piramide {

namespace {

using std::to_string;

// Puts the separator between parts only, so one part comes back unchanged and an empty list gives
// "".
std::string unir(const std::vector<std::string>& partes, const std::string& separador) {
    std::string texto;
    for (size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) texto += separador;
        texto += partes[i];
    }
    return texto;
}

// A cache: one row per slot, set by set and way by way ("Conjunto", "Vía") in a set-associative
// cache, line by line ("Línea") in the others.
class TContenidoCache final : public TContenidoNivel {
  public:
    // The level is kept here as well because the base's own copy is private, and organizacion()
    // needs it to pick the cache.
    TContenidoCache(const TSesion& sesion, Nivel nivel) : TContenidoNivel(sesion, nivel), nivel_(nivel) {}

    // The order must match the Columna enum below, since textoCelda receives a position in this
    // list. The column count does not depend on the geometry, only the second title does.
    std::vector<std::string> encabezados() const override {
        return {"Conjunto", geometria().porConjuntos ? "Vía" : "Línea",
                "Válido",   "Etiqueta",
                "Bloque",   "Palabras",
                "Dirección", "Modificado",
                "Edad"};
    }

    // Asks the organization where the address maps and whether its block is resident, then words
    // the answer in one of three ways: a range of ways in a set, a range of candidate lines, or a
    // single line.
    TUbicacionDireccion ubicar(int32_t direccion) const override {
        const TStrategyOrganize& o = organizacion();
        const TMapeo m = o.Mapear(direccion);
        const std::optional<TBloque> residente = o.BuscarResidente(direccion);
        TUbicacionDireccion u;
        // A resident block points at its real slot. Otherwise this is the first candidate, which
        // stands as the answer except where several lines compete outside a set-associative cache.
        u.entrada = entrada(m.conjunto, residente ? residente->linea : m.linea);
        if (geometria().porConjuntos) {
            u.texto = "bloque " + to_string(m.bloque) + " (etiqueta " +
                      to_string(etiquetaDeLibro(o, m.bloque)) + "), conjunto " + to_string(m.conjunto) + ", vías " +
                      textoIntervalo(m.linea, m.candidatas) + ": ";
            u.texto += residente ? "está en la vía " + to_string(residente->linea) : "no está";
        } else if (m.candidatas > 1) {
            // Reached when several lines are candidates but there are no sets to name, so the text
            // gives only the range of lines.
            u.texto = "bloque " + to_string(m.bloque) + " (etiqueta " +
                      to_string(etiquetaDeLibro(o, m.bloque)) + "), líneas " +
                      textoIntervalo(m.linea, m.candidatas) + ": ";
            u.texto += residente ? "está en la línea " + to_string(residente->linea) : "no está";
            // Any line could take it: there is no one row to point at.
            if (!residente) u.entrada = -1;
        } else {
            // With a single candidate line, the text can also tell what occupies it when the block
            // is absent.
            u.texto = "bloque " + to_string(m.bloque) + " (etiqueta " +
                      to_string(etiquetaDeLibro(o, m.bloque)) + "), línea " + to_string(m.linea) +
                      ": ";
            if (residente) {
                u.texto += "está";
            } else if (const std::optional<TBloque> otro = o.Residente(m.conjunto, m.linea)) {
                // The stored tag is printed directly as a block number, which holds here because
                // only set-associative caches keep a shortened tag (see numeroBloque).
                u.texto += "no está; la línea guarda el bloque " + to_string(otro->etiqueta);
            } else {
                u.texto += "no está; la línea está vacía";
            }
        }
        return u;
    }

    std::string textoCampos() const override {
        return textoCamposDireccion(organizacion(), simulador().rangoDirecciones());
    }

  protected:
    TGeometria leerGeometria() const override {
        const TStrategyOrganize& o = organizacion();
        TGeometria g;
        g.conjuntos = o.cantConjuntos();
        g.lineasPorConjunto = o.lineasPorConjunto();
        // This flag drives the titles, the row stripes, the entry names and the way block numbers
        // are rebuilt from tags.
        g.porConjuntos = o.eleccion() == Organizacion::AsociativaConjuntos;
        // A fully associative cache takes its slots in order and never empties one.
        g.ocupadasAlPrincipio = o.eleccion() == Organizacion::AsociativaTotal;
        return g;
    }

    std::optional<TBloque> contenidoActual(int32_t conjunto, int32_t linea) const override {
        return organizacion().Residente(conjunto, linea);
    }

    int32_t ocupadasAhora() const override { return organizacion().ocupadas(); }

    // Works in two passes: the columns that describe the slot itself are written even for an empty
    // slot, and the rest need a block and stay blank without one.
    std::string textoCelda(int columna, int32_t conjunto, int32_t linea,
                           const std::optional<TBloque>& bloque) const override {
        switch (columna) {
            case kConjunto:
                // Only a set-associative cache has sets to tell apart.
                return geometria().porConjuntos ? to_string(conjunto) : "–";
            case kLinea:
                return to_string(linea);
            case kValido:
                return textoSiNo(bloque.has_value());
            default:
                break;
        }
        // From here on the cells dereference the block, so an empty slot must leave first.
        if (!bloque) return {};
        switch (columna) {
            case kEtiqueta:
                // The tag shown is derived from the block number, not copied from the stored
                // field, so it agrees with the tag that ubicar writes.
                return to_string(etiquetaDeLibro(organizacion(), numeroBloque(*bloque)));
            case kBloque:
                return to_string(numeroBloque(*bloque));
            case kPalabras: {
                const int64_t tam = organizacion().tamBloque();
                // The first word is block number times block size: block 18 with 8 words per block
                // gives "144 – 151". The 64-bit operands keep the product from overflowing an
                // int32_t.
                return textoIntervalo(numeroBloque(*bloque) * tam, tam);
            }
            case kDireccion:
                return to_string(bloque->direccion);
            case kModificado:
                return textoSiNo(bloque->modificado != 0);
            case kEdad:
                return to_string(bloque->edad);
            default:
                return {};
        }
    }

    std::string nombreEntrada(int32_t conjunto, int32_t linea) const override {
        if (geometria().porConjuntos) {
            return "Conjunto " + to_string(conjunto) + ", vía " + to_string(linea);
        }
        return "Línea " + to_string(linea);
    }

    std::string textoBloque(const TBloque& bloque) const override {
        const int64_t tam = organizacion().tamBloque();
        return "bloque " + to_string(numeroBloque(bloque)) + ", palabras " +
               textoIntervalo(numeroBloque(bloque) * tam, tam) + ", dirección " +
               to_string(bloque.direccion) + ", modificado: " + (bloque.modificado != 0 ? "sí" : "no");
    }

    std::string nombreOcupadas() const override { return "Líneas ocupadas"; }
    int64_t numeroDe(const TBloque& bloque) const override { return numeroBloque(bloque); }

  private:
    // Positions in encabezados(), counted from 0. Adding or moving a column means changing both
    // lists and the switches in textoCelda.
    enum Columna {
        kConjunto,
        kLinea,
        kValido,
        kEtiqueta,
        kBloque,
        kPalabras,
        kDireccion,
        kModificado,
        kEdad
    };

    // Looked up on each call through the session's current simulator, so no reference to a
    // replaced hierarchy is held. The default branch serves the L2 cache, as crear sends the RAM
    // to the other class.
    const TStrategyOrganize& organizacion() const {
        const TSimulador& s = simulador();
        switch (nivel_) {
            case Nivel::CacheCodigo:
                return s.cacheCodigo().organizacion();
            case Nivel::CacheDatos:
                return s.cacheDatos().organizacion();
            default:
                return s.cacheL2().organizacion();
        }
    }

    // A set-associative cache keeps the tag; the block number also names the set.
    int64_t numeroBloque(const TBloque& bloque) const {
        // Outside set-associative caches the stored tag already is the block number.
        if (!geometria().porConjuntos) return bloque.etiqueta;
        // Undoes the split into tag and set: with 4 sets, tag 4 in set 2 is block 4 * 4 + 2 = 18.
        // Widening the tag first makes the whole sum 64-bit.
        return int64_t{bloque.etiqueta} * geometria().conjuntos + bloque.conjunto;
    }

    Nivel nivel_;
};

// The page table: one row per frame ("Marco") with the page it holds.
class TContenidoRAM final : public TContenidoNivel {
  public:
    explicit TContenidoRAM(const TSesion& sesion) : TContenidoNivel(sesion, Nivel::RAM) {}

    std::vector<std::string> encabezados() const override {
        return {"Marco", "Página", "Palabras", "Dirección", "Modificada", "Edad"};
    }

    // The page's frame doubles as the entry number, because the page table is laid out as a single
    // set. A negative frame means the page is not in memory, and no row is then selected.
    TUbicacionDireccion ubicar(int32_t direccion) const override {
        const TRAM& ram = simulador().ram();
        const int32_t pagina = ram.NumeroPagina(direccion);
        const int32_t marco = ram.MarcoDePagina(pagina);
        TUbicacionDireccion u;
        u.entrada = marco;
        u.texto = "página " + to_string(pagina) + " (palabras " + palabras(pagina) + "): ";
        u.texto += marco >= 0 ? "está en el marco " + to_string(marco) : "no está en memoria";
        return u;
    }

  protected:
    TGeometria leerGeometria() const override {
        TGeometria g;
        // One set holding all the frames makes entry number and frame number the same, so the set
        // argument is ignored by the methods below.
        g.conjuntos = 1;
        g.lineasPorConjunto = simulador().ram().cantPaginas();
        // Frames fill in order from 0 and never empty.
        g.ocupadasAlPrincipio = true;
        return g;
    }

    std::optional<TBloque> contenidoActual(int32_t, int32_t linea) const override {
        return simulador().ram().Marco(linea);
    }

    int32_t ocupadasAhora() const override { return simulador().ram().marcosOcupados(); }

    std::string textoCelda(int columna, int32_t, int32_t linea,
                           const std::optional<TBloque>& pagina) const override {
        // The frame number is written before the test for an empty frame, so unused frames still
        // show which one they are.
        if (columna == kMarco) return to_string(linea);
        if (!pagina) return {};
        switch (columna) {
            case kPagina:
                return to_string(pagina->etiqueta);
            case kPalabras:
                return palabras(pagina->etiqueta);
            case kDireccion:
                return to_string(pagina->direccion);
            case kModificada:
                return textoSiNo(pagina->modificado != 0);
            case kEdad:
                return to_string(pagina->edad);
            default:
                return {};
        }
    }

    std::string nombreEntrada(int32_t, int32_t linea) const override {
        return "Marco " + to_string(linea);
    }

    std::string textoBloque(const TBloque& pagina) const override {
        return "página " + to_string(pagina.etiqueta) + ", palabras " + palabras(pagina.etiqueta) +
               ", dirección " + to_string(pagina.direccion) +
               ", modificada: " + (pagina.modificado != 0 ? "sí" : "no");
    }

    std::string nombreOcupadas() const override { return "Marcos ocupados"; }
    int64_t numeroDe(const TBloque& pagina) const override { return pagina.etiqueta; }

  private:
    // Same order as the titles in encabezados(), starting at 0.
    enum Columna { kMarco, kPagina, kPalabras, kDireccion, kModificada, kEdad };

    std::string palabras(int32_t pagina) const {
        const int64_t tam = simulador().ram().tamBloqueVirtual();
        // Page 3 with 256 words per page gives "768 – 1023". The int64_t size makes the product
        // 64-bit.
        return textoIntervalo(pagina * tam, tam);
    }
};

}  // namespace

// Translates the stepper's current event into a level index and a slot. It gives nothing before
// the first step, without a timeline, for an event index out of range, when neither first-level
// cache has recorded changes, or when the event's level is not one of those shown.
std::optional<TEntradaPaso> entradaDelPaso(const TSimulador& simulador,
                                           const TRecorrido& recorrido) {
    const TLineaTiempo* linea = recorrido.descriptores();
    const int64_t evento = recorrido.indiceEvento();
    // The range must be checked before the event's stamp is read below.
    if (recorrido.cicloActual() <= 0 || linea == nullptr || evento < 0 ||
        evento >= linea->cantidad()) {
        return std::nullopt;
    }
    // The steps' entries belong to the hierarchy the last request ran on: after an assembly
    // every record is empty, and every request leaves steps in a first-level cache.
    if (simulador.cambios().de(Nivel::CacheCodigo).empty() &&
        simulador.cambios().de(Nivel::CacheDatos).empty()) {
        return std::nullopt;
    }
    const TSello sello = linea->sello(evento);
    for (size_t k = 0; k < kNivelesContenido.size(); ++k) {
        // Levels are matched by the code the event carries, and the index returned is the position
        // in kNivelesContenido, which callers can use for their own per-level arrays.
        if (sello.nivel == kNivelesContenido[k].codigo) {
            return TEntradaPaso{k, sello.lugar.conjunto, sello.lugar.linea};
        }
    }
    return std::nullopt;
}

// The order of the tests is the priority: an entry both placed and modified gets the modification
// colour. textoMarcas, in contrast, names every kind that is set.
std::optional<uint32_t> colorMarcas(uint8_t marcas) {
    if ((marcas & kMarcaModificacion) != 0) return kColorModificacion;
    if ((marcas & kMarcaUbicacion) != 0) return kColorUbicacion;
    if ((marcas & kMarcaAcierto) != 0) return kColorAcierto;
    return std::nullopt;
}

std::string textoMarcas(uint8_t marcas) {
    std::vector<std::string> partes;
    if ((marcas & kMarcaAcierto) != 0) partes.emplace_back("acierto");
    if ((marcas & kMarcaUbicacion) != 0) partes.emplace_back("ubicación");
    if ((marcas & kMarcaModificacion) != 0) partes.emplace_back("modificación");
    return unir(partes, ", ");
}

// The end is inclusive: 8 with a count of 4 gives "8 – 11". A count of 1 or less writes just the
// first number.
std::string textoIntervalo(int64_t primera, int64_t cantidad) {
    if (cantidad <= 1) return to_string(primera);
    return to_string(primera) + " – " + to_string(primera + cantidad - 1);
}

std::string textoSiNo(bool valor) { return valor ? "Sí" : "No"; }

// Only stores its arguments. The geometry comes from virtual methods, which cannot reach the
// derived class during base construction, so rearmar has to be called afterwards.
TContenidoNivel::TContenidoNivel(const TSesion& sesion, Nivel nivel)
    : sesion_(sesion), nivel_(nivel) {}

std::unique_ptr<TContenidoNivel> TContenidoNivel::crear(const TSesion& sesion, Nivel nivel) {
    if (nivel == Nivel::RAM) return std::make_unique<TContenidoRAM>(sesion);
    return std::make_unique<TContenidoCache>(sesion, nivel);
}

const TSimulador& TContenidoNivel::simulador() const { return sesion_.simulador(); }

// The order matters: the geometry gives the entry count, leerPedido sets the marks and the earlier
// state, and armarFilas uses both. The filter and the before/after choice survive a new assembly.
void TContenidoNivel::rearmar() {
    geometria_ = leerGeometria();
    // A level always has entries; the guard keeps the row arithmetic defined all the same.
    geometria_.lineasPorConjunto = std::max(1, geometria_.lineasPorConjunto);
    // A count of at least zero also keeps the upper bound of the clamp in armarFilas from falling
    // below its lower one.
    geometria_.conjuntos = std::max(0, geometria_.conjuntos);
    // Multiplied in 64 bits and capped at the largest int, because rows and entries are counted in
    // 32 bits.
    cantEntradas_ = static_cast<int32_t>(
        std::min<int64_t>(int64_t{geometria_.conjuntos} * geometria_.lineasPorConjunto,
                          std::numeric_limits<int>::max()));
    columnas_ = static_cast<int>(encabezados().size());
    resaltada_ = -1;
    leerPedido();
    armarFilas();
}

// The geometry and the highlighted entry are left alone; without the filter the rows are the
// entries themselves, so only the marks need refreshing.
void TContenidoNivel::actualizarPedido() {
    leerPedido();
    // The occupied entries may be others now.
    if (soloOcupadas_) armarFilas();
}

void TContenidoNivel::mostrarAnterior(bool anterior) {
    if (anterior == anterior_) return;
    anterior_ = anterior;
    // Unfiltered rows keep their number and order in either state, and celda picks the state when
    // it is called. With the filter on, the set of occupied entries can differ.
    if (soloOcupadas_) armarFilas();
}

void TContenidoNivel::mostrarSoloOcupadas(bool solo) {
    if (solo == soloOcupadas_) return;
    soloOcupadas_ = solo;
    armarFilas();
}

// Stores an entry number, not a row, so the highlight stays on the same slot when the filter
// changes the rows.
void TContenidoNivel::resaltar(int32_t conjunto, int32_t linea) {
    const bool dentro = linea >= 0 && linea < geometria_.lineasPorConjunto && conjunto >= 0 &&
                        conjunto < geometria_.conjuntos;
    resaltada_ = dentro ? entrada(conjunto, linea) : -1;
}

// The request's steps are copied: the simulator and its records go at the next assembly.
void TContenidoNivel::leerPedido() {
    const TCambios& cambios = simulador().cambios().de(nivel_);
    marcas_ = TMarcasPedido(cambios);
    pedido_ = simulador().cantPedidos();
    // The causes go with the steps: a request only counted, or a new hierarchy, leaves none.
    const auto& porNivel = simulador().cambios().porNivel;
    // Looks at the steps of all the levels, not just this one, so a miss here is still listed when
    // this level itself recorded no change.
    const bool conPasos =
        std::any_of(porNivel.begin(), porNivel.end(), [](const TCambios& c) { return !c.empty(); });
    causas_.clear();
    for (const TCausaFallo& c : simulador().causas()) {
        if (conPasos && c.nivel == nivel_) causas_.push_back(c);
    }
    // Built from the same changes as the marks, so the earlier contents and the colours describe
    // the same request.
    estadoAnterior_ = TEstadoAnterior(cambios);
    ubicadasEnVacias_ = 0;
    for (const TEntradaMarcada& e : marcas_.marcadas()) {
        const std::optional<TBloque> ahora = contenidoActual(e.conjunto, e.linea);
        // Counts entries that hold a block now and held none before. They are the difference
        // between the occupied count now and the one before the request, which ocupadasMostradas
        // relies on.
        if (ahora && !estadoAnterior_.antes(e.conjunto, e.linea, ahora)) ++ubicadasEnVacias_;
    }
}

// With 5 entries occupied now and 1 of them filled from empty by the request, the earlier state
// shows 4. A block that replaced another leaves the count unchanged.
int32_t TContenidoNivel::ocupadasMostradas() const {
    return ocupadasAhora() - (anterior_ ? ubicadasEnVacias_ : 0);
}

// Chooses among three row layouts: all entries, a leading run of occupied ones, or an explicit
// list. Only the last one fills filas_; in the other two, row and entry numbers are equal.
void TContenidoNivel::armarFilas() {
    filas_.clear();
    // A list is needed only when the filter is on and the occupied entries may have gaps between
    // them.
    filasListadas_ = soloOcupadas_ && !geometria_.ocupadasAlPrincipio;
    if (!soloOcupadas_) {
        cantFilas_ = cantEntradas_;
    } else if (!filasListadas_) {
        // Occupied entries are 0 .. n-1 here, so cutting the row count to n is the whole filter.
        // The clamp keeps n within the table.
        cantFilas_ = std::clamp(ocupadasMostradas(), 0, cantEntradas_);
    } else {
        // One pass over the level, only while the filter is on.
        filas_.reserve(static_cast<size_t>(std::max(0, ocupadasAhora())));
        for (int32_t e = 0; e < cantEntradas_; ++e) {
            // contenido follows the state shown, so the list matches the before or after view.
            // Entries are visited in rising order, which leaves filas_ sorted for the binary
            // search in filaDeEntrada.
            if (contenido(e / geometria_.lineasPorConjunto, e % geometria_.lineasPorConjunto)) {
                filas_.push_back(e);
            }
        }
        cantFilas_ = static_cast<int>(filas_.size());
    }
}

int32_t TContenidoNivel::entrada(int32_t conjunto, int32_t linea) const {
    return conjunto * geometria_.lineasPorConjunto + linea;
}

// Gives -1 for a negative entry and for one the filter hides, so a highlighted slot may have no
// row.
int TContenidoNivel::filaDeEntrada(int32_t e) const {
    if (e < 0) return -1;
    if (!filasListadas_) return e < cantFilas_ ? e : -1;
    // With filas_ holding 2, 5 and 9, entry 5 is found at row 1. Entry 6 stops at the 9, fails the
    // equality test and gives -1.
    const auto f = std::lower_bound(filas_.begin(), filas_.end(), e);
    return f != filas_.end() && *f == e ? static_cast<int>(f - filas_.begin()) : -1;
}

// The row is not checked: it must lie in 0 .. cantFilas() - 1, or the list would be read out of
// bounds.
int32_t TContenidoNivel::entradaDeFila(int fila) const {
    return filasListadas_ ? filas_[static_cast<size_t>(fila)] : fila;
}

std::optional<TBloque> TContenidoNivel::contenido(int32_t conjunto, int32_t linea) const {
    std::optional<TBloque> ahora = contenidoActual(conjunto, linea);
    if (!anterior_) return ahora;
    // The present content is passed along as the base from which the request's changes are undone.
    return estadoAnterior_.antes(conjunto, linea, ahora);
}

// Splits the entry back into set and line and reads the content at that moment, so no cell text is
// stored.
std::string TContenidoNivel::celda(int fila, int columna) const {
    const int32_t e = entradaDeFila(fila);
    const int32_t conjunto = e / geometria_.lineasPorConjunto;
    const int32_t linea = e % geometria_.lineasPorConjunto;
    return textoCelda(columna, conjunto, linea, contenido(conjunto, linea));
}

// The first match wins: the stepper's entry, then the request's marks, then the stripe of odd
// sets. A stepped entry therefore hides its change colour, though descripcion still names both.
std::optional<uint32_t> TContenidoNivel::fondo(int fila) const {
    const int32_t e = entradaDeFila(fila);
    if (e == resaltada_) return kColorPaso;
    const int32_t conjunto = e / geometria_.lineasPorConjunto;
    const int32_t linea = e % geometria_.lineasPorConjunto;
    if (const auto color = colorMarcas(marcas_.de(conjunto, linea))) return color;
    // Stripes follow the set number, not the row, so the ways of a set keep one colour when the
    // filter removes some of them.
    if (geometria_.porConjuntos && conjunto % 2 == 1) return kColorConjuntoAlterno;
    return std::nullopt;
}

// Said in words as well as in colour.
std::string TContenidoNivel::descripcion(int fila) const {
    const int32_t e = entradaDeFila(fila);
    std::vector<std::string> partes;
    if (e == resaltada_) partes.emplace_back("Paso actual");
    const uint8_t marcas =
        marcas_.de(e / geometria_.lineasPorConjunto, e % geometria_.lineasPorConjunto);
    if (marcas != kSinMarca) partes.push_back("Cambio del pedido: " + textoMarcas(marcas));
    return unir(partes, ". ");
}

// The occupied count follows the state shown, while the total is the level's full capacity
// whatever the filter.
std::string TContenidoNivel::textoOcupacion() const {
    return nombreOcupadas() + ": " + to_string(ocupadasMostradas()) + " de " +
           to_string(cantEntradas_);
}

std::string TContenidoNivel::textoCambios() const {
    std::vector<std::string> partes;
    for (const TEntradaMarcada& e : marcas_.marcadas()) {
        partes.push_back(nombreEntrada(e.conjunto, e.linea) + ": " + textoMarcas(e.marcas));
    }
    // A write miss that placed nothing has no entry to mark, so it is reported apart from the
    // marked entries and also prevents the "ninguno" text.
    if (marcas_.sinUbicar()) partes.emplace_back("fallo de escritura sin ubicación");
    if (partes.empty()) return "Cambios del pedido: ninguno en este nivel";
    return "Cambios del pedido: " + unir(partes, "; ");
}

// Writes one line per displaced block, named by the slot it occupied, with what took its place
// when that is known.
std::string TContenidoNivel::textoDesalojados() const {
    if (marcas_.desalojados().empty()) return "Desalojados: ninguno";
    std::vector<std::string> lineas;
    const std::vector<TBloque>& desalojados = marcas_.desalojados();
    for (size_t i = 0; i < desalojados.size(); ++i) {
        const TBloque& b = desalojados[i];
        std::string linea = nombreEntrada(b.conjunto, b.linea) + ": " + textoBloque(b);
        // The two lists are paired by position: the i-th block to enter displaced the i-th one
        // out. The check covers a shorter list of entries, whose line then ends without a cause.
        if (i < marcas_.entraron().size()) {
            // numeroDe gives a block number for caches and a page number for RAM, and the last
            // argument tells the text which of the two it is.
            linea += "; " + textoDesalojadoPor(pedido_, numeroDe(marcas_.entraron()[i]),
                                               nivel_ == Nivel::RAM);
        }
        lineas.push_back(std::move(linea));
    }
    return "Desalojados:\n" + unir(lineas, "\n");
}

std::string TContenidoNivel::textoFallos() const {
    // An empty text means that causes do not apply or are not being recorded, which differs from
    // the "ninguno" message for a request with no misses here.
    if (!esCache(nivel_) || !simulador().anotaCausas()) return {};
    std::vector<std::string> lineas;
    for (const TCausaFallo& c : causas_) lineas.push_back(textoCausa(c));
    if (lineas.empty()) return "Fallos del pedido: ninguno en este nivel";
    return "Fallos del pedido:\n" + unir(lineas, "\n");
}

// Trims the text, validates it as an address and asks each level where it lives. On an error it
// returns early, with no text and no entry to select.
TBusquedaDireccion buscarDireccion(
    const TSesion& sesion, std::string_view texto,
    const std::array<const TContenidoNivel*, kNivelesContenido.size()>& niveles) {
    constexpr std::string_view kEspacios = " \t\n\v\f\r";
    const size_t inicio = texto.find_first_not_of(kEspacios);
    // Blank input becomes an empty view, since find_last_not_of has no position to offer there.
    // For "  12 " the first and last kept positions are 2 and 3, so 3 - 2 + 1 = 2 characters
    // remain.
    texto = inicio == std::string_view::npos
                ? std::string_view()
                : texto.substr(inicio, texto.find_last_not_of(kEspacios) - inicio + 1);
    TBusquedaDireccion busqueda;
    // The array starts as zeros, and 0 is a real entry, so it has to be set to -1 to mean no
    // selection.
    busqueda.entradas.fill(-1);
    const std::optional<int32_t> direccion = leerEntero(texto);
    // Tested before the conversion result, so that blank input asks for an address instead of
    // reporting a bad number.
    if (texto.empty()) {
        busqueda.error = "Escriba la dirección de una palabra";
    } else if (!direccion) {
        busqueda.error = mensajeConversion(texto);
    } else {
        // The session's check leaves the error empty when it accepts the address; a message from
        // it ends the search like the other two.
        busqueda.error = sesion.revisarDireccion(*direccion);
    }
    if (busqueda.error) return busqueda;
    busqueda.texto = "Dirección " + to_string(*direccion) + ":";
    // The index ties each pointer to its name in kNivelesContenido, so the caller must pass them
    // in that order. Each one is dereferenced, so none may be null.
    for (size_t k = 0; k < niveles.size(); ++k) {
        const TUbicacionDireccion u = niveles[k]->ubicar(*direccion);
        busqueda.texto += "\n" + std::string(kNivelesContenido[k].nombre) + ": " + u.texto;
        busqueda.entradas[k] = u.entrada;
    }
    return busqueda;
}

}  // namespace piramide
