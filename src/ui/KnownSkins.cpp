// The element names the windows address, per skin file. Pages and dialogs find
// their elements by these names, so a skin without them leaves a control dead.
#include "ui/KnownSkins.h"

#include <algorithm>
#include <array>

#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/HelpPage.h"
#include "ui/skinnames/HotKeyDialog.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MacroPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/MessageBoxes.h"
#include "ui/skinnames/ProfileDialog.h"
#include "ui/skinnames/SelectMacroDialog.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

using Names = std::string_view;

// One flat table from names and arrays of names, in the order given.
template <typename... Parts>
constexpr auto Table(const Parts&... parts) {
    constexpr std::size_t count = (std::tuple_size_v<Parts> + ...);
    std::array<Names, count> table{};
    std::size_t next = 0;
    auto append = [&](const auto& part) {
        for (Names name : part)
            table[next++] = name;
    };
    (append(parts), ...);
    return table;
}
constexpr std::array<Names, 1> One(Names name) {
    return {name};
}

namespace mainskin = skinnames::main_skin;
constexpr auto kFrame =
    Table(mainskin::kProfile, mainskin::kProfileName, mainskin::kTabs, One(mainskin::kMinimise),
          One(mainskin::kExit), One(mainskin::kOk), One(mainskin::kApply), One(mainskin::kCancel),
          One(mainskin::kWebsite), One(mainskin::kReset), One(mainskin::kCreate),
          One(mainskin::kEdit), One(mainskin::kLoad), One(mainskin::kSave),
          One(mainskin::kSoftwareVersion), One(mainskin::kPagePosition));

constexpr auto kButtonsPage =
    Table(skinnames::buttons_page::kButton, skinnames::buttons_page::kCallout);

namespace sensitivity = skinnames::sensitivity_page;
constexpr auto kSensitivityPage =
    Table(sensitivity::kDpiEnabled, sensitivity::kDpiLevel, sensitivity::kDpiSlider,
          One(sensitivity::kRate125), One(sensitivity::kRate250), One(sensitivity::kRate500),
          One(sensitivity::kRate1000), One(sensitivity::kEnhancePrecision),
          One(sensitivity::kPointerSpeedSlider), One(sensitivity::kPointerSpeedSpin),
          One(sensitivity::kDoubleClickSlider), One(sensitivity::kDoubleClickSpin),
          One(sensitivity::kScrollSlider), One(sensitivity::kScrollSpin),
          One(sensitivity::kScrollPage), One(sensitivity::kScrollLines));

// The macro editor as the Macro page shows it; its macro list stays hidden there.
namespace editor = skinnames::macro_editor;
constexpr auto kMacroEditor = Table(
    One(editor::kNew), One(editor::kDelete), One(editor::kRecord), One(editor::kDelayOnOff),
    One(editor::kLoopOnOff), One(editor::kTimes), One(editor::kKeySequence), One(editor::kSelect),
    One(editor::kFixedDelay), One(editor::kName), One(editor::kImport), One(editor::kExport),
    One(editor::kDelayRecorded), One(editor::kDelayNone), One(editor::kDelayFixed),
    One(editor::kLoopTimes), One(editor::kLoopUntilPress), One(editor::kLoopUntilRelease));
constexpr Names kMacroList[] = {skinnames::macro_manager_dialog::kMacroList};
// Dialogs of other skins may name their close buttons in any of these ways.
constexpr Names kCloseNames[] = {"OK|BUTTON_OK|Ok", "Cancel|BUTTON_CANCEL|Cancle|Exit|BUTTON_EXIT"};

namespace lighting = skinnames::lighting_page;
constexpr auto kLightingPage = Table(
    lighting::kDpiLevel, lighting::kDpiColor, One(lighting::kStandardColor),
    One(lighting::kCustomColor), lighting::kGridCell, lighting::kUserColor,
    One(lighting::kCurrentColor), One(lighting::kRed), One(lighting::kGreen), One(lighting::kBlue),
    One(lighting::kAppendToUser), One(lighting::kColorField), One(lighting::kColorBar));

namespace help = skinnames::help_page;
constexpr Names kHelpPage[] = {help::kOnline, help::kWebsite, help::kSoftwareVersion,
                               help::kFirmwareVersion};

// A confirmation needs a way to refuse; an information box only a way to close.
constexpr Names kConfirmBox[] = {"BUTTON_OK", "BUTTON_CANCEL|BUTTON_EXIT"};
constexpr Names kInformationBox[] = {"BUTTON_OK|BUTTON_CANCEL|BUTTON_EXIT"};

