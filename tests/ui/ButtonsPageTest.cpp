// The Buttons page and the hot-key and fire dialogs, driven through the real
// skins: element clicks, menu choices and key events with native scan codes.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "languages/StringTables.h"
#include "macros/AssignmentEncoding.h"
#include "profiles/ActionTemplates.h"
#include "profiles/KeyCodes.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"
#include "support/CoreDownload.h"
#include "ui/macros/FireClickEditor.h"
#include "ui/macros/FireKeyEditor.h"
#include "ui/macros/HotKeyEditor.h"
#include "ui/macros/KeyBox.h"
#include "ui/macros/NumberBox.h"
#include "ui/pages/ButtonsPage.h"
#include "ui/shared/PlaceControl.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/HotKeyDialog.h"

namespace vornex {
namespace {

namespace names = skinnames::buttons_page;
namespace hot_key = skinnames::hot_key_dialog;
namespace fire = skinnames::fire_dialog;
using test::UiFixture;

using test::Event;
using test::EventsOf;

class ButtonsPageTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    Skin& Page() { return ui.PageSkin(kButtonsPage); }
    ButtonsPage& Buttons() { return *static_cast<ButtonsPage*>(ui.Window().PageAt(kButtonsPage)); }
    const ButtonAssignment& Button(int j) { return ui.Core().Profiles().Selected().buttons[j]; }
    QString Label(std::string_view name) { return Page().FindButton(name)->Text; }

    // Opens the menu of button j and chooses `path`; `inDialog` then runs in
    // the dialog that opens, an Editor.
    template <typename Editor = QDialog>
    void Assign(int j, QStringList path, std::function<void(Editor&)> inDialog = {}) {
        test::Awaited opened;
        if (inDialog) {
            opened = test::WhenModal(
                [inDialog](QWidget* modal) {
                    auto* editor = dynamic_cast<Editor*>(modal);
                    ASSERT_NE(editor, nullptr);
                    inDialog(*editor);
                },
                "the assignment dialog");
        }
        const test::Awaited menu = test::ChooseMenuItem(path);
        ui.ClickPage(kButtonsPage, names::kButton[j]);
        EXPECT_TRUE(menu.Found()) << j;
        if (inDialog) {
            EXPECT_TRUE(opened.Found()) << path.join('/').toStdString() << " opened no dialog";
        }
    }

    UiFixture ui;
};

TEST_F(ButtonsPageTest, LabelsShowEveryButtonsFunction) {
    const char* expected[] = {"Left Click", "Right Click", "Middle button", "Back",
                              "Forward",    "DPI-",        "DPI+"};
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(Label(names::kButton[j]), QString::fromLatin1(expected[j])) << j;
        EXPECT_EQ(Label(names::kCallout[j]), QString::fromLatin1(expected[j])) << j;
    }
}

