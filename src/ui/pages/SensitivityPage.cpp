/*
 * Shows the selected profile's mouse settings on the page's skin and writes the user's changes
 * back into the profile model. Prepare sets up the elements and keeps the skin pointer, which the
 * Show methods need; until then Refresh and model changes are ignored. From there data runs two
 * ways: Refresh and FollowChange copy the record into the controls, while HandleElement finds the
 * clicked element by name and passes its new value to the model. Slider and spinner pairs for one
 * setting keep each other in step inside the handler.
 */
#include "ui/pages/SensitivityPage.h"

#include "core/AppCore.h"
#include "languages/InterfaceTexts.h"
#include "skin/Skin.h"
#include "ui/pages/PointerScales.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

namespace names = skinnames::sensitivity_page;

constexpr int kLevelGroup = 0;
constexpr int kRateGroup = 1;
// The two wheel choices act as one two-way choice bound to the one-page flag.
constexpr int kWheelGroup = 2;
// Toggles with this group are used for settings that are switched on and off independently of each
// other.
constexpr int kNoGroup = -1;

// A DPI slider's position is the stored dpiStep itself, 0 to 5, with no conversion in between.
constexpr int kDpiStepMax = 5;
constexpr int kScrollLinesMin = 1;
constexpr int kScrollLinesMax = 10;
constexpr int kScrollLinesDefault = 3;

// Ties a rate element to the code the profile stores for it; the table is read both ways, by
// RateElement to show and by HandleElement to store.
struct RateChoice {
    std::string_view element;
    std::uint8_t code;
};
// The report rate codes; any other code shows as 500 Hz and stays until a
// rate is clicked.
constexpr std::array<RateChoice, 4> kRates = {
    {{names::kRate125, 1}, {names::kRate250, 2}, {names::kRate500, 4}, {names::kRate1000, 8}}};

// The controls of each desktop setting: greyed where the desktop lacks it.
struct SettingControls {
    PointerSetting setting;
    std::array<std::string_view, 4> elements;  // empty names are unused
};
// ShowDesktopSupport walks this table, so a control added for one of these settings must be listed
// here to be greyed along with the others.
constexpr std::array<SettingControls, 4> kSettingControls = {{
    {PointerSetting::Speed, {names::kPointerSpeedSlider, names::kPointerSpeedSpin}},
    {PointerSetting::Acceleration, {names::kEnhancePrecision}},
    {PointerSetting::DoubleClickTime, {names::kDoubleClickSlider, names::kDoubleClickSpin}},
    {PointerSetting::WheelScrollLines,
     {names::kScrollSlider, names::kScrollSpin, names::kScrollLines, names::kScrollPage}},
}};

constexpr std::uint32_t kNoteColor = 0xA59688;  // the skin's muted grey, 0x00BBGGRR

std::string_view RateElement(std::uint8_t code) {
    for (const RateChoice& rate : kRates) {
        if (rate.code == code) return rate.element;
    }
    // Only the display falls back: code 3, for example, checks the 500 Hz element while the record
    // keeps 3.
    return names::kRate500;
}

// Gives both controls the same range and start value, so that a value read from one can be set on
// the other unchanged. Only the slider takes `reversed`.
void InitSpinAndSlider(Skin& skin, std::string_view spin, std::string_view slider, int minimum,
                       int maximum, int value, bool reversed) {
    skin.InitSpin(spin, SpinOptions{.minimum = minimum, .maximum = maximum, .value = value});
    skin.InitSlider(slider, SliderOptions{.minimum = minimum,
                                          .maximum = maximum,
                                          .position = value,
                                          .reversed = reversed,
                                          .thumb = SliderThumb::Flipped});
}

void ShowSpinAndSlider(Skin& skin, std::string_view spin, std::string_view slider, int value) {
    skin.SetSpinValue(spin, value, QString());
    skin.SetSliderPosition(slider, value);
}

}  // namespace

// Page is no QObject, so follower_ serves as the connection's context: when it is destroyed with
// the page the connection ends, and the lambda's `this` is not used afterwards.
SensitivityPage::SensitivityPage(PageHost& host) : Page(host) {
    QObject::connect(&Services().core.Profiles(), &ProfileModel::selectedProfileChanged, &follower_,
                     [this](ProfileModel::Change what) { FollowChange(what); });
}

ProfileModel& SensitivityPage::Profiles() const {
    return Services().core.Profiles();
}

const ProfileRecord& SensitivityPage::Selected() const {
    return Profiles().Selected();
}

// Every change of the selected profile, whoever made it. The pointer settings
// and the report rate change only here, where the controls show them already.
void SensitivityPage::FollowChange(ProfileModel::Change what) {
    // The connection is made in the constructor, so a change can arrive before Prepare has
    // supplied the skin.
    if (!skin_) return;
    switch (what) {
        case ProfileModel::Change::DpiSteps:
            ShowDpiSteps();
            break;
        case ProfileModel::Change::DpiChecks:
            ShowDpiChecks();
            ShowDpiLevel();
            break;
        case ProfileModel::Change::DpiLevel:
            ShowDpiLevel();
            break;
        case ProfileModel::Change::Whole:
            Refresh();
            break;
        default:
            break;
    }
}

