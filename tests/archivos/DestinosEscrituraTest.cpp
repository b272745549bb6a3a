// Where a safe writing puts its text: through links to their target, in its own folder; into a
// device or a FIFO in place; never over a block device or a socket; keeping the permissions of
// the file it replaces; with a temporary name that fits the folder; and no temporary file left
// when a signal ends the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "../Carpeta.h"
#include "archivos/EscrituraSegura.h"
#include "archivos/NombreArchivo.h"
#include "archivos/Temporales.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;
using prueba::leerTodo;

std::string mensaje(const fs::path& ruta, const std::string& causa) {
    return "No se pudo guardar " + NombreArchivo(ruta.string()) + ": " + causa;
}

mode_t permisos(const fs::path& ruta) {
    struct stat datos {};
    EXPECT_EQ(stat(ruta.c_str(), &datos), 0) << ruta;
    return datos.st_mode & 07777;
}

size_t archivosEn(const fs::path& carpeta) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()));
}

class Destinos : public Carpeta {
  protected:
    void SetUp() override {
        Carpeta::SetUp();
        fs::create_directory(carpeta_ / "real");
        destino_ = carpeta_ / "real" / "destino.json";
        std::ofstream(destino_) << "anterior\n";
        chmod(destino_.c_str(), 0600);
        mascara_ = umask(022);
    }
    void TearDown() override {
        umask(mascara_);
        Carpeta::TearDown();
    }
    fs::path destino_;
    mode_t mascara_ = 0;
};

// The link stays a link; its target, in its own folder, takes the text and keeps its mode.
TEST_F(Destinos, UnEnlaceSeSigueHastaSuDestino) {
    fs::create_symlink("real/destino.json", carpeta_ / "enlace");
    fs::create_symlink("enlace", carpeta_ / "enlace-del-enlace");
    for (const char* nombre : {"enlace", "enlace-del-enlace"}) {
        const fs::path enlace = carpeta_ / nombre;
        ASSERT_EQ(escribirArchivoSeguro(enlace.string(), std::string_view(nombre)), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(enlace)) << nombre;
        EXPECT_EQ(leerTodo(destino_), nombre);
        EXPECT_EQ(permisos(destino_), 0600u) << nombre;
        EXPECT_EQ(archivosEn(carpeta_ / "real"), 1u) << nombre;
    }
    EXPECT_EQ(fs::read_symlink(carpeta_ / "enlace"), "real/destino.json");
}

TEST_F(Destinos, UnEnlaceColganteCreaSuDestino) {
    fs::create_symlink(carpeta_ / "real" / "nuevo.csv", carpeta_ / "colgante");
    ASSERT_EQ(escribirArchivoSeguro((carpeta_ / "colgante").string(), std::string_view("nuevo")),
              std::nullopt);
    EXPECT_TRUE(fs::is_symlink(carpeta_ / "colgante"));
    EXPECT_EQ(leerTodo(carpeta_ / "real" / "nuevo.csv"), "nuevo");
    EXPECT_EQ(permisos(carpeta_ / "real" / "nuevo.csv"), 0644u);
    EXPECT_EQ(archivosEn(carpeta_ / "real"), 2u);
}

TEST_F(Destinos, UnArchivoReemplazadoConservaSusPermisos) {
    for (const mode_t modo : {0600u, 0640u, 0755u}) {
        chmod(destino_.c_str(), modo);
        ASSERT_EQ(escribirArchivoSeguro(destino_.string(), std::string_view("otro")), std::nullopt);
        EXPECT_EQ(permisos(destino_), modo);
    }
}

TEST_F(Destinos, UnBucleDeEnlacesSeRechaza) {
    fs::create_symlink("b", carpeta_ / "a");
    fs::create_symlink("a", carpeta_ / "b");
    EXPECT_EQ(escribirArchivoSeguro((carpeta_ / "a").string(), std::string_view("x")),
              mensaje(carpeta_ / "a", "demasiados enlaces simbólicos"));
    EXPECT_EQ(archivos(), 3);
}

// /dev/stdout leads to a descriptor's link: the file behind it goes on after what was written.
TEST_F(Destinos, ElEnlaceDeUnDescriptorSeEscribeEnSitio) {
    const fs::path salida = carpeta_ / "salida.txt";
    const int descriptor = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(write(descriptor, "antes\n", 6), 6);
    const std::string enlace = "/proc/self/fd/" + std::to_string(descriptor);
    EXPECT_EQ(escribirArchivoSeguro(enlace, std::string_view("después\n")), std::nullopt);
    close(descriptor);
    EXPECT_EQ(leerTodo(salida), "antes\ndespués\n");
    EXPECT_EQ(archivos(), 2);  // real/ and salida.txt
}

