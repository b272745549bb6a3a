// Files of requests in any format: detection from the first lines, gzip and xz giving what the
// plain file gives, damaged compressed files, and requests written out and read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Comprimir.h"
#include "pedidos/ArchivoDirecciones.h"
#include "pedidos/EscrituraPedidos.h"
#include "pedidos/FormatoTraza.h"
#include "pedidos/Traza.h"

namespace piramide {
namespace {

using prueba::gzip;
using prueba::xz;
using testing::HasSubstr;

// One row of the detection table. `inicio` is a std::string so that it can carry zero bytes, as
// the 5000 of Binario. `nombre` becomes the last part of the test's name, so it must be unique and
// hold just letters and digits.
struct Deteccion {
    const char* nombre;
    std::string inicio;
    FormatoTraza formato;
    std::optional<FormatoTraza> otro = std::nullopt;  // also accepts every line
    // Empty means the reader has no name to go by, so an ambiguous beginning is reported through
    // `otro`.
    std::string ruta = "";
};

class DetectarFormato : public testing::TestWithParam<Deteccion> {};

// Both fields are compared, so a case states not just the format chosen but also whether a second
// one stays possible. A detection that picks the right format and reports a needless doubt fails
// too.
TEST_P(DetectarFormato, PorLasPrimerasLineas) {
    const TDeteccionFormato d = detectarFormato(GetParam().inicio, GetParam().ruta);
    EXPECT_EQ(d.formato, GetParam().formato);
    EXPECT_EQ(d.otro, GetParam().otro);
}

constexpr auto kDin = FormatoTraza::Din;
constexpr auto kDirecciones = FormatoTraza::Direcciones;

// In DinMitadDecimal the first line suits both formats and "2 4aa" leaves din alone. In
// LineaCortada "2 4a" would point to din, but it has no line end and is left out, so "3 20"
// decides for the address file. A compression suffix does not hide the extension (m.din.xz counts
// as din), and a name cannot overrule the lines: m.din with a kind 3 is still an address file. The
// mark in MarcaDeOrden is a separate literal because the digit 2 after \xBF would be taken as part
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    Casos, DetectarFormato,
    testing::Values(
        Deteccion{"Vacio", "", kDirecciones},
        Deteccion{"Direcciones", "1 10\r\n2 20\r\n3,30\r\n", kDirecciones},
        // An address file with a bad line is still one: its reader names the line.
        Deteccion{"DireccionesConUnaLineaMala", "1 1\n3 2\n2 12a\n", kDirecciones},
        Deteccion{"Basura", "hola\nmundo\n", kDirecciones},
        Deteccion{"Binario", std::string(5000, '\0'), kDirecciones},
        Deteccion{"Din", "2 4000a0\n0 7ffe10\n1 7ffe14\n2 4000a4\n", kDin},
        Deteccion{"DinConPrefijo", "2 0x400\n0 0x800\n", kDin},
        Deteccion{"DinMitadDecimal", "2 400\n2 4aa\n", kDin},
        // Decimal-looking hexadecimal first, then a line only din accepts: din, not a refusal.
        Deteccion{"DinQueUnArchivoDeDireccionesRechazariaDespues", "2 10\n2 12\n2 1a\n", kDin},
        // Both accept every line: the name settles it, or the address file is assumed.
        Deteccion{"Ambos", "2 400\n0 402\n1 10\n", kDirecciones, kDin},
        Deteccion{"AmbosDin", "2 400\n0 402\n1 10\n", kDin, std::nullopt, "a/m.din"},
        Deteccion{"AmbosDinComprimido", "2 400\n0 402\n", kDin, std::nullopt, "m.din.xz"},
        Deteccion{"AmbosTxt", "2 400\n0 402\n", kDirecciones, std::nullopt, "m.txt.gz"},
        Deteccion{"AmbosOtroNombre", "2 400\n0 402\n", kDirecciones, kDin, "m.trace"},
        // A kind 3 is a write of the address file, and din skips it: no din access.
        Deteccion{"DireccionesConEscrituras", "2 400\n3 402\n", kDirecciones},
        Deteccion{"NombreDinSinDin", "1 10\n3 20\n", kDirecciones, std::nullopt, "m.din"},
        Deteccion{"Lackey",
                  "==42== Lackey, an example Valgrind tool\n==42== Copyright\nI  04000800,3\n"
                  " L 1ffefff8,8\n",
                  FormatoTraza::Lackey},
        Deteccion{"LackeySinCabecera", "I  04000800,3\n S 1ffefff8,8\n", FormatoTraza::Lackey},
        // A cut last line is not looked at, unless it is the only one.
        Deteccion{"LineaCortada", "1 10\n3 20\n2 4a", kDirecciones},
        Deteccion{"UnaSolaLineaCortada", "2 4a", kDin},
        Deteccion{"MarcaDeOrden",
                  "\xEF\xBB\xBF"
                  "2 4a\n",
                  kDin}),
    [](const testing::TestParamInfo<Deteccion>& info) { return std::string(info.param.nombre); });

// The source is passed in lower case and the notice starts with a capital, because it opens the
// sentence. The second argument is the format assumed and the third the one offered through
// --formato.
TEST(FormatoTraza, ElAvisoDiceComoElegirElOtro) {
    EXPECT_EQ(avisoFormato("la entrada estándar", kDirecciones, kDin),
              "La entrada estándar se lee como archivo de direcciones; sus primeras líneas también "
              "son válidas en el formato din, que se elige con --formato din");
}

TEST(FormatoTraza, NombresYExtensiones) {
    for (const FormatoTraza f :
         {FormatoTraza::Direcciones, FormatoTraza::Din, FormatoTraza::Lackey}) {
        // Going from format to name and back must give the same format, so a name printed in a
        // message can be typed as an option.
        EXPECT_EQ(formatoDeNombre(nombreFormato(f)), f);
    }
    // The whole word has to match: "dinero" begins with "din" and is still no format.
    EXPECT_EQ(formatoDeNombre("dinero"), std::nullopt);
    EXPECT_EQ(formatoPorExtension("a/b.din"), FormatoTraza::Din);
    EXPECT_EQ(formatoPorExtension("b.din.xz"), FormatoTraza::Din);
    EXPECT_EQ(formatoPorExtension("b.txt"), FormatoTraza::Direcciones);
    // Without a dot "din" is the file's name and not its extension, so it gets the same answer as
    // a .txt file.
    EXPECT_EQ(formatoPorExtension("din"), FormatoTraza::Direcciones);
}

// Gives each test a folder of its own for the files it writes, made before the body and removed
// after it.
class ArchivosTraza : public testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep apart tests that run at the same time in
        // several processes, which would otherwise delete each other's files.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("piramide-traza-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
    }
    // TearDown also runs after a failed ASSERT, so a test that stops halfway leaves no folder
    // behind.
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    // Writes the bytes under the test's folder and returns the full path, which is what the
    // readers take and what their messages quote.
    std::string escribir(const std::string& nombre, const std::string& bytes) {
        const std::string ruta = (carpeta_ / nombre).string();
        // Binary mode keeps line ends and compressed bytes as given. The stream is a temporary,
        // closed at the end of this statement, so the file is complete before a reader opens it.
        std::ofstream(ruta, std::ios::binary) << bytes;
        return ruta;
    }

    std::filesystem::path carpeta_;
};

