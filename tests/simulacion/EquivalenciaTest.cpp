// Random hierarchies, wider than the pages allow (a block size of its own for each cache, disk
// buses of 0 and 3 words, RAM cycles adding up to 0), and request streams through both of the
// engine's destinations: the compact timeline and the cycle counter must agree on every total,
// statistic and level content. Every event is checked against the rules of the event record and
// the receptions against the access counts; what each event says is the differential test's
// (tests/referencia), over the configurations the pages accept.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "JerarquiasAlAzar.h"
#include "configuracion/Ensamblado.h"
#include "modelo/Azar.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

void esperarMismasEstadisticas(const TSimulador& a, const TSimulador& b) {
    EXPECT_EQ(a.accesosL2(), b.accesosL2());
    EXPECT_EQ(a.accesosRAM(), b.accesosRAM());
    for (Nivel n :
         {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2, Nivel::RAM, Nivel::Disco}) {
        EXPECT_EQ(a.estadisticas(n).accesos, b.estadisticas(n).accesos);
        EXPECT_EQ(a.estadisticas(n).aciertos, b.estadisticas(n).aciertos);
        EXPECT_EQ(a.estadisticas(n).fallos, b.estadisticas(n).fallos);
    }
}

std::vector<std::string> contenido(const std::vector<TBloque>& bloques) {
    std::vector<std::string> r;
    for (const TBloque& b : bloques) {
        r.push_back(std::to_string(b.direccion) + "/" + std::to_string(b.etiqueta) + "/" +
                    std::to_string(b.linea) + "/" + std::to_string(b.conjunto) + "/" +
                    std::to_string(b.modificado) + "/" + std::to_string(b.edad));
    }
    return r;
}

// The lookups by cycle and by index against the running totals of the events read back.
void esperarUbicaciones(const TLineaTiempo& t, Azaroso& azar) {
    int64_t antes = 0;
    for (int64_t indice = 0; indice < t.cantidad(); ++indice) {
        const int32_t ciclos = t.evento(indice).ciclos;
        ASSERT_EQ(t.ciclosAntes(indice), antes) << indice;
        const TUbicacion primero = t.ubicarCiclo(antes + 1);
        const TUbicacion ultimo = t.ubicarCiclo(antes + ciclos);
        const int32_t medio = azar.entre(1, ciclos);
        const TUbicacion dentro = t.ubicarCiclo(antes + medio);
        ASSERT_EQ(primero.evento, indice);
        ASSERT_EQ(primero.cicloEvento, 1);
        ASSERT_EQ(ultimo.evento, indice);
        ASSERT_EQ(ultimo.cicloEvento, ciclos);
        ASSERT_EQ(dentro.evento, indice);
        ASSERT_EQ(dentro.cicloEvento, medio);
        antes += ciclos;
    }
    EXPECT_EQ(t.totalCiclos(), antes);
    EXPECT_EQ(t.ciclosAntes(t.cantidad()), antes);
    EXPECT_EQ(t.ubicarCiclo(antes + 1).evento, -1);
    EXPECT_EQ(t.ubicarCiclo(0).evento, -1);
}

// The access counts of a simulator at one moment.
struct Accesos {
    explicit Accesos(const TSimulador& s) : l2(s.accesosL2()), ram(s.accesosRAM()) {
        for (Nivel n :
             {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2, Nivel::RAM, Nivel::Disco}) {
            porNivel[n] = s.estadisticas(n).accesos;
        }
    }
    int64_t l2;
    int64_t ram;
    std::map<Nivel, int64_t> porNivel;
};

// Who may ask each level for work: the first levels serve the CPU, L2 the first levels (writes
// always come from the data cache), the RAM serves L2 and the disk the RAM, which it always
// answers in the read colour.
bool parPermitido(const TDescriptor& e) {
    if (e.operacion != kLectura && e.operacion != kEscritura) return false;
    if (e.nivel == kCacheCodigo) return e.solicitante == kCPU && e.operacion == kLectura;
    if (e.nivel == kCacheDatos) return e.solicitante == kCPU;
    if (e.nivel == kCacheL2) {
        return e.solicitante == kCacheDatos ||
               (e.solicitante == kCacheCodigo && e.operacion == kLectura);
    }
    if (e.nivel == kRAM) return e.solicitante == kCacheL2;
    if (e.nivel == kDisco) return e.solicitante == kRAM && e.operacion == kLectura;
    return false;
}

