/*
 * Writes the session's events, statistics, requests and diagram to files the user chooses. The
 * export methods share one pattern: check or ask what is needed, ask for the path, write, and
 * return whether that worked. A cancelled dialog returns false without a message. Events,
 * statistics and the diagram go through escribirArchivoSeguro and informar, which turns its
 * optional error into a box and a bool, while the requests are written by the session itself.
 */
#include "interfaz/principal/AccionesExportacion.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <variant>

#include "archivos/EscrituraSegura.h"
#include "pedidos/LectorPedidos.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/diagrama/ExportacionDiagrama.h"
#include "interfaz/principal/Interfaz.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/EstadisticasCsv.h"
#include "sesion/EventosCsv.h"
#include "sesion/Exportaciones.h"
#include "sesion/Sesion.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

namespace {

// A long export (a page write-back runs to gigabytes) keeps the window busy meanwhile.
class CursorDeEspera {
  public:
    // Qt keeps override cursors on a stack, so each construction must be matched by exactly one
    // restore. The destructor does that on every way out of the scope.
    CursorDeEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor it never set.
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};

}  // namespace

TAccionesExportacion::TAccionesExportacion(TForm1& principal, QMenu& menu)
    : QObject(&menu), principal_(principal) {
    // Takes the export as a member pointer, so the four items share one connection. The inner
    // lambda copies that pointer, because it outlives this local helper. From the menu the dialogs
    // belong to the main window; other callers pass their own window as padre.
    const auto agregar = [&](const char* objeto, const char* texto,
                             bool (TAccionesExportacion::*exportar)(QWidget*)) {
        QAction* accion = menu.addAction(QString::fromUtf8(texto));
        accion->setObjectName(QString::fromUtf8(objeto));
        connect(accion, &QAction::triggered, this,
                [this, exportar] { (this->*exportar)(&principal_); });
    };
    agregar("AExportarEventos", kExportarEventos, &TAccionesExportacion::exportarEventos);
    agregar("AExportarEstadisticas", kExportarEstadisticas,
            &TAccionesExportacion::exportarEstadisticas);
    agregar("AExportarDiagrama", kExportarDiagrama, &TAccionesExportacion::exportarDiagrama);
    agregar("AExportarPedidos", kExportarPedidos, &TAccionesExportacion::exportarPedidos);
}

// An empty error means success, so the result is the negation of the optional.
bool TAccionesExportacion::informar(QWidget* padre, const std::optional<std::string>& error) {
    if (error) principal_.dialogos().mensaje(padre, aQt(*error));
    return !error;
}

bool TAccionesExportacion::exportarEventos(QWidget* padre) {
    // The timeline is shared: the next request replaces the session's, never this one.
    const std::shared_ptr<const TLineaTiempo> linea = principal_.sesion().lineaTiempo();
    if (linea == nullptr) {
        principal_.dialogos().mensaje(
            padre,
            QStringLiteral("No hay eventos que exportar: todavía no se procesó ningún pedido"));
        return false;
    }
    // The suggested name is built from the number of requests processed so far.
    const auto ruta = principal_.dialogos().guardarArchivo(
        padre, QString::fromUtf8(kFiltroCsv), QStringLiteral("csv"),
        aQt(nombreArchivoEventos(principal_.sesion().pedidosProcesados().size())));
    if (!ruta) return false;
    // Declared after the dialog has closed, so the wait cursor does not cover the choice of the
    // file.
    const CursorDeEspera espera;
    // The rows are streamed straight into the output instead of being gathered in one string
    // first, which matters for long timelines.
    return informar(padre, escribirArchivoSeguro(rutaLocal(*ruta), [&](std::ostream& salida) {
                        escribirCabeceraEventosCsv(salida);
                        escribirEventosCsv(salida, *linea, 1);
                    }));
}

bool TAccionesExportacion::exportarEstadisticas(QWidget* padre) {
    const auto ruta = principal_.dialogos().guardarArchivo(
        padre, QString::fromUtf8(kFiltroCsv), QStringLiteral("csv"),
        QStringLiteral("estadisticas.csv"));
    if (!ruta) return false;
    return informar(
        padre, escribirArchivoSeguro(rutaLocal(*ruta), textoEstadisticasCsv(principal_.sesion())));
}

bool TAccionesExportacion::exportarDiagrama(QWidget* padre) {
    // The scale is asked before the file, so a wrong scale ends the export before a path has been
    // chosen.
    const auto respuesta = principal_.dialogos().entrada(
        padre, QStringLiteral("Exportar diagrama"), aQt(preguntaEscalaDiagrama()),
        QStringLiteral("1"));
    if (!respuesta) return false;
    const auto leida = leerEscalaDiagrama(deQt(*respuesta));
    if (const auto* mensaje = std::get_if<std::string>(&leida)) {
        principal_.dialogos().mensaje(padre, aQt(*mensaje));
        return false;
    }
    // With the error text ruled out above, this points at the number inside leida, which must stay
    // alive as long as escala is used.
    const int32_t* escala = std::get_if<int32_t>(&leida);
    const auto ruta = principal_.dialogos().guardarArchivo(
        padre, QString::fromUtf8(kFiltroPng) + QStringLiteral(";;") + QString::fromUtf8(kFiltroSvg),
        QStringLiteral("png"), QStringLiteral("diagrama.png"));
    if (!ruta) return false;
    // suffix() takes what follows the last dot, and lowering it makes the test ignore case:
    // "clase.1.PNG" gives "png".
    const QString tipo = QFileInfo(*ruta).suffix().toLower();
    // Any other ending is refused before anything is written, since the ending is what selects the
    // picture format.
    if (tipo != QLatin1String("png") && tipo != QLatin1String("svg")) {
        principal_.dialogos().mensaje(padre,
                                      aQt("No se pudo guardar " + NombreArchivo(rutaLocal(*ruta)) +
                                          ": el nombre debe terminar en .png o en .svg"));
        return false;
    }
    if (tipo == QLatin1String("svg")) {
        return informar(padre, escribirArchivoSeguro(rutaLocal(*ruta),
                                                     textoSvg(principal_.diagrama(), *escala)));
    }
    // Kept in a named variable because the string_view below does not own the bytes. The size is
    // passed explicitly, as PNG data contains zero bytes that would cut short a plain C string.
    const QByteArray png = textoPng(imagenDiagrama(principal_.diagrama(), *escala));
    return informar(padre, escribirArchivoSeguro(
                               rutaLocal(*ruta),
                               std::string_view(png.constData(), static_cast<size_t>(png.size()))));
}

bool TAccionesExportacion::exportarPedidos(QWidget* padre) {
    if (principal_.sesion().pedidosProcesados().empty()) {
        principal_.dialogos().mensaje(
            padre, QString::fromUtf8(kSinPedidosQueExportar));
        return false;
    }
    const auto ruta = principal_.dialogos().guardarArchivo(
        padre, QString::fromUtf8(kFiltroPedidosExportados), QStringLiteral("txt"),
        QStringLiteral("pedidos.txt"));
    if (!ruta) return false;
    const TRespuesta respuesta = principal_.sesion().ExportarPedidos(rutaLocal(*ruta));
    // Messages are shown whether or not the export succeeded; the return value depends on hecho
    // alone.
    for (const std::string& m : respuesta.mensajes) principal_.dialogos().mensaje(padre, aQt(m));
    return respuesta.hecho;
}

}  // namespace piramide
