// The options of piramide-cli, read from the command line without touching anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "barrido/ValoresBarrido.h"
#include "configuracion/Configuracion.h"
#include "pedidos/FormatoTraza.h"

namespace piramide {

enum class FormatoSalida { Resumen, Jsonl, Csv };
// The progress bar: never, only when standard error is a terminal, or always.
enum class ModoProgreso { No, Terminal, Siempre };

struct TOpcionesCli {
    // A configuration file to start from (the start-up configuration when none); the fields
    // of --campo then go over it, in the order given, wherever --config stands.
    std::optional<std::string> config;
    std::vector<std::pair<std::string, std::string>> campos;  // in the order given
    // Given on the command line, they win over the configuration file's.
    std::optional<int32_t> tamPalabra;
    std::optional<int32_t> frecuencia;
    std::optional<std::string> guardarConfig;     // where to write the effective configuration
    std::optional<char> separador;                // the user's locale when not given
    std::optional<std::string> pedidos;           // "-" is standard input
    std::optional<FormatoTraza> formato;          // of the requests file; detected when not given
    std::optional<std::string> exportar;          // where the run's requests are written
    std::optional<FormatoTraza> formatoExportar;  // by the name's extension when not given
    int32_t generar = 0;
    std::optional<uint32_t> semilla;
    FormatoSalida salida = FormatoSalida::Resumen;
    bool tramos = false;            // jsonl only: a regular run of events is written as one element
    bool clasificarFallos = false;  // each cache's misses counted by cause in the summary
    std::optional<std::string> estadisticasCsv;  // the file the statistics go to at the end
    ModoProgreso progreso = ModoProgreso::No;
    bool ayuda = false;
    bool version = false;
    bool listarCampos = false;  // --campos: the configuration's fields, and nothing else
    // A sweep over one field's values, or every combination of two fields' values.
    std::vector<TEjeBarrido> barrido;
    unsigned hilos = 0;  // the sweep's threads; 0: as many as the machine runs at once
    // Only the points i with i % cada == desde, to split a sweep over several machines.
    struct Reparto {
        uint32_t desde = 0;
        uint32_t cada = 1;
    };
    std::optional<Reparto> punto;
    std::optional<std::string> ejercicio;   // an exercise file: its key, or with respuestas
    // Students' answer sheets (CSV) to grade: one gives its grading, several a gradebook.
    std::vector<std::string> respuestas;
    bool corrigiendo = false;  // --respuestas was given, even with no files after it
    std::optional<int32_t> variantes;         // variants of the exercise, over the file's
    std::optional<uint32_t> semillaVariantes;  // their seed, over the file's
    std::optional<std::string> exportarMoodle;  // where the Moodle XML question bank goes
    std::optional<std::string> exportarGift;    // where the GIFT questions go
    // Configuration files run side by side over the same requests, each a column of one table.
    std::vector<std::string> comparar;
    bool comparando = false;  // --comparar was given, even with no files after it
    // --curva NIVEL=TAMAÑOS: a cache, by the name people give it, and its sizes in words.
    struct Curva {
        std::string cache;
        std::vector<std::string> tamanios;
    };
    std::optional<Curva> curva;
};

struct TAnalisisArgumentos {
    TOpcionesCli opciones;
    std::optional<std::string> error;  // the first problem found; the options are then unusable
};

// argumentos excludes the program name. Values may follow their option ("--generar 5") or be
// joined to it with '=' ("--generar=5"); "--progreso" takes none, or "=siempre" joined.
TAnalisisArgumentos analizarArgumentos(const std::vector<std::string>& argumentos);

// How an option takes its value: none ("--tramos"), one that follows it or is joined to it with
// '=' ("--generar 5", "--generar=5"), one only joined ("--progreso=siempre"), or the arguments that
// follow it up to the next option (--comparar's files). A Forma is another spelling of the option
// before it, with a help line of its own.
enum class ValorOpcion { Ninguno, Obligatorio, Opcional, Archivos, Forma };

// Reads the value (nullopt when none was given) into the options; the message when it is wrong.
using TAplicarOpcion = std::optional<std::string> (*)(TOpcionesCli& opciones,
                                                      std::string_view opcion,
                                                      std::optional<std::string_view> valor);

// One option of the command line: what --ayuda and the manual page say of it, and how it is read.
struct TOpcionCli {
    std::string nombre;     // "--generar"
    std::string argumento;  // as the help names it ("N"); empty when it takes none
    ValorOpcion valor = ValorOpcion::Ninguno;
    TAplicarOpcion aplicar = nullptr;
    std::string ayuda;         // the lines of its text in --ayuda
    bool propiaLinea = false;  // the header alone on its line in --ayuda
    std::vector<std::string> alias;
};

// Every option, in the order --ayuda lists them.
const std::vector<TOpcionCli>& opcionesCli();
// "--generar N": the option and its argument, as --ayuda heads its text.
std::string encabezadoOpcion(const TOpcionCli& opcion);

// The usage text printed by --ayuda.
const std::string& textoAyuda();

}  // namespace piramide
