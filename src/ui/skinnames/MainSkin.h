// Element names of the main window's frame skin.
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/Pages.h"

namespace vornex::skinnames::main_skin {

inline constexpr std::string_view kFile = "skin_config.ini";

inline constexpr std::array<std::string_view, 5> kProfile = {"Profile1", "Profile2", "Profile3",
                                                             "Profile4", "Profile5"};
inline constexpr std::array<std::string_view, 5> kProfileName = {
    "Profile 1 name", "Profile 2 name", "Profile 3 name", "Profile 4 name", "Profile 5 name"};

// Page tabs, named from the page table.
inline constexpr std::string_view kButtonsTab = kPages[kButtonsPage].tab;
inline constexpr std::string_view kSensitivityTab = kPages[kSensitivityPage].tab;
inline constexpr std::string_view kMacroTab = kPages[kMacroPage].tab;
inline constexpr std::string_view kLightingTab = kPages[kLightingPage].tab;
inline constexpr std::string_view kHelpTab = kPages[kHelpPage].tab;
// Marks where the page skins go.
inline constexpr std::string_view kPagePosition = "Page position";

// Window commands.
inline constexpr std::string_view kMinimise = "BUTTON_MIN";
inline constexpr std::string_view kExit = "BUTTON_EXIT";
inline constexpr std::string_view kOk = "BUTTON_OK";
inline constexpr std::string_view kApply = "BUTTON_APPLY";
inline constexpr std::string_view kCancel = "BUTTON_CANCEL";
inline constexpr std::string_view kWebsite = "WWW";
inline constexpr std::string_view kSoftwareVersion = "Software Version";
// The battery level, once the mouse has reported it.
inline constexpr std::string_view kBattery = "Battery";

// Profile commands.
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kCreate = "Create";
inline constexpr std::string_view kEdit = "Edit";
inline constexpr std::string_view kLoad = "Load";
inline constexpr std::string_view kSave = "Save";

}  // namespace vornex::skinnames::main_skin
