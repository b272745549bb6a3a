/*
 * Stores a request's events as stretches and rebuilds any single event by arithmetic. Every
 * addition goes through agregarTramo, which stamps the stretch with the events and cycles before
 * it; those rising starts are what the binary searches by index and by cycle rely on. From a
 * stretch, a division gives the repetition and the remainder leads to the template. Names that are
 * not fixed are held per timeline, so their codes must be translated when stretches move to
 * another one.
 */
#include "simulacion/LineaTiempo.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace piramide {

void TLineaTiempo::agregarTramo(Tramo tramo) {
    // Both starts are overwritten from the running totals before these grow, so a stretch copied
    // from another timeline needs no adjusting.
    tramo.primerEvento = cantidad_;
    tramo.primerCiclo = total_;
    cantidad_ += tramo.repeticiones * tramo.cantidad;
    total_ += tramo.repeticiones * tramo.ciclosGrupo;
    tramos_.push_back(tramo);
}

// A single event is a run of one repetition of one template.
void TLineaTiempo::agregar(const TSello& sello, Descripcion descripcion, int32_t accion,
                           int32_t ciclos, int64_t a, int64_t b, int32_t g) {
    // The run's number is a, and b is kept as its distance from a: a = 5 and b = 4 store an offset
    // of -1, which evento() adds back to 5.
    agregar(sello, TSerie(a, 0, 1, g).con({descripcion, accion, ciclos, 0, b - a}));
}

void TLineaTiempo::agregar(const TSello& sello, const TSerie& serie) {
    // Lookups divide by a stretch's group size and cycles, so one without events must not be
    // stored.
    if (serie.vacia()) return;
    Tramo t{};
    t.primerK = serie.primerK;
    t.paso = serie.paso;
    t.repeticiones = serie.repeticiones;
    t.ciclosGrupo = serie.ciclosGrupo();
    t.sello = sello;
    t.g = serie.g;
    t.cantidad = serie.cantidad;
    t.plantillas = serie.plantillas;
    agregarTramo(t);
}

CodigoNombre TLineaTiempo::codigoNombre(const std::string& nombre) {
    const CodigoNombre fijo = codigoNombreFijo(nombre);
    if (fijo != kPrimerNombreLibre) return fijo;
    const auto it = std::find(nombres_.begin(), nombres_.end(), nombre);
    // Taken before push_back, which may invalidate the iterator. For a new name it equals the old
    // size, the index the name is about to get: the first held name gets code 8, the second 9.
    const auto posicion = static_cast<CodigoNombre>(it - nombres_.begin());
    if (it == nombres_.end()) nombres_.push_back(nombre);
    return kPrimerNombreLibre + posicion;
}

std::string TLineaTiempo::nombre(CodigoNombre codigo) const {
    if (codigo < kPrimerNombreLibre) return std::string(textoNombreFijo(codigo));
    return nombres_[codigo - kPrimerNombreLibre];
}

const TLineaTiempo::Tramo& TLineaTiempo::tramoDeEvento(int64_t indice) const {
    // The last stretch that starts at or before indice.
    const auto it = std::upper_bound(tramos_.begin(), tramos_.end(), indice,
                                     [](int64_t i, const Tramo& t) { return i < t.primerEvento; });
    // Never steps before the beginning: the first stretch starts at event 0 and callers pass an
    // existing index. With starts 0, 1 and 7, index 6 finds the one at 7 and steps back to the one
    // at 1.
    return *(it - 1);
}

void TLineaTiempo::exigirEvento(int64_t indice) const {
    if (indice < 0 || indice >= cantidad_) {
        throw std::out_of_range("No hay evento " + std::to_string(indice) +
                                " en la línea de tiempo");
    }
}

TDescriptor TLineaTiempo::evento(int64_t indice) const {
    exigirEvento(indice);
    const Tramo& t = tramoDeEvento(indice);
    const int64_t dentro = indice - t.primerEvento;
    // With primerEvento 10, two templates, primerK 3 and paso 1, index 15 is 5 events in:
    // repetition 2, so k = 5, and template 1.
    const int64_t k = t.primerK + (dentro / t.cantidad) * t.paso;
    const TPlantilla& p = t.plantillas[static_cast<size_t>(dentro % t.cantidad)];
    TDescriptor d(nombre(t.sello.solicitante), nombre(t.sello.nivel), nombre(t.sello.operacion),
                  componerDescripcion(p.descripcion, k + p.desplA, k + p.desplB, t.g), p.accion,
                  p.ciclos);
    d.conjunto = t.sello.lugar.conjunto;
    d.linea = t.sello.lugar.linea;
    d.direccion = t.sello.lugar.direccion;
    return d;
}

