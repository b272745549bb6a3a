/*
 * Reads an exercise from JSON text into a TEjercicio, or into a Spanish message about the first
 * thing wrong with it, and writes one back as JSON. leerEjercicio loads the file and hands its
 * text to leerEjercicioTexto, which parses it and lets TLectorEjercicio go through the keys. The
 * order of that reading matters: the configuration gives the range of addresses the requests are
 * checked against, and the requests give the count the per-request questions are checked against.
 * The tables of keys serve both directions, so what escribirEjercicio names is what the reader
 * looks up. The small methods of the question types, such as delPedido, resolve which questions a
 * request gets.
 */
#include "ejercicio/Ejercicio.h"

#include <algorithm>
#include <array>
#include <limits>

#include "configuracion/Ensamblado.h"
#include "pedidos/LectorPedidos.h"
#include "archivos/LecturaArchivo.h"
#include "configuracion/LecturaJson.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/Verificacion.h"
#include "archivos/NombreArchivo.h"
#include "ejercicio/NivelesEjercicio.h"

namespace piramide {

namespace {

using Json = JsonOrdenado;

// Pairs the word used in files with its enumerator. tipoDeClave, claveDeTipo and tiposJson all go
// through this one table, so reading and writing cannot drift apart.
struct TClaveTipo {
    std::string_view clave;
    TipoPregunta tipo;
};
// These keys are part of the file format, so renaming one makes existing exercises unreadable. The
// order is also the one tiposJson writes, and the first entry is claveDeTipo's fallback.
constexpr std::array<TClaveTipo, 6> kTipos = {{
    {"acierto", TipoPregunta::Acierto},
    {"ubicacion", TipoPregunta::Ubicacion},
    {"victima", TipoPregunta::Victima},
    {"escritura", TipoPregunta::Escritura},
    {"ciclos", TipoPregunta::Ciclos},
    {"tiempoMedio", TipoPregunta::TiempoMedio},
}};

// Same idea for a request's type, which is a plain integer in TPedido.
struct TClaveTipoPedido {
    std::string_view clave;
    int32_t tipo;
};
// The order is fixed: claveDeTipoPedido takes entries by position, type 1 at index 0, type 2 at 1
// and the rest at 2.
constexpr std::array<TClaveTipoPedido, 3> kTiposPedido = {{
    {"instruccion", 1},
    {"lectura", 2},
    {"escritura", 3},
}};

// The levels a file may name, as the message of an unknown one lists them.
constexpr const char* kNivelesConPreguntas =
    "son \"Cache Código\", \"Cache Datos\", \"Cache L2\" y \"RAM\"";

// The keys an exercise may have at its top level, given to revisarEncabezado. The methods below
// look up each of them, so a key added to the reader belongs here too.
constexpr std::string_view kClaves[] = {
    "formato", "version",   "titulo",  "instrucciones", "configuracion",
    "pedidos", "generador", "semilla", "preguntas",     "verContenido",
    "variantes"};

// Reads one parsed document. The helpers return nothing on success and the message on failure, so
// each "if (auto e = ...)" means that something went wrong and ends the reading there.
class TLectorEjercicio : TObjetoJson {
  public:
    using TObjetoJson::TObjetoJson;

    // Fills a local exercise and hands it over only at the end, so a failure halfway leaves no
    // partly read exercise behind. A key that is optional and absent keeps the default of its
    // field.
    std::variant<TEjercicio, std::string> leer() {
        if (auto e = revisarEncabezado(
                kFormatoEjercicio, "un ejercicio de Pirámide", kVersionEjercicio, kClaves,
                " (un ejercicio no lleva respuestas: las calcula el simulador)")) {
            return *e;
        }

        TEjercicio ejercicio;
        if (auto e = leerTexto("titulo", ejercicio.titulo)) return *e;
        if (auto e = leerTexto("instrucciones", ejercicio.instrucciones)) return *e;
        // Must come before leerPedidos, which computes the address range from this configuration.
        if (auto e = leerConfiguracionDelEjercicio(ejercicio.configuracion)) return *e;
        if (auto e = leerPedidos(ejercicio)) return *e;
        // Must come after leerPedidos: cantidadPedidos() is only known once the list or the
        // generator has been read.
        if (auto e = leerPreguntas(ejercicio.preguntas, ejercicio.cantidadPedidos())) return *e;
        if (const auto ver = raiz_.find("verContenido"); ver != raiz_.end()) {
            // Only a JSON boolean will do; 1 or "true" is refused and not converted.
            if (!ver->is_boolean()) return tipo("verContenido", "true o false");
            ejercicio.verContenido = ver->get<bool>();
        }
        if (auto e = leerVariantes(ejercicio)) return *e;
        return ejercicio;
    }

