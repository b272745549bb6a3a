/*
 * Builds the generator page and keeps its controls consistent as the user edits them. No record is
 * kept between events: the controls are the page's state, and a handler writes them into a fresh
 * TConfiguracion, lets the page rules work on it and carries the outcome back as shown values or
 * enabled controls. Shares and modes are looked up in the rules by object name, so names here and
 * there must match. The constructor connects signals only once every control exists, because the
 * handlers read the whole page.
 */
#include "interfaz/principal/PaginaGenerador.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "configuracion/ReglasPaginas.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

constexpr int kAnchoPorcentaje = 80;

QComboBox* listaPorcentaje(QGridLayout* grilla, int fila, const char* nombre) {
    QComboBox* lista = campoLista(grilla, fila, campoDe(nombre));
    lista->setMinimumWidth(kAnchoPorcentaje);
    return lista;
}

}  // namespace

TPaginaGenerador::TPaginaGenerador(QWidget* padre)
    : TPaginaConfiguracion(QStringLiteral("TabSheet1"), QStringLiteral("G"), padre) {
    auto* proporciones = new QHBoxLayout;
    contenido()->addLayout(proporciones);

    // The two groups of shares, the destination's and the kind's, as the page rules name them.
    std::array<QComboBox*, 4> listas{};
    std::array<QGroupBox*, 2> grupos{};
    for (size_t g = 0; g < grupos.size(); ++g) {
        const TGrupoPagina& p = gruposGenerador()[g];
        grupos[g] = new QGroupBox(aQt(p.titulo), this);
        grupos[g]->setObjectName(aQt(p.nombre));
        auto* grilla = new QGridLayout(grupos[g]);
        for (size_t i = 0; i < p.campos.size(); ++i) {
            // Group and row flatten into one index: group 1, row 0 gives 2 * 1 + 0 = 2, which
            // becomes lecturas_. This needs two fields in each group, in the order of the
            // assignments below.
            listas[2 * g + i] =
                listaPorcentaje(grilla, static_cast<int>(i), std::string(p.campos[i]).c_str());
        }
        grilla->setColumnStretch(2, 1);
        proporciones->addWidget(grupos[g]);
    }
    codigo_ = listas[0];
    datos_ = listas[1];
    lecturas_ = listas[2];
    escrituras_ = listas[3];
    tipoPedidos_ = grupos[1];

    // The four modes, each with its own settings in an untitled group beside it.
    auto* grillaModos = new QGridLayout;
    grillaModos->setColumnStretch(1, 1);
    contenido()->addSpacing(8);
    contenido()->addLayout(grillaModos);
    modos_ = new QButtonGroup(this);
    const auto boton = [&](int fila, const char* nombre, const QString& titulo, ModoGenerador m) {
        auto* radio = new QRadioButton(titulo);
        radio->setObjectName(QLatin1String(nombre));
        // The button's id is the mode's own value, which lets modo() cast checkedId() straight
        // back.
        modos_->addButton(radio, static_cast<int>(m));
        grillaModos->addWidget(radio, fila, 0, Qt::AlignTop);
        return radio;
    };
    // Untitled on screen, each group is named after its mode for assistive technology.
    const auto grupo = [&](int fila, const char* nombre, const QRadioButton* modo) {
        auto* marco = new QGroupBox;
        marco->setObjectName(QLatin1String(nombre));
        marco->setAccessibleName(modo->text());
        grillaModos->addWidget(marco, fila, 1);
        auto* grilla = new QGridLayout(marco);
        grilla->setContentsMargins(8, 4, 8, 4);
        return grilla;
    };

    // The buttons' names and captions come with the modes, in the page's order.
    const auto modoPagina = [](ModoGenerador m) {
        for (const TModoPagina& b : modosGenerador()) {
            if (b.modo == m) return b;
        }
        // A mode without an entry falls back to the first one, so the list must not be empty.
        return modosGenerador().front();
    };
    const auto botonDe = [&](int fila, ModoGenerador m) {
        const TModoPagina b = modoPagina(m);
        return boton(fila, std::string(b.boton).c_str(), aQt(b.titulo), m);
    };

    // Checked before idToggled is connected; otherwise modoElegido would run while archivo_ and
    // the other settings are still unset.
    botonDe(0, ModoGenerador::Azar)->setChecked(true);

    QGridLayout* grillaArchivo = grupo(1, "GArchivo", botonDe(1, ModoGenerador::Archivo));
    archivo_ = campoTexto(grillaArchivo, 0, campoDe("EGArchivo"));
    abrir_ = new QPushButton(QStringLiteral("Abrir"));
    abrir_->setObjectName(QStringLiteral("BAbrir"));
    grillaArchivo->addWidget(abrir_, 0, 2);
    grillaArchivo->setColumnStretch(1, 1);

    QGridLayout* grillaSecuencia =
        grupo(2, "GSecuenciales", botonDe(2, ModoGenerador::Secuenciales));
    inicio_ = campoNumerico(grillaSecuencia, 0, campoDe("EGInicio"));
    incremento_ = campoNumerico(grillaSecuencia, 1, campoDe("EGIncremento"));
    grillaSecuencia->setColumnStretch(3, 1);

    QGridLayout* grillaRepeticion =
        grupo(3, "GRepeticiones", botonDe(3, ModoGenerador::Repeticiones));
    repeticion_ = listaPorcentaje(grillaRepeticion, 0, "CGRepeticion");
    grillaRepeticion->setColumnStretch(3, 1);
    // Comes after the last button is added, since buttons() lists only those already in the group.
    tabularAlElegido(modos_->buttons());

    connect(codigo_, &QComboBox::currentTextChanged, this, &TPaginaGenerador::CPCCChange);
    connect(datos_, &QComboBox::currentTextChanged, this, &TPaginaGenerador::CPCDChange);
    connect(lecturas_, &QComboBox::currentTextChanged, this, &TPaginaGenerador::CPLChange);
    connect(escrituras_, &QComboBox::currentTextChanged, this, &TPaginaGenerador::CPEChange);
    // A change of mode toggles two buttons, the one left and the one chosen; only the chosen one
    // is acted on.
    connect(modos_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado) modoElegido(static_cast<ModoGenerador>(id));
    });
    estadoInicial();
}