// Reduces requests to kind and address, in order, so that two readings can be compared with == and
// printed when they differ.
std::vector<std::pair<int32_t, int32_t>> pares(const std::vector<TPedido>& pedidos) {
    std::vector<std::pair<int32_t, int32_t>> r;
    for (const TPedido& p : pedidos) r.emplace_back(p.tipo, p.direccion);
    return r;
}

// Enough lines to span several blocks of the decompression.
std::string trazaDin() {
    std::string texto;
    // Kinds go round 0, 1, 2 and addresses jump by 37, written in hexadecimal: i = 4 gives "1 94",
    // since 148 is 0x94. The largest product, 199999 * 37, fits in an int.
    for (int i = 0; i < 200000; ++i) {
        std::ostringstream linea;
        linea << (i % 3) << ' ' << std::hex << (i * 37 % 100000) << '\n';
        texto += linea.str();
    }
    return texto;
}

TEST_F(ArchivosTraza, ComprimidosDanLoMismoQueElPlano) {
    const std::string texto = trazaDin();
    TOpcionesTraza opciones;
    // Byte addresses go up to 99999, which is word 24999 with words of 4 bytes and so lies beyond
    // the range of 5000. The plain file must still be read without an error.
    opciones.tamPalabra = 4;
    opciones.rango = 5000;
    std::vector<TPedido> plano;
    ASSERT_EQ(LeerArchivoTraza(escribir("t.din", texto), opciones, plano), std::nullopt);
    // One request for each line. Without this check, two equally short readings would pass the
    // comparisons below.
    ASSERT_EQ(plano.size(), 200000u);
    // Two concatenated members or streams read as one.
    const std::string mitad = texto.substr(0, texto.size() / 2 + 3);
    // Starts at the byte where the first part stopped, so the two parts joined are the text again.
    // The cut is counted in bytes and takes no account of lines.
    const std::string resto = texto.substr(mitad.size());
    // The names dos.gz and dos.xz say nothing about din, so there the format comes from the
    // decompressed lines: the third one, "2 4a", has a hexadecimal letter.
    for (const auto& [nombre, bytes] :
         {std::pair<std::string, std::string>{"t.din.gz", gzip(texto)},
          {"t.din.xz", xz(texto)},
          {"dos.gz", gzip(mitad) + gzip(resto)},
          {"dos.xz", xz(mitad) + xz(resto)}}) {
        std::vector<TPedido> leidos;
        EXPECT_EQ(LeerArchivoTraza(escribir(nombre, bytes), opciones, leidos), std::nullopt)
            << nombre;
        EXPECT_EQ(pares(leidos), pares(plano)) << nombre;
    }
}

