// TDialogos: every modal box, input box and file dialog of the program goes through this small
// interface, so tests can answer them and record their texts.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace piramide {

class TDialogos {
  public:
    virtual ~TDialogos() = default;

    // A modal message box with an "Aceptar" button; returns when the user closes it.
    virtual void mensaje(QWidget* padre, const QString& texto) = 0;

    // A modal input box with a caption, a prompt and an initial text. nullopt = cancelled.
    virtual std::optional<QString> entrada(QWidget* padre, const QString& titulo,
                                           const QString& indicacion, const QString& inicial) = 0;

    // A file-open dialog with one filter ("Archivos de texto (*.txt)"). nullopt = cancelled.
    virtual std::optional<QString> abrirArchivo(QWidget* padre, const QString& filtro) = 0;

    // A file-open dialog for files of requests: filtro first, chosen at the start, then the other
    // formats' filters (otros, separated by ";;"). Dialogs that offer a single filter answer
    // through abrirArchivo with filtro alone.
    virtual std::optional<QString> abrirPedidos(QWidget* padre, const QString& filtro,
                                                const QString& otros) {
        static_cast<void>(otros);
        return abrirArchivo(padre, filtro);
    }

    // A file-save dialog with its filter and the extension added to a name typed without one
    // (sufijo, without the dot); it asks before replacing a file. nullopt = cancelled. Several
    // filters are separated by ";;": sufijo goes with the first, and choosing another gives its
    // own extension. sugerido is the name it offers (such as "estadisticas.csv"), in the folder
    // the last file was saved in.
    virtual std::optional<QString> guardarArchivo(QWidget* padre, const QString& filtro,
                                                  const QString& sufijo,
                                                  const QString& sugerido) = 0;
    // The same, offering no name.
    std::optional<QString> guardarArchivo(QWidget* padre, const QString& filtro,
                                          const QString& sufijo) {
        return guardarArchivo(padre, filtro, sufijo, QString());
    }
};

// The real dialogs, with standard Qt boxes.
class TDialogosQt final : public TDialogos {
  public:
    void mensaje(QWidget* padre, const QString& texto) override;
    std::optional<QString> entrada(QWidget* padre, const QString& titulo, const QString& indicacion,
                                   const QString& inicial) override;
    std::optional<QString> abrirArchivo(QWidget* padre, const QString& filtro) override;
    std::optional<QString> abrirPedidos(QWidget* padre, const QString& filtro,
                                        const QString& otros) override;
    using TDialogos::guardarArchivo;
    std::optional<QString> guardarArchivo(QWidget* padre, const QString& filtro,
                                          const QString& sufijo, const QString& sugerido) override;

    // The dialog abrirArchivo shows: Qt's own (not the desktop's), in Spanish throughout, with
    // "archivo" for file, choosing one existing file.
    static std::unique_ptr<QFileDialog> dialogoAbrir(QWidget* padre, const QString& filtro);
    // The dialog guardarArchivo shows, in the same words, in the folder carpetaGuardado gives.
    static std::unique_ptr<QFileDialog> dialogoGuardar(QWidget* padre, const QString& filtro,
                                                       const QString& sufijo,
                                                       const QString& sugerido = QString());
    // The folder the last file was saved in (kept in the program's settings), while it exists;
    // empty before the first or after it is gone.
    static QString carpetaGuardado();
};

}  // namespace piramide
