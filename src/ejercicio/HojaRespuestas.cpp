/*
 * Turns the rows of an answer sheet into CSV text and back, and tells whose sheet it is. Reading
 * goes from the path to the text, then to CSV records, then to rows checked one at a time; the
 * first fault ends it with a message in place of the rows, so a partly read sheet is never
 * returned. Columns are found through the header, so their order is free, and the rows must agree
 * on student and variant, which lets autorHoja look at the first row alone.
 */
#include "ejercicio/HojaRespuestas.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "archivos/EscrituraSegura.h"
#include "pedidos/LectorPedidos.h"
#include "archivos/LecturaArchivo.h"
#include "archivos/LecturaNumeros.h"
#include "ejercicio/TextoRespuesta.h"
#include "sesion/Csv.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

namespace {

// The code below picks names by index, so reordering this table changes which columns are required
// and which are optional. The reader looks these names up among normalized header cells, so each
// must already be in the form normalizarTexto gives.
constexpr std::array<std::string_view, 7> kColumnas = {
    "pedido", "pregunta", "texto", "respuesta dada", "resultado", "alumno", "variante"};

// A sheet saved by a spreadsheet in a Spanish locale separates with ';': the header says which.
char separadorDe(std::string_view texto) {
    const std::string_view cabecera = texto.substr(0, texto.find_first_of("\r\n"));
    // A comma anywhere in the header wins: "pedido;pregunta;respuesta dada" gives ';', while a
    // header with both signs, or with neither, gives ','.
    return cabecera.find(',') == std::string_view::npos &&
                   cabecera.find(';') != std::string_view::npos
               ? ';'
               : ',';
}

// Trims spaces and tabs at both ends and keeps those inside. Text made only of blanks returns
// early, because substr with npos as its start would throw.
std::string sinEspacios(std::string_view texto) {
    const size_t desde = texto.find_first_not_of(" \t");
    if (desde == std::string_view::npos) return {};
    const size_t hasta = texto.find_last_not_of(" \t");
    return std::string(texto.substr(desde, hasta - desde + 1));
}

std::string quien(const TFilaHoja& fila) {
    return (fila.alumno.empty() ? std::string("un alumno sin nombre")
                                : "\"" + textoVisible(fila.alumno) + "\"") +
           ", variante " + std::to_string(fila.variante);
}

}  // namespace

std::string escribirHojaRespuestas(const std::vector<TFilaHoja>& filas) {
    std::string texto;
    // Student and variant go first, unlike in kColumnas. The indices here must follow the same
    // order as the values written for each row below.
    agregarFilaCsv(texto, {kColumnas[5], kColumnas[6], kColumnas[0], kColumnas[1], kColumnas[2],
                           kColumnas[3], kColumnas[4]});
    for (const TFilaHoja& f : filas) {
        agregarFilaCsv(texto, {f.alumno, std::to_string(f.variante), std::to_string(f.pedido),
                               f.clave, f.texto, f.dada, f.bien ? "bien" : "mal"});
    }
    return texto;
}

std::optional<std::string> guardarHojaRespuestas(const std::string& ruta,
                                                 const std::vector<TFilaHoja>& filas) {
    return escribirArchivoSeguro(ruta, escribirHojaRespuestas(filas));
}

