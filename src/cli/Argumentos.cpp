/*
 * Turns the command line into a filled options record or the first error message, and builds the
 * help text from the same table. analizarArgumentos walks the arguments, looks each name up in
 * opcionesCli and calls that row's handler, which reads the value's text into the record. Once all
 * the arguments are read, names of shipped examples become paths and the checks on combinations
 * run, so the order of the options does not matter to them. Handlers and checks share one
 * convention: an empty optional means success, and a string is the message that stops the
 * analysis.
 */
#include "cli/Argumentos.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string_view>

#include "archivos/CarpetaDatos.h"
#include "archivos/LecturaNumeros.h"
#include "cli/Curva.h"
#include "cli/Ejecucion.h"
#include "cli/Ejercicio.h"
#include "ejercicio/Ejercicio.h"
#include "pedidos/EscrituraPedidos.h"
#include "sesion/Comparacion.h"

namespace piramide {

namespace {

// Every numeric option reads the same way: decimal digits only (no sign, no spaces), leading
// zeros allowed, up to maximo; the digits are added one by one, so no length can overflow.
std::optional<std::string> leerNumero(std::string_view opcion, std::string_view texto,
                                      uint64_t maximo, uint64_t& destino) {
    // Empty text has no bad digit to find in the loop, so it is refused from the start.
    bool valido = !texto.empty();
    uint64_t valor = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') {
            valido = false;
            break;
        }
        valor = valor * 10 + static_cast<uint64_t>(c - '0');
        // Tested after each digit, so reading stops at the first excess: with maximo 2147483647,
        // "2147483648" has reached 214748364 after nine digits and is refused at the tenth.
        // Leading zeros leave valor at 0 and cost nothing.
        if (valor > maximo) {
            valido = false;
            break;
        }
    }
    if (!valido) {
        return std::string(opcion) + ": \"" + textoVisible(texto) +
               "\" no es un número natural de 0 a " + std::to_string(maximo);
    }
    // Written only on success; callers rely on destino keeping its earlier value when the text is
    // refused.
    destino = valor;
    return std::nullopt;
}

// The three-argument form takes its limit from the destination's type, so an int32_t accepts 0 to
// 2147483647 and a uint32_t accepts up to 4294967295. The cast cannot lose anything, because the
// value was already held to that limit.
template <typename Entero>
std::optional<std::string> leerNumero(std::string_view opcion, std::string_view texto,
                                      Entero& destino) {
    uint64_t valor = 0;
    auto error = leerNumero(opcion, texto, std::numeric_limits<Entero>::max(), valor);
    if (!error) destino = static_cast<Entero>(valor);
    return error;
}

// Reads into a plain int32_t first, so that the template above takes its limit from the integer
// and not from the optional. A refused text leaves destino as it was, still empty if the option
// had not been given before.
std::optional<std::string> leerAjuste(std::string_view opcion, std::string_view texto,
                                      std::optional<int32_t>& destino) {
    int32_t valor = 0;
    auto error = leerNumero(opcion, texto, valor);
    if (!error) destino = valor;
    return error;
}

// The handlers of the table below: each reads its option's value (nullopt when none was joined
// to an option that takes none) into the options.
using TValor = std::optional<std::string_view>;

// For options that take no value. The parser passes a value to them only when one was joined with
// "=", so "--tramos=1" is refused instead of being taken as "--tramos".
std::optional<std::string> sinValor(std::string_view opcion, TValor valor) {
    if (valor) return "Opción desconocida: \"" + textoVisible(opcion) + "\"";
    return std::nullopt;
}

// The flag to set is a template argument, so each use in the table is an ordinary function with
// the signature that every handler has, and needs no captured state. Giving the option twice sets
// the same flag again.
template <bool TOpcionesCli::*bandera>
std::optional<std::string> encender(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    if (auto error = sinValor(opcion, valor)) return error;
    o.*bandera = true;
    return std::nullopt;
}

// A file's name; unico: given at most once; guion: "-" may name the standard input.
template <std::optional<std::string> TOpcionesCli::*destino, bool unico, bool guion = false>
std::optional<std::string> archivo(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    // valor can be read without a test because the rows that use this handler are Obligatorio, and
    // the parser stops before calling them when no value is found. What is refused here is a value
    // that is present but empty, as in "--config=".
    if (valor->empty()) {
        return std::string(opcion) + " espera el nombre de un archivo" + (guion ? " o \"-\"" : "");
    }
    // Without unico a repeated option replaces the earlier name, so the last --pedidos or
    // --exportar-pedidos wins. guion changes just the message above: "-" is stored like any other
    // name.
    if (unico && o.*destino) return std::string(opcion) + " se da una sola vez";
    o.*destino = std::string(*valor);
    return std::nullopt;
}

// A repeated option replaces the earlier number; there is no check for a second use, unlike the
// archivo handlers with unico.
template <std::optional<int32_t> TOpcionesCli::*destino>
std::optional<std::string> ajuste(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    return leerAjuste(opcion, *valor, o.*destino);
}

