#include "interfaz/inspeccion/BarraCiclos.h"

#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include "interfaz/comunes/NombresNiveles.h"
#include "interfaz/comunes/Porcentaje.h"

namespace piramide {

namespace {

struct ColorNivel {
    const char* nivel;
    QRgb color;
};

// Clearly apart from one another and from the diagram's red, green and blue lanes.
constexpr ColorNivel kColores[] = {
    {kCacheCodigo, 0xff1f77b4}, {kCacheDatos, 0xffff7f0e}, {kCacheL2, 0xff17becf},
    {kRAM, 0xff9467bd},         {kDisco, 0xff8c564b},
};
constexpr QRgb kColorOtro = 0xff7f7f7f;

constexpr int kAltoFranja = 22;

}  // namespace

QColor colorDeNivel(const std::string& nivel) {
    for (const ColorNivel& c : kColores) {
        if (nivel == c.nivel) return QColor(c.color);
    }
    return QColor(kColorOtro);
}

// The painted bar; the legend carries the same figures in words.
class TBarraCiclos::Franja final : public QWidget {
  public:
    explicit Franja(const TBarraCiclos& barra) : barra_(barra) {
        setMinimumHeight(kAltoFranja);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {300, kAltoFranja}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, palette().base());
        if (barra_.total_ > 0) {
            // Each stretch ends where the running sum ends, so the widths add up to the bar.
            int64_t acumulado = 0;
            int x = r.left();
            for (const Parte& parte : barra_.partes_) {
                acumulado += parte.ciclos;
                const int fin = r.left() + static_cast<int>(static_cast<double>(r.width()) *
                                                            static_cast<double>(acumulado) /
                                                            static_cast<double>(barra_.total_));
                p.fillRect(QRect(QPoint(x, r.top()), QPoint(fin, r.bottom())), parte.color);
                x = fin;
            }
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(r);
    }

  private:
    const TBarraCiclos& barra_;
};

TBarraCiclos::TBarraCiclos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("BarraCiclos"));
    setAccessibleName(QStringLiteral("Reparto de ciclos por nivel"));
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    franja_ = new Franja(*this);
    franja_->setObjectName(QStringLiteral("FranjaCiclos"));
    franja_->setAccessibleName(QStringLiteral("Barra de ciclos por nivel"));
    leyenda_ = new QLabel;
    leyenda_->setObjectName(QStringLiteral("LeyendaCiclos"));
    leyenda_->setWordWrap(true);
    leyenda_->setTextFormat(Qt::RichText);
    // Selectable, so a keyboard user can reach and copy the figures.
    leyenda_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    marco->addWidget(franja_);
    marco->addWidget(leyenda_);
    mostrar({}, ',');
}

void TBarraCiclos::mostrar(const std::vector<TCiclosNivel>& reparto, char separador) {
    partes_.clear();
    total_ = 0;
    for (const TCiclosNivel& c : reparto) total_ += c.ciclos;
    QStringList items;
    for (const TCiclosNivel& c : reparto) {
        Parte parte{
            nombreVisible(c.nivel), c.ciclos,
            textoPorcentaje(static_cast<double>(c.ciclos), static_cast<double>(total_), separador),
            colorDeNivel(c.nivel)};
        items << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2: %3 ciclos (%4)")
                     .arg(parte.color.name(), parte.nivel.toHtmlEscaped(),
                          QString::number(parte.ciclos), parte.porcentaje.toHtmlEscaped());
        partes_.push_back(std::move(parte));
    }
    leyenda_->setText(partes_.empty() ? QString::fromUtf8(kSinPedido)
                                      : items.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")));
    const QString texto = textoLeyenda();
    leyenda_->setAccessibleName(texto);
    franja_->setAccessibleDescription(texto);
    franja_->setToolTip(texto);
    franja_->update();
}

QString TBarraCiclos::textoLeyenda() const {
    if (partes_.empty()) return QString::fromUtf8(kSinPedido);
    QStringList items;
    for (const Parte& p : partes_) {
        items << QStringLiteral("%1: %2 ciclos (%3)")
                     .arg(p.nivel, QString::number(p.ciclos), p.porcentaje);
    }
    return items.join(QStringLiteral("; "));
}

}  // namespace piramide
