/*
 * Turns a configuration record into JSON text and back, and works out the address range of the
 * hierarchy a record describes. Loading goes from path to text under a size limit, from text to a
 * JSON tree, and from the tree through TLector into a TArchivoConfiguracion; a message from one
 * stage ends the load there. Saving composes the whole text first and then hands it to the file
 * writer. The writer's keys and the list the reader checks have to stay in step.
 */
#include "configuracion/ArchivoConfiguracion.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <map>
#include <sstream>

#include "configuracion/CampoEscrito.h"
#include "configuracion/Ensamblado.h"
#include "archivos/EscrituraSegura.h"
#include "pedidos/LectorPedidos.h"
#include "archivos/LecturaArchivo.h"
#include "configuracion/LecturaJson.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "simulacion/Simulador.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

namespace {

using Json = JsonOrdenado;

// Given to revisarEncabezado as the keys of the format; a key that escribirConfiguracion starts to
// write belongs here too.
constexpr std::string_view kClaves[] = {"formato",    "version",    "titulo",    "descripcion",
                                        "tamPalabra", "frecuencia", "generador", "campos"};

// A whole number from 0 to 2^31 - 1, as the settings' boxes take it.
std::optional<int32_t> ajuste(const Json& valor) {
    // The limit passed here is what lets the cast below narrow without loss.
    const auto n = naturalJson(valor, std::numeric_limits<int32_t>::max());
    if (!n) return std::nullopt;
    return static_cast<int32_t>(*n);
}

// The base is inherited privately, so its helpers and raiz_ stay out of reach of callers, who get
// the constructor and leer().
class TLector : TObjetoJson {
  public:
    using TObjetoJson::TObjetoJson;

    // Fills a default-constructed record step by step. The first message returned ends the read,
    // and the partly filled record is dropped with it, so a caller gets a finished record or a
    // text.
    std::variant<TArchivoConfiguracion, std::string> leer() {
        if (auto e = revisarEncabezado(kFormatoConfiguracion, "una configuración de Pirámide",
                                       kVersionConfiguracion, kClaves)) {
            return *e;
        }

        TArchivoConfiguracion archivo;
        if (auto e = leerTexto("titulo", archivo.titulo)) return *e;
        if (auto e = leerTexto("descripcion", archivo.descripcion)) return *e;
        if (auto e = leerAjuste("tamPalabra", archivo.tamPalabra)) return *e;
        if (auto e = leerAjuste("frecuencia", archivo.frecuencia)) return *e;
        // A missing key keeps the start-up mode. The is_string test has to come before
        // get<std::string>(), which throws on another JSON type; a number and an unknown button
        // name both end as nullopt and share one message.
        if (const auto generador = raiz_.find("generador"); generador != raiz_.end()) {
            const auto modo =
                generador->is_string() ? modoDeBoton(generador->get<std::string>()) : std::nullopt;
            if (!modo) {
                return tipo("generador",
                            "uno de los textos \"RBAzar\", \"RBArchivo\", \"RBSecuenciales\" o "
                            "\"RBRepeticiones\"");
            }
            archivo.configuracion.seleccionar(*modo);
        }
        if (auto e = leerCampos(archivo.configuracion)) return *e;
        return archivo;
    }

  private:
    // Returning nullopt means there is no complaint, not that a value was read: a missing key
    // leaves destino at its default, and destino is written only after the number is accepted.
    std::optional<std::string> leerAjuste(std::string_view clave, int32_t& destino) const {
        const auto valor = raiz_.find(clave);
        if (valor == raiz_.end()) return std::nullopt;
        const auto numero = ajuste(*valor);
        if (!numero) return tipo(clave, "un número entero entre 0 y 2147483647");
        destino = *numero;
        return std::nullopt;
    }