// Every function name of every language, and a hot key with all four modifiers and
// the widest key name, fit the labels when wrapped. Measured with the fonts a machine
// set up by scripts/setup-deps.sh draws, never with whatever it happens to substitute.
TEST_F(ButtonsPageTest, EveryFunctionNameAndTheLongestHotKeyFitTheLabels) {
    struct Case {
        Language language;
        const char* tableFont;
        QStringList drawnWith;  // what the program asks for, then the fallback for missing glyphs
        const char* resolved;
    };
    // Arial comes as its metric twin Liberation Sans. The Chinese tables' fonts are on
    // no Linux machine: the default sans draws the Latin text, the Chinese font the rest.
    const QStringList chinese = {"DejaVu Sans", "WenQuanYi Micro Hei"};
    for (const Case& c :
         {Case{Language::English, "Arial", {"Arial"}, "Liberation Sans"},
          Case{Language::German, "Arial", {"Arial"}, "Liberation Sans"},
          Case{Language::SimplifiedChinese, "宋体", chinese, "DejaVu Sans"},
          Case{Language::TraditionalChinese, "微軟正黑體", chinese, "DejaVu Sans"}}) {
        const Language language = c.language;
        const StringTable& table = StringTableOf(language);
        ASSERT_EQ(table[kFontNameIndex], c.tableFont);
        for (const std::string_view name : {names::kButton[0], names::kCallout[0]}) {
            const SkinElement& label = *Page().FindButton(name);
            QFont font;
            font.setFamilies(c.drawnWith);
            font.setPixelSize(PixelSizeOfPoints(label.NormalFont.Size));
            font.setBold(true);
            ASSERT_EQ(QFontInfo(font).family().toStdString(), c.resolved)
                << "run scripts/setup-deps.sh";
            const QFontMetrics metrics(font);
            QStringList texts;
            for (const ActionTemplate& entry : ActionTemplates()) {
                const std::string_view text = table[entry.record.actionCode];
                texts << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            }
            QString widestKey;
            for (int key = 1; key <= kLastKeyboardKey; ++key) {
                const QString keyName = QString::fromLatin1(
                    KeyName(key).data(), static_cast<qsizetype>(KeyName(key).size()));
                if (metrics.horizontalAdvance(keyName) > metrics.horizontalAdvance(widestKey))
                    widestKey = keyName;
            }
            texts << "Ctrl+Shift+Alt+Win+" + widestKey;
            const QRect room(0, 0, label.TextRect.Width(), label.TextRect.Height());
            for (const QString& text : texts) {
                const QRect needed =
                    metrics.boundingRect(room, Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
                EXPECT_LE(needed.height(), room.height())
                    << name << " " << text.toStdString() << " " << static_cast<int>(language);
            }
        }
    }
}

TEST_F(ButtonsPageTest, DpiItemsAreOfferedOnlyToTheirButtons) {
    for (int j = 1; j < 7; ++j) {
        bool inc = false;
        bool dec = false;
        bool cycle = true;
        test::ChooseMenuItem({}, [&](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->objectName() == "DpiInc") inc = action->isVisible();
                if (action->objectName() == "DpiDec") dec = action->isVisible();
                if (action->objectName() == "DpiCycle") cycle = action->isVisible();
            }
        });
        ui.ClickPage(kButtonsPage, names::kCallout[j]);
        EXPECT_EQ(inc, j == 6) << j;
        EXPECT_EQ(dec, j == 5) << j;
        EXPECT_FALSE(cycle) << j;
    }
}

TEST_F(ButtonsPageTest, TheOnlyLeftClickCannotBeReassigned) {
    for (const std::string_view name : {names::kButton[0], names::kCallout[0]}) {
        const test::Awaited warned = test::AnswerSkinMessage(true);
        ui.ClickPage(kButtonsPage, name);
        EXPECT_TRUE(warned.Found()) << name;
        EXPECT_EQ(Buttons().MenuButton(), -1) << name;
    }
    Assign(2, {"MouseBtnLeft"});
    EXPECT_EQ(Label(names::kButton[2]), "Left Click");
    Assign(0, {"KeyDisable"});
    EXPECT_EQ(Label(names::kButton[0]), "Disable");
    EXPECT_EQ(Label(names::kCallout[0]), "Disable");
    EXPECT_EQ(CategoryOf(Button(0).action), static_cast<int>(ActionCategory::DpiOrDisable));
}

TEST_F(ButtonsPageTest, APlainChoiceCopiesItsTemplateAndKeepsTheDetail) {
    test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& r) { r.buttons[2].repeatCount = 7; });
    Assign(2, {"Editor", "Copy"});
    EXPECT_EQ(0, std::memcmp(&Button(2).action, TemplateOfMenuItem("Copy"), sizeof(ActionRecord)));
    EXPECT_EQ(Button(2).repeatCount, 7);
    EXPECT_EQ(Label(names::kCallout[2]), "Copy");
}

// An editor belongs to the one edit it was opened for: it goes with its dialog.
TEST_F(ButtonsPageTest, EveryEditorGoesWithItsDialog) {
    const QStringList items[] = {
        {"HotKey"}, {"KeyboardRepeat"}, {"MouseBtnRepeat"}, {"Macro", "MacroManagement"}};
    for (const QStringList& item : items) {
        SCOPED_TRACE(item.join('/').toStdString());
        QPointer<QDialog> opened;
        Assign<QDialog>(1, item, [&opened](QDialog& editor) {
            opened = &editor;
            editor.reject();
        });
        EXPECT_TRUE(opened.isNull());
    }
}

