/*
 * Writes a comparison either as an aligned table for people or as CSV. Both take the rows in
 * order, but the table sends reals through textoMedida and marks the best values inside their
 * cells, while the CSV takes each value from textoValor and names the best configurations in a
 * last column. Columns are matched to configurations by position, so nombres, valores and mejores
 * must run in the same order.
 */
#include "sesion/ComparacionTexto.h"

#include <algorithm>
#include <vector>

#include "sesion/Csv.h"
#include "sesion/TextoMedida.h"

namespace piramide {

namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
size_t caracteres(const std::string& texto) {
    // Continuation bytes have the form 10xxxxxx, which the mask turns into 0x80: "Código" has 7
    // bytes and counts as 6.
    return static_cast<size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The min keeps the unsigned subtraction from wrapping when the text is wider than ancho; such a
// text comes back whole. "ab" at width 5 gets three spaces.
std::string rellenado(const std::string& texto, size_t ancho, bool aLaDerecha) {
    const std::string relleno(ancho - std::min(ancho, caracteres(texto)), ' ');
    return aLaDerecha ? relleno + texto : texto + relleno;
}

}  // namespace

// Ninguno gives an empty text, which leaves the criterio cell of the CSV empty.
const char* nombreCriterio(Criterio criterio) {
    switch (criterio) {
        case Criterio::Menor:
            return "menor";
        case Criterio::Mayor:
            return "mayor";
        case Criterio::Ninguno:
            break;
    }
    return "";
}

// Ties are all listed, as in "A; B", and a row with no best value gives an empty text.
std::string nombresMejores(const TComparacion& comparacion, const TFilaComparacion& fila) {
    std::string nombres;
    for (size_t i = 0; i < fila.mejores.size(); ++i) {
        if (!fila.mejores[i]) continue;
        if (!nombres.empty()) nombres += "; ";
        nombres += comparacion.nombres.at(i);
    }
    return nombres;
}

// Counts and missing values go to textoValor, so *v is reached only for a real that exists.
std::string textoValorLegible(const TFilaComparacion& fila, size_t columna, char separador) {
    const std::optional<double>& v = fila.valores.at(columna);
    if (!v || fila.entera) return textoValor(fila, columna, separador);
    return textoMedida(*v, separador);
}

std::string textoComparacion(const TComparacion& comparacion, char separador) {
    // Every cell first, so each column is as wide as its widest cell; a value that is not the
    // best leaves the mark's place blank, so the digits line up.
    const size_t columnas = comparacion.nombres.size();
    std::vector<std::vector<std::string>> celdas;
    celdas.push_back({"Medida"});
    // The added blank stands over the mark's place, so a heading ends where the digits do.
    for (const std::string& nombre : comparacion.nombres) celdas[0].push_back(nombre + " ");
    for (const TFilaComparacion& fila : comparacion.filas) {
        std::vector<std::string> renglon{fila.medida};
        // Each row needs an entry in valores and in mejores for every configuration, since
        // columnas comes from nombres and not from the row.
        for (size_t i = 0; i < columnas; ++i) {
            renglon.push_back(textoValorLegible(fila, i, separador) +
                              (fila.mejores[i] ? kMarcaMejor : " "));
        }
        celdas.push_back(std::move(renglon));
    }
    // One width more than the configurations, for the measure's column at index 0.
    std::vector<size_t> anchos(columnas + 1, 0);
    for (const auto& renglon : celdas) {
        for (size_t i = 0; i < renglon.size(); ++i) {
            anchos[i] = std::max(anchos[i], caracteres(renglon[i]));
        }
    }
    std::string texto;
    for (const auto& renglon : celdas) {
        // The measure is aligned to the left and the values to the right, two spaces apart.
        std::string linea = rellenado(renglon[0], anchos[0], false);
        for (size_t i = 1; i < renglon.size(); ++i) {
            linea += "  " + rellenado(renglon[i], anchos[i], true);
        }
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        texto += linea + '\n';
    }
    return texto + kLeyendaMejor + '\n';
}

std::string csvComparacion(const TComparacion& comparacion) {
    std::string texto;
    std::vector<std::string> cabecera = {"medida", "criterio"};
    for (const std::string& nombre : comparacion.nombres) cabecera.push_back(nombre);
    cabecera.emplace_back("mejor");
    agregarFilaCsv(texto, cabecera);
    for (const TFilaComparacion& fila : comparacion.filas) {
        std::vector<std::string> celdas = {fila.medida, nombreCriterio(fila.criterio)};
        for (size_t i = 0; i < fila.valores.size(); ++i) {
            // The point is fixed, whatever separador the table is given, so the CSV's numbers keep
            // one form.
            celdas.push_back(textoValor(fila, i, '.'));
        }
        celdas.push_back(nombresMejores(comparacion, fila));
        agregarFilaCsv(texto, celdas);
    }
    return texto;
}

}  // namespace piramide
