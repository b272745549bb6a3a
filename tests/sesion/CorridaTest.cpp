// A long run leaves the session as processing its requests one by one would, from the generator
// (on another thread, taking up the caller's random sequence) or from the loaded file; it stops
// at the flag keeping what was done, and its recording adds up to the statistics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "../CuentasIguales.h"
#include "modelo/Azar.h"
#include "sesion/Corrida.h"
#include "sesion/GrabacionCorrida.h"
#include "sesion/SeriesCorrida.h"
#include "sesion/Sesion.h"

namespace piramide {
namespace {

using ::testing::IsEmpty;

constexpr uint32_t kSemilla = 12345;

void esperarIguales(const TSesion& corrida, const TSesion& unoPorUno) {
    EXPECT_THAT(prueba::diferenciasDeCuentas(corrida.simulador(), unoPorUno.simulador()),
                IsEmpty());
    EXPECT_EQ(corrida.resultados().ETiempoAcceso, unoPorUno.resultados().ETiempoAcceso);
    EXPECT_EQ(corrida.resultados().EFrecuenciaL2, unoPorUno.resultados().EFrecuenciaL2);
    EXPECT_EQ(corrida.resultados().EFrecuenciaRAM, unoPorUno.resultados().EFrecuenciaRAM);
}

// Two sessions built alike, with the random replacement of L2 so that the random sequence
// matters to the counts; the start-up caches are small enough for every cause of miss.
class Corrida : public ::testing::Test {
  protected:
    void SetUp() override {
        configuracion.asignar("CL2Tipo", "Asociativa total");
        configuracion.asignar("CL2PolReemplazo", "Aleatoria");
        for (TSesion* s : {&corrida, &unoPorUno}) ASSERT_TRUE(s->Aplicar(configuracion).hecho);
    }

