/*
 * Turns the field texts into typed values in one pass made by the constructor. It first classifies
 * every catalogue field into campos_, and then fills the hierarchy and the generator's parameters
 * from those entries, going back to the texts only for list choices. A bad text does not throw: it
 * is recorded as a Lectura, which the query methods report afterwards. An unknown field name does
 * throw std::out_of_range.
 */
#include "configuracion/ConfiguracionLeida.h"

#include <algorithm>
#include <stdexcept>

#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

// The position found here also indexes campos_, which the constructor fills in the same order. If
// the two orders ever differed, every lookup by name would return another field's value.
size_t indice(std::string_view campo) {
    const auto campos = camposConfiguracion();
    const auto it = std::find_if(campos.begin(), campos.end(),
                                 [&](const TCampo& c) { return c.nombre == campo; });
    if (it == campos.end()) throw std::out_of_range("campo desconocido: " + std::string(campo));
    return static_cast<size_t>(it - campos.begin());
}

// The choice a list's text names; left as it was when the text is none of its items.
template <typename Eleccion>
void elegir(const TConfiguracion& configuracion, std::string_view campo, Eleccion& destino) {
    if (const auto eleccion = eleccionDe<Eleccion>(configuracion[campo])) destino = *eleccion;
}

}  // namespace

TConfiguracionLeida::TConfiguracionLeida(const TConfiguracion& configuracion, int32_t tamPalabra,
                                         int32_t frecuencia)
    : modo_(configuracion.modo()) {
    for (const TCampo& campo : camposConfiguracion()) {
        const std::string& texto = configuracion[campo.nombre];
        TCampoLeido leido;
        // The empty text is tested first, so it reads as Vacio whatever the field's kind, a free
        // text included.
        if (texto.empty()) {
            leido.lectura = Lectura::Vacio;
        } else if (campo.tipo == TipoCampo::Natural) {
            const auto n = leerNatural(texto);
            // Cero depends on the text, not on the number, and exists only for Natural fields: a
            // percentage whose number is 0 still reads as Valor.
            leido.lectura = !n ? Lectura::NoEsNumero : texto == "0" ? Lectura::Cero : Lectura::Valor;
            leido.numero = n.value_or(0);
        } else if (campo.esLista()) {
            const bool esItem =
                std::find(campo.opciones.begin(), campo.opciones.end(), texto) != campo.opciones.end();
            leido.lectura = esItem ? Lectura::Valor : Lectura::NoEsOpcion;
            // The dereference relies on the catalogue: every item of a percentage list must have
            // the form leerPorcentaje accepts, such as "35 %".
            if (esItem && campo.tipo == TipoCampo::Porcentaje) leido.numero = *leerPorcentaje(texto);
        }
        campos_.push_back(leido);
    }

    DefinicionJerarquia& d = jerarquia_;
    // From here on values are looked up through leido, so campos_ must already be complete. The
    // code cache's write fields are not read, because conPoliticasDeCodigo sets its policies.
    leerCache(configuracion, kCamposCodigo, false, d.cacheCodigo);
    d.cacheCodigo = conPoliticasDeCodigo(d.cacheCodigo);
    leerCache(configuracion, kCamposDatos, true, d.cacheDatos);
    leerCache(configuracion, kCamposL2, true, d.cacheL2);

    const auto n = [&](std::string_view campo) { return leido(campo).numero; };
    d.ram.tamanio = n("ERAMTamanio");
    d.ram.tamBloqueVirtual = n("ERAMTamVirtual");
    d.ram.ciclosDireccion = n("ERAMCD");
    d.ram.ciclosLecturaDatos = n("ERAMCL");
    d.ram.ciclosEnvio = n("ERAMCE");
    elegir(configuracion, "CRAMTipo", d.ram.tipoRAM);
    elegir(configuracion, "CRAMBus", d.ram.anchoBus);

    d.disco.tamSector = n("EDiscoTamSector");
    d.disco.sectoresPorPista = n("EDiscoSectores");
    d.disco.pistas = n("EDiscoPistas");
    d.disco.caras = n("EDiscoCaras");
    d.disco.rpm = n("EDiscoRPM");
    if (const auto bus = eleccionDe<BusDisco>(configuracion["CDiscoBus"])) {
        d.disco.anchoBus = palabras(*bus);
    }
    d.tamPalabra = tamPalabra;
    d.frecuencia = frecuencia;

    ParametrosGenerador& g = generador_;
    g.modo = modo_;
    // Dividing by 100.0 keeps the fraction: "65 %" gives 0.65, where an integer division would
    // give 0.
    g.proporcionCodigo = n("CPCC") / 100.0;
    g.proporcionLectura = n("CPL") / 100.0;
    g.proporcionRepeticion = n("CGRepeticion") / 100.0;
    // Outside the sequential mode the defaults stand, so whatever EGInicio and EGIncremento hold
    // has no effect.
    g.inicio = modo_ == ModoGenerador::Secuenciales ? n("EGInicio") : ParametrosGenerador().inicio;
    g.incremento =
        modo_ == ModoGenerador::Secuenciales ? n("EGIncremento") : ParametrosGenerador().incremento;
}

