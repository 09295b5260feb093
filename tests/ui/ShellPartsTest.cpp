// The small decisions of the shell: the command line, the system language id,
// which links may be opened.
#include <gtest/gtest.h>

#include <QLocale>
#include <QUrl>
#include <string_view>
#include <vector>

#include "app/shell/StartMode.h"
#include "languages/InterfaceTexts.h"
#include "languages/SystemLanguage.h"
#include "ui/shared/LinkOpener.h"

namespace vornex {
namespace {

// Checks small decision functions against fixed inputs: start arguments to a mode, a locale to a
// numeric language id and on to a text table, and whether a link may be opened. Three of the tests
// walk a table of rows. They use EXPECT and print the row's input, so a failing row is named and
// the rows after it still run.
TEST(StartModeTest, OnlyExactlyOneExactArgumentCounts) {
    struct Case {
        std::vector<std::string_view> arguments;
        StartMode mode;
    };
    // Near misses fall back to Normal: another case, a trailing space, or a second argument, even
    // when the first one alone would count.
    const Case cases[] = {
        {{}, StartMode::Normal},
        {{"Destroy"}, StartMode::Destroy},
        {{"Hide"}, StartMode::Hide},
        {{"destroy"}, StartMode::Normal},
        {{"HIDE"}, StartMode::Normal},
        {{"Hide", "x"}, StartMode::Normal},
        {{"Destroy", "Destroy"}, StartMode::Normal},
        {{"Destroy "}, StartMode::Normal},
        {{"--help"}, StartMode::Normal},
    };
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, so the row without arguments prints a
        // placeholder.
        EXPECT_EQ(ParseStartMode(c.arguments), c.mode)
            << (c.arguments.empty() ? "(none)" : c.arguments.front());
    }
}

TEST(SystemLanguageTest, LocalesMapToTheIdsTheTablesAreChosenBy) {
    struct Case {
        const char* locale;
        int id;
        Language table;
    };
    // The table hangs on the exact id, not on the language: de_DE (1031) gets German, while de_AT
    // (3079) gets English.
    const Case cases[] = {
        {"zh_TW", 1028, Language::TraditionalChinese},
        {"zh_HK", 3076, Language::TraditionalChinese},
        {"zh_CN", 2052, Language::SimplifiedChinese},
        {"zh_SG", 4100, Language::English},
        {"de_DE", 1031, Language::German},
        {"de_AT", 3079, Language::English},
        {"de_CH", 2055, Language::English},
        {"en_US", 1033, Language::English},
        {"en_GB", 2057, Language::English},
        {"fr_FR", 1036, Language::English},
        {"C", 1033, Language::English},
    };
    for (const Case& c : cases) {
        const int id = WindowsLanguageIdOf(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(id, c.id) << c.locale;
        EXPECT_EQ(LanguageOfSystemId(id), c.table) << c.locale;
    }
}

TEST(SystemLanguageTest, ChineseWithoutARegionFollowsItsScript) {
    // This proves equality alone; the id of Taiwan itself, 1028, is pinned by the zh_TW row above.
    EXPECT_EQ(WindowsLanguageIdOf(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                                          QLocale::AnyTerritory)),
              WindowsLanguageIdOf(
                  QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)));
}

TEST(LinkOpenerTest, OnlyWebPagesAndMailAddressesAreOpenable) {
    struct Case {
        const char* link;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com/support", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:support@example.com", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"http://", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // StrictMode keeps QUrl from repairing malformed text, as its default mode would.
        EXPECT_EQ(IsOpenableLink(QUrl(QString::fromLatin1(c.link), QUrl::StrictMode)), c.openable)
            << c.link;
    }
}

}  // namespace
}  // namespace vornex