namespace profile = skinnames::profile_dialog;
constexpr Names kProfileEditor[] = {profile::kProfileName, profile::kGamePath, profile::kBrowse,
                                    profile::kOk, "Cancel|Exit"};
namespace hotkey = skinnames::hot_key_dialog;
constexpr Names kHotKey[] = {hotkey::kNone, hotkey::kCtrl, hotkey::kShift,
                             hotkey::kAlt,  hotkey::kWin,  hotkey::kKey};
namespace fire = skinnames::fire_dialog;
constexpr Names kFire[] = {fire::kWhat, fire::kSpeed, fire::kTimes};
namespace selectmacro = skinnames::select_macro_dialog;
constexpr auto kSelectMacro = Table(One(selectmacro::kMacro), selectmacro::kRepeat);

using Groups = std::span<const Names>;
constexpr Groups kFrameGroups[] = {kFrame};
constexpr Groups kButtonsGroups[] = {kButtonsPage};
constexpr Groups kSensitivityGroups[] = {kSensitivityPage};
constexpr Groups kMacroPageGroups[] = {kMacroEditor};
constexpr Groups kLightingGroups[] = {kLightingPage};
constexpr Groups kHelpGroups[] = {kHelpPage};
constexpr Groups kConfirmGroups[] = {kConfirmBox};
constexpr Groups kInformationGroups[] = {kInformationBox};
constexpr Groups kProfileGroups[] = {kProfileEditor};
constexpr Groups kHotKeyGroups[] = {kHotKey, kCloseNames};
constexpr Groups kFireGroups[] = {kFire, kCloseNames};
constexpr Groups kMacroManagerGroups[] = {kMacroEditor, kMacroList, kCloseNames};
constexpr Groups kSelectMacroGroups[] = {kSelectMacro, kCloseNames};

namespace box = skinnames::message_box;
constexpr std::array<KnownSkin, 16> kKnownSkins = {{
    {mainskin::kFile, KnownSkinKind::Frame, kFrameGroups},
    {skinnames::buttons_page::kFile, KnownSkinKind::Page, kButtonsGroups},
    {sensitivity::kFile, KnownSkinKind::Page, kSensitivityGroups},
    {skinnames::macro_page::kFile, KnownSkinKind::Page, kMacroPageGroups},
    {lighting::kFile, KnownSkinKind::Page, kLightingGroups},
    {help::kFile, KnownSkinKind::Page, kHelpGroups},
    {box::kResetWarnFile, KnownSkinKind::MessageBox, kConfirmGroups},
    {box::kClickWarnFile, KnownSkinKind::MessageBox, kInformationGroups},
    {box::kMacroSetWarnFile, KnownSkinKind::MessageBox, kInformationGroups},
    {box::kDeleteMacroWarnFile, KnownSkinKind::MessageBox, kConfirmGroups},
    {profile::kFile, KnownSkinKind::Dialog, kProfileGroups},
    {hotkey::kFile, KnownSkinKind::Dialog, kHotKeyGroups},
    {fire::kClickFile, KnownSkinKind::Dialog, kFireGroups},
    {fire::kKeyFile, KnownSkinKind::Dialog, kFireGroups},
    {skinnames::macro_manager_dialog::kFile, KnownSkinKind::Dialog, kMacroManagerGroups},
    {selectmacro::kFile, KnownSkinKind::Dialog, kSelectMacroGroups},
}};

bool Declares(std::span<const ElementDefinition> elements, std::string_view name) {
    return std::any_of(elements.begin(), elements.end(),
                       [name](const ElementDefinition& element) { return element.name == name; });
}

// True when one of the '|'-separated alternatives of `entry` is declared.
bool Meets(std::span<const ElementDefinition> elements, std::string_view entry) {
    while (true) {
        const std::size_t bar = entry.find('|');
        if (Declares(elements, entry.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        entry.remove_prefix(bar + 1);
    }
}

}  // namespace

std::span<const KnownSkin> KnownSkins() {
    return kKnownSkins;
}

const KnownSkin* FindKnownSkin(std::string_view file) {
    for (const KnownSkin& skin : kKnownSkins) {
        if (skin.file == file) return &skin;
    }
    return nullptr;
}

std::vector<std::string> MissingElementNames(const KnownSkin& skin,
                                             std::span<const ElementDefinition> elements) {
    std::vector<std::string> missing;
    for (std::span<const std::string_view> group : skin.required) {
        for (std::string_view entry : group) {
            if (!Meets(elements, entry)) missing.emplace_back(entry);
        }
    }
    return missing;
}

}  // namespace vornex