TEST_F(ArchivosTraza, UnaLineaMalaComprimidaDaElMismoMensaje) {
    // The kind 3 of the second line rules out din, so the text is read as an address file and
    // "12a" is an error instead of a hexadecimal address.
    const std::string texto = "1 10\n3 20\n2 12a\n";
    std::vector<TPedido> plano;
    const auto esperado = LeerArchivoTraza(escribir("p.txt", texto), {}, plano);
    ASSERT_EQ(esperado,
              "Línea 3 no válida: \"2 12a\" (la dirección debe tener solo cifras decimales)");
    for (const auto& [nombre, bytes] :
         {std::pair<std::string, std::string>{"p.gz", gzip(texto)}, {"p.xz", xz(texto)}}) {
        std::vector<TPedido> leidos;
        // The message gives the line and its text but no file name, which is why it can be equal
        // for files called differently.
        EXPECT_EQ(LeerArchivoTraza(escribir(nombre, bytes), {}, leidos), esperado);
        // The requests left by a reading that failed must also be the same, not just its message.
        EXPECT_EQ(pares(leidos), pares(plano));
    }
}

// The bytes with the one desdeElFinal bytes before their end changed.
std::string conByte(std::string bytes, size_t desdeElFinal) {
    // Counts from 1, the last byte, up to the size; 0 would point past the last byte. Flipping one
    // bit guarantees that the byte changes, and the caller's string stays as it was because
    // `bytes` is a copy.
    bytes[bytes.size() - desdeElFinal] ^= 0x01;
    return bytes;
}

