// Over random hierarchies and requests: answering every question with the simulator's answer
// scores full marks, the answers agree with what each level counted and recorded, a question
// left out never hides something that happened, and any session that starts the exercise gets
// the same answers, random victims included.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Armado.h"
#include "ejercicio/Clave.h"
#include "modelo/Catalogo.h"
#include "modelo/Organize.h"
#include "modelo/Escritura.h"
#include "modelo/UbicacionEscritura.h"
#include "simulacion/EstadoAnterior.h"

namespace piramide {
namespace {

// Both bounds of the distribution are inclusive, hence the size minus one; the list must not be
// empty or that subtraction would wrap around. Each call advances the caller's generator.
std::string azarDe(std::mt19937& azar, const std::vector<std::string>& opciones) {
    return opciones[std::uniform_int_distribution<size_t>(0, opciones.size() - 1)(azar)];
}

// Returns a fragment of JSON fields with no comma at either end, so the caller joins the pieces.
// The prefix completes each key: "Datos" gives "CDatosTipo" and "EDatosVias". The number of ways
// is written for every organisation, and the write policies only for the caches that can receive
// writes.
std::string cache(std::mt19937& azar, const std::string& prefijo, bool escrituras) {
    const std::vector<std::string> tipos = {"Mapeo directo", "Asociativa por conjuntos",
                                            "Asociativa total"};
    std::string campos = "\"C" + prefijo + "Tipo\": \"" + azarDe(azar, tipos) + "\", \"E" +
                         prefijo + "Vias\": \"" + azarDe(azar, {"1", "2", "4"}) + "\", \"C" +
                         prefijo + "PolReemplazo\": \"" +
                         azarDe(azar, {"LRU", "Aleatoria", "Pseudoaleatoria"}) + "\"";
    if (escrituras) {
        campos += ", \"C" + prefijo + "PolEscAcierto\": \"" +
                  azarDe(azar, {"Escritura directa", "Post escritura"}) + "\", \"C" + prefijo +
                  "PolEscFallo\": \"" +
                  azarDe(azar, {"Ubicación en escritura", "No ubicación en escritura"}) + "\"";
    }
    return campos;
}

// A small hierarchy, so that sets fill and pages leave within a few dozen requests.
TEjercicio ejercicioAlAzar(uint32_t semilla) {
    // One generator feeds both the hierarchy and the requests, so a failing case is repeated by
    // running its seed again.
    std::mt19937 azar(semilla);
    // The data cache has 32 words in blocks of 4, so 8 blocks of room, while the addresses below
    // span 256 blocks. That forces replacements early.
    std::string campos = cache(azar, "Cod", false) + ", " + cache(azar, "Datos", true) + ", " +
                         cache(azar, "L2", true) +
                         R"(, "ECodTamanio": "32", "EDatosTamanio": "32", "EL2Tamanio": "64",
                         "EDatosTamBloque": "4", "ERAMTamanio": "1024", "ERAMTamVirtual": "256")";
    std::string pedidos;
    // The tests below expect exactly 60 requests in their scores, so this count and theirs must
    // change together.
    for (int i = 0; i < 60; ++i) {
        if (!pedidos.empty()) pedidos += ", ";
        pedidos += "{\"tipo\": \"" + azarDe(azar, {"instruccion", "lectura", "escritura"}) +
                   "\", \"direccion\": " +
                   std::to_string(std::uniform_int_distribution<int>(0, 1023)(azar)) + "}";
    }
    // The seed also goes into the exercise itself, which is what lets random replacement pick the
    // same victims each time the exercise is started.
    return prueba::ejercicio(campos, pedidos,
                             "\"semilla\": " + std::to_string(semilla) +
                                 R"(, "preguntas": ["acierto", "ubicacion", "victima",
                                 "escritura", "ciclos", "tiempoMedio"])");
}

class Propiedades : public testing::TestWithParam<uint32_t> {};

// Goes through the whole path: the key is computed, turned into a sheet as a student would hand it
// in, and graded against the same exercise.
TEST_P(Propiedades, LaClaveSacaTodosLosPuntos) {
    const TEjercicio ejercicio = ejercicioAlAzar(GetParam());
    const auto clave = claveEjercicio(ejercicio);
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave));
    std::vector<TFilaHoja> hoja;
    const auto& pedidos = std::get<std::vector<TPedidoClave>>(clave);
    for (size_t i = 0; i < pedidos.size(); ++i) {
        for (size_t j = 0; j < pedidos[i].preguntas.size(); ++j) {
            // Requests are numbered from 1 in a sheet. The key's answer goes in as the given one,
            // while the correct answer and the mark stay blank and false, so full marks can only
            // come from the grader's own comparison.
            hoja.push_back({static_cast<int32_t>(i + 1), pedidos[i].preguntas[j].clave, "",
                            pedidos[i].respuestas[j].correcta, "", false});
        }
    }
    const auto correccion = corregirHoja(ejercicio, hoja);
    ASSERT_TRUE(std::holds_alternative<TCorreccionHoja>(correccion));
    const TPuntaje& puntaje = std::get<TCorreccionHoja>(correccion).puntaje;
    EXPECT_EQ(puntaje.pedidos, 60);
    // Keeps the next check from passing emptily with 0 of 0: there must be more than four
    // questions per request on average.
    EXPECT_GT(puntaje.total, 60 * 4);
    EXPECT_EQ(puntaje.puntos, puntaje.total);
    // A warning would mean that some key in the sheet was not matched to a question.
    EXPECT_TRUE(std::get<TCorreccionHoja>(correccion).avisos.empty());
}