void SensitivityPage::Prepare(Skin& skin) {
    // The Show methods use skin_ without checking it; they are reached through Refresh and
    // FollowChange, which both test it first.
    skin_ = &skin;
    skin.Keyboard().SetColumnGap(kPanelGap);
    skin.MakeToggles(names::kDpiEnabled, kNoGroup);
    skin.MakeToggles(names::kDpiLevel, kLevelGroup);
    for (const std::string_view slider : names::kDpiSlider) {
        skin.InitSlider(slider, SliderOptions{.minimum = 0, .maximum = kDpiStepMax});
    }
    skin.MakeToggles(
        std::array{names::kRate125, names::kRate250, names::kRate500, names::kRate1000},
        kRateGroup);
    skin.MakeToggle(names::kEnhancePrecision, kNoGroup);
    // The zeros here and below are only start positions; Refresh replaces them with the profile's
    // values.
    InitSpinAndSlider(skin, names::kPointerSpeedSpin, names::kPointerSpeedSlider,
                      kPointerSpeedPositionMin, kPointerSpeedPositionMax, 0, false);
    // The double-click slider runs the other way round from its spinner's numbers, yet both hold
    // the same position, so the handlers need no mirroring.
    InitSpinAndSlider(skin, names::kDoubleClickSpin, names::kDoubleClickSlider,
                      kDoubleClickPositionMin, kDoubleClickPositionMax, 0, true);
    InitSpinAndSlider(skin, names::kScrollSpin, names::kScrollSlider, kScrollLinesMin,
                      kScrollLinesMax, kScrollLinesDefault, false);
    skin.MakeToggles(std::array{names::kScrollLines, names::kScrollPage}, kWheelGroup);
    TextOptions note;
    note.wrap = true;
    note.disable = true;
    skin.SetTextFont(names::kPointerNote, QString(),
                     FontChoice{.Size = 8, .Color = static_cast<int>(kNoteColor)}, note);
}

void SensitivityPage::Refresh() {
    if (!skin_) return;
    ShowDpiSteps();
    ShowDpiChecks();
    // Only the matching rate is checked and none is unchecked, which relies on the rate group to
    // clear the one shown before.
    skin_->SetButtonChecked(RateElement(Selected().reportRate), true);
    ShowDpiLevel();
    ShowPointerSettings();
}

void SensitivityPage::ShowDpiSteps() {
    const ProfileRecord& record = Selected();
    for (int level = 0; level < ProfileRecord::kLevelCount; ++level) {
        skin_->SetSliderPosition(names::kDpiSlider[static_cast<std::size_t>(level)],
                                 record.levels[static_cast<std::size_t>(level)].dpiStep);
    }
}

void SensitivityPage::ShowDpiLevel() {
    const std::size_t level = Selected().dpiLevel;
    // A level past the six (only a hand-made file brings one) checks nothing.
    if (level < names::kDpiLevel.size()) skin_->SetButtonChecked(names::kDpiLevel[level], true);
}

// The toggles show the flags they store, so that a click turns the shown state over.
void SensitivityPage::ShowDpiChecks() {
    const ProfileRecord& record = Selected();
    for (std::size_t level = 0; level < record.levels.size(); ++level)
        skin_->SetButtonChecked(names::kDpiEnabled[level], record.levels[level].checkFlag != 0);
}

// Showing changes nothing in the record, even where the scale is coarser than the value: speed 13
// appears as position 1, since (13 - 10) / 2 truncates, and stays 13 until the speed slider or
// spinner is used, when position 1 would store 12.
void SensitivityPage::ShowPointerSettings() {
    const PointerSettings& pointer = Selected().pointer;
    skin_->SetButtonChecked(names::kEnhancePrecision, pointer.enhancePrecision != 0);
    ShowSpinAndSlider(*skin_, names::kPointerSpeedSpin, names::kPointerSpeedSlider,
                      PositionOfPointerSpeed(pointer.speed.Get()));
    ShowSpinAndSlider(*skin_, names::kDoubleClickSpin, names::kDoubleClickSlider,
                      PositionOfDoubleClick(pointer.doubleClickMs.Get()));
    // Checks one of the two wheel choices and leaves clearing the other to their shared group.
    skin_->SetButtonChecked(pointer.onePagePerNotch ? names::kScrollPage : names::kScrollLines,
                            true);
    // Wheel lines are shown as they are stored, without a scale, on controls made for 1 to 10.
    ShowSpinAndSlider(*skin_, names::kScrollSpin, names::kScrollSlider, pointer.wheelLines.Get());
    ShowDesktopSupport();
}

