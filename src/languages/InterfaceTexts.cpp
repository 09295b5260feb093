/*
 * Decides which language table the interface uses and serves texts, menu captions and font names
 * from it. ChooseTables turns the setting and the system's language id into a LanguageChoice,
 * which InterfaceTexts holds: texts come from its current language, the fallback font from its
 * system language. MenuCaptionIndex supplies indexes for TextOf, and ChooseInterfaceFont decides
 * between the wanted and the fallback font.
 */
#include "languages/InterfaceTexts.h"

#include <array>

namespace vornex {
namespace {

struct MenuCaption {
    std::string_view item;
    int index;
};

// Tray menu, the assignment menu's submenus and its items. Items that set a button function
// share their index with the function's action code.
constexpr std::array<MenuCaption, 52> kMenuCaptions = {{
    {"Config", 5},
    {"Exit", 6},
    {"Macro", 7},
    {"MacroManagement", 54},
    {"MacroSelect", 55},
    {"MultiMedia", 8},
    {"MediaCenter", 22},
    {"PreviousTrack", 23},
    {"NextTrack", 24},
    {"PlayPause", 25},
    {"Stop", 26},
    {"Mute", 27},
    {"VolInc", 28},
    {"VolDec", 29},
    {"DpiCycle", 30},
    {"DpiInc", 31},
    {"DpiDec", 32},
    {"Editor", 11},
    {"Copy", 36},
    {"Cut", 37},
    {"New", 38},
    {"Open", 39},
    {"Paste", 40},
    {"Print", 41},
    {"Repeat", 42},
    {"Save", 43},
    {"SelectAll", 44},
    {"Cancel", 45},
    {"Window", 12},
    {"MyComputer", 46},
    {"WindowMail", 58},
    {"ACHome", 47},
    {"WindowWebSearch", 59},
    {"WindowFiles", 60},
    {"CloseWindow", 48},
    {"Search", 49},
    {"Max", 50},
    {"Min", 51},
    {"WindowGUI", 57},
    {"Desktop", 52},
    {"Execute", 53},
    {"MouseBtnLeft", 13},
    {"MouseBtnRight", 14},
    {"MouseBtnMid", 15},
    {"MouseBtnLDBClick", 16},
    {"KeyboardRepeat", 17},
    {"HotKey", 19},
    {"MouseBtn4B", 20},
    {"MouseBtn5F", 21},
    {"MouseBtnRepeat", 18},
    {"FireKey", 4},
    {"KeyDisable", 56},
}};

}  // namespace

// Matches the whole id, not just its primary language: 1031 gives German, but another regional
// German id gives English.
Language LanguageOfSystemId(int windowsLanguageId) {
    switch (windowsLanguageId) {
        case kLanguageIdChineseTaiwan:
        case kLanguageIdChineseHongKong:
            return Language::TraditionalChinese;
        case kLanguageIdGermanGermany:
            return Language::German;
        case kLanguageIdChinesePrc:
            return Language::SimplifiedChinese;
        default:
            return Language::English;
    }
}

std::optional<Language> LanguageOfSetting(int languageSetting) {
    switch (languageSetting) {
        case 0:
            return Language::English;
        case 1:
            return Language::SimplifiedChinese;
        case 2:
            return Language::TraditionalChinese;
        case 3:
            return Language::German;
        default:
            return std::nullopt;
    }
}

LanguageChoice ChooseTables(int languageSetting, int systemLanguageId) {
    LanguageChoice choice;
    choice.system = LanguageOfSystemId(systemLanguageId);
    // With setting 3 and system id 2052, current is German and system Simplified Chinese; with
    // setting -1 both are Simplified Chinese.
    choice.current = LanguageOfSetting(languageSetting).value_or(choice.system);
    return choice;
}

Language InterfaceTexts::Current() const {
    return choice_ ? choice_->current : Language::English;
}

Language InterfaceTexts::System() const {
    return choice_ ? choice_->system : Language::English;
}

std::string_view InterfaceTexts::TextOf(int index) const {
    // The range check comes before the cast, which would turn -1, as MenuCaptionIndex gives for an
    // unknown item, into a huge index.
    if (!choice_ || index < 0 || index >= kLanguageTextCount) return {};
    return StringTableOf(choice_->current)[static_cast<std::size_t>(index)];
}

std::string_view InterfaceTexts::FallbackFont() const {
    if (!choice_) return {};
    return StringTableOf(choice_->system)[kFontNameIndex];
}

// Works without tables too, since Current() then says English.
std::string_view InterfaceTexts::Added(std::string_view english) const {
    return AddedTextIn(Current(), english);
}

int MenuCaptionIndex(std::string_view menuItem) {
    for (const MenuCaption& caption : kMenuCaptions) {
        if (caption.item == menuItem) return caption.index;
    }
    return -1;
}

// The result views one of the first two arguments, never the installed list, so it lives as long
// as they do.
std::string_view ChooseInterfaceFont(std::string_view wanted, std::string_view fallback,
                                     std::span<const std::string> installed) {
    bool wantedFound = false;
    bool fallbackFound = false;
    for (const std::string& family : installed) {
        wantedFound = wantedFound || family == wanted;
        fallbackFound = fallbackFound || family == fallback;
        if (wantedFound && fallbackFound) break;
    }
    // The fallback needs both conditions: wanted missing and fallback present. If neither is
    // installed, the wanted name is returned.
    return !wantedFound && fallbackFound ? fallback : wanted;
}

}  // namespace vornex
