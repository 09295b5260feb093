// The window in each interface language: every page and dialog shows the skin
// set of that language, read back through what a screen reader hears (the
// names and titles the set's definition files give, which the same
// description painted into its pictures).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QListWidget>
#include <array>
#include <filesystem>
#include <string>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "support/RunTool.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/MacroEditor.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/Pages.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
namespace names = skinnames::main_skin;

struct LanguageSet {
    int setting;  // Language= of language.ini
    const char* name;
    std::array<const char*, kPageCount> tabs;
    std::array<const char*, kPageCount> onPage;  // an element of each page
    // The titles of the reset question, the left click warning, the profile
    // editor, the hot key editor, the key and click repeat editors, the macro
    // player, the macro manager and the question before a macro is deleted.
    std::array<const char*, 9> titles;
    const char* keyDown;  // a row of a macro's key sequence: "A" pressed
};

const LanguageSet kSets[] = {
    {0,
     "English",
     {"Buttons", "Sensitivity", "Macro", "Mode Settings", "Help"},
     {"Mouse button 1", "Enhance pointer precision", "Record", "Add to my colours",
      "Online support"},
     {"Reset profile", "Left click needed", "Profile", "Hot key", "Fire button: key",
      "Fire button: click", "Play a macro", "Macro Manager", "Delete macro"},
     "A key down"},
    {3,
     "German",
     {"Tasten", "Empfindlichkeit", "Makro", "Beleuchtung", "Hilfe"},
     {"Maustaste 1", "Zeigerbeschleunigung verbessern", "Aufnehmen", "Zu eigenen Farben hinzufügen",
      "Online-Support"},
     {"Profil zurücksetzen", "Linksklick erforderlich", "Profil", "Tastenkombination",
      "Dauerfeuer: Taste", "Dauerfeuer: Klick", "Makro abspielen", "Makro Manager",
      "Makro löschen"},
     "Taste A gedrückt"},
    {1,
     "SimplifiedChinese",
     {"按键", "灵敏度", "宏", "灯光设置", "帮助"},
     {"鼠标按键 1", "提高指针精确度", "录制", "添加到自定义颜色", "在线支持"},
     {"重置配置文件", "需要保留左键", "配置文件", "组合键", "连发：键盘按键", "连发：鼠标单击",
      "播放宏", "宏管理器", "删除宏"},
     "A 键按下"},
    {2,
     "TraditionalChinese",
     {"按鍵", "靈敏度", "巨集", "燈光設定", "說明"},
     {"滑鼠按鍵 1", "增強指標準確度", "錄製", "加入自訂色彩", "線上支援"},
     {"重設設定檔", "必須保留左鍵", "設定檔", "組合鍵", "連發：鍵盤按鍵", "連發：滑鼠按一下",
      "播放巨集", "巨集管理器", "刪除巨集"},
     "A 鍵按下"},
};

void PrintTo(const LanguageSet& set, std::ostream* out) {
    *out << set.name;
}

// The element of `skin` a screen reader calls `name`.
bool Says(Skin& skin, const char* name) {
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(skin.View());
    for (int i = 0; pane && i < pane->childCount(); ++i) {
        if (pane->child(i)->text(QAccessible::Name) == QString::fromUtf8(name)) return true;
    }
    return false;
}

class LanguageSetsTest : public ::testing::TestWithParam<LanguageSet> {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    void ChooseOnButton(QStringList path) {
        test::ChooseMenuItem(std::move(path));
        ui.ClickPage(kButtonsPage, skinnames::buttons_page::kButton[1]);
    }

    // The title of the modal window `open` opens; it is closed at once.
    QString TitleOf(const std::function<void()>& open, const std::string& what) {
        QString title;
        const test::Awaited opened = test::WhenModal(
            [&title](QWidget* modal) {
                title = modal->windowTitle();
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            },
            what);
        open();
        EXPECT_TRUE(opened.Found()) << what << " did not open";
        return title;
    }

    test::UiFixture ui{StartMode::Normal, [] { return true; }, GetParam().setting};
};

TEST_P(LanguageSetsTest, EveryPageSpeaksTheLanguage) {
    const LanguageSet& set = GetParam();
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(set.tabs[page]);
        EXPECT_TRUE(Says(ui.MainSkin(), set.tabs[page]));
        ui.Window().SelectPage(page);
        EXPECT_EQ(ui.Window().CurrentPage(), page);
        EXPECT_TRUE(Says(ui.PageSkin(page), set.onPage[page]));
    }
}

TEST_P(LanguageSetsTest, EveryDialogIsTitledInTheLanguage) {
    const LanguageSet& set = GetParam();
    // The macro player opens only on a library with macros.
    ASSERT_NO_FATAL_FAILURE(test::WriteMacroLibrary(ui.Core().Macros().DefaultLibraryPath(), 2));
    const std::pair<std::string, std::function<void()>> dialogs[] = {
        {"the reset question", [this] { ui.ClickMain(names::kReset); }},
        {"the left click warning",
         [this] { ui.ClickPage(kButtonsPage, skinnames::buttons_page::kButton[0]); }},
        {"the profile editor", [this] { ui.ClickMain(names::kCreate); }},
        {"the hot key editor", [this] { ChooseOnButton({"HotKey"}); }},
        {"the key repeat editor", [this] { ChooseOnButton({"KeyboardRepeat"}); }},
        {"the click repeat editor", [this] { ChooseOnButton({"MouseBtnRepeat"}); }},
        {"the macro player",
         [this] {
             ChooseOnButton({"Macro", "MacroSelect"});
         }},
        {"the macro manager",
         [this] {
             ChooseOnButton({"Macro", "MacroManagement"});
         }},
    };
    for (std::size_t i = 0; i < std::size(dialogs); ++i) {
        const auto& [what, open] = dialogs[i];
        EXPECT_EQ(TitleOf(open, what), QString::fromUtf8(set.titles[i])) << what;
    }
}

TEST_P(LanguageSetsTest, KeySequenceRowsAreReadInTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(test::WriteMacroLibrary(ui.Core().Macros().DefaultLibraryPath(), 1));
    QString spoken;
    const test::Awaited opened = test::WhenModal(
        [&spoken](QWidget* modal) {
            auto& macros = test::ControlOf<QListWidget>(*modal, "MacroList");
            macros.setCurrentRow(0);
            auto& rows = test::ControlOf<QListWidget>(*modal, "KeySequence");
            if (rows.count() > 0) spoken = rows.item(0)->data(Qt::AccessibleTextRole).toString();
            static_cast<QDialog*>(modal)->reject();
        },
        "the macro manager");
    ChooseOnButton({"Macro", "MacroManagement"});
    ASSERT_TRUE(opened.Found());
    EXPECT_EQ(spoken, QString::fromUtf8(GetParam().keyDown));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSetsTest, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<LanguageSet>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vornex
