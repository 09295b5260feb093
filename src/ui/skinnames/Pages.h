// The pages of the main window, in tab order: the one table that the window,
// the known-skin table and the skin generator read.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/HelpPage.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MacroPage.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {

enum PageIndex { kButtonsPage, kSensitivityPage, kMacroPage, kLightingPage, kHelpPage };

// One page: its skin, stacked at the frame's page position, and the frame's
// tab that brings it to the front.
struct PageSkin {
    std::string_view file;
    std::string_view tab;    // element of the frame skin
    std::string_view label;  // what the generated tab reads
    // The element names the page needs of its skin.
    std::span<const std::string_view> required;
};

namespace skinnames {

inline constexpr std::array<PageSkin, 5> kPages = {{
    {buttons_page::kFile, "Buttons", "Buttons", buttons_page::kRequired},
    {sensitivity_page::kFile, "Sensitivity", "Sensitivity", sensitivity_page::kRequired},
    {macro_page::kFile, "Macro", "Macro", macro_page::kRequired},
    {lighting_page::kFile, "Mode Settings", "Mode Settings", lighting_page::kRequired},
    {help_page::kFile, "Help", "Help", help_page::kRequired},
}};

// The frame's tabs, in page order.
inline constexpr auto kPageTabs = [] {
    std::array<std::string_view, kPages.size()> tabs{};
    for (std::size_t i = 0; i < kPages.size(); ++i)
        tabs[i] = kPages[i].tab;
    return tabs;
}();

}  // namespace skinnames

inline constexpr int kPageCount = static_cast<int>(skinnames::kPages.size());

static_assert(skinnames::kPages[kButtonsPage].file == skinnames::buttons_page::kFile);
static_assert(skinnames::kPages[kSensitivityPage].file == skinnames::sensitivity_page::kFile);
static_assert(skinnames::kPages[kMacroPage].file == skinnames::macro_page::kFile);
static_assert(skinnames::kPages[kLightingPage].file == skinnames::lighting_page::kFile);
static_assert(skinnames::kPages[kHelpPage].file == skinnames::help_page::kFile);
static_assert(kHelpPage + 1 == kPageCount, "every page has its row");

}  // namespace vornex
