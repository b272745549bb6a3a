// The inspection tables below the windows: a level's rows, marks and summaries before and after a
// request, "Ir a dirección" and its refusals, the statistics' and the events' cells, the cycles
// per level.
#include <gtest/gtest.h>

#include <string>

#include "sesion/ContenidoNivel.h"
#include "sesion/Sesion.h"
#include "sesion/TablasInspeccion.h"
#include "simulacion/CiclosPorNivel.h"

namespace piramide {
namespace {

// Feeds data reads to one session and checks the text, colours and row numbers that the level
// tables give back. The fixture creates one table model per entry of kNivelesContenido on the
// shared session and rearms it. Each read goes to the session first and to the models afterwards,
// so marks, summaries and the previous state all speak of the latest request. The last test does
// without the fixture: it builds its own session and checks the cells for statistics, events and
// cycles.
class Contenido : public ::testing::Test {
  protected:
    Contenido() {
        for (size_t k = 0; k < kNivelesContenido.size(); ++k) {
            niveles[k] = TContenidoNivel::crear(sesion, kNivelesContenido[k].nivel);
            niveles[k]->rearmar();
        }
    }
    void leer(int32_t direccion) {
        // ASSERT_TRUE returns from this helper alone: after a refused request the models are not
        // updated, but the calling test goes on.
        ASSERT_TRUE(sesion.ProcesarPedido(std::to_string(direccion), "Lectura a Cache Datos").hecho);
        for (auto& n : niveles) n->actualizarPedido();
    }
    // Position 1 has to stay the data cache in kNivelesContenido, or the tests that use this look
    // at another level.
    TContenidoNivel& datos() { return *niveles[1]; }
    // The row of Cache Datos whose address column is direccion; -1 when none.
    int filaCon(const std::string& direccion) {
        // Searches the rows as shown now, so the same address can change row, or vanish, with the
        // filter or the previous state switched on.
        for (int f = 0; f < datos().cantFilas(); ++f) {
            if (datos().celda(f, 6) == direccion) return f;
        }
        return -1;
    }

