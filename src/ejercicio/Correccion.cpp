/*
 * Works out the correct answer to each question about a request, explains it in Spanish and marks
 * the student's answer against it. The facts come from two moments: the question's antes, taken
 * before the request ran, and the simulator and timeline as they stand after it, so grading has to
 * happen before another request runs. respuestasCorrectas builds a TRespuesta per question, which
 * chooses by level and aspect. corregir then compares through mismaRespuesta, which reduces both
 * texts to a canonical word or a number, and formasDeRespuesta reads the same synonyms in reverse.
 */
#include "ejercicio/Correccion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "ejercicio/PasoPedido.h"
#include "ejercicio/TextoRespuesta.h"
#include "modelo/Organize.h"
#include "simulacion/CausasFallo.h"
#include "simulacion/CiclosPorNivel.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

// How long a block went unused, in the singular for one access: "1 acceso sin usarse".
std::string sinUsarse(int64_t accesos) {
    return std::to_string(accesos) + (accesos == 1 ? " acceso" : " accesos") + " sin usarse";
}

// True when the request found or put its block in a place of the level. False both when the
// request did not get there and when a write miss was not allocated, the two cases with no line to
// report.
bool ocupa(const TPasoPedido& p) {
    return p.paso != nullptr && p.paso->tipo != TipoCambio::SinUbicar;
}

// Rounds to the two decimals that mismaRespuesta's tolerance is measured against: 12.346 gives
// "12.35".
std::string dosDecimales(double valor) {
    std::ostringstream flujo;
    flujo.imbue(std::locale::classic());  // a point, whatever the C locale
    flujo << std::fixed << std::setprecision(2) << valor;
    return flujo.str();
}

// The level below is taken to be the next enumerator, so this depends on the order in which Nivel
// declares its levels and must not be asked about the last one.
std::string siguienteNivel(Nivel nivel) {
    return nombreNivel(static_cast<Nivel>(static_cast<size_t>(nivel) + 1));
}

// Answers one question. It keeps only references, so the question, the simulator and the timeline
// must outlive it; respuestasCorrectas uses it as a temporary within one statement.
class TRespuesta {
  public:
    TRespuesta(const TPregunta& pregunta, const TSimulador& despues, const TLineaTiempo& linea)
        : p_(pregunta), sim_(despues), linea_(linea) {}

    TRespuestaCorrecta calcular() const {
        // A question without a level is about the whole request. RAM has its own path because its
        // answers speak of pages and frames and consult no cache organisation.
        if (!p_.nivel) return delPedido();
        if (*p_.nivel == Nivel::RAM) return ram();
        return cache();
    }

