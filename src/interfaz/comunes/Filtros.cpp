#include "interfaz/comunes/Filtros.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace piramide {

namespace {

// Drops every key press that types a character: printable ones, which would also search the
// items, and backspace. Tab, Return and Escape keep moving the focus and closing the popup.
class TFiltroLista final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (texto.isEmpty()) return false;
        const QChar c = texto.front();
        return c.isPrint() || c == QChar(8);
    }
};

}  // namespace

void EditKeyPress(QLineEdit* campo) {
    // A validator checks every insertion, so a paste with a non-digit is refused whole.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
}

void ComboKeyPress(QComboBox* lista) {
    auto* filtro = new TFiltroLista(lista);
    lista->installEventFilter(filtro);
    lista->view()->installEventFilter(filtro);
}

}  // namespace piramide