  private:
    // The object of a configuration file; its "formato" and "version" may be left out, since
    // the exercise's own say what the file is.
    std::optional<std::string> leerConfiguracionDelEjercicio(TArchivoConfiguracion& destino) const {
        const auto valor = raiz_.find("configuracion");
        if (valor == raiz_.end()) return "En " + nombre_ + " falta la clave \"configuracion\"";
        if (!valor->is_object()) return tipo("configuracion", "un objeto de configuración");
        // A copy, because the defaults added next must not alter the document being read. Each is
        // added only if absent, so a "formato" or "version" that was given reaches
        // leerConfiguracion as written.
        Json objeto = *valor;
        if (!objeto.contains("formato")) objeto["formato"] = kFormatoConfiguracion;
        if (!objeto.contains("version")) objeto["version"] = kVersionConfiguracion;
        // rfind at position 0 asks whether the name starts with "el ", to contract "de el" into
        // "del": "el archivo" becomes "la configuración del archivo", and "tarea.json" becomes "la
        // configuración de tarea.json".
        const std::string nombre = nombre_.rfind("el ", 0) == 0
                                       ? "la configuración del " + nombre_.substr(3)
                                       : "la configuración de " + nombre_;
        // The object is turned back into text so that the reader of configuration files handles it
        // too, with the same rules. The replace handler substitutes invalid UTF-8, where the
        // default one would throw.
        auto leido =
            leerConfiguracion(objeto.dump(-1, ' ', false, Json::error_handler_t::replace), nombre);
        if (auto* mensaje = std::get_if<std::string>(&leido)) return *mensaje;
        destino = std::get<TArchivoConfiguracion>(std::move(leido));
        // A file generator is refused only together with "generador", which needs a mode that can
        // produce requests. With a "pedidos" list the configured mode is no obstacle here.
        if (destino.configuracion.modo() == ModoGenerador::Archivo && raiz_.contains("generador")) {
            return error(
                "pide pedidos a un generador, y su configuración elige el de archivo: un "
                "ejercicio da sus pedidos en \"pedidos\" o usa otro generador");
        }
        // A configuration may read well and still have values that do not fit together. They are
        // verified here, before leerPedidos derives a simulator definition from them.
        const auto mensajes =
            VerificarValores(destino.configuracion, destino.tamPalabra, destino.frecuencia);
        if (!mensajes.empty()) {
            std::string texto = alComienzo(nombre) + " no se puede armar:";
            // Reports all the messages at once, one per line, so that the configuration can be
            // corrected in one go.
            for (const std::string& m : mensajes) texto += "\n" + m;
            return texto;
        }
        return std::nullopt;
    }

