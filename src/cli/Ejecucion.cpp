#include "cli/Ejecucion.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <variant>

#include "cli/Barrido.h"
#include "cli/Curva.h"
#include "cli/Ejercicio.h"
#include "cli/ListaCampos.h"
#include "cli/Comparar.h"
#include "cli/Progreso.h"
#include "cli/Salida.h"
#include "cli/AvisosTraza.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/ArchivoDirecciones.h"
#include "configuracion/CampoEscrito.h"
#include "archivos/CausaSistema.h"
#include "configuracion/Configuracion.h"
#include "pedidos/EscrituraPedidos.h"
#include "archivos/EscrituraSegura.h"
#include "pedidos/LectorPedidos.h"
#include "pedidos/LecturaEnHilo.h"
#include "archivos/LecturaNumeros.h"
#include "pedidos/Traza.h"
#include "modelo/Azar.h"
#include "piramide/Instalacion.h"
#include "sesion/Corrida.h"
#include "sesion/EstadisticasCsv.h"
#include "sesion/Sesion.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

namespace {

// Each field as if the user typed it in the window, in the order given.
std::optional<std::string> armarConfiguracion(const TOpcionesCli& opciones,
                                              TConfiguracion& configuracion) {
    for (const auto& [nombre, texto] : opciones.campos) {
        if (auto error = escribirCampo(configuracion, nombre, texto)) return error;
    }
    return std::nullopt;
}

int rechazar(std::ostream& errores, const std::vector<std::string>& mensajes) {
    for (const std::string& m : mensajes) errores << m << '\n';
    return kSalidaRechazo;
}

// How a message names the requests being read.
std::string nombreLeido(const std::string& ruta) {
    return ruta == "-" ? "la entrada estándar" : NombreArchivo(ruta);
}

// A file of requests read one request at a time, in whichever format and compression.
struct LecturaPedidos {
    LecturaPedidos(std::istream& flujo, const std::string& nombre, const TOpcionesTraza& opciones)
        : traza(flujo, nombre, opciones), uno(traza) {}
    bool siguiente(TPedido& pedido) { return uno.siguiente(pedido); }

    TTraza traza;
    TPedidoAPedido uno;
};

// Where the address file's requests come from. A regular file is never held: it is read as it
// is processed. A bad line must process nothing, so every line is checked before anything is
// written: when the output writes request by request, the whole file is checked first; when it
// writes only at the end, the check waits until something must be written sooner (a refusal
// request), and a run without refusals reads the file once. The standard input and other streams
// that cannot be read again hold their first kPedidosRetenidos requests as a list; the rest is
// read after them, and a bad line there ends the run after what was already written.
struct FuentePedidos {
    TOpcionesTraza opciones;
    std::string ruta;
    TArchivoEntrada archivo;
    bool releer = false;
    bool revisado = false;  // every line of the file is known to be right
    uint64_t bytes = 0;     // for the bar: of the file, up to its end or its Ctrl+Z when known
    std::vector<TPedido> lista;
    std::unique_ptr<TTraza> resto;  // after the list, when the stream went on
    int64_t omitidas = 0;           // lines of the file that are no request

    // Reads the whole file once more, apart from the reading being processed.
    std::optional<std::string> revisar() {
        TArchivoEntrada otra;
        if (auto error = AbrirArchivo(ruta, otra)) return error;
        LecturaPedidos revisor(otra, NombreArchivo(ruta), opciones);
        for (TPedido p; revisor.siguiente(p);) {
        }
        if (revisor.traza.error()) return revisor.traza.error();
        bytes = revisor.traza.bytesLeidos();
        revisado = true;
        return std::nullopt;
    }

    std::optional<std::string> revisarSiFalta() {
        return releer && !revisado ? revisar() : std::nullopt;
    }