  private:
    TRespuestaCorrecta cache() const {
        const Nivel nivel = *p_.nivel;
        const TCache& c = cacheDe(sim_, nivel);
        const TStrategyOrganize& org = c.organizacion();
        // The step this request made for this block at this level. A null paso.paso means that the
        // request did not reach the level, so every read through it below comes after a null
        // check.
        const TPasoPedido paso = pasoDelPedido(sim_, nivel, p_.antes.bloque);
        const std::string nombre = nombreNivel(nivel);
        const std::string dir = std::to_string(p_.antes.pedido.direccion);
        const std::string bloque = std::to_string(p_.antes.bloque);
        const Organizacion tipoOrg = org.eleccion();
        // "La dirección 1000 es el bloque 125, conjunto 1 de 4": where the address maps.
        std::string lugar = "La dirección " + dir + " es el bloque " + bloque + " (" + dir +
                            " div " + std::to_string(c.tamBloque()) + ")";
        // With blocks of 8, address 1000 is block 125; with 4 sets it goes to set 125 mod 4 = 1
        // with tag 125 div 4 = 31. The results come from antes and only the arithmetic is spelt
        // out here. A fully associative cache takes neither branch, as its blocks have no fixed
        // place.
        if (tipoOrg == Organizacion::AsociativaConjuntos) {
            lugar += ", conjunto " + std::to_string(p_.antes.conjunto) + " de " +
                     std::to_string(p_.antes.cantConjuntos) + " (" + bloque + " mod " +
                     std::to_string(p_.antes.cantConjuntos) + "), etiqueta " +
                     std::to_string(p_.antes.etiqueta) + " (" + bloque + " div " +
                     std::to_string(p_.antes.cantConjuntos) + ")";
        } else if (tipoOrg == Organizacion::MapeoDirecto) {
            lugar += ", línea " + std::to_string(p_.antes.linea) + " de " +
                     std::to_string(p_.antes.cantLineas) + " (" + bloque + " mod " +
                     std::to_string(p_.antes.cantLineas) + "), etiqueta " +
                     std::to_string(p_.antes.etiqueta) + " (" + bloque + " div " +
                     std::to_string(p_.antes.cantLineas) + ")";
        }
        const std::string donde = tipoOrg == Organizacion::AsociativaConjuntos ? "el conjunto"
                                  : tipoOrg == Organizacion::MapeoDirecto      ? "la línea"
                                                                               : "la caché";
        const std::string noLlega = "El bloque " + bloque + " no se le pide a " + nombre +
                                    ": el nivel de arriba resolvió el pedido sin él";

        switch (p_.aspecto) {
            case AspectoPregunta::Acierto:
                if (paso.paso == nullptr) return {"no llega", noLlega};
                if (paso.paso->tipo == TipoCambio::Acierto) {
                    return {"acierto", lugar + " en " + nombre + ": su etiqueta está en " + donde};
                }
                return {"fallo", lugar + " en " + nombre + ": su etiqueta no está en " + donde +
                                     causaDelFallo(nivel)};
            // Follows from the address alone, so it is answered even when the request does not
            // reach this level.
            case AspectoPregunta::Conjunto:
                return {std::to_string(p_.antes.conjunto), lugar + " en " + nombre};
            case AspectoPregunta::Linea:
                // In direct mapping the block number fixes the line, so no step is needed.
                // Elsewhere the line is wherever the block ended up, which is found in the same
                // way as a vía.
                if (tipoOrg == Organizacion::MapeoDirecto) {
                    return {std::to_string(p_.antes.linea), lugar + " en " + nombre};
                }
                [[fallthrough]];
            case AspectoPregunta::Via: {
                const std::string que = p_.aspecto == AspectoPregunta::Via ? "vía" : "línea";
                if (paso.paso == nullptr) return {"ninguna", noLlega};
                // Tested before linea is read, because an unallocated write miss holds no place in
                // the cache.
                if (!ocupa(paso)) {
                    return {"ninguna", "Fallo de escritura sin ubicación en " + nombre +
                                           ": el bloque " + bloque + " no se trae"};
                }
                const std::string n = std::to_string(paso.paso->linea);
                if (paso.paso->tipo == TipoCambio::Acierto) {
                    return {n, "El bloque " + bloque + " ya estaba en la " + que + " " + n};
                }
                // The evicted block is named through numeroDe because its tag alone does not
                // identify it when the cache has sets or direct mapping: tag 31 in set 1 of 4 is
                // block 31 * 4 + 1 = 125.
                return {n, "El bloque " + bloque + " se ubica en la " + que + " " + n +
                               (paso.desalojo
                                    ? " en lugar del bloque " +
                                          std::to_string(numeroDe(sim_, nivel, *paso.desalojo))
                                    : std::string(", que estaba libre"))};
            }
            case AspectoPregunta::Victima:
                return victimaCache(paso, org, nombre, bloque);
            case AspectoPregunta::Escritura:
                return escritura(c, nombre);
            // Aspects that are not asked of a cache get an empty answer and explanation.
            default:
                return {};
        }
    }

    // ". Fallo de conflicto: el bloque 0 lo desalojó el pedido 3 al traer el bloque 8": the
    // cause of the request's first miss of the block at that level, when the simulator keeps
    // causes.
    std::string causaDelFallo(Nivel nivel) const {
        // Takes the first cause recorded for this level and block. With none recorded the result
        // is empty, and the caller's sentence simply ends there.
        for (const TCausaFallo& c : sim_.causas()) {
            if (c.nivel == nivel && c.bloque == p_.antes.bloque) return ". " + textoCausa(c);
        }
        return {};
    }

