// Runs a fuzz target over the files given (or the files of the folders given), once each: how the
// seeds and every input a fuzzer once found stay tested in builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio);

namespace {

void correr(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    const std::string contenido((std::istreambuf_iterator<char>(entrada)),
                                std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(contenido.data()), contenido.size());
}

}  // namespace

int main(int argc, char** argv) {
    int archivos = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path ruta(argv[i]);
        if (!std::filesystem::exists(ruta)) {
            std::fprintf(stderr, "no existe: %s\n",
                         argv[i]);  // a misnamed seed folder tests nothing
            return 1;
        }
        if (std::filesystem::is_directory(ruta)) {
            for (const auto& entrada : std::filesystem::directory_iterator(ruta)) {
                correr(entrada.path());
                ++archivos;
            }
        } else {
            correr(ruta);
            ++archivos;
        }
    }
    std::printf("%d entradas\n", archivos);
    return archivos > 0 ? 0 : 1;
}