// Every event follows the rules of the record: a kind code from 0 to 4, at least one cycle, one
// cycle to receive or to only send, an allowed pair of levels; the request enters at its first
// level, and each level below receives once per access it counts.
void esperarEventosBienFormados(const TLineaTiempo& t, int32_t tipo, const Accesos& antes,
                                const TSimulador& despues) {
    ASSERT_GT(t.cantidad(), 0);
    const TDescriptor primero = t.evento(0);
    EXPECT_EQ(primero.accion, kAccionRecibe);
    EXPECT_EQ(primero.solicitante, kCPU);
    EXPECT_EQ(primero.nivel, tipo == 1 ? kCacheCodigo : kCacheDatos);
    EXPECT_EQ(primero.operacion, tipo == 1 || tipo == 2 ? kLectura : kEscritura);
    std::map<std::string, int64_t> recepciones;
    for (int64_t i = 0; i < t.cantidad(); ++i) {
        const TDescriptor e = t.evento(i);
        ASSERT_GE(e.accion, kAccionTrabajo) << i;
        ASSERT_LE(e.accion, kAccionTrabajaYBaja) << i;
        ASSERT_GE(e.ciclos, 1) << i;
        if (e.accion == kAccionRecibe || e.accion == kAccionEnvia) {
            ASSERT_EQ(e.ciclos, 1) << i;
        }
        ASSERT_TRUE(parPermitido(e))
            << i << ": " << e.nivel << " para " << e.solicitante << ", " << e.operacion;
        if (e.accion == kAccionRecibe) ++recepciones[e.nivel];
    }
    const std::pair<Nivel, const char*> niveles[] = {{Nivel::CacheCodigo, kCacheCodigo},
                                                     {Nivel::CacheDatos, kCacheDatos},
                                                     {Nivel::CacheL2, kCacheL2},
                                                     {Nivel::RAM, kRAM},
                                                     {Nivel::Disco, kDisco}};
    for (const auto& [nivel, nombre] : niveles) {
        EXPECT_EQ(recepciones[nombre],
                  despues.estadisticas(nivel).accesos - antes.porNivel.at(nivel))
            << nombre;
    }
    EXPECT_EQ(recepciones[kCacheL2], despues.accesosL2() - antes.l2);
    EXPECT_EQ(recepciones[kRAM], despues.accesosRAM() - antes.ram);
}

// A description with its numbers taken out: which kinds of phase a run went through.
std::string forma(const std::string& descripcion) {
    std::string r;
    for (char c : descripcion) {
        if (c >= '0' && c <= '9') {
            if (r.empty() || r.back() != '#') r += '#';
        } else if (c != ',') {
            r += c;
        }
    }
    return r;
}

// One random hierarchy after another, each with a random stream of requests.
void recorrer(uint32_t semillaPrueba, std::set<std::string>& formas) {
    Azaroso azar(semillaPrueba);
    for (int configuracion = 0; configuracion < 20; ++configuracion) {
        const DefinicionJerarquia d = jerarquiaAlAzar(azar);
        SCOPED_TRACE("semilla " + std::to_string(semillaPrueba) + ", configuración " +
                     std::to_string(configuracion));
        TSimulador compacto(d);
        TSimulador contador(d);
        const int32_t alcance = std::min(compacto.rangoDirecciones(), 4 * d.ram.tamanio);

        for (int pedido = 0; pedido < 60; ++pedido) {
            const int32_t tipo = azar.entre(1, 3);
            const int32_t direccion = azar.entre(0, alcance - 1);
            SCOPED_TRACE("pedido " + std::to_string(pedido) + ": " + std::to_string(tipo) + " " +
                         std::to_string(direccion));
            const Accesos antes(compacto);
            // The random policies draw from the shared state: both destinations start from it.
            const uint32_t estado = azar.semilla();
            semilla = estado;
            const TLineaTiempo t = compacto.SimularPedido(tipo, direccion);
            semilla = estado;
            const TCuentaCiclos cuenta = contador.SimularPedidoCuenta(tipo, direccion);

            for (int64_t i = 0; i < t.cantidad(); ++i)
                formas.insert(forma(t.evento(i).descripcion));
            ASSERT_EQ(cuenta.ciclos(), t.totalCiclos());
            ASSERT_EQ(cuenta.eventos(), t.cantidad());
            ASSERT_NO_FATAL_FAILURE(esperarUbicaciones(t, azar));
            ASSERT_NO_FATAL_FAILURE(esperarEventosBienFormados(t, tipo, antes, compacto));
            esperarMismasEstadisticas(compacto, contador);
        }
        EXPECT_EQ(contenido(compacto.cacheCodigo().bloquesResidentes()),
                  contenido(contador.cacheCodigo().bloquesResidentes()));
        EXPECT_EQ(contenido(compacto.cacheDatos().bloquesResidentes()),
                  contenido(contador.cacheDatos().bloquesResidentes()));
        EXPECT_EQ(contenido(compacto.cacheL2().bloquesResidentes()),
                  contenido(contador.cacheL2().bloquesResidentes()));
        EXPECT_EQ(contenido(compacto.ram().paginasResidentes()),
                  contenido(contador.ram().paginasResidentes()));
    }
}

