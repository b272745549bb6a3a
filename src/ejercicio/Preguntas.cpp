#include "ejercicio/Preguntas.h"

#include "modelo/Catalogo.h"
#include "modelo/Escritura.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

const TCache& cacheDe(const TSimulador& simulador, Nivel nivel) {
    switch (nivel) {
        case Nivel::CacheCodigo:
            return simulador.cacheCodigo();
        case Nivel::CacheDatos:
            return simulador.cacheDatos();
        default:
            return simulador.cacheL2();
    }
}

bool esPostescritura(const TCache& cache) {
    return cache.organizacion().escritAcierto().nombre() == TPostescritura::kNombre;
}

bool ubicaEnEscritura(const TCache& cache) {
    return cache.organizacion().escritFallo().nombre() == TUbicacionEscritura::kNombre;
}

std::string textoPedido(const TPedido& pedido) {
    const std::string direccion = std::to_string(pedido.direccion);
    if (pedido.tipo == 1) return "la lectura de código de la dirección " + direccion;
    if (pedido.tipo == 2) return "la lectura de datos de la dirección " + direccion;
    return "la escritura de la dirección " + direccion;
}

// Builds the questions of one request, level by level.
class TArmado {
  public:
    TArmado(const TSimulador& simulador, const TPedido& pedido, const TTiposPregunta& tipos)
        : simulador_(simulador), pedido_(pedido), tipos_(tipos) {}

    std::vector<TPregunta> armar() {
        const Nivel primero = pedido_.tipo == 1 ? Nivel::CacheCodigo : Nivel::CacheDatos;
        // Whether the first level may send a write to L2 in this request.
        const TCache& n1 = cacheDe(simulador_, primero);
        const bool escribe = pedido_.tipo != 1 && pedido_.tipo != 2;
        cache(primero, true, escribe);
        const bool l2RecibeEscritura =
            primero == Nivel::CacheDatos && (escribe || esPostescritura(n1));
        cache(Nivel::CacheL2, false, l2RecibeEscritura);
        ram();
        delPedido();
        return std::move(preguntas_);
    }

  private:
    TPregunta base(Nivel nivel, std::string_view aspecto, AspectoPregunta tipo) const {
        TPregunta p;
        p.clave = claveNivel(nivel) + "." + std::string(aspecto);
        p.aspecto = tipo;
        p.nivel = nivel;
        p.antes.pedido = pedido_;
        p.antes.escriturasAntes = simulador_.estadisticas(nivel).escriturasAlInferior +
                                  simulador_.estadisticas(nivel).escriturasDirectas;
        p.antes.pedidosAntes = simulador_.cantPedidos();
        return p;
    }

