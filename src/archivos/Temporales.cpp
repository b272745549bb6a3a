#include "archivos/Temporales.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace piramide {

namespace {

constexpr std::array kSenales = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// A place is free, taken (being filled, emptied or removed) or holding a name.
enum Estado : int { kLibre, kTomado, kConNombre };

struct TLugar {
    std::atomic<int> estado{kLibre};
    char ruta[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

// Writings at the same time: the command holds at most a few, the window one per save.
std::array<TLugar, 32> lugares;

void alTerminar(int senal) {
    const int errorAntes = errno;
    for (TLugar& lugar : lugares) {
        int conNombre = kConNombre;
        // Left taken: the program is ending, nothing may reuse the place meanwhile.
        if (lugar.estado.compare_exchange_strong(conNombre, kTomado)) unlink(lugar.ruta);
    }
    struct sigaction porOmision {};
    porOmision.sa_handler = SIG_DFL;
    sigemptyset(&porOmision.sa_mask);
    sigaction(senal, &porOmision, nullptr);
    errno = errorAntes;
    // Pending while this handler runs; delivered, now with its default action, when it returns.
    raise(senal);
}

sigset_t senalesDeFin() {
    sigset_t conjunto;
    sigemptyset(&conjunto);
    for (const int senal : kSenales) sigaddset(&conjunto, senal);
    return conjunto;
}

}  // namespace

void limpiarTemporalesAlTerminar() {
    for (const int senal : kSenales) {
        struct sigaction actual {};
        if (sigaction(senal, nullptr, &actual) != 0 || actual.sa_handler != SIG_DFL ||
            (actual.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        struct sigaction limpieza {};
        limpieza.sa_handler = alTerminar;
        // The others wait while the files are removed.
        limpieza.sa_mask = senalesDeFin();
        limpieza.sa_flags = SA_RESTART;
        sigaction(senal, &limpieza, nullptr);
    }
}

TSenalesEnEspera::TSenalesEnEspera() {
    const sigset_t conjunto = senalesDeFin();
    pthread_sigmask(SIG_BLOCK, &conjunto, &anteriores_);
}

TSenalesEnEspera::~TSenalesEnEspera() { pthread_sigmask(SIG_SETMASK, &anteriores_, nullptr); }

int registrarTemporal(std::string_view ruta) {
    if (ruta.size() >= PATH_MAX) return -1;
    for (size_t i = 0; i < lugares.size(); ++i) {
        TLugar& lugar = lugares[i];
        int libre = kLibre;
        if (!lugar.estado.compare_exchange_strong(libre, kTomado)) continue;
        std::memcpy(lugar.ruta, ruta.data(), ruta.size());
        lugar.ruta[ruta.size()] = '\0';
        lugar.estado.store(kConNombre);
        return static_cast<int>(i);
    }
    return -1;
}

void olvidarTemporal(int lugar) {
    if (lugar < 0 || static_cast<size_t>(lugar) >= lugares.size()) return;
    int conNombre = kConNombre;
    // A handler that took the place is ending the program: it stays taken.
    if (lugares[lugar].estado.compare_exchange_strong(conNombre, kTomado)) {
        lugares[lugar].estado.store(kLibre);
    }
}

}  // namespace piramide
