/*
 * Presents the elements of a skin to assistive technology as accessible children of the view's
 * pane. Qt reaches the pane through the factory installed here. The pane picks the elements worth
 * exposing, hands out an accessible object for each, and remembers its id so that later queries
 * meet the same object. Such an object holds just a view and an element address, and looks that
 * address up in the skin again before reading anything. Requests to change something go through
 * the view's keyboard object.
 */
#include "skin/SkinAccessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

// The static lives inside the function so that it exists before its first use, whatever the order
// in which other statics are built. It comes back by reference because SetSpokenNameTranslator
// assigns through it.
std::function<QString(const QString&)>& Translator() {
    static std::function<QString(const QString&)> translate;
    return translate;
}

// Calling an empty std::function throws, so until a translator is set the text comes back as it
// was.
QString Translated(const QString& text) {
    const auto& translate = Translator();
    return translate ? translate(text) : text;
}

// Taking the keyboard focus stands for "does something when used". Role, disabled state, the
// action interface and exposure all rest on this one test.
bool Acts(const SkinElement& element) {
    return element.TakesFocus;
}

// A role given to the element wins over its kind. Otherwise a toggle of group 2 is a radio button
// and one of group -1 a check box, while a push button that takes no focus is plain text.
QAccessible::Role RoleOf(const SkinElement& element) {
    if (element.Role == ElementRole::PageTab) return QAccessible::PageTab;
    if (element.Role == ElementRole::MenuButton) return QAccessible::ButtonMenu;
    if (element.Role == ElementRole::RadioButton) return QAccessible::RadioButton;
    switch (element.Kind()) {
        case ButtonKind::Toggle:
            return element.Group() >= 0 ? QAccessible::RadioButton : QAccessible::CheckBox;
        case ButtonKind::Spin:
            return Acts(element) ? QAccessible::SpinBox : QAccessible::StaticText;
        case ButtonKind::Slider:
            // A slider that takes no input shows a level (the battery).
            return Acts(element) ? QAccessible::Slider : QAccessible::ProgressBar;
        case ButtonKind::Push:
        case ButtonKind::Swatch:
            break;
    }
    return Acts(element) ? QAccessible::Button : QAccessible::StaticText;
}

// Compares addresses without following `element`, so it may be asked about an element that has
// already been destroyed.
bool IsElementOf(const SkinKeyboard& keyboard, const SkinElement* element) {
    const auto& buttons = keyboard.OwnerSkin().Buttons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const auto& button) { return button.get() == element; });
}

bool HasValue(const SkinElement& element) {
    return element.Spin() || element.Slider();
}

// One element of a skin, found again through the view on every call.
class ElementAccessible : public QAccessibleInterface,
                          public QAccessibleValueInterface,
                          public QAccessibleActionInterface {
  public:
    ElementAccessible(SkinView* view, SkinElement* element) : view_(view), element_(element) {}

    [[nodiscard]] bool isValid() const override { return Element() != nullptr; }
    // An element is no QObject. Events about it must therefore be built from its interface, as
    // TellFocusMoved does.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return view_ ? view_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override {
        const SkinElement* element = Element();
        return element ? RoleOf(*element) : QAccessible::NoRole;
    }
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Value: spinners and sliders.
    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    // Matches the step of 1 that doAction takes for increase and decrease.
    [[nodiscard]] QVariant minimumStepSize() const override { return 1; }

    // Actions, taken as a click or key would take them.
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    [[nodiscard]] SkinElement* Element() const;
    [[nodiscard]] SkinKeyboard* Keyboard() const { return view_ ? view_->Keyboard() : nullptr; }
    // Min, value and max of a spinner or slider.
    [[nodiscard]] std::array<int, 3> Range() const;

    // Turns null by itself when the view is destroyed.
    QPointer<SkinView> view_;
    // Not owned, and may outlive its element: reach it through Element(), which checks it first.
    SkinElement* element_;
};

// A non-null result also proves that the view and its keyboard exist, which is why callers use
// both without a check of their own after testing the element.
SkinElement* ElementAccessible::Element() const {
    const SkinKeyboard* keyboard = Keyboard();
    return keyboard && IsElementOf(*keyboard, element_) ? element_ : nullptr;
}

QString ElementAccessible::text(QAccessible::Text kind) const {
    const SkinElement* element = Element();
    if (!element) return {};
    switch (kind) {
        case QAccessible::Name:
            return SpokenNameOf(*element);
        // With the spoken name "Profile" and the text "Night", the name is "Profile" and the
        // description "Night". Without a spoken name the text is already the name, so the
        // description stays empty rather than have it read twice.
        case QAccessible::Description:
            // Text the program writes into a named element (a profile's name, a
            // button's function) is read after the name.
            return !element->Text.isEmpty() && element->Text != SpokenNameOf(*element) &&
                           !HasValue(*element)
                       ? element->Text
                       : QString();
        case QAccessible::Value:
            // A spinner may show words instead of its number, so its text goes first; a slider, or
            // a spinner without text, gives the number.
            if (element->Spin() && !element->Text.isEmpty()) return element->Text;
            return HasValue(*element) ? QString::number(Range()[1]) : QString();
        default:
            return {};
    }
}

