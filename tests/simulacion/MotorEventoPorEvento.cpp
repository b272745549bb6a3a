/*
 * Simulates requests through the first-level caches, L2, RAM and disk, writing out one by one the
 * events that last at least a cycle. The method for each level first gets a report from its cache,
 * RAM or disk, counts it as a hit or a miss, and then builds its own list, inserting the lists of
 * lower levels at the point where it waits for them. Contents and counters are members kept
 * between requests, so results depend on the order of the requests. Inside a request the order of
 * the calls matters too: a victim is written down before the new block is read.
 */
#include "MotorEventoPorEvento.h"

#include <algorithm>

#include "modelo/Aritmetica.h"
#include "modelo/Catalogo.h"

namespace piramide::prueba {

namespace {

std::string n(int64_t valor) { return std::to_string(valor); }

const std::string kFalloTexto = "Fallo: buscando ubicación para el bloque";

// One level's events, all with the same requester, level and operation.
class Nivel1 {
  public:
    // Keeps a reference to the list, not a copy, so the list must outlive this object; the methods
    // below declare both as locals, the list first.
    Nivel1(Eventos& eventos, std::string solicitante, std::string nivel, std::string operacion)
        : eventos_(eventos),
          s_(std::move(solicitante)),
          n_(std::move(nivel)),
          o_(std::move(operacion)) {}
    void agregar(const std::string& descripcion, int32_t accion, int32_t ciclos) {
        // The one place where phases of zero or negative cycles are dropped, which lets callers
        // pass differences such as "cycles - 1" without checking them.
        if (ciclos > 0) eventos_.emplace_back(s_, n_, o_, descripcion, accion, ciclos);
    }
    // Inserts a lower level's finished list at the current end, so the moment of the call fixes
    // where those events fall in time. They keep their own requester, level and operation.
    void incorporar(Eventos&& inferior) {
        eventos_.insert(eventos_.end(), inferior.begin(), inferior.end());
    }

