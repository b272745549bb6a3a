#include "cli/Argumentos.h"

#include <limits>
#include <string_view>

#include "configuracion/LecturaNumeros.h"

namespace piramide {

namespace {

// A setting given as digits, as the main page's input boxes take it.
std::optional<std::string> leerAjuste(std::string_view texto, int32_t& destino) {
    if (!soloCifras(texto)) return "Valor inválido";
    const auto valor = leerNatural(texto);
    if (!valor) return mensajeConversion(texto);
    destino = *valor;
    return std::nullopt;
}

std::optional<std::string> leerSemilla(std::string_view texto, std::optional<uint32_t>& destino) {
    if (texto.empty() || !soloCifras(texto) || texto.size() > 10) return "Valor inválido";
    const uint64_t valor = std::stoull(std::string(texto));
    if (valor > std::numeric_limits<uint32_t>::max()) return "Valor inválido";
    destino = static_cast<uint32_t>(valor);
    return std::nullopt;
}

std::optional<std::string> aplicar(TOpcionesCli& o, std::string_view opcion,
                                   std::string_view valor) {
    if (opcion == "--campo") {
        const size_t igual = valor.find('=');
        if (igual == std::string_view::npos || igual == 0) {
            return "--campo espera NOMBRE=TEXTO: \"" + textoVisible(valor) + "\"";
        }
        o.campos.emplace_back(valor.substr(0, igual), valor.substr(igual + 1));
        return std::nullopt;
    }
    if (opcion == "--tam-palabra") return leerAjuste(valor, o.tamPalabra);
    if (opcion == "--frecuencia") return leerAjuste(valor, o.frecuencia);
    if (opcion == "--generar") return leerAjuste(valor, o.generar);
    if (opcion == "--semilla") return leerSemilla(valor, o.semilla);
    if (opcion == "--separador") {
        if (valor != "," && valor != ".") {
            return "Separador inválido: \"" + textoVisible(valor) + "\" (use \",\" o \".\")";
        }
        o.separador = valor[0];
        return std::nullopt;
    }
    if (opcion == "--pedidos") {
        if (valor.empty()) return "--pedidos espera el nombre de un archivo o \"-\"";
        o.pedidos = std::string(valor);
        return std::nullopt;
    }
    if (opcion == "--salida") {
        if (valor == "jsonl") {
            o.salida = FormatoSalida::Jsonl;
        } else if (valor == "resumen") {
            o.salida = FormatoSalida::Resumen;
        } else {
            return "Salida desconocida: \"" + textoVisible(valor) + "\" (use jsonl o resumen)";
        }
        return std::nullopt;
    }
    return "Opción desconocida: \"" + textoVisible(opcion) + "\"";
}

bool llevaValor(std::string_view opcion) {
    for (const std::string_view o : {"--campo", "--tam-palabra", "--frecuencia", "--separador",
                                     "--pedidos", "--generar", "--semilla", "--salida"}) {
        if (o == opcion) return true;
    }
    return false;
}

}  // namespace

TAnalisisArgumentos analizarArgumentos(const std::vector<std::string>& argumentos) {
    TAnalisisArgumentos analisis;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        if (argumento == "--ayuda" || argumento == "--help" || argumento == "-h") {
            analisis.opciones.ayuda = true;
            continue;
        }
        std::string_view opcion = argumento;
        std::optional<std::string_view> valor;
        if (const size_t igual = argumento.find('=');
            argumento.starts_with("--") && igual != std::string_view::npos) {
            opcion = argumento.substr(0, igual);
            valor = argumento.substr(igual + 1);
        }
        if (argumento == "--tramos") {
            analisis.opciones.tramos = true;
            continue;
        }
        if (opcion == "--progreso") {
            if (!valor) {
                analisis.opciones.progreso = ModoProgreso::Terminal;
            } else if (*valor == "siempre") {
                analisis.opciones.progreso = ModoProgreso::Siempre;
            } else {
                analisis.error = "Progreso desconocido: \"" + textoVisible(*valor) +
                                 "\" (use --progreso o --progreso=siempre)";
                return analisis;
            }
            continue;
        }
        if (!llevaValor(opcion)) {
            analisis.error = "Opción desconocida: \"" + textoVisible(opcion) + "\"";
            return analisis;
        }
        if (!valor) {
            if (i + 1 == argumentos.size()) {
                analisis.error = "Falta el valor de " + std::string(opcion);
                return analisis;
            }
            valor = argumentos[++i];
        }
        if (auto error = aplicar(analisis.opciones, opcion, *valor)) {
            analisis.error = std::move(error);
            return analisis;
        }
    }
    if (analisis.opciones.tramos && analisis.opciones.salida != FormatoSalida::Jsonl) {
        analisis.error = "--tramos solo se usa con --salida jsonl";
    }
    return analisis;
}

const std::string& textoAyuda() {
    static const std::string texto =
        "Uso: piramide-cli [opciones]\n"
        "Simula pedidos de CPU sobre la jerarquía de memoria configurada.\n"
        "\n"
        "  --campo NOMBRE=TEXTO  fija el texto de un campo por el nombre de su control\n"
        "                        (repetible); RBAzar=1, RBArchivo=1, RBSecuenciales=1 o\n"
        "                        RBRepeticiones=1 eligen el generador de pedidos. Cada\n"
        "                        campo se aplica en orden, como al escribirlo en la\n"
        "                        ventana: un tamaño de bloque fija los tres y un\n"
        "                        porcentaje fija su pareja\n"
        "  --tam-palabra N       tamaño de palabra en bytes (" +
        std::to_string(kTamPalabraInicial) +
        ")\n"
        "  --frecuencia N        frecuencia de operación en ciclos por segundo (" +
        std::to_string(kFrecuenciaInicial) +
        ")\n"
        "  --separador C         separador decimal de los resultados, \",\" o \".\"\n"
        "                        (el del entorno)\n"
        "  --pedidos ARCHIVO     procesa los pedidos de un archivo de direcciones\n"
        "                        (\"-\": la entrada estándar)\n"
        "  --generar N           obtiene y procesa N pedidos del generador\n"
        "  --semilla N           fija la semilla del azar después del ensamblado\n"
        "  --salida FORMATO      resumen (predeterminado) o jsonl\n"
        "  --tramos              con jsonl, cada tramo regular de eventos es un solo\n"
        "                        elemento que lo describe. Sin --tramos, un elemento por\n"
        "                        evento: un pedido que vuelca una página de N palabras\n"
        "                        escribe unos 2N eventos de unos 110 bytes (con páginas\n"
        "                        de 2^30 palabras, unos 240 GB)\n"
        "  --progreso            muestra una barra de avance en la salida de errores\n"
        "                        cuando es una terminal\n"
        "  --progreso=siempre    la muestra aunque no sea una terminal\n"
        "  --ayuda               muestra esta ayuda\n"
        "\n"
        "Estado de salida: 0 si todo se procesó, 2 si se rechazó una opción, la\n"
        "configuración o el archivo de pedidos.\n";
    return texto;
}

}  // namespace piramide