std::optional<std::string> campo(TOpcionesCli& o, std::string_view, TValor valor) {
    // The first "=" divides name from text, so "A=B=C" sets field A to "B=C". An empty name is
    // refused, but an empty text such as "A=" is accepted.
    const size_t igual = valor->find('=');
    if (igual == std::string_view::npos || igual == 0) {
        return "--campo espera NOMBRE=TEXTO: \"" + textoVisible(*valor) + "\"";
    }
    // Appended, not merged by name: the fields are applied in this order, and setting one may
    // change others, so repeats and positions must be kept.
    o.campos.emplace_back(valor->substr(0, igual), valor->substr(igual + 1));
    return std::nullopt;
}

// A written 0 cannot be told from the option's absence in revisarComparacion, which takes generar
// == 0 as no requests to generate.
std::optional<std::string> generar(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    return leerNumero(opcion, *valor, o.generar);
}

// The local variable gives the three-argument leerNumero its uint32_t limit, and o.semilla is
// assigned only when the whole text was valid.
std::optional<std::string> semillaCli(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    uint32_t semilla = 0;
    auto error = leerNumero(opcion, *valor, semilla);
    if (!error) o.semilla = semilla;
    return error;
}

std::optional<std::string> separador(TOpcionesCli& o, std::string_view, TValor valor) {
    // The whole text is compared, so a longer one such as ".," is refused and taking character 0
    // below is always in range.
    if (*valor != "," && *valor != ".") {
        return "Separador inválido: \"" + textoVisible(*valor) + "\" (use \",\" o \".\")";
    }
    o.separador = (*valor)[0];
    return std::nullopt;
}

std::optional<std::string> formato(TOpcionesCli& o, std::string_view, TValor valor) {
    // The result is stored before it is tested, so an unknown name leaves o.formato empty; the
    // error returned next ends the analysis.
    o.formato = formatoDeNombre(*valor);
    if (!o.formato) {
        return "Formato desconocido: \"" + textoVisible(*valor) +
               "\" (use direcciones, din o lackey)";
    }
    return std::nullopt;
}

std::optional<std::string> formatoExportar(TOpcionesCli& o, std::string_view, TValor valor) {
    o.formatoExportar = formatoDeNombre(*valor);
    // Knowing the name is not enough: a format may be one that is read but not written. The
    // message therefore offers direcciones and din, while the one for --formato also offers
    // lackey. The first test must come first, since the second reads the optional.
    if (!o.formatoExportar || !formatoExportable(*o.formatoExportar)) {
        return "Formato de exportación desconocido: \"" + textoVisible(*valor) +
               "\" (use direcciones o din)";
    }
    return std::nullopt;
}

// The names are matched exactly, in lower case. A repeated --salida replaces the earlier choice,
// and what depends on the format, such as --tramos needing jsonl, is checked after all the
// arguments.
std::optional<std::string> salidaCli(TOpcionesCli& o, std::string_view, TValor valor) {
    if (*valor == "jsonl") {
        o.salida = FormatoSalida::Jsonl;
    } else if (*valor == "csv") {
        o.salida = FormatoSalida::Csv;
    } else if (*valor == "resumen") {
        o.salida = FormatoSalida::Resumen;
    } else {
        return "Salida desconocida: \"" + textoVisible(*valor) + "\" (use jsonl, csv o resumen)";
    }
    return std::nullopt;
}

// Has its own handler instead of encender so that a joined value gets a message that says the
// option takes none and quotes the value.
std::optional<std::string> clasificar(TOpcionesCli& o, std::string_view, TValor valor) {
    if (valor) return "--clasificar-fallos no lleva valor: \"" + textoVisible(*valor) + "\"";
    o.clasificarFallos = true;
    return std::nullopt;
}

// The value counts only when joined: "--progreso=siempre" arrives here whole, while in "--progreso
// siempre" the second word is read as an option of its own and refused as unknown.
std::optional<std::string> progreso(TOpcionesCli& o, std::string_view, TValor valor) {
    if (!valor) {
        o.progreso = ModoProgreso::Terminal;
    } else if (*valor == "siempre") {
        o.progreso = ModoProgreso::Siempre;
    } else {
        return "Progreso desconocido: \"" + textoVisible(*valor) +
               "\" (use --progreso o --progreso=siempre)";
    }
    return std::nullopt;
}

std::optional<std::string> barrido(TOpcionesCli& o, std::string_view, TValor valor) {
    // Tested before reading the new axis, so a third --barrido is reported as such even if its
    // values are also wrong.
    if (o.barrido.size() == 2) return std::string("--barrido se da a lo sumo dos veces");
    TLecturaEje lectura = leerEjeBarrido(*valor);
    if (lectura.error) return lectura.error;
    // The axes keep the order in which they were given. Two axes on the same field are not noticed
    // here but in revisarBarrido, once both are known.
    o.barrido.push_back(std::move(lectura.eje));
    return std::nullopt;
}

