// The temporary files a safe writing holds, removed when a signal ends the program: a fixed table
// of names that a signal handler can walk without taking a lock or memory. The library installs no
// handler by itself; a front end that wants its temporary files removed calls
// limpiarTemporalesAlTerminar() once, at its start.
#pragma once

#include <csignal>
#include <string_view>

namespace piramide {

// For SIGINT, SIGTERM, SIGHUP and SIGPIPE, each while its action is the default one (a signal the
// program was started ignoring stays ignored): removes the registered temporary files, then ends
// the program by the same signal with its default action, so the exit status is the signal's.
void limpiarTemporalesAlTerminar();

// While it lives, those signals wait: a temporary file is never created or renamed without being
// registered, nor left registered once renamed.
class TSenalesEnEspera {
  public:
    TSenalesEnEspera();
    ~TSenalesEnEspera();
    TSenalesEnEspera(const TSenalesEnEspera&) = delete;
    TSenalesEnEspera& operator=(const TSenalesEnEspera&) = delete;

  private:
    sigset_t anteriores_;
};

// A temporary file's name in the table: its place, or -1 when the table is full or the name too
// long (the file is then removed on every path but a signal).
int registrarTemporal(std::string_view ruta);
// The file took its name or was removed: its place is free. -1 does nothing.
void olvidarTemporal(int lugar);

}  // namespace piramide