    // Takes the requests from exactly one source, the list or the generator; both or neither is an
    // error. A list is checked in full against the configuration read earlier.
    std::optional<std::string> leerPedidos(TEjercicio& ejercicio) const {
        const auto lista = raiz_.find("pedidos");
        const auto generador = raiz_.find("generador");
        if (lista != raiz_.end() && generador != raiz_.end()) {
            return error("tiene \"pedidos\" y \"generador\": los pedidos se dan de una sola forma");
        }
        if (lista == raiz_.end() && generador == raiz_.end()) {
            return error("no tiene pedidos: falta \"pedidos\" o \"generador\"");
        }
        const auto semilla = raiz_.find("semilla");
        if (semilla != raiz_.end()) {
            // The generator has a seed of its own, so a second one outside it would leave unclear
            // which counts. Outside, "semilla" goes with a list, and it may be left out.
            if (generador != raiz_.end()) {
                return error(
                    "tiene \"semilla\" fuera del generador: la semilla va en "
                    "\"generador\"");
            }
            // The upper bound is the largest uint32_t, 4294967295, so the cast below loses
            // nothing.
            const auto n = naturalJson(*semilla, std::numeric_limits<uint32_t>::max());
            if (!n) return tipo("semilla", "un número entero entre 0 y 4294967295");
            ejercicio.semilla = static_cast<uint32_t>(*n);
        }
        if (generador != raiz_.end()) return leerGenerador(*generador, ejercicio);
        if (!lista->is_array()) return tipo("pedidos", "una lista de pedidos");
        if (lista->empty()) return error("no tiene pedidos: la lista \"pedidos\" está vacía");
        // Checked before the loop, so an oversized list is refused without going through its
        // entries.
        if (lista->size() > static_cast<size_t>(kPedidosMaximosEjercicio)) {
            return error("tiene " + std::to_string(lista->size()) +
                         " pedidos; un ejercicio tiene a lo sumo " +
                         std::to_string(kPedidosMaximosEjercicio));
        }
        const TArchivoConfiguracion& c = ejercicio.configuracion;
        // The number of words that can be addressed under this configuration. It is the same for
        // all requests, so it is computed once.
        const int32_t rango =
            TSimulador::rangoDe(definicionDesde(c.configuracion, c.tamPalabra, c.frecuencia));
        for (size_t i = 0; i < lista->size(); ++i) {
            // Positions in messages count from 1, as a person would: the first entry is
            // "pedidos[1]".
            const std::string donde = "pedidos[" + std::to_string(i + 1) + "]";
            const Json& p = (*lista)[i];
            if (!p.is_object()) return tipo(donde, "un objeto {\"tipo\": ..., \"direccion\": ...}");
            for (const auto& [clave, valor] : p.items()) {
                // Extra keys are refused, not ignored, so someone who writes the expected answer
                // next to a request learns that it has no effect.
                if (clave != "tipo" && clave != "direccion") {
                    return error("tiene en " + donde +
                                 " una clave desconocida: " + comillas(clave) +
                                 " (un ejercicio no lleva respuestas: las calcula el simulador)");
                }
            }
            const auto t = p.find("tipo");
            // A missing type, one that is not a string and an unknown word all end up as nullopt
            // and share one message.
            const auto tipoPedido = t != p.end() && t->is_string()
                                        ? tipoPedidoDeClave(t->get<std::string>())
                                        : std::nullopt;
            if (!tipoPedido) {
                return tipo(donde + ".tipo", "\"lectura\", \"escritura\" o \"instruccion\"");
            }
            const auto d = p.find("direccion");
            // The bound keeps the value within int32_t, so the cast on storing it is exact. A
            // negative or fractional number is refused by the message below.
            const auto direccion =
                d == p.end() ? std::nullopt : naturalJson(*d, std::numeric_limits<int32_t>::max());
            if (!direccion) return tipo(donde + ".direccion", "un número entero no negativo");
            // Addresses start at 0, so the range itself is already outside: with 1024 words, 1023
            // is accepted and 1024 is not.
            if (*direccion >= rango) {
                return "En " + nombre_ + ", " + donde + ": la dirección " +
                       std::to_string(*direccion) + " está fuera de rango (" +
                       std::to_string(rango) + " palabras)";
            }
            ejercicio.pedidos.push_back(TPedido{*tipoPedido, static_cast<int32_t>(*direccion)});
        }
        return std::nullopt;
    }

