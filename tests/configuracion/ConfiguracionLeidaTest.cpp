#include "configuracion/ConfiguracionLeida.h"

#include <gtest/gtest.h>

#include "configuracion/Ensamblado.h"

namespace piramide {
namespace {

TEST(ConfiguracionLeida, LaDeArranqueNoTieneProblemasYDaLaJerarquiaDeArranque) {
    const TConfiguracionLeida leida(TConfiguracion(), 2, 1000000);
    // The code cache's write lists start empty: the only texts that give nothing.
    EXPECT_EQ(leida.problemas(),
              (std::vector<TProblemaCampo>{{"EGArchivo", Lectura::Vacio},
                                           {"CCodPolEscAcierto", Lectura::Vacio},
                                           {"CCodPolEscFallo", Lectura::Vacio}}));
    const DefinicionJerarquia& d = leida.jerarquia();
    EXPECT_EQ(d.cacheL2.tamanio, 512);
    EXPECT_EQ(d.cacheL2.tipo, Organizacion::MapeoDirecto);
    EXPECT_EQ(d.cacheDatos.escritFallo, EscrituraFallo::NoUbicacion);
    EXPECT_EQ(d.cacheCodigo.escritAcierto, EscrituraAcierto::Directa);
    EXPECT_EQ(d.ram.tipoRAM, TipoRAM::Simple);
    EXPECT_EQ(d.disco.anchoBus, 1);
    EXPECT_DOUBLE_EQ(leida.generador().proporcionCodigo, 0.1);
    EXPECT_EQ(leida.numero("CPCD"), 90);
}

// Each text is read by its field's kind, once; the problems name their fields in the pages' order.
TEST(ConfiguracionLeida, CadaTextoSeLeeSegunSuCampo) {
    TConfiguracion c;
    c.asignar("ECodTamanio", "0");
    c.asignar("EDatosTamanio", "00");
    c.asignar("EL2Tamanio", "99999999999");
    c.asignar("CL2Tipo", "asociativa total");  // the window's lists take only their items
    c.asignar("CRAMBus", "Medio bloque");
    c.asignar("CDiscoBus", "8 palabras");
    c.asignar("EGArchivo", "traza.txt");
    const TConfiguracionLeida leida(c, 2, 1000000);
    EXPECT_EQ(leida.lectura("ECodTamanio"), Lectura::Cero);
    EXPECT_TRUE(leida.falta("ECodTamanio"));
    EXPECT_EQ(leida.numero("ECodTamanio"), 0);
    EXPECT_EQ(leida.lectura("EDatosTamanio"), Lectura::Valor);
    EXPECT_FALSE(leida.falta("EDatosTamanio"));
    EXPECT_EQ(leida.lectura("EL2Tamanio"), Lectura::NoEsNumero);
    EXPECT_EQ(leida.numero("EL2Tamanio"), std::nullopt);
    EXPECT_EQ(leida.lectura("CL2Tipo"), Lectura::NoEsOpcion);
    EXPECT_EQ(leida.numero("CL2Tipo"), std::nullopt);  // a list has no number
    EXPECT_EQ(leida.jerarquia().ram.anchoBus, BusRAM::MedioBloque);
    EXPECT_EQ(leida.jerarquia().disco.anchoBus, 8);
    EXPECT_EQ(leida.lectura("EGArchivo"), Lectura::Valor);
    EXPECT_EQ(leida.problemas(),
              (std::vector<TProblemaCampo>{{"CCodPolEscAcierto", Lectura::Vacio},
                                           {"CCodPolEscFallo", Lectura::Vacio},
                                           {"CL2Tipo", Lectura::NoEsOpcion},
                                           {"EL2Tamanio", Lectura::NoEsNumero}}));
    EXPECT_THROW(definicionDesde(leida), std::invalid_argument);
}

// What a choice leaves unread is never read: the ways of a direct-mapped cache, the policy of
// one that has none.
TEST(ConfiguracionLeida, SoloSeLeeLoQueLaEleccionUsa) {
    TConfiguracion c;
    c.asignar("EL2Vias", "4");
    c.asignar("CL2PolReemplazo", "Aleatoria");
    TConfiguracionLeida directa(c, 2, 1000000);
    EXPECT_EQ(directa.jerarquia().cacheL2.vias, 0);
    EXPECT_EQ(directa.jerarquia().cacheL2.reemplazo, PoliticaReemplazo::LRU);
    c.asignar("CL2Tipo", "Asociativa por conjuntos");
    TConfiguracionLeida conjuntos(c, 2, 1000000);
    EXPECT_EQ(conjuntos.jerarquia().cacheL2.vias, 4);
    EXPECT_EQ(conjuntos.jerarquia().cacheL2.reemplazo, PoliticaReemplazo::Aleatoria);
}

}  // namespace
}  // namespace piramide
