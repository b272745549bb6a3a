// piramide-cli over traces of other simulators: a real lackey trace and its din and address-file
// conversions give the same summary, --formato, and --exportar-pedidos written and replayed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Corridas.h"
#include "pedidos/EntradaDescomprimida.h"

namespace piramide {
namespace {

using prueba::correr;
using prueba::Corrida;
using testing::HasSubstr;

// The tests' files, in a folder of their own named after the running test.
class Trazas : public testing::Test {
  protected:
    // The folder is named after the test alone, so tests with different names never share files.
    // It is made before the body runs, and TearDown deletes it with everything in it.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("piramide-trazas-cli-" + std::string(info->name()));
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    // Only joins the names and creates nothing, so it also serves for an export's destination that
    // must not exist yet.
    std::string ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    std::string escribir(const std::string& nombre, const std::string& texto) const {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to a run.
        std::ofstream(ruta(nombre), std::ios::binary) << texto;
        return ruta(nombre);
    }
    static std::string leer(const std::string& ruta) {
        std::ifstream archivo(ruta, std::ios::binary);
        std::ostringstream texto;
        texto << archivo.rdbuf();
        return texto.str();
    }

    std::filesystem::path carpeta_;
};

const std::string kLackey = std::string(PIRAMIDE_TRAZAS) + "/matriz-ijk.lackey.xz";

std::string descomprimido(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    // Reads from archivo while texto reads from it: the three are declared in this order so that
    // each is destroyed before the one it depends on.
    TEntradaDescomprimida entrada(archivo);
    std::istream texto(&entrada);
    std::ostringstream todo;
    todo << texto.rdbuf();
    return todo.str();
}

// The lackey trace written by hand as din and as an address file, word size 2 and the start-up
// range of 33554432 words.
struct Conversiones {
    std::string din;
    std::string direcciones;
};
// Turns each access into one din line and one address line, or two of each for a modify, so both
// texts hold the same requests in the same order.
Conversiones convertir(const std::string& lackey) {
    Conversiones c;
    std::istringstream lineas(lackey);
    for (std::string l; std::getline(lineas, l);) {
        // Keeps instruction lines ("I  04000010,3") and data lines (" L 04000010,4"), and drops
        // the rest, such as the tool's own messages. The length check comes first so that the
        // fixed positions read below exist.
        if (l.size() < 4 || !(l.starts_with("I  ") || l[0] == ' ')) continue;
        const char letra = l[0] == 'I' ? 'I' : l[1];
        // The address runs from the fourth character to the comma. The size after the comma is
        // dropped: an access is one request whatever its width.
        const std::string hex = l.substr(3, l.find(',') - 3);
        const uint64_t byte = std::stoull(hex, nullptr, 16);
        // Byte address to word, then wrapped into the range: 0x4000011 is 67108881, halved is
        // 33554440, and the remainder is 8. The din text keeps the whole byte address, so the
        // summaries match only if the command does this same reduction.
        const std::string palabra = std::to_string(byte / 2 % 33554432);
        const auto agregar = [&](char etiqueta, char tipo) {
            c.din += std::string(1, etiqueta) + " 0x" + hex + "\n";
            c.direcciones += std::string(1, tipo) + " " + palabra + "\n";
        };
        if (letra == 'I') agregar('2', '1');
        // A modify passes this test and the next one, so it gives a read followed by a write to
        // the same address; swapping the two lines would change the order of the requests.
        if (letra == 'L' || letra == 'M') agregar('0', '2');
        if (letra == 'S' || letra == 'M') agregar('1', '3');
    }
    return c;
}

TEST_F(Trazas, UnaTrazaDeLackeyYSusConversionesDanElMismoResumen) {
    const Corrida lackey = correr({"--pedidos", kLackey});
    ASSERT_EQ(lackey.estado, 0) << lackey.errores;
    EXPECT_EQ(lackey.errores, "Se omitieron 25 líneas del archivo de pedidos que no son pedidos\n");
    EXPECT_THAT(lackey.salida, HasSubstr("Pedidos procesados: 193514\n"));
    const Conversiones c = convertir(descomprimido(kLackey));
    const Corrida din = correr({"--pedidos", escribir("t.din", c.din)});
    const Corrida direcciones = correr({"--pedidos", escribir("t.txt", c.direcciones)});
    EXPECT_EQ(din.estado, 0) << din.errores;
    EXPECT_EQ(din.salida, lackey.salida);
    EXPECT_EQ(direcciones.salida, lackey.salida);
    // And through the standard input.
    const Corrida entrada = correr({"--pedidos", "-"}, c.din);
    // Here there is no file name to go by, and no --formato, so the format has to come from the
    // text itself.
    EXPECT_EQ(entrada.salida, lackey.salida);
}

TEST_F(Trazas, ElFormatoDadoOReconocido) {
    // These lines are valid in both formats, so only the address obtained tells which one was
    // used: 400 in decimal, or byte 0x400 = 1024, which is word 512.
    const std::string decimal = escribir("decimal", "2 400\n2 402\n");
    const std::vector<std::string> jsonl = {"--salida", "jsonl", "--pedidos", decimal};
    const auto direccionDelPrimero = [](const Corrida& c) {
        for (const auto& o : c.objetos()) {
            if (o.contains("direccion")) return o["direccion"].get<int>();
        }
        // No object with an address gives -1, which equals neither expected value, so the
        // comparison fails instead of throwing.
        return -1;
    };
    Corrida c = correr(jsonl);
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(direccionDelPrimero(c), 400);
    std::vector<std::string> comoDin = jsonl;
    comoDin.insert(comoDin.end(), {"--formato", "din"});
    c = correr(comoDin);
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(direccionDelPrimero(c), 0x400 / 2);

    const Corrida mala = correr({"--pedidos", escribir("mala.din", "2 4a0\n0 4b0\n\n1 zz\n")});
    EXPECT_EQ(mala.estado, 2);
    EXPECT_EQ(mala.salida, "");
    EXPECT_EQ(mala.errores, "Línea 4 no válida: \"1 zz\" (la dirección debe ser hexadecimal)\n");
}

TEST(TrazasOpciones, RechazosDeLasOpciones) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"--pedidos", "-", "--formato", "dinero"},
         "Formato desconocido: \"dinero\" (use direcciones, din o lackey)\n"},
        {{"--formato", "din"}, "--formato solo se usa con --pedidos\n"},
        {{"--formato-exportar", "din"}, "--formato-exportar solo se usa con --exportar-pedidos\n"},
        {{"--exportar-pedidos", "x", "--formato-exportar", "lackey"},
         "Formato de exportación desconocido: \"lackey\" (use direcciones o din)\n"},
        {{"--exportar-pedidos", ""}, "--exportar-pedidos espera el nombre de un archivo\n"},
    };
    for (const auto& [argumentos, errores] : casos) {
        const Corrida c = correr(argumentos);
        EXPECT_EQ(c.estado, 2) << argumentos[0];
        EXPECT_EQ(c.errores, errores) << argumentos[0];
    }
}

