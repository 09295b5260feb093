// The hot-key, fire-click and fire-key modes of the editor.
#include "core/AppCore.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/macros/FormSetup.h"
#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/HotKeyDialog.h"

namespace vornex {
namespace {

namespace hot_key = skinnames::hot_key_dialog;
namespace fire = skinnames::fire_dialog;

// Pairs a modifier's toggle with the index of its flag byte in the record's name bytes.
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

// Prepares only the elements of the current mode; the toggles must exist before RefreshHotKey
// checks them or CommitHotKey reads them.
void TFormSetup::SetUpKeyModes() {
    TSkin& skin = *skin_;
    switch (mode_) {
        case EditorMode::HotKey:
            skin.MakeToggle(hot_key::kNone, -1);
            for (const ModifierElement& modifier : kModifiers)
                skin.MakeToggle(modifier.name, -1);
            PlaceOn(hot_key::kKey, keyBox_);
            break;
        case EditorMode::FireClick:
            PlaceOn(fire::kSpeed, speed_);
            PlaceOn(fire::kTimes, times_);
            break;
        // Every mode other than the two above gets the key box together with the speed and times
        // boxes.
        default:
            PlaceOn(fire::kWhat, keyBox_);
            PlaceOn(fire::kSpeed, speed_);
            PlaceOn(fire::kTimes, times_);
            break;
    }
}

// Writes clicks on the modifier toggles straight into the working record. The fire-click mode has
// a single element handled here, the one that opens the popup, and other modes change nothing.
void TFormSetup::HandleKeyModeElement(TSkinButton& button) {
    ButtonAssignment& record = Macros().WorkingRecord();
    const std::string_view name = button.Name;
    if (mode_ == EditorMode::FireClick && name == fire::kWhat) {
        DropPopup(button);
        return;
    }
    if (mode_ != EditorMode::HotKey) return;
    if (name == hot_key::kNone) {
        record.name[kHotKeyNoModifiersOffset] = button.Checked ? 1 : 0;
        // The modifiers' own flag bytes are kept while no-modifiers is on. If Shift's byte is 1,
        // Shift is shown disabled and unchecked, and turning no-modifiers off shows it checked
        // again.
        for (const ModifierElement& modifier : kModifiers) {
            skin_->SetButtonEnabled(modifier.name, !button.Checked);
            skin_->SetButtonChecked(modifier.name,
                                    !button.Checked && record.name[modifier.flagOffset] != 0);
        }
        return;
    }
    for (const ModifierElement& modifier : kModifiers) {
        if (name == modifier.name) record.name[modifier.flagOffset] = button.Checked ? 1 : 0;
    }
}

// Keeps the text and the stored index in step: an index without a display name leaves the box
// empty and is kept as kKeyNone, so a commit uses no key the user cannot see.
void TFormSetup::ShowKeyBoxKey(int index) {
    keyBox_->setText(KeyDisplayName(index));
    keyBoxKey_ = keyBox_->text().isEmpty() ? kKeyNone : index;
}

void TFormSetup::RefreshHotKey() {
    const HotKeyChoice choice = DecodeHotKey(Macros().WorkingRecord());
    ShowKeyBoxKey(choice.key);
    // The key box is a widget of its own and is filled even without a skin; the toggles need one.
    if (!skin_) return;
    skin_->SetButtonChecked(hot_key::kNone, choice.noModifiers);
    // Same order as kModifiers, because the loop pairs the two by index.
    const bool chosen[] = {choice.ctrl, choice.shift, choice.alt, choice.win};
    for (std::size_t i = 0; i < std::size(kModifiers); ++i) {
        skin_->SetButtonEnabled(kModifiers[i].name, !choice.noModifiers);
        skin_->SetButtonChecked(kModifiers[i].name, !choice.noModifiers && chosen[i]);
    }
}

// Shows the decoded stroke either as a popup choice on the button or as a key in the box,
// depending on the mode. CommitRepeatedStroke reads the same place back.
void TFormSetup::RefreshRepeatedStroke(bool fireClick) {
    const RepeatedStroke stroke = DecodeRepeatedStroke(Macros().WorkingRecord());
    if (fireClick) {
        popupChoice_ = FireClickChoice(stroke.code);
        if (skin_) skin_->SetButtonText(fire::kWhat, FireButtonText(texts_, popupChoice_));
    } else {
        ShowKeyBoxKey(stroke.code);
    }
    times_->SetValue(stroke.strokes);
    speed_->SetValue(0);  // the range makes it the slowest speed
}

bool TFormSetup::CommitHotKey() {
    HotKeyChoice choice;
    choice.key = static_cast<KeyIndex>(keyBoxKey_);
    // Without a skin no toggle can be read, so this is false and the block below is skipped as
    // well.
    choice.noModifiers = skin_ && skin_->IsButtonChecked(hot_key::kNone);
    if (skin_ && !choice.noModifiers) {
        // Pointers in kModifiers order let one loop fill the four separate fields.
        bool* chosen[] = {&choice.ctrl, &choice.shift, &choice.alt, &choice.win};
        for (std::size_t i = 0; i < std::size(kModifiers); ++i)
            *chosen[i] = skin_->IsButtonChecked(kModifiers[i].name);
    }
    return EncodeHotKey(Macros().WorkingRecord(), choice);
}

bool TFormSetup::CommitRepeatedStroke(bool fireClick) {
    const KeyIndex code =
        fireClick ? FireClickCode(popupChoice_) : static_cast<KeyIndex>(keyBoxKey_);
    // The count is capped at kMaxFireStrokes, so a larger number in the box is stored as that
    // limit.
    return EncodeRepeatedStroke(Macros().WorkingRecord(), code,
                                std::min(times_->Value(), kMaxFireStrokes));
}

}  // namespace vornex