TEST_F(ArchivosTraza, UnComprimidoDanadoNombraElArchivo) {
    const std::string texto = trazaDin();
    std::string gz = gzip(texto);
    std::string x = xz(texto);
    // A mask other than zero changes the byte whatever its value, and the middle of the file falls
    // in the compressed data, far from the header and the trailer.
    gz[gz.size() / 2] ^= 0x55;
    x[x.size() / 2] ^= 0x55;
    // `causa` is the start of what must follow the path in the message, so a case may give just
    // the part it is sure of, as solo.xz does.
    struct Caso {
        std::string nombre;
        std::string bytes;
        std::string causa;
    };
    // The cut files need compressed data longer than 3000 bytes, which is why the long trace is
    // used. solo.xz has nothing but the six bytes that open an xz file; their count is passed
    // because the last one is zero and would end the literal. In a gzip trailer of eight bytes,
    // the 8th from the end belongs to the checksum and the last to the length.
    const std::vector<Caso> casos = {
        {"d.gz", gz, "los datos comprimidos con gzip están dañados"},
        {"d.xz", x, "los datos comprimidos con xz están dañados"},
        {"c.gz", gzip(texto).substr(0, 3000),
         "los datos comprimidos con gzip terminan antes de tiempo"},
        {"c.xz", xz(texto).substr(0, 3000),
         "los datos comprimidos con xz terminan antes de tiempo"},
        {"solo.xz",
         std::string("\xFD"
                     "7zXZ\0",
                     6),
         "los datos comprimidos con xz"},
        // The trailer of a gzip member: the check of the data and the length.
        {"suma.gz", conByte(gzip(texto), 8),
         "los datos comprimidos con gzip están dañados (la suma de verificación no coincide)"},
        {"longitud.gz", conByte(gzip(texto), 1),
         "los datos comprimidos con gzip están dañados (la longitud no coincide)"},
    };
    for (const Caso& c : casos) {
        const std::string ruta = escribir(c.nombre, c.bytes);
        std::vector<TPedido> leidos;
        const auto error = LeerArchivoTraza(ruta, {}, leidos);
        ASSERT_TRUE(error) << c.nombre;
        // The cause must come right after the quoted path, so an error that leaves out the file or
        // names another one fails.
        EXPECT_THAT(*error, HasSubstr("No se pudo leer el archivo \"" + ruta + "\": " + c.causa));
    }
}

// Gigabytes of zeros behind a bad first line: the damage check after it reads a few megabytes,
// not the rest of the stream.
TEST(Traza, LaRevisionTrasUnaLineaMalaTieneLimite) {
    const std::string ceros = xz(std::string(size_t{1} << 23, '\0'));
    std::string bytes;
    for (int i = 0; i < 512; ++i) bytes += ceros;  // 4 GiB of zeros, concatenated streams
    std::istringstream entrada(bytes);
    TTraza traza(entrada, "la entrada", {});
    std::vector<TPedido> destino(16);
    EXPECT_EQ(traza.leer(destino), 0u);
    EXPECT_THAT(traza.error().value_or(""), testing::StartsWith("Línea 1 no válida: "));
    // A sixteenth of the input is 32 of the 512 streams, some 256 MiB of zeros: a generous limit
    // that a reading to the end would still exceed by far.
    EXPECT_LT(traza.bytesLeidos(), bytes.size() / 16);
}

// Lines both din and the address file accept: the name settles it, or a note says which was
// assumed, once for each reading.
TEST_F(ArchivosTraza, UnFormatoSupuestoSeAvisa) {
    const std::string texto = "2 10\n0 12\n1 20\n";
    std::vector<std::string> avisos;
    TOpcionesTraza opciones;
    // Collects the notices in order, so the test can check their number as well as their text.
    opciones.avisar = [&](const std::string& aviso) { avisos.push_back(aviso); };
    std::vector<TPedido> leidos;
    ASSERT_EQ(LeerArchivoTraza(escribir("m.din", texto), opciones, leidos), std::nullopt);
    // Read as din, the addresses are hexadecimal (10 is 16, 12 is 18, 20 is 32) and the kinds are
    // translated: 2, a fetch, becomes 1; 0, a read, becomes 2; 1, a write, becomes 3.
    EXPECT_EQ(pares(leidos), (std::vector<std::pair<int32_t, int32_t>>{{1, 16}, {2, 18}, {3, 32}}));
    ASSERT_EQ(LeerArchivoTraza(escribir("m.txt", texto), opciones, leidos), std::nullopt);
    // Covers both readings so far: the extensions .din and .txt settle the format, so neither
    // gives a notice.
    EXPECT_EQ(avisos, std::vector<std::string>{});
    // Leaves just the requests of the third file for the comparison below.
    leidos.clear();
    const std::string otro = escribir("m.traza", texto);
    ASSERT_EQ(LeerArchivoTraza(otro, opciones, leidos), std::nullopt);
    // The same text as an address file: decimal addresses, and kinds kept as written.
    EXPECT_EQ(pares(leidos), (std::vector<std::pair<int32_t, int32_t>>{{2, 10}, {0, 12}, {1, 20}}));
    EXPECT_EQ(avisos,
              std::vector<std::string>{"El archivo \"" + otro +
                                       "\" se lee como archivo de direcciones; sus primeras "
                                       "líneas también son válidas en el formato din, que se "
                                       "elige con --formato din"});
}