    // nombre: how a failed read names the stream.
    std::optional<std::string> retener(std::istream& flujo, const std::string& nombre) {
        if (flujo.rdbuf() == nullptr) return "No se pudo leer " + nombre;
        resto = std::make_unique<TTraza>(flujo, nombre, opciones);
        // One read: it stops short only at the stream's end, a bad line or a failed read.
        lista.resize(kPedidosRetenidos);
        lista.resize(resto->leer(lista));
        if (lista.size() == kPedidosRetenidos) return std::nullopt;
        auto error = resto->error();
        omitidas = resto->lineasOmitidas();
        resto.reset();
        return error;
    }
};

std::optional<std::string> prepararPedidos(const std::string& ruta, std::istream& entrada,
                                           bool revisarAntes, FuentePedidos& fuente) {
    // The bar runs to the file's size, compressed or not: a compressed file's progress is the
    // bytes of it the decompression took.
    if (ruta == "-") return fuente.retener(entrada, nombreLeido(ruta));
    if (auto error = AbrirArchivo(ruta, fuente.archivo)) return error;
    std::error_code e;
    if (!std::filesystem::is_regular_file(ruta, e)) {
        return fuente.retener(fuente.archivo, nombreLeido(ruta));
    }
    fuente.ruta = ruta;
    fuente.releer = true;
    if (revisarAntes) return fuente.revisar();
    const auto tamanio = std::filesystem::file_size(ruta, e);
    fuente.bytes = e ? 0 : static_cast<uint64_t>(tamanio);
    return std::nullopt;
}

// Requests handed to the session together, between two looks at the output stream and the
// progress bar: few enough for the bar to move by each percent of a small file.
constexpr size_t kPedidosPorTramo = 128;

// One request through the session, as its output needs it.
class Procesador {
  public:
    Procesador(TSesion& sesion, TSalida& informe, TEscrituraPedidos* exportacion)
        : sesion_(sesion),
          informe_(informe),
          exportacion_(exportacion),
          contar_(!informe.necesitaEventos()),
          enBloque_(contar_ && exportacion == nullptr && !informe.escribePorPedido()) {}

    // A refusal is written at once, so the rest of the file must be checked first; its error,
    // if the file has a bad line, ends the run with nothing written.
    std::optional<std::string> pedido(const TPedido& pedido, FuentePedidos& fuente) {
        // The usual request of a summary is counted without a response to build and drop.
        if (contar_ && sesion_.ContarAdmitidos({&pedido, 1}) == 1) [[likely]] {
            hecho(pedido);
            return std::nullopt;
        }
        return respondido(pedido, fuente);
    }

    // The same for each of the requests in turn. When nothing is written or kept per request,
    // those the session admits are counted a block at a time, with nothing to tell the output.
    std::optional<std::string> pedidos(std::span<const TPedido> pedidos, FuentePedidos& fuente) {
        while (!pedidos.empty()) {
            if (enBloque_) [[likely]] {
                const size_t contados = sesion_.ContarAdmitidos(pedidos);
                contados_ = contados_ || contados > 0;
                pedidos = pedidos.subspan(contados);
                if (pedidos.empty()) break;
            }
            if (auto error = pedido(pedidos.front(), fuente)) return error;
            pedidos = pedidos.subspan(1);
        }
        return std::nullopt;
    }

