// The exercise window's texts and the way each question is answered, for every front end.
#include <gtest/gtest.h>

#include "ejercicio/TextosPartida.h"

namespace piramide {
namespace {

TEST(TextosPartida, PedidoPuntajesYVeredictos) {
    const TPedido pedido{2, 12};
    EXPECT_EQ(textoPedidoEjercicio(2, 5, pedido), "Pedido 2 de 5: Lectura a Cache Datos, dirección 12");
    // A total of 0 leaves out "de N", so the text gives the order's number alone.
    EXPECT_EQ(textoPedidoEjercicio(2, 0, pedido), "Pedido 2: Lectura a Cache Datos, dirección 12");
    // A null correction reads as an order that has not been checked.
    EXPECT_EQ(textoPuntajePedido(nullptr), "Puntaje del pedido: sin comprobar");
    TCorreccion correccion;
    correccion.puntos = 3;
    correccion.total = 4;
    EXPECT_EQ(textoPuntajePedido(&correccion), "Puntaje del pedido: 3 de 4");
    TPuntaje puntaje;
    // The sum starts empty, so adding 3 of 4 gives 3 * 100 / 4 = 75 %.
    puntaje.sumar(correccion);
    EXPECT_EQ(textoPuntajeSesion(puntaje), "Puntaje de la sesión: 3 de 4 (75 %)");
    EXPECT_EQ(textoEjercicioTerminado(puntaje), "Ejercicio terminado. Puntaje final: 3 de 4 (75 %)");
    TRespuestaCorregida r{"CacheDatos.acierto", "", "acierto", "fallo", false, "La línea está vacía"};
    EXPECT_EQ(textoCorrecta(r), "Correcta: fallo");
    EXPECT_EQ(textoVeredicto(r), "✗ Mal: La línea está vacía");
    // Only bien changes between the two verdicts; the explanation after the mark stays the same.
    r.bien = true;
    EXPECT_EQ(textoVeredicto(r), "✓ Bien: La línea está vacía");
}

// The question is changed step by step, so each check rests on the fields left by the ones before
// it.
TEST(TextosPartida, FormaDeCadaRespuesta) {
    TPregunta p;
    p.admiteNumero = true;
    EXPECT_EQ(formaRespuesta(p), FormaRespuesta::Numero);
    p.aspecto = AspectoPregunta::TiempoMedio;
    EXPECT_EQ(formaRespuesta(p), FormaRespuesta::Real);
    // Having an option outweighs TiempoMedio, which is still set from the step above.
    p.opciones = {"ninguno"};
    EXPECT_EQ(formaRespuesta(p), FormaRespuesta::ListaONumero);
    p.admiteNumero = false;
    p.opciones = {"acierto", "fallo", "no llega"};
    EXPECT_EQ(formaRespuesta(p), FormaRespuesta::Opciones);
    // Three options without a number are Opciones; the fourth turns them into Lista.
    p.opciones.push_back("otra");
    EXPECT_EQ(formaRespuesta(p), FormaRespuesta::Lista);
}

}  // namespace
}  // namespace piramide