// The level and sizes are read by leerOpcionCurva, which receives the whole record; revisarCurva
// later checks how it combines with other options.
std::optional<std::string> curva(TOpcionesCli& o, std::string_view, TValor valor) {
    return leerOpcionCurva(o, *valor);
}

std::optional<std::string> hilos(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    auto error = leerNumero(opcion, *valor, o.hilos);
    // Zero must be refused because it is the mark of an option not given: revisarBarrido tests
    // hilos != 0 to know whether --hilos was used.
    if (!error && o.hilos == 0) error = "--hilos: se necesita al menos un hilo";
    return error;
}

// Reads which share of a sweep to run: "1/4" gives desde 1 and cada 4, that is points 1, 5, 9 and
// so on. "4/4" is refused because desde must stay below cada, and "1/2/3" because the text after
// the first bar, "2/3", is not a number.
std::optional<std::string> punto(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    const size_t barra = valor->find('/');
    TOpcionesCli::Reparto reparto;
    // The order of the tests matters: the bar must exist before the text is cut at it, and both
    // numbers must have been read before they are compared. The messages of leerNumero are dropped
    // on purpose of giving a single one that shows the expected form.
    if (barra == std::string_view::npos ||
        leerNumero(opcion, valor->substr(0, barra), reparto.desde) ||
        leerNumero(opcion, valor->substr(barra + 1), reparto.cada) || reparto.cada == 0 ||
        reparto.desde >= reparto.cada) {
        return "--punto espera K/N, con N mayor que 0 y K menor que N: \"" + textoVisible(*valor) +
               "\"";
    }
    // Stored only when both numbers are good, so o.punto is either empty or a valid share with
    // desde < cada.
    o.punto = reparto;
    return std::nullopt;
}

// Its files are the arguments that follow, up to the next option (see analizarArgumentos).
std::optional<std::string> comparar(TOpcionesCli& o, std::string_view, TValor valor) {
    // Called once for the option itself and again for each file after it. Marking comparando even
    // without a file lets revisarComparacion report "0 files given" instead of taking the
    // comparison as not requested.
    o.comparando = true;
    if (valor) o.comparar.emplace_back(*valor);
    return std::nullopt;
}

std::optional<std::string> respuestas(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    // Set on the first call, which has no value when the sheets are separate arguments, so a
    // --respuestas without any sheet still shows in the record.
    o.corrigiendo = true;
    if (!valor) return std::nullopt;
    // An empty name is refused whether it was joined, as in "--respuestas=", or came as an empty
    // argument of its own.
    if (valor->empty()) return std::string(opcion) + " espera el nombre de un archivo";
    o.respuestas.emplace_back(*valor);
    return std::nullopt;
}

std::optional<std::string> variantesCli(TOpcionesCli& o, std::string_view opcion, TValor valor) {
    uint64_t n = 0;
    auto error = leerNumero(opcion, *valor, kVariantesMaximas, n);
    // leerNumero accepts 0 and its message speaks of a range from 0, so the lower limit of 1 needs
    // its own test and its own message.
    if (!error && n == 0) {
        error = std::string(opcion) + ": \"0\" no es un número de variantes de 1 a " +
                std::to_string(kVariantesMaximas);
    }
    if (!error) o.variantes = static_cast<int32_t>(n);
    return error;
}

// Takes 0 to 4294967295. As in semillaCli, a refused text leaves the record's field untouched.
std::optional<std::string> semillaVariantes(TOpcionesCli& o, std::string_view opcion,
                                            TValor valor) {
    uint32_t semilla = 0;
    auto error = leerNumero(opcion, *valor, semilla);
    if (!error) o.semillaVariantes = semilla;
    return error;
}

// The options a sweep has no use for: it writes one summary per point and nothing else.
std::optional<std::string> revisarBarrido(const TOpcionesCli& o) {
    // Without a sweep, the options that only divide its work are refused instead of being ignored.
    // This branch also runs for comparisons and exercises that passed their own checks, so a stray
    // --punto is caught there too.
    if (o.barrido.empty()) {
        // --curva is let through because a curve that cannot be had from a single run simulates
        // each size separately.
        if (o.hilos != 0 && !o.curva) return std::string("--hilos solo se usa con --barrido");
        if (o.punto) return std::string("--punto solo se usa con --barrido");
        return std::nullopt;
    }
    const auto noSeUsa = [](const char* opcion) {
        return std::string(opcion) + " no se usa con --barrido";
    };
    if (o.tramos) return noSeUsa("--tramos");
    if (o.exportar) return noSeUsa("--exportar-pedidos");
    if (o.guardarConfig) return noSeUsa("--guardar-config");
    if (o.estadisticasCsv) return noSeUsa("--estadisticas-csv");
    if (o.progreso != ModoProgreso::No) return noSeUsa("--progreso");
    // With the same field on both axes, each point would give that field two values. The names are
    // compared as written.
    if (o.barrido.size() == 2 && o.barrido[0].campo == o.barrido[1].campo) {
        return "--barrido da dos veces el campo " + textoVisible(o.barrido[0].campo);
    }
    return std::nullopt;
}

