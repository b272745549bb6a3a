#include "sesion/EstadoPaso.h"

#include <optional>
#include <utility>

namespace piramide {

namespace {

// What the diagram shows of one level: its frame and the lanes to and from its neighbours.
struct TCarrilesNivel {
    const char* nivel;
    const char* solicitante;  // null: any requester
    TTrazo marco;
    TTrazo pedido;       // the request arriving from the requester
    TTrazo respuesta;    // the answer going back to the requester
    std::optional<TTrazo> bajada;  // a piece of a displaced block going down; none below the disk
    bool pedidoLectura;  // the request lane is red whatever the operation: code is only read
};

// Looked up in order: the L2 cache takes the code cache's lanes only for the code cache's own
// requests, every other requester the data cache's.
constexpr TCarrilesNivel kCarriles[] = {
    {kCacheCodigo, nullptr, TTrazo::MarcoCodigo, TTrazo::PedidoCPUCodigo,
     TTrazo::RespuestaCodigoCPU, TTrazo::PedidoCodigoL2, true},
    {kCacheDatos, nullptr, TTrazo::MarcoDatos, TTrazo::PedidoCPUDatos, TTrazo::RespuestaDatosCPU,
     TTrazo::PedidoDatosL2, false},
    {kCacheL2, kCacheCodigo, TTrazo::MarcoL2, TTrazo::PedidoCodigoL2, TTrazo::RespuestaL2Codigo,
     TTrazo::PedidoL2RAM, false},
    {kCacheL2, nullptr, TTrazo::MarcoL2, TTrazo::PedidoDatosL2, TTrazo::RespuestaL2Datos,
     TTrazo::PedidoL2RAM, false},
    {kRAM, nullptr, TTrazo::MarcoRAM, TTrazo::PedidoL2RAM, TTrazo::RespuestaRAML2,
     TTrazo::PedidoRAMDisco, false},
    {kDisco, nullptr, TTrazo::MarcoDisco, TTrazo::PedidoRAMDisco, TTrazo::RespuestaDiscoRAM,
     std::nullopt, false},
};

// Null for a level the diagram has no box for.
const TCarrilesNivel* carrilesDe(const TDescriptor& d) {
    for (const TCarrilesNivel& c : kCarriles) {
        if (d.nivel == c.nivel && (c.solicitante == nullptr || d.solicitante == c.solicitante))
            return &c;
    }
    return nullptr;
}

}  // namespace

std::vector<TSobrepuesto> sobrepuestosDe(const TDescriptor& d) {
    const TCarrilesNivel* c = carrilesDe(d);
    if (c == nullptr) return {};
    switch (d.accion) {
        case kAccionRecibe:
            return {{c->marco, kRojo},
                    {c->pedido, c->pedidoLectura || d.operacion == kLectura ? kRojo : kAzul}};
        case kAccionEnvia:
            return {{c->respuesta, kVerde}};
        case kAccionTrabajaYEnvia:
            return {{c->marco, kRojo}, {c->respuesta, kVerde}};
        case kAccionTrabajaYBaja:
            if (!c->bajada) return {{c->marco, kRojo}};
            return {{c->marco, kRojo}, {*c->bajada, kAzul}};
        default:
            return {{c->marco, kRojo}};
    }
}

TPasoAPaso::TPasoAPaso(std::shared_ptr<const TLineaTiempo> linea)
    : linea_(std::move(linea)), recorrido_(linea_.get()) {
    estado_.ciclosRestantes = recorrido_.ciclosRestantes();
}

TCambioPaso TPasoAPaso::avanzar(int64_t n) { return aplicar(recorrido_.avanzar(n)); }

TCambioPaso TPasoAPaso::retroceder(int64_t n) { return aplicar(recorrido_.retroceder(n)); }

TCambioPaso TPasoAPaso::irAEvento(int64_t indice) { return aplicar(recorrido_.irAEvento(indice)); }

// The passes of one press, as they show: the warning first, then each step erases the diagram
// and rewrites the counters, the last pass that steps paints its event and describes it, and a
// pass with nothing left says so.
TCambioPaso TPasoAPaso::aplicar(const TResultadoPaso& resultado) {
    TCambioPaso cambio;
    if (resultado.aviso) {
        cambio.aviso = cambio.texto = true;
        estado_.texto = kTextoEspere;
    }
    if (resultado.paso) {
        cambio.dibujo = true;
        estado_.cicloActual = recorrido_.cicloActual();
        estado_.ciclosRestantes = recorrido_.ciclosRestantes();
        estado_.evento = -1;
        estado_.sobrepuestos.clear();
    }
    if (resultado.pinta && linea_ != nullptr) {
        const TDescriptor d = linea_->evento(resultado.evento);
        cambio.texto = true;
        estado_.evento = resultado.evento;
        estado_.sobrepuestos = sobrepuestosDe(d);
        estado_.texto = d.descripcion;
    }
    if (resultado.finalizado) {
        cambio.texto = true;
        estado_.texto = kTextoFinalizada;
    }
    return cambio;
}

}  // namespace piramide
