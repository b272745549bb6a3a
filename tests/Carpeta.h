// What the tests of saved files share: a folder of their own, a file's bytes, and a limit on the
// size of the files the process writes, which makes a write fail halfway as a full disk would.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace piramide::prueba {

namespace fs = std::filesystem;

inline std::string leerTodo(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class Carpeta : public testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name has a "/": one folder all the same, removed whole.
        std::string nombre = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '-');
        carpeta_ = fs::temp_directory_path() /
                   ("piramide-config-" + std::to_string(getpid()) + "-" + nombre);
        fs::create_directories(carpeta_);
    }
    void TearDown() override {
        fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta_);
    }
    // Files in the folder: a save leaves no temporary one beside its file.
    std::ptrdiff_t archivos() const {
        return std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator());
    }
    fs::path carpeta_;
};

// While it lives, no file the process writes may grow past bytes, even for root.
class LimiteDeArchivo {
  public:
    explicit LimiteDeArchivo(rlim_t bytes) : senal_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArchivo() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        signal(SIGXFSZ, senal_);
    }
    LimiteDeArchivo(const LimiteDeArchivo&) = delete;
    LimiteDeArchivo& operator=(const LimiteDeArchivo&) = delete;

  private:
    rlimit anterior_{};
    void (*senal_)(int);
};

}  // namespace piramide::prueba