std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestasTexto(
    std::string_view texto, const std::string& nombre) {
    const TLecturaCsv lectura = leerCsv(texto, separadorDe(texto));
    if (lectura.error) return "En " + nombre + ", " + *lectura.error;
    if (lectura.registros.empty())
        return alComienzo(nombre) + " está vacío: no es una hoja de respuestas";

    const TRegistroCsv& cabecera = lectura.registros.front();
    // Maps each normalized column name to its position in the header. emplace keeps the first of
    // two equal names, so a repeated column is read from its leftmost place. The transparent
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, size_t, std::less<>> columnas;
    for (size_t i = 0; i < cabecera.campos.size(); ++i) {
        columnas.emplace(normalizarTexto(cabecera.campos[i]), i);
    }
    std::array<size_t, 3> posicion{};
    // The order here fixes the meaning of posicion: 0 is the request, 1 the question's key and 2
    // the answer given.
    const std::array<std::string_view, 3> necesarias = {kColumnas[0], kColumnas[1], kColumnas[3]};
    for (size_t i = 0; i < necesarias.size(); ++i) {
        const auto columna = columnas.find(necesarias[i]);
        if (columna == columnas.end()) {
            return "En " + nombre + ", línea " + std::to_string(cabecera.linea) +
                   ": falta la columna \"" + std::string(necesarias[i]) +
                   "\" (la primera línea nombra las columnas: pedido, pregunta, respuesta dada)";
        }
        posicion[i] = columna->second;
    }
    // These four may be missing: each is compared with columnas.end() before use, and the row's
    // field then keeps its default.
    const auto resultado = columnas.find(kColumnas[4]);
    const auto alumno = columnas.find(kColumnas[5]);
    const auto variante = columnas.find(kColumnas[6]);
    const auto textoPregunta = columnas.find(kColumnas[2]);

    std::vector<TFilaHoja> filas;
    std::set<std::pair<int32_t, std::string>> vistas;
    for (size_t r = 1; r < lectura.registros.size(); ++r) {
        const TRegistroCsv& registro = lectura.registros[r];
        const std::string donde = "En " + nombre + ", línea " + std::to_string(registro.linea);
        // The positions found in the header index every row, so a row of another length is refused
        // before any field is read. This also catches an unquoted separator inside an answer,
        // which would shift the fields after it.
        if (registro.campos.size() != cabecera.campos.size()) {
            return donde + ": tiene " + std::to_string(registro.campos.size()) +
                   " campos y la cabecera nombra " + std::to_string(cabecera.campos.size());
        }
        TFilaHoja fila;
        fila.linea = registro.linea;
        const std::string pedido = normalizarTexto(registro.campos[posicion[0]]);
        const auto numero = leerNatural(pedido);
        if (!numero || *numero < 1) {
            return donde + ": el pedido \"" + textoVisible(pedido) +
                   "\" no es un número entero desde 1";
        }
        fila.pedido = *numero;
        // The key is trimmed but otherwise kept as written; only the duplicate check further down
        // compares its normalized form.
        fila.clave = sinEspacios(registro.campos[posicion[1]]);
        if (fila.clave.empty()) return donde + ": falta la pregunta";
        // The answer is taken exactly as the sheet has it, blanks included, and an empty one is
        // accepted.
        fila.dada = registro.campos[posicion[2]];
        if (textoPregunta != columnas.end()) fila.texto = registro.campos[textoPregunta->second];
        if (resultado != columnas.end()) {
            // Any text other than "bien", an empty cell included, counts as not right.
            fila.bien = normalizarTexto(registro.campos[resultado->second]) == "bien";
        }
        if (alumno != columnas.end()) fila.alumno = sinEspacios(registro.campos[alumno->second]);
        if (variante != columnas.end()) {
            const std::string v = normalizarTexto(registro.campos[variante->second]);
            // An empty cell means variant 0, the exercise as written. Otherwise 0 to
            // kVariantesMaximas is accepted: "100" passes and "101" is refused.
            const auto k = v.empty() ? std::optional<int32_t>(0) : leerNatural(v);
            if (!k || *k > kVariantesMaximas) {
                return donde + ": la variante \"" + textoVisible(v) +
                       "\" no es un número entero de 0 a " + std::to_string(kVariantesMaximas);
            }
            fila.variante = *k;
        }
        // Comparing each row with the first is enough to make them all agree. The first row has
        // nothing to be compared with and sets the student and variant for the rest.
        if (!filas.empty() &&
            (fila.alumno != filas.front().alumno || fila.variante != filas.front().variante)) {
            return donde + ": la fila es de " + quien(fila) + " y la primera de " +
                   quien(filas.front()) + " (una hoja es de un alumno y una variante)";
        }
        // emplace reports false when the pair was already there. The same key in requests 3 and 4
        // is fine, but twice in request 3 is refused, also when the two spellings normalize to the
        // same text.
        if (!vistas.emplace(fila.pedido, normalizarTexto(fila.clave)).second) {
            return donde + ": la pregunta \"" + textoVisible(fila.clave) + "\" del pedido " +
                   std::to_string(fila.pedido) + " ya tiene respuesta en una línea anterior";
        }
        filas.push_back(std::move(fila));
    }
    return filas;
}

std::variant<std::vector<TFilaHoja>, std::string> leerHojaRespuestas(const std::string& ruta) {
    std::string texto;
    // The size limit applies while loading, before any CSV is parsed; kTamanioMaximoHoja is
    // 1048576 bytes.
    if (auto error =
            leerArchivoLimitado(ruta, kTamanioMaximoHoja, "una hoja de respuestas", texto)) {
        return *error;
    }
    return leerHojaRespuestasTexto(texto, NombreArchivo(ruta));
}

}  // namespace piramide

namespace piramide {

// The first row speaks for the whole sheet, which holds for rows that come from the reader above.
// The file's name replaces only an empty student, so a variant given in the rows is kept. stem
// drops just the last extension: "ana.2.csv" gives "ana.2".
TAutorHoja autorHoja(const std::vector<TFilaHoja>& filas, const std::string& nombreArchivo) {
    TAutorHoja autor;
    if (!filas.empty()) {
        autor.alumno = filas.front().alumno;
        autor.variante = filas.front().variante;
    }
    if (autor.alumno.empty()) {
        autor.alumno = std::filesystem::path(nombreArchivo).stem().string();
    }
    return autor;
}

}  // namespace piramide
