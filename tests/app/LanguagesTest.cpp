/*
 * Checks how a language setting and a system language id become a pair of tables, and which
 * strings, menu captions, fonts, added translations and skin folders follow from them.
 * ChooseTables gives the pair; InterfaceTexts is built on it and answers by index, by English text
 * or with a font name. Expected strings are compared exactly, so a text edited in a table must be
 * edited here as well. The tests share no state, and the one for skin sets works in a temp folder
 * of its own.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "languages/AddedTexts.h"
#include "languages/InterfaceTexts.h"
#include "languages/SkinSets.h"
#include "languages/StringTables.h"
#include "profiles/ActionTemplates.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

// With the setting at -1 both tables come from the id alone, and the id is matched whole, not by
// its primary language. 2052 (0x0804) and 4100 (0x1004) share the low ten bits 0x004, yet only
// 2052 gives a Chinese table and 4100 ends at English.
TEST(ChooseTables, SystemLanguageIdPicksTheSystemTable) {
    struct Case {
        int id;
        Language expected;
    } const cases[] = {
        {1028, Language::TraditionalChinese},
        {3076, Language::TraditionalChinese},
        {1031, Language::German},
        {2052, Language::SimplifiedChinese},
        {1033, Language::English},
        {3079, Language::English},  // German, Austria
        {4100, Language::English},
        {0, Language::English},
        {-1, Language::English},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice = ChooseTables(-1, c.id);
        EXPECT_EQ(choice.system, c.expected) << c.id;
        EXPECT_EQ(choice.current, c.expected) << c.id;
    }
}

// Settings 0 to 3 name a table; other values leave the choice to the system id. The system table
// ignores the setting: setting 1 on 1033 gives Simplified Chinese as current and still English as
// system, which the font fallback relies on.
TEST(ChooseTables, SettingOverridesOnlyTheCurrentTable) {
    struct Case {
        int setting;
        int systemId;
        Language current;
    } const cases[] = {
        {0, 2052, Language::English},
        {1, 1033, Language::SimplifiedChinese},
        {2, 1031, Language::TraditionalChinese},
        {3, 3079, Language::German},
        {-1, 3079, Language::English},  // no language.ini: the system decides
        {4, 1031, Language::German},    // unknown values follow the system too
        {-2, 3076, Language::TraditionalChinese},
        {1000, 1033, Language::English},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice = ChooseTables(c.setting, c.systemId);
        EXPECT_EQ(choice.current, c.current) << c.setting << " on " << c.systemId;
        EXPECT_EQ(choice.system, LanguageOfSystemId(c.systemId)) << c.setting;
    }
}

// Valid indices run from 0 to 77. Anything outside gives an empty text, so a caller may pass the
// -1 of a failed caption lookup straight in.
TEST(InterfaceTexts, TextOfIsEmptyOutsideTheTableOrWithoutTables) {
    const InterfaceTexts texts(ChooseTables(0, 1033));
    EXPECT_EQ(texts.TextOf(0), "LB");
    EXPECT_EQ(texts.TextOf(77), "Arial");
    EXPECT_EQ(texts.TextOf(78), "");
    EXPECT_EQ(texts.TextOf(-1), "");

    const InterfaceTexts none;
    EXPECT_FALSE(none.HasTables());
    EXPECT_EQ(none.TextOf(0), "");
    EXPECT_EQ(none.WantedFont(), "");
}

// Blanks at either end and odd spellings are part of the expected text, because some entries are
// joined to others as they stand. Index 77 holds the table's font name, not a caption.
TEST(StringTables, SpotChecksOfExactTexts) {
    struct Case {
        Language language;
        int index;
        std::string_view text;
    } const cases[] = {
        {Language::English, 3, " Click"},
        {Language::German, 3, "\xC2\xA0 Klicken"},  // no-break space, then a blank
        {Language::SimplifiedChinese, 3, "点击"},
        {Language::English, 13, "Left Click"},
        {Language::German, 24, "Nächster Titel"},
        {Language::German, 35, "Bericht on- line!"},
        {Language::German, 71, "Die Verzögerungszeit zwischen der Aufnahmetaste "},
        {Language::English, 65, "The number of times (0~255,0 said button release end)"},
        {Language::SimplifiedChinese, 61, "警告！"},
        {Language::TraditionalChinese, 61, "警告!"},
        {Language::TraditionalChinese, 9, "DPI 切換"},
        {Language::SimplifiedChinese, 77, "宋体"},
        {Language::TraditionalChinese, 77, "微軟正黑體"},
        {Language::German, 77, "Arial"},
        {Language::English, 76, "Rename"},
    };
    for (const Case& c : cases) {
        // Unlike TextOf, this indexes the table directly, so a new case must keep its index within
        // 0 to 77.
        EXPECT_EQ(StringTableOf(c.language)[static_cast<std::size_t>(c.index)], c.text)
            << static_cast<int>(c.language) << ":" << c.index;
    }
}

TEST(StringTables, EveryEntryIsFilledAndFireClickNamesJoin) {
    for (Language language : {Language::English, Language::German, Language::SimplifiedChinese,
                              Language::TraditionalChinese}) {
        // TextOf answers a bad index with an empty text, so an empty entry could not be told from
        // a missing one.
        for (std::string_view text : StringTableOf(language))
            EXPECT_FALSE(text.empty());
    }
    // "RB" and " Click" are joined without a separator: the blank comes from entry 3 and must not
    // be trimmed from the table.
    const InterfaceTexts english(ChooseTables(0, 1033));
    EXPECT_EQ(std::string(english.TextOf(1)) + std::string(english.TextOf(3)), "RB Click");
}

TEST(MenuCaptions, ActionItemsShowTheirFunctionsNameAndTheRestTheirOwn) {
    const InterfaceTexts english(ChooseTables(0, 1033));
    // An item that sets a button function is captioned with that function's name.
    for (const ActionTemplate& entry : ActionTemplates()) {
        // Macro templates are left out: the rule that the caption index equals the action code is
        // checked for the other categories only.
        if (CategoryOf(entry.record) == static_cast<int>(ActionCategory::Macro)) continue;
        EXPECT_EQ(MenuCaptionIndex(entry.menuItem), entry.record.actionCode) << entry.menuItem;
    }
    struct Case {
        std::string_view item;
        std::string_view english;
    } const cases[] = {
        {"Config", "Control panel"}, {"Exit", "Exit"},
        {"Macro", "Macro"},          {"MacroManagement", "Macro Manager"},
        {"MacroSelect", "Select"},   {"MultiMedia", "Multimedia"},
        {"Editor", "Edit"},          {"Window", "Windows"},
        {"FireKey", "Fire Key"},     {"KeyDisable", "Disable"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english.TextOf(MenuCaptionIndex(c.item)), c.english) << c.item;
    // A name without a caption gives -1, never 0, since 0 is itself a valid index ("LB").
    EXPECT_EQ(MenuCaptionIndex("Btn1"), -1);
    EXPECT_EQ(MenuCaptionIndex("config"), -1);  // names are exact
    EXPECT_EQ(MenuCaptionIndex(""), -1);
}

// The wanted font comes from the current table and the fallback from the system table. The
// fallback is used only if the wanted font is missing and the fallback is installed; otherwise the
// wanted name is returned, even when neither is there.
TEST(InterfaceFont, FallsBackToTheSystemTablesFontOnlyWhenThatIsInstalled) {
    const std::vector<std::string> arialOnly = {"DejaVu Sans", "Arial"};
    const std::vector<std::string> nothing = {"DejaVu Sans"};
    const std::vector<std::string> both = {"宋体", "Arial"};

    const InterfaceTexts chineseOnEnglish(ChooseTables(1, 1033));
    EXPECT_EQ(chineseOnEnglish.WantedFont(), "宋体");
    EXPECT_EQ(chineseOnEnglish.FallbackFont(), "Arial");
    EXPECT_EQ(ChooseInterfaceFont("宋体", "Arial", arialOnly), "Arial");
    EXPECT_EQ(ChooseInterfaceFont("宋体", "Arial", nothing), "宋体");
    EXPECT_EQ(ChooseInterfaceFont("宋体", "Arial", both), "宋体");
    // Family names are compared with their case: "arial" does not count as "Arial", so the wanted
    // font stays.
    EXPECT_EQ(ChooseInterfaceFont("宋体", "Arial", std::vector<std::string>{"arial"}), "宋体");

    // Both tables are Traditional Chinese here, so the fallback is the same missing font. Arial is
    // installed but is not picked, because neither table names it.
    const InterfaceTexts hongKong(ChooseTables(-1, 3076));
    EXPECT_EQ(hongKong.WantedFont(), "微軟正黑體");
    EXPECT_EQ(hongKong.FallbackFont(), "微軟正黑體");
    EXPECT_EQ(ChooseInterfaceFont(hongKong.WantedFont(), hongKong.FallbackFont(), arialOnly),
              "微軟正黑體");
}

// The placeholders a text holds, in order ("%1%2" for "%1 of %2").
std::string PlaceholdersOf(std::string_view text) {
    static const std::regex placeholder("%[0-9]");
    std::string found;
    // The end is passed as a pointer because a string_view need not end in a null character.
    for (auto it = std::cregex_iterator(text.data(), text.data() + text.size(), placeholder);
         it != std::cregex_iterator(); ++it) {
        found += it->str();
    }
    // This sorts single characters, so "%1" and "%2" become "%%12" in whichever order they stood.
    // A translation may therefore reorder its placeholders, but may not drop, add or repeat one.
    std::sort(found.begin(), found.end());
    return found;
}

// A translation that lost its "%1" would show the raw number nowhere, one with
// an empty cell would show nothing, and two rows of one English text would make
// the second unreachable.
TEST(AddedTexts, EveryTextHasAllFourLanguagesWithItsPlaceholders) {
    std::set<std::string_view> seen;
    for (const AddedText& text : AddedTexts()) {
        EXPECT_TRUE(seen.insert(text.english).second) << "twice: " << text.english;
        for (const std::string_view translation :
             {text.german, text.simplifiedChinese, text.traditionalChinese}) {
            EXPECT_FALSE(translation.empty()) << text.english;
            // Only a percent sign followed by a digit counts, so "%1 %" and "%1%" both reduce to
            // "%1" and the spacing before a plain percent sign is free.
            EXPECT_EQ(PlaceholdersOf(translation), PlaceholdersOf(text.english))
                << text.english << " -> " << translation;
        }
    }
}

TEST(AddedTexts, AreFoundByTheirEnglishTextInEachLanguage) {
    struct Case {
        Language language;
        const char* english;
        const char* expected;
    } const cases[] = {
        {Language::German, "Start at logon", "Bei Anmeldung starten"},
        {Language::SimplifiedChinese, "Game profiles", "游戏配置文件"},
        {Language::TraditionalChinese, "Mouse battery low: %1 %", "滑鼠電量低：%1%"},
        {Language::English, "Browse", "Browse"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddedTextIn(c.language, c.english), c.expected) << c.english;
    // The two lookups differ on an unknown text: FindAddedText reports that there is none, while
    // AddedTextIn hands the English back, so an untranslated text is still shown.
    EXPECT_FALSE(FindAddedText(Language::German, "No such text"));
    EXPECT_EQ(AddedTextIn(Language::German, "No such text"), "No such text");
    // The choice is built by hand, English first and German second, and Added follows the second.
    const InterfaceTexts german(LanguageChoice{Language::English, Language::German});
    EXPECT_EQ(german.Added("Game program"), "Spielprogramm");
    EXPECT_EQ(InterfaceTexts().Added("Game program"), "Game program");  // no tables yet
}

// A folder counts as a set only if it holds the named main skin file. zh-Hant has just other.ini,
// so Traditional Chinese gets the skins folder itself, as Simplified Chinese does with no folder
// at all.
TEST(SkinSets, TheLanguagesSetIsTakenWhenItHoldsTheMainSkin) {
    test::TempFolder skins;
    skins.Write("skin_config.ini", "[SCREEN]\n");
    std::filesystem::create_directory(skins / "de");
    skins.Write("de/skin_config.ini", "[SCREEN]\n");
    // A folder of the name without the main skin is no set.
    std::filesystem::create_directory(skins / "zh-Hant");
    skins.Write("zh-Hant/other.ini", "[SCREEN]\n");
    struct Case {
        Language language;
        std::filesystem::path expected;
    } const cases[] = {
        {Language::German, skins / "de"},
        {Language::English, skins.path()},
        {Language::SimplifiedChinese, skins.path()},  // no such set: the skins folder itself
        {Language::TraditionalChinese, skins.path()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkinSetFolder(skins.path(), c.language, "skin_config.ini"), c.expected)
            << SkinSetName(c.language);
    }
}

}  // namespace
}  // namespace vornex