TEST_F(ButtonsPageTest, HotKeyCtrlAltA) {
    bool captureAtClose = true;  // the editor goes with its dialog
    Assign<HotKeyEditor>(1, {"HotKey"}, [&captureAtClose](HotKeyEditor& editor) {
        QObject::connect(&editor, &QDialog::finished, &editor, [&captureAtClose, &editor] {
            captureAtClose =
                test::ControlOf<KeyBox>(editor, "KeyBox").Recorder().Capture().Installed();
        });
        test::UserClick(*editor.ShownSkin(), hot_key::kCtrl);
        test::UserClick(*editor.ShownSkin(), hot_key::kAlt);
        test::ControlOf<QLineEdit>(editor, "KeyBox").setFocus();
        test::TypeKey(test::kInputA, Qt::Key_A);
        EXPECT_EQ(test::ControlOf<QLineEdit>(editor, "KeyBox").text(), "A");
        test::UserClick(*editor.ShownSkin(), hot_key::kOk);
    });
    const std::vector<Event> expected = {{127, true}, {131, true},  {1, true},
                                         {1, false},  {131, false}, {127, false}};
    EXPECT_EQ(EventsOf(Button(1)), expected);
    EXPECT_EQ(CategoryOf(Button(1).action), static_cast<int>(ActionCategory::HotKey));
    EXPECT_EQ(Label(names::kButton[1]), "Ctrl+Alt+A");
    EXPECT_FALSE(captureAtClose);
}

// From the keyboard alone, with the scan codes a keyboard sends. The key box
// has the focus as the dialog opens: a key typed there is the key, Shift+Tab
// walks back to the modifiers without making Shift the key, Tab leaves it,
// Enter is OK and Escape is Cancel.
TEST_F(ButtonsPageTest, HotKeyDialogFromTheKeyboard) {
    const ButtonAssignment before = Button(1);
    const auto keysOnly = [](bool ok) {
        return [ok](HotKeyEditor& editor) {
            Skin& skin = *editor.ShownSkin();
            auto& keyBox = test::ControlOf<QLineEdit>(editor, "KeyBox");
            ASSERT_TRUE(keyBox.hasFocus());
            test::TypeKey(test::kInputA, Qt::Key_A);
            ASSERT_TRUE(test::TabToElement(skin, hot_key::kShift, false));
            EXPECT_EQ(keyBox.text(), "A");
            test::TypeKey(test::kInputSpace, Qt::Key_Space);
            EXPECT_TRUE(skin.IsButtonChecked(hot_key::kShift));
            if (!ok) {
                test::TypeKey(test::kInputEscape, Qt::Key_Escape);
                return;
            }
            // Forward through the key box, which keeps its key.
            ASSERT_TRUE(test::TabToElement(skin, hot_key::kOk));
            EXPECT_EQ(keyBox.text(), "A");
            test::TypeKey(test::kInputEnter, Qt::Key_Return);
        };
    };
    Assign<HotKeyEditor>(1, {"HotKey"}, keysOnly(false));
    EXPECT_EQ(EventsOf(Button(1)), EventsOf(before));
    EXPECT_EQ(Label(names::kButton[1]), "Right Click");
    Assign<HotKeyEditor>(1, {"HotKey"}, keysOnly(true));
    EXPECT_EQ(EventsOf(Button(1)),
              (std::vector<Event>{{129, true}, {1, true}, {1, false}, {129, false}}));
    EXPECT_EQ(Label(names::kButton[1]), "Shift+A");
}