class Dispositivos : public Carpeta {
  protected:
    // A character device like the system's, made here; the test is skipped where that is denied.
    static bool crear(const fs::path& ruta, mode_t tipo, dev_t numero) {
        return mknod(ruta.c_str(), tipo | 0666, numero) == 0;
    }
};

TEST_F(Dispositivos, SeEscribenEnSitioYSusErroresSeInforman) {
    const fs::path nulo = carpeta_ / "nulo";
    const fs::path lleno = carpeta_ / "lleno";
    if (!crear(nulo, S_IFCHR, makedev(1, 3)) || !crear(lleno, S_IFCHR, makedev(1, 7))) {
        GTEST_SKIP() << "sin permiso para crear dispositivos";
    }
    EXPECT_EQ(escribirArchivoSeguro(nulo.string(), std::string_view("algo")), std::nullopt);
    EXPECT_EQ(escribirArchivoSeguro(lleno.string(), std::string_view("algo")),
              mensaje(lleno, "no queda espacio en el dispositivo"));
    for (const fs::path& d : {nulo, lleno}) EXPECT_TRUE(fs::is_character_file(d)) << d;
    EXPECT_EQ(archivos(), 2);
}

TEST_F(Dispositivos, UnaTuberiaConNombreRecibeElTexto) {
    const fs::path tuberia = carpeta_ / "tuberia";
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
    std::string texto;
    for (int i = 0; i < 20000; ++i) texto += "línea " + std::to_string(i) + "\n";
    std::string leido;
    std::thread lector([&] { leido = leerTodo(tuberia); });
    const auto error = escribirArchivoSeguro(tuberia.string(), [&](std::ostream& salida) {
        for (size_t i = 0; i < texto.size(); i += 1000) salida << texto.substr(i, 1000);
    });
    lector.join();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(leido, texto);
    EXPECT_TRUE(fs::is_fifo(tuberia));
    EXPECT_EQ(archivos(), 1);
}

TEST_F(Dispositivos, UnDispositivoDeBloquesOUnSocketSeRechazan) {
    const fs::path bloques = carpeta_ / "bloques";
    if (!crear(bloques, S_IFBLK, makedev(240, 0))) GTEST_SKIP() << "sin permiso";
    EXPECT_EQ(escribirArchivoSeguro(bloques.string(), std::string_view("x")),
              mensaje(bloques, "es un dispositivo de bloques"));
    const fs::path conector = carpeta_ / "socket";
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, conector.c_str(), sizeof direccion.sun_path - 1);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
    EXPECT_EQ(escribirArchivoSeguro(conector.string(), std::string_view("x")),
              mensaje(conector, "es un socket"));
    close(s);
    EXPECT_TRUE(fs::is_block_file(bloques));
    EXPECT_TRUE(fs::is_socket(conector));
    EXPECT_EQ(archivos(), 2);
}

// The temporary name is the file's with 8 bytes more: it is cut to fit, never the file's.
TEST_F(Destinos, UnNombreLargoCabeEnLaCarpeta) {
    const std::string enie = "\xC3\xB1";
    std::string multibyte;
    for (int i = 0; i < 125; ++i) multibyte += enie;  // 250 bytes
    for (const std::string& nombre :
         {std::string(251, 'a') + ".txt", std::string(248, 'b'), multibyte}) {
        const fs::path ruta = carpeta_ / nombre;
        ASSERT_EQ(escribirArchivoSeguro(ruta.string(), std::string_view("uno")), std::nullopt)
            << nombre.size();
        ASSERT_EQ(escribirArchivoSeguro(ruta.string(), std::string_view("dos")), std::nullopt);
        EXPECT_EQ(leerTodo(ruta), "dos");
        fs::remove(ruta);
    }
    const fs::path largo = carpeta_ / std::string(256, 'c');
    EXPECT_EQ(escribirArchivoSeguro(largo.string(), std::string_view("x")),
              mensaje(largo, "el nombre es demasiado largo"));
    EXPECT_EQ(archivos(), 1);
}

// In a child process: a writing under way when a signal comes leaves the previous file alone and
// no temporary one; the child ends by that signal. One the program was started ignoring stays so.
class Senales : public Carpeta, public testing::WithParamInterface<int> {};

TEST_P(Senales, NoDejanElArchivoTemporal) {
    const int senal = GetParam();
    const fs::path ruta = carpeta_ / "x.txt";
    std::ofstream(ruta) << "anterior\n";
    for (const bool ignorada : {false, true}) {
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            signal(senal, ignorada ? SIG_IGN : SIG_DFL);
            limpiarTemporalesAlTerminar();
            {
                TEscrituraSegura escritura(ruta.string());
                escritura.escribir("a medias");
                raise(senal);
            }
            _exit(7);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        if (ignorada) {
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 7) << estado;
        } else {
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << estado;
        }
        EXPECT_EQ(leerTodo(ruta), "anterior\n");
        EXPECT_EQ(archivos(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Senales, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace piramide
