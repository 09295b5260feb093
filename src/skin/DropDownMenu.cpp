#include "skin/DropDownMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "skin/Skin.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

constexpr const char* kStyleName = "vornex-dropdown-style";
constexpr const char* kHookName = "vornex-dropdown-hook";
constexpr const char* kEndKeysName = "vornex-dropdown-end-keys";

// Forces the shared item size on a menu's items.
class DropDownStyle : public QProxyStyle {
  public:
    explicit DropDownStyle(const DropDownItemSize& size) : size_(size) {
        setObjectName(kStyleName);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize proposed = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item) return proposed;
        const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
        const QSize measured = MeasureDropDownItem(separator, proposed, size_);
        return {measured.width() + kDropDownCheckColumn, measured.height()};
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A disabled item cannot be chosen, so keys pass over it whatever the platform's style.
        if (hint == SH_Menu_AllowActiveAndDisabled) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    const DropDownItemSize& size_;
};

// Home and End go to the first and last item a key may choose: a menu that
// does not scroll leaves both to do nothing, so End then Enter chose another item.
class EndKeys : public QObject {
  public:
    explicit EndKeys(QMenu& menu) : QObject(&menu) { setObjectName(kEndKeysName); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Home && key != Qt::Key_End) return false;
        // With no item active, Down starts at the first and Up at the last,
        // passing over what cannot be chosen as the arrows do.
        menu->setActiveAction(nullptr);
        QKeyEvent step(QEvent::KeyPress, key == Qt::Key_Home ? Qt::Key_Down : Qt::Key_Up,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &step);
        return true;
    }
};

void UseStyle(QMenu& menu, const DropDownItemSize& size) {
    QStyle* old = menu.findChild<QProxyStyle*>(kStyleName, Qt::FindDirectChildrenOnly);
    auto* style = new DropDownStyle(size);
    style->setParent(&menu);
    menu.setStyle(style);
    delete old;
}

void PrepareItems(QMenu& menu, const DropDownItemSize& size, QObject* hook,
                  const std::function<void(QAction*)>& onClick) {
    UseStyle(menu, size);
    // Made once per menu and kept: the hook goes with each preparation.
    if (!menu.findChild<QObject*>(kEndKeysName, Qt::FindDirectChildrenOnly))
        menu.installEventFilter(new EndKeys(menu));
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            PrepareItems(*sub, size, hook, onClick);
        } else if (!action->isSeparator() && onClick) {
            QObject::connect(action, &QAction::triggered, hook,
                             [onClick, action] { onClick(action); });
        }
    }
}

// Items are laid out again with the current size when the menu opens.
void Relayout(QMenu& menu) {
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(&menu, &styleChange);
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) Relayout(*sub);
    }
}

// Makes the first item active as a menu bar does in a menu it opens from the
// keyboard: by the menu's own Down key, which passes over separators, hidden and
// disabled items and leaves a sub-menu closed, so Up, Down and Return act on it
// at once and a screen reader is told of it.
void ActivateFirstItem(QMenu& menu) {
    if (!menu.isVisible() || menu.activeAction()) return;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &down);
}

}  // namespace

void ActivateFirstItemOnceShown(QMenu& menu) {
    QTimer::singleShot(0, &menu, [&menu] { ActivateFirstItem(menu); });
}

QSize MeasureDropDownItem(bool separator, QSize proposed, const DropDownItemSize& size) {
    return {size.width, separator ? proposed.height() : size.height};
}

bool PrepareDropDownMenu(QMenu& menu, const DropDownItemSize& size,
                         std::function<void(QAction*)> onClick) {
    delete menu.findChild<QObject*>(kHookName, Qt::FindDirectChildrenOnly);
    auto* hook = new QObject(&menu);
    hook->setObjectName(kHookName);
    PrepareItems(menu, size, hook, onClick);
    return true;
}

void PopupUnderButton(QMenu& menu, const Skin& skin, const SkinElement& button,
                      DropDownItemSize& size) {
    const SkinView* view = skin.View();
    if (!view) return;
    const SkinRect& area = button.MainArea.rect;
    size.width = (area.Width() - 1) - kDropDownCheckColumn;
    size.height = kDropDownItemHeight;
    Relayout(menu);
    // Opened by a key, the menu starts on an item; by the pointer, on none. The
    // timer fires in the menu's own loop, once it is shown.
    if (skin.Keyboard().PressingWithoutPointer()) ActivateFirstItemOnceShown(menu);
    menu.exec(view->mapToGlobal(QPoint(area.left + 1, area.bottom)));
}

}  // namespace vornex
