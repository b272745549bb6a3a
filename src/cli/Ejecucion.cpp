#include "cli/Ejecucion.h"

#include <optional>

#include "cli/Salida.h"
#include "configuracion/ArchivoDirecciones.h"
#include "configuracion/Configuracion.h"
#include "configuracion/LecturaNumeros.h"
#include "configuracion/Sesion.h"
#include "modelo/Azar.h"

namespace piramide {

namespace {

struct BotonGenerador {
    const char* nombre;
    ModoGenerador modo;
};
constexpr BotonGenerador kBotones[] = {
    {"RBAzar", ModoGenerador::Azar},
    {"RBArchivo", ModoGenerador::Archivo},
    {"RBSecuenciales", ModoGenerador::Secuenciales},
    {"RBRepeticiones", ModoGenerador::Repeticiones},
};

// The record exactly as given: no page rule (shared block size, percentage partners) runs.
std::optional<std::string> armarConfiguracion(const TOpcionesCli& opciones,
                                              TConfiguracion& configuracion) {
    for (const auto& [nombre, texto] : opciones.campos) {
        bool esBoton = false;
        for (const auto& boton : kBotones) {
            if (nombre != boton.nombre) continue;
            if (texto != "1") {
                return "El botón " + nombre + " solo admite el valor 1, que lo selecciona";
            }
            configuracion.seleccionar(boton.modo);
            esBoton = true;
        }
        if (!esBoton && !configuracion.asignar(nombre, texto)) {
            return "Campo desconocido: \"" + textoVisible(nombre) + "\"";
        }
    }
    return std::nullopt;
}

int rechazar(std::ostream& errores, const std::vector<std::string>& mensajes) {
    for (const std::string& m : mensajes) errores << m << '\n';
    return kSalidaRechazo;
}

}  // namespace

int EjecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada,
                std::ostream& salida, std::ostream& errores) {
    const TAnalisisArgumentos analisis = analizarArgumentos(argumentos);
    if (analisis.error) return rechazar(errores, {*analisis.error});
    const TOpcionesCli& opciones = analisis.opciones;
    if (opciones.ayuda) {
        salida << textoAyuda();
        return kSalidaCorrecta;
    }

    TConfiguracion configuracion;
    if (auto error = armarConfiguracion(opciones, configuracion)) {
        return rechazar(errores, {*error});
    }

    TSesion sesion(opciones.separador.value_or(separadorDelEntorno()));
    sesion.fijarTamPalabra(opciones.tamPalabra);
    sesion.fijarFrecuencia(opciones.frecuencia);
    if (auto mensajes = sesion.VerificarValores(configuracion); !mensajes.empty()) {
        return rechazar(errores, mensajes);
    }

    // The whole file is read before anything is processed: a bad line processes nothing.
    std::vector<TPedido> pedidos;
    if (opciones.pedidos) {
        const auto error = *opciones.pedidos == "-"
                               ? LeerPedidos(entrada, pedidos)
                               : LeerArchivoPedidos(*opciones.pedidos, pedidos);
        if (error) return rechazar(errores, {*error});
    }
    // As "Abrir" would, before the assembly builds the file generator over the list.
    if (opciones.generar > 0 && configuracion.modo() == ModoGenerador::Archivo) {
        const TRespuesta carga = sesion.CargarArchivo(configuracion["EGArchivo"]);
        if (!carga.hecho) return rechazar(errores, carga.mensajes);
    }
    if (const TRespuesta r = sesion.InstanciarObjetos(configuracion); !r.hecho) {
        return rechazar(errores, r.mensajes);
    }
    if (opciones.semilla) semilla = *opciones.semilla;

    const auto informe = crearSalida(opciones.salida, salida, errores);
    informe->ensamblado(sesion);
    for (const TPedido& pedido : pedidos) {
        const TRespuestaPedido r = sesion.ProcesarPedido(pedido);
        if (r.hecho) {
            informe->procesado(pedido, sesion);
        } else {
            informe->rechazado(pedido, r.mensajes.front());
        }
    }
    for (int32_t i = 0; i < opciones.generar; ++i) {
        const TRespuestaPedido r = sesion.ObtenerYProcesarPedido();
        if (r.hecho) {
            informe->procesado(*r.pedido, sesion);
        } else {
            informe->sinPedido(r.mensajes.front());
        }
    }
    informe->resumen(sesion);
    return kSalidaCorrecta;
}

}  // namespace piramide
