/*
 * Turns the small codes an event stores back into Spanish text, and fixed names back into their
 * codes. One table serves both directions of the name lookup: its position is the code.
 * Descriptions are built from a kind and up to three numbers, with runs of word numbers spelled
 * out by mostrarPals. Nothing here keeps state, so the same arguments give the same text each time
 * it is asked for.
 */
#include "simulacion/Descripciones.h"

#include <array>

namespace piramide {

namespace {

// Indexed by CodigoNombre, so the order must be that of the enum in Descripciones.h: code 4,
// kCodigoRAM, reads "RAM". Reordering one side alone would rename requesters, levels and
// operations without any compile error.
constexpr std::array<std::string_view, kPrimerNombreLibre> kNombres = {
    "CPU", "Cache Codigo", "Cache Datos", "Cache L2", "RAM", "Disco", "Lectura", "Escritura",
};

std::string n(int64_t valor) { return std::to_string(valor); }

}  // namespace

std::string_view textoNombreFijo(CodigoNombre codigo) {
    // The bound is checked before indexing because codes from kPrimerNombreLibre on are valid
    // codes whose text lives in a timeline, beyond the end of this table.
    return codigo < kPrimerNombreLibre ? kNombres[codigo] : std::string_view();
}

CodigoNombre codigoNombreFijo(std::string_view texto) {
    // The match is exact, accents included: "Cache Código" is not the fixed "Cache Codigo". The
    // value returned for no match is also the first held code, so callers must test for it before
    // using it as a name.
    for (CodigoNombre c = 0; c < kPrimerNombreLibre; ++c) {
        if (kNombres[c] == texto) return c;
    }
    return kPrimerNombreLibre;
}

std::string mostrarPals(int32_t primero, int32_t cantidad) {
    // 64-bit so that a run near the top of the 32-bit range does not wrap.
    const int64_t inicio = primero;
    // The first number is written whatever cantidad is, so 1 or less gives just primero. The loop
    // adds the middle numbers with commas and the last one follows " y ": primero 5 and cantidad 4
    // give "5", then ",6,7", then " y 8".
    std::string texto = std::to_string(inicio);
    for (int64_t k = inicio + 1; k <= inicio + cantidad - 2; ++k) {
        texto += ',';
        texto += std::to_string(k);
    }
    if (cantidad > 1) {
        texto += " y ";
        texto += std::to_string(inicio + cantidad - 1);
    }
    return texto;
}

std::string componerDescripcion(Descripcion descripcion, int64_t a, int64_t b, int32_t g) {
    // Fixed texts ignore the three numbers. There is no default case, so a compiler that checks
    // switches over enums can point out a kind left without text.
    switch (descripcion) {
        case Descripcion::RecibeYComienzaLectura:
            return "Recibe el pedido, busca la etiqueta y comienza la lectura";
        case Descripcion::RecibeYBusca:
            return "Recibe el pedido y busca la etiqueta";
        case Descripcion::LeyendoLaPalabra:
            return "Leyendo la palabra";
        case Descripcion::EnviandoRespuesta:
            return "Enviando respuesta";
        case Descripcion::Fallo:
            return "Fallo: buscando ubicación para el bloque";
        case Descripcion::EscribiendoElBloque:
            return "Escribiendo el bloque";
        case Descripcion::ModificandoElBloque:
            return "Modificando el bloque";
        case Descripcion::RecibeYAccedeTabla:
            return "Recibe el pedido y accede a la tabla de páginas";
        case Descripcion::AccediendoTabla:
            return "Accediendo a la tabla de páginas";
        case Descripcion::LeyendoElBloque:
            return "Leyendo el bloque ";
        case Descripcion::EnviandoElBloque:
            return "Enviando el bloque ";
        case Descripcion::LeyendoLasPalabras:
            return "Leyendo las palabras del bloque";
        case Descripcion::RecibeYPosiciona:
            return "Recibe el pedido y posiciona el cabezal";
        case Descripcion::Posicionando:
            return "Posicionando el cabezal";
        case Descripcion::LeyendoYEnviandoPagina:
            return "Leyendo y enviando el bloque virtual";
        case Descripcion::EscribiendoPagina:
            return "Escribiendo el bloque virtual";
        case Descripcion::LeyendoBloqueAActualizar:
            return "Leyendo el bloque a actualizar";
        case Descripcion::PalabraAActualizar:
            return "Leyendo palabra n°" + n(a) + " del bloque a actualizar";
        case Descripcion::PalabraAActualizarN1:
            // Differs from the previous kind only by the trailing space, which is part of the
            // text; the two cannot be merged without changing what is shown.
            return "Leyendo palabra n°" + n(a) + " del bloque a actualizar ";
        case Descripcion::PalabraYEnviandoAActualizar:
            return "Leyendo palabra n°" + n(a) + " y enviando palabra n°" + n(b) +
                   " del bloque a actualizar";
        case Descripcion::PalabraYEnviandoAActualizarN1:
            return "Leyendo palabra n°" + n(a) + " y enviando palabra n°" + n(b) +
                   " del bloque a actualizar ";
        case Descripcion::ParteAActualizar:
            return "Leyendo " + n(a) + "° parte del bloque a actualizar";
        case Descripcion::ParteYEnviandoAActualizar:
            return "Leyendo " + n(a) + "° parte y enviando " + n(b) +
                   "° parte del bloque a actualizar";
        case Descripcion::LeyendoPalabra:
            return "Leyendo palabra n°" + n(a);
        case Descripcion::LeyendoYEnviandoPalabra:
            return "Leyendo palabra n°" + n(a) + " y enviando palabra n°" + n(b);
        case Descripcion::EnviandoPalabra:
            return "Enviando palabra n°" + n(a);
        case Descripcion::LeyendoLaParte:
            return "Leyendo la " + n(a) + "° parte del bloque";
        case Descripcion::LeyendoYEnviandoLaParte:
            return "Leyendo la " + n(a) + "° parte y enviando la " + n(b) + "° parte del bloque";
        case Descripcion::EnviandoLaParte:
            return "Enviando la " + n(a) + "° parte del bloque";
        case Descripcion::LeyendoLaPalabraDelBloque:
            return "Leyendo la palabra n°" + n(a) + " del bloque";
        case Descripcion::LeyendoYEnviandoLaPalabra:
            return "Leyendo la palabra n°" + n(a) + " y enviando la palabra n°" + n(b) +
                   " del bloque";
        case Descripcion::EnviandoLaPalabraDelBloque:
            return "Enviando la palabra n°" + n(a) + " del bloque";
        // Here a is the first word of a run and g its length: a = 9 and g = 4 read "9,10,11 y 12".
        // The run's start must fit in 32 bits.
        case Descripcion::PalabrasPagina:
            return "Leyendo palabras n°" + mostrarPals(static_cast<int32_t>(a), g) +
                   " del bloque virtual a actualizar";
        // Both runs share the length g: a = 5, b = 1 and g = 4 read words 5 to 8 while sending
        // words 1 to 4.
        case Descripcion::PalabrasPaginaYEnviando:
            return "Leyendo palabras n°" + mostrarPals(static_cast<int32_t>(a), g) +
                   "  y enviando palabras n°" + mostrarPals(static_cast<int32_t>(b), g) +
                   " del bloque virtual a actualizar";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace piramide
