#include "configuracion/Ensamblado.h"

#include <algorithm>
#include <stdexcept>

#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

int32_t numero(const TConfiguracion& c, std::string_view campo) {
    const auto valor = leerNatural(c[campo]);
    if (!valor) {
        throw std::invalid_argument("No se puede construir la jerarquía: " + std::string(campo) +
                                    " no es un número válido");
    }
    return *valor;
}

// valor: what the field's list makes of its text, 0 when the text is none of its items.
int32_t opcion(std::string_view campo, int32_t valor) {
    if (valor == 0) {
        throw std::invalid_argument("No se puede construir la jerarquía: " + std::string(campo) +
                                    " no es una de las opciones de su lista");
    }
    return valor;
}

DefinicionCache cache(const TConfiguracion& c, std::string_view p, bool conPoliticasEscritura) {
    const auto campo = [&](std::string_view letra, std::string_view nombre) {
        return std::string(letra) + std::string(p) + std::string(nombre);
    };
    DefinicionCache d;
    d.tipo = c[campo("C", "Tipo")];
    if (usaVias(d.tipo)) d.vias = numero(c, campo("E", "Vias"));
    d.tamanio = numero(c, campo("E", "Tamanio"));
    d.tamBloque = numero(c, campo("E", "TamBloque"));
    d.velocidad = numero(c, campo("E", "Velocidad"));
    d.reemplazo = c[campo("C", "PolReemplazo")];
    if (conPoliticasEscritura) {
        d.escritAcierto = c[campo("C", "PolEscAcierto")];
        d.escritFallo = c[campo("C", "PolEscFallo")];
    }
    return d;
}

double porcentaje(const TConfiguracion& c, std::string_view campo, bool usado) {
    const auto valor = leerPorcentaje(c[campo]);
    if (!valor) {
        if (!usado) return 0.0;
        throw std::invalid_argument("No se puede construir el generador de pedidos: " +
                                    std::string(campo) + " no es un porcentaje");
    }
    return *valor / 100.0;
}

}  // namespace

DefinicionJerarquia definicionDesde(const TConfiguracion& c, int32_t tamPalabra,
                                    int32_t frecuencia) {
    DefinicionJerarquia d;
    d.cacheCodigo = conPoliticasDeCodigo(cache(c, "Cod", false));
    d.cacheDatos = cache(c, "Datos", true);
    d.cacheL2 = cache(c, "L2", true);

    d.ram.tamanio = numero(c, "ERAMTamanio");
    d.ram.tamBloqueVirtual = numero(c, "ERAMTamVirtual");
    d.ram.ciclosDireccion = numero(c, "ERAMCD");
    d.ram.ciclosLecturaDatos = numero(c, "ERAMCL");
    d.ram.ciclosEnvio = numero(c, "ERAMCE");
    d.ram.tipoRAM = opcion("CRAMTipo", valorDeOpcion(opcionesTipoRAM(), c["CRAMTipo"]));
    d.ram.anchoBus = opcion("CRAMBus", valorDeOpcion(opcionesBusRAM(), c["CRAMBus"]));

    d.disco.tamSector = numero(c, "EDiscoTamSector");
    d.disco.sectoresPorPista = numero(c, "EDiscoSectores");
    d.disco.pistas = numero(c, "EDiscoPistas");
    d.disco.caras = numero(c, "EDiscoCaras");
    d.disco.rpm = numero(c, "EDiscoRPM");
    d.disco.anchoBus = opcion("CDiscoBus", palabrasBusDisco(c["CDiscoBus"]));

    d.tamPalabra = tamPalabra;
    d.frecuencia = frecuencia;
    return d;
}

DefinicionJerarquia definicionInicial() {
    return definicionDesde(TConfiguracion(), kTamPalabraInicial, kFrecuenciaInicial);
}

ParametrosGenerador parametrosGeneradorDesde(const TConfiguracion& c) {
    ParametrosGenerador p;
    p.modo = c.modo();
    const bool conProporciones = p.modo != ModoGenerador::Archivo;
    p.proporcionCodigo = porcentaje(c, "CPCC", conProporciones);
    p.proporcionLectura = porcentaje(c, "CPL", conProporciones);
    p.proporcionRepeticion = porcentaje(c, "CGRepeticion", p.modo == ModoGenerador::Repeticiones);
    if (p.modo == ModoGenerador::Secuenciales) {
        p.inicio = numero(c, "EGInicio");
        p.incremento = numero(c, "EGIncremento");
    }
    return p;
}

std::string truncar(std::string_view texto) {
    // An exponent stays: cutting "4,65661287307739E-10" to "4,6566" would show a number ten
    // orders of magnitude too large. Only the digits between the comma and it are shortened.
    const size_t exponente = std::min(texto.find('E'), texto.size());
    const std::string_view mantisa = texto.substr(0, exponente);
    const size_t coma = mantisa.find(',');
    const size_t p = coma == std::string_view::npos ? mantisa.size() + 1 : coma + 1;
    const std::string_view corta = mantisa.size() > p + 4 ? mantisa.substr(0, p + 4) : mantisa;
    return std::string(corta) + std::string(texto.substr(exponente));
}

}  // namespace piramide