// The element's area is in the view's coordinates, while accessibility clients expect screen
// coordinates.
QRect ElementAccessible::rect() const {
    const SkinElement* element = Element();
    if (!element) return {};
    const SkinRect& area = element->MainArea.rect;
    const QPoint topLeft = view_->mapToGlobal(QPoint(area.left, area.top));
    return {topLeft, QSize(area.Width(), area.Height())};
}

QAccessible::State ElementAccessible::state() const {
    QAccessible::State state;
    const SkinElement* element = Element();
    if (!element) {
        state.invalid = true;
        return state;
    }
    state.invisible = !element->Visible || !view_->isVisible();
    // Labels are often disabled only so that clicks pass them by.
    state.disabled = !element->Enabled && Acts(*element);
    const SkinKeyboard* keyboard = Keyboard();
    const auto order = keyboard->TabOrder();
    // Focusable means that the Tab key can reach the element now, so this follows the keyboard's
    // order rather than TakesFocus alone.
    state.focusable = std::find(order.begin(), order.end(), element) != order.end();
    // The keyboard can remember an element while the view itself lacks the focus, hence both
    // conditions.
    state.focused = view_->hasFocus() && keyboard->Focused() == element;
    if (element->Kind() == ButtonKind::Toggle) {
        state.checkable = true;
        state.checked = element->Checked;
    }
    if (element->Role == ElementRole::PageTab) {
        state.selectable = true;
        state.selected = element->Checked;
    }
    return state;
}

// With several base classes, each interface part sits at its own address in the object. Qt turns
// the void pointer straight back into the requested type, so the cast to that base must come
// first; a bare `this` would point at the wrong part.
void* ElementAccessible::interface_cast(QAccessible::InterfaceType type) {
    const SkinElement* element = Element();
    if (!element) return nullptr;
    if (type == QAccessible::ValueInterface && HasValue(*element))
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::ActionInterface && Acts(*element))
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// Gives {minimum, value, maximum}, and three zeros when the element is gone or has no value.
std::array<int, 3> ElementAccessible::Range() const {
    const SkinElement* element = Element();
    if (const SpinParts* spin = element ? element->Spin() : nullptr)
        return {spin->Min, spin->Value, spin->Max};
    if (const SliderParts* slider = element ? element->Slider() : nullptr)
        return {slider->Min, slider->Position, slider->Max};
    return {0, 0, 0};
}

QVariant ElementAccessible::currentValue() const {
    return Range()[1];
}
QVariant ElementAccessible::minimumValue() const {
    return Range()[0];
}
QVariant ElementAccessible::maximumValue() const {
    return Range()[2];
}

// A value that does not convert to an integer is ignored, as is a request for a disabled element
// or one that takes no input. The range is not checked here; the number goes to SetValue as asked.
void ElementAccessible::setCurrentValue(const QVariant& value) {
    SkinElement* element = Element();
    bool isNumber = false;
    const int wanted = value.toInt(&isNumber);
    if (!element || !isNumber || !element->Enabled || !Acts(*element)) return;
    Keyboard()->SetValue(*element, wanted);
}

// The order of the tests decides: a value comes before a toggle, and a toggle without a group
// before a menu button. A toggle in a group offers press, not toggle.
QStringList ElementAccessible::actionNames() const {
    const SkinElement* element = Element();
    if (!element || !element->Enabled || !element->Visible) return {};
    if (HasValue(*element)) return {increaseAction(), decreaseAction(), setFocusAction()};
    if (element->Kind() == ButtonKind::Toggle && element->Group() < 0)
        return {toggleAction(), setFocusAction()};
    if (element->Role == ElementRole::MenuButton) return {showMenuAction(), setFocusAction()};
    return {pressAction(), setFocusAction()};
}

void ElementAccessible::doAction(const QString& actionName) {
    // This check carries the rest of the function: a listed name means the element exists, is
    // enabled and visible, and has a value if the action is increase or decrease.
    if (!actionNames().contains(actionName)) return;
    SkinElement* element = Element();
    SkinKeyboard* keyboard = Keyboard();
    if (actionName == setFocusAction()) {
        // The view takes the focus before the element does, because an element counts as focused
        // only while its view has the focus.
        view_->setFocus(Qt::OtherFocusReason);
        keyboard->SetFocus(element);
    } else if (actionName == increaseAction() || actionName == decreaseAction()) {
        const int step = actionName == increaseAction() ? 1 : -1;
        // From a value of 5, decrease asks for 4. At the maximum, increase asks for one more than
        // it, and SetValue deals with that.
        keyboard->SetValue(*element, Range()[1] + step);
    } else {
        // From the event loop: a press may open a menu or a modal dialog, and
        // the client's call must not wait for it to close.
        QTimer::singleShot(0, view_.data(), [view = view_, element] {
            // The skin may have changed before the event loop gets here, so the element is looked
            // up again by address. With the view as context, the call is dropped if the view is
            // destroyed first.
            if (SkinKeyboard* keys = view ? view->Keyboard() : nullptr;
                keys && IsElementOf(*keys, element))
                keys->Press(*element);
        });
    }
}