// The menu opened and chosen from the keyboard: the chosen function is drawn as
// the whole page draws it, and the dialog a choice opens shows its focus ring
// round the key box at once (opened by the pointer, it shows none).
TEST_F(ButtonsPageTest, KeysChooseAFunctionAndOpenADialogShowingItsFocus) {
    const auto openByKeys = [&](int j) {
        Page().View()->setFocus(Qt::OtherFocusReason);
        Page().Keyboard().FocusElement(*Page().FindButton(names::kButton[j]));
        QTest::keyClick(Page().View(), Qt::Key_Return);
    };
    const test::Awaited copy = test::ChooseMenuItem({"Editor", "Copy"});
    openByKeys(2);
    ASSERT_TRUE(copy.Found());
    ASSERT_EQ(Label(names::kButton[2]), "Copy");
    const QImage drawn = Page().Composition().copy();
    Page().PaintAll();
    EXPECT_EQ(Page().Composition(), drawn) << "the label was drawn in another font";

    const auto ringRoundKeyBox = [](bool& shown) {
        return [&shown](HotKeyEditor& editor) {
            auto& keyBox = test::ControlOf<QLineEdit>(editor, "KeyBox");
            const QRect ring = editor.ShownSkin()->Keyboard().RingRect();
            shown = keyBox.hasFocus() && ring.intersects(keyBox.geometry());
            test::TypeKey(test::kInputEscape, Qt::Key_Escape);
        };
    };
    bool byKeys = false;
    const test::Awaited dialog =
        test::WhenModal([check = ringRoundKeyBox(byKeys)](
                            QWidget* modal) { check(*dynamic_cast<HotKeyEditor*>(modal)); },
                        "the hot-key dialog");
    const test::Awaited hotKey = test::ChooseMenuItem({"HotKey"});
    openByKeys(1);
    ASSERT_TRUE(hotKey.Found() && dialog.Found());
    EXPECT_TRUE(byKeys) << "no ring round the key box";
    bool byPointer = true;
    Assign<HotKeyEditor>(1, {"HotKey"}, ringRoundKeyBox(byPointer));
    EXPECT_FALSE(byPointer);
}

// Shift typed alone is the key; the plain Tab after it moves on and keeps it,
// unlike the Shift of a Shift+Tab.
TEST_F(ButtonsPageTest, AShiftLetGoBeforeTabStaysTheKey) {
    Assign<HotKeyEditor>(1, {"HotKey"}, [](HotKeyEditor& editor) {
        test::UserClick(*editor.ShownSkin(), hot_key::kNone);
        auto& keyBox = test::ControlOf<QLineEdit>(editor, "KeyBox");
        keyBox.setFocus();
        test::TypeKey(test::kInputLeftShift, Qt::Key_Shift);
        test::TypeTab();
        EXPECT_EQ(keyBox.text(), "L-SHIFT");
        EXPECT_EQ(test::FocusedStop(*editor.ShownSkin()), "OK");
        test::TypeKey(test::kInputEnter, Qt::Key_Return);
    });
    EXPECT_EQ(Label(names::kButton[1]), "L-SHIFT");
}

// Escape, Enter and Tab typed into a key box the dialog gave the focus work
// the dialog; the pointer clicking into the box makes them keys like any other.
TEST_F(ButtonsPageTest, KeysTheKeyBoxLeavesToItsDialogUnlessClicked) {
    struct Case {
        unsigned input;
        int qtKey;
        bool clicked;
        const char* label;  // the button's label after the dialog
    };
    const Case cases[] = {
        {test::kInputEscape, Qt::Key_Escape, false, "Right Click"},  // cancelled
        {test::kInputEscape, Qt::Key_Escape, true, "Esc"},
        {test::kInputEnter, Qt::Key_Return, false, "Right Click"},  // OK without a key
        {test::kInputEnter, Qt::Key_Return, true, "Enter"},
        {test::kInputTab, Qt::Key_Tab, true, "TAB"},
    };
    const ButtonAssignment before = Button(1);
    for (const Case& c : cases) {
        Assign<HotKeyEditor>(1, {"HotKey"}, [&](HotKeyEditor& editor) {
            test::UserClick(*editor.ShownSkin(), hot_key::kNone);
            auto& keyBox = test::ControlOf<QLineEdit>(editor, "KeyBox");
            keyBox.setFocus();
            if (c.clicked) QTest::mouseClick(&keyBox, Qt::LeftButton);
            test::TypeKey(c.input, c.qtKey);
            if (QApplication::activeModalWidget() == &editor)
                test::UserClick(*editor.ShownSkin(), hot_key::kOk);
        });
        EXPECT_EQ(Label(names::kButton[1]), c.label) << c.label << " clicked " << c.clicked;
        test::EditWorking(ui.Core().Profiles(), [&](ProfileRecord& r) { r.buttons[1] = before; });
        Buttons().Refresh();
    }
}

