// The descriptions an event can carry, as a kind and its numbers: a timeline keeps only these and
// writes the text when an event is asked for. Names of requesters, levels and operations are
// small codes too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace piramide {

enum class Descripcion : uint8_t {
    // Fixed texts.
    RecibeYComienzaLectura,  // "Recibe el pedido, busca la etiqueta y comienza la lectura"
    RecibeYBusca,            // "Recibe el pedido y busca la etiqueta"
    LeyendoLaPalabra,
    EnviandoRespuesta,
    Fallo,
    EscribiendoElBloque,
    ModificandoElBloque,
    RecibeYAccedeTabla,
    AccediendoTabla,
    LeyendoElBloque,   // "Leyendo el bloque " (trailing space)
    EnviandoElBloque,  // "Enviando el bloque " (trailing space)
    LeyendoLasPalabras,
    RecibeYPosiciona,
    Posicionando,
    LeyendoYEnviandoPagina,
    EscribiendoPagina,
    LeyendoBloqueAActualizar,
    // Composed with a (and b): first-level and L2 write-backs.
    PalabraAActualizar,             // "Leyendo palabra n°" a " del bloque a actualizar"
    PalabraAActualizarN1,           // the same with a trailing space
    PalabraYEnviandoAActualizar,    // ... a " y enviando palabra n°" b " del bloque a actualizar"
    PalabraYEnviandoAActualizarN1,  // the same with a trailing space
    ParteAActualizar,               // "Leyendo " a "° parte del bloque a actualizar"
    ParteYEnviandoAActualizar,      // ... a "° parte y enviando " b "° parte ..."
    // L2 word transfer.
    LeyendoPalabra,           // "Leyendo palabra n°" a
    LeyendoYEnviandoPalabra,  // ... a " y enviando palabra n°" b
    EnviandoPalabra,          // "Enviando palabra n°" a
    // RAM block transfer.
    LeyendoLaParte,              // "Leyendo la " a "° parte del bloque"
    LeyendoYEnviandoLaParte,     // ... a "° parte y enviando la " b "° parte del bloque"
    EnviandoLaParte,             // "Enviando la " a "° parte del bloque"
    LeyendoLaPalabraDelBloque,   // "Leyendo la palabra n°" a " del bloque"
    LeyendoYEnviandoLaPalabra,   // ... a " y enviando la palabra n°" b " del bloque"
    EnviandoLaPalabraDelBloque,  // "Enviando la palabra n°" a " del bloque"
    // Page write-back: the word runs of g words from a (and from b).
    PalabrasPagina,
    PalabrasPaginaYEnviando,
};

// Requesters, levels and operations share one code space; codes from kPrimerNombreLibre on are
// names held by a timeline itself.
using CodigoNombre = uint32_t;
enum : CodigoNombre {
    kCodigoCPU,
    kCodigoCacheCodigo,
    kCodigoCacheDatos,
    kCodigoCacheL2,
    kCodigoRAM,
    kCodigoDisco,
    kCodigoLectura,
    kCodigoEscritura,
    kPrimerNombreLibre,
};

// The text of a fixed code, or an empty view for codes of held names.
std::string_view textoNombreFijo(CodigoNombre codigo);
// The fixed code of a text, or kPrimerNombreLibre when it is none of them.
CodigoNombre codigoNombreFijo(std::string_view texto);

// The run of cantidad word numbers from primero, for descriptions: "1", "1 y 2", "1,2 y 3".
std::string mostrarPals(int32_t primero, int32_t cantidad);

// The text of a description with its numbers.
std::string componerDescripcion(Descripcion descripcion, int64_t a, int64_t b, int32_t g);

}  // namespace piramide