    // Reads the seed and the count, both required here. The requests themselves are not generated
    // at this point; only how to obtain them is kept.
    std::optional<std::string> leerGenerador(const Json& generador, TEjercicio& ejercicio) const {
        if (!generador.is_object()) {
            return tipo("generador", "un objeto {\"semilla\": ..., \"cantidad\": ...}");
        }
        for (const auto& [clave, valor] : generador.items()) {
            if (clave != "semilla" && clave != "cantidad") {
                return error("tiene en \"generador\" una clave desconocida: " + comillas(clave));
            }
        }
        TGeneradorEjercicio g;
        const auto semilla = generador.find("semilla");
        if (semilla == generador.end()) return "En " + nombre_ + " falta \"generador.semilla\"";
        const auto s = naturalJson(*semilla, std::numeric_limits<uint32_t>::max());
        if (!s) return tipo("generador.semilla", "un número entero entre 0 y 4294967295");
        g.semilla = static_cast<uint32_t>(*s);
        const auto cantidad = generador.find("cantidad");
        if (cantidad == generador.end()) return "En " + nombre_ + " falta \"generador.cantidad\"";
        const auto c = naturalJson(*cantidad, std::numeric_limits<int32_t>::max());
        if (!c || *c < 1) return tipo("generador.cantidad", "un número entero positivo");
        // Kept apart from the check above so that a valid but too large count gets the reason for
        // the limit and not a complaint about its type.
        if (*c > kPedidosMaximosEjercicio) {
            return tipo("generador.cantidad", "a lo sumo " +
                                                  std::to_string(kPedidosMaximosEjercicio) +
                                                  " (un ejercicio se responde a mano)");
        }
        g.cantidad = static_cast<int32_t>(*c);
        ejercicio.generador = g;
        // The seed is kept in the exercise as well, so code that reads ejercicio.semilla finds the
        // same value whichever form the file used.
        ejercicio.semilla = g.semilla;
        return std::nullopt;
    }

    // Variants are optional: without the key the exercise is left with none. When given, the count
    // is required, from 1 to kVariantesMaximas, while the seed may be left out and keeps its
    // default.
    std::optional<std::string> leerVariantes(TEjercicio& ejercicio) const {
        const auto valor = raiz_.find("variantes");
        if (valor == raiz_.end()) return std::nullopt;
        if (!valor->is_object()) {
            return tipo("variantes", "un objeto {\"semilla\": ..., \"cantidad\": ...}");
        }
        for (const auto& [clave, v] : valor->items()) {
            if (clave != "semilla" && clave != "cantidad") {
                return error("tiene en \"variantes\" una clave desconocida: " + comillas(clave));
            }
        }
        TVariantes variantes;
        if (const auto s = valor->find("semilla"); s != valor->end()) {
            const auto n = naturalJson(*s, std::numeric_limits<uint32_t>::max());
            if (!n) return tipo("variantes.semilla", "un número entero entre 0 y 4294967295");
            variantes.semilla = static_cast<uint32_t>(*n);
        }
        const auto cantidad = valor->find("cantidad");
        if (cantidad == valor->end()) return "En " + nombre_ + " falta \"variantes.cantidad\"";
        // A count above the maximum gives no value, so it shares the message for zero and for
        // other types, which states the whole range.
        const auto c = naturalJson(*cantidad, kVariantesMaximas);
        if (!c || *c < 1) {
            return tipo("variantes.cantidad",
                        "un número entero de 1 a " + std::to_string(kVariantesMaximas));
        }
        variantes.cantidad = static_cast<int32_t>(*c);
        ejercicio.variantes = variantes;
        return std::nullopt;
    }

