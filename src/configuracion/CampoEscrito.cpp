#include "configuracion/CampoEscrito.h"

#include "configuracion/ArchivoConfiguracion.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"

namespace piramide {

std::optional<std::string> escribirCampo(TConfiguracion& configuracion, const std::string& nombre,
                                         const std::string& texto) {
    if (const auto modo = modoDeBoton(nombre)) {
        if (texto != "1")
            return "El botón " + nombre + " solo admite el valor 1, que lo selecciona";
        configuracion.seleccionar(*modo);
        return std::nullopt;
    }
    if (!cambiarCampo(configuracion, nombre, texto)) {
        return "Campo desconocido: \"" + textoVisible(nombre) + "\"";
    }
    return std::nullopt;
}

}  // namespace piramide
