/*
 * Hands out the hierarchy definition and the generator parameters that TConfiguracionLeida has
 * already worked out, once the fields they depend on are known to have given a value. The checks
 * throw at the first field that fails; otherwise a copy is returned. The overloads that take a
 * TConfiguracion read it first and then follow the same path. truncar stands apart and only
 * shortens a number's text.
 */
#include "configuracion/Ensamblado.h"

#include <algorithm>
#include <stdexcept>

#include "configuracion/ReglasPaginas.h"

namespace piramide {

namespace {

// What assembly needs of the fields, checked in the pages' order: a number (the lone "0"
// included), or one of its list's items. Throws with the field's name otherwise.
class Necesarios {
  public:
    // Keeps a reference, so the reading must outlive this object.
    explicit Necesarios(const TConfiguracionLeida& leida) : leida_(leida) {}

    void numero(std::string_view campo) const {
        if (!leida_.numero(campo)) fallo(campo, " no es un número válido");
    }

    void opcion(std::string_view campo) const {
        if (leida_.lectura(campo) != Lectura::Valor) {
            fallo(campo, " no es una de las opciones de su lista");
        }
    }

    void cache(const TCamposCache& c, const DefinicionCache& d, bool conPoliticasEscritura) const {
        // The type is checked before d.tipo is used: with an unread type, d.tipo would be just the
        // initial choice and the wrong fields could be required.
        opcion(c.tipo);
        // Ways and replacement are required only by the types that use them; for the others a bad
        // text there does not stop assembly.
        if (usaVias(d.tipo)) numero(c.vias);
        numero(c.tamanio);
        numero(c.tamBloque);
        numero(c.velocidad);
        if (usaReemplazo(d.tipo)) opcion(c.reemplazo);
        if (conPoliticasEscritura) {
            opcion(c.escritAcierto);
            opcion(c.escritFallo);
        }
    }

  private:
    [[noreturn]] static void fallo(std::string_view campo, std::string_view que) {
        throw std::invalid_argument("No se puede construir la jerarquía: " + std::string(campo) +
                                    std::string(que));
    }

    const TConfiguracionLeida& leida_;
};

}  // namespace

DefinicionJerarquia definicionDesde(const TConfiguracionLeida& leida) {
    const DefinicionJerarquia& d = leida.jerarquia();
    const Necesarios necesarios(leida);
    necesarios.cache(kCamposCodigo, d.cacheCodigo, false);
    necesarios.cache(kCamposDatos, d.cacheDatos, true);
    necesarios.cache(kCamposL2, d.cacheL2, true);
    for (const char* campo : {"ERAMTamanio", "ERAMTamVirtual", "ERAMCD", "ERAMCL", "ERAMCE"}) {
        necesarios.numero(campo);
    }
    necesarios.opcion("CRAMTipo");
    necesarios.opcion("CRAMBus");
    for (const char* campo :
         {"EDiscoTamSector", "EDiscoSectores", "EDiscoPistas", "EDiscoCaras", "EDiscoRPM"}) {
        necesarios.numero(campo);
    }
    necesarios.opcion("CDiscoBus");
    return d;
}

DefinicionJerarquia definicionDesde(const TConfiguracion& configuracion, int32_t tamPalabra,
                                    int32_t frecuencia) {
    // The temporary reading lives until the call ends and the result is a copy, so nothing refers
    // to it afterwards.
    return definicionDesde(TConfiguracionLeida(configuracion, tamPalabra, frecuencia));
}

DefinicionJerarquia definicionInicial() {
    return definicionDesde(TConfiguracion(), kTamPalabraInicial, kFrecuenciaInicial);
}

ParametrosGenerador parametrosGeneradorDesde(const TConfiguracionLeida& leida) {
    const ModoGenerador modo = leida.modo();
    const auto porcentaje = [&](std::string_view campo, bool usado) {
        if (usado && leida.lectura(campo) != Lectura::Valor) {
            throw std::invalid_argument("No se puede construir el generador de pedidos: " +
                                        std::string(campo) + " no es un porcentaje");
        }
    };
    // The file mode needs no percentage at all, and only the repetition mode needs CGRepeticion.
    porcentaje("CPCC", modo != ModoGenerador::Archivo);
    porcentaje("CPL", modo != ModoGenerador::Archivo);
    porcentaje("CGRepeticion", modo == ModoGenerador::Repeticiones);
    if (modo == ModoGenerador::Secuenciales) {
        const Necesarios necesarios(leida);
        necesarios.numero("EGInicio");
        necesarios.numero("EGIncremento");
    }
    return leida.generador();
}

ParametrosGenerador parametrosGeneradorDesde(const TConfiguracion& configuracion) {
    // Word size and frequency go only into the hierarchy, which is dropped here, so zeros are
    // enough.
    return parametrosGeneradorDesde(TConfiguracionLeida(configuracion, 0, 0));
}

std::string truncar(std::string_view texto) {
    // An exponent stays: cutting "4,65661287307739E-10" to "4,6566" would show a number ten
    // orders of magnitude too large. Only the digits between the comma and it are shortened.
    const size_t exponente = std::min(texto.find('E'), texto.size());
    const std::string_view mantisa = texto.substr(0, exponente);
    const size_t coma = mantisa.find(',');
    // p counts the characters up to and including the comma. In "4,65661287307739E-10" it is 2, so
    // six characters stay and the result is "4,6566E-10". Without a comma p exceeds the mantissa's
    // length and nothing is cut.
    const size_t p = coma == std::string_view::npos ? mantisa.size() + 1 : coma + 1;
    const std::string_view corta = mantisa.size() > p + 4 ? mantisa.substr(0, p + 4) : mantisa;
    return std::string(corta) + std::string(texto.substr(exponente));
}

}  // namespace piramide
