/*
 * Applies a field given by name and text to the configuration, under the same rules as typing it
 * in the window. Checks come before the change, so a refusal leaves the record as it was.
 */
#include "configuracion/CampoEscrito.h"

#include "archivos/LecturaNumeros.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "configuracion/ReglasPaginas.h"

namespace piramide {

TTextoCampo textoParaCampo(const TCampo& campo, std::string texto) {
    // Empty text passes even for a list, which lets the code cache's blank write policies be read
    // back.
    if (!campo.esLista() || texto.empty()) return {std::move(texto), false};
    if (const auto opcion = opcionNombrada(campo, texto)) return {std::string(*opcion), false};
    return {std::move(texto), true};
}

std::optional<std::string> escribirCampo(TConfiguracion& configuracion, const std::string& nombre,
                                         const std::string& texto) {
    // Button names are tried first because they have no row in the field catalogue and would
    // otherwise be reported as unknown.
    if (const auto modo = modoDeBoton(nombre)) {
        if (texto != "1")
            return "El botón " + nombre + " solo admite el valor 1, que lo selecciona";
        configuracion.seleccionar(*modo);
        return std::nullopt;
    }
    const TCampo* campo = campoConfiguracion(nombre);
    if (campo == nullptr) return "Campo desconocido: \"" + textoVisible(nombre) + "\"";
    TTextoCampo leido = textoParaCampo(*campo, texto);
    if (leido.rechazado) {
        return "Campo " + nombre + ": \"" + textoVisible(texto) +
               "\" no es una de sus opciones (" + textoOpciones(*campo) + ")";
    }
    cambiarCampo(configuracion, nombre, std::move(leido.texto));
    return std::nullopt;
}

}  // namespace piramide