// The partner is corrected first, so that the group is judged by the final shares: choosing 100
// for code brings data to 0, and only then is the reads and writes group disabled.
void TPaginaGenerador::CPCCChange(const QString&) {
    porcentajeCambiado("CPCC");
    habilitarTiposPedido();
}

void TPaginaGenerador::CPCDChange(const QString&) {
    porcentajeCambiado("CPCD");
    habilitarTiposPedido();
}

void TPaginaGenerador::habilitarTiposPedido() {
    TConfiguracion c;
    escribir(c);
    // The group disables its labels and lists with it.
    tipoPedidos_->setEnabled(estadoControl(c, deQt(tipoPedidos_->objectName())).habilitado);
}

// Splitting data requests between reads and writes does not change whether there are any, so the
// group's enabling is not asked again.
void TPaginaGenerador::CPLChange(const QString&) { porcentajeCambiado("CPL"); }

void TPaginaGenerador::CPEChange(const QString&) { porcentajeCambiado("CPE"); }

// The field name tells the rule which share was edited, so that the other one gives way. If
// showing the partner raises its own signal, the nested call settles at once: 70 in code gives 30
// in data, which gives 70 back, and an unchanged list emits nothing.
void TPaginaGenerador::porcentajeCambiado(std::string_view campo) {
    TConfiguracion c;
    escribir(c);
    aplicarReglas(c, campo);
    mostrar(c);
}

void TPaginaGenerador::modoElegido(ModoGenerador modo) {
    TConfiguracion c;
    escribir(c);
    c.seleccionar(modo);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* control : {static_cast<QWidget*>(archivo_), static_cast<QWidget*>(abrir_),
                             static_cast<QWidget*>(inicio_), static_cast<QWidget*>(incremento_),
                             static_cast<QWidget*>(repeticion_)}) {
        habilitar(control, estadoControl(c, deQt(control->objectName())).habilitado);
    }
}

// checkedId() is -1 when no button is checked, which is no mode. The constructor checks Azar
// before the first call, and the exclusive group then keeps one button checked.
ModoGenerador TPaginaGenerador::modo() const {
    return static_cast<ModoGenerador>(modos_->checkedId());
}

void TPaginaGenerador::escribir(TConfiguracion& configuracion) const {
    TPaginaConfiguracion::escribir(configuracion);
    configuracion.seleccionar(modo());
}

void TPaginaGenerador::mostrar(const TConfiguracion& configuracion) {
    TPaginaConfiguracion::mostrar(configuracion);
    // Comes after the fields, because checking a different button runs modoElegido, which reads
    // them back. The record's mode must have a button here, since button() returns null for an
    // unknown id.
    modos_->button(static_cast<int>(configuracion.modo()))->setChecked(true);
}

void TPaginaGenerador::estadoInicial() {
    modos_->button(static_cast<int>(ModoGenerador::Azar))->setChecked(true);
    habilitarTiposPedido();
    // Called directly because setChecked emits nothing when Azar is already checked, as it is at
    // construction.
    modoElegido(ModoGenerador::Azar);
}

}  // namespace piramide
