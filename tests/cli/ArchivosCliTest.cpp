// The command's files as a process sees them: outputs through links, into devices and FIFOs,
// with long names, and cut short by a signal; inputs that change while read, that loop, that are
// damaged compressed data or gigabytes of zeros; and traces whose format their first lines leave
// open.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../Carpeta.h"
#include "../pedidos/Comprimir.h"
#include "Proceso.h"

extern char** environ;

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;
using prueba::ejecutar;
using prueba::leerTodo;
using testing::HasSubstr;

class ArchivosCli : public Carpeta {
  protected:
    // The command's standard error and status, "estado=N", for arguments of fixed text.
    static std::string correr(const std::string& argumentos, const std::string& antes = "") {
        return prueba::correrOrden(antes + "{ timeout 60 '" + std::string(PIRAMIDE_CLI) + "' " +
                                   argumentos + " >/dev/null; echo \"estado=$?\"; } 2>&1")
            .salida;
    }
    std::string ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    // The names in a folder that start with a dot: temporary files left behind.
    static std::vector<std::string> ocultos(const fs::path& carpeta) {
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(carpeta)) {
            const std::string nombre = e.path().filename().string();
            if (nombre.starts_with(".")) nombres.push_back(nombre);
        }
        return nombres;
    }
};

TEST_F(ArchivosCli, CadaSalidaSigueSusEnlaces) {
    fs::create_directory(carpeta_ / "real");
    std::ofstream(carpeta_ / "real" / "conf.json") << "anterior\n";
    chmod((carpeta_ / "real" / "conf.json").c_str(), 0600);
    fs::create_symlink("real/conf.json", carpeta_ / "conf");
    fs::create_symlink("real/estadisticas.csv", carpeta_ / "estadisticas");
    fs::create_symlink(carpeta_ / "real" / "pedidos.din", carpeta_ / "pedidos");
    EXPECT_EQ(correr("--generar 3 --guardar-config " + ruta("conf") + " --estadisticas-csv " +
                     ruta("estadisticas") + " --exportar-pedidos " + ruta("pedidos") +
                     " --formato-exportar din"),
              "estado=0\n");
    for (const char* enlace : {"conf", "estadisticas", "pedidos"}) {
        EXPECT_TRUE(fs::is_symlink(carpeta_ / enlace)) << enlace;
    }
    EXPECT_EQ(leerTodo(carpeta_ / "real" / "conf.json").substr(0, 1), "{");
    EXPECT_EQ(fs::status(carpeta_ / "real" / "conf.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(leerTodo(carpeta_ / "real" / "estadisticas.csv").substr(0, 6), "nivel,");
    const std::string pedidos = leerTodo(carpeta_ / "real" / "pedidos.din");
    EXPECT_EQ(std::count(pedidos.begin(), pedidos.end(), '\n'), 3) << pedidos;
    EXPECT_EQ(ocultos(carpeta_ / "real"), std::vector<std::string>{});
}

// Devices like the system's made here (never the system's own): written in place, and a full
// one's failure reported.
TEST_F(ArchivosCli, UnDispositivoSeEscribeEnSitio) {
    if (mknod(ruta("nulo").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(ruta("lleno").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "sin permiso para crear dispositivos";
    }
    EXPECT_EQ(correr("--generar 3 --guardar-config " + ruta("nulo") + " --estadisticas-csv " +
                     ruta("nulo") + " --exportar-pedidos " + ruta("nulo")),
              "estado=0\n");
    EXPECT_EQ(correr("--generar 3 --guardar-config " + ruta("lleno")),
              "No se pudo guardar el archivo \"" + ruta("lleno") +
                  "\": no queda espacio en el dispositivo\nestado=2\n");
    EXPECT_TRUE(fs::is_character_file(carpeta_ / "nulo"));
    EXPECT_TRUE(fs::is_character_file(carpeta_ / "lleno"));
    EXPECT_EQ(ocultos(carpeta_), std::vector<std::string>{});
}

TEST_F(ArchivosCli, UnaTuberiaConNombreRecibeLaExportacion) {
    ASSERT_EQ(mkfifo(ruta("tuberia").c_str(), 0600), 0);
    // The reader is waited for before the shell ends.
    EXPECT_EQ(prueba::correrOrden("timeout 60 cat '" + ruta("tuberia") + "' > '" + ruta("leido") +
                                  "' & { timeout 60 '" + std::string(PIRAMIDE_CLI) +
                                  "' --generar 5 --exportar-pedidos '" + ruta("tuberia") +
                                  "' >/dev/null; echo \"estado=$?\"; } 2>&1; wait")
                  .salida,
              "estado=0\n");
    const std::string leido = leerTodo(ruta("leido"));
    EXPECT_EQ(std::count(leido.begin(), leido.end(), '\n'), 5) << leido;
    EXPECT_TRUE(fs::is_fifo(carpeta_ / "tuberia"));
}

// A name of 248 to 255 bytes is valid: its temporary file must fit the folder's limit too.
TEST_F(ArchivosCli, UnNombreLargoSeEscribe) {
    for (const size_t largo : {248u, 255u}) {
        const std::string configuracion = ruta(std::string(largo - 5, 'c') + ".json");
        const std::string pedidos = ruta(std::string(largo - 4, 'p') + ".din");
        EXPECT_EQ(correr("--generar 1 --guardar-config " + configuracion + " --exportar-pedidos " +
                         pedidos),
                  "estado=0\n")
            << largo;
        EXPECT_TRUE(fs::is_regular_file(configuracion)) << largo;
        EXPECT_TRUE(fs::is_regular_file(pedidos)) << largo;
    }
    EXPECT_EQ(ocultos(carpeta_), std::vector<std::string>{});
}

TEST_F(ArchivosCli, LaCausaPrecisaDeUnaEntradaQueNoSeLee) {
    fs::create_symlink("b", carpeta_ / "a");
    fs::create_symlink("a", carpeta_ / "b");
    EXPECT_EQ(correr("--pedidos " + ruta("a")),
              "No se puede abrir el archivo \"" + ruta("a") +
                  "\": demasiados enlaces simbólicos\nestado=2\n");
    std::string texto;
    for (int i = 0; i < 1000; ++i) texto += "3 " + std::to_string(i) + "\n";
    std::string gz = prueba::gzip(texto);
    gz.back() ^= 0x01;  // the member's length, last in its trailer
    std::ofstream(ruta("largo.gz"), std::ios::binary) << gz;
    EXPECT_EQ(correr("--pedidos " + ruta("largo.gz")),
              "No se pudo leer el archivo \"" + ruta("largo.gz") +
                  "\": los datos comprimidos con gzip están dañados (la longitud no "
                  "coincide)\nestado=2\n");
}

// 40 GB of zeros in 10 MB of xz: the first line is refused at once, as a plain file's would be.
TEST_F(ArchivosCli, GigabytesDeCerosComprimidosSeRechazanEnSeguida) {
    const std::string ceros = prueba::xz(std::string(size_t{1} << 23, '\0'));
    {
        std::ofstream archivo(ruta("ceros.xz"), std::ios::binary);
        for (int i = 0; i < 5000; ++i) archivo << ceros;
    }
    const std::string linea = "Línea 1 no válida: \"" + std::string(40, '?') +
                              "...\" (el primer carácter debe ser la cifra del tipo de pedido)\n";
    EXPECT_EQ(correr("--pedidos " + ruta("ceros.xz")), linea + "estado=2\n");
    EXPECT_EQ(correr("--salida jsonl --pedidos " + ruta("ceros.xz")), linea + "estado=2\n");
}

// The command started apart, its standard error into a file and, when given, its standard output
// into a pipe; the signals the tests send have their default action in it.
pid_t lanzar(const std::vector<std::string>& argumentos, const std::string& errores,
             int* salida = nullptr) {
    std::vector<char*> argv;
    std::string programa = PIRAMIDE_CLI;
    argv.push_back(programa.data());
    std::vector<std::string> copia = argumentos;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    int tubo[2] = {-1, -1};
    if (salida != nullptr) {
        EXPECT_EQ(pipe(tubo), 0);
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&acciones, tubo[0]);
        posix_spawn_file_actions_addclose(&acciones, tubo[1]);
    } else {
        posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, errores.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGINT);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGPIPE);
    posix_spawnattr_setsigdefault(&atributos, &senales);
    sigemptyset(&senales);
    posix_spawnattr_setsigmask(&atributos, &senales);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t hijo = -1;
    EXPECT_EQ(posix_spawn(&hijo, programa.c_str(), &acciones, &atributos, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    if (salida != nullptr) {
        close(tubo[1]);
        *salida = tubo[0];
    }
    return hijo;
}

class SenalesCli : public ArchivosCli, public testing::WithParamInterface<int> {};

// Ctrl+C or a kill in the middle of an export of 2·10⁹ requests: the previous file stays, the
// temporary one goes, and the command ends by the signal.
TEST_P(SenalesCli, NoDejanLaExportacionAMedias) {
    const int senal = GetParam();
    std::ofstream(ruta("x.txt")) << "anterior\n";
    const pid_t hijo =
        lanzar({"--generar", "2000000000", "--exportar-pedidos", ruta("x.txt")}, ruta("errores"));
    ASSERT_GT(hijo, 0);
    for (int i = 0; i < 2000 && ocultos(carpeta_).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ocultos(carpeta_).size(), 1u);
    kill(hijo, senal);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << estado;
    EXPECT_EQ(ocultos(carpeta_), std::vector<std::string>{});
    EXPECT_EQ(leerTodo(ruta("x.txt")), "anterior\n");
}

INSTANTIATE_TEST_SUITE_P(Casos, SenalesCli, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// The file is cut while a jsonl run reads it (after its check, its output held by a full pipe):
// the run does not pass off the rest as the file's end.
TEST_F(ArchivosCli, UnaTrazaCortadaMientrasSeLeeEsUnError) {
    std::string texto;
    for (int i = 0; i < 1000000; ++i) {
        texto += std::to_string(1 + i % 3) + " " + std::to_string(i % 65536) + "\n";
    }
    std::ofstream(ruta("t.txt"), std::ios::binary) << texto;
    int salida = -1;
    const pid_t hijo =
        lanzar({"--salida", "jsonl", "--pedidos", ruta("t.txt")}, ruta("errores"), &salida);
    ASSERT_GT(hijo, 0);
    char bloque[65536];
    ASSERT_GT(read(salida, bloque, sizeof bloque), 0);  // the run is past its check
    ASSERT_EQ(truncate(ruta("t.txt").c_str(), 1000), 0);
    while (read(salida, bloque, sizeof bloque) > 0) {
    }
    close(salida);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 2) << estado;
    EXPECT_EQ(leerTodo(ruta("errores")),
              "No se pudo leer el archivo \"" + ruta("t.txt") + "\": terminó antes de los " +
                  std::to_string(texto.size()) + " bytes que tenía al abrirlo\n");
}

// Decimal-looking hexadecimal first, then a line only din accepts: din, with no --formato.
TEST_F(ArchivosCli, UnaTrazaDinQueEmpiezaComoDecimal) {
    std::ofstream(ruta("m.din")) << "2 10\n2 12\n2 1a\n";
    const prueba::Resultado r = ejecutar("--pedidos " + ruta("m.din"), "", true);
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_THAT(r.salida, HasSubstr("Pedidos procesados: 3\n"));
}

// Lines both formats accept and a name that does not settle it: a note, once, even in a run that
// reads the file twice (checked whole, then processed); none when the format is given.
TEST_F(ArchivosCli, ElFormatoSupuestoSeAvisaUnaVez) {
    std::ofstream(ruta("m.traza")) << "2 10\n0 12\n1 14\n";
    const std::string aviso = "El archivo \"" + ruta("m.traza") +
                              "\" se lee como archivo de direcciones; sus primeras líneas también "
                              "son válidas en el formato din, que se elige con --formato din\n";
    EXPECT_EQ(correr("--salida jsonl --pedidos " + ruta("m.traza")), aviso + "estado=0\n");
    EXPECT_EQ(correr("--pedidos - < " + ruta("m.traza")),
              "La entrada estándar se lee como archivo de direcciones; sus primeras líneas "
              "también son válidas en el formato din, que se elige con --formato din\nestado=0\n");
    EXPECT_EQ(correr("--formato direcciones --pedidos " + ruta("m.traza")), "estado=0\n");
    EXPECT_EQ(correr("--pedidos " + ruta("m.traza") + " --barrido EL2Tamanio=256,512"),
              aviso + "estado=0\n");
}

}  // namespace
}  // namespace piramide
