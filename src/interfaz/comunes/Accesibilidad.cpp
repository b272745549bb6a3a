#include "interfaz/comunes/Accesibilidad.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace piramide {

namespace {

// The property that mostrarComoImagen sets.
constexpr const char* kImagen = "piramideImagen";

// The read-only box as assistive technology sees it.
class TAccesibleCampoSoloLectura final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TAccesibleCampoSoloLectura(QLineEdit* campo)
        : QAccessibleWidget(campo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return textoLeido();
        QString texto = QAccessibleWidget::text(tipo);
        if (tipo == QAccessible::Name && texto.isEmpty()) texto = campo()->placeholderText();
        return texto;
    }

    // The value is not assistive technology's to change.
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = campo()->isReadOnly();
        estado.editable = !campo()->isReadOnly();
        estado.passwordEdit = campo()->echoMode() != QLineEdit::Normal;
        estado.selectableText = true;
        return estado;
    }

    void selection(int indice, int* desde, int* hasta) const override {
        *desde = 0;
        *hasta = 0;
        if (indice != 0 || !campo()->hasSelectedText()) return;
        *desde = campo()->selectionStart();
        *hasta = campo()->selectionEnd();
    }
    int selectionCount() const override { return campo()->hasSelectedText() ? 1 : 0; }
    void addSelection(int desde, int hasta) override { setSelection(0, desde, hasta); }
    void removeSelection(int indice) override {
        if (indice == 0) campo()->deselect();
    }
    void setSelection(int indice, int desde, int hasta) override {
        if (indice == 0) campo()->setSelection(desde, hasta - desde);
    }

    int cursorPosition() const override { return campo()->cursorPosition(); }
    void setCursorPosition(int posicion) override { campo()->setCursorPosition(posicion); }

    QString text(int desde, int hasta) const override {
        return textoLeido().mid(desde, hasta - desde);
    }
    int characterCount() const override { return static_cast<int>(textoLeido().size()); }

    QRect characterRect(int posicion) const override {
        const QString mostrado = campo()->displayText();
        if (posicion < 0 || posicion >= mostrado.size()) return {};
        const QFontMetrics metricas = campo()->fontMetrics();
        const QRect area = areaDeTexto();
        const int x = inicioDelTexto(area) + metricas.horizontalAdvance(mostrado.left(posicion));
        const int y = area.top() + (area.height() - metricas.height()) / 2;
        const QRect local(x, y, metricas.horizontalAdvance(mostrado.mid(posicion, 1)),
                          metricas.height());
        return QRect(campo()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& punto) const override {
        const QPoint local = campo()->mapFromGlobal(punto);
        return campo()->rect().contains(local) ? campo()->cursorPositionAt(local) : -1;
    }

    void scrollToSubstring(int desde, int hasta) override {
        campo()->setCursorPosition(hasta);
        campo()->setCursorPosition(desde);
    }
    // Plain text: no attributes anywhere.
    QString attributes(int posicion, int* desde, int* hasta) const override {
        *desde = posicion;
        *hasta = posicion;
        return {};
    }

  private:
    QLineEdit* campo() const { return static_cast<QLineEdit*>(widget()); }

    // What is read aloud: the text, unless the box hides it.
    QString textoLeido() const {
        return campo()->echoMode() == QLineEdit::Normal ? campo()->text() : campo()->displayText();
    }

    // The part of the box the text is drawn in, as QLineEdit lays it out.
    QRect areaDeTexto() const {
        // QLineEdit keeps two pixels each side between its contents and the text.
        constexpr int kMargenInterno = 2;
        QStyleOptionFrame opcion;
        opcion.initFrom(campo());
        opcion.lineWidth = campo()->hasFrame() ? campo()->style()->pixelMetric(
                                                     QStyle::PM_DefaultFrameWidth, &opcion, campo())
                                               : 0;
        return campo()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &opcion, campo())
            .marginsRemoved(campo()->textMargins())
            .adjusted(kMargenInterno, 0, -kMargenInterno, 0);
    }

    // Where the first character is drawn: after the alignment, or before the area when the
    // text is scrolled.
    int inicioDelTexto(const QRect& area) const {
        const QString mostrado = campo()->displayText();
        const QFontMetrics metricas = campo()->fontMetrics();
        const int ancho = metricas.horizontalAdvance(mostrado);
        if (ancho > area.width()) {
            const int primero = campo()->cursorPositionAt(QPoint(area.left(), area.center().y()));
            return area.left() - metricas.horizontalAdvance(mostrado.left(primero));
        }
        const Qt::Alignment alineacion =
            QStyle::visualAlignment(campo()->layoutDirection(), campo()->alignment());
        if (alineacion & Qt::AlignRight) return area.right() + 1 - ancho;
        if (alineacion & Qt::AlignHCenter) return area.left() + (area.width() - ancho) / 2;
        return area.left();
    }
};