// A comparison runs 2 to 4 configurations over one set of requests and writes only its table.
std::optional<std::string> revisarComparacion(const TOpcionesCli& o) {
    // Everything below applies only when --comparar was given, with or without files; otherwise
    // there is nothing to check.
    if (!o.comparando) return std::nullopt;
    const size_t archivos = o.comparar.size();
    if (archivos < kMinimoComparadas || archivos > kMaximoComparadas) {
        return "--comparar espera de " + std::to_string(kMinimoComparadas) + " a " +
               std::to_string(kMaximoComparadas) + " archivos de configuración: se dieron " +
               std::to_string(archivos);
    }
    const auto noSeUsa = [](const char* opcion) {
        return std::string(opcion) + " no se usa con --comparar";
    };
    if (!o.barrido.empty()) return noSeUsa("--barrido");
    // Each compared file is a base configuration in itself, so a further --config would have no
    // place. --campo, --tam-palabra and --frecuencia are not refused because they are applied over
    // each of the files.
    if (o.config) return noSeUsa("--config");
    if (o.tramos) return noSeUsa("--tramos");
    if (o.exportar) return noSeUsa("--exportar-pedidos");
    if (o.guardarConfig) return noSeUsa("--guardar-config");
    if (o.estadisticasCsv) return noSeUsa("--estadisticas-csv");
    if (o.progreso != ModoProgreso::No) return noSeUsa("--progreso");
    // Either source is enough and both may be given. This comes last, so an option that does not
    // belong is reported before missing requests.
    if (!o.pedidos && o.generar == 0) {
        return std::string("--comparar necesita pedidos: --pedidos o --generar");
    }
    return std::nullopt;
}

// Builds a row of the table. The defaults let most rows leave out propiaLinea and alias, and the
// values in the braces follow the order of TOpcionCli's fields, so a change in that order must be
// repeated here.
TOpcionCli opcion(std::string nombre, std::string argumento, ValorOpcion valor,
                  TAplicarOpcion aplicar, std::string ayuda, bool propiaLinea = false,
                  std::vector<std::string> alias = {}) {
    return {std::move(nombre), std::move(argumento), valor,           aplicar,
            std::move(ayuda),  propiaLinea,          std::move(alias)};
}

}  // namespace

