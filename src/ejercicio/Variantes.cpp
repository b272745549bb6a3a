#include "ejercicio/Variantes.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "ejercicio/NivelesEjercicio.h"
#include "modelo/Organize.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

// SplitMix64: a fixed sequence for any platform and library, unlike the standard distributions.
class TMezcla {
  public:
    explicit TMezcla(uint64_t semilla) : estado_(semilla) {}
    uint64_t siguiente() {
        uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to cota - 1 (cota at least 1).
    uint64_t hasta(uint64_t cota) { return siguiente() % cota; }

  private:
    uint64_t estado_;
};

uint64_t semillaDe(uint32_t semilla, int32_t k, uint32_t intento) {
    return (static_cast<uint64_t>(semilla) << 32) ^ (static_cast<uint64_t>(k) << 8) ^ intento;
}

// The period M and the step G of the hierarchy's mapping: every address a + M (and every turn by
// a multiple of G within M) keeps its block, set, line and page relations at every level.
struct TPeriodo {
    int64_t periodo = 1;
    int64_t paso = 1;
};

int64_t mcm(int64_t a, int64_t b, int64_t cota) {
    const int64_t m = a / std::gcd(a, b) * b;
    return m > cota ? cota + 1 : m;
}

TPeriodo periodoDe(const TSimulador& simulador, int64_t rango) {
    TPeriodo p;
    for (const Nivel nivel : {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2}) {
        const TStrategyOrganize& org = cacheDe(simulador, nivel).organizacion();
        const int64_t lugares =
            org.eleccion() == Organizacion::MapeoDirecto ? org.cantLineas() : org.cantConjuntos();
        p.periodo = mcm(p.periodo, static_cast<int64_t>(org.tamBloque()) * lugares, rango);
        p.paso = mcm(p.paso, org.tamBloque(), rango);
    }
    const int64_t pagina = simulador.ram().tamBloqueVirtual();
    p.periodo = mcm(p.periodo, pagina, rango);
    p.paso = mcm(p.paso, pagina, rango);
    return p;
}

// The listed requests moved as the header says, by one draw of the mixture.
std::vector<TPedido> moverPedidos(const std::vector<TPedido>& pedidos, const TPeriodo& p,
                                  int64_t rango, TMezcla& azar) {
    if (p.periodo > rango) return pedidos;
    const int64_t altos = rango / p.periodo;  // the values of h that stay within the range
    // An address past the last whole period keeps its place, and then no l may turn.
    bool fuera = false;
    for (const TPedido& pedido : pedidos) fuera = fuera || pedido.direccion / p.periodo >= altos;
    const uint64_t giro = azar.hasta(static_cast<uint64_t>(p.periodo / p.paso));
    const int64_t vuelta = fuera ? 0 : p.paso * static_cast<int64_t>(giro);
    // The new values of h among the first few, so that the addresses stay small enough to work
    // out by hand: four times as many as there are distinct ones, and at least 16.
    std::set<int64_t> distintos;
    for (const TPedido& pedido : pedidos) distintos.insert(pedido.direccion / p.periodo);
    const int64_t ventana =
        std::min<int64_t>(altos, std::max<int64_t>(16, 4 * static_cast<int64_t>(distintos.size())));
    std::map<int64_t, int64_t> destino;
    std::set<int64_t> usados;
    std::vector<TPedido> movidos;
    movidos.reserve(pedidos.size());
    for (const TPedido& pedido : pedidos) {
        const int64_t h = pedido.direccion / p.periodo;
        const int64_t l = pedido.direccion % p.periodo;
        auto [d, nuevo] = destino.try_emplace(h, h);
        if (nuevo && h < altos) {
            // A value of h not taken yet: there are always enough, since every h is below altos.
            int64_t otro = static_cast<int64_t>(azar.hasta(static_cast<uint64_t>(ventana)));
            while (usados.contains(otro)) otro = (otro + 1) % ventana;
            d->second = otro;
            usados.insert(otro);
        }
        const int64_t movida = d->second * p.periodo + (l + vuelta) % p.periodo;
        movidos.push_back(TPedido{pedido.tipo, static_cast<int32_t>(movida)});
    }
    return movidos;
}

}  // namespace

TVariantes variantesDe(const TEjercicio& ejercicio) {
    return ejercicio.variantes.value_or(TVariantes{});
}

std::variant<TEjercicio, std::string> varianteEjercicio(const TEjercicio& ejercicio,
                                                        const TVariantes& variantes, int32_t k) {
    if (k < 0 || k > variantes.cantidad) {
        return variantes.cantidad == 0
                   ? "El ejercicio no tiene variantes: no hay variante " + std::to_string(k)
                   : "No hay variante " + std::to_string(k) + ": el ejercicio tiene de 1 a " +
                         std::to_string(variantes.cantidad);
    }
    if (k == 0) return ejercicio;
    TEjercicio variante = ejercicio;
    if (ejercicio.generador) {
        TMezcla azar(semillaDe(variantes.semilla, k, 0) ^ ejercicio.generador->semilla);
        // Another seed than the exercise's own, so that no variant repeats variant 0.
        uint32_t s = ejercicio.generador->semilla;
        while (s == ejercicio.generador->semilla) s = static_cast<uint32_t>(azar.siguiente());
        variante.generador->semilla = s;
        variante.semilla = s;
        return variante;
    }
    const TArchivoConfiguracion& c = ejercicio.configuracion;
    TSesion sesion('.');
    const TRespuesta armado = sesion.AplicarConAjustes(c.configuracion, c.tamPalabra, c.frecuencia);
    if (!armado.hecho) {
        std::string mensajes;
        for (const std::string& m : armado.mensajes) mensajes += (mensajes.empty() ? "" : "\n") + m;
        return mensajes;
    }
    const int64_t rango = sesion.rangoDirecciones();
    const TPeriodo periodo = periodoDe(sesion.simulador(), rango);
    // A draw that leaves every address where it was is drawn again; a hierarchy whose range
    // holds a single period and a single step gives the exercise itself.
    for (uint32_t intento = 0; intento < 16; ++intento) {
        TMezcla azar(semillaDe(variantes.semilla, k, intento));
        variante.pedidos = moverPedidos(ejercicio.pedidos, periodo, rango, azar);
        if (variante.pedidos != ejercicio.pedidos) break;
    }
    return variante;
}

}  // namespace piramide
