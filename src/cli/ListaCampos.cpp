/*
 * Walks the configuration catalogue once and writes a line for each field as it goes, building the
 * whole line from that field's entry. The jsonl path turns the entry into an object, while the
 * text path joins its options into one cell. Success is judged once, after the last line, because
 * a stream that has failed ignores later writes.
 */
#include "cli/ListaCampos.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/Ejecucion.h"
#include "archivos/CausaSistema.h"
#include "configuracion/CatalogoCampos.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

// The bar goes in only when text is already there, so a, b gives a|b and an empty list gives an
// empty cell.
std::string unidas(const TCampo& campo) {
    std::string texto;
    for (const std::string_view opcion : campo.opciones) {
        if (!texto.empty()) texto += '|';
        texto += opcion;
    }
    return texto;
}

Json objeto(const TCampo& campo) {
    Json opciones = Json::array();
    for (const std::string_view opcion : campo.opciones) opciones.push_back(opcion);
    // ordered_json keeps the keys in the order written here.
    return {{"campo", campo.nombre},
            {"pagina", tituloPagina(campo.pagina)},
            {"titulo", campo.titulo},
            {"tipo", textoTipoCampo(campo.tipo)},
            {"opciones", std::move(opciones)},
            {"inicial", campo.inicial},
            {"barrible", campo.barrible},
            {"ayuda", campo.ayuda}};
}

}  // namespace

int EscribirCampos(FormatoSalida formato, std::ostream& salida, std::ostream& errores) {
    if (formato == FormatoSalida::Csv) {
        errores << "--campos se escribe como texto o con --salida jsonl\n";
        return kSalidaRechazo;
    }
    // Cleared so that the cause reported below cannot be a leftover from an earlier call.
    errno = 0;
    for (const TCampo& campo : camposConfiguracion()) {
        if (formato == FormatoSalida::Jsonl) {
            salida << objeto(campo).dump() << '\n';
        } else {
            salida << campo.nombre << '\t' << tituloPagina(campo.pagina) << '\t' << campo.titulo
                   << '\t' << textoTipoCampo(campo.tipo) << '\t' << unidas(campo) << '\t'
                   << campo.inicial << '\n';
        }
    }
    // Pushes buffered text out now, so a write that fails late still changes the exit status.
    salida << std::flush;
    if (!salida) {
        errores << mensajeSalidaFallida(errno) << '\n';
        return kSalidaRechazo;
    }
    return kSalidaCorrecta;
}

}  // namespace piramide
