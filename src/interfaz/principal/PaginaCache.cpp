/*
 * Builds the controls of one cache page from the field record that camposCache returns for it, so
 * the same code serves each of the caches. A change in the type list runs TipoChange, which
 * collects the page's texts through the base class's escribir and asks estadoControl which
 * dependent controls to enable. The constructor ends with the same pass, so a new page already
 * agrees with its initial texts.
 */
#include "interfaz/principal/PaginaCache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "configuracion/ReglasPaginas.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

TPaginaCache::TPaginaCache(const QString& nombre, const QString& prefijo, Pagina pagina,
                           QWidget* padre)
    : TPaginaConfiguracion(nombre, prefijo, padre), campos_(camposCache(pagina)) {
    const TCamposCache& c = campos_;

    auto* columnas = new QHBoxLayout;
    contenido()->addLayout(columnas);

    // Left: sizes, speed and replacement policy; right: the two groups.
    auto* grilla = new QGridLayout;
    columnas->addLayout(grilla, 3);
    campoNumerico(grilla, 0, campoDe(c.tamanio));
    tamBloque_ = campoNumerico(grilla, 1, campoDe(c.tamBloque));
    campoNumerico(grilla, 2, campoDe(c.velocidad));
    reemplazo_ = campoLista(grilla, 3, campoDe(c.reemplazo));
    // Fields fill rows 0 to 3; the empty row 4 takes the spare height and keeps them together at
    // the top.
    grilla->setColumnStretch(2, 1);
    grilla->setRowStretch(4, 1);

    auto* derecha = new QVBoxLayout;
    columnas->addLayout(derecha, 2);

    auto* asociatividad = new QGroupBox(QStringLiteral("Asociatividad"), this);
    asociatividad->setObjectName(QStringLiteral("G") + prefijo + QStringLiteral("Asociatividad"));
    auto* grillaAsoc = new QGridLayout(asociatividad);
    tipo_ = campoLista(grillaAsoc, 0, campoDe(c.tipo));
    vias_ = campoNumerico(grillaAsoc, 1, campoDe(c.vias));
    derecha->addWidget(asociatividad);

    politicasEscritura_ = new QGroupBox(QStringLiteral("Políticas de escritura"), this);
    politicasEscritura_->setObjectName(QStringLiteral("G") + prefijo +
                                       QStringLiteral("PolEscritura"));
    auto* grillaEsc = new QGridLayout(politicasEscritura_);
    campoLista(grillaEsc, 0, campoDe(c.escritAcierto));
    campoLista(grillaEsc, 1, campoDe(c.escritFallo));
    derecha->addWidget(politicasEscritura_);
    derecha->addStretch(1);

    // Connected only once the controls exist, because TipoChange uses vias_, reemplazo_ and
    // politicasEscritura_ without checking them.
    connect(tipo_, &QComboBox::currentTextChanged, this, &TPaginaCache::TipoChange);
    estadoInicial();
}

void TPaginaCache::TipoChange() {
    // A local record receives the texts now on screen, so the rules judge unapplied edits and
    // nothing outside the page changes.
    TConfiguracion c;
    escribir(c);
    habilitar(vias_, estadoControl(c, campos_.vias).habilitado);
    habilitar(reemplazo_, estadoControl(c, campos_.reemplazo).habilitado);
    // The group disables its labels and lists with it.
    politicasEscritura_->setEnabled(estadoControl(c, campos_.escritAcierto).habilitado);
}

void TPaginaCache::estadoInicial() { TipoChange(); }

}  // namespace piramide