TEST(Equivalencia, LineaDeTiempoYContadorCoincidenEnCadaTotalYEstadistica) {
    std::set<std::string> formas;
    for (uint32_t s = 1; s <= 8; ++s) recorrer(s, formas);

    // The streams went through every kind of phase, the word runs of the page write-back with
    // one word and with several.
    const std::set<std::string> todas = {
        "Accediendo a la tabla de páginas",
        "Enviando el bloque ",
        "Enviando la #° parte del bloque",
        "Enviando la palabra n°# del bloque",
        "Enviando palabra n°#",
        "Enviando respuesta",
        "Escribiendo el bloque",
        "Escribiendo el bloque virtual",
        "Fallo: buscando ubicación para el bloque",
        "Leyendo #° parte del bloque a actualizar",
        "Leyendo #° parte y enviando #° parte del bloque a actualizar",
        "Leyendo el bloque ",
        "Leyendo el bloque a actualizar",
        "Leyendo la #° parte del bloque",
        "Leyendo la #° parte y enviando la #° parte del bloque",
        "Leyendo la palabra",
        "Leyendo la palabra n°# del bloque",
        "Leyendo la palabra n°# y enviando la palabra n°# del bloque",
        "Leyendo las palabras del bloque",
        "Leyendo palabra n°#",
        "Leyendo palabra n°# del bloque a actualizar",
        "Leyendo palabra n°# del bloque a actualizar ",
        "Leyendo palabra n°# y enviando palabra n°#",
        "Leyendo palabra n°# y enviando palabra n°# del bloque a actualizar",
        "Leyendo palabra n°# y enviando palabra n°# del bloque a actualizar ",
        "Leyendo palabras n°#  y enviando palabras n°# del bloque virtual a actualizar",
        "Leyendo palabras n°# del bloque virtual a actualizar",
        "Leyendo palabras n°# y #  y enviando palabras n°# y # del bloque virtual a actualizar",
        "Leyendo palabras n°# y # del bloque virtual a actualizar",
        "Leyendo y enviando el bloque virtual",
        "Modificando el bloque",
        "Posicionando el cabezal",
        "Recibe el pedido busca la etiqueta y comienza la lectura",
        "Recibe el pedido y accede a la tabla de páginas",
        "Recibe el pedido y busca la etiqueta",
        "Recibe el pedido y posiciona el cabezal",
    };
    EXPECT_EQ(formas, todas);
}

TEST(SimularPedidoCiclos, DevuelveElTotalDeLaLineaDeTiempo) {
    // The start-up hierarchy: a first code read that misses everywhere, then a hit.
    TSimulador sim(definicionInicial());
    EXPECT_EQ(sim.SimularPedidoCiclos(1, 0), 5555 + 1388 + 86);
    EXPECT_EQ(sim.SimularPedidoCiclos(1, 1), 3);
    EXPECT_EQ(sim.accesosL2(), 1);
    EXPECT_EQ(sim.accesosRAM(), 1);
    // Counting requests and the mean stay with the caller, as with a timeline.
    EXPECT_EQ(sim.cantPedidos(), 0);
}

