/*
 * Reads one cache's organisation in the simulator and turns its slots into cells, names and
 * sentences in Spanish. Each method starts from organizacion(), which picks the cache by level,
 * and from the geometry, whose porConjuntos flag decides both the wording and how a stored tag
 * becomes a block number. numeroBloque() does that conversion for the cells and the block texts,
 * so they agree on the number. ubicar() goes the other way, from an address to the row where its
 * block is or could go.
 */
#include "interfaz/inspeccion/ModeloCache.h"

#include "modelo/Memorias.h"
#include "modelo/Organize.h"
#include "simulacion/CamposDireccion.h"

namespace piramide {

namespace {

// The values are column positions: encabezados() has to list its titles in this same order, and
// textoCelda() picks the cell by them.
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

}  // namespace

TModeloCache::TModeloCache(const TSesion& sesion, Nivel nivel, QObject* padre)
    : TModeloContenido(sesion, nivel, padre), nivel_(nivel) {}

// Looked up on each call instead of being stored. A level other than the two first-level caches
// ends up at L2, so the constructor has to be given a cache level.
const TStrategyOrganize& TModeloCache::organizacion() const {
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

TModeloContenido::TGeometria TModeloCache::leerGeometria() const {
    const TStrategyOrganize& o = organizacion();
    TGeometria g;
    g.conjuntos = o.cantConjuntos();
    g.lineasPorConjunto = o.lineasPorConjunto();
    // This flag chooses between way and line in the titles and texts, and tells numeroBloque()
    // whether a tag needs its set to identify the block.
    g.porConjuntos = o.eleccion() == Organizacion::AsociativaConjuntos;
    // A fully associative cache takes its slots in order and never empties one.
    g.ocupadasAlPrincipio = o.eleccion() == Organizacion::AsociativaTotal;
    return g;
}

std::optional<TBloque> TModeloCache::contenidoActual(int32_t conjunto, int32_t linea) const {
    return organizacion().Residente(conjunto, linea);
}

int32_t TModeloCache::ocupadasAhora() const { return organizacion().ocupadas(); }

QStringList TModeloCache::encabezados() const {
    return {QStringLiteral("Conjunto"),
            geometria().porConjuntos ? QStringLiteral("Vía") : QStringLiteral("Línea"),
            QStringLiteral("Válido"),
            QStringLiteral("Etiqueta"),
            QStringLiteral("Bloque"),
            QStringLiteral("Palabras"),
            QStringLiteral("Dirección"),
            QStringLiteral("Modificado"),
            QStringLiteral("Edad")};
}

// Outside a set-associative cache the stored tag is already the block number. With sets, tag and
// set are joined again: with 4 sets, tag 3 in set 2 is block 3 * 4 + 2 = 14. The product is taken
// in 64 bits so a large tag doesn't overflow.
int64_t TModeloCache::numeroBloque(const TBloque& bloque) const {
    if (!geometria().porConjuntos) return bloque.etiqueta;
    return int64_t{bloque.etiqueta} * geometria().conjuntos + bloque.conjunto;
}

QString TModeloCache::textoCelda(int columna, int32_t conjunto, int32_t linea,
                                 const std::optional<TBloque>& bloque) const {
    // These columns describe the slot itself, so they are filled even when it is empty; the
    // block's columns stay blank then.
    switch (columna) {
        case kConjunto:
            // Only a set-associative cache has sets to tell apart.
            return geometria().porConjuntos ? QString::number(conjunto) : QStringLiteral("–");
        case kLinea:
            return QString::number(linea);
        case kValido:
            return textoSiNo(bloque.has_value());
        default:
            break;
    }
    if (!bloque) return {};
    switch (columna) {
        case kEtiqueta:
            // The tag shown is worked out from the block number, as in ubicar(), and not copied
            // from bloque.etiqueta, which outside a set-associative cache holds the whole block
            // number.
            return QString::number(etiquetaDeLibro(organizacion(), numeroBloque(*bloque)));
        case kBloque:
            return QString::number(numeroBloque(*bloque));
        case kPalabras: {
            const int64_t tam = organizacion().tamBloque();
            // First word and count: block 14 with blocks of 4 words starts at word 56 and spans 4.
            return textoIntervalo(numeroBloque(*bloque) * tam, tam);
        }
        case kDireccion:
            return QString::number(bloque->direccion);
        case kModificado:
            return textoSiNo(bloque->modificado != 0);
        case kEdad:
            return QString::number(bloque->edad);
        default:
            return {};
    }
}

QString TModeloCache::nombreEntrada(int32_t conjunto, int32_t linea) const {
    if (geometria().porConjuntos)
        return QStringLiteral("Conjunto %1, vía %2").arg(conjunto).arg(linea);
    return QStringLiteral("Línea %1").arg(linea);
}

QString TModeloCache::textoBloque(const TBloque& bloque) const {
    const int64_t tam = organizacion().tamBloque();
    // Each arg() fills the lowest-numbered marker left, so the calls have to follow the order of
    // the text.
    return QStringLiteral("bloque %1, palabras %2, dirección %3, modificado: %4")
        .arg(numeroBloque(bloque))
        .arg(textoIntervalo(numeroBloque(bloque) * tam, tam))
        .arg(bloque.direccion)
        .arg(textoSiNo(bloque.modificado != 0).toLower());
}

QString TModeloCache::textoCampos() const {
    return QString::fromStdString(
        textoCamposDireccion(organizacion(), simulador().rangoDirecciones()));
}

QString TModeloCache::nombreOcupadas() const { return QStringLiteral("Líneas ocupadas"); }

// Mapear() gives the places where the address may go (a first line and a number of candidates),
// and BuscarResidente() tells whether its block is there now. The three branches follow from that:
// a set with its ways, several candidate lines without sets, or a single possible line.
TUbicacionDireccion TModeloCache::ubicar(int32_t direccion) const {
    const TStrategyOrganize& o = organizacion();
    const TMapeo m = o.Mapear(direccion);
    const std::optional<TBloque> residente = o.BuscarResidente(direccion);
    TUbicacionDireccion u;
    // A resident block gives its own line. Otherwise the first candidate is taken, so a miss in a
    // set-associative cache still points at the first way of the set.
    u.entrada = entrada(m.conjunto, residente ? residente->linea : m.linea);
    if (geometria().porConjuntos) {
        u.texto = QStringLiteral("bloque %1 (etiqueta %2), conjunto %3, vías %4: ")
                      .arg(m.bloque)
                      .arg(etiquetaDeLibro(o, m.bloque))
                      .arg(m.conjunto)
                      .arg(textoIntervalo(m.linea, m.candidatas));
        u.texto += residente ? QStringLiteral("está en la vía %1").arg(residente->linea)
                             : QStringLiteral("no está");
    } else if (m.candidatas > 1) {
        u.texto = QStringLiteral("bloque %1 (etiqueta %2), líneas %3: ")
                      .arg(m.bloque)
                      .arg(etiquetaDeLibro(o, m.bloque))
                      .arg(textoIntervalo(m.linea, m.candidatas));
        u.texto += residente ? QStringLiteral("está en la línea %1").arg(residente->linea)
                             : QStringLiteral("no está");
        // Any line could take it: there is no one row to point at.
        if (!residente) u.entrada = -1;
    } else {
        u.texto = QStringLiteral("bloque %1 (etiqueta %2), línea %3: ")
                      .arg(m.bloque)
                      .arg(etiquetaDeLibro(o, m.bloque))
                      .arg(m.linea);
        // With one possible line, a miss can also say what occupies it. There are no sets in this
        // branch, so the occupant's tag is its block number.
        if (residente) {
            u.texto += QStringLiteral("está");
        } else if (const std::optional<TBloque> otro = o.Residente(m.conjunto, m.linea)) {
            u.texto += QStringLiteral("no está; la línea guarda el bloque %1").arg(otro->etiqueta);
        } else {
            u.texto += QStringLiteral("no está; la línea está vacía");
        }
    }
    return u;
}

}  // namespace piramide