  private:
    Eventos& eventos_;
    std::string s_, n_, o_;
};

// A replacement alone is not enough: the address is -1 when the block that leaves needs no writing
// back.
bool victima(const TInforme& i) { return i.reemplazo == 1 && i.dirEscritura != -1; }

// Reads the block word by word, with the sending of each word overlapping the first cycle of
// reading the next. With v = 3 and 2 words the events last 3, 1 and 2, which is 6 cycles or v per
// word. The trailing space in the texts of the later words is part of them.
void volcarBloqueN1(Nivel1& f, int32_t v, int32_t tamBloque) {
    f.agregar("Leyendo palabra n°1 del bloque a actualizar", 0, v);
    for (int32_t k = 2; k <= tamBloque; ++k) {
        f.agregar("Leyendo palabra n°" + n(k) + " y enviando palabra n°" + n(k - 1) +
                      " del bloque a actualizar ",
                  4, 1);
        if (v > 1) f.agregar("Leyendo palabra n°" + n(k) + " del bloque a actualizar ", 0, v - 1);
    }
}

// The RAM's type and bus width decide how the block is cut: type 2 with width 1 moves it whole in
// v cycles, type 2 with width 3 in 4 parts and with another width in 2, and other types go word by
// word. Each part or word takes v cycles, one of them shared with sending the previous one.
void volcarBloqueN2(Nivel1& f, int32_t v, int32_t tamBloque, const TRAM& ram) {
    if (ram.tipoRAM() == 2 && ram.anchoBus() == 1) {
        f.agregar("Leyendo el bloque a actualizar", 0, v);
        return;
    }
    if (ram.tipoRAM() == 2) {
        const int32_t partes = ram.anchoBus() == 3 ? 4 : 2;
        f.agregar("Leyendo 1° parte del bloque a actualizar", 0, v);
        for (int32_t k = 2; k <= partes; ++k) {
            f.agregar("Leyendo " + n(k) + "° parte y enviando " + n(k - 1) +
                          "° parte del bloque a actualizar",
                      4, 1);
            if (v > 1) f.agregar("Leyendo " + n(k) + "° parte del bloque a actualizar", 0, v - 1);
        }
        return;
    }
    f.agregar("Leyendo palabra n°1 del bloque a actualizar", 0, v);
    for (int32_t k = 2; k <= tamBloque; ++k) {
        f.agregar("Leyendo palabra n°" + n(k) + " y enviando palabra n°" + n(k - 1) +
                      " del bloque a actualizar",
                  4, 1);
        if (v > 1) f.agregar("Leyendo palabra n°" + n(k) + " del bloque a actualizar", 0, v - 1);
    }
}

// Cycles to handle one group of words in RAM: with 1 for the address, 3 for the data and 1 for
// sending, 5.
int32_t ciclosGrupo(const TRAM& ram) {
    return sum32(sum32(ram.ciclosDireccion(), ram.ciclosLecturaDatos()), ram.ciclosEnvio());
}

void accederTabla(Nivel1& f, const TInforme& informe) {
    f.agregar("Recibe el pedido y accede a la tabla de páginas", 1, 1);
    // The search time already includes the receiving cycle, so a search of 4 cycles shows as 1 +
    // 3.
    if (informe.ciclosBusqueda > 1)
        f.agregar("Accediendo a la tabla de páginas", 0, sum32(informe.ciclosBusqueda, -1));
}

void volcarPagina(Nivel1& f, const TRAM& ram, int32_t anchoBusDisco) {
    // The disk's bus width may be 0; a group of at least one word keeps the loop below moving
    // forward.
    const int32_t g = std::max(anchoBusDisco, 1);
    const int32_t r = ciclosGrupo(ram);
    const std::string fin = " del bloque virtual a actualizar";
    f.agregar("Leyendo palabras n°" + mostrarPals(1, g) + fin, 0, r);
    // Runs in 64 bits so that adding g near the top of the int32_t range cannot overflow and loop
    // again. With 9 words and g = 3, k takes the values 4 and 7, and each pass sends the group
    // that starts at k - g.
    for (int64_t k = 1 + int64_t{g}; k <= ram.tamBloqueVirtual(); k += g) {
        const std::string grupo = mostrarPals(static_cast<int32_t>(k), g);
        f.agregar("Leyendo palabras n°" + grupo + "  y enviando palabras n°" +
                      mostrarPals(static_cast<int32_t>(k - g), g) + fin,
                  4, 1);
        // One of the r cycles was spent in the overlapped event above, so each group still costs r
        // in total.
        f.agregar("Leyendo palabras n°" + grupo + fin, 0, sum32(r, -1));
    }
}

// Splits the reading time of the whole block over the pieces the RAM delivers, by integer
// division. The first piece shows its full time and the later ones a cycle less, because that
// cycle overlaps the sending of the piece before. Sending the last piece overlaps nothing and adds
// one cycle at the end.
void transferirBloque(Nivel1& f, const TRAM& ram, int32_t lectura) {
    if (ram.tipoRAM() == 2 && ram.anchoBus() == 1) {
        f.agregar("Leyendo el bloque ", 0, lectura);
        f.agregar("Enviando el bloque ", 2, 1);
        return;
    }
    if (ram.tipoRAM() == 2) {
        const int32_t partes = ram.anchoBus() == 3 ? 4 : 2;
        const int32_t parte = lectura / partes;
        for (int32_t k = 1; k <= partes - 1; ++k) {
            f.agregar("Leyendo la " + n(k) + "° parte del bloque", 0,
                      k == 1 ? parte : sum32(parte, -1));
            f.agregar(
                "Leyendo la " + n(k + 1) + "° parte y enviando la " + n(k) + "° parte del bloque",
                3, 1);
        }
        f.agregar("Leyendo la " + n(partes) + "° parte del bloque", 0, sum32(parte, -1));
        f.agregar("Enviando la " + n(partes) + "° parte del bloque", 2, 1);
        return;
    }
    // At least one word, as the next line divides by it.
    const int32_t palabras = std::max(ram.tamBloqueCache(), 1);
    const int32_t palabra = lectura / palabras;
    // With 40 cycles and 8 words each word takes 5: the first shows 5, the others 1 + 4, and the
    // final sending brings the transfer to 41.
    if (ram.tipoRAM() == 1) {
        for (int32_t k = 1; k <= palabras - 1; ++k) {
            f.agregar("Leyendo la palabra n°" + n(k) + " del bloque", 0,
                      k == 1 ? palabra : sum32(palabra, -1));
            f.agregar("Leyendo la palabra n°" + n(k + 1) + " y enviando la palabra n°" + n(k) +
                          " del bloque",
                      3, 1);
        }
        f.agregar("Leyendo la palabra n°" + n(palabras) + " del bloque", 0,
                  palabras == 1 ? palabra : sum32(palabra, -1));
        f.agregar("Enviando la palabra n°" + n(palabras) + " del bloque", 2, 1);
        return;
    }
    // The remaining types wait only once, for the time of a single word, and then send a word in
    // each cycle: 40 cycles and 8 words give 5 + 8.
    f.agregar("Leyendo las palabras del bloque", 0, palabra);
    for (int32_t k = 1; k <= palabras; ++k)
        f.agregar("Enviando la palabra n°" + n(k) + " del bloque", 2, 1);
}

}  // namespace

// The levels are built from the top down because each needs a size from the one before: the RAM
// takes L2's block size, and the disk takes the page size multiplied by the word size. The write
// policies given for the code cache are replaced by fixed ones, since this engine only reads from
// it.
TMotorEventoPorEvento::TMotorEventoPorEvento(const DefinicionJerarquia& definicion) {
    DefinicionCache codigo = definicion.cacheCodigo;
    codigo.escritAcierto = "Escritura directa";
    codigo.escritFallo = "No ubicación en escritura";
    cacheCodigo_ = CrearCache(codigo);
    cacheDatos_ = CrearCache(definicion.cacheDatos);
    cacheL2_ = CrearCache(definicion.cacheL2);
    ram_ = std::make_unique<TRAM>(definicion.ram, cacheL2_->tamBloque());
    disco_ = std::make_unique<TDisco>(definicion.disco,
                                      mul32(ram_->tamBloqueVirtual(), definicion.tamPalabra),
                                      definicion.frecuencia);
}

// Call it once for each report: it adds one access and either a hit or a miss, so the two always
// account for the accesses added here.
void TMotorEventoPorEvento::contar(Nivel nivel, const TInforme& informe) {
    EstadisticasNivel& e = porNivel_[static_cast<size_t>(nivel)];
    ++e.accesos;
    if (informe.acierto == 1) {
        ++e.aciertos;
    } else {
        ++e.fallos;
    }
}

// Type 1 reads code and type 2 reads data; any other value is handled as a data write.
Eventos TMotorEventoPorEvento::pedido(int32_t tipo, int32_t direccion) {
    if (tipo == 1) return lecturaN1(kCacheCodigo, direccion);
    if (tipo == 2) return lecturaN1(kCacheDatos, direccion);
    return escrituraN1(direccion);
}

// Serves both first-level caches, chosen by name; the same name goes down to L2 as the requester
// of its events. On a miss the time of the lower levels falls between the miss event and the
// reading of the word.
Eventos TMotorEventoPorEvento::lecturaN1(const std::string& nombre, int32_t direccion) {
    const bool codigo = nombre == kCacheCodigo;
    TCache& cache = codigo ? *cacheCodigo_ : *cacheDatos_;
    const TInforme informe = cache.Leer(direccion);
    contar(codigo ? Nivel::CacheCodigo : Nivel::CacheDatos, informe);
    Eventos e;
    Nivel1 f(e, kCPU, nombre, kLectura);
    f.agregar("Recibe el pedido, busca la etiqueta y comienza la lectura", 1, 1);
    if (informe.acierto == 1) {
        f.agregar("Leyendo la palabra", 0, informe.ciclosLectura);
    } else {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        // The victim goes to L2 before the new block is asked for. Both calls change L2's
        // contents, so swapping them could change its hits and replacements as well as the order
        // of events.
        if (victima(informe)) {
            volcarBloqueN1(f, cache.velocidad(), cacheL2_->tamBloque());
            f.incorporar(escrituraN2(informe.dirEscritura));
        }
        f.incorporar(lecturaN2(direccion, nombre));
        f.agregar("Leyendo la palabra", 0, cache.velocidad());
    }
    f.agregar("Enviando respuesta", 2, 1);
    return e;
}

// The report decides the path. A hit writes here and also goes down if the report carries an
// address. A miss that does not allocate only goes down, with no miss event. A miss that allocates
// brings the block and modifies it, writing the victim first if there is one.
Eventos TMotorEventoPorEvento::escrituraN1(int32_t direccion) {
    const TInforme informe = cacheDatos_->Escribir(direccion);
    contar(Nivel::CacheDatos, informe);
    Eventos e;
    Nivel1 f(e, kCPU, kCacheDatos, kEscritura);
    f.agregar("Recibe el pedido y busca la etiqueta", 1, 1);
    if (informe.acierto == 1) {
        f.agregar("Escribiendo el bloque", 0, informe.ciclosEscritura);
        if (informe.dirEscritura != -1) f.incorporar(escrituraN2(direccion));
    } else if (informe.ubicar != 1) {
        // The address in the report tells two cases apart: the request's own address means that
        // this same write must also reach L2, after the block is modified, while a different one
        // belongs to a victim.
        f.incorporar(escrituraN2(direccion));
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        f.incorporar(lecturaN2(direccion, kCacheDatos));
        f.agregar("Modificando el bloque", 0, informe.ciclosEscritura);
        if (informe.dirEscritura == direccion) f.incorporar(escrituraN2(direccion));
    } else {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        volcarBloqueN1(f, cacheDatos_->velocidad(), cacheDatos_->tamBloque());
        f.incorporar(escrituraN2(informe.dirEscritura));
        f.incorporar(lecturaN2(direccion, kCacheDatos));
        f.agregar("Modificando el bloque", 0, informe.ciclosEscritura);
    }
    return e;
}

// After a hit or a miss the block is always sent whole, word by word, each sending overlapped with
// the next word's first cycle.
Eventos TMotorEventoPorEvento::lecturaN2(int32_t direccion, const std::string& solicitante) {
    const TInforme informe = cacheL2_->Leer(direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe);
    const int32_t v = cacheL2_->velocidad();
    const int32_t tamBloque = cacheL2_->tamBloque();
    Eventos e;
    Nivel1 f(e, solicitante, kCacheL2, kLectura);
    f.agregar("Recibe el pedido, busca la etiqueta y comienza la lectura", 1, 1);
    // Cycles of the first word already covered by the search. With v = 4 and a search of 1, a hit
    // shows 3 cycles for word 1, while a miss resets this to 0 and shows 4.
    int32_t hecho = informe.ciclosBusqueda;
    if (informe.acierto != 1) {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        if (victima(informe)) {
            volcarBloqueN2(f, v, tamBloque, *ram_);
            f.incorporar(escrituraN3(informe.dirEscritura));
        }
        f.incorporar(lecturaN3(direccion));
        hecho = 0;
    }
    for (int32_t k = 1; k <= tamBloque - 1; ++k) {
        if (hecho < v) f.agregar("Leyendo palabra n°" + n(k), 0, sum32(v, -hecho));
        f.agregar("Leyendo palabra n°" + n(k + 1) + " y enviando palabra n°" + n(k), 3, 1);
        // From the second word on, the overlapped cycle just added is the part already done.
        hecho = 1;
    }
    if (v > informe.ciclosBusqueda) f.agregar("Leyendo palabra n°" + n(tamBloque), 0, sum32(v, -1));
    f.agregar("Enviando palabra n°" + n(tamBloque), 2, 1);
    return e;
}

// Follows the same cases as escrituraN1, one level lower, with the RAM below. The events name the
// data cache as requester whichever method made the call.
Eventos TMotorEventoPorEvento::escrituraN2(int32_t direccion) {
    const TInforme informe = cacheL2_->Escribir(direccion);
    ++accesosL2_;
    contar(Nivel::CacheL2, informe);
    Eventos e;
    Nivel1 f(e, kCacheDatos, kCacheL2, kEscritura);
    f.agregar("Recibe el pedido y busca la etiqueta", 1, 1);
    if (informe.acierto == 1) {
        f.agregar("Escribiendo el bloque", 0, informe.ciclosEscritura);
        // Passes on the address from the report, whereas a miss that does not allocate passes the
        // request's own.
        if (informe.dirEscritura != -1) f.incorporar(escrituraN3(informe.dirEscritura));
    } else if (informe.ubicar != 1) {
        f.incorporar(escrituraN3(direccion));
    } else if (informe.dirEscritura == -1 || informe.dirEscritura == direccion) {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        f.incorporar(lecturaN3(direccion));
        f.agregar("Modificando el bloque", 0, informe.ciclosEscritura);
        if (informe.dirEscritura == direccion) f.incorporar(escrituraN3(direccion));
    } else {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        volcarBloqueN2(f, cacheL2_->velocidad(), cacheL2_->tamBloque(), *ram_);
        f.incorporar(escrituraN3(informe.dirEscritura));
        f.incorporar(lecturaN3(direccion));
        f.agregar("Modificando el bloque", 0, informe.ciclosEscritura);
    }
    return e;
}

// A page that is missing is brought from disk first, after writing back the modified page it
// replaces; the block is transferred to L2 in both cases, so a hit differs only in skipping the
// disk.
Eventos TMotorEventoPorEvento::lecturaN3(int32_t direccion) {
    const TInforme informe = ram_->Leer(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe);
    Eventos e;
    Nivel1 f(e, kCacheL2, kRAM, kLectura);
    accederTabla(f, informe);
    if (informe.acierto != 1) {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        if (victima(informe)) {
            volcarPagina(f, *ram_, disco_->anchoBus());
            f.incorporar(escrituraN4());
        }
        f.incorporar(lecturaN4());
    }
    transferirBloque(f, *ram_, informe.ciclosLectura);
    return e;
}

// A write to a missing page also brings the page in, as there is no path that goes straight to
// disk. The block is then written as a single event, without the word-by-word detail of a read.
Eventos TMotorEventoPorEvento::escrituraN3(int32_t direccion) {
    const TInforme informe = ram_->Escribir(direccion);
    ++accesosRAM_;
    contar(Nivel::RAM, informe);
    Eventos e;
    Nivel1 f(e, kCacheL2, kRAM, kEscritura);
    accederTabla(f, informe);
    if (informe.acierto != 1) {
        f.agregar(kFalloTexto, 0, informe.ciclosFallo);
        if (victima(informe)) {
            volcarPagina(f, *ram_, disco_->anchoBus());
            f.incorporar(escrituraN4());
        }
        f.incorporar(lecturaN4());
    }
    f.agregar("Escribiendo el bloque", 0, informe.ciclosEscritura);
    return e;
}

// The disk takes no address, so its time does not depend on the page. The positioning time
// includes the receiving cycle: 5555 cycles show as 1 + 5554, and a time of 1 leaves the second
// event out.
Eventos TMotorEventoPorEvento::lecturaN4() {
    const TInforme informe = disco_->Leer();
    contar(Nivel::Disco, informe);
    Eventos e;
    Nivel1 f(e, kRAM, kDisco, kLectura);
    f.agregar("Recibe el pedido y posiciona el cabezal", 1, 1);
    f.agregar("Posicionando el cabezal", 0, sum32(informe.ciclosBusqueda, -1));
    f.agregar("Leyendo y enviando el bloque virtual", 3, informe.ciclosLectura);
    return e;
}

// Runs before lecturaN4 when a modified page is replaced; each of the two calls pays for its own
// positioning.
Eventos TMotorEventoPorEvento::escrituraN4() {
    const TInforme informe = disco_->Escribir();
    contar(Nivel::Disco, informe);
    Eventos e;
    Nivel1 f(e, kRAM, kDisco, kLectura);
    f.agregar("Recibe el pedido y posiciona el cabezal", 1, 1);
    f.agregar("Posicionando el cabezal", 0, sum32(informe.ciclosBusqueda, -1));
    f.agregar("Escribiendo el bloque virtual", 3, informe.ciclosEscritura);
    return e;
}

}  // namespace piramide::prueba
