/*
 * Runs the hot-key dialog on the shared working record. Opening it sets up the skin's toggles,
 * shows the decoded record and then starts the key capture. Clicks on the modifier toggles write
 * flag bytes straight into the record, while a typed key stays in the key box until confirming
 * reads the box and the toggles back and encodes them together. The no-modifiers toggle overrules
 * the other four, which are disabled and shown unchecked while it is on.
 */
#include "ui/macros/HotKeyEditor.h"

#include "core/AppCore.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/HotKeyDialog.h"

namespace vornex {
namespace {

namespace hot_key = skinnames::hot_key_dialog;

// Ties a modifier's toggle in the skin to the place of its flag byte in the record's name bytes.
struct ModifierElement {
    std::string_view name;
    std::size_t flagOffset;
};

// In the order Ctrl, Shift, Alt, Win.
constexpr ModifierElement kModifiers[] = {
    {hot_key::kCtrl, kHotKeyCtrlOffset},
    {hot_key::kShift, kHotKeyShiftOffset},
    {hot_key::kAlt, kHotKeyAltOffset},
    {hot_key::kWin, kHotKeyWinOffset},
};

}  // namespace

// The key box is created with the dialog as its Qt parent, which deletes it, so the reference
// needs no delete here. The closing hook ends the capture that Edit starts.
HotKeyEditor::HotKeyEditor(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      macros_(services.core.Macros()),
      keyBox_(*new KeyBox(*this, services.core)),
      frame_(*this, services,
             {.commit = [this] { return Commit(); },
              .closing = [this] { keyBox_.Recorder().SetCapture(false); },
              .elementClicked = [this](SkinElement& button) { ElementClicked(button); }}) {}

int HotKeyEditor::Edit(ButtonAssignment& record) {
    return frame_.Edit(hot_key::kFile, record, macros_.WorkingRecord(), [this] {
        Skin& skin = frame_.ShownSkin();
        skin.MakeToggle(hot_key::kNone, -1);
        for (const ModifierElement& modifier : kModifiers)
            skin.MakeToggle(modifier.name, -1);
        keyBox_.Place(skin, hot_key::kKey);
        Refresh();
        // Comes last, when the box has been placed and shows the stored key.
        keyBox_.Recorder().SetCapture(true);
        return true;
    });
}

void HotKeyEditor::ElementClicked(SkinElement& button) {
    ButtonAssignment& record = macros_.WorkingRecord();
    const std::string_view name = button.Name;
    if (name == hot_key::kNone) {
        record.name[kHotKeyNoModifiersOffset] = button.Checked ? 1 : 0;
        // Only the display of the four changes and their flag bytes stay. With Ctrl's byte at 1,
        // checking no-modifiers shows Ctrl unchecked, and unchecking it brings Ctrl back.
        for (const ModifierElement& modifier : kModifiers) {
            frame_.ShownSkin().SetButtonEnabled(modifier.name, !button.Checked);
            frame_.ShownSkin().SetButtonChecked(
                modifier.name, !button.Checked && record.name[modifier.flagOffset] != 0);
        }
        return;
    }
    for (const ModifierElement& modifier : kModifiers) {
        if (name == modifier.name) record.name[modifier.flagOffset] = button.Checked ? 1 : 0;
    }
}

void HotKeyEditor::Refresh() {
    const HotKeyChoice choice = DecodeHotKey(macros_.WorkingRecord());
    keyBox_.Show(choice.key);
    Skin& skin = frame_.ShownSkin();
    skin.SetButtonChecked(hot_key::kNone, choice.noModifiers);
    // Must keep the order of kModifiers, since both are read by the same index.
    const bool chosen[] = {choice.ctrl, choice.shift, choice.alt, choice.win};
    for (std::size_t i = 0; i < std::size(kModifiers); ++i) {
        skin.SetButtonEnabled(kModifiers[i].name, !choice.noModifiers);
        skin.SetButtonChecked(kModifiers[i].name, !choice.noModifiers && chosen[i]);
    }
    skin.Flush(true);
}

bool HotKeyEditor::Commit() {
    HotKeyChoice choice;
    choice.key = static_cast<KeyIndex>(keyBox_.Key());
    choice.noModifiers = frame_.ShownSkin().IsButtonChecked(hot_key::kNone);
    // With no-modifiers on, the four toggles are not read.
    if (!choice.noModifiers) {
        bool* chosen[] = {&choice.ctrl, &choice.shift, &choice.alt, &choice.win};
        for (std::size_t i = 0; i < std::size(kModifiers); ++i)
            *chosen[i] = frame_.ShownSkin().IsButtonChecked(kModifiers[i].name);
    }
    return EncodeHotKey(macros_.WorkingRecord(), choice);
}

}  // namespace vornex
