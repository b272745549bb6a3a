// Configuration files: everything `piramide-cli --campo` can set (every page field by its control
// name, the generator mode, the word size and the frequency) as JSON, for a teacher to hand out
// and for both programs to load. A file is written with its keys in a fixed order (the fields in
// the pages' order), so two files diff well, and it names its format and version:
//
//   {"formato": "piramide-configuracion", "version": 1, "titulo": "...", "descripcion": "...",
//    "tamPalabra": 2, "frecuencia": 1000000, "generador": "RBAzar",
//    "campos": {"CPCC": "50 %", ...}}
//
// The title and the description, for the one who hands the file out to say what it shows, are
// written only when they say something.
// Reading starts from the start-up configuration and types each field of the file in the pages'
// order, so the pages' rules fill what the file leaves out as they would for the user (a lone
// block size sets all three, a lone share its partner); every field the file gives keeps its
// text, and the other keys left out keep their start-up values. Whether the result can be built
// (block sizes that disagree, say) is validation's question, not the file's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "configuracion/Configuracion.h"

namespace piramide {

inline constexpr const char* kFormatoConfiguracion = "piramide-configuracion";
inline constexpr int32_t kVersionConfiguracion = 1;
// A configuration is a few kilobytes; anything much larger is not one.
inline constexpr int64_t kTamanioMaximoConfiguracion = 1 << 20;

struct TArchivoConfiguracion {
    std::string titulo;
    std::string descripcion;
    TConfiguracion configuracion;
    int32_t tamPalabra = kTamPalabraInicial;
    int32_t frecuencia = kFrecuenciaInicial;

    bool operator==(const TArchivoConfiguracion&) const = default;
};

// The control name of the generator mode's radio button ("RBAzar", ...), and back.
std::string_view botonDeModo(ModoGenerador modo);
std::optional<ModoGenerador> modoDeBoton(std::string_view boton);

// The file's text, ending with a newline.
std::string escribirConfiguracion(const TArchivoConfiguracion& archivo);

// The configuration a file's text holds, or a Spanish message naming the file (nombre, as the user
// knows it) and the line or key at fault.
std::variant<TArchivoConfiguracion, std::string> leerConfiguracion(std::string_view texto,
                                                                   const std::string& nombre);

// The same from a path; a file that cannot be opened or read, or that is too large, gets a
// message naming it.
std::variant<TArchivoConfiguracion, std::string> cargarConfiguracion(const std::string& ruta);

// Writes the file without ever leaving a half-written one: the text goes to a new file beside it,
// which then replaces it, so on a failure the previous file stays as it was. The message names
// the file and the cause; nothing when it was written.
std::optional<std::string> guardarConfiguracion(const std::string& ruta,
                                                const TArchivoConfiguracion& archivo);

// The address range of the hierarchy built from the file, into which the requests it is given
// are reduced (a trace's byte addresses among them); 1 for one that cannot be built, which never
// runs.
int32_t rangoDe(const TArchivoConfiguracion& configuracion);

}  // namespace piramide