    // A plain list of kinds, or {"tipos": [...], "niveles": [...], "pedidos": {"3": {...}}}.
    std::optional<std::string> leerPreguntas(TPreguntasEjercicio& destino,
                                             int32_t cantidadPedidos) const {
        const auto valor = raiz_.find("preguntas");
        // Without the key, the questions stay as TPreguntasEjercicio sets them by default.
        if (valor == raiz_.end()) return std::nullopt;
        // Read into a local and copied at the end, so an error leaves destino as it was.
        TPreguntasEjercicio leidas;
        if (valor->is_array()) {
            // The short form only chooses kinds: levels keep their defaults and no request has its
            // own setting.
            if (auto e = leerTipos(*valor, "preguntas", leidas.tipos)) return e;
            destino = leidas;
            return std::nullopt;
        }
        if (!valor->is_object()) {
            return tipo("preguntas",
                        "una lista no vacía de clases de pregunta, o un objeto con \"tipos\", "
                        "\"niveles\" o \"pedidos\"");
        }
        if (auto e = leerFiltro(*valor, "preguntas", true, leidas.tipos, leidas.niveles)) return e;
        if (const auto pedidos = valor->find("pedidos"); pedidos != valor->end()) {
            // The per-request settings are read after the general ones but do not depend on them;
            // delPedido combines the two later.
            if (auto e = leerPorPedido(*pedidos, cantidadPedidos, leidas.porPedido)) return e;
        }
        destino = leidas;
        return std::nullopt;
    }

    // The "tipos" and "niveles" of an object (and "pedidos" where conPedidos); what it leaves
    // out stays as it was.
    template <class Tipos, class Niveles>
    std::optional<std::string> leerFiltro(const Json& objeto, const std::string& donde,
                                          bool conPedidos, Tipos& tipos, Niveles& niveles) const {
        // Unknown keys are looked for first, so a misspelt "nivel" is reported and not taken for
        // an absent filter. "pedidos" is accepted only at the top, which keeps a request's setting
        // from holding others.
        for (const auto& [clave, valor] : objeto.items()) {
            if (clave != "tipos" && clave != "niveles" && (!conPedidos || clave != "pedidos")) {
                return error("tiene en " + comillas(donde) +
                             " una clave desconocida: " + comillas(clave) +
                             (conPedidos ? " (son \"tipos\", \"niveles\" y \"pedidos\")"
                                         : " (son \"tipos\" y \"niveles\")"));
            }
        }
        if (const auto t = objeto.find("tipos"); t != objeto.end()) {
            TTiposPregunta leidos;
            if (auto e = leerTipos(*t, donde + ".tipos", leidos)) return e;
            // For the general filter this replaces a plain value. For a request's setting the
            // target is an optional, and assigning to it is what records that the file gave it;
            // left empty, it means "as in the general one".
            tipos = leidos;
        }
        if (const auto n = objeto.find("niveles"); n != objeto.end()) {
            TNivelesPregunta leidos;
            if (auto e = leerNiveles(*n, donde + ".niveles", leidos)) return e;
            niveles = leidos;
        }
        return std::nullopt;
    }

    std::optional<std::string> leerPorPedido(const Json& pedidos, int32_t cantidad,
                                             std::map<int32_t, TAjustePreguntas>& destino) const {
        const std::string donde = "preguntas.pedidos";
        if (!pedidos.is_object()) {
            return tipo(donde,
                        "un objeto con los números de pedido, desde 1: {\"3\": {\"tipos\": "
                        "[...], \"niveles\": [...]}}");
        }
        for (const auto& [clave, ajuste] : pedidos.items()) {
            // Besides being a plain number, the key must name a request that exists: with 5
            // requests, "5" is accepted and "6" is refused, where otherwise it would be kept with
            // no effect.
            const auto numero = numeroDePedido(clave);
            if (!numero || *numero > cantidad) {
                return error("tiene en " + comillas(donde) + " la clave " + comillas(clave) +
                             ", que no es un pedido del ejercicio: los pedidos van del 1 al " +
                             std::to_string(cantidad));
            }
            const std::string deEste = donde + "." + clave;
            if (!ajuste.is_object()) {
                return tipo(deEste, "un objeto con \"tipos\" o \"niveles\"");
            }
            TAjustePreguntas leido;
            if (auto e = leerFiltro(ajuste, deEste, false, leido.tipos, leido.niveles)) return e;
            // An empty object is accepted and stored too; with neither part set, delPedido gives
            // that request the general filter.
            destino[*numero] = leido;
        }
        return std::nullopt;
    }

