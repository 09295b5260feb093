// The element names the windows address, per skin file. Pages and dialogs find
// their elements by these names, so a skin without them leaves a control dead.
#include "skin/KnownSkins.h"

#include <algorithm>
#include <array>

namespace vornex {
namespace {

using Names = std::string_view;

constexpr Names kFrame[] = {
    "Profile1",
    "Profile2",
    "Profile3",
    "Profile4",
    "Profile5",
    "Profile 1 name",
    "Profile 2 name",
    "Profile 3 name",
    "Profile 4 name",
    "Profile 5 name",
    "Buttons",
    "Sensitivity",
    "Macro",
    "Mode Settings",
    "Help",
    "BUTTON_MIN",
    "BUTTON_EXIT",
    "BUTTON_OK",
    "BUTTON_APPLY",
    "BUTTON_CANCEL",
    "WWW",
    "Reset",
    "Create",
    "Edit",
    "Load",
    "Save",
    "Software Version",
    kPagePositionName,
};

constexpr Names kButtonsPage[] = {
    "Btn1",    "Btn2",    "Btn3",    "Btn4",    "Btn5",    "Btn6",    "Btn7",
    "BtnExt1", "BtnExt2", "BtnExt3", "BtnExt4", "BtnExt5", "BtnExt6", "BtnExt7",
};

constexpr Names kSensitivityPage[] = {
    "DPICheck1",
    "DPICheck2",
    "DPICheck3",
    "DPICheck4",
    "DPICheck5",
    "DPICheck6",
    "Mode1",
    "Mode2",
    "Mode3",
    "Mode4",
    "Mode5",
    "Mode6",
    "DPI1",
    "DPI2",
    "DPI3",
    "DPI4",
    "DPI5",
    "DPI6",
    "125Hz",
    "250Hz",
    "500Hz",
    "1000Hz",
    "Enhance pointer precision",
    "Slider Pointer Speed",
    "Spin Pointer Speed",
    "Slider Double Click Speed",
    "Spin Double Click Speed",
    "Scroll speed",
    "Spin scroll speed",
    "Radio one page",
    "Radio scrollspeed_ON_OFF",
};

// The macro editor as the Macro page shows it; its macro list stays hidden there.
constexpr Names kMacroEditor[] = {
    "BUTTON_New",
    "BUTTON_Delete",
    "BUTTON_Start_Record",
    "BUTTON_Delay_ON_OFF",
    "BUTTON_LoopTimes_ON_OFF",
    "Edit_Times",
    "BUTTON_List_key_sequence",
    "Macro_Select",
    "Edit_Fixed_Delay",
    "Edit_Macro_Name",
    "ImPort",
    "Export",
    "BUTTON_Delay_ON",
    "BUTTON_Delay_OFF",
    "BUTTON_Delay_ON_FIXED",
    "BUTTON_LoopTimes",
    "BUTTON_LoopTimes_Until_Press",
    "BUTTON_LoopTimes_Until_Release",
};
constexpr Names kMacroList[] = {"BUTTON_List_MacroName"};
constexpr Names kCloseNames[] = {"OK|BUTTON_OK|Ok", "Cancel|BUTTON_CANCEL|Cancle|Exit|BUTTON_EXIT"};

constexpr Names kLightingPage[] = {
    "Mode1",          "Mode2",        "Mode3",
    "Mode4",          "Mode5",        "Mode6",
    "DPIColor1",      "DPIColor2",    "DPIColor3",
    "DPIColor4",      "DPIColor5",    "DPIColor6",
    "Standard Color", "Custom Color", "[0][0]",
    "[0][1]",         "[0][2]",       "[0][3]",
    "[0][4]",         "[0][5]",       "[0][6]",
    "[1][0]",         "[1][1]",       "[1][2]",
    "[1][3]",         "[1][4]",       "[1][5]",
    "[1][6]",         "[2][0]",       "[2][1]",
    "[2][2]",         "[2][3]",       "[2][4]",
    "[2][5]",         "[2][6]",       "[3][0]",
    "[3][1]",         "[3][2]",       "[3][3]",
    "[3][4]",         "[3][5]",       "[3][6]",
    "[4][0]",         "[4][1]",       "[4][2]",
    "[4][3]",         "[4][4]",       "UserDef1",
    "UserDef2",       "UserDef3",     "UserDef4",
    "UserDef5",       "UserDef6",     "UserDef7",
    "UserDef8",       "UserDef9",     "current color",
    "red_edit",       "green_edit",   "blue_edit",
    "AppendToUser",   "color_select", "color_select_bar",
};

constexpr Names kHelpPage[] = {"Online", "WWW", "Software Version", "Firmware Version"};

// A confirmation needs a way to refuse; an information box only a way to close.
constexpr Names kConfirmBox[] = {"BUTTON_OK", "BUTTON_CANCEL|BUTTON_EXIT"};
constexpr Names kInformationBox[] = {"BUTTON_OK|BUTTON_CANCEL|BUTTON_EXIT"};

constexpr Names kProfileEditor[] = {"Profile name", "Gaming path to executeable", "browser1", "OK",
                                    "Cancel|Exit"};
constexpr Names kHotKey[] = {"None", "Ctrl", "Shift", "Alt", "Win+", "Single Key"};
constexpr Names kFire[] = {"btn", "speed", "times"};
constexpr Names kSelectMacro[] = {"Macro", "repeat1", "repeat2", "repeat3"};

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

constexpr std::array<KnownSkin, 16> kKnownSkins = {{
    {"skin_config.ini", KnownSkinKind::Frame, kFrameGroups},
    {"skin_main_control.ini", KnownSkinKind::Page, kButtonsGroups},
    {"skin_sensitivity.ini", KnownSkinKind::Page, kSensitivityGroups},
    {"skin_macro_manager.ini", KnownSkinKind::Page, kMacroPageGroups},
    {"skin_color_control.ini", KnownSkinKind::Page, kLightingGroups},
    {"skin_help_control.ini", KnownSkinKind::Page, kHelpGroups},
    {"skin_reset_warn.ini", KnownSkinKind::MessageBox, kConfirmGroups},
    {"skin_click_warn.ini", KnownSkinKind::MessageBox, kInformationGroups},
    {"skin_macro_set_warn.ini", KnownSkinKind::MessageBox, kInformationGroups},
    {"skin_delete_macro_warn.ini", KnownSkinKind::MessageBox, kConfirmGroups},
    {"skin_profile.ini", KnownSkinKind::Dialog, kProfileGroups},
    {"skin_shortcut.ini", KnownSkinKind::Dialog, kHotKeyGroups},
    {"skin_fire_click.ini", KnownSkinKind::Dialog, kFireGroups},
    {"skin_fire_button.ini", KnownSkinKind::Dialog, kFireGroups},
    {"skin_macro_manager_pop.ini", KnownSkinKind::Dialog, kMacroManagerGroups},
    {"skin_select_macro.ini", KnownSkinKind::Dialog, kSelectMacroGroups},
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