// The caption a label gives the control it names, without its mnemonic's '&'.
QString rotuloDeCompanero(const QWidget* control) {
    if (control->parentWidget() == nullptr) return {};
    for (const QLabel* rotulo : control->parentWidget()->findChildren<QLabel*>()) {
        if (rotulo->buddy() == control) return QString(rotulo->text()).remove(QLatin1Char('&'));
    }
    return {};
}

// A list that takes no typing. On Linux Qt names a list by its chosen item ("LRU"), so a screen
// reader says the value twice and never the caption: here its name is its accessible name or
// its label's text, and its value the chosen item. Its one child is the list of items; showing
// the items is an action.
class TAccesibleLista final : public QAccessibleWidget {
  public:
    explicit TAccesibleLista(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return lista()->currentText();
        if (tipo == QAccessible::Name) {
            // A list without either (Qt's own dialogs' lists) keeps what Qt says of it.
            QString nombre = lista()->accessibleName();
            if (nombre.isEmpty()) nombre = rotuloDeCompanero(lista());
            return nombre.isEmpty() ? lista()->currentText() : nombre;
        }
        return QAccessibleWidget::text(tipo);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 ? QAccessible::queryAccessibleInterface(lista()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return hijo != nullptr && hijo->object() == lista()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.expandable = true;
        estado.expanded = lista()->view()->isVisible();
        estado.editable = lista()->isEditable();
        return estado;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        if (accion == showMenuAction() || accion == pressAction()) {
            if (lista()->view()->isVisible()) {
                lista()->hidePopup();
            } else {
                lista()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(accion);
    }

  private:
    QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }
};

// A button that opens a menu at once (InstantPopup). Qt's interface neither opens the menu on
// "ShowMenu" nor leads to it, and a menu is a window of its own that the application's tree
// leaves out: a screen reader would never reach its actions. Here the menu is the button's one
// child and "ShowMenu" or "Press" opens it, after the request has been answered (the menu runs
// its own event loop).
class TAccesibleBotonMenu final : public QAccessibleWidget {
  public:
    explicit TAccesibleBotonMenu(QToolButton* boton)
        : QAccessibleWidget(boton, QAccessible::ButtonMenu) {}

    int childCount() const override { return boton()->menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 && boton()->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(boton()->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return hijo != nullptr && boton()->menu() != nullptr && hijo->object() == boton()->menu()
                   ? 0
                   : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.hasPopup = true;
        estado.expandable = true;
        estado.expanded = boton()->menu() != nullptr && boton()->menu()->isVisible();
        return estado;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        if (accion == showMenuAction() || accion == pressAction()) {
            if (boton()->isEnabled())
                QTimer::singleShot(0, boton(), &QToolButton::showMenu);
            return;
        }
        QAccessibleWidget::doAction(accion);
    }

  private:
    QToolButton* boton() const { return static_cast<QToolButton*>(widget()); }
};

// Qt asks once per class of the widget, from the most derived one up, and keeps the first
// interface given.
QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("QLineEdit")) {
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        if (campo != nullptr && campo->isReadOnly()) return new TAccesibleCampoSoloLectura(campo);
    }
    if (clase == QLatin1String("QComboBox")) {
        auto* lista = qobject_cast<QComboBox*>(objeto);
        if (lista != nullptr && !lista->isEditable()) return new TAccesibleLista(lista);
    }
    if (clase == QLatin1String("QToolButton")) {
        auto* boton = qobject_cast<QToolButton*>(objeto);
        if (boton != nullptr && boton->popupMode() == QToolButton::InstantPopup)
            return new TAccesibleBotonMenu(boton);
    }
    // A plain widget to Qt; a picture to whoever cannot see it.
    if (objeto != nullptr && objeto->isWidgetType() && objeto->property(kImagen).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void instalarAccesibilidad() { QAccessible::installFactory(fabrica); }

void mostrarComoImagen(QWidget& imagen) { imagen.setProperty(kImagen, true); }

}  // namespace piramide
