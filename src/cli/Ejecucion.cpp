#include "cli/Ejecucion.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cli/Progreso.h"
#include "cli/Salida.h"
#include "configuracion/Configuracion.h"
#include "configuracion/LectorPedidos.h"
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

// Where the address file's requests come from: a regular file is read twice (once to check
// every line, so a bad line processes nothing, then as it is processed) and never held; the
// standard input and other streams that cannot be read again are held as a list.
struct FuentePedidos {
    std::ifstream archivo;
    bool releer = false;
    uint64_t bytes = 0;  // of the file, up to its end or its Ctrl+Z
    std::vector<TPedido> lista;
};

std::optional<std::string> leerLista(std::istream& entrada, std::vector<TPedido>& lista) {
    TLectorPedidos lector(entrada);
    for (TPedido p; lector.siguiente(p);) lista.push_back(p);
    return lector.error();
}

std::optional<std::string> prepararPedidos(const std::string& ruta, std::istream& entrada,
                                           FuentePedidos& fuente) {
    if (ruta == "-") return leerLista(entrada, fuente.lista);
    if (auto error = AbrirArchivoPedidos(ruta, fuente.archivo)) return error;
    std::error_code e;
    if (!std::filesystem::is_regular_file(ruta, e)) return leerLista(fuente.archivo, fuente.lista);
    TLectorPedidos revisor(fuente.archivo);
    for (TPedido p; revisor.siguiente(p);) {
    }
    if (revisor.error()) return revisor.error();
    fuente.bytes = revisor.bytesLeidos();
    fuente.archivo.clear();
    fuente.archivo.seekg(0);
    fuente.releer = true;
    return std::nullopt;
}

// One request through the session, as its output needs it.
class Procesador {
  public:
    Procesador(TSesion& sesion, TSalida& informe)
        : sesion_(sesion), informe_(informe), contar_(!informe.necesitaEventos()) {}

    void pedido(const TPedido& pedido) {
        const TRespuestaPedido r =
            contar_ ? sesion_.ContarPedido(pedido) : sesion_.ProcesarPedido(pedido);
        if (r.hecho) {
            contados_ = true;
            informe_.procesado(pedido, sesion_);
        } else {
            cortarBarra();
            informe_.rechazado(pedido, r.mensajes.front());
        }
    }

    void generado() {
        const TRespuestaPedido r =
            contar_ ? sesion_.ObtenerYContarPedido() : sesion_.ObtenerYProcesarPedido();
        if (r.hecho) {
            contados_ = true;
            informe_.procesado(*r.pedido, sesion_);
        } else {
            cortarBarra();
            informe_.sinPedido(r.mensajes.front());
        }
    }

    // The result texts the counted requests left unwritten.
    void terminar() {
        if (contar_ && contados_) sesion_.actualizarResultados();
    }

    // The bar drawn meanwhile, which a message on standard error must not run into.
    void usarBarra(TProgreso* progreso) { progreso_ = progreso; }

  private:
    void cortarBarra() {
        if (progreso_ != nullptr) progreso_->cortar();
    }

    TSesion& sesion_;
    TSalida& informe_;
    bool contar_;
    bool contados_ = false;
    TProgreso* progreso_ = nullptr;
};

}  // namespace

int EjecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada,
                std::ostream& salida, std::ostream& errores, bool erroresEnTerminal) {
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

    // Every line of the file is checked before anything is processed: a bad line processes
    // nothing.
    FuentePedidos fuente;
    if (opciones.pedidos) {
        if (auto error = prepararPedidos(*opciones.pedidos, entrada, fuente)) {
            return rechazar(errores, {*error});
        }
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
    Procesador procesador(sesion, *informe);
    const bool barra = opciones.progreso == ModoProgreso::Siempre ||
                       (opciones.progreso == ModoProgreso::Terminal && erroresEnTerminal);
    bool releido = true;
    if (fuente.releer) {
        TProgreso progreso(errores, barra ? fuente.bytes : 0, "Procesando pedidos");
        procesador.usarBarra(&progreso);
        TLectorPedidos lector(fuente.archivo);
        progreso.avanzar(0);
        for (TPedido p; lector.siguiente(p);) {
            procesador.pedido(p);
            progreso.avanzar(lector.bytesLeidos());
        }
        progreso.terminar();
        // Changed since it was checked: the run goes on without its remaining lines.
        if (lector.error()) {
            errores << *lector.error() << '\n';
            releido = false;
        }
    } else {
        TProgreso progreso(errores, barra ? fuente.lista.size() : 0, "Procesando pedidos");
        procesador.usarBarra(&progreso);
        progreso.avanzar(0);
        for (size_t i = 0; i < fuente.lista.size(); ++i) {
            procesador.pedido(fuente.lista[i]);
            progreso.avanzar(i + 1);
        }
        progreso.terminar();
    }
    {
        const auto cantidad = static_cast<uint64_t>(std::max(opciones.generar, 0));
        TProgreso progreso(errores, barra ? cantidad : 0, "Generando pedidos");
        procesador.usarBarra(&progreso);
        progreso.avanzar(0);
        for (uint64_t i = 0; i < cantidad; ++i) {
            procesador.generado();
            progreso.avanzar(i + 1);
        }
        progreso.terminar();
    }
    procesador.usarBarra(nullptr);
    procesador.terminar();
    informe->resumen(sesion);
    return releido ? kSalidaCorrecta : kSalidaRechazo;
}

}  // namespace piramide
