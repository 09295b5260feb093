/*
 * Turns a button's stored assignment into the text shown for it. AssignmentCaption picks the
 * decoding by editor mode: key names come from the key tables, fire button words from the
 * interface texts, and macro names from the record itself. An empty string means there is nothing
 * to show.
 */
#include "ui/macros/AssignmentCaption.h"

#include <QStringList>

#include "languages/InterfaceTexts.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroRecord.h"
#include "profiles/KeyCodes.h"

namespace vornex {
namespace {

constexpr int kClickSuffixText = 3;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString HotKeyCaption(const ButtonAssignment& record) {
    const HotKeyChoice choice = DecodeHotKey(record);
    QStringList parts;
    // When set, noModifiers overrules the four modifier flags.
    if (!choice.noModifiers) {
        const std::pair<bool, const char*> modifiers[] = {{choice.ctrl, "Ctrl"},
                                                          {choice.shift, "Shift"},
                                                          {choice.alt, "Alt"},
                                                          {choice.win, "Win"}};
        for (const auto& [set, word] : modifiers) {
            if (set) parts << QString::fromLatin1(word);
        }
    }
    // Joining the parts afterwards avoids stray plus signs: Ctrl and Shift with key A give
    // "Ctrl+Shift+A", and without a key "Ctrl+Shift".
    if (const QString key = KeyDisplayName(choice.key); !key.isEmpty()) parts << key;
    return parts.join(QLatin1Char('+'));
}

}  // namespace

QString KeyDisplayName(int index) {
    const std::optional<VirtualKey> key = VirtualKeyOf(index);
    if (!key) return {};
    return FromView(KeyOfVirtualKey(key->vk, key->extended).name);
}

QString InterfaceText(const InterfaceTexts& texts, int index) {
    return FromView(texts.TextOf(index));
}

// The choice serves directly as the index of its text.
QString FireButtonText(const InterfaceTexts& texts, int choice) {
    return InterfaceText(texts, choice);
}

QString AssignmentCaption(EditorMode mode, const ButtonAssignment& record,
                          const InterfaceTexts& texts) {
    switch (mode) {
        case EditorMode::HotKey:
            return HotKeyCaption(record);
        case EditorMode::FireClick: {
            const QString button =
                FireButtonText(texts, FireClickChoice(DecodeRepeatedStroke(record).code));
            // Without a button text the suffix is dropped too, so it never stands alone.
            return button.isEmpty() ? button : button + InterfaceText(texts, kClickSuffixText);
        }
        case EditorMode::FireKey:
            return KeyDisplayName(DecodeRepeatedStroke(record).code);
        case EditorMode::MacroManager:
        case EditorMode::MacroSelect: {
            // Works on a copy, since terminating the name changes the record and the caller's is
            // const.
            ButtonAssignment named = record;
            TerminateMacroName(named);
            return QString::fromStdU16String(MacroName(named));
        }
    }
    return {};
}

}  // namespace vornex
