/*
 * Runs an exercise read from a file in one of three ways: writes its answer key, exports it as a
 * Moodle or GIFT questionnaire, or grades answer sheets. Options are checked for conflicts apart
 * from the run, which relies on that check having passed. The run reads the exercise, settles its
 * variants from the file and the command line, and hands both to the chosen path. Results go to
 * the output stream or to the exported files, messages go to the error stream, and the exit status
 * tells a refusal from a bad sheet.
 */
#include "cli/Ejercicio.h"

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "cli/Ejecucion.h"
#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"
#include "pedidos/Pedidos.h"
#include "archivos/EscrituraSegura.h"
#include "ejercicio/Clave.h"
#include "ejercicio/Cuestionario.h"
#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/Planilla.h"
#include "ejercicio/Variantes.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

// Answers are the system's own texts, but a sheet may bring bytes that are not UTF-8.
std::string linea(const Json& objeto) {
    return objeto.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes one object per request, with its keys in the order they are inserted. Each request must
// bring as many answers as questions, since both lists are walked with the same index.
void escribirClaveJsonl(std::ostream& salida, const std::vector<TPedidoClave>& clave,
                        std::optional<int32_t> variante) {
    for (size_t i = 0; i < clave.size(); ++i) {
        const TPedidoClave& p = clave[i];
        Json preguntas = Json::array();
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            const TPregunta& q = p.preguntas[j];
            // A braced list in which every element is a pair starting with a string becomes an
            // object in nlohmann, so this appends one object with six keys, not six arrays.
            preguntas.push_back({{"clave", q.clave},
                                 {"texto", q.texto},
                                 {"opciones", q.opciones},
                                 {"numero", q.admiteNumero},
                                 {"respuesta", p.respuestas[j].correcta},
                                 {"explicacion", p.respuestas[j].explicacion}});
        }
        Json objeto;
        // The key is left out, not null, when the exercise is written without variants.
        if (variante) objeto["variante"] = *variante;
        // Requests are numbered from 1: the one at index 0 is written as pedido 1, as in the
        // summary.
        objeto["pedido"] = i + 1;
        objeto["tipo"] = claveDeTipoPedido(p.pedido.tipo);
        objeto["direccion"] = p.pedido.direccion;
        objeto["ciclos"] = p.ciclos;
        objeto["preguntas"] = std::move(preguntas);
        salida << linea(objeto) << '\n';
    }
}

// Called once per variant, so the title and instructions are repeated under each variant's
// heading. Either one is skipped when empty.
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

// The detail of a single sheet: one line per request, then a last line with the total, which a
// reader can tell apart by its "puntaje" key.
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
    // Outside the loop, so the total is written even when there are no requests.
    salida << linea(
                  {{"puntaje",
                    {{"puntos", correccion.puntaje.puntos}, {"total", correccion.puntaje.total}}}})
           << '\n';
}