// Every count of a level, the classification's included.
void esperarMismosContadores(const TSimulador& a, const TSimulador& b) {
    EXPECT_EQ(a.cantPedidos(), b.cantPedidos());
    EXPECT_EQ(a.tiempoMedio(), b.tiempoMedio());  // the same running mean, to the last bit
    EXPECT_EQ(a.accesosL2(), b.accesosL2());
    EXPECT_EQ(a.accesosRAM(), b.accesosRAM());
    for (Nivel n :
         {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2, Nivel::RAM, Nivel::Disco}) {
        const EstadisticasNivel& x = a.estadisticas(n);
        const EstadisticasNivel& y = b.estadisticas(n);
        SCOPED_TRACE(static_cast<int>(n));
        EXPECT_EQ(x.accesos, y.accesos);
        EXPECT_EQ(x.aciertos, y.aciertos);
        EXPECT_EQ(x.fallos, y.fallos);
        EXPECT_EQ(x.lecturas, y.lecturas);
        EXPECT_EQ(x.escrituras, y.escrituras);
        EXPECT_EQ(x.reemplazos, y.reemplazos);
        EXPECT_EQ(x.escriturasAlInferior, y.escriturasAlInferior);
        EXPECT_EQ(x.escriturasDirectas, y.escriturasDirectas);
        EXPECT_EQ(x.fallosObligatorios, y.fallosObligatorios);
        EXPECT_EQ(x.fallosCapacidad, y.fallosCapacidad);
        EXPECT_EQ(x.fallosConflicto, y.fallosConflicto);
    }
}

// Every access a cache's observer is told, in order.
struct Observados : TObservadorAccesos {
    std::vector<std::pair<int32_t, bool>> vistos;
    void Acceso(int32_t direccion, bool escritura) override {
        vistos.emplace_back(direccion, escritura);
    }
};

