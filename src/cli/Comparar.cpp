/*
 * Loads each configuration file, runs them all over the same requests and writes one table of
 * measures in the chosen format. EjecutarComparacion goes through load, check, run and write in
 * that order, and a failure reported by any of the first three ends it with messages on the error
 * stream and nothing on the output. correrComparacion gives the measures, comparar turns them into
 * rows, and lineasJsonl writes those rows as jsonl, beside textoComparacion and csvComparacion for
 * the other two formats.
 */
#include "cli/Comparar.h"

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>

#include "archivos/CausaSistema.h"
#include "cli/AvisosTraza.h"
#include "cli/Ejecucion.h"
#include "configuracion/CampoEscrito.h"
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
        // The first file that fails ends the load, so the caller gets either every configuration
        // or one message.
        if (auto* error = std::get_if<std::string>(&leido)) return *error;
        TConfiguracionComparada c{ruta, std::get<TArchivoConfiguracion>(std::move(leido))};
        for (const auto& [nombre, texto] : opciones.campos) {
            // The same --campo goes over each file in turn, so the path in front tells which
            // configuration would not take it.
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
    // A first line of its own carries the names; each later line is one measure.
    std::string texto = volcar(Json{{"configuraciones", comparacion.nombres}});
    for (const TFilaComparacion& fila : comparacion.filas) {
        Json valores = Json::array();
        for (const auto& v : fila.valores) {
            // A null holds the place of a missing value, so the later ones keep their position in
            // the array.
            if (!v) {
                valores.push_back(nullptr);
            } else if (fila.entera) {
                // The cast makes an integer measure print as 12, where a real would print as 12.0.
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
    // Checked before the trace is made, so a configuration that does not pass is reported before
    // the requests are touched.
    if (auto mensajes = verificarConfiguraciones(configuraciones, corrida); !mensajes.empty()) {
        return rechazar(mensajes);
    }

    // The trace, then the generated requests, the same for every configuration.
    const std::unique_ptr<TTrazaCorridas> traza = trazaDeLasCorridas(opciones, entrada, errores);
    const TResultadoComparacion resultado =
        correrComparacion(configuraciones, {traza.get(), nullptr, opciones.generar}, corrida);
    if (!resultado.errores.empty()) return rechazar(resultado.errores);
    for (const std::string& aviso : resultado.avisos) errores << aviso << '\n';
    const TComparacion comparacion = comparar(resultado.medidas);
    // Cleared late, after the runs, so that the failure message takes its cause from the writing.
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
