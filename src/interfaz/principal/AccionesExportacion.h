// TAccionesExportacion: what the program can write out for use elsewhere, as menu items and for
// the inspection windows' buttons: the current request's events and the statistics as CSV, the
// diagram as PNG or SVG, and the requests processed as an address file or a din trace. Each asks
// for the file, writes it without ever destroying the one that was there, and says why when it
// could not.
#pragma once

#include <QObject>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace piramide {

class TForm1;

inline constexpr const char* kExportarDiagrama = "Exportar diagrama…";
inline constexpr const char* kExportarPedidos = "Exportar pedidos…";

class TAccionesExportacion final : public QObject {
    Q_OBJECT

  public:
    // Adds its items to menu; the main window owns both and outlives them.
    TAccionesExportacion(TForm1& principal, QMenu& menu);

    // padre: the window the dialogs and messages belong to. Whether a file was written.
    bool exportarEventos(QWidget* padre);
    bool exportarEstadisticas(QWidget* padre);
    // Asks for the scale (1 to kEscalaMaxima) first, then for the file: its name ending in .png
    // or .svg says which picture.
    bool exportarDiagrama(QWidget* padre);
    // The requests processed since the last assembly, to replay the run here or in another
    // simulator: a name ending in .din writes din, any other an address file.
    bool exportarPedidos(QWidget* padre);

  private:
    // The message of a failed write, if any; whether there was none.
    bool informar(QWidget* padre, const std::optional<std::string>& error);

    TForm1& principal_;
};

}  // namespace piramide
