/*
 * Checks the write policies on their own, without a cache. On a hit, Modificar may mark the block
 * and Propagar tells which address goes down; on a displacement, Reemplazar receives both the
 * victim and the new block. A result of -1 means nothing has to be written below.
 */
#include <gtest/gtest.h>

#include "modelo/Escritura.h"
#include "modelo/EscrituraDirecta.h"
#include "modelo/NoUbicacionEscritura.h"
#include "modelo/Postescritura.h"
#include "modelo/UbicacionEscritura.h"

namespace piramide {
namespace {

// With 8-word blocks, address 13 gives block number 13 / 8 = 1; modificado is set afterwards to
// choose between a clean and a written block.
TBloque Bloque(int32_t direccion, uint8_t modificado) {
    TBloque bloque(direccion, direccion / 8, 0, 0);
    bloque.modificado = modificado;
    return bloque;
}

TEST(EscrituraDirecta, NuncaDevuelveUnBloqueDesalojado) {
    const TEscrituraDirecta politica;
    EXPECT_EQ(politica.Desalojar(Bloque(13, 0)), -1);
    EXPECT_EQ(politica.Desalojar(Bloque(13, 1)), -1);
}

TEST(EscrituraDirecta, PropagaCadaEscrituraSinMarcarElBloque) {
    const TEscrituraDirecta politica;
    TBloque bloque = Bloque(21, 0);
    politica.Modificar(bloque);
    EXPECT_EQ(bloque.modificado, 0);
    EXPECT_EQ(politica.Propagar(bloque), 21);
    // The marked victim 13 is ignored: under write-through only the new block's address goes down.
    EXPECT_EQ(politica.Reemplazar(Bloque(13, 1), bloque), 21);
}

TEST(Postescritura, DevuelveSoloLosBloquesModificados) {
    const TPostescritura politica;
    EXPECT_EQ(politica.Desalojar(Bloque(13, 0)), -1);
    EXPECT_EQ(politica.Desalojar(Bloque(13, 1)), 13);
}

TEST(Postescritura, ReemplazarDevuelveLaVictimaNoElBloqueNuevo) {
    const TPostescritura politica;
    const TBloque nuevo = Bloque(300, 1);
    EXPECT_EQ(politica.Reemplazar(Bloque(13, 0), nuevo), -1);
    EXPECT_EQ(politica.Reemplazar(Bloque(13, 1), nuevo), 13);
}

TEST(Postescritura, MarcaElBloqueYNoPropaga) {
    const TPostescritura politica;
    TBloque bloque = Bloque(21, 0);
    politica.Modificar(bloque);
    EXPECT_EQ(bloque.modificado, 1);
    EXPECT_EQ(politica.Propagar(bloque), -1);
}

TEST(EscritFallo, UbicarSegunLaPolitica) {
    EXPECT_EQ(TUbicacionEscritura().Ubicar(), 1);
    EXPECT_EQ(TNoUbicacionEscritura().Ubicar(), 0);
}

}  // namespace
}  // namespace piramide