// Tab in each assignment dialog, from the focus it opens with: every box and
// element that acts, in reading order, the boxes by the names the skin gives.
TEST_F(ButtonsPageTest, EveryAssignmentDialogTabsThroughItsBoxesByName) {
    std::vector<std::string> hotKey, fireKey, fireClick;
    Assign<HotKeyEditor>(1, {"HotKey"}, [&](HotKeyEditor& editor) {
        hotKey = test::TabCycle(*editor.ShownSkin());
        editor.reject();
    });
    Assign<FireKeyEditor>(1, {"KeyboardRepeat"}, [&](FireKeyEditor& editor) {
        fireKey = test::TabCycle(*editor.ShownSkin());
        editor.reject();
    });
    Assign<FireClickEditor>(1, {"MouseBtnRepeat"}, [&](FireClickEditor& editor) {
        fireClick = test::TabCycle(*editor.ShownSkin());
        editor.reject();
    });
    // The key boxes have the focus as their dialogs open; the fire click
    // dialog opens on its first element below the title bar. Tab comes round.
    EXPECT_EQ(hotKey, (std::vector<std::string>{"OK", "Cancel", "Exit", "Ctrl", "Shift", "Alt",
                                                "Win+", "None"}));
    EXPECT_EQ(fireKey, (std::vector<std::string>{"[Speed]", "[Times]", "OK", "Cancel", "Exit"}));
    EXPECT_EQ(fireClick, (std::vector<std::string>{"[Speed]", "[Times]", "OK", "Cancel", "Exit"}));
}

TEST_F(ButtonsPageTest, HotKeyWithoutModifiersAndModifiersWithoutKey) {
    Assign<HotKeyEditor>(1, {"HotKey"}, [](HotKeyEditor& editor) {
        test::UserClick(*editor.ShownSkin(), hot_key::kCtrl);
        test::UserClick(*editor.ShownSkin(), hot_key::kNone);
        test::ControlOf<QLineEdit>(editor, "KeyBox").setFocus();
        test::TypeKey(test::kInputF1, Qt::Key_F1);
        test::UserClick(*editor.ShownSkin(), hot_key::kOk);
    });
    EXPECT_EQ(EventsOf(Button(1)), (std::vector<Event>{{69, true}, {69, false}}));
    EXPECT_EQ(Label(names::kButton[1]), "F1");
    EXPECT_EQ(Button(1).name[kHotKeyCtrlOffset], 1);  // kept, but not used

    Assign<HotKeyEditor>(2, {"HotKey"}, [](HotKeyEditor& editor) {
        test::UserClick(*editor.ShownSkin(), hot_key::kShift);
        test::UserClick(*editor.ShownSkin(), hot_key::kOk);
    });
    EXPECT_EQ(EventsOf(Button(2)), (std::vector<Event>{{129, true}, {129, false}}));
    EXPECT_EQ(Label(names::kButton[2]), "Shift");
    // Reopened: Shift checked, the key box empty.
    Assign<HotKeyEditor>(2, {"HotKey"}, [](HotKeyEditor& editor) {
        EXPECT_TRUE(editor.ShownSkin()->IsButtonChecked(hot_key::kShift));
        EXPECT_TRUE(test::ControlOf<QLineEdit>(editor, "KeyBox").text().isEmpty());
        test::UserClick(*editor.ShownSkin(), hot_key::kCancel);
    });
}