// A setting the desktop lacks is still kept with the profile, but its controls
// are greyed and the page says why, so a value does not seem to take effect.
void SensitivityPage::ShowDesktopSupport() {
    const PointerBackend& desktop = Services().core.Pointer();
    bool lacking = false;
    for (const SettingControls& controls : kSettingControls) {
        const bool supported = desktop.Supports(controls.setting);
        // Collects over the whole table, so a single unsupported setting is enough to bring up the
        // note.
        lacking = lacking || !supported;
        for (const std::string_view element : controls.elements) {
            // Settings with fewer than four controls leave the rest of the array as empty names,
            // which must not be looked up in the skin.
            if (!element.empty()) skin_->SetButtonEnabled(element, supported);
        }
    }
    const std::string_view note = Services().texts.Added(
        "Greyed: this desktop has no such setting. The values stay in the profile.");
    // The empty text matters too: it removes a note left from an earlier showing once the desktop
    // supports every setting in the table.
    skin_->SetButtonText(
        names::kPointerNote,
        lacking ? QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size())) : QString());
}

// The two helpers answer true when the element was theirs, and the report rates are tried last. An
// element that none of them knows changes nothing.
void SensitivityPage::HandleElement(Skin& /*skin*/, SkinElement& button) {
    if (HandleDpiElement(button) || HandlePointerElement(button)) return;
    for (const RateChoice& rate : kRates) {
        if (button.Name == rate.element) Profiles().SetReportRate(rate.code);
    }
}

// Looks the name up in the three DPI tables in turn; the index found is the level, counted from 0,
// so each table must list its elements in level order.
bool SensitivityPage::HandleDpiElement(const SkinElement& button) {
    if (const int level = IndexOfName(button.Name, names::kDpiLevel); level >= 0) {
        Profiles().SetDpiLevel(level);
    } else if (const int checked = IndexOfName(button.Name, names::kDpiEnabled); checked >= 0) {
        // Checked is passed on as the new flag, so the toggle must already have turned over when
        // the handler runs.
        Profiles().SetDpiLevelChecked(checked, button.Checked);
    } else if (const int slider = IndexOfName(button.Name, names::kDpiSlider); slider >= 0) {
        Profiles().SetDpiStep(slider, button.SliderPosition());
    } else {
        return false;
    }
    return true;
}

// Works on a copy of all pointer settings, changes the one field that belongs to the element and
// hands the whole copy to the model. The other fields go back exactly as stored, including values
// that lie between two slider positions.
bool SensitivityPage::HandlePointerElement(const SkinElement& button) {
    PointerSettings pointer = Selected().pointer;
    const std::string_view name = button.Name;
    if (name == names::kEnhancePrecision) {
        pointer.enhancePrecision = button.Checked ? 1 : 0;
    } else if (name == names::kPointerSpeedSlider) {
        // Position 3, for example, stores speed 2 * 3 + 10 = 16.
        pointer.speed.Set(PointerSpeedOfPosition(button.SliderPosition()));
        // The partner control is set here because FollowChange has no case for pointer settings
        // alone. It gets the position, not the converted speed, as both controls count in
        // positions.
        skin_->SetSpinValue(names::kPointerSpeedSpin, button.SliderPosition(), QString());
    } else if (name == names::kPointerSpeedSpin) {
        pointer.speed.Set(PointerSpeedOfPosition(button.SpinValue()));
        skin_->SetSliderPosition(names::kPointerSpeedSlider, button.SpinValue());
    } else if (name == names::kDoubleClickSpin) {
        pointer.doubleClickMs.Set(DoubleClickOfPosition(button.SpinValue()));
        skin_->SetSliderPosition(names::kDoubleClickSlider, button.SpinValue());
    } else if (name == names::kDoubleClickSlider) {
        pointer.doubleClickMs.Set(DoubleClickOfPosition(button.SliderPosition()));
        skin_->SetSpinValue(names::kDoubleClickSpin, button.SliderPosition(), QString());
    } else if (name == names::kScrollPage || name == names::kScrollLines) {
        // Both choices read the state of the page element, so a click on either gives the right
        // flag: 1 when the page choice is checked, 0 when the lines choice took over.
        pointer.onePagePerNotch = skin_->IsButtonChecked(names::kScrollPage) ? 1 : 0;
    } else if (name == names::kScrollSlider) {
        pointer.wheelLines.Set(button.SliderPosition());
        skin_->SetSpinValue(names::kScrollSpin, button.SliderPosition(), QString());
    } else if (name == names::kScrollSpin) {
        pointer.wheelLines.Set(button.SpinValue());
        skin_->SetSliderPosition(names::kScrollSlider, button.SpinValue());
    } else {
        // Leaves before the store below, so an element from elsewhere on the page does not write
        // the pointer settings.
        return false;
    }
    Profiles().SetPointerSettings(pointer);
    return true;
}

}  // namespace vornex