// The single list of options: the parser looks names up in it and textoAyuda prints it in this
// order, so a new row is at once accepted and documented. A row's ValorOpcion must suit its
// handler: those that read *valor without testing it need Obligatorio.
const std::vector<TOpcionCli>& opcionesCli() {
    using V = ValorOpcion;
    // Built on the first call and kept until the program ends, unchanged, which is why
    // buscarOpcion can hand out pointers to its rows.
    static const std::vector<TOpcionCli> tabla = {
        opcion("--config", "ARCHIVO", V::Obligatorio, archivo<&TOpcionesCli::config, true>,
               "parte de la configuración de un archivo (JSON, como lo\n"
               "guarda el programa) en vez de la inicial; los --campo\n"
               "se aplican sobre ella, y --tam-palabra y --frecuencia\n"
               "mandan sobre los suyos"),
        opcion("--campo", "NOMBRE=TEXTO", V::Obligatorio, campo,
               "fija el texto de un campo por el nombre de su control\n"
               "(repetible); RBAzar=1, RBArchivo=1, RBSecuenciales=1 o\n"
               "RBRepeticiones=1 eligen el generador de pedidos. Cada\n"
               "campo se aplica en orden, como al escribirlo en la\n"
               "ventana: un tamaño de bloque fija los tres y un\n"
               "porcentaje fija su pareja"),
        opcion("--tam-palabra", "N", V::Obligatorio, ajuste<&TOpcionesCli::tamPalabra>,
               "tamaño de palabra en bytes (" + std::to_string(kTamPalabraInicial) + ")"),
        opcion("--frecuencia", "N", V::Obligatorio, ajuste<&TOpcionesCli::frecuencia>,
               "frecuencia de operación en ciclos por segundo (" +
                   std::to_string(kFrecuenciaInicial) + ")"),
        opcion("--guardar-config", "ARCHIVO", V::Obligatorio,
               archivo<&TOpcionesCli::guardarConfig, true>,
               "escribe la configuración efectiva (verificada) en un\n"
               "archivo, sin perder el anterior si la escritura falla",
               true),
        opcion("--separador", "C", V::Obligatorio, separador,
               "separador decimal de los resultados, \",\" o \".\"\n"
               "(el del entorno)"),
        opcion("--pedidos", "ARCHIVO", V::Obligatorio, archivo<&TOpcionesCli::pedidos, false, true>,
               "procesa los pedidos de un archivo de direcciones\n"
               "(\"-\": la entrada estándar). Un archivo con una línea\n"
               "mala no procesa nada; de la entrada estándar (o de un\n"
               "archivo que no se puede releer) se retienen los\n"
               "primeros " +
                   std::to_string(kPedidosRetenidos) +
                   " pedidos, y una línea mala después de ellos\n"
                   "detiene la corrida: lo escrito queda, sin resumen.\n"
                   "También lee trazas din y de lackey, y archivos\n"
                   "comprimidos con gzip o xz (ver más abajo)"),
        opcion("--formato", "FORMATO", V::Obligatorio, formato,
               "formato del archivo de pedidos: direcciones, din o\n"
               "lackey (por omisión se reconoce por sus primeras\n"
               "líneas)"),
        opcion("--generar", "N", V::Obligatorio, generar,
               "obtiene y procesa N pedidos del generador"),
        opcion("--semilla", "N", V::Obligatorio, semillaCli,
               "fija la semilla del azar después del ensamblado"),
        opcion("--exportar-pedidos", "ARCHIVO", V::Obligatorio,
               archivo<&TOpcionesCli::exportar, false>,
               "escribe los pedidos procesados (leídos o\n"
               "generados), en orden, para repetir la corrida aquí o en\n"
               "otro simulador; el archivo anterior se reemplaza solo si\n"
               "la corrida termina bien"),
        opcion("--formato-exportar", "FORMATO", V::Obligatorio, formatoExportar,
               "direcciones o din (por omisión, din si el\n"
               "nombre termina en .din y direcciones si no)"),
        opcion("--salida", "FORMATO", V::Obligatorio, salidaCli,
               "resumen (predeterminado), jsonl o csv. Con csv, una fila\n"
               "por evento: pedido (su número en la corrida, desde 1;\n"
               "uno rechazado cuenta y no tiene filas), inicio, ciclos,\n"
               "solicitante, nivel, operación y descripción; los rechazos\n"
               "van a la salida de errores"),
        opcion("--tramos", "", V::Ninguno, encender<&TOpcionesCli::tramos>,
               "con jsonl, cada tramo regular de eventos es un solo\n"
               "elemento que lo describe. Sin --tramos, un elemento por\n"
               "evento: un pedido que vuelca una página de N palabras\n"
               "escribe unos 2N eventos de unos 110 bytes (con páginas\n"
               "de 2^30 palabras, unos 240 GB)"),
        opcion("--clasificar-fallos", "", V::Ninguno, clasificar,
               "cuenta en el resumen los fallos de cada cache según su\n"
               "causa: obligatorios (el bloque nunca se había pedido),\n"
               "de capacidad (tampoco estaría en una cache asociativa\n"
               "total LRU del mismo tamaño) y de conflicto (el resto);\n"
               "con --salida jsonl, cada pedido da la causa de cada\n"
               "uno de sus fallos y quién desalojó el bloque"),
        opcion("--estadisticas-csv", "ARCHIVO", V::Obligatorio,
               archivo<&TOpcionesCli::estadisticasCsv, true>,
               "al terminar, escribe en ARCHIVO (sin destruir el que\n"
               "había si falla) los contadores de cada nivel y los\n"
               "resultados, en CSV (las causas de los fallos, con\n"
               "--clasificar-fallos)",
               true),
        opcion("--progreso", "", V::Opcional, progreso,
               "muestra una barra de avance en la salida de errores\n"
               "cuando es una terminal"),
        opcion("--progreso=siempre", "", V::Forma, nullptr,
               "la muestra aunque no sea una terminal"),
        opcion("--barrido", "CAMPO=VALORES", V::Obligatorio, barrido,
               "corre un punto por cada valor del campo, sobre la\n"
               "configuración de --config y --campo: una lista\n"
               "(64,128,256), un rango con paso (64..8192+64) o por\n"
               "factor (64..8192*2). Repetido con otro campo, corre\n"
               "cada combinación. Cada punto es una corrida con los\n"
               "mismos pedidos y la misma --semilla; con jsonl, una\n"
               "línea por punto: {\"punto\":{...},\"resumen\":{...}} o\n"
               "{\"punto\":{...},\"errores\":[...]}; con csv, una\n"
               "cabecera (los campos, las medidas del resumen jsonl y\n"
               "errores) y una fila por punto; con resumen, una línea\n"
               "legible por punto"),
        opcion("--hilos", "N", V::Obligatorio, hilos,
               "hilos que corren los puntos (por omisión, los de la\n"
               "máquina; si los puntos comparten una lectura de los\n"
               "pedidos, uno por punto hasta el doble de esos)"),
        opcion("--punto", "K/N", V::Obligatorio, punto,
               "corre solo los puntos K, K+N, K+2N... (desde 0), para\n"
               "repartir un barrido entre máquinas; con csv, solo la\n"
               "parte 0 lleva la cabecera, y las partes concatenadas\n"
               "desde la 0 forman un solo CSV"),
        opcion("--curva", "NIVEL=TAMAÑOS", V::Obligatorio, curva,
               "accesos, fallos y tasa de fallos de una cache (Cache\n"
               "Código, Cache Datos o Cache L2) en cada tamaño, dados\n"
               "como los valores de --barrido (64..2097152*2): cada\n"
               "uno es lo que cuenta el barrido de su tamaño. Con LRU\n"
               "o mapeo directo, una sola corrida da todos los tamaños\n"
               "(si no puede, lo dice y simula cada uno); con reemplazo\n"
               "al azar se rechaza. Con jsonl, un objeto por tamaño:\n"
               "{\"nivel\":...,\"tamanio\":T,\"accesos\":A,\"fallos\":F,\n"
               "\"tasaFallos\":R}; con csv, una fila por tamaño; las\n"
               "causas, con --clasificar-fallos"),
        opcion("--ejercicio", "ARCHIVO", V::Obligatorio, archivo<&TOpcionesCli::ejercicio, true>,
               "escribe la clave de un archivo de ejercicio: por cada\n"
               "pedido sus preguntas, las respuestas correctas y por\n"
               "qué (con jsonl, una línea por pedido). Las calcula el\n"
               "simulador, y cualquiera con el archivo puede hacerlo:\n"
               "para calificar, exporte variantes al aula virtual\n"
               "(--variantes y --exportar-moodle)"),
        opcion("--respuestas", "HOJA.csv [HOJA.csv...]", V::Archivos, respuestas,
               "con --ejercicio, corrige hojas de respuestas (CSV con\n"
               "las columnas pedido, pregunta y respuesta dada; alumno\n"
               "y variante si las tiene). Una hoja: el puntaje por\n"
               "pedido y el total. Varias (o --salida csv): una planilla\n"
               "de notas, una fila por hoja con alumno, variante,\n"
               "puntos, total, porcentaje y archivo; con jsonl, un\n"
               "objeto por hoja. Las respuestas correctas se calculan\n"
               "de nuevo: una columna de la hoja con ellas no cuenta",
               true),
        opcion("--variantes", "N", V::Obligatorio, variantesCli,
               "con --ejercicio, N variantes del ejercicio (de 1 a " +
                   std::to_string(kVariantesMaximas) +
                   ",\n"
                   "en lugar de las del archivo): otros pedidos con lo mismo\n"
                   "que practicar. La clave da la de cada una"),
        opcion("--semilla-variantes", "S", V::Obligatorio, semillaVariantes,
               "la semilla de las variantes (en lugar de la del\n"
               "archivo; 0 si no hay): la variante K sale siempre igual\n"
               "del archivo, S y K. Guárdela y no la reparta",
               true),
        opcion("--exportar-moodle", "ARCHIVO", V::Obligatorio,
               archivo<&TOpcionesCli::exportarMoodle, true>,
               "con --ejercicio, escribe un banco de preguntas en XML\n"
               "de Moodle: una categoría por ejercicio y otra por\n"
               "pedido, y en ella una pregunta de respuestas anidadas\n"
               "por variante, con las explicaciones como\n"
               "retroalimentación",
               true),
        opcion("--exportar-gift", "ARCHIVO", V::Obligatorio,
               archivo<&TOpcionesCli::exportarGift, true>,
               "lo mismo en formato GIFT, una pregunta por pregunta",
               true),
        opcion("--comparar", "A.json B.json [C.json D.json]", V::Archivos, comparar,
               "corre de 2 a 4 archivos de configuración (con los\n"
               "--campo, --tam-palabra y --frecuencia sobre cada uno)\n"
               "con los mismos pedidos: la traza de --pedidos, que\n"
               "cada una lee a medida que corre, y luego --generar N\n"
               "pedidos que genera una sola vez el generador de la\n"
               "primera, tras --semilla.\n"
               "Escribe una tabla: una fila por medida, una columna\n"
               "por configuración, y el mejor valor de cada fila\n"
               "marcado con *; con csv, una columna criterio (menor o\n"
               "mayor es mejor) y otra mejor con los nombres; con\n"
               "jsonl, una línea por fila",
               true),
        opcion("--campos", "", V::Ninguno, encender<&TOpcionesCli::listarCampos>,
               "escribe los campos de la configuración, uno por línea:\n"
               "nombre, página, título, tipo, opciones (separadas por\n"
               "|) y texto inicial, separados por tabuladores; con\n"
               "--salida jsonl, un objeto JSON por campo"),
        opcion("--ayuda", "", V::Ninguno, encender<&TOpcionesCli::ayuda>, "muestra esta ayuda",
               false, {"--help", "-h"}),
        opcion("--version", "", V::Ninguno, encender<&TOpcionesCli::version>,
               "muestra la versión del programa"),
    };
    return tabla;
}