TEST_F(Trazas, UnaSecuenciaGeneradaSeExportaYSeRepite) {
    for (const std::string nombre : {"g.din", "g.txt", "g.sin-extension"}) {
        const std::string destino = ruta(nombre);
        const Corrida original =
            correr({"--generar", "3000", "--semilla", "5", "--exportar-pedidos", destino});
        ASSERT_EQ(original.estado, 0) << original.errores;
        const Corrida repetida = correr({"--pedidos", destino});
        ASSERT_EQ(repetida.estado, 0) << repetida.errores;
        EXPECT_EQ(repetida.salida, original.salida) << nombre;
        const std::string texto = leer(destino);
        // One line for each request, with no header, whichever format the name led to.
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 3000) << nombre;
    }
    // The format given wins over the name.
    const std::string destino = ruta("g.txt");
    ASSERT_EQ(correr({"--generar", "3", "--exportar-pedidos", destino, "--formato-exportar", "din"})
                  .estado,
              0);
    std::istringstream lineas(leer(destino));
    for (std::string l; std::getline(lineas, l);)
        EXPECT_THAT(l, testing::MatchesRegex("[012] [0-9a-f]+"));
}

TEST_F(Trazas, UnaCorridaRechazadaNoTocaLaExportacionAnterior) {
    const std::string destino = escribir("anterior.txt", "1 1\n");
    const Corrida mala =
        correr({"--pedidos", escribir("p.txt", "1 1\nx\n"), "--exportar-pedidos", destino});
    EXPECT_EQ(mala.estado, 2);
    // The first request was good, yet the earlier contents remain: a run that ends in a bad line
    // leaves the destination as it was.
    EXPECT_EQ(leer(destino), "1 1\n");
    const Corrida carpeta = correr({"--generar", "2", "--exportar-pedidos", carpeta_.string()});
    EXPECT_EQ(carpeta.estado, 2);
    EXPECT_THAT(carpeta.errores, HasSubstr("No se pudo guardar el archivo \"" + carpeta_.string() +
                                           "\": es una carpeta"));
    // Only the processed requests are written: a refused one is not part of the run.
    const Corrida rechazo = correr(
        {"--pedidos", escribir("r.txt", "1 5\n1 999999999\n2 6\n"), "--exportar-pedidos", destino});
    // An address out of range refuses that request alone and the run still ends with 0, unlike the
    // unreadable line above, which ends it with 2.
    EXPECT_EQ(rechazo.estado, 0) << rechazo.errores;
    EXPECT_EQ(leer(destino), "1 5\n2 6\n");
}

}  // namespace
}  // namespace piramide
