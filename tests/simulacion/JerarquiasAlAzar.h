// Random hierarchies for the engine's tests: small levels, so that misses, evictions and
// write-backs of every kind happen within a few dozen requests.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "configuracion/Ensamblado.h"
#include "simulacion/Simulador.h"

namespace piramide {

class Azaroso {
  public:
    explicit Azaroso(uint32_t semillaPrueba) : motor_(semillaPrueba) {}
    int32_t entre(int32_t desde, int32_t hasta) {
        return std::uniform_int_distribution<int32_t>(desde, hasta)(motor_);
    }
    template <class T>
    const T& de(const std::vector<T>& opciones) {
        return opciones[static_cast<size_t>(entre(0, static_cast<int32_t>(opciones.size()) - 1))];
    }
    uint32_t semilla() { return static_cast<uint32_t>(motor_()); }

  private:
    std::mt19937 motor_;
};

inline const std::vector<Organizacion> kOrganizaciones = {
    Organizacion::MapeoDirecto, Organizacion::AsociativaConjuntos, Organizacion::AsociativaTotal};
inline const std::vector<PoliticaReemplazo> kReemplazos = {
    PoliticaReemplazo::LRU, PoliticaReemplazo::Aleatoria, PoliticaReemplazo::Pseudoaleatoria};
inline const std::vector<EscrituraAcierto> kAciertos = {EscrituraAcierto::Directa,
                                                        EscrituraAcierto::Postescritura};
inline const std::vector<EscrituraFallo> kFallos = {EscrituraFallo::Ubicacion,
                                                    EscrituraFallo::NoUbicacion};

inline DefinicionCache cacheAlAzar(Azaroso& azar, int32_t tamBloque) {
    DefinicionCache c;
    c.tipo = azar.de(kOrganizaciones);
    const int32_t lineas = azar.de(std::vector<int32_t>{1, 2, 4, 8});
    c.vias = std::min(lineas, azar.de(std::vector<int32_t>{1, 2, 4}));
    c.tamanio = lineas * tamBloque;
    c.tamBloque = tamBloque;
    c.velocidad = azar.de(std::vector<int32_t>{1, 1, 2, 3, 5});
    c.reemplazo = azar.de(kReemplazos);
    c.escritAcierto = azar.de(kAciertos);
    c.escritFallo = azar.de(kFallos);
    return c;
}

// Small levels, so that misses, evictions and write-backs of every kind happen within a few
// dozen requests; cycle counts of 0 and 1 drop events from the regular runs.
inline DefinicionJerarquia jerarquiaAlAzar(Azaroso& azar) {
    DefinicionJerarquia d = definicionInicial();
    const std::vector<int32_t> bloques = {1, 2, 3, 4, 8};
    const int32_t bloque = azar.de(bloques);
    // Mostly one block size, as the pages keep it; now and then one for each cache.
    const bool mezclados = azar.entre(0, 3) == 0;
    d.cacheCodigo = cacheAlAzar(azar, mezclados ? azar.de(bloques) : bloque);
    d.cacheDatos = cacheAlAzar(azar, mezclados ? azar.de(bloques) : bloque);
    d.cacheL2 = cacheAlAzar(azar, bloque);
    d.ram.tamBloqueVirtual = azar.de(std::vector<int32_t>{1, 2, 5, 8, 16, 32});
    d.ram.tamanio = d.ram.tamBloqueVirtual * azar.entre(1, 4);
    d.ram.ciclosDireccion = azar.entre(0, 2);
    d.ram.ciclosLecturaDatos = azar.entre(0, 3);
    d.ram.ciclosEnvio = azar.entre(0, 2);
    d.ram.tipoRAM = static_cast<TipoRAM>(azar.entre(1, 3));
    d.ram.anchoBus = static_cast<BusRAM>(azar.entre(1, 3));
    d.disco.anchoBus = azar.de(std::vector<int32_t>{0, 1, 2, 3, 4, 8});
    switch (azar.entre(0, 2)) {
        case 0:
            break;  // the start-up disk
        case 1:     // half a revolution below one cycle: no positioning event
            d.disco.tamSector = 1;
            d.disco.sectoresPorPista = 1;
            d.disco.rpm = 6000;
            d.frecuencia = 100;
            break;
        default:
            d.disco.tamSector = 4;
            d.disco.sectoresPorPista = 2;
            d.disco.rpm = 6000;
            d.frecuencia = 1000;
            break;
    }
    return d;
}

}  // namespace piramide