    // Typed in the pages' order, as the user would, so that a field the file leaves out follows
    // the rules from those it gives (a block size sets the other two, a share its partner);
    // then every field the file gives holds exactly its text. A file of every field reads as
    // it was written, and one whose fields disagree is left for validation to refuse.
    std::optional<std::string> leerCampos(TConfiguracion& configuracion) const {
        const auto campos = raiz_.find("campos");
        if (campos == raiz_.end()) return std::nullopt;
        if (!campos->is_object()) return tipo("campos", "un objeto con un texto por campo");
        // Collects the checked texts before the first one is typed, so a refusal midway leaves the
        // configuration untouched. The map's alphabetical order does no harm, since the typing
        // loop below follows nombres().
        std::map<std::string, std::string, std::less<>> textos;
        for (const auto& [clave, valor] : campos->items()) {
            const TCampo* campo = campoConfiguracion(clave);
            if (campo == nullptr) return error("tiene un campo desconocido: " + comillas(clave));
            if (!valor.is_string()) return tipo("campos." + clave, "un texto");
            TTextoCampo leido = textoParaCampo(*campo, valor.get<std::string>());
            if (leido.rechazado) {
                // A refused text comes back unchanged in leido.texto, which is why the message can
                // quote it.
                return tipo("campos." + clave, "una de sus opciones (" + textoOpciones(*campo) +
                                                   "), no " + comillas(leido.texto));
            }
            textos[clave] = std::move(leido.texto);
        }
        for (const std::string& nombre : TConfiguracion::nombres()) {
            const auto texto = textos.find(nombre);
            if (texto != textos.end()) cambiarCampo(configuracion, nombre, texto->second);
        }
        // Undoes what the page rules did to fields the file gives. With ECodTamBloque "16" and
        // EDatosTamBloque "32", typing leaves all three block sizes at 32; this pass puts the code
        // cache back to 16, and the L2 size, absent from the file, stays at 32.
        for (const auto& [clave, texto] : textos) configuracion.asignar(clave, texto);
        return std::nullopt;
    }
};

}  // namespace

// A mode without a row gets the first row's button, so the table must not be empty.
std::string_view botonDeModo(ModoGenerador modo) {
    for (const TModoPagina& b : modosGenerador()) {
        if (b.modo == modo) return b.boton;
    }
    return modosGenerador().front().boton;
}

// The match is exact, case included. escribirCampo also relies on the nullopt to tell a field's
// name from a button's.
std::optional<ModoGenerador> modoDeBoton(std::string_view boton) {
    for (const TModoPagina& b : modosGenerador()) {
        if (b.boton == boton) return b.modo;
    }
    return std::nullopt;
}

// The keys come out in the order they are inserted, so moving a line here changes the layout of
// the files written.
std::string escribirConfiguracion(const TArchivoConfiguracion& archivo) {
    Json raiz;
    raiz["formato"] = kFormatoConfiguracion;
    raiz["version"] = kVersionConfiguracion;
    if (!archivo.titulo.empty()) raiz["titulo"] = archivo.titulo;
    if (!archivo.descripcion.empty()) raiz["descripcion"] = archivo.descripcion;
    raiz["tamPalabra"] = archivo.tamPalabra;
    raiz["frecuencia"] = archivo.frecuencia;
    raiz["generador"] = botonDeModo(archivo.configuracion.modo());
    // Starts as an explicit object because a default Json value is null, which leerCampos refuses.
    Json campos = Json::object();
    for (const std::string& nombre : TConfiguracion::nombres()) {
        campos[nombre] = archivo.configuracion[nombre];
    }
    raiz["campos"] = std::move(campos);
    // A field typed in the window may hold bytes that are not UTF-8; they are replaced rather
    // than lost with the whole file.
    return raiz.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<TArchivoConfiguracion, std::string> leerConfiguracion(std::string_view texto,
                                                                   const std::string& nombre) {
    auto raiz = analizarJson(texto, nombre);
    if (auto* mensaje = std::get_if<std::string>(&raiz)) return *mensaje;
    return TLector(std::get<Json>(raiz), nombre).leer();
}

std::variant<TArchivoConfiguracion, std::string> cargarConfiguracion(const std::string& ruta) {
    std::string texto;
    if (auto error =
            leerArchivoLimitado(ruta, kTamanioMaximoConfiguracion, "una configuración", texto)) {
        return *error;
    }
    // Messages about the content use the name NombreArchivo gives, while the read above was handed
    // the whole path.
    return leerConfiguracion(texto, NombreArchivo(ruta));
}

std::optional<std::string> guardarConfiguracion(const std::string& ruta,
                                                const TArchivoConfiguracion& archivo) {
    // The text is complete before the writer is called, so an exception while composing it leaves
    // the disk untouched.
    return escribirArchivoSeguro(ruta, escribirConfiguracion(archivo));
}

int32_t rangoDe(const TArchivoConfiguracion& configuracion) {
    try {
        return TSimulador::rangoDe(definicionDesde(
            configuracion.configuracion, configuracion.tamPalabra, configuracion.frecuencia));
    } catch (const std::exception&) {
        // Texts that do not form a valid definition arrive here as exceptions, and callers get a
        // usable range instead of having to catch them.
        return 1;
    }
}

}  // namespace piramide
