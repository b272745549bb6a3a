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
#include "modelo/Catalogo.h"

namespace piramide {

TPaginaCache::TPaginaCache(const QString& nombre, const QString& prefijo,
                           bool conPoliticasEscritura, QWidget* padre)
    : TPaginaConfiguracion(nombre, prefijo, padre), conPoliticasEscritura_(conPoliticasEscritura) {
    const auto n = [&prefijo](const char* rol) {
        return QLatin1Char('C') + prefijo + QLatin1String(rol);
    };
    const auto e = [&prefijo](const char* rol) {
        return QLatin1Char('E') + prefijo + QLatin1String(rol);
    };
    const TConfiguracion inicial;
    const auto texto = [&inicial](const QString& campo) {
        return QString::fromStdString(inicial[campo.toStdString()]);
    };

    auto* columnas = new QHBoxLayout;
    contenido()->addLayout(columnas);

    // Left: sizes, speed and replacement policy; right: the two groups.
    auto* grilla = new QGridLayout;
    columnas->addLayout(grilla, 3);
    campoNumerico(grilla, 0, e("Tamanio"), QStringLiteral("Tamaño"), texto(e("Tamanio")),
                  QStringLiteral("(Palabras)"),
                  QStringLiteral("El valor debe ser múltiplo del tamaño del bloque"));
    tamBloque_ = campoNumerico(grilla, 1, e("TamBloque"), QStringLiteral("Tamaño de bloque"),
                               texto(e("TamBloque")), QStringLiteral("(Palabras)"));
    campoNumerico(grilla, 2, e("Velocidad"), QStringLiteral("Velocidad"), texto(e("Velocidad")),
                  QStringLiteral("(Ciclos de reloj)"),
                  QStringLiteral("Ciclos de reloj que demora la lectura de una palabra"));
    reemplazo_ = campoLista(grilla, 3, n("PolReemplazo"), QStringLiteral("Política de reemplazo"),
                            listaQt(opcionesReemplazo()), texto(n("PolReemplazo")));
    grilla->setColumnStretch(2, 1);
    grilla->setRowStretch(4, 1);

    auto* derecha = new QVBoxLayout;
    columnas->addLayout(derecha, 2);

    auto* asociatividad = new QGroupBox(QStringLiteral("Asociatividad"), this);
    asociatividad->setObjectName(QStringLiteral("G") + prefijo + QStringLiteral("Asociatividad"));
    auto* grillaAsoc = new QGridLayout(asociatividad);
    tipo_ = campoLista(grillaAsoc, 0, n("Tipo"), QStringLiteral("Tipo"),
                       listaQt(opcionesOrganizacion()), texto(n("Tipo")));
    vias_ = campoNumerico(grillaAsoc, 1, e("Vias"), QStringLiteral("Vías"), texto(e("Vias")));
    derecha->addWidget(asociatividad);

    politicasEscritura_ = new QGroupBox(QStringLiteral("Políticas de escritura"), this);
    politicasEscritura_->setObjectName(QStringLiteral("G") + prefijo +
                                       QStringLiteral("PolEscritura"));
    auto* grillaEsc = new QGridLayout(politicasEscritura_);
    campoLista(grillaEsc, 0, n("PolEscAcierto"), QStringLiteral("Acierto"),
               listaQt(opcionesEscritAcierto()), texto(n("PolEscAcierto")));
    campoLista(grillaEsc, 1, n("PolEscFallo"), QStringLiteral("Fallo"),
               listaQt(opcionesEscritFallo()), texto(n("PolEscFallo")));
    derecha->addWidget(politicasEscritura_);
    derecha->addStretch(1);

    connect(tipo_, &QComboBox::currentTextChanged, this, &TPaginaCache::TipoChange);
    estadoInicial();
}

void TPaginaCache::TipoChange(const QString& tipo) {
    habilitar(vias_, usaVias(deQt(tipo)));
    habilitar(reemplazo_, usaReemplazo(deQt(tipo)));
}

void TPaginaCache::estadoInicial() {
    habilitar(vias_, false);
    habilitar(reemplazo_, false);
    // The group disables its labels and lists with it.
    politicasEscritura_->setEnabled(conPoliticasEscritura_);
}

}  // namespace piramide
