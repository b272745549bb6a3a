#include "cli/Comparar.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <variant>

#include "cli/Ejecucion.h"
#include "cli/TrazasPorRango.h"
#include "configuracion/CampoEscrito.h"
#include "archivos/CausaSistema.h"
#include "sesion/ComparacionTexto.h"
#include "sesion/CorridaComparacion.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

// The configurations of the files, each with the command line's fields and settings over it.
std::variant<std::vector<TConfiguracionComparada>, std::string> cargar(
    const TOpcionesCli& opciones) {
    std::vector<TConfiguracionComparada> configuraciones;
    for (const std::string& ruta : opciones.comparar) {
        auto leido = cargarConfiguracion(ruta);
        if (auto* error = std::get_if<std::string>(&leido)) return *error;
        TConfiguracionComparada c{ruta, std::get<TArchivoConfiguracion>(std::move(leido))};
        for (const auto& [nombre, texto] : opciones.campos) {
            if (auto error = escribirCampo(c.archivo.configuracion, nombre, texto)) {
                return ruta + ": " + *error;
            }
        }
        c.archivo.tamPalabra = opciones.tamPalabra.value_or(c.archivo.tamPalabra);
        c.archivo.frecuencia = opciones.frecuencia.value_or(c.archivo.frecuencia);
        configuraciones.push_back(std::move(c));
    }
    return configuraciones;
}

std::string lineasJsonl(const TComparacion& comparacion) {
    const auto volcar = [](const Json& j) {
        return j.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    };
    std::string texto = volcar(Json{{"configuraciones", comparacion.nombres}});
    for (const TFilaComparacion& fila : comparacion.filas) {
        Json valores = Json::array();
        for (const auto& v : fila.valores) {
            if (!v) {
                valores.push_back(nullptr);
            } else if (fila.entera) {
                valores.push_back(static_cast<int64_t>(*v));
            } else {
                valores.push_back(*v);
            }
        }
        Json j;
        j["medida"] = fila.medida;
        j["criterio"] = nombreCriterio(fila.criterio);
        j["valores"] = std::move(valores);
        j["mejores"] = fila.mejores;
        texto += volcar(j);
    }
    return texto;
}

}  // namespace

int EjecutarComparacion(const TOpcionesCli& opciones, std::istream& entrada, std::ostream& salida,
                        std::ostream& errores) {
    const auto rechazar = [&](const std::vector<std::string>& mensajes) {
        for (const std::string& m : mensajes) errores << m << '\n';
        return kSalidaRechazo;
    };
    auto cargadas = cargar(opciones);
    if (auto* error = std::get_if<std::string>(&cargadas)) return rechazar({*error});
    const auto& configuraciones = std::get<std::vector<TConfiguracionComparada>>(cargadas);
    TOpcionesComparacion corrida;
    corrida.semilla = opciones.semilla;
    corrida.clasificarFallos = opciones.clasificarFallos;
    corrida.separador = opciones.separador.value_or(separadorDelEntorno());
    if (auto mensajes = verificarConfiguraciones(configuraciones, corrida); !mensajes.empty()) {
        return rechazar(mensajes);
    }

    // The trace, then the generated requests, the same for every configuration: each list is
    // reduced into the range of the configurations that share it.
    TTrazasPorRango trazas;
    std::vector<const std::vector<TPedido>*> pedidos;
    if (opciones.pedidos) {
        std::vector<const TArchivoConfiguracion*> archivos;
        for (const TConfiguracionComparada& c : configuraciones) archivos.push_back(&c.archivo);
        if (auto error = leerTrazasPorRango(opciones, archivos, entrada, avisosUnaVez(errores),
                                              trazas, pedidos)) {
            return rechazar({*error});
        }
    } else {
        for (const TConfiguracionComparada& c : configuraciones) {
            pedidos.push_back(&trazas[{c.archivo.tamPalabra, rangoDe(c.archivo)}]);
        }
    }
    if (opciones.generar > 0) {
        auto generados = generarPedidos(configuraciones.front(), opciones.generar, corrida);
        if (auto* mensajes = std::get_if<std::vector<std::string>>(&generados)) {
            return rechazar(*mensajes);
        }
        for (auto& [clave, traza] : trazas) {
            for (const TPedido& p : std::get<std::vector<TPedido>>(generados)) {
                traza.push_back({p.tipo, p.direccion % clave.second});
            }
        }
    }

    const TResultadoComparacion resultado = correrComparacion(configuraciones, pedidos, corrida);
    if (!resultado.errores.empty()) return rechazar(resultado.errores);
    for (const std::string& aviso : resultado.avisos) errores << aviso << '\n';
    const TComparacion comparacion = comparar(resultado.medidas);
    errno = 0;
    switch (opciones.salida) {
        case FormatoSalida::Resumen:
            salida << textoComparacion(comparacion, corrida.separador);
            break;
        case FormatoSalida::Csv:
            salida << csvComparacion(comparacion);
            break;
        case FormatoSalida::Jsonl:
            salida << lineasJsonl(comparacion);
            break;
    }
    salida.flush();
    if (!salida) return rechazar({mensajeSalidaFallida(errno)});
    return kSalidaCorrecta;
}

}  // namespace piramide
