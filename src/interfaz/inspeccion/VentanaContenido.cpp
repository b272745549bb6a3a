/*
 * Ties one tab per level to the main window's signals and to the controls above the tabs. A
 * position k means the same level throughout: in kNivelesContenido, in pestanas_, in the tab
 * widget, in the step's nivel and in the entries a search returns, so these orders must agree. A
 * signal or a checkbox first changes the models, then actualizarTextos() rereads the labels from
 * them, and for a request or a new hierarchy pasoHecho() marks the stepper's entry last. A search
 * goes the other way, reading the models' contents and then selecting rows in the tabs.
 */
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

#include "interfaz/comunes/NombresNiveles.h"
#include "interfaz/inspeccion/ModeloContenido.h"
#include "interfaz/inspeccion/PestanaContenido.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/Sesion.h"
#include "simulacion/Recorrido.h"

namespace piramide {

namespace {

constexpr int kAncho = 820;
constexpr int kAlto = 600;

// One swatch of the legend as rich text. name() gives the colour as #rrggbb without its alpha, so
// 0xffa00000 becomes #a00000. Both values go into one arg() call, so a percent sign in texto is
// not taken for a placeholder.
QString muestraColor(QRgb color, const QString& texto) {
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
        .arg(QColor::fromRgba(color).name(), texto);
}

}  // namespace

TVentanaContenido::TVentanaContenido(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaContenido"));
    setWindowTitle(QString::fromUtf8(kTituloContenido));
    setAccessibleName(QString::fromUtf8(kTituloContenido));
    // The controls must exist before conectar(), which passes their pointers to connect(), and
    // before jerarquiaArmada(), which writes to them.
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
    // The buddy makes the caption's mnemonic move the focus to the field, which a plain label
    // could not do.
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
    // Hidden until irADireccion() has something to say, so that an empty line takes no room above
    // the tabs.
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
        // Set before conectar() attaches the toggled signals, so the starting state runs none of
        // the slots.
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
    QStringList muestras;
    for (const TMuestraColor& m : kLeyendaContenido) {
        muestras << muestraColor(m.color, QString::fromUtf8(m.texto));
    }
    leyenda->setText(muestras.join(QLatin1Char(' ')));
    opciones->addWidget(leyenda);
    columna->addLayout(opciones);

    PaginasContenido = new QTabWidget(this);
    PaginasContenido->setObjectName(QStringLiteral("PaginasContenido"));
    PaginasContenido->setAccessibleName(QStringLiteral("Niveles"));
    for (size_t k = 0; k < kNivelesContenido.size(); ++k) {
        const TNivelContenido& n = kNivelesContenido[k];
        // The tab takes over the new model and is built without a parent; addTab() below gives it
        // one. pestanas_ has four places, so kNivelesContenido may not grow past four without
        // enlarging it.
        pestanas_[k] =
            new TPestanaContenido(std::make_unique<TModeloContenido>(principal_.sesion(), n.nivel),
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
    // Ticking the box jumps at once to the tab of the current step instead of waiting for the next
    // one; unticking it leaves the open tab where it is.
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
    // The models come first: actualizarTextos() copies its words from them, and the mark is set on
    // the rows as they are after the request.
    for (TPestanaContenido* p : pestanas_) p->modelo().actualizarPedido();
    actualizarTextos();
    pasoHecho();
}

void TVentanaContenido::pasoHecho() {
    const std::optional<TEntradaPaso> paso =
        entradaDelPaso(principal_.sesion().simulador(), principal_.recorrido());
    for (size_t k = 0; k < kNivelesContenido.size(); ++k) {
        // The tabs that the step does not concern are called too, with linea -1, so that an
        // earlier mark does not stay behind. With nivel 2, tab 2 gets the entry and tabs 0, 1 and
        // 3 get (0, -1); without a step, all four get it.
        const bool suyo = paso && paso->nivel == k;
        pestanas_[k]->resaltar(suyo ? paso->conjunto : 0, suyo ? paso->linea : -1);
    }
    // Only the change of tab depends on the checkbox; the marks above are set in either case.
    if (paso && CSeguirPaso->isChecked()) {
        PaginasContenido->setCurrentIndex(static_cast<int>(paso->nivel));
    }
}

void TVentanaContenido::irADireccion() {
    std::array<const TContenidoNivel*, kNivelesContenido.size()> niveles{};
    // These pointers refer to contents the models keep, and serve only for the search that
    // follows.
    for (size_t k = 0; k < niveles.size(); ++k) niveles[k] = &pestanas_[k]->modelo().contenido();
    const TBusquedaDireccion busqueda =
        buscarDireccion(principal_.sesion(), deQt(EIrDireccion->text()), niveles);
    // A refused address returns before the tabs are touched, so their selections and the last
    // location shown stay. The text is selected and focused, ready to be typed over.
    if (busqueda.error) {
        LMensajeDireccion->setText(aQt(*busqueda.error));
        LMensajeDireccion->show();
        EIrDireccion->selectAll();
        EIrDireccion->setFocus();
        return;
    }
    LMensajeDireccion->clear();
    LMensajeDireccion->hide();
    // A level with -1 has its selection cleared, so no row of an earlier search is left looking
    // like a result of this one.
    for (size_t k = 0; k < niveles.size(); ++k) pestanas_[k]->seleccionar(busqueda.entradas[k]);
    LUbicacionDireccion->setText(aQt(busqueda.texto));
    LUbicacionDireccion->show();
}

void TVentanaContenido::mostrarAnterior(bool anterior) {
    // Applied to all the tabs, not just the open one, so that they show the same moment when the
    // user switches between them.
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