    // recibeEscritura: whether a write may reach this cache in this request.
    void cache(Nivel nivel, bool primerNivel, bool recibeEscritura) {
        const TCache& c = cacheDe(simulador_, nivel);
        const TStrategyOrganize& org = c.organizacion();
        const TMapeo mapeo = org.Mapear(pedido_.direccion);
        TAntesPregunta antes;
        antes.pedido = pedido_;
        antes.bloque = mapeo.bloque;
        antes.etiqueta = mapeo.etiqueta;
        antes.conjunto = mapeo.conjunto;
        antes.linea = mapeo.linea;
        antes.cantConjuntos = org.cantConjuntos();
        antes.cantLineas = org.cantLineas();
        int32_t ocupadas = 0;
        for (int32_t l = mapeo.linea; l < mapeo.linea + mapeo.candidatas; ++l) {
            const auto residente = org.Residente(mapeo.conjunto, l);
            if (!residente) continue;
            ++ocupadas;
            if (org.Mapear(residente->direccion).bloque == mapeo.bloque) {
                antes.estaba = true;
                antes.lugarAntes = l;
            }
        }
        antes.libres = mapeo.candidatas - ocupadas;
        const std::string nombre = nombreNivel(nivel);
        const std::string_view tipoOrg = org.nombre();

        if (tipos_.acierto) {
            TPregunta p = base(nivel, "acierto", AspectoPregunta::Acierto);
            p.texto = nombre + ": ¿" + textoPedido(pedido_) + " acierta o falla" +
                      (primerNivel ? "?" : ", o no llega a este nivel?");
            p.opciones = {"acierto", "fallo"};
            if (!primerNivel) p.opciones.push_back("no llega");
            agregar(std::move(p), antes);
        }
        if (tipos_.ubicacion) {
            if (tipoOrg == kAsociativaConjuntos) {
                TPregunta p = base(nivel, "conjunto", AspectoPregunta::Conjunto);
                p.texto = nombre + " (" + std::to_string(org.cantConjuntos()) + " conjuntos de " +
                          std::to_string(c.vias()) + " vías): ¿a qué conjunto va la dirección " +
                          std::to_string(pedido_.direccion) + "?";
                p.admiteNumero = true;
                agregar(std::move(p), antes);
                TPregunta v = base(nivel, "via", AspectoPregunta::Via);
                v.texto = nombre +
                          ": ¿en qué vía de su conjunto queda el bloque tras el pedido? "
                          "(«ninguna» si no llega o no se ubica)";
                v.admiteNumero = true;
                v.opciones = {"ninguna"};
                agregar(std::move(v), antes);
            } else if (tipoOrg == kMapeoDirecto) {
                TPregunta p = base(nivel, "linea", AspectoPregunta::Linea);
                p.texto = nombre + " (mapeo directo, " + std::to_string(org.cantLineas()) +
                          " líneas): ¿a qué línea va la dirección " +
                          std::to_string(pedido_.direccion) + "?";
                p.admiteNumero = true;
                agregar(std::move(p), antes);
            } else {
                TPregunta p = base(nivel, "linea", AspectoPregunta::Linea);
                p.texto = nombre + " (asociativa total, " + std::to_string(org.cantLineas()) +
                          " líneas): ¿en qué línea queda el bloque tras el pedido? "
                          "(«ninguna» si no llega o no se ubica)";
                p.admiteNumero = true;
                p.opciones = {"ninguna"};
                agregar(std::move(p), antes);
            }
        }
        // A victim only when the block's place is full: no free way, line or slot.
        if (tipos_.victima && antes.libres == 0) {
            TPregunta p = base(nivel, "victima", AspectoPregunta::Victima);
            p.texto = nombre +
                      ": si hay que ubicar el bloque, ¿qué bloque sale? (su número de "
                      "bloque, o «ninguno»)";
            p.admiteNumero = true;
            p.opciones = {"ninguno"};
            agregar(std::move(p), antes);
        }
        // A write goes down with write-through or a write miss that places nothing, or as a
        // modified block leaving under write-back: from the block's full place or, in L2, from
        // wherever a block written back from above is placed. The code cache writes nothing.
        const bool desalojaModificado =
            esPostescritura(c) && (antes.libres == 0 || (!primerNivel && recibeEscritura));
        const bool puedeEscribir =
            nivel != Nivel::CacheCodigo &&
            ((recibeEscritura && (!esPostescritura(c) || !ubicaEnEscritura(c))) ||
             desalojaModificado);
        if (tipos_.escritura && puedeEscribir) {
            TPregunta p = base(nivel, "escritura", AspectoPregunta::Escritura);
            p.texto = nombre + ": ¿escribe algo en el nivel de abajo durante este pedido?";
            p.opciones = {"sí", "no"};
            agregar(std::move(p), antes);
        }
    }