    TRespuestaCorrecta victimaCache(const TPasoPedido& paso, const TStrategyOrganize& org,
                                    const std::string& nombre, const std::string& bloque) const {
        // The order of these tests matters: the null check guards the reads of tipo, and hits and
        // unallocated writes are set apart before a missing eviction is taken to mean a free
        // place.
        if (paso.paso == nullptr)
            return {"ninguno", "El bloque " + bloque + " no llega a " + nombre};
        if (paso.paso->tipo == TipoCambio::Acierto) {
            return {"ninguno", "Acierto: el bloque " + bloque + " ya estaba, no sale ninguno"};
        }
        if (paso.paso->tipo == TipoCambio::SinUbicar) {
            return {"ninguno", "Fallo de escritura sin ubicación: el bloque " + bloque +
                                   " no se trae, no sale ninguno"};
        }
        if (paso.desalojo == nullptr) {
            return {"ninguno", "El bloque " + bloque + " ocupa un lugar libre"};
        }
        const TCambio& d = *paso.desalojo;
        const std::string sale = std::to_string(numeroDe(sim_, *p_.nivel, d));
        std::string por;
        // Direct mapping leaves no choice of victim, so the reason given is the line itself and
        // the replacement policy is not consulted.
        if (org.eleccion() == Organizacion::MapeoDirecto) {
            por = "el que ocupaba la línea " + std::to_string(d.linea) +
                  ": en mapeo directo cada bloque tiene una sola línea";
        } else {
            const std::string lugar =
                (org.eleccion() == Organizacion::AsociativaConjuntos ? "vía " : "línea ") +
                std::to_string(d.linea);
            const TStrategyReplace* politica = org.reemplazo();
            if (politica != nullptr && politica->eleccion() == PoliticaReemplazo::LRU) {
                // The age comes from the eviction record, not from the cache, where that line now
                // holds the incoming block.
                por = "el menos usado recientemente (" + lugar + ", " + sinUsarse(d.bloque.edad) +
                      ")";
            } else {
                por = "el que eligió el simulador al azar (" + lugar + ", reemplazo " +
                      std::string(politica != nullptr ? politica->nombre() : "") + ")";
            }
        }
        return {sale, "Sale el bloque " + sale + ", " + por};
    }

    TRespuestaCorrecta escritura(const TCache& c, const std::string& nombre) const {
        const Nivel nivel = *p_.nivel;
        const EstadisticasNivel& e = sim_.estadisticas(nivel);
        // Writes sent to the level below so far, counting both kinds. antes holds the same sum
        // from before the request: 5 then and 6 now means that this request sent one down, and
        // equal sums mean that it sent none. A change to this sum has to be made where
        // escriturasAntes is filled as well.
        const int64_t ahora = e.escriturasAlInferior + e.escriturasDirectas;
        const std::string abajo = siguienteNivel(nivel);
        const bool post =
            c.organizacion().escritAcierto().eleccion() == EscrituraAcierto::Postescritura;
        if (ahora == p_.antes.escriturasAntes) {
            if (post) {
                return {"no", "No: " + nombre +
                                  " usa post escritura, y ningún bloque "
                                  "modificado sale en este pedido"};
            }
            return {"no", "No: " + nombre +
                              " no recibe ninguna escritura en este pedido y el "
                              "bloque que sale no estaba modificado"};
        }
        // Which of the three ways the write went down.
        std::string por;
        const TPasoPedido paso = pasoDelPedido(sim_, nivel, p_.antes.bloque);
        // Tested before the hit policy: a write miss without allocation goes down under either
        // policy, so neither direct write nor an evicted block would be the right reason.
        if (paso.paso != nullptr && paso.paso->tipo == TipoCambio::SinUbicar) {
            por = "un fallo de escritura sin ubicación: la escritura pasa de largo a " + abajo;
        } else if (!post) {
            por = "escritura directa: cada escritura baja también a " + abajo;
        } else {
            por = "post escritura: sale un bloque modificado y se escribe en " + abajo;
        }
        return {"sí", "Sí: " + por};
    }