    // Declared before niveles, so it exists when the models are created from it and is destroyed
    // after them.
    TSesion sesion{'.'};
    std::array<std::unique_ptr<TContenidoNivel>, kNivelesContenido.size()> niveles;
};

TEST_F(Contenido, UnaLecturaUbicaSuBloqueYLoMarca) {
    // With no filter on there is a row for each line, occupied or not, which makes the row count
    // the total in the summary.
    const int total = datos().cantFilas();
    EXPECT_EQ(datos().textoOcupacion(), "Líneas ocupadas: 0 de " + std::to_string(total));
    EXPECT_EQ(datos().textoCambios(), "Cambios del pedido: ninguno en este nivel");
    leer(4096);
    const int fila = filaCon("4096");
    ASSERT_GE(fila, 0);
    EXPECT_EQ(datos().celda(fila, 2), "Sí");
    EXPECT_EQ(datos().fondo(fila), kColorUbicacion);
    EXPECT_EQ(datos().descripcion(fila), "Cambio del pedido: ubicación");
    EXPECT_EQ(datos().textoOcupacion(), "Líneas ocupadas: 1 de " + std::to_string(total));
    EXPECT_EQ(datos().textoCambios(),
              "Cambios del pedido: Línea " + datos().celda(fila, 1) + ": ubicación");
    EXPECT_EQ(datos().textoDesalojados(), "Desalojados: ninguno");
    // The same block again: a hit, in its own colour.
    leer(4097);
    // The row found for 4096 is still good because 4097 lies in the same block; only its mark
    // changes, from placement to hit.
    EXPECT_EQ(datos().fondo(fila), kColorAcierto);
}

TEST_F(Contenido, ElEstadoAnteriorYSoloOcupadas) {
    leer(0);
    leer(8);  // the next block, in the next line
    // The previous state is the one before the latest request, the read of 8, so only the block of
    // 0 is there.
    datos().mostrarAnterior(true);
    EXPECT_EQ(filaCon("8"), -1);
    EXPECT_GE(filaCon("0"), 0);
    // rfind with position 0 tests for a prefix, which leaves the cache's total number of lines out
    // of the check.
    EXPECT_EQ(datos().textoOcupacion().rfind("Líneas ocupadas: 1 de ", 0), 0u);
    datos().mostrarAnterior(false);
    datos().mostrarSoloOcupadas(true);
    ASSERT_EQ(datos().cantFilas(), 2);
    EXPECT_EQ(datos().celda(0, 2), "Sí");
    EXPECT_EQ(datos().celda(1, 2), "Sí");
    // The stepper's entry wins over the marks, and is found under the filter.
    const int32_t entrada = datos().entradaDeFila(1);
    // The highlight is given as an entry, not as a row: entradaDeFila turns row 1 into its entry
    // and filaResaltada finds the row again.
    datos().resaltar(0, entrada);
    EXPECT_EQ(datos().filaResaltada(), 1);
    EXPECT_EQ(datos().fondo(1), kColorPaso);
    datos().resaltar(0, -1);
    EXPECT_EQ(datos().filaResaltada(), -1);
}

TEST_F(Contenido, IrADireccionDiceDondeEstaEnCadaNivelORechaza) {
    leer(4096);
    std::array<const TContenidoNivel*, kNivelesContenido.size()> vista{};
    // These are borrowed pointers in the order of kNivelesContenido; the search's entradas use the
    // same positions, hence entradas[1] for the data cache below.
    for (size_t k = 0; k < vista.size(); ++k) vista[k] = niveles[k].get();
    const TBusquedaDireccion vacia = buscarDireccion(sesion, "  ", vista);
    EXPECT_EQ(vacia.error, "Escriba la dirección de una palabra");
    EXPECT_EQ(buscarDireccion(sesion, "doce", vista).error, "'doce' no es un valor entero válido");
    EXPECT_TRUE(buscarDireccion(sesion, "-1", vista).error.has_value());
    const TBusquedaDireccion b = buscarDireccion(sesion, " 4096 ", vista);
    ASSERT_FALSE(b.error);
    EXPECT_EQ(b.texto.rfind("Dirección 4096:\nCache Código: ", 0), 0u) << b.texto;
    EXPECT_NE(b.texto.find("\nCache Datos: bloque "), std::string::npos);
    // The range holds 6143 - 4096 + 1 = 2048 words, so address 4096 is the first word of page 4096
    // / 2048 = 2.
    EXPECT_NE(b.texto.find("\nRAM: página 2 (palabras 4096 – 6143): está en el marco "),
              std::string::npos)
        << b.texto;
    EXPECT_EQ(datos().celda(datos().filaDeEntrada(b.entradas[1]), 6), "4096");
}

TEST(TablasInspeccion, ProporcionesEstadisticasEventosYCiclos) {
    EXPECT_EQ(textoProporcion(1, 3, ','), "33,33 %");
    // A total of zero gives an empty cell instead of a division by zero.
    EXPECT_EQ(textoProporcion(1, 0, ','), "");
    TSesion sesion('.', TConfiguracion(), true);
    ASSERT_TRUE(sesion.ProcesarPedido("0", "Lectura a Cache Datos").hecho);
    ASSERT_TRUE(sesion.ProcesarPedido("1", "Lectura a Cache Datos").hecho);
    using C = ColumnaEstadistica;
    EXPECT_EQ(textoEstadistica(sesion, Nivel::CacheDatos, C::Aciertos), "1");
    // Words 0 and 1 share a block: the first read misses and the second hits, one hit in two
    // accesses.
    EXPECT_EQ(textoEstadistica(sesion, Nivel::CacheDatos, C::TasaAciertos), "50.00 %");
    EXPECT_EQ(textoEstadistica(sesion, Nivel::CacheDatos, C::Obligatorios), "1");
    EXPECT_EQ(textoEstadistica(sesion, Nivel::RAM, C::Obligatorios), "");
    // The hit's events: from cycle 1, the code cache written as people read it.
    const TLineaTiempo& linea = *sesion.lineaTiempo();
    const TCausasEventos causas(linea, sesion.causasPedido());
    const std::vector<std::string> primera = filaEvento(linea, 0, causas);
    ASSERT_EQ(primera.size(), size_t{kCantColumnasEventos});
    EXPECT_EQ(primera[0], "1");
    EXPECT_EQ(primera[2], "CPU");
    EXPECT_EQ(primera[3], "Cache Datos");
    EXPECT_EQ(primera[6], "");  // a hit has no cause
    // Column 0 is the starting cycle, counted from 1, and column 1 the duration, so the second
    // event starts at 1 plus the first one's duration.
    EXPECT_EQ(filaEvento(linea, 1, causas)[0], std::to_string(1 + std::stoll(primera[1])));
    const std::vector<TParteCiclos> partes = partesCiclos(ciclosPorNivel(linea), '.');
    // The hit spends all its cycles in the data cache, so there is one part and it takes the full
    // 100 %.
    ASSERT_EQ(partes.size(), 1u);
    EXPECT_EQ(partes[0].porcentaje, "100.00 %");
    EXPECT_EQ(textoLeyendaCiclos(partes),
              "Cache Datos: " + std::to_string(partes[0].ciclos) + " ciclos (100.00 %)");
    EXPECT_EQ(textoLeyendaCiclos({}), kSinPedido);
    EXPECT_NE(colorDeNivel("Cache Datos"), colorDeNivel("Cache L2"));
}

}  // namespace
}  // namespace piramide