// Qt asks its factories about objects of every kind; null for anything but a skin view leaves the
// object to the others.
QAccessibleInterface* CreateForView(const QString&, QObject* object) {
    auto* view = dynamic_cast<SkinView*>(object);
    return view ? new SkinViewAccessible(view) : nullptr;
}

}  // namespace

QString SpokenText(const QString& text) {
    return Translated(text);
}

// Only the spoken name passes through the translator; the painted text and the element's name are
// returned as they are. A spinner's text is skipped because it is reported as its value.
QString SpokenNameOf(const SkinElement& element) {
    if (!element.SpokenName.isEmpty()) return Translated(element.SpokenName);
    if (!element.Text.isEmpty() && !element.Spin()) return element.Text;
    return QString::fromStdString(element.Name);
}

// Names are translated anew at each query, so a new translator counts from the next one on. An
// empty function turns translation off.
void SetSpokenNameTranslator(std::function<QString(const QString&)> translate) {
    Translator() = std::move(translate);
}

// The static's initializer runs once, so many views can call this and the factory is still
// installed a single time.
void InstallSkinAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateForView);
        return true;
    }();
    (void)installed;
}

SkinViewAccessible::SkinViewAccessible(SkinView* view)
    : QAccessibleWidget(view, QAccessible::Pane) {}

// Qt's registry owns the element interfaces once they are registered; without this they would stay
// there after the pane is gone.
SkinViewAccessible::~SkinViewAccessible() {
    for (const auto& [element, id] : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

SkinView* SkinViewAccessible::View() const {
    return static_cast<SkinView*>(widget());
}

// Built anew on each call, since elements come and go with their visibility and text. An index is
// therefore good only until the next such change.
std::vector<SkinElement*> SkinViewAccessible::Exposed() const {
    std::vector<SkinElement*> shown;
    const SkinKeyboard* keyboard = View()->Keyboard();
    if (!keyboard) return shown;
    // Places the program fills (pictures, edit boxes) have neither a name nor an action.
    for (const auto& button : keyboard->OwnerSkin().Buttons()) {
        if (!button->Visible || button->MainArea.rect.IsEmpty()) continue;
        if (Acts(*button) || !button->SpokenName.isEmpty() || !button->Text.isEmpty())
            shown.push_back(button.get());
    }
    return shown;
}

// An element that is not exposed gets null even if it had an interface before. A remembered id
// whose interface Qt no longer has is replaced by a new registration.
QAccessibleInterface* SkinViewAccessible::InterfaceOf(SkinElement* element) const {
    if (!element) return nullptr;
    const std::vector<SkinElement*> shown = Exposed();
    if (std::find(shown.begin(), shown.end(), element) == shown.end()) return nullptr;
    if (const auto known = ids_.find(element); known != ids_.end()) {
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(known->second))
            return iface;
    }
    QAccessibleInterface* iface = new ElementAccessible(View(), element);
    ids_[element] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

int SkinViewAccessible::childCount() const {
    return static_cast<int>(Exposed().size());
}

QAccessibleInterface* SkinViewAccessible::child(int index) const {
    const std::vector<SkinElement*> shown = Exposed();
    if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
    return InterfaceOf(shown[static_cast<std::size_t>(index)]);
}

// Looks only among interfaces already handed out and creates none: one that was never given to a
// client cannot be what the client asks about.
int SkinViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const std::vector<SkinElement*> shown = Exposed();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto known = ids_.find(shown[i]);
        if (known != ids_.end() && QAccessible::accessibleInterface(known->second) == child)
            return static_cast<int>(i);
    }
    return -1;
}

// Right and bottom edges lie outside: an area from 10 to 30 holds 10 through 29, so neighbours
// that touch do not both match. Where areas overlap, the first in the skin's order wins.
QAccessibleInterface* SkinViewAccessible::childAt(int x, int y) const {
    const QPoint local = View()->mapFromGlobal(QPoint(x, y));
    for (SkinElement* element : Exposed()) {
        const SkinRect& area = element->MainArea.rect;
        if (local.x() >= area.left && local.x() < area.right && local.y() >= area.top &&
            local.y() < area.bottom)
            return InterfaceOf(element);
    }
    return nullptr;
}

QAccessibleInterface* SkinViewAccessible::focusChild() const {
    const SkinKeyboard* keyboard = View()->Keyboard();
    if (!keyboard || !View()->hasFocus()) return nullptr;
    return InterfaceOf(keyboard->Focused());
}

// Without an active client nothing is looked up, so ordinary keyboard use creates no interfaces.
// The cast gives null when the view's interface is not our pane, and an element that is not
// exposed is passed over in silence.
void TellFocusMoved(SkinView& view, SkinElement& element) {
    if (!QAccessible::isActive() || !view.hasFocus()) return;
    auto* pane = dynamic_cast<SkinViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
    QAccessibleInterface* iface = pane ? pane->InterfaceOf(&element) : nullptr;
    if (!iface) return;
    QAccessibleEvent event(iface, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace vornex