void TConfiguracionLeida::leerCache(const TConfiguracion& configuracion, const TCamposCache& c,
                                    bool conPoliticasEscritura, DefinicionCache& cache) const {
    // The type goes first because usaVias and usaReemplazo decide on it. If its text was no item,
    // cache.tipo is just the initial value, and tipoLeido keeps ways and replacement from being
    // read on its account.
    elegir(configuracion, c.tipo, cache.tipo);
    // "Vías" is read only where it counts: elsewhere it may hold anything.
    const bool tipoLeido = leido(c.tipo).lectura == Lectura::Valor;
    if (tipoLeido && usaVias(cache.tipo)) cache.vias = leido(c.vias).numero;
    cache.tamanio = leido(c.tamanio).numero;
    cache.tamBloque = leido(c.tamBloque).numero;
    cache.velocidad = leido(c.velocidad).numero;
    if (tipoLeido && usaReemplazo(cache.tipo)) elegir(configuracion, c.reemplazo, cache.reemplazo);
    if (conPoliticasEscritura) {
        elegir(configuracion, c.escritAcierto, cache.escritAcierto);
        elegir(configuracion, c.escritFallo, cache.escritFallo);
    }
}

const TConfiguracionLeida::TCampoLeido& TConfiguracionLeida::leido(std::string_view campo) const {
    return campos_.at(indice(campo));
}

Lectura TConfiguracionLeida::lectura(std::string_view campo) const { return leido(campo).lectura; }

bool TConfiguracionLeida::falta(std::string_view campo) const {
    const Lectura l = lectura(campo);
    return l == Lectura::Vacio || l == Lectura::Cero;
}

std::optional<int32_t> TConfiguracionLeida::numero(std::string_view campo) const {
    const size_t i = indice(campo);
    const TCampoLeido& l = campos_[i];
    const TipoCampo tipo = camposConfiguracion()[i].tipo;
    // Lists and free texts can read as Valor too, with numero left at 0; they are refused so that
    // this 0 is not taken for their value.
    if (tipo != TipoCampo::Natural && tipo != TipoCampo::Porcentaje) return std::nullopt;
    if (l.lectura != Lectura::Valor && l.lectura != Lectura::Cero) return std::nullopt;
    return l.numero;
}

std::vector<TProblemaCampo> TConfiguracionLeida::problemas() const {
    std::vector<TProblemaCampo> p;
    const auto campos = camposConfiguracion();
    for (size_t i = 0; i < campos.size(); ++i) {
        const Lectura l = campos_[i].lectura;
        // A lone "0" is not listed, since it did give a number; falta is the query that counts it
        // as missing.
        if (l != Lectura::Valor && l != Lectura::Cero) p.push_back({campos[i].nombre, l});
    }
    return p;
}

}  // namespace piramide
