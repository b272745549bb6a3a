/*
 * Runs a sweep and writes one line per point as jsonl, CSV or readable text. EjecutarBarrido
 * expands the axes over the base configuration, keeps its share of the points, and hands
 * correrBarrido a function that turns a finished session into text in the chosen format. The line
 * builders then join that text to the point's fields, or put the refusal messages in its place.
 * Summary text and line builder must be of the same format, because the jsonl and CSV builders cut
 * or overwrite characters at its edges. Result lines are written only once the whole sweep has
 * returned, in the order of the points.
 */
#include "cli/Barrido.h"

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "archivos/CausaSistema.h"
#include "barrido/EjecucionBarrido.h"
#include "cli/AvisosTraza.h"
#include "cli/Ejecucion.h"
#include "cli/MedidasCsv.h"
#include "cli/Salida.h"
#include "sesion/Csv.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

// Compact, on one line; bytes that are not valid UTF-8 become the replacement character, where the
// default handler would throw.
std::string volcar(const Json& valor) {
    return valor.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ordered_json keeps the fields in the order of punto.campos; a plain json object would sort them
// by name.
Json campos(const TPuntoBarrido& punto) {
    Json j = Json::object();
    for (const auto& [campo, valor] : punto.campos) j[campo] = valor;
    return j;
}

// A point's line: its fields, then the single run's summary object or the point's messages.
std::string lineaJsonl(const TPuntoBarrido& punto, const TResultadoPunto& resultado) {
    // For a field x=4 and a summary {"a":1}, the pieces are {"punto":{"x":"4"}, and "a":1}, which
    // close as one object; the summary brings its own line end.
    std::string linea = "{\"punto\":" + volcar(campos(punto)) + ',';
    if (!resultado.corrido) {
        linea += "\"errores\":" + volcar(Json(resultado.errores)) + "}\n";
    } else {
        linea += resultado.resumen.substr(1);  // the summary line without its opening brace
    }
    return linea;
}

std::string lineaResumen(const TPuntoBarrido& punto, const TResultadoPunto& resultado) {
    std::string linea;
    for (const auto& [campo, valor] : punto.campos) linea += campo + "=" + valor + " ";
    if (!resultado.corrido) {
        linea += "rechazado:";
        for (const std::string& m : resultado.errores) linea += " " + m;
        return linea + '\n';
    }
    return linea + resultado.resumen;
}

}  // namespace

std::string cabeceraCsvBarrido(const std::vector<TEjeBarrido>& ejes, bool clasificarFallos) {
    std::vector<std::string> columnas;
    for (const TEjeBarrido& eje : ejes) columnas.push_back(eje.campo);
    for (std::string& c : columnasMedidas(clasificarFallos)) columnas.push_back(std::move(c));
    columnas.emplace_back("errores");
    std::string texto;
    agregarFilaCsv(texto, columnas);
    return texto;
}

// The row keeps its line end, which filaCsvBarrido later overwrites with a comma.
std::string resumenCsvBarrido(const TSesion& sesion) {
    std::string texto;
    agregarFilaCsv(texto, valoresMedidas(sesion.simulador()));
    return texto;
}

std::string filaCsvBarrido(const TPuntoBarrido& punto, const TResultadoPunto& resultado,
                           size_t medidas) {
    std::vector<std::string> celdas;
    for (const auto& [campo, valor] : punto.campos) celdas.push_back(valor);
    std::string fila;
    if (!resultado.corrido) {
        // Empty cells keep the messages under "errores": with 2 axis values and medidas 10, the
        // row grows to 12 cells and the messages become the thirteenth.
        celdas.resize(celdas.size() + medidas);
        std::string errores;
        for (const std::string& m : resultado.errores) errores += (errores.empty() ? "" : "; ") + m;
        celdas.push_back(std::move(errores));
        agregarFilaCsv(fila, celdas);
        return fila;
    }
    agregarFilaCsv(fila, celdas);
    // Replaces the line end that agregarFilaCsv left, so two finished rows join without writing
    // the cells again: "64,2" and "10,3" become "64,2,10,3,".
    fila.back() = ',';
    fila += resultado.resumen;
    fila.back() = ',';  // the empty "errores"
    return fila + '\n';
}