TSello TLineaTiempo::sello(int64_t indice) const {
    exigirEvento(indice);
    return tramoDeEvento(indice).sello;
}

TTramoEventos TLineaTiempo::tramo(int64_t indice) const {
    if (indice < 0 || indice >= tramos()) {
        throw std::out_of_range("No hay tramo " + std::to_string(indice) +
                                " en la línea de tiempo");
    }
    const Tramo& t = tramos_[static_cast<size_t>(indice)];
    return {t.primerEvento, t.repeticiones, t.cantidad, t.paso};
}

TUbicacion TLineaTiempo::ubicarCiclo(int64_t ciclo) const {
    if (ciclo < 1 || ciclo > total_) return {};
    // The last stretch that starts before cycle ciclo.
    const auto it = std::lower_bound(tramos_.begin(), tramos_.end(), ciclo,
                                     [](const Tramo& t, int64_t c) { return t.primerCiclo < c; });
    const Tramo& t = *(it - 1);
    // Cycles count from 1 while primerCiclo counts those already past, so a stretch with
    // primerCiclo 10 begins at cycle 11. If its templates last 3 and 2 cycles, cycle 19 gives
    // desde 8, repetition 1 and resto 3; the loop passes the first template and answers the second
    // one's cycle 1.
    const int64_t desde = ciclo - t.primerCiclo - 1;  // cycles of the stretch before this one
    const int64_t repeticion = desde / t.ciclosGrupo;
    int64_t resto = desde % t.ciclosGrupo;
    int64_t plantilla = 0;
    while (resto >= t.plantillas[static_cast<size_t>(plantilla)].ciclos) {
        resto -= t.plantillas[static_cast<size_t>(plantilla)].ciclos;
        ++plantilla;
    }
    return {t.primerEvento + repeticion * t.cantidad + plantilla, resto + 1};
}

int64_t TLineaTiempo::ciclosAntes(int64_t indice) const {
    if (indice <= 0) return 0;
    // The end has no event to look up, so it is answered before tramoDeEvento.
    if (indice >= cantidad_) return total_;
    const Tramo& t = tramoDeEvento(indice);
    const int64_t dentro = indice - t.primerEvento;
    int64_t ciclos = t.primerCiclo + (dentro / t.cantidad) * t.ciclosGrupo;
    // Adds the templates already finished in the current repetition: in a stretch with primerCiclo
    // 10 and templates of 3 and 2 cycles, its fourth event has 10 + 5 + 3 = 18 cycles before it.
    for (int64_t i = 0; i < dentro % t.cantidad; ++i)
        ciclos += t.plantillas[static_cast<size_t>(i)].ciclos;
    return ciclos;
}

size_t TLineaTiempo::memoriaOcupada() const {
    size_t bytes = sizeof(*this) + tramos_.capacity() * sizeof(Tramo) +
                   nombres_.capacity() * sizeof(std::string);
    for (const auto& s : nombres_) bytes += s.capacity() + 1;
    return bytes;
}

void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente) {
    // Without this, the clearing at the end would erase the timeline's own events.
    if (&destino == &fuente) return;
    // Names are checked as well as stretches, because codes already handed out by a timeline
    // without events must keep their meaning.
    if (destino.tramos_.empty() && destino.nombres_.empty()) {
        destino = std::move(fuente);
    } else {
        // Held names get this timeline's codes.
        std::vector<CodigoNombre> codigos;
        for (const auto& nombre : fuente.nombres_) codigos.push_back(destino.codigoNombre(nombre));
        const auto recodificar = [&codigos](CodigoNombre& c) {
            if (c >= kPrimerNombreLibre) c = codigos[c - kPrimerNombreLibre];
        };
        for (const auto& t : fuente.tramos_) {
            TLineaTiempo::Tramo nuevo = t;
            recodificar(nuevo.sello.solicitante);
            recodificar(nuevo.sello.nivel);
            recodificar(nuevo.sello.operacion);
            destino.agregarTramo(nuevo);
        }
    }
    // Moving copies the two counters and leaves them set in fuente, so everything is reset by hand
    // on both paths.
    fuente.tramos_.clear();
    fuente.nombres_.clear();
    fuente.cantidad_ = 0;
    fuente.total_ = 0;
}

}  // namespace piramide
