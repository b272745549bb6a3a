// Writing a whole file so that a failure never destroys the one that was there: the text goes to
// a new file in the same folder, is flushed to the disk, and only then takes the old one's name.
// A symbolic link is followed: its target is the file replaced, in the target's own folder, and the
// link stays. A file replaced keeps its permission bits (and its owner, where the system lets).
// What is no regular file (a character device, a FIFO, a descriptor's link of /proc) is written in
// place, with no new file and no rename; a block device or a socket is refused. The temporary
// file is removed on every path out, and on a signal once limpiarTemporalesAlTerminar() was called.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// The same a piece at a time, for a file too large to be held: nothing takes the file's name
// until terminar() has written and flushed it all; a writing dropped before that leaves the old
// file as it was and removes the new one.
class TEscrituraSegura {
  public:
    explicit TEscrituraSegura(const std::string& ruta);
    ~TEscrituraSegura();
    TEscrituraSegura(const TEscrituraSegura&) = delete;
    TEscrituraSegura& operator=(const TEscrituraSegura&) = delete;

    // false once a write failed (terminar() then says why); nothing is written after.
    bool escribir(std::string_view contenido);
    // Nothing when the file took its name; otherwise the message naming it and the cause.
    std::optional<std::string> terminar();
    // The writer gave up (its stream failed by itself): terminar() keeps the old file.
    void abandonar();

  private:
    struct TDestino;

    static TDestino seguirEnlaces(const std::string& ruta);
    void fallar(int error);
    void abrirEnSitio(const TDestino& destino);
    void crearTemporal(const TDestino& destino);

    std::string ruta_;     // as given, for the messages
    std::string destino_;  // the file that takes the new text: ruta_ with its links followed
    std::optional<std::string> error_;
    std::vector<char> temporal_;  // the new file's name, while it exists
    int lugar_ = -1;              // its place among the temporary files a signal removes
    int descriptor_ = -1;
    int errno_ = 0;  // the cause of the first failure
    bool abandonada_ = false;
    bool enSitio_ = false;  // no regular file: written where it is, without a rename
};

// Nothing when the file was written; otherwise a Spanish message naming it and the cause. The
// new file gets the permissions a file created by the program would (the user's umask).
std::optional<std::string> escribirArchivoSeguro(const std::string& ruta,
                                                 std::string_view contenido);

// The same for a text that escribir produces on the stream it is given, piece by piece, so that
// an export of gigabytes is never held whole. A write the system refuses (a full disk) fails the
// stream: escribir may stop when it sees that, and the message gives the system's cause. An
// exception from escribir removes the new file and goes on.
std::optional<std::string> escribirArchivoSeguro(
    const std::string& ruta, const std::function<void(std::ostream&)>& escribir);

}  // namespace piramide