// The correct answers of one request by key.
std::map<std::string, std::string> porClave(const TCorreccion& correccion) {
    std::map<std::string, std::string> r;
    for (const TRespuestaCorregida& c : correccion.respuestas) r[c.clave] = c.correcta;
    return r;
}

TEST_P(Propiedades, LasRespuestasCoincidenConLoQueHicieronLosNiveles) {
    const TEjercicio ejercicio = ejercicioAlAzar(GetParam());
    TSesion sesion('.');
    TInicioEjercicio inicio = iniciarEjercicio(sesion, ejercicio);
    ASSERT_TRUE(inicio.hecho);
    TPartida partida(sesion, ejercicio, inicio.pedidos);
    while (!partida.terminada()) {
        // Copied before the answer is checked, because checking moves the game on to the next
        // request.
        const TPedido pedido = *partida.pedidoActual();
        SCOPED_TRACE("pedido " + std::to_string(partida.indice() + 1));
        const Nivel primero = pedido.tipo == 1 ? Nivel::CacheCodigo : Nivel::CacheDatos;
        const std::string n1 = claveNivel(primero);
        // The counters accumulate over the session, so what one request did is known only by
        // subtracting a snapshot taken before it.
        std::array<EstadisticasNivel, kCantNiveles> antes{};
        for (size_t n = 0; n < kCantNiveles; ++n) {
            antes[n] = sesion.simulador().estadisticas(static_cast<Nivel>(n));
        }
        // Has to come before the check: it foresees the outcome from the state that the request is
        // about to change.
        const TDesenlacePedido previsto = desenlacePrevisto(sesion.simulador(), pedido);
        // With no answers given the request still runs and the correct answers come back, at a
        // cost of zero points.
        const auto comprobacion = partida.comprobar({});
        ASSERT_TRUE(comprobacion.hecho);
        // Not const, because it is read with operator[], which inserts an empty answer for a key
        // that was not asked. Where it matters whether a question exists, count() has to be called
        // first.
        auto r = porClave(comprobacion.correccion);
        const TSimulador& s = sesion.simulador();
        // The counter is chosen by a pointer to member, so one lambda serves hits, replacements,
        // accesses and writes at every level.
        const auto delta = [&](Nivel nivel, int64_t EstadisticasNivel::*contador) {
            return s.estadisticas(nivel).*contador - antes[static_cast<size_t>(nivel)].*contador;
        };
        // Foreseen from the state before, what the request does is what it did, unless a
        // block written back on the way changed a level below first.
        if (delta(primero, &EstadisticasNivel::escriturasAlInferior) == 0 &&
            delta(Nivel::CacheL2, &EstadisticasNivel::escriturasAlInferior) == 0) {
            const TDesenlacePedido hecho = desenlaceDe(s, pedido);
            EXPECT_EQ(previsto.llega, hecho.llega);
            EXPECT_EQ(previsto.desaloja, hecho.desaloja);
        }

        // The first level is accessed exactly once: its counts say it all.
        EXPECT_EQ(r[n1 + ".acierto"] == "acierto",
                  delta(primero, &EstadisticasNivel::aciertos) == 1);
        const bool salio = delta(primero, &EstadisticasNivel::reemplazos) == 1;
        if (r.count(n1 + ".victima")) {
            EXPECT_EQ(r[n1 + ".victima"] != "ninguno", salio);
        } else {
            EXPECT_FALSE(salio) << "un bloque salió sin que se preguntara cuál";
        }
        // The block sits where the answer put it, and the victim was there before.
        const TStrategyOrganize& org = cacheDe(s, primero).organizacion();
        const TMapeo mapeo = org.Mapear(pedido.direccion);
        const bool directa = org.eleccion() == Organizacion::MapeoDirecto;
        // Direct mapping answers with a line, a set-associative cache with a way, and a fully
        // associative one with a line again, since it has no question about a way.
        const std::string lugar = directa                ? r[n1 + ".linea"]
                                  : r.count(n1 + ".via") ? r[n1 + ".via"]
                                                         : r[n1 + ".linea"];
        const bool ubicaEscrituras = org.escritFallo().eleccion() == EscrituraFallo::Ubicacion;
        // In direct mapping the line is known even if nothing is stored there, so a write that
        // misses without allocation must be excluded by hand. The other organisations answer
        // "ninguna" in that case, which also must not reach the conversion to a number below.
        const bool ubicado =
            directa ? pedido.tipo != 3 || r[n1 + ".acierto"] == "acierto" || ubicaEscrituras
                    : lugar != "ninguna";
        if (ubicado) {
            const auto ahora = org.Residente(mapeo.conjunto, std::stoi(lugar));
            ASSERT_TRUE(ahora.has_value());
            // Blocks are compared and not addresses, since the resident may have been brought in
            // by another word of the same block.
            EXPECT_EQ(org.Mapear(ahora->direccion).bloque, mapeo.bloque);
            if (salio && r.count(n1 + ".victima")) {
                // The line now holds the new block, so its former occupant is worked out backwards
                // from the changes recorded for this request.
                const auto previo = TEstadoAnterior(s.cambios().de(primero))
                                        .antes(mapeo.conjunto, ahora->linea, ahora);
                ASSERT_TRUE(previo.has_value());
                EXPECT_EQ(std::to_string(org.Mapear(previo->direccion).bloque), r[n1 + ".victima"]);
            }
        }
        // A victim is asked only where a block or page leaves, and the frame only where the
        // request reaches the RAM: never to be answered "ninguno".
        for (const auto& [k, v] : r) {
            if (k.ends_with(".victima") || k == "RAM.marco") {
                EXPECT_NE(v, "ninguno") << k;
            }
        }
        if (!r.count("RAM.marco")) {
            EXPECT_EQ(r["RAM.acierto"], "no llega");
        }
        // A level the request's block never reached says so; a write said to go down reached
        // the level below; a level whose write question was left out wrote nothing down.
        for (Nivel nivel : {Nivel::CacheL2, Nivel::RAM}) {
            if (delta(nivel, &EstadisticasNivel::accesos) == 0) {
                EXPECT_EQ(r[claveNivel(nivel) + ".acierto"], "no llega");
            }
        }
        for (Nivel nivel : {primero, Nivel::CacheL2, Nivel::RAM}) {
            const std::string k = claveNivel(nivel) + ".escritura";
            // The next value of the enumeration serves for L2 and the RAM only. Both first-level
            // caches write to L2, and the conditional below chooses it for them.
            const Nivel abajo = static_cast<Nivel>(static_cast<size_t>(nivel) + 1);
            // Data goes down in two ways, by writing back and by writing through, and either one
            // obliges the question to be asked.
            const int64_t bajaron = delta(nivel, &EstadisticasNivel::escriturasAlInferior) +
                                    delta(nivel, &EstadisticasNivel::escriturasDirectas);
            if (!r.count(k)) {
                EXPECT_EQ(bajaron, 0) << k << " no se preguntó";
            } else if (r[k] == "sí") {
                EXPECT_GT(
                    delta(nivel == Nivel::CacheCodigo || nivel == Nivel::CacheDatos ? Nivel::CacheL2
                                                                                    : abajo,
                          &EstadisticasNivel::escrituras),
                    0)
                    << k;
            }
        }
        EXPECT_EQ(r["pedido.ciclos"], std::to_string(sesion.lineaTiempo()->totalCiclos()));
    }
    EXPECT_EQ(partida.puntaje().pedidos, 60);
    EXPECT_EQ(partida.puntaje().puntos, 0);  // nothing was answered
}