namespace {

// The readable summary of a point, on one line: the main results and each level's counts.
std::string resumenLegible(const TSesion& sesion) {
    const TSimulador& s = sesion.simulador();
    std::ostringstream texto;
    texto << "tiempo medio de acceso " << sesion.resultados().ETiempoAcceso << ", pedidos "
          << s.cantPedidos();
    for (const auto& [nivel, nombre] : kNivelesVisibles) {
        const EstadisticasNivel& e = s.estadisticas(nivel);
        texto << "; " << nombre << ": aciertos " << e.aciertos << ", fallos " << e.fallos;
    }
    texto << '\n';
    return texto.str();
}

}  // namespace

TCorridaBarrido corridaDelBarrido(const TOpcionesCli& opciones, TTrazaCorridas* traza) {
    TCorridaBarrido corrida;
    corrida.traza = traza;
    corrida.generar = opciones.generar;
    corrida.semilla = opciones.semilla;
    corrida.separador = opciones.separador.value_or(separadorDelEntorno());
    corrida.clasificarFallos = opciones.clasificarFallos;
    return corrida;
}

int EjecutarBarrido(const TOpcionesCli& opciones, const TArchivoConfiguracion& base,
                    std::istream& entrada, std::ostream& salida, std::ostream& errores) {
    const auto rechazar = [&](const std::string& mensaje) {
        errores << mensaje << '\n';
        return kSalidaRechazo;
    };
    TPuntosBarrido todos = puntosBarrido(base, opciones.barrido);
    if (todos.error) return rechazar(*todos.error);
    std::vector<TPuntoBarrido> puntos;
    const TOpcionesCli::Reparto reparto = opciones.punto.value_or(TOpcionesCli::Reparto{});
    // With desde 1, cada 3 and 8 points this takes 1, 4 and 7; cada must not be 0, or the loop
    // would stay on the same point. A desde past the end leaves no points.
    for (size_t i = reparto.desde; i < todos.puntos.size(); i += reparto.cada) {
        puntos.push_back(std::move(todos.puntos[i]));
    }
    // corrida keeps only the raw pointer, so the trace must stay alive here until correrBarrido
    // returns.
    const std::unique_ptr<TTrazaCorridas> traza = trazaDeLasCorridas(opciones, entrada, errores);
    TCorridaBarrido corrida = corridaDelBarrido(opciones, traza.get());
    const FormatoSalida formato = opciones.salida;
    // The single run's own summary writer, so a point's line has exactly its keys and values.
    const TResumirPunto resumir = [formato](const TSesion& sesion) {
        if (formato == FormatoSalida::Resumen) return resumenLegible(sesion);
        std::string texto;
        if (formato == FormatoSalida::Csv) return resumenCsvBarrido(sesion);
        std::ostringstream jsonl;
        crearSalidaJsonl(jsonl)->resumen(sesion);
        return jsonl.str();
    };
    TControlBarrido control;
    control.avisar = [&](const std::string& aviso) { errores << aviso << '\n'; };
    const TResultadoBarrido barrido =
        correrBarrido(puntos, corrida, resumir, opciones.hilos, &control);
    if (barrido.error) return rechazar(*barrido.error);
    const std::vector<TResultadoPunto>& resultados = barrido.puntos;
    bool rechazados = false;
    // Cleared so that a failed write is not explained by an errno left over from the runs.
    errno = 0;
    // Only the first part of a split sweep has the header, so its parts put together, part 0
    // first, are one CSV.
    if (formato == FormatoSalida::Csv && reparto.desde == 0) salida << cabeceraCsvBarrido(opciones.barrido, opciones.clasificarFallos);
    const size_t medidas = columnasMedidas(opciones.clasificarFallos).size();
    for (size_t i = 0; i < puntos.size(); ++i) {
        rechazados |= !resultados[i].corrido;
        switch (formato) {
            case FormatoSalida::Jsonl:
                salida << lineaJsonl(puntos[i], resultados[i]);
                break;
            case FormatoSalida::Csv:
                salida << filaCsvBarrido(puntos[i], resultados[i], medidas);
                break;
            case FormatoSalida::Resumen:
                salida << lineaResumen(puntos[i], resultados[i]);
                break;
        }
    }
    salida.flush();
    if (!salida) return rechazar(mensajeSalidaFallida(errno));
    // A refused point does not hold back the others: its line is written with the rest and only
    // the exit status changes.
    return rechazados ? kSalidaRechazo : kSalidaCorrecta;
}

}  // namespace piramide