    // "1", "12" ...: a request number written plainly, with no sign or leading zero.
    static std::optional<int32_t> numeroDePedido(const std::string& clave) {
        // Nine digits at most keep the sum below from overflowing, since 999999999 fits in an
        // int32_t. Refusing a leading zero rules out request 0 and also makes spellings unique:
        // "3" and "03" cannot both name the same request.
        if (clave.empty() || clave.size() > 9 || clave.front() == '0') return std::nullopt;
        int32_t numero = 0;
        for (const char c : clave) {
            if (c < '0' || c > '9') return std::nullopt;
            // "12" goes through 0 * 10 + 1 = 1 and then 1 * 10 + 2 = 12.
            numero = numero * 10 + (c - '0');
        }
        return numero;
    }

    // Reads a list of kinds as the full choice, so what it leaves out is not asked. An empty list
    // is refused, and a repeated kind just marks the same flag again.
    std::optional<std::string> leerTipos(const Json& lista, const std::string& donde,
                                         TTiposPregunta& tipos) const {
        if (!lista.is_array() || lista.empty()) {
            return tipo(donde, "una lista no vacía de clases de pregunta");
        }
        // Starts with nothing chosen, whatever the defaults are; otherwise a list could only add
        // kinds and never leave one out.
        TTiposPregunta elegidos{false, false, false, false, false, false};
        for (const Json& p : lista) {
            const auto t = p.is_string() ? tipoDeClave(p.get<std::string>()) : std::nullopt;
            if (!t) {
                return error(
                    "pide " +
                    (donde == "preguntas" ? std::string() : "en " + comillas(donde) + " ") +
                    "una clase de pregunta desconocida: " + valorVisible(p) +
                    " (son \"acierto\", \"ubicacion\", \"victima\", \"escritura\", "
                    "\"ciclos\" y \"tiempoMedio\")");
            }
            marcar(elegidos, *t);
        }
        tipos = elegidos;
        return std::nullopt;
    }

    std::optional<std::string> leerNiveles(const Json& lista, const std::string& donde,
                                           TNivelesPregunta& niveles) const {
        if (!lista.is_array() || lista.empty()) {
            return tipo(donde, "una lista no vacía de niveles");
        }
        TNivelesPregunta elegidos;
        // As with the kinds, the list replaces the defaults, so all levels are cleared before
        // marking those named.
        elegidos.porNivel.fill(false);
        for (const Json& n : lista) {
            const auto nivel = n.is_string() ? nivelDeNombre(n.get<std::string>()) : std::nullopt;
            if (!nivel) {
                return error("pide en " + comillas(donde) + " un nivel desconocido: " +
                             valorVisible(n) + " (" + kNivelesConPreguntas + ")");
            }
            // The array is indexed by the value of Nivel, the same index TNivelesPregunta::pide
            // and nivelesJson use.
            elegidos.porNivel[static_cast<size_t>(*nivel)] = true;
        }
        niveles = elegidos;
        return std::nullopt;
    }