    void generado() {
        const TRespuestaPedido r =
            contar_ ? sesion_.ObtenerYContarPedido() : sesion_.ObtenerYProcesarPedido();
        if (r.hecho) {
            hecho(*r.pedido);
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
    // What the usual path leaves: a request with a timeline, or one to refuse.
    std::optional<std::string> respondido(const TPedido& pedido, FuentePedidos& fuente) {
        const TRespuestaPedido r =
            contar_ ? sesion_.ContarPedido(pedido) : sesion_.ProcesarPedido(pedido);
        if (r.hecho) {
            hecho(pedido);
            return std::nullopt;
        }
        if (auto error = fuente.revisarSiFalta()) return error;
        cortarBarra();
        informe_.rechazado(pedido, r.mensajes.front());
        return std::nullopt;
    }

    void hecho(const TPedido& pedido) {
        contados_ = true;
        if (exportacion_ != nullptr) exportacion_->agregar(pedido);
        informe_.procesado(pedido, sesion_);
    }

    void cortarBarra() {
        if (progreso_ != nullptr) progreso_->cortar();
    }

    TSesion& sesion_;
    TSalida& informe_;
    TEscrituraPedidos* exportacion_;  // the run's requests written out, when asked
    bool contar_;
    bool enBloque_;  // counting, with no export and an output that writes only at the end
    bool contados_ = false;
    TProgreso* progreso_ = nullptr;
};

// The requests and the generator's run once the hierarchy is assembled. Every write is checked
// right after it (errno cleared before, so a failure's cause is its own): the run stops at the
// first one that failed.
int procesarTodo(const TOpcionesCli& opciones, TSesion& sesion, TSalida& informe,
                 FuentePedidos& fuente, std::ostream& salida, std::ostream& errores, bool barra) {
    const auto fallaSalida = [&] { return rechazar(errores, {mensajeSalidaFallida(errno)}); };
    errno = 0;
    informe.ensamblado(sesion);
    if (!salida) return fallaSalida();
    std::unique_ptr<TEscrituraPedidos> exportacion;
    if (opciones.exportar) {
        exportacion = std::make_unique<TEscrituraPedidos>(
            *opciones.exportar,
            opciones.formatoExportar.value_or(formatoPorExtension(*opciones.exportar)),
            sesion.tamPalabra());
    }
    Procesador procesador(sesion, informe, exportacion.get());
    bool releido = true;
    if (fuente.releer) {
        TProgreso progreso(errores, barra ? fuente.bytes : 0, "Procesando pedidos");
        procesador.usarBarra(&progreso);
        TLecturaEnHilo lector(
            std::make_unique<TTraza>(fuente.archivo, NombreArchivo(fuente.ruta), fuente.opciones));
        progreso.avanzar(0);
        for (std::span<const TPedido> tramo; !(tramo = lector.tramo(kPedidosPorTramo)).empty();) {
            errno = 0;
            if (auto error = procesador.pedidos(tramo, fuente)) {
                progreso.cortar();
                return rechazar(errores, {*error});
            }
            if (!salida) {
                progreso.cortar();
                return fallaSalida();
            }
            progreso.avanzar(lector.bytesLeidos());
        }
        const auto& error = lector.error();
        if (error && !fuente.revisado) {
            // The first bad line, met before anything was written.
            progreso.cortar();
            return rechazar(errores, {*error});
        }
        progreso.terminar();
        fuente.omitidas = lector.lineasOmitidas();
        // Changed since it was checked: the run goes on without its remaining lines.
        if (error) {
            errores << *error << '\n';
            releido = false;
        }
    } else {
        // Only a list the stream ended within has a known length for the bar.
        const uint64_t total = barra && !fuente.resto ? fuente.lista.size() : 0;
        TProgreso progreso(errores, total, "Procesando pedidos");
        procesador.usarBarra(&progreso);
        progreso.avanzar(0);
        const std::span<const TPedido> lista(fuente.lista);
        for (size_t i = 0; i < lista.size(); i += kPedidosPorTramo) {
            errno = 0;
            const size_t hasta = std::min(lista.size(), i + kPedidosPorTramo);
            procesador.pedidos(lista.subspan(i, hasta - i), fuente);
            if (!salida) {
                progreso.cortar();
                return fallaSalida();
            }
            progreso.avanzar(hasta);
        }
        if (fuente.resto) {
            fuente.lista = {};
            TLecturaEnHilo resto(std::move(fuente.resto));
            for (std::span<const TPedido> tramo; !(tramo = resto.tramo(kPedidosPorTramo)).empty();) {
                errno = 0;
                procesador.pedidos(tramo, fuente);
                if (!salida) return fallaSalida();
            }
            // Too late to process nothing: what was written stays, the run ends here.
            if (const auto& error = resto.error()) return rechazar(errores, {*error});
            fuente.omitidas = resto.lineasOmitidas();
        }
        progreso.terminar();
    }
    {
        const auto cantidad = static_cast<uint64_t>(std::max(opciones.generar, 0));
        TProgreso progreso(errores, barra ? cantidad : 0, "Generando pedidos");
        procesador.usarBarra(&progreso);
        progreso.avanzar(0);
        for (uint64_t i = 0; i < cantidad; ++i) {
            errno = 0;
            procesador.generado();
            if (!salida) {
                progreso.cortar();
                return fallaSalida();
            }
            progreso.avanzar(i + 1);
        }
        progreso.terminar();
    }
    procesador.usarBarra(nullptr);
    procesador.terminar();
    if (fuente.omitidas > 0) {
        errores << "Se omitieron " << fuente.omitidas
                << " líneas del archivo de pedidos que no son pedidos\n";
    }
    if (exportacion) {
        if (auto error = exportacion->terminar()) return rechazar(errores, {*error});
    }
    errno = 0;
    informe.resumen(sesion);
    salida.flush();
    if (!salida) return fallaSalida();
    if (opciones.estadisticasCsv) {
        if (auto error =
                escribirArchivoSeguro(*opciones.estadisticasCsv, textoEstadisticasCsv(sesion))) {
            return rechazar(errores, {*error});
        }
    }
    return releido ? kSalidaCorrecta : kSalidaRechazo;
}

int ejecutar(const std::vector<std::string>& argumentos, std::istream& entrada,
             std::ostream& salida, std::ostream& errores, bool erroresEnTerminal,
             std::string& leyendo) {
    const TAnalisisArgumentos analisis = analizarArgumentos(argumentos);
    if (analisis.error) return rechazar(errores, {*analisis.error});
    const TOpcionesCli& opciones = analisis.opciones;
    if (opciones.ayuda || opciones.version) {
        errno = 0;
        if (opciones.ayuda) {
            salida << textoAyuda();
        } else {
            salida << "piramide-cli " << kVersionPiramide << '\n';
        }
        salida << std::flush;
        if (!salida) return rechazar(errores, {mensajeSalidaFallida(errno)});
        return kSalidaCorrecta;
    }

    if (opciones.listarCampos) return EscribirCampos(opciones.salida, salida, errores);
    if (opciones.ejercicio) return EjecutarEjercicio(opciones, salida, errores);
    if (opciones.comparando) {
        if (opciones.pedidos) leyendo = *opciones.pedidos;
        return EjecutarComparacion(opciones, entrada, salida, errores);
    }

    TArchivoConfiguracion archivo;
    if (opciones.config) {
        auto leido = cargarConfiguracion(*opciones.config);
        if (auto* error = std::get_if<std::string>(&leido)) return rechazar(errores, {*error});
        archivo = std::get<TArchivoConfiguracion>(std::move(leido));
    }
    TConfiguracion& configuracion = archivo.configuracion;
    if (auto error = armarConfiguracion(opciones, configuracion)) {
        return rechazar(errores, {*error});
    }
    archivo.tamPalabra = opciones.tamPalabra.value_or(archivo.tamPalabra);
    archivo.frecuencia = opciones.frecuencia.value_or(archivo.frecuencia);
    if (!opciones.barrido.empty()) {
        if (opciones.pedidos) leyendo = *opciones.pedidos;
        return EjecutarBarrido(opciones, archivo, entrada, salida, errores);
    }
    if (opciones.curva) {
        if (opciones.pedidos) leyendo = *opciones.pedidos;
        return EjecutarCurva(opciones, archivo, entrada, salida, errores);
    }

    const TDefinicionCorrida definicion{archivo, opciones.separador.value_or(separadorDelEntorno()),
                                        opciones.clasificarFallos, opciones.semilla,
                                        opciones.generar > 0,
                                        // Only the request objects of jsonl tell the causes.
                                        opciones.clasificarFallos &&
                                            opciones.salida == FormatoSalida::Jsonl};
    TSesionCorrida creada = crearSesion(definicion);
    if (creada.sesion == nullptr) return rechazar(errores, creada.errores);
    TSesion& sesion = *creada.sesion;
    if (opciones.guardarConfig) {
        // Not the title and description of the file it came from: it may say something else now.
        archivo.titulo.clear();
        archivo.descripcion.clear();
        if (auto error = guardarConfiguracion(*opciones.guardarConfig, archivo)) {
            return rechazar(errores, {*error});
        }
    }

    const auto informe = crearSalida(opciones, salida, errores);
    FuentePedidos fuente;
    // Byte addresses of a trace are reduced into the range of the hierarchy about to be built.
    fuente.opciones.formato = opciones.formato;
    fuente.opciones.ruta = opciones.pedidos.value_or("");
    fuente.opciones.avisar = avisosUnaVez(errores);
    fuente.opciones.tamPalabra = sesion.tamPalabra();
    fuente.opciones.rango = rangoDe(archivo);
    if (opciones.pedidos) {
        leyendo = *opciones.pedidos;
        if (auto error =
                prepararPedidos(*opciones.pedidos, entrada, informe->escribePorPedido(), fuente)) {
            return rechazar(errores, {*error});
        }
    }
    // The generator's file is read as "Abrir" would, before the assembly builds the generator
    // over it; a bad line of the requests file is reported before any refusal of these.
    const std::string pedidos = leyendo;
    if (opciones.generar > 0 && configuracion.modo() == ModoGenerador::Archivo) {
        leyendo = configuracion["EGArchivo"];
    }
    const TRespuesta armado = armarSesion(sesion, definicion);
    leyendo = pedidos;
    if (!armado.hecho) {
        if (auto error = fuente.revisarSiFalta()) return rechazar(errores, {*error});
        return rechazar(errores, armado.mensajes);
    }

    const bool barra = opciones.progreso == ModoProgreso::Siempre ||
                       (opciones.progreso == ModoProgreso::Terminal && erroresEnTerminal);
    return procesarTodo(opciones, sesion, *informe, fuente, salida, errores, barra);
}

}  // namespace

int EjecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada,
                std::ostream& salida, std::ostream& errores, bool erroresEnTerminal) {
    std::string leyendo;  // the address file being read, to name it if its reading fails
    try {
        return ejecutar(argumentos, entrada, salida, errores, erroresEnTerminal, leyendo);
    } catch (const std::ios_base::failure& falla) {
        // A stream that throws when the system refuses a read: a folder given as the standard
        // input, a closed one, a file of the system that cannot be read.
        return rechazar(errores, {"No se pudo leer " + nombreLeido(leyendo) + ": " +
                                  causaDelSistema(errorDelSistema(falla))});
    } catch (const std::bad_alloc& falla) {
        return rechazar(errores, {"La corrida se detuvo: " + causaDeFalla(falla)});
    } catch (const std::system_error& falla) {
        // The system gave no thread at all for a run that needs one.
        if (falla.code() != std::errc::resource_unavailable_try_again) throw;
        return rechazar(errores, {"La corrida se detuvo: " + causaDeFalla(falla)});
    }
}

}  // namespace piramide