    TRespuestaCorrecta ram() const {
        const TRAM& r = sim_.ram();
        // At this level bloque is a page number: with pages of 4096, address 5000 is page 1. The
        // step's linea is the frame.
        const TPasoPedido paso = pasoDelPedido(sim_, Nivel::RAM, p_.antes.bloque);
        const std::string pagina = std::to_string(p_.antes.bloque);
        const std::string lugar = "La dirección " + std::to_string(p_.antes.pedido.direccion) +
                                  " está en la página " + pagina + " (" +
                                  std::to_string(p_.antes.pedido.direccion) + " div " +
                                  std::to_string(r.tamBloqueVirtual()) + ")";
        const std::string noLlega =
            "La página " + pagina + " no se le pide a la RAM: las cachés resolvieron el pedido";
        switch (p_.aspecto) {
            case AspectoPregunta::Acierto:
                if (paso.paso == nullptr) return {"no llega", noLlega};
                if (paso.paso->tipo == TipoCambio::Acierto) {
                    return {"acierto", lugar + ", que la tabla de páginas tiene en el marco " +
                                           std::to_string(paso.paso->linea)};
                }
                return {"fallo", lugar +
                                     ", que no está en la RAM: fallo de página, se trae "
                                     "del disco"};
            case AspectoPregunta::Pagina:
                return {pagina, lugar};
            case AspectoPregunta::Marco: {
                // Unlike a cache, RAM has no case for an unallocated write: a step that is not a
                // hit is read as a page brought into its frame.
                if (paso.paso == nullptr) return {"ninguno", noLlega};
                const std::string marco = std::to_string(paso.paso->linea);
                if (paso.paso->tipo == TipoCambio::Acierto) {
                    return {marco, "La página " + pagina + " ya estaba en el marco " + marco};
                }
                return {marco,
                        "La página " + pagina + " se trae al marco " + marco +
                            (paso.desalojo ? ", en lugar de la página " +
                                                 std::to_string(paso.desalojo->bloque.etiqueta)
                                           : std::string(", que estaba libre"))};
            }
            case AspectoPregunta::Victima:
                if (paso.paso == nullptr) return {"ninguno", noLlega};
                if (paso.desalojo == nullptr) {
                    return {"ninguno", paso.paso->tipo == TipoCambio::Acierto
                                           ? "Acierto: la página ya estaba, no sale ninguna"
                                           : "La página ocupa un marco libre"};
                }
                // The tag of a RAM entry is used directly as its page number, so numeroDe is not
                // needed as it is for the caches.
                return {std::to_string(paso.desalojo->bloque.etiqueta),
                        "Sale la página " + std::to_string(paso.desalojo->bloque.etiqueta) +
                            " (marco " + std::to_string(paso.desalojo->linea) +
                            "), la menos usada recientemente (" +
                            sinUsarse(paso.desalojo->bloque.edad) + ")"};
            case AspectoPregunta::Escritura: {
                const EstadisticasNivel& e = sim_.estadisticas(Nivel::RAM);
                // The same sum as in escritura, but here growth has a single explanation, a
                // modified page going to the disk.
                if (e.escriturasAlInferior + e.escriturasDirectas == p_.antes.escriturasAntes) {
                    return {"no", "No: ninguna página modificada sale de la RAM en este pedido"};
                }
                return {"sí",
                        "Sí: sale una página modificada y se escribe en el disco antes de "
                        "traer la nueva"};
            }
            default:
                return {};
        }
    }

    TRespuestaCorrecta delPedido() const {
        // The average covers all the requests the simulator has counted so far. Any other question
        // without a level is answered below with the cycles of this request alone.
        if (p_.aspecto == AspectoPregunta::TiempoMedio) {
            const int64_t pedidos = sim_.cantPedidos();
            return {dosDecimales(sim_.tiempoMedio()),
                    "El tiempo medio es la suma de los ciclos de los " + std::to_string(pedidos) +
                        " pedidos dividida por " + std::to_string(pedidos)};
        }
        std::string suma;
        // Two levels with 2 and 10 cycles read as their names with "2 + 10 = 12". The total is
        // taken from the timeline and not added up here, so ciclosPorNivel has to share out each
        // cycle exactly once for the sum to hold.
        for (const TCiclosNivel& n : ciclosPorNivel(linea_)) {
            if (!suma.empty()) suma += " + ";
            suma += std::string(nombreVisibleNivel(n.nivel)) + " " + std::to_string(n.ciclos);
        }
        const std::string total = std::to_string(linea_.totalCiclos());
        return {total, suma + " = " + total +
                           " ciclos: cada nivel suma los ciclos de sus eventos en la línea de "
                           "tiempo (recibir, buscar, traer o escribir bloques, enviar)"};
    }

    const TPregunta& p_;
    const TSimulador& sim_;
    const TLineaTiempo& linea_;
};

// The words a student may type for each fixed answer.
constexpr std::pair<std::string_view, std::string_view> kSinonimos[] = {
    {"a", "acierto"},
    {"hit", "acierto"},
    {"acierta", "acierto"},
    {"f", "fallo"},
    {"miss", "fallo"},
    {"falla", "fallo"},
    {"fallo de pagina", "fallo"},
    {"nollega", "no llega"},
    {"no llego", "no llega"},
    {"s", "si"},
    {"yes", "si"},
    {"n", "no"},
    {"ninguna", "ninguno"},
    {"-", "ninguno"},
    {"nada", "ninguno"},
    {"ningun", "ninguno"},
};

// One lookup is enough because no word on the right of the table is also listed on the left. Text
// outside the table, numbers included, comes back unchanged. The comparison is exact, so callers
// pass normalised text.
std::string canonica(std::string texto) {
    for (const auto& [dicho, quiere] : kSinonimos) {
        if (texto == dicho) return std::string(quiere);
    }
    return texto;
}