    // The writing side of TTiposPregunta::pide: both map each kind to its flag. A new TipoPregunta
    // needs a case in each, an entry in kTipos and a place in the initializer of leerTipos.
    static void marcar(TTiposPregunta& tipos, TipoPregunta tipo) {
        switch (tipo) {
            case TipoPregunta::Acierto:
                tipos.acierto = true;
                break;
            case TipoPregunta::Ubicacion:
                tipos.ubicacion = true;
                break;
            case TipoPregunta::Victima:
                tipos.victima = true;
                break;
            case TipoPregunta::Escritura:
                tipos.escritura = true;
                break;
            case TipoPregunta::Ciclos:
                tipos.ciclos = true;
                break;
            case TipoPregunta::TiempoMedio:
                tipos.tiempoMedio = true;
                break;
        }
    }
};

// Writes the chosen kinds in the order of the table, not in the order they were read: ["ciclos",
// "acierto"] comes back as ["acierto", "ciclos"], which means the same.
Json tiposJson(const TTiposPregunta& tipos) {
    Json lista = Json::array();
    for (const TClaveTipo& t : kTipos) {
        if (tipos.pide(t.tipo)) lista.push_back(t.clave);
    }
    return lista;
}

// Walks the indices of porNivel as levels and writes the name of each one chosen, in the order of
// the enumeration.
Json nivelesJson(const TNivelesPregunta& niveles) {
    Json lista = Json::array();
    for (size_t i = 0; i < kCantNivelesPregunta; ++i) {
        const auto nivel = static_cast<Nivel>(i);
        if (niveles.pide(nivel)) lista.push_back(nombreNivel(nivel));
    }
    return lista;
}

}  // namespace

// Without a default label, a compiler can warn when a new kind has no case. The return after the
// switch only serves a value outside the enumeration, which is not asked.
bool TTiposPregunta::pide(TipoPregunta tipo) const {
    switch (tipo) {
        case TipoPregunta::Acierto:
            return acierto;
        case TipoPregunta::Ubicacion:
            return ubicacion;
        case TipoPregunta::Victima:
            return victima;
        case TipoPregunta::Escritura:
            return escritura;
        case TipoPregunta::Ciclos:
            return ciclos;
        case TipoPregunta::TiempoMedio:
            return tiempoMedio;
    }
    return false;
}

bool TNivelesPregunta::pide(Nivel nivel) const {
    const auto i = static_cast<size_t>(nivel);
    // The bound is tested before indexing, so a level beyond the array simply has no questions.
    return i < porNivel.size() && porNivel[i];
}

// True when the levels restrict nothing, which is when escribirEjercicio can leave "niveles" out.
bool TNivelesPregunta::todos() const {
    return std::all_of(porNivel.begin(), porNivel.end(), [](bool b) { return b; });
}

// Starts from the general filter and replaces only the parts the request sets. If the exercise
// asks "acierto" and "ciclos" and request 3 sets only its levels, request 3 still asks both kinds,
// at its own levels. The number counts from 1, as in the file.
TFiltroPreguntas TPreguntasEjercicio::delPedido(int32_t numero) const {
    TFiltroPreguntas filtro{tipos, niveles};
    if (const auto ajuste = porPedido.find(numero); ajuste != porPedido.end()) {
        if (ajuste->second.tipos) filtro.tipos = *ajuste->second.tipos;
        if (ajuste->second.niveles) filtro.niveles = *ajuste->second.niveles;
    }
    return filtro;
}

// A value missing from the table gets the first key, so the result is always a usable word and
// never an empty view.
std::string_view claveDeTipo(TipoPregunta tipo) {
    for (const TClaveTipo& t : kTipos) {
        if (t.tipo == tipo) return t.clave;
    }
    return kTipos[0].clave;
}

std::optional<TipoPregunta> tipoDeClave(std::string_view clave) {
    for (const TClaveTipo& t : kTipos) {
        if (t.clave == clave) return t.tipo;
    }
    return std::nullopt;
}

// nullopt for an unknown word, which leerPedidos turns into a message naming the three valid ones.
std::optional<int32_t> tipoPedidoDeClave(std::string_view clave) {
    for (const TClaveTipoPedido& t : kTiposPedido) {
        if (t.clave == clave) return t.tipo;
    }
    return std::nullopt;
}

// The reverse of tipoPedidoDeClave for types 1 to 3. Any other number is written as "escritura".
std::string_view claveDeTipoPedido(int32_t tipo) {
    if (tipo == 1) return kTiposPedido[0].clave;
    if (tipo == 2) return kTiposPedido[1].clave;
    return kTiposPedido[2].clave;
}

// The generator decides when there is one, since the list is then not what defines the exercise.
// The cast is exact for exercises read here, whose lists are capped at kPedidosMaximosEjercicio.
int32_t TEjercicio::cantidadPedidos() const {
    return generador ? generador->cantidad : static_cast<int32_t>(pedidos.size());
}

// Reads an exercise already in memory; nombre is only how the messages refer to it. Text that is
// not valid JSON ends with the parser's message, before any key is looked at.
std::variant<TEjercicio, std::string> leerEjercicioTexto(std::string_view texto,
                                                         const std::string& nombre) {
    auto raiz = analizarJson(texto, nombre);
    if (auto* mensaje = std::get_if<std::string>(&raiz)) return *mensaje;
    return TLectorEjercicio(std::get<Json>(raiz), nombre).leer();
}

std::variant<TEjercicio, std::string> leerEjercicio(const std::string& ruta) {
    std::string texto;
    // The size limit is applied while loading, so an oversized file is refused before it is
    // parsed.
    if (auto error = leerArchivoLimitado(ruta, kTamanioMaximoEjercicio, "un ejercicio", texto)) {
        return *error;
    }
    return leerEjercicioTexto(texto, NombreArchivo(ruta));
}

// Writes a form the reader takes back: a title or instructions that are empty are left out, and
// what the reader refuses together is not written together.
std::string escribirEjercicio(const TEjercicio& ejercicio) {
    Json raiz;
    raiz["formato"] = kFormatoEjercicio;
    raiz["version"] = kVersionEjercicio;
    if (!ejercicio.titulo.empty()) raiz["titulo"] = ejercicio.titulo;
    if (!ejercicio.instrucciones.empty()) raiz["instrucciones"] = ejercicio.instrucciones;
    // Uses the writer of configuration files and nests its result as an object, mirroring how
    // leerConfiguracionDelEjercicio hands the object back as text.
    raiz["configuracion"] = Json::parse(escribirConfiguracion(ejercicio.configuracion));
    if (ejercicio.generador) {
        // A braced list of pairs that each begin with a string becomes a JSON object, not an
        // array.
        raiz["generador"] = {{"semilla", ejercicio.generador->semilla},
                             {"cantidad", ejercicio.generador->cantidad}};
    } else {
        Json pedidos = Json::array();
        for (const TPedido& p : ejercicio.pedidos) {
            pedidos.push_back({{"tipo", claveDeTipoPedido(p.tipo)}, {"direccion", p.direccion}});
        }
        raiz["pedidos"] = std::move(pedidos);
        // Written only beside a list: with a generator the seed is already inside it, and
        // leerPedidos refuses a second one outside.
        raiz["semilla"] = ejercicio.semilla;
    }
    const TPreguntasEjercicio& preguntas = ejercicio.preguntas;
    // The short form can only carry kinds, so it is used when there is no restriction of levels
    // and no request with a setting of its own. Otherwise the object form is needed to lose
    // nothing.
    if (preguntas.niveles.todos() && preguntas.porPedido.empty()) {
        raiz["preguntas"] = tiposJson(preguntas.tipos);
    } else {
        Json objeto = {{"tipos", tiposJson(preguntas.tipos)}};
        if (!preguntas.niveles.todos()) objeto["niveles"] = nivelesJson(preguntas.niveles);
        Json porPedido = Json::object();
        for (const auto& [numero, ajuste] : preguntas.porPedido) {
            Json cambio = Json::object();
            // Only the parts that were set are written, so an unset one still follows the general
            // filter when the file is read again.
            if (ajuste.tipos) cambio["tipos"] = tiposJson(*ajuste.tipos);
            if (ajuste.niveles) cambio["niveles"] = nivelesJson(*ajuste.niveles);
            porPedido[std::to_string(numero)] = std::move(cambio);
        }
        if (!porPedido.empty()) objeto["pedidos"] = std::move(porPedido);
        raiz["preguntas"] = std::move(objeto);
    }
    raiz["verContenido"] = ejercicio.verContenido;
    if (ejercicio.variantes) {
        raiz["variantes"] = {{"semilla", ejercicio.variantes->semilla},
                             {"cantidad", ejercicio.variantes->cantidad}};
    }
    // Indents by two spaces and leaves accented letters as they are. Invalid UTF-8, in a title for
    // instance, is written as a replacement character, where the default handler would throw.
    return raiz.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace piramide
