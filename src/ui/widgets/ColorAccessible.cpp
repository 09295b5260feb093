/*
 * Lets assistive tools read the current colour of the picker's field and bar as text. The first
 * such widget to be built installs a factory, which Qt calls when it needs an interface for an
 * object. The numbers are read from the live widget on each request, so there is no copy to keep
 * in step.
 */
#include "ui/widgets/ColorAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "ui/widgets/ColorBar.h"
#include "ui/widgets/ColorField.h"

namespace vornex {
namespace {

class ColorPartAccessible : public QAccessibleWidget {
  public:
    explicit ColorPartAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ColorChooser) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // Name, description and the other kinds keep the standard widget answers.
        if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        if (const auto* field = qobject_cast<const ColorField*>(widget())) {
            return QCoreApplication::translate("ColorPicker", "hue %1, saturation %2")
                .arg(field->Hue())
                .arg(field->Saturation());
        }
        if (const auto* bar = qobject_cast<const ColorBar*>(widget()))
            return QCoreApplication::translate("ColorPicker", "brightness %1").arg(bar->Value());
        return {};
    }
};

QAccessibleInterface* CreateForColorParts(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Null lets Qt go on to other factories, so other widgets keep their usual interface.
    if (!qobject_cast<ColorField*>(object) && !qobject_cast<ColorBar*>(object)) return nullptr;
    return new ColorPartAccessible(widget);
}

}  // namespace

void InstallColorAccessibility() {
    // Every field and bar calls this from its constructor; the static initialiser runs only once.
    static const bool installed = [] {
        QAccessible::installFactory(CreateForColorParts);
        return true;
    }();
    (void)installed;
}

}  // namespace vornex