// The desktop program plays on its main session, which has run other things before.
TEST_P(Propiedades, UnaSesionUsadaDaLaMismaClave) {
    const TEjercicio ejercicio = ejercicioAlAzar(GetParam());
    const auto clave = claveEjercicio(ejercicio);
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedidoClave>>(clave));

    TSesion principal('.', TConfiguracion(), true, true);
    // Leaves contents and counters behind, so that starting the exercise has to clear whatever
    // could alter an answer.
    for (int i = 0; i < 20; ++i) principal.ObtenerYProcesarPedido();
    TInicioEjercicio inicio = iniciarEjercicio(principal, ejercicio);
    ASSERT_TRUE(inicio.hecho);
    TPartida partida(principal, ejercicio, inicio.pedidos);
    for (const TPedidoClave& esperado : std::get<std::vector<TPedidoClave>>(clave)) {
        ASSERT_FALSE(partida.terminada());
        ASSERT_EQ(partida.pedidoActual()->direccion, esperado.pedido.direccion);
        const auto comprobacion = partida.comprobar({});
        // Fatal because the loop below indexes both lists in step.
        ASSERT_EQ(comprobacion.correccion.respuestas.size(), esperado.respuestas.size());
        for (size_t i = 0; i < esperado.respuestas.size(); ++i) {
            EXPECT_EQ(comprobacion.correccion.respuestas[i].correcta,
                      esperado.respuestas[i].correcta);
            // The explanations name victims and earlier requests, so comparing them catches
            // differences that a short answer would hide.
            EXPECT_EQ(comprobacion.correccion.respuestas[i].explicacion,
                      esperado.respuestas[i].explicacion);
        }
    }
}

// The upper end is excluded: seeds 1 to 40, each run through the three properties.
INSTANTIATE_TEST_SUITE_P(Jerarquias, Propiedades, testing::Range(1u, 41u));

}  // namespace
}  // namespace piramide