namespace {

// Finds a row by its name or an alias, compared in full: abbreviations such as "--conf" are not
// accepted. Returns null when there is no match.
const TOpcionCli* buscarOpcion(std::string_view nombre) {
    for (const TOpcionCli& o : opcionesCli()) {
        // A Forma row exists for the help alone and has no handler. "--progreso=siempre" reaches
        // this search already cut to "--progreso", whose own row handles it.
        if (o.valor == ValorOpcion::Forma) continue;
        if (o.nombre == nombre ||
            std::find(o.alias.begin(), o.alias.end(), nombre) != o.alias.end()) {
            return &o;
        }
    }
    return nullptr;
}

// A file read by opcion given as "ejemplo:NOMBRE" becomes the shipped example's path, so the
// commands of the help pages work from any folder; any other name is left as given.
std::optional<std::string> resolverEjemplo(std::string_view opcion, std::string& archivo) {
    if (!archivo.starts_with(kPrefijoEjemplo)) return std::nullopt;
    // When the program's folder is not known, the search goes on with an empty path, and any
    // failure comes back in ejemplo.error.
    const TEjemploBuscado ejemplo =
        buscarEjemplo(carpetaDelPrograma().value_or(std::filesystem::path()),
                      std::string_view(archivo).substr(kPrefijoEjemplo.size()));
    if (!ejemplo.error.empty()) return std::string(opcion) + ": " + ejemplo.error;
    // Replaced in place, so that whoever opens the file later sees an ordinary path and needs no
    // knowledge of the prefix.
    archivo = ejemplo.ruta.string();
    return std::nullopt;
}

std::optional<std::string> resolverEjemplos(TOpcionesCli& o) {
    // Pointers to the record's own fields, so the replacement reaches the options and not a copy.
    // These and the --comparar files are the names that may be examples; files to be written, and
    // the sheets of --respuestas, keep their names as given.
    for (auto [opcion, archivo] : {std::pair{"--config", &o.config}, {"--pedidos", &o.pedidos},
                                   {"--ejercicio", &o.ejercicio}}) {
        if (!*archivo) continue;
        if (auto error = resolverEjemplo(opcion, **archivo)) return error;
    }
    for (std::string& archivo : o.comparar) {
        if (auto error = resolverEjemplo("--comparar", archivo)) return error;
    }
    return std::nullopt;
}

}  // namespace

