#include "interfaz/inspeccion/VentanaContenido.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <string>

#include "archivos/LecturaNumeros.h"
#include "interfaz/inspeccion/ModeloCache.h"
#include "interfaz/inspeccion/ModeloRAM.h"
#include "interfaz/comunes/NombresNiveles.h"
#include "interfaz/inspeccion/PestanaContenido.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/Sesion.h"
#include "simulacion/Recorrido.h"

namespace piramide {

namespace {

constexpr int kAncho = 820;
constexpr int kAlto = 600;

// The tabs in order, with the code each level's events carry.
struct TNivelPestana {
    Nivel nivel;
    CodigoNombre codigo;
    const char* sufijo;
    const char* nombre;
};
constexpr std::array<TNivelPestana, 4> kNiveles = {{
    {Nivel::CacheCodigo, kCodigoCacheCodigo, "Codigo", kCacheCodigoVisible},
    {Nivel::CacheDatos, kCodigoCacheDatos, "Datos", kCacheDatos},
    {Nivel::CacheL2, kCodigoCacheL2, "L2", kCacheL2},
    {Nivel::RAM, kCodigoRAM, "RAM", kRAM},
}};

std::unique_ptr<TModeloContenido> modeloDe(const TSesion& sesion, Nivel nivel) {
    if (nivel == Nivel::RAM) return std::make_unique<TModeloRAM>(sesion);
    return std::make_unique<TModeloCache>(sesion, nivel);
}

QString muestraColor(QRgb color, const QString& texto) {
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
        .arg(QColor::fromRgba(color).name(), texto);
}

// The steps' entries belong to the hierarchy the last request ran on: after an assembly every
// record is empty, and every request leaves steps in a first-level cache.
bool pedidoSobreEstaJerarquia(const TSimulador& simulador) {
    return !simulador.cambios().de(Nivel::CacheCodigo).empty() ||
           !simulador.cambios().de(Nivel::CacheDatos).empty();
}

}  // namespace

TVentanaContenido::TVentanaContenido(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaContenido"));
    setWindowTitle(QString::fromUtf8(kTituloContenido));
    setAccessibleName(QString::fromUtf8(kTituloContenido));
    crearControles();
    conectar();
    resize(kAncho, kAlto);
    // Made after requests may have been processed: it starts from the state as it is.
    jerarquiaArmada();
}

void TVentanaContenido::crearControles() {
    auto* columna = new QVBoxLayout(this);

    auto* fila = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("&Dirección:"), this);
    rotulo->setObjectName(QStringLiteral("LIrDireccion"));
    EIrDireccion = new QLineEdit(this);
    EIrDireccion->setObjectName(QStringLiteral("EIrDireccion"));
    EIrDireccion->setAccessibleName(QStringLiteral("Dirección"));
    EIrDireccion->setPlaceholderText(QStringLiteral("dirección de palabra"));
    rotulo->setBuddy(EIrDireccion);
    BIrDireccion = new QPushButton(QStringLiteral("&Ir a dirección"), this);
    BIrDireccion->setObjectName(QStringLiteral("BIrDireccion"));
    BIrDireccion->setAccessibleName(QStringLiteral("Ir a dirección"));
    fila->addWidget(rotulo);
    fila->addWidget(EIrDireccion, 1);
    fila->addWidget(BIrDireccion);
    columna->addLayout(fila);

    LMensajeDireccion = new QLabel(this);
    LMensajeDireccion->setObjectName(QStringLiteral("LMensajeDireccion"));
    LMensajeDireccion->setTextFormat(Qt::PlainText);
    LMensajeDireccion->setStyleSheet(QStringLiteral("color: #a00000"));
    LMensajeDireccion->hide();
    columna->addWidget(LMensajeDireccion);
    LUbicacionDireccion = new QLabel(this);
    LUbicacionDireccion->setObjectName(QStringLiteral("LUbicacionDireccion"));
    LUbicacionDireccion->setTextFormat(Qt::PlainText);
    LUbicacionDireccion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LUbicacionDireccion->hide();
    columna->addWidget(LUbicacionDireccion);

    auto* opciones = new QHBoxLayout;
    const auto casilla = [this, opciones](const char* nombre, const char* texto,
                                          const char* accesible, bool marcada) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(QString::fromUtf8(nombre));
        c->setAccessibleName(QString::fromUtf8(accesible));
        c->setChecked(marcada);
        opciones->addWidget(c);
        return c;
    };
    CEstadoAnterior = casilla("CEstadoAnterior", "Estado &anterior al pedido",
                              "Estado anterior al pedido", false);
    CSoloOcupadas = casilla("CSoloOcupadas", "&Solo ocupadas", "Solo ocupadas", false);
    CSeguirPaso = casilla("CSeguirPaso", "Seguir el &paso", "Seguir el paso", true);
    opciones->addStretch(1);
    auto* leyenda = new QLabel(this);
    leyenda->setObjectName(QStringLiteral("LLeyenda"));
    leyenda->setAccessibleName(QStringLiteral("Colores: acierto, ubicación, modificación, paso"));
    leyenda->setText(muestraColor(kColorAcierto, QStringLiteral("acierto")) + QLatin1Char(' ') +
                     muestraColor(kColorUbicacion, QStringLiteral("ubicación")) + QLatin1Char(' ') +
                     muestraColor(kColorModificacion, QStringLiteral("modificación")) +
                     QLatin1Char(' ') + muestraColor(kColorPaso, QStringLiteral("paso")));
    opciones->addWidget(leyenda);
    columna->addLayout(opciones);

    PaginasContenido = new QTabWidget(this);
    PaginasContenido->setObjectName(QStringLiteral("PaginasContenido"));
    PaginasContenido->setAccessibleName(QStringLiteral("Niveles"));
    for (size_t k = 0; k < kNiveles.size(); ++k) {
        const TNivelPestana& n = kNiveles[k];
        pestanas_[k] =
            new TPestanaContenido(modeloDe(principal_.sesion(), n.nivel),
                                  QString::fromUtf8(n.sufijo), QString::fromUtf8(n.nombre));
        PaginasContenido->addTab(pestanas_[k], QString::fromUtf8(n.nombre));
    }
    columna->addWidget(PaginasContenido, 1);
}

