#include <nlohmann/json.hpp>
#include <string>

#include "cli/Salida.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kTrozo = size_t{1} << 16;  // bytes of output gathered before each write

struct NivelNombrado {
    Nivel nivel;
    const char* nombre;
};
constexpr NivelNombrado kNiveles[] = {
    {Nivel::CacheCodigo, kCacheCodigo},
    {Nivel::CacheDatos, kCacheDatos},
    {Nivel::CacheL2, kCacheL2},
    {Nivel::RAM, kRAM},
    {Nivel::Disco, kDisco},
};

class TSalidaJsonl final : public TSalida {
  public:
    explicit TSalidaJsonl(std::ostream& salida) : salida_(salida) {}

    void ensamblado(const TSesion& sesion) override {
        const TResultados& r = sesion.resultados();
        Json datos;
        datos["rangoDirecciones"] = sesion.rangoDirecciones();
        datos["EFalloL2"] = r.EFalloL2;
        datos["EFalloRAM"] = r.EFalloRAM;
        datos["EFalloDisco"] = r.EFalloDisco;
        datos["EVelocidadRAM"] = r.EVelocidadRAM;
        datos["EVelocidadDisco"] = r.EVelocidadDisco;
        escribir(Json{{"ensamblado", datos}});
    }

    bool necesitaEventos() const override { return true; }
    bool escribePorPedido() const override { return true; }

    // Written piece by piece, event by event, as the whole object would be dumped: a timeline
    // of millions of events never has all its texts in memory at once.
    void procesado(const TPedido& pedido, const TSesion& sesion) override {
        const TLineaTiempo& linea = *sesion.lineaTiempo();
        Json cabeza;
        cabeza["tipo"] = pedido.tipo;
        cabeza["direccion"] = pedido.direccion;
        cabeza["ciclos"] = linea.totalCiclos();
        std::string texto = volcar(cabeza);
        texto.pop_back();  // the closing brace
        texto += ",\"eventos\":[";
        for (int64_t i = 0; i < linea.cantidad(); ++i) {
            const TDescriptor e = linea.evento(i);
            if (i > 0) texto += ',';
            texto += volcar(Json::array(
                {e.solicitante, e.nivel, e.operacion, e.descripcion, e.accion, e.ciclos}));
            if (texto.size() >= kTrozo) {
                salida_ << texto;
                texto.clear();
            }
        }
        const TResultados& r = sesion.resultados();
        Json cola;
        cola["ETiempoAcceso"] = r.ETiempoAcceso;
        cola["EFrecuenciaL2"] = r.EFrecuenciaL2;
        cola["EFrecuenciaRAM"] = r.EFrecuenciaRAM;
        texto += "],";
        texto += volcar(cola).substr(1);  // without the opening brace
        salida_ << texto << '\n';
    }

    void rechazado(const TPedido& pedido, const std::string& mensaje) override {
        Json j;
        j["tipo"] = pedido.tipo;
        j["direccion"] = pedido.direccion;
        j["error"] = mensaje;
        escribir(j);
    }

    void sinPedido(const std::string& mensaje) override { escribir(Json{{"error", mensaje}}); }

    void resumen(const TSesion& sesion) override {
        const TSimulador& s = sesion.simulador();
        Json datos;
        datos["cantPedidos"] = s.cantPedidos();
        datos["accesosL2"] = s.accesosL2();
        datos["accesosRAM"] = s.accesosRAM();
        datos["tiempoMedio"] = s.tiempoMedio();
        Json niveles = Json::object();
        for (const auto& [nivel, nombre] : kNiveles) {
            const EstadisticasNivel& e = s.estadisticas(nivel);
            niveles[nombre] =
                Json{{"accesos", e.accesos}, {"aciertos", e.aciertos}, {"fallos", e.fallos}};
        }
        datos["niveles"] = std::move(niveles);
        escribir(Json{{"resumen", datos}});
    }

  private:
    static std::string volcar(const Json& valor) {
        // Texts from files are made valid UTF-8 before they get here; replace keeps a stray
        // byte from ever aborting the run.
        return valor.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void escribir(const Json& objeto) { salida_ << volcar(objeto) << '\n'; }

    std::ostream& salida_;
};

}  // namespace

std::unique_ptr<TSalida> crearSalidaJsonl(std::ostream& salida) {
    return std::make_unique<TSalidaJsonl>(salida);
}

}  // namespace piramide