TEST_F(ArchivosTraza, ElFormatoDadoNoSeDetecta) {
    const std::string ruta = escribir("t", "2 400\n2 402\n");
    TOpcionesTraza opciones;
    std::vector<TPedido> leidos;
    // The name has no extension and both formats accept the lines, so without a given format the
    // address file is assumed.
    ASSERT_EQ(LeerArchivoTraza(ruta, opciones, leidos), std::nullopt);
    EXPECT_EQ(pares(leidos), (std::vector<std::pair<int32_t, int32_t>>{{2, 400}, {2, 402}}));
    opciones.formato = FormatoTraza::Din;
    opciones.tamPalabra = 2;
    leidos.clear();
    ASSERT_EQ(LeerArchivoTraza(ruta, opciones, leidos), std::nullopt);
    // With din given, 0x400 is byte 1024 and, with words of 2 bytes, word 512; 0x402 is word 513.
    // The kind 2 of din becomes 1.
    EXPECT_EQ(pares(leidos), (std::vector<std::pair<int32_t, int32_t>>{{1, 512}, {1, 513}}));
}

// Written out and read back, in both formats: the same requests.
TEST_F(ArchivosTraza, ExportarYLeerDeVuelta) {
    // Address 0 and 4999 are the two ends of the range of 5000, and kind 7 is one that din cannot
    // express.
    const std::vector<TPedido> pedidos = {{1, 0}, {2, 4999}, {3, 17}, {1, 2048}, {7, 3}};
    TOpcionesTraza opciones;
    opciones.tamPalabra = 4;
    opciones.rango = 5000;
    for (const FormatoTraza formato : {FormatoTraza::Direcciones, FormatoTraza::Din}) {
        const std::string ruta = (carpeta_ / "salida").string();
        // The last argument is the word size and must equal opciones.tamPalabra: din stores bytes,
        // so another size would bring back other addresses.
        ASSERT_EQ(exportarPedidos(ruta, pedidos, formato, 4), std::nullopt);
        // The format is fixed, so detection plays no part in the result.
        opciones.formato = formato;
        std::vector<TPedido> leidos;
        ASSERT_EQ(LeerArchivoTraza(ruta, opciones, leidos), std::nullopt);
        std::vector<TPedido> esperados = pedidos;
        // din has three kinds: any other is a write.
        if (formato == FormatoTraza::Din) esperados.back().tipo = 3;
        EXPECT_EQ(pares(leidos), pares(esperados)) << nombreFormato(formato);
    }
    // Both turns of the loop write to the same file, so it now holds the din version, the last in
    // the list. Changing that order would break the checks below.
    std::ifstream din(carpeta_ / "salida");
    std::string primera;
    std::getline(din, primera);
    EXPECT_EQ(primera, "2 0");
    std::getline(din, primera);
    EXPECT_EQ(primera, "0 4e1c");  // 4999 words of 4 bytes
}

TEST_F(ArchivosTraza, UnaExportacionFallidaDejaElArchivoAnterior) {
    const std::string ruta = escribir("carpeta-no", "1 1\n");
    std::filesystem::create_directory(carpeta_ / "hueco");
    // The list of requests is empty, so the error can come just from the path, which is a folder.
    const auto error = exportarPedidos((carpeta_ / "hueco").string(), {}, FormatoTraza::Din, 2);
    EXPECT_THAT(error.value_or(""), HasSubstr("es una carpeta"));
    const auto falta =
        exportarPedidos((carpeta_ / "no" / "existe.txt").string(), {}, FormatoTraza::Din, 2);
    // The folder "no" does not exist, and the export reports it instead of creating it.
    EXPECT_THAT(falta.value_or(""), HasSubstr("No se pudo guardar el archivo"));
    std::ifstream anterior(ruta);
    std::string texto;
    std::getline(anterior, texto);
    EXPECT_EQ(texto, "1 1");
}

}  // namespace
}  // namespace piramide