    TConfiguracion configuracion;
    TSesion corrida{'.', TConfiguracion(), true};
    TSesion unoPorUno{'.', TConfiguracion(), true};
    TControlCorrida control;
};

TEST_F(Corrida, DelGeneradorEnOtroHiloComoUnoPorUno) {
    constexpr int64_t kPedidos = 8000;
    TGrabacionCorrida grabacion(corrida.simulador());
    TResultadoCorrida resultado;
    std::thread hilo([&] {
        resultado = correrPedidos(corrida, OrigenCorrida::Generador, kPedidos, kSemilla, control,
                                  &grabacion);
    });
    hilo.join();
    semilla = kSemilla;
    for (int64_t i = 0; i < kPedidos; ++i) ASSERT_TRUE(unoPorUno.ObtenerYProcesarPedido().hecho);

    EXPECT_EQ(resultado.procesados, kPedidos);
    EXPECT_FALSE(resultado.cancelada);
    EXPECT_EQ(control.hechos.load(), kPedidos);
    EXPECT_EQ(resultado.semilla, semilla);  // where this thread's sequence went too
    esperarIguales(corrida, unoPorUno);
    EXPECT_GT(corrida.simulador().estadisticas(Nivel::CacheL2).reemplazos, 0);
    // Only the requests with a timeline are the window's run to export.
    EXPECT_TRUE(corrida.pedidosProcesados().empty());

    // The recording adds up to the counts, and its plots end at the results.
    ASSERT_EQ(grabacion.cantidad(), static_cast<size_t>(kPedidos));
    for (size_t n = 0; n < kNivelesGrabados; ++n) {
        int64_t accesos = 0;
        int64_t aciertos = 0;
        for (const TPedidoGrabado& p : grabacion.pedidos()) {
            accesos += p.accesos(n);
            aciertos += p.aciertos(n);
        }
        const EstadisticasNivel& e = corrida.simulador().estadisticas(static_cast<Nivel>(n));
        EXPECT_EQ(accesos, e.accesos);
        EXPECT_EQ(aciertos, e.aciertos);
        const SerieDePuntos acumulados = aciertosAcumulados(grabacion, n);
        ASSERT_FALSE(acumulados.empty());
        EXPECT_DOUBLE_EQ(acumulados.back().y,
                         100.0 * static_cast<double>(e.aciertos) / static_cast<double>(e.accesos));
    }
    EXPECT_EQ(tiempoMedioDeCorrida(grabacion).back().y, corrida.simulador().tiempoMedio());
    const EstadisticasNivel& l2 = corrida.simulador().estadisticas(Nivel::CacheL2);
    EXPECT_EQ(grabacion.fallosPorCausa()[2].obligatorios, l2.fallosObligatorios);
    EXPECT_EQ(grabacion.fallosPorCausa()[2].capacidad, l2.fallosCapacidad);
    EXPECT_EQ(grabacion.fallosPorCausa()[2].conflicto, l2.fallosConflicto);
}

TEST_F(Corrida, DelArchivoDejaFueraLoQueNoCabeComoElComando) {
    const std::string texto = "1 100\n2 70000000\n0 5\n2 64\n2 33554431\n";
    for (TSesion* s : {&corrida, &unoPorUno}) ASSERT_TRUE(s->CargarTexto(texto).hecho);
    // Requests made before the run count with it, and the recording measures only the run.
    for (TSesion* s : {&corrida, &unoPorUno})
        ASSERT_TRUE(s->ProcesarPedido("64", "Lectura a Cache Datos").hecho);
    const EstadisticasNivel datosAntes = corrida.simulador().estadisticas(Nivel::CacheDatos);
    TGrabacionCorrida grabacion(corrida.simulador());
    const TResultadoCorrida resultado =
        correrPedidos(corrida, OrigenCorrida::Archivo, 0, kSemilla, control, &grabacion);
    semilla = kSemilla;
    for (const TPedido& p : unoPorUno.pedidosArchivo())
        static_cast<void>(unoPorUno.ProcesarPedido(p));

    EXPECT_EQ(resultado.procesados, 4);
    EXPECT_EQ(resultado.rechazados, 1);
    EXPECT_EQ(resultado.primerRechazo, "Dirección fuera de rango (33554432 palabras)");
    EXPECT_EQ(control.hechos.load(), 5);
    EXPECT_EQ(grabacion.cantidad(), 4u);
    esperarIguales(corrida, unoPorUno);
    // The data cache's rate counts the run's accesses alone: three, the read of 64 a hit.
    const EstadisticasNivel& datos = corrida.simulador().estadisticas(Nivel::CacheDatos);
    ASSERT_EQ(datos.accesos - datosAntes.accesos, 3);
    EXPECT_EQ(aciertosAcumulados(grabacion, 1).back().y,
              100.0 * static_cast<double>(datos.aciertos - datosAntes.aciertos) / 3.0);
    EXPECT_GE(datos.aciertos - datosAntes.aciertos, 1);
}

TEST_F(Corrida, UnGeneradorDeArchivoTerminaAntes) {
    ASSERT_TRUE(corrida.CargarTexto("1 1000\n2 5\n0 7\n").hecho);
    configuracion.seleccionar(ModoGenerador::Archivo);
    configuracion.asignar("EGArchivo", "pedidos.txt");
    ASSERT_TRUE(corrida.Aplicar(configuracion).hecho);
    const TResultadoCorrida resultado =
        correrPedidos(corrida, OrigenCorrida::Generador, 100, kSemilla, control);
    EXPECT_TRUE(resultado.finDeArchivo);
    EXPECT_FALSE(resultado.cancelada);
    EXPECT_EQ(resultado.procesados, 3);
    EXPECT_EQ(resultado.rechazados, 0);
    EXPECT_EQ(corrida.simulador().cantPedidos(), 3);
}

TEST_F(Corrida, CancelarAntesNoHaceNada) {
    const TResultados antes = corrida.resultados();
    control.cancelar = true;
    const TResultadoCorrida resultado =
        correrPedidos(corrida, OrigenCorrida::Generador, 1000, kSemilla, control);
    EXPECT_TRUE(resultado.cancelada);
    EXPECT_EQ(resultado.procesados, 0);
    EXPECT_EQ(corrida.simulador().cantPedidos(), 0);
    EXPECT_EQ(corrida.resultados().ETiempoAcceso, antes.ETiempoAcceso);
}

TEST_F(Corrida, CancelarAMitadGuardaLoHecho) {
    constexpr int64_t kPedidos = 50'000'000;
    TResultadoCorrida resultado;
    std::thread hilo([&] {
        resultado = correrPedidos(corrida, OrigenCorrida::Generador, kPedidos, kSemilla, control);
    });
    while (control.hechos.load() == 0) std::this_thread::yield();
    control.cancelar = true;
    hilo.join();
    EXPECT_TRUE(resultado.cancelada);
    EXPECT_GT(resultado.procesados, 0);
    EXPECT_LT(resultado.procesados, kPedidos);
    // Stopped between two checks, with every request it started finished and counted.
    EXPECT_EQ(resultado.procesados % kPedidosPorControl, 0);
    EXPECT_EQ(corrida.simulador().cantPedidos(), resultado.procesados);
    EXPECT_EQ(control.hechos.load(), resultado.procesados);
    EXPECT_FALSE(corrida.resultados().ETiempoAcceso.empty());
}

}  // namespace
}  // namespace piramide