TEST_F(ButtonsPageTest, AHotKeyWithNothingChosenOrACancelChangesNothing) {
    const ButtonAssignment before = Button(3);
    Assign<HotKeyEditor>(3, {"HotKey"}, [](HotKeyEditor& editor) {
        test::UserClick(*editor.ShownSkin(), hot_key::kOk);  // no key, no modifier
    });
    Assign<FireKeyEditor>(3, {"KeyboardRepeat"}, [](FireKeyEditor& editor) {
        test::ControlOf<QLineEdit>(editor, "KeyBox").setFocus();
        test::TypeKey(test::kInputB, Qt::Key_B);
        test::UserClick(*editor.ShownSkin(), fire::kCancel);
    });
    EXPECT_EQ(0, std::memcmp(&Button(3), &before, sizeof before));
    EXPECT_EQ(Label(names::kButton[3]), "Back");
    EXPECT_EQ(Label(names::kCallout[3]), "Back");
}

TEST_F(ButtonsPageTest, FireClickRightButtonThreeTimesAndMiddleHeld) {
    Assign<FireClickEditor>(3, {"MouseBtnRepeat"}, [](FireClickEditor& editor) {
        test::ChooseMenuItem({"1"});
        test::UserClick(*editor.ShownSkin(), fire::kWhat);
        EXPECT_EQ(editor.ShownSkin()->FindButton(fire::kWhat)->Text, "RB");
        test::ControlOf<NumberBox>(editor, "Times").setText("3");
        test::UserClick(*editor.ShownSkin(), fire::kOk);
    });
    EXPECT_EQ(
        EventsOf(Button(3)),
        (std::vector<Event>{
            {136, true}, {136, false}, {136, true}, {136, false}, {136, true}, {136, false}}));
    EXPECT_EQ(Button(3).action.singleKey, 0);
    EXPECT_EQ(Button(3).repeatCount, 3);
    EXPECT_EQ(Label(names::kButton[3]), "RB Click");

    Assign<FireClickEditor>(4, {"MouseBtnRepeat"}, [](FireClickEditor& editor) {
        test::ChooseMenuItem({"2"});
        test::UserClick(*editor.ShownSkin(), fire::kWhat);
        test::ControlOf<NumberBox>(editor, "Times").setText("0");
        test::UserClick(*editor.ShownSkin(), fire::kOk);
    });
    EXPECT_EQ(Button(4).action.singleKey, kMouseMiddle);
    EXPECT_EQ(Button(4).repeatCount, 0);
    Assign<FireClickEditor>(4, {"MouseBtnRepeat"}, [](FireClickEditor& editor) {
        EXPECT_EQ(editor.ShownSkin()->FindButton(fire::kWhat)->Text, "MB");
        EXPECT_EQ(test::ControlOf<NumberBox>(editor, "Times").text(), "0");
        test::UserClick(*editor.ShownSkin(), fire::kCancel);
    });
}

TEST_F(ButtonsPageTest, FireKeyTimesAreLimitedAndLettersRefused) {
    Assign<FireKeyEditor>(4, {"KeyboardRepeat"}, [](FireKeyEditor& editor) {
        test::ControlOf<QLineEdit>(editor, "KeyBox").setFocus();
        test::TypeKey(test::kInputB, Qt::Key_B);
        test::ControlOf<NumberBox>(editor, "Times").clear();
        test::ControlOf<NumberBox>(editor, "Times").setFocus();
        QTest::keyClicks(&test::ControlOf<NumberBox>(editor, "Times"), "x2y5");
        EXPECT_EQ(test::ControlOf<NumberBox>(editor, "Times").text(), "20");
        test::UserClick(*editor.ShownSkin(), fire::kOk);
    });
    EXPECT_EQ(Button(4).repeatCount, 20);
    EXPECT_EQ(EventCount(Button(4).action.events), 40);
    EXPECT_EQ(Button(4).action.events.codes[0], 2);  // B
    EXPECT_EQ(Label(names::kButton[4]), "B");
}

}  // namespace
}  // namespace vornex