std::optional<int64_t> numero(std::string_view texto) {
    // Eighteen characters always fit in an int64_t, so a long answer is refused here and cannot
    // overflow.
    if (texto.empty() || texto.size() > 18) return std::nullopt;
    int64_t valor = 0;
    // from_chars accepts no leading plus or blank, and the end check refuses leftovers: "007" is
    // 7, while "12a" is no number.
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (r.ec != std::errc() || r.ptr != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

std::optional<double> real(std::string texto) {
    for (char& c : texto) {
        // A decimal comma is accepted, so "4,5" is 4.5. A thousands separator is not: "1,234.5"
        // becomes "1.234.5", whose second point stops the reading and fails the end check below.
        if (c == ',') c = '.';
    }
    if (texto.empty() || texto.size() > 40) return std::nullopt;
    // The whole text a real in the classic locale: no sign but a minus, no space around it.
    if (texto.front() == '+' || std::isspace(static_cast<unsigned char>(texto.front()))) {
        return std::nullopt;
    }
    std::istringstream flujo(texto);
    flujo.imbue(std::locale::classic());
    double valor = 0;
    flujo >> std::noskipws >> valor;
    if (flujo.fail() || flujo.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return valor;
}

}  // namespace

// Gives one result per question in the order of preguntas, which corregir relies on to pair them
// by index. despues must be the simulator just after the request that the questions are about.
std::vector<TRespuestaCorrecta> respuestasCorrectas(const std::vector<TPregunta>& preguntas,
                                                    const TSimulador& despues,
                                                    const TLineaTiempo& linea) {
    std::vector<TRespuestaCorrecta> respuestas;
    respuestas.reserve(preguntas.size());
    for (const TPregunta& p : preguntas) {
        respuestas.push_back(TRespuesta(p, despues, linea).calcular());
    }
    return respuestas;
}

bool mismaRespuesta(const TPregunta& pregunta, const std::string& dada,
                    const std::string& correcta) {
    const std::string d = canonica(normalizarTexto(dada));
    const std::string c = canonica(normalizarTexto(correcta));
    // An empty answer is wrong whatever the question, which is how unanswered questions earn no
    // point.
    if (d.empty()) return false;
    if (d == c) return true;
    if (pregunta.aspecto == AspectoPregunta::TiempoMedio) {
        const auto x = real(d);
        const auto y = real(c);
        // One unit in the last decimal is allowed, so truncating passes as well as rounding: for
        // 4.67, 4.66 is accepted and 4.65 is not. The 1e-9 absorbs the binary error of differences
        // that are 0.01 on paper.
        return x && y && std::fabs(*x - *y) <= 0.01 + 1e-9;
    }
    // Compared by value, so "013" matches "13".
    if (pregunta.admiteNumero) {
        const auto x = numero(d);
        const auto y = numero(c);
        return x && y && *x == *y;
    }
    return false;
}

std::vector<std::string> formasDeRespuesta(const std::string& correcta) {
    std::vector<std::string> formas{correcta};
    const auto agregar = [&formas](std::string forma) {
        // Repeats are dropped and the order of adding is kept, so the answer as it is shown stays
        // first.
        if (std::find(formas.begin(), formas.end(), forma) == formas.end()) {
            formas.push_back(std::move(forma));
        }
    };
    const std::string normal = normalizarTexto(correcta);
    const std::string quiere = canonica(normal);
    agregar(normal);
    agregar(quiere);
    for (const auto& [dicho, significa] : kSinonimos) {
        // For "acierto" this adds "a", "hit" and "acierta"; a number has no synonyms and gains
        // nothing.
        if (significa == quiere) agregar(std::string(dicho));
    }
    return formas;
}

TCorreccion corregir(const std::vector<TPregunta>& preguntas, const TSimulador& despues,
                     const TLineaTiempo& linea, const std::vector<std::string>& respuestasDadas) {
    const auto correctas = respuestasCorrectas(preguntas, despues, linea);
    TCorreccion correccion;
    correccion.total = static_cast<int32_t>(preguntas.size());
    for (size_t i = 0; i < preguntas.size(); ++i) {
        TRespuestaCorregida r;
        r.clave = preguntas[i].clave;
        r.texto = preguntas[i].texto;
        // Answers are paired by position. A short list leaves the remaining questions empty and
        // therefore wrong, and extra answers are ignored: with 5 questions and 3 answers, total is
        // 5 and at most 3 points can be won.
        r.dada = i < respuestasDadas.size() ? respuestasDadas[i] : std::string();
        r.correcta = correctas[i].correcta;
        r.explicacion = correctas[i].explicacion;
        r.bien = mismaRespuesta(preguntas[i], r.dada, r.correcta);
        if (r.bien) ++correccion.puntos;
        correccion.respuestas.push_back(std::move(r));
    }
    return correccion;
}

}  // namespace piramide