void escribirNotaResumen(std::ostream& salida, const TCorreccionHoja& correccion) {
    for (size_t i = 0; i < correccion.porPedido.size(); ++i) {
        const TCorreccion& c = correccion.porPedido[i];
        // A score holding this request alone, so its text has the same form as the final total's.
        TPuntaje del;
        del.sumar(c);
        salida << "Pedido " << i + 1 << ": " << del.texto() << '\n';
        for (const TRespuestaCorregida& r : c.respuestas) {
            // Only wrong answers are listed; a request with every answer right shows just its
            // score line.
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

// Returns the first conflict found, or nothing when the options fit together. The order of the
// checks decides which message is given: with both --config and --semilla typed, only --config is
// named.
std::optional<std::string> revisarEjercicio(const TOpcionesCli& o) {
    if (!o.ejercicio) {
        if (o.corrigiendo) return std::string("--respuestas solo se usa con --ejercicio");
        if (o.variantes) return std::string("--variantes solo se usa con --ejercicio");
        if (o.semillaVariantes) return std::string("--semilla-variantes solo se usa con --ejercicio");
        if (o.exportarMoodle) return std::string("--exportar-moodle solo se usa con --ejercicio");
        if (o.exportarGift) return std::string("--exportar-gift solo se usa con --ejercicio");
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
    // A key has no csv form: escribirClave would write anything but jsonl as the summary.
    if (o.salida == FormatoSalida::Csv && !o.corrigiendo) {
        return std::string("--salida csv solo se usa con --respuestas: es la planilla de notas");
    }
    if (o.tramos) return noSeUsa("--tramos");
    if (o.exportar) return noSeUsa("--exportar-pedidos");
    if (o.guardarConfig) return noSeUsa("--guardar-config");
    if (o.estadisticasCsv) return noSeUsa("--estadisticas-csv");
    if (o.clasificarFallos) return noSeUsa("--clasificar-fallos");
    if (o.progreso != ModoProgreso::No) return noSeUsa("--progreso");
    // corregir reads the first sheet without looking at the list's size, so an empty list must be
    // refused here.
    if (o.corrigiendo && o.respuestas.empty()) {
        return std::string("--respuestas espera una o más hojas de respuestas");
    }
    // EjecutarEjercicio picks grading before exporting, so with both given the export would be
    // dropped without a word.
    if (o.corrigiendo && (o.exportarMoodle || o.exportarGift)) {
        return std::string(
            "--respuestas no se usa con --exportar-moodle ni --exportar-gift: se corrige o se "
            "exporta");
    }
    return std::nullopt;
}

namespace {

// The variants of the command line over the file's. Grading with a seed and no count takes any
// variant a sheet names.
TVariantes variantesPedidas(const TOpcionesCli& o, const TEjercicio& ejercicio) {
    TVariantes v = variantesDe(ejercicio);
    if (o.variantes) v.cantidad = *o.variantes;
    if (o.semillaVariantes) {
        v.semilla = *o.semillaVariantes;
        // Zero means no variants. With --semilla-variantes 7 and no count anywhere, grading raises
        // 0 to kVariantesMaximas; with --variantes 3 the count stays 3.
        if (v.cantidad == 0 && o.corrigiendo) v.cantidad = kVariantesMaximas;
    }
    return v;
}

// One line per sheet, in the order given. A sheet that could not be graded has "error" in place of
// its score, so no sheet is missing from the list.
void escribirNotasJsonl(std::ostream& salida, const std::vector<TNotaHoja>& notas) {
    for (const TNotaHoja& n : notas) {
        Json objeto = {{"alumno", n.alumno}};
        // Both arms are made Json so the conditional has one type; a sheet without a variant keeps
        // the key, as null.
        objeto["variante"] = n.variante ? Json(*n.variante) : Json(nullptr);
        if (n.correccion) {
            const TPuntaje& p = n.correccion->puntaje;
            objeto["puntos"] = p.puntos;
            objeto["total"] = p.total;
            objeto["porcentaje"] = p.porcentaje();
        } else {
            objeto["error"] = n.error;
        }
        objeto["archivo"] = n.archivo;
        salida << linea(objeto) << '\n';
    }
}

int corregir(const TOpcionesCli& opciones, const TEjercicio& ejercicio, std::ostream& salida,
             std::ostream& errores) {
    const TVariantes variantes = variantesPedidas(opciones, ejercicio);
    // A single sheet gets its detail per request; several sheets, or csv even for one, get a table
    // with a score each.
    const bool planilla = opciones.respuestas.size() > 1 || opciones.salida == FormatoSalida::Csv;
    if (!planilla) {
        const TNotaHoja nota = corregirArchivoHoja(ejercicio, variantes, opciones.respuestas[0]);
        if (!nota.correccion) {
            // Nothing has reached the output yet, so a sheet that fails leaves only the message
            // and its status.
            return rechazo(errores, nota.error, nota.hojaMala ? kSalidaHojaMala : kSalidaRechazo);
        }
        for (const std::string& aviso : nota.correccion->avisos) errores << aviso << '\n';
        opciones.salida == FormatoSalida::Jsonl ? escribirNotaJsonl(salida, *nota.correccion)
                                                : escribirNotaResumen(salida, *nota.correccion);
        return kSalidaCorrecta;
    }
    std::vector<TNotaHoja> notas;
    int estado = kSalidaCorrecta;
    for (const std::string& ruta : opciones.respuestas) {
        notas.push_back(corregirArchivoHoja(ejercicio, variantes, ruta));
        // This reference lasts only until the next push_back, which may move the notes.
        const TNotaHoja& n = notas.back();
        if (n.correccion) {
            for (const std::string& aviso : n.correccion->avisos) errores << aviso << '\n';
        } else {
            errores << n.error << '\n';
            // A failed sheet does not stop the others. The greatest status is kept, so the result
            // does not depend on the order of the sheets.
            estado = std::max(estado, n.hojaMala ? kSalidaHojaMala : kSalidaRechazo);
        }
    }
    if (opciones.salida == FormatoSalida::Jsonl) {
        escribirNotasJsonl(salida, notas);
    } else {
        salida << escribirPlanilla(notas);
    }
    return estado;
}

int exportar(const TOpcionesCli& opciones, const TEjercicio& ejercicio, std::ostream& errores) {
    // The questionnaire is checked and every variant's key built before either file is written, so
    // an exercise refused here leaves no export behind.
    if (auto error = revisarCuestionario(ejercicio)) return rechazo(errores, *error);
    auto claves = clavesVariantes(ejercicio, variantesPedidas(opciones, ejercicio));
    if (auto* error = std::get_if<std::string>(&claves)) return rechazo(errores, *error);
    const auto& variantes = std::get<std::vector<TVarianteClave>>(claves);
    if (opciones.exportarMoodle) {
        if (auto error = escribirArchivoSeguro(*opciones.exportarMoodle,
                                               escribirMoodleXml(ejercicio, variantes))) {
            return rechazo(errores, *error);
        }
    }
    if (opciones.exportarGift) {
        if (auto error =
                escribirArchivoSeguro(*opciones.exportarGift, escribirGift(ejercicio, variantes))) {
            return rechazo(errores, *error);
        }
    }
    return kSalidaCorrecta;
}

int escribirClave(const TOpcionesCli& opciones, const TEjercicio& ejercicio,
                  std::ostream& salida, std::ostream& errores) {
    const TVariantes variantes = variantesPedidas(opciones, ejercicio);
    auto claves = clavesVariantes(ejercicio, variantes);
    if (auto* error = std::get_if<std::string>(&claves)) return rechazo(errores, *error);
    const bool jsonl = opciones.salida == FormatoSalida::Jsonl;
    for (const TVarianteClave& v : std::get<std::vector<TVarianteClave>>(claves)) {
        // With a count of 0 the key is written with no variant number at all.
        const std::optional<int32_t> numero =
            variantes.cantidad > 0 ? std::optional<int32_t>(v.variante) : std::nullopt;
        if (jsonl) {
            escribirClaveJsonl(salida, v.clave, numero);
        } else {
            // The blank line goes between variants: variant 1 opens the output with its heading,
            // variant 2 is preceded by an empty line.
            if (numero) salida << (v.variante > 1 ? "\n" : "") << "Variante " << *numero << '\n';
            escribirClaveResumen(salida, ejercicio, v.clave);
        }
    }
    return kSalidaCorrecta;
}

}  // namespace

int EjecutarEjercicio(const TOpcionesCli& opciones, std::ostream& salida, std::ostream& errores) {
    auto leido = leerEjercicio(*opciones.ejercicio);
    if (auto* error = std::get_if<std::string>(&leido)) return rechazo(errores, *error);
    const TEjercicio& ejercicio = std::get<TEjercicio>(leido);
    // Checked here because the count may come from the exercise itself. Grading is let through,
    // since variantesPedidas then supplies a count.
    if (opciones.semillaVariantes && !opciones.variantes && !ejercicio.variantes &&
        !opciones.corrigiendo) {
        return rechazo(errores,
                       "--semilla-variantes necesita variantes: --variantes N o \"variantes\" en "
                       "el ejercicio");
    }
    // Cleared so that a value left from reading the exercise is not taken for the cause of a
    // failed write.
    errno = 0;
    const int estado = opciones.corrigiendo ? corregir(opciones, ejercicio, salida, errores)
                       : (opciones.exportarMoodle || opciones.exportarGift)
                           ? exportar(opciones, ejercicio, errores)
                           : escribirClave(opciones, ejercicio, salida, errores);
    // Buffered text may fail only when it is pushed out, so the stream is flushed before its state
    // decides the status. A failed output replaces whatever status the chosen path returned.
    salida.flush();
    if (!salida) return rechazo(errores, mensajeSalidaFallida(errno));
    return estado;
}

}  // namespace piramide