// ContarPedidos over random hierarchies (direct-mapped caches of 3 and 6 lines among them, whose
// line is a remainder and not a mask, and whose data cache takes each pair of write policies in
// turn, with a direct-mapped L2 of 5 lines taking each pair too, half of the time; set-associative
// first levels of each replacement policy among them; now and then an observer on a first-level
// cache) and streams that come back to recent addresses, in pieces of random length, some
// addresses outside the range: the same as each request counted alone, and as each request's
// timeline, with the misses classified or not, down to the blocks' ages; the observers told the
// same accesses.
TEST(ContarPedidos, CuentaComoCadaPedidoPorSuCuenta) {
    struct Pedido {
        int32_t tipo;
        int32_t direccion;
    };
    Azaroso azar(11);
    for (int configuracion = 0; configuracion < 48; ++configuracion) {
        DefinicionJerarquia d = jerarquiaAlAzar(azar);
        if (configuracion % 4 == 1) {
            d.cacheCodigo.tipo = Organizacion::MapeoDirecto;
            d.cacheCodigo.tamanio = 3 * d.cacheCodigo.tamBloque;
            d.cacheDatos.tipo = Organizacion::MapeoDirecto;
            d.cacheDatos.tamanio = 6 * d.cacheDatos.tamBloque;
            const int politicas = configuracion / 4 % 4;
            d.cacheDatos.escritAcierto =
                politicas % 2 == 0 ? EscrituraAcierto::Directa : EscrituraAcierto::Postescritura;
            d.cacheDatos.escritFallo =
                politicas / 2 == 0 ? EscrituraFallo::NoUbicacion : EscrituraFallo::Ubicacion;
            if (configuracion % 8 == 1) {
                const int deL2 = configuracion / 8 % 4;
                d.cacheL2.tipo = Organizacion::MapeoDirecto;
                d.cacheL2.tamanio = 5 * d.cacheL2.tamBloque;
                d.cacheL2.escritAcierto =
                    deL2 % 2 == 0 ? EscrituraAcierto::Directa : EscrituraAcierto::Postescritura;
                d.cacheL2.escritFallo =
                    deL2 / 2 == 0 ? EscrituraFallo::NoUbicacion : EscrituraFallo::Ubicacion;
            }
        }
        if (configuracion % 4 == 3) {
            // Set-associative first levels: 3 sets of 2 ways, 2 of 4, or one of 20 ways, which
            // is found by block number rather than way by way; each replacement policy in turn.
            const int caso = configuracion / 4 % 3;
            for (DefinicionCache* c : {&d.cacheCodigo, &d.cacheDatos}) {
                c->tipo = Organizacion::AsociativaConjuntos;
                c->vias = std::array{2, 4, 20}[static_cast<size_t>(caso)];
                c->tamanio = std::array{3, 2, 1}[static_cast<size_t>(caso)] * c->vias * c->tamBloque;
                c->reemplazo = kReemplazos[static_cast<size_t>(configuracion / 12 % 3)];
            }
        }
        const bool clasificar = configuracion % 3 == 2;
        // Watched: the code cache, the data cache or neither.
        const int observada = configuracion % 5 == 3 ? configuracion / 5 % 2 : -1;
        SCOPED_TRACE("configuración " + std::to_string(configuracion));
        TSimulador uno(d, clasificar);
        TSimulador lineas(d, clasificar);
        TSimulador tramos(d, clasificar);
        std::array<Observados, 3> vistos;
        if (observada >= 0) {
            const Nivel nivel = observada == 0 ? Nivel::CacheCodigo : Nivel::CacheDatos;
            uno.observar(nivel, &vistos[0]);
            lineas.observar(nivel, &vistos[1]);
            tramos.observar(nivel, &vistos[2]);
        }
        const int32_t rango = uno.rangoDirecciones();
        const int32_t alcance = std::min(rango, 4 * d.ram.tamanio);
        std::vector<Pedido> pedidos;
        for (int i = 0; i < 300; ++i) {
            int32_t direccion = azar.entre(0, alcance - 1);
            if (!pedidos.empty() && azar.entre(0, 2) > 0) {
                direccion = pedidos[static_cast<size_t>(
                                        azar.entre(0, static_cast<int32_t>(pedidos.size()) - 1))]
                                .direccion;
            }
            if (azar.entre(0, 40) == 0) direccion = azar.entre(0, 1) == 0 ? -1 : rango;
            pedidos.push_back({azar.entre(1, 3), direccion});
        }
        const uint32_t estado = azar.semilla();
        semilla = estado;
        for (const Pedido& p : pedidos) {
            if (p.direccion < 0 || p.direccion >= rango) continue;
            uno.tiempoAcceso(uno.SimularPedidoCiclos(p.tipo, p.direccion));
        }
        semilla = estado;
        for (const Pedido& p : pedidos) {
            if (p.direccion < 0 || p.direccion >= rango) continue;
            lineas.tiempoAcceso(lineas.SimularPedido(p.tipo, p.direccion).totalCiclos());
        }
        semilla = estado;
        std::span<const Pedido> resto(pedidos);
        while (!resto.empty()) {
            const auto pieza = static_cast<size_t>(azar.entre(1, 40));
            const std::span<const Pedido> tramo = resto.first(std::min(pieza, resto.size()));
            const size_t contados = tramos.ContarPedidos(tramo);
            const bool corto = contados < tramo.size();
            resto = resto.subspan(contados);
            if (corto) {
                ASSERT_TRUE(resto.front().direccion < 0 || resto.front().direccion >= rango);
                resto = resto.subspan(1);
            }
        }
        esperarMismosContadores(uno, tramos);
        esperarMismosContadores(lineas, tramos);
        EXPECT_EQ(vistos[0].vistos, vistos[2].vistos);
        EXPECT_EQ(vistos[1].vistos, vistos[2].vistos);
        if (observada >= 0) {
            EXPECT_EQ(static_cast<int64_t>(vistos[2].vistos.size()),
                      tramos.estadisticas(observada == 0 ? Nivel::CacheCodigo : Nivel::CacheDatos)
                          .accesos);
        }
        EXPECT_EQ(contenido(uno.cacheCodigo().bloquesResidentes()),
                  contenido(tramos.cacheCodigo().bloquesResidentes()));
        EXPECT_EQ(contenido(uno.cacheDatos().bloquesResidentes()),
                  contenido(tramos.cacheDatos().bloquesResidentes()));
        EXPECT_EQ(contenido(uno.cacheL2().bloquesResidentes()),
                  contenido(tramos.cacheL2().bloquesResidentes()));
        EXPECT_EQ(contenido(uno.ram().paginasResidentes()),
                  contenido(tramos.ram().paginasResidentes()));
    }
}

}  // namespace
}  // namespace piramide