// Reads all the arguments, then checks them as a whole. It stops at the first error, so when error
// is set the options may be only partly filled and should not be used.
TAnalisisArgumentos analizarArgumentos(const std::vector<std::string>& argumentos) {
    TAnalisisArgumentos analisis;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        // opcion and valor are views into argumentos; the handlers copy what they keep, so the
        // record does not depend on the vector afterwards.
        const std::string_view argumento = argumentos[i];
        std::string_view opcion = argumento;
        std::optional<std::string_view> valor;
        if (const size_t igual = argumento.find('=');
            argumento.starts_with("--") && igual != std::string_view::npos) {
            // Cut at the first "=", so the rest may contain more: "--barrido=X=64,128" gives the
            // option "--barrido" and the value "X=64,128". Text without the leading "--" is not
            // cut.
            opcion = argumento.substr(0, igual);
            valor = argumento.substr(igual + 1);
        }
        const TOpcionCli* definida = buscarOpcion(opcion);
        if (definida == nullptr) {
            analisis.error = "Opción desconocida: \"" + textoVisible(opcion) + "\"";
            return analisis;
        }
        // A joined value, even an empty one, counts as given and leaves the next argument alone.
        // Without one, the next argument is taken whatever it looks like, which is what lets
        // "--pedidos -" name the standard input.
        if (definida->valor == ValorOpcion::Obligatorio && !valor) {
            if (i + 1 == argumentos.size()) {
                analisis.error = "Falta el valor de " + std::string(opcion);
                return analisis;
            }
            // Advancing i here keeps the value from being read as an option on the next turn of
            // the loop.
            valor = argumentos[++i];
        }
        // For an Archivos option this first call passes the joined file, or no value at all; the
        // files that follow are passed one by one below.
        if (auto error = definida->aplicar(analisis.opciones, opcion, valor)) {
            analisis.error = std::move(error);
            return analisis;
        }
        if (definida->valor == ValorOpcion::Archivos) {
            // Every argument up to the next option is one of its files.
            while (i + 1 < argumentos.size() && !argumentos[i + 1].starts_with("--")) {
                // Each file is consumed by moving i. In "--comparar A.json B.json --salida csv", i
                // goes from 0 to 2, and the outer loop then continues at "--salida". Only a
                // leading "--" ends the list.
                if (auto error = definida->aplicar(analisis.opciones, opcion, argumentos[++i])) {
                    analisis.error = std::move(error);
                    return analisis;
                }
            }
        }
    }
    // The checks form a chain in which the first failure is the one reported. They wait until here
    // because an option may depend on a later one: "--tramos --salida jsonl" is valid, though the
    // output is still unknown when --tramos is read.
    if (auto error = resolverEjemplos(analisis.opciones)) {
        analisis.error = std::move(error);
    } else if (analisis.opciones.tramos && analisis.opciones.salida != FormatoSalida::Jsonl) {
        analisis.error = "--tramos solo se usa con --salida jsonl";
    } else if (analisis.opciones.formato && !analisis.opciones.pedidos) {
        analisis.error = "--formato solo se usa con --pedidos";
    } else if (analisis.opciones.formatoExportar && !analisis.opciones.exportar) {
        analisis.error = "--formato-exportar solo se usa con --exportar-pedidos";
    } else if (auto error = revisarEjercicio(analisis.opciones)) {
        analisis.error = std::move(error);
    } else if (auto error = revisarComparacion(analisis.opciones)) {
        analisis.error = std::move(error);
    } else if (auto error = revisarCurva(analisis.opciones)) {
        analisis.error = std::move(error);
    } else {
        // The last check's result is the outcome of the analysis: an empty optional when nothing
        // was wrong.
        analisis.error = revisarBarrido(analisis.opciones);
    }
    return analisis;
}