    void ram() {
        const TRAM& r = simulador_.ram();
        TAntesPregunta antes;
        antes.pedido = pedido_;
        antes.bloque = r.NumeroPagina(pedido_.direccion);
        antes.cantLineas = r.cantPaginas();
        antes.lugarAntes = r.MarcoDePagina(antes.bloque);
        antes.estaba = antes.lugarAntes >= 0;
        antes.libres = r.cantPaginas() - r.marcosOcupados();
        const std::string nombre = nombreNivel(Nivel::RAM);
        if (tipos_.acierto) {
            TPregunta p = base(Nivel::RAM, "acierto", AspectoPregunta::Acierto);
            p.texto = nombre + ": ¿la página de " + textoPedido(pedido_) +
                      " está en la RAM (acierto), hay un fallo de página, o el pedido no llega?";
            p.opciones = {"acierto", "fallo", "no llega"};
            agregar(std::move(p), antes);
        }
        if (tipos_.ubicacion) {
            TPregunta p = base(Nivel::RAM, "pagina", AspectoPregunta::Pagina);
            p.texto = nombre + " (páginas de " + std::to_string(r.tamBloqueVirtual()) +
                      " palabras): ¿en qué página está la dirección " +
                      std::to_string(pedido_.direccion) + "?";
            p.admiteNumero = true;
            agregar(std::move(p), antes);
            TPregunta m = base(Nivel::RAM, "marco", AspectoPregunta::Marco);
            m.texto = nombre + " (" + std::to_string(r.cantPaginas()) +
                      " marcos): ¿en qué marco queda la página tras el pedido? («ninguno» si el "
                      "pedido no llega)";
            m.admiteNumero = true;
            m.opciones = {"ninguno"};
            agregar(std::move(m), antes);
        }
        if (antes.libres > 0) return;  // no page leaves, so none is written to the disk
        if (tipos_.victima) {
            TPregunta p = base(Nivel::RAM, "victima", AspectoPregunta::Victima);
            p.texto = nombre +
                      ": si hay que traer la página, ¿qué página sale? (su número, o "
                      "«ninguno»)";
            p.admiteNumero = true;
            p.opciones = {"ninguno"};
            agregar(std::move(p), antes);
        }
        if (tipos_.escritura) {
            TPregunta p = base(Nivel::RAM, "escritura", AspectoPregunta::Escritura);
            p.texto = nombre + ": ¿escribe una página en el disco durante este pedido?";
            p.opciones = {"sí", "no"};
            agregar(std::move(p), antes);
        }
    }

    void delPedido() {
        TAntesPregunta antes;
        antes.pedido = pedido_;
        antes.pedidosAntes = simulador_.cantPedidos();
        if (tipos_.ciclos) {
            TPregunta p;
            p.clave = "pedido.ciclos";
            p.texto = "¿Cuántos ciclos dura " + textoPedido(pedido_) + " en total?";
            p.admiteNumero = true;
            p.aspecto = AspectoPregunta::Ciclos;
            p.antes = antes;
            preguntas_.push_back(std::move(p));
        }
        if (tipos_.tiempoMedio) {
            TPregunta p;
            p.clave = "pedido.tiempoMedio";
            p.texto =
                "¿Cuál es el tiempo medio de acceso, en ciclos, contando este pedido? (con "
                "dos decimales)";
            p.admiteNumero = true;
            p.aspecto = AspectoPregunta::TiempoMedio;
            p.antes = antes;
            preguntas_.push_back(std::move(p));
        }
    }

    void agregar(TPregunta pregunta, const TAntesPregunta& antes) {
        const int64_t escrituras = pregunta.antes.escriturasAntes;
        const int64_t pedidos = pregunta.antes.pedidosAntes;
        pregunta.antes = antes;
        pregunta.antes.escriturasAntes = escrituras;
        pregunta.antes.pedidosAntes = pedidos;
        preguntas_.push_back(std::move(pregunta));
    }

    const TSimulador& simulador_;
    const TPedido& pedido_;
    const TTiposPregunta& tipos_;
    std::vector<TPregunta> preguntas_;
};

}  // namespace

std::string nombreNivel(Nivel nivel) { return kNivelesVisibles[static_cast<size_t>(nivel)].nombre; }

std::string claveNivel(Nivel nivel) {
    switch (nivel) {
        case Nivel::CacheCodigo:
            return "CacheCodigo";
        case Nivel::CacheDatos:
            return "CacheDatos";
        case Nivel::CacheL2:
            return "CacheL2";
        case Nivel::RAM:
            return "RAM";
        case Nivel::Disco:
            return "Disco";
    }
    return "";
}

std::vector<TPregunta> preguntasDelPedido(const TSimulador& simulador, const TPedido& pedido,
                                          const TTiposPregunta& tipos) {
    return TArmado(simulador, pedido, tipos).armar();
}

}  // namespace piramide
