#include "ejercicio/HojaRespuestas.h"

#include <array>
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

constexpr std::array<std::string_view, 6> kColumnas = {
    "pedido", "pregunta", "texto", "respuesta dada", "respuesta correcta", "resultado"};

// A sheet saved by a spreadsheet in a Spanish locale separates with ';': the header says which.
char separadorDe(std::string_view texto) {
    const std::string_view cabecera = texto.substr(0, texto.find_first_of("\r\n"));
    return cabecera.find(',') == std::string_view::npos &&
                   cabecera.find(';') != std::string_view::npos
               ? ';'
               : ',';
}

std::string sinEspacios(std::string_view texto) {
    const size_t desde = texto.find_first_not_of(" \t");
    if (desde == std::string_view::npos) return {};
    const size_t hasta = texto.find_last_not_of(" \t");
    return std::string(texto.substr(desde, hasta - desde + 1));
}

}  // namespace

std::string escribirHojaRespuestas(const std::vector<TFilaHoja>& filas) {
    std::string texto;
    agregarFilaCsv(texto, {kColumnas[0], kColumnas[1], kColumnas[2], kColumnas[3], kColumnas[4],
                           kColumnas[5]});
    for (const TFilaHoja& f : filas) {
        agregarFilaCsv(texto, {std::to_string(f.pedido), f.clave, f.texto, f.dada, f.correcta,
                               f.bien ? "bien" : "mal"});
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
    std::map<std::string, size_t, std::less<>> columnas;
    for (size_t i = 0; i < cabecera.campos.size(); ++i) {
        columnas.emplace(normalizarTexto(cabecera.campos[i]), i);
    }
    std::array<size_t, 3> posicion{};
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
    const auto resultado = columnas.find(kColumnas[5]);
    const auto correcta = columnas.find(kColumnas[4]);
    const auto textoPregunta = columnas.find(kColumnas[2]);

    std::vector<TFilaHoja> filas;
    std::set<std::pair<int32_t, std::string>> vistas;
    for (size_t r = 1; r < lectura.registros.size(); ++r) {
        const TRegistroCsv& registro = lectura.registros[r];
        const std::string donde = "En " + nombre + ", línea " + std::to_string(registro.linea);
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
        fila.clave = sinEspacios(registro.campos[posicion[1]]);
        if (fila.clave.empty()) return donde + ": falta la pregunta";
        fila.dada = registro.campos[posicion[2]];
        if (textoPregunta != columnas.end()) fila.texto = registro.campos[textoPregunta->second];
        if (correcta != columnas.end()) fila.correcta = registro.campos[correcta->second];
        if (resultado != columnas.end()) {
            fila.bien = normalizarTexto(registro.campos[resultado->second]) == "bien";
        }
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
    if (auto error =
            leerArchivoLimitado(ruta, kTamanioMaximoHoja, "una hoja de respuestas", texto)) {
        return *error;
    }
    return leerHojaRespuestasTexto(texto, NombreArchivo(ruta));
}

}  // namespace piramide
