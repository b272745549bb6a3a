/*
 * Turns the axes of a sweep into its list of points. The field names and the number of points are
 * checked first, and either failure returns an error with no points; after that each combination
 * is typed into its own copy of the base record and validated. A bad value only marks its own
 * point, so the others can still run.
 */
#include "barrido/PuntosBarrido.h"

#include "configuracion/CampoEscrito.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/Verificacion.h"

namespace piramide {

namespace {

// Every combination of the axes' value indices, the last axis fastest.
std::vector<std::vector<size_t>> combinaciones(const std::vector<TEjeBarrido>& ejes) {
    // Starts from one empty combination, so no axes at all give a single point, the base itself,
    // and an axis without values gives none. Axes of 2 and 3 values give 00, 01, 02, 10, 11, 12.
    std::vector<std::vector<size_t>> todas{{}};
    for (const TEjeBarrido& eje : ejes) {
        std::vector<std::vector<size_t>> siguientes;
        for (const auto& previa : todas) {
            for (size_t i = 0; i < eje.valores.size(); ++i) {
                siguientes.push_back(previa);
                siguientes.back().push_back(i);
            }
        }
        todas = std::move(siguientes);
    }
    return todas;
}

}  // namespace

size_t cantidadPuntos(const std::vector<TEjeBarrido>& ejes) {
    size_t total = 1;
    for (const TEjeBarrido& eje : ejes) {
        total *= eje.valores.size();
        // Stopping at the first excess keeps the product from growing on with further axes.
        if (total > kPuntosMaximos) return kPuntosMaximos + 1;
    }
    return total;
}

std::optional<std::string> demasiadosPuntos(const std::vector<TEjeBarrido>& ejes) {
    if (cantidadPuntos(ejes) <= kPuntosMaximos) return std::nullopt;
    return "Barrido: más de " + std::to_string(kPuntosMaximos) + " puntos";
}

TPuntosBarrido puntosBarrido(const TArchivoConfiguracion& base,
                             const std::vector<TEjeBarrido>& ejes) {
    TPuntosBarrido resultado;
    for (const TEjeBarrido& eje : ejes) {
        // A name is known when the start-up record has it or it is a generator's button.
        TConfiguracion prueba;
        if (prueba.texto(eje.campo) == nullptr && !modoDeBoton(eje.campo)) {
            resultado.error = "Barrido: campo desconocido: \"" + textoVisible(eje.campo) + "\"";
            return resultado;
        }
    }
    // Must come before combinaciones, which builds the whole product in memory.
    resultado.error = demasiadosPuntos(ejes);
    if (resultado.error) return resultado;
    for (const auto& indices : combinaciones(ejes)) {
        TPuntoBarrido punto;
        punto.configuracion = base;
        for (size_t e = 0; e < ejes.size(); ++e) {
            const std::string& valor = ejes[e].valores[indices[e]];
            punto.campos.emplace_back(ejes[e].campo, valor);
            // A refused value does not end the loop, so the point lists all its fields and gathers
            // a message for each one refused.
            if (auto error =
                    escribirCampo(punto.configuracion.configuracion, ejes[e].campo, valor)) {
                punto.errores.push_back(*error);
            }
        }
        // Validated only when every value was accepted; otherwise the record would not hold the
        // combination asked for.
        if (punto.errores.empty()) {
            punto.errores =
                VerificarValores(punto.configuracion.configuracion, punto.configuracion.tamPalabra,
                                 punto.configuracion.frecuencia);
        }
        resultado.puntos.push_back(std::move(punto));
    }
    return resultado;
}

}  // namespace piramide