// Joins name and argument as the help shows them, for example "--config ARCHIVO"; an option
// without an argument gives its bare name, with no trailing space.
std::string encabezadoOpcion(const TOpcionCli& opcion) {
    return opcion.argumento.empty() ? opcion.nombre : opcion.nombre + " " + opcion.argumento;
}

const std::string& textoAyuda() {
    // Composed by the lambda on the first call and kept, so later calls return the same string by
    // reference.
    static const std::string texto = [] {
        // The header at the start of a line, its text from the 25th column: on the header's line
        // when the header leaves room for it, on the next ones otherwise.
        constexpr size_t kColumna = 24;
        std::string t =
            "Uso: piramide-cli [opciones]\n"
            "Simula pedidos de CPU sobre la jerarquía de memoria configurada.\n"
            "\n";
        for (const TOpcionCli& o : opcionesCli()) {
            // The two spaces of indent count towards the width that is compared with kColumna
            // below.
            std::string linea = "  " + encabezadoOpcion(o);
            std::istringstream lineas(o.ayuda);
            std::string parte;
            bool primera = true;
            // The row's help is divided at its line breaks, and the header is written along with
            // the first piece. A row with an empty help text would therefore not appear at all.
            while (std::getline(lineas, parte)) {
                // The row's propiaLinea decides this, not a measurement, so an option with a long
                // header must ask for its own line in the table.
                if (primera && !o.propiaLinea) {
                    // Pads to 24 characters but leaves at least two spaces: "  --config ARCHIVO"
                    // has 18 and grows to 24, while "  --formato-exportar FORMATO" has 28 and
                    // grows to 30, which moves its first line of text to the right.
                    linea.resize(std::max(kColumna, linea.size() + 2), ' ');
                    t += linea + parte + '\n';
                } else {
                    // Only the first piece brings the header with it; the following ones are just
                    // indented to the text column.
                    if (primera) t += linea + '\n';
                    t += std::string(kColumna, ' ') + parte + '\n';
                }
                primera = false;
            }
        }
        // The general notes on numbers, request formats, example names and exit codes go after the
        // options; unlike the option list, they are fixed text and must be updated by hand when
        // that behaviour changes.
        return t +
               "\n"
               "Los números se escriben solo con cifras decimales (se admiten ceros a la\n"
               "izquierda).\n"
               "\n"
               "Formatos de pedidos. direcciones: \"<tipo> <palabra>\", con tipo 1 lectura de\n"
               "código, 2 lectura de datos y 3 escritura de datos, y la dirección de palabra\n"
               "en decimal. din: \"<etiqueta> <dirección>\", con etiqueta 0 lectura de datos,\n"
               "1 escritura de datos y 2 lectura de instrucción (las demás se omiten), y la\n"
               "dirección de byte en hexadecimal, con 0x o sin él; lo que la sigue se ignora.\n"
               "lackey (valgrind --tool=lackey --trace-mem=yes): \"I  dir,tam\" lectura de\n"
               "instrucción, \" L dir,tam\" lectura, \" S dir,tam\" escritura y \" M dir,tam\"\n"
               "una lectura y luego una escritura; las demás líneas se omiten. Las\n"
               "direcciones de byte de din y lackey (de hasta 64 bits) se dividen por el\n"
               "tamaño de palabra y se reducen módulo el rango de direcciones (la capacidad\n"
               "del disco en palabras), como el generador reduce las de un archivo de\n"
               "direcciones. Las líneas omitidas se cuentan en la salida de errores.\n"
               "\n"
               "Un ARCHIVO de --config, --pedidos, --ejercicio o --comparar escrito\n"
               "ejemplo:NOMBRE es el ejemplo NOMBRE que trae el programa, dado por su camino\n"
               "dentro de la carpeta de ejemplos: ejemplo:trazas/matriz-ijk.lackey.xz,\n"
               "ejemplo:configuraciones/01-inicial.json o\n"
               "ejemplo:ejercicios/01-mapeo-directo.json.\n"
               "\n"
               "Estado de salida: 0 si todo se procesó, 2 si se rechazó una opción, la\n"
               "configuración o el archivo de pedidos, o si no se pudo leer la entrada o\n"
               "escribir la salida; 3 si una hoja de --respuestas está mal formada o es\n"
               "de una variante que el ejercicio no tiene.\n";
    }();
    return texto;
}

}  // namespace piramide
