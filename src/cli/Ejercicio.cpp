#include "cli/Ejercicio.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "cli/Ejecucion.h"
#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"
#include "pedidos/Pedidos.h"
#include "ejercicio/Clave.h"
#include "ejercicio/HojaRespuestas.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

// Answers are the system's own texts, but a sheet may bring bytes that are not UTF-8.
std::string linea(const Json& objeto) {
    return objeto.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void escribirClaveJsonl(std::ostream& salida, const std::vector<TPedidoClave>& clave) {
    for (size_t i = 0; i < clave.size(); ++i) {
        const TPedidoClave& p = clave[i];
        Json preguntas = Json::array();
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            const TPregunta& q = p.preguntas[j];
            preguntas.push_back({{"clave", q.clave},
                                 {"texto", q.texto},
                                 {"opciones", q.opciones},
                                 {"numero", q.admiteNumero},
                                 {"respuesta", p.respuestas[j].correcta},
                                 {"explicacion", p.respuestas[j].explicacion}});
        }
        salida << linea({{"pedido", i + 1},
                         {"tipo", claveDeTipoPedido(p.pedido.tipo)},
                         {"direccion", p.pedido.direccion},
                         {"ciclos", p.ciclos},
                         {"preguntas", std::move(preguntas)}})
               << '\n';
    }
}

void escribirClaveResumen(std::ostream& salida, const TEjercicio& ejercicio,
                          const std::vector<TPedidoClave>& clave) {
    if (!ejercicio.titulo.empty()) salida << ejercicio.titulo << '\n';
    if (!ejercicio.instrucciones.empty()) salida << ejercicio.instrucciones << '\n';
    for (size_t i = 0; i < clave.size(); ++i) {
        const TPedidoClave& p = clave[i];
        salida << "\nPedido " << i + 1 << ": " << textoTipoPedido(p.pedido.tipo) << ", dirección "
               << p.pedido.direccion << '\n';
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            salida << "  " << p.preguntas[j].texto << '\n'
                   << "    " << p.respuestas[j].correcta << ": " << p.respuestas[j].explicacion
                   << '\n';
        }
    }
}

void escribirNotaJsonl(std::ostream& salida, const TCorreccionHoja& correccion) {
    for (size_t i = 0; i < correccion.porPedido.size(); ++i) {
        const TCorreccion& c = correccion.porPedido[i];
        Json respuestas = Json::array();
        for (const TRespuestaCorregida& r : c.respuestas) {
            respuestas.push_back({{"clave", r.clave},
                                  {"dada", r.dada},
                                  {"correcta", r.correcta},
                                  {"bien", r.bien},
                                  {"explicacion", r.explicacion}});
        }
        salida << linea({{"pedido", i + 1},
                         {"puntos", c.puntos},
                         {"total", c.total},
                         {"respuestas", std::move(respuestas)}})
               << '\n';
    }
    salida << linea(
                  {{"puntaje",
                    {{"puntos", correccion.puntaje.puntos}, {"total", correccion.puntaje.total}}}})
           << '\n';
}

void escribirNotaResumen(std::ostream& salida, const TCorreccionHoja& correccion) {
    for (size_t i = 0; i < correccion.porPedido.size(); ++i) {
        const TCorreccion& c = correccion.porPedido[i];
        TPuntaje del;
        del.sumar(c);
        salida << "Pedido " << i + 1 << ": " << del.texto() << '\n';
        for (const TRespuestaCorregida& r : c.respuestas) {
            if (r.bien) continue;
            salida << "  mal " << r.clave << ": dada \"" << r.dada << "\", correcta \""
                   << r.correcta << "\". " << r.explicacion << '\n';
        }
    }
    salida << "Total: " << correccion.puntaje.texto() << '\n';
}

int rechazo(std::ostream& errores, const std::string& mensaje, int estado = kSalidaRechazo) {
    errores << mensaje << '\n';
    return estado;
}

}  // namespace

std::optional<std::string> revisarEjercicio(const TOpcionesCli& o) {
    if (!o.ejercicio) {
        if (o.respuestas) return std::string("--respuestas solo se usa con --ejercicio");
        return std::nullopt;
    }
    const auto noSeUsa = [](const char* opcion) {
        return std::string(opcion) +
               " no se usa con --ejercicio: el ejercicio trae su configuración y sus pedidos";
    };
    if (o.config) return noSeUsa("--config");
    if (!o.campos.empty()) return noSeUsa("--campo");
    if (o.tamPalabra) return noSeUsa("--tam-palabra");
    if (o.frecuencia) return noSeUsa("--frecuencia");
    if (o.pedidos) return noSeUsa("--pedidos");
    if (o.generar > 0) return noSeUsa("--generar");
    if (o.semilla) return noSeUsa("--semilla");
    if (!o.barrido.empty()) return noSeUsa("--barrido");
    if (o.salida == FormatoSalida::Csv) return noSeUsa("--salida csv");
    if (o.tramos) return noSeUsa("--tramos");
    if (o.exportar) return noSeUsa("--exportar-pedidos");
    if (o.guardarConfig) return noSeUsa("--guardar-config");
    if (o.estadisticasCsv) return noSeUsa("--estadisticas-csv");
    if (o.clasificarFallos) return noSeUsa("--clasificar-fallos");
    if (o.progreso != ModoProgreso::No) return noSeUsa("--progreso");
    return std::nullopt;
}

int EjecutarEjercicio(const TOpcionesCli& opciones, std::ostream& salida, std::ostream& errores) {
    auto leido = leerEjercicio(*opciones.ejercicio);
    if (auto* error = std::get_if<std::string>(&leido)) return rechazo(errores, *error);
    const TEjercicio& ejercicio = std::get<TEjercicio>(leido);
    const bool jsonl = opciones.salida == FormatoSalida::Jsonl;
    errno = 0;
    if (opciones.respuestas) {
        auto hoja = leerHojaRespuestas(*opciones.respuestas);
        if (auto* error = std::get_if<std::string>(&hoja)) {
            return rechazo(errores, *error, kSalidaHojaMala);
        }
        auto correccion = corregirHoja(ejercicio, std::get<std::vector<TFilaHoja>>(hoja),
                                       NombreArchivo(*opciones.respuestas));
        if (auto* error = std::get_if<std::string>(&correccion)) return rechazo(errores, *error);
        const auto& nota = std::get<TCorreccionHoja>(correccion);
        for (const std::string& aviso : nota.avisos) errores << aviso << '\n';
        jsonl ? escribirNotaJsonl(salida, nota) : escribirNotaResumen(salida, nota);
    } else {
        auto clave = claveEjercicio(ejercicio);
        if (auto* error = std::get_if<std::string>(&clave)) return rechazo(errores, *error);
        const auto& pedidos = std::get<std::vector<TPedidoClave>>(clave);
        jsonl ? escribirClaveJsonl(salida, pedidos)
              : escribirClaveResumen(salida, ejercicio, pedidos);
    }
    salida.flush();
    if (!salida) return rechazo(errores, mensajeSalidaFallida(errno));
    return kSalidaCorrecta;
}

}  // namespace piramide