void TVentanaContenido::conectar() {
    connect(&principal_, &TVentanaPrincipal::pedidoHecho, this, &TVentanaContenido::pedidoHecho);
    connect(&principal_, &TVentanaPrincipal::jerarquiaArmada, this,
            &TVentanaContenido::jerarquiaArmada);
    connect(&principal_, &TVentanaPrincipal::pasoHecho, this, &TVentanaContenido::pasoHecho);
    connect(BIrDireccion, &QPushButton::clicked, this, &TVentanaContenido::irADireccion);
    connect(EIrDireccion, &QLineEdit::returnPressed, this, &TVentanaContenido::irADireccion);
    connect(CEstadoAnterior, &QCheckBox::toggled, this, &TVentanaContenido::mostrarAnterior);
    connect(CSoloOcupadas, &QCheckBox::toggled, this, &TVentanaContenido::mostrarSoloOcupadas);
    connect(CSeguirPaso, &QCheckBox::toggled, this, [this](bool seguir) {
        if (seguir) pasoHecho();
    });
}

void TVentanaContenido::jerarquiaArmada() {
    for (TPestanaContenido* p : pestanas_) p->modelo().rearmar();
    // What the last search found belongs to the hierarchy that was.
    LUbicacionDireccion->clear();
    LUbicacionDireccion->hide();
    actualizarTextos();
    // A refused configuration leaves the hierarchy, and the stepped entry, as they were.
    pasoHecho();
}

void TVentanaContenido::pedidoHecho() {
    for (TPestanaContenido* p : pestanas_) p->modelo().actualizarPedido();
    actualizarTextos();
    pasoHecho();
}

void TVentanaContenido::pasoHecho() {
    const TRecorrido& recorrido = principal_.recorrido();
    const TLineaTiempo* linea = recorrido.descriptores();
    const int64_t evento = recorrido.indiceEvento();
    std::optional<TSello> sello;
    if (recorrido.cicloActual() > 0 && linea != nullptr && evento >= 0 &&
        evento < linea->cantidad() && pedidoSobreEstaJerarquia(principal_.sesion().simulador())) {
        sello = linea->sello(evento);
    }
    int actual = -1;
    for (size_t k = 0; k < kNiveles.size(); ++k) {
        const bool suyo = sello && sello->nivel == kNiveles[k].codigo;
        if (suyo) actual = static_cast<int>(k);
        pestanas_[k]->resaltar(suyo ? sello->lugar.conjunto : 0, suyo ? sello->lugar.linea : -1);
    }
    if (actual >= 0 && CSeguirPaso->isChecked()) PaginasContenido->setCurrentIndex(actual);
}

void TVentanaContenido::irADireccion() {
    const std::string texto = deQt(EIrDireccion->text().trimmed());
    const std::optional<int32_t> direccion = leerEntero(texto);
    std::optional<std::string> error;
    if (texto.empty()) {
        error = "Escriba la dirección de una palabra";
    } else if (!direccion) {
        error = mensajeConversion(texto);
    } else {
        error = principal_.sesion().revisarDireccion(*direccion);
    }
    if (error) {
        LMensajeDireccion->setText(aQt(*error));
        LMensajeDireccion->show();
        EIrDireccion->selectAll();
        EIrDireccion->setFocus();
        return;
    }
    LMensajeDireccion->clear();
    LMensajeDireccion->hide();
    QStringList lineas{QStringLiteral("Dirección %1:").arg(*direccion)};
    for (size_t k = 0; k < kNiveles.size(); ++k) {
        const TUbicacionDireccion u = pestanas_[k]->modelo().ubicar(*direccion);
        lineas << QString::fromUtf8(kNiveles[k].nombre) + QStringLiteral(": ") + u.texto;
        pestanas_[k]->seleccionar(u.entrada);
    }
    LUbicacionDireccion->setText(lineas.join(QLatin1Char('\n')));
    LUbicacionDireccion->show();
}

void TVentanaContenido::mostrarAnterior(bool anterior) {
    for (TPestanaContenido* p : pestanas_) p->modelo().mostrarAnterior(anterior);
    actualizarTextos();
}

void TVentanaContenido::mostrarSoloOcupadas(bool solo) {
    for (TPestanaContenido* p : pestanas_) p->modelo().mostrarSoloOcupadas(solo);
    actualizarTextos();
}

void TVentanaContenido::actualizarTextos() {
    for (TPestanaContenido* p : pestanas_) p->actualizarTextos();
}

}  // namespace piramide
