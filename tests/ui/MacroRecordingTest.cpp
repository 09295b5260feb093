// Recording and key boxes with the key events a real X server sends, the
// macro list however its current row moves, and the macro settings without a
// macro.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "platform/keyboard/NativeKeys.h"
#include "profiles/KeyCodes.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"
#include "support/MacroManagerProbe.h"
#include "ui/macros/KeyBox.h"
#include "ui/macros/MacroManagerDialog.h"
#include "ui/macros/NumberBox.h"
#include "ui/pages/MacroPage.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MainSkin.h"

namespace vornex::test {
// Readable event lists in failure messages.
static void PrintTo(const Event& event, std::ostream* out) {
    *out << event.code << (event.press ? " down" : " up");
}
}  // namespace vornex::test

namespace vornex {
namespace {

namespace manager = skinnames::macro_manager_dialog;
using test::Event;
using test::EventsOf;
using test::UiFixture;

// One key event as the X server delivers it.
struct Stroke {
    unsigned inputCode;
    int qtKey;
    bool press;
    bool autoRepeat;
};

// A key held through `repeats` repeats: the press, then for each repeat a
// release and a press both marked as repeats, then the release.
std::vector<Stroke> Held(unsigned inputCode, int qtKey, int repeats) {
    std::vector<Stroke> strokes{{inputCode, qtKey, true, false}};
    for (int i = 0; i < repeats; ++i) {
        strokes.push_back({inputCode, qtKey, false, true});
        strokes.push_back({inputCode, qtKey, true, true});
    }
    strokes.push_back({inputCode, qtKey, false, false});
    return strokes;
}

// Counts the key events that reach a widget past the application's filters.
class KeySpy : public QObject {
  public:
    explicit KeySpy(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~KeySpy() override { widget_.removeEventFilter(this); }
    KeySpy(const KeySpy&) = delete;
    KeySpy& operator=(const KeySpy&) = delete;
    [[nodiscard]] int Seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) ++seen_;
        return false;
    }

  private:
    QWidget& widget_;
    int seen_ = 0;
};

QWidget& KeyTarget() {
    QWidget* target = QApplication::focusWidget();
    return target ? *target : *QApplication::activeWindow();
}

// Sends `strokes` to the focused widget; returns how many reached it.
int Send(const std::vector<Stroke>& strokes) {
    QWidget& target = KeyTarget();
    const KeySpy spy(target);
    for (const Stroke& s : strokes) {
        QKeyEvent event(s.press ? QEvent::KeyPress : QEvent::KeyRelease, s.qtKey, Qt::NoModifier,
                        s.inputCode + kXkbKeycodeOffset, 0, 0, QString(), s.autoRepeat);
        QApplication::sendEvent(&target, &event);
    }
    return spy.Seen();
}

class MacroRecordingTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    MacroModel& Macros() { return ui.Core().Macros(); }

    // Macros with these names; macro i holds a press and a release of key index i + 1.
    void WriteLibrary(const std::vector<std::u16string>& names) {
        MacroLibrary library;
        library.SetCount(static_cast<int>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            ButtonAssignment macro = StockMacroRecord();
            SetMacroName(macro, names[i]);
            AppendEvent(macro.action.events, static_cast<int>(i) + 1, true);
            AppendEvent(macro.action.events, static_cast<int>(i) + 1, false);
            library.Slot(static_cast<int>(i)) = macro;
        }
        ASSERT_TRUE(WriteMacroLibraryFile(Macros().DefaultLibraryPath(), library));
    }

    // Chooses `item` (a path in button 1's menu) and runs `inDialog` in the
    // editor that opens, a Dialog; fails when none opens.
    template <typename Dialog>
    void OpenEditor(QStringList item, const std::function<void(Dialog&)>& inDialog) {
        auto opened = std::make_shared<bool>(false);
        test::WhenModal([opened, inDialog](QWidget* modal) {
            auto* editor = dynamic_cast<Dialog*>(modal);
            ASSERT_NE(editor, nullptr);
            *opened = true;
            inDialog(*editor);
            if (editor->isVisible()) editor->reject();
        });
        test::ChooseMenuItem(std::move(item));
        ui.ClickPage(kButtonsPage, skinnames::buttons_page::kButton[1]);
        ASSERT_TRUE(*opened) << "the editor did not open";
    }

    void OpenManager(const std::function<void(MacroManager&)>& inDialog) {
        OpenEditor<MacroManagerDialog>(
            {"Macro", "MacroManagement"},
            [&](MacroManagerDialog& dialog) { inDialog(dialog.Manager()); });
    }

    static void Click(MacroManager& editor, std::string_view name) {
        test::UserClick(*editor.ShownSkin(), name);
    }

    UiFixture ui;
};

TEST_F(MacroRecordingTest, AHeldKeyRecordsOnePressAndOneRelease) {
    using test::kInputA;
    using test::kInputC;
    using test::kInputLeftCtrl;
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<Event> rows;
    };
    auto chord = Held(kInputC, Qt::Key_C, 5);
    chord.insert(chord.begin(), Stroke{kInputLeftCtrl, Qt::Key_Control, true, false});
    chord.push_back({kInputLeftCtrl, Qt::Key_Control, false, false});
    const Case cases[] = {
        {"tapped", Held(kInputA, Qt::Key_A, 0), {{1, true}, {1, false}}},
        {"held a second", Held(kInputA, Qt::Key_A, 10), {{1, true}, {1, false}}},
        // Longer than the event limit: recording goes on and keeps the release.
        {"held long", Held(kInputA, Qt::Key_A, 45), {{1, true}, {1, false}}},
        {"Ctrl with C held", chord, {{127, true}, {3, true}, {3, false}, {127, false}}},
    };
    WriteLibrary({u"M0"});
    OpenManager([&](MacroManager& editor) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Click(editor, manager::kRecord);
            ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
            EXPECT_EQ(Send(c.strokes), 0) << "a key reached a control while recording";
            EXPECT_TRUE(test::MacroManagerProbe(editor).Recording());
            EXPECT_EQ(editor.Rows().Count(), static_cast<int>(c.rows.size()));
            Click(editor, manager::kRecord);
            EXPECT_EQ(EventsOf(Macros().Library().Slot(0)), c.rows);
        }
    });
}

// Started by Space on the focused Record button, a recording keeps neither
// that Space's release nor the Escape that ends it; started by a click, it
// records Escape as any key and goes on.
TEST_F(MacroRecordingTest, ARecordingStartedFromTheKeyboardEndsAtEscape) {
    using test::kInputA;
    using test::kInputEscape;
    struct Case {
        bool byKeyboard;
        std::vector<Event> rows;
        bool recordingAfterEscape;
    };
    const int escape = KeyOfVirtualKey(kVkEscape, false).index;
    const Case cases[] = {
        {true, {{1, true}, {1, false}}, false},
        {false, {{1, true}, {1, false}, {escape, true}, {escape, false}}, true},
    };
    WriteLibrary({u"M0"});
    OpenManager([&](MacroManager& editor) {
        Skin& skin = *editor.ShownSkin();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.byKeyboard ? "keyboard" : "pointer");
            if (c.byKeyboard) {
                skin.View()->setFocus();
                skin.Keyboard().SetFocus(skin.FindButton(manager::kRecord));
                test::TypeKey(test::kInputSpace, Qt::Key_Space);
            } else {
                Click(editor, manager::kRecord);
            }
            ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
            Send(Held(kInputA, Qt::Key_A, 0));
            Send(Held(kInputEscape, Qt::Key_Escape, 0));
            EXPECT_EQ(test::MacroManagerProbe(editor).Recording(), c.recordingAfterEscape);
            if (c.recordingAfterEscape) Click(editor, manager::kRecord);
            EXPECT_EQ(EventsOf(Macros().Library().Slot(0)), c.rows);
        }
    });
}

// The key box has the focus as the dialog opens: the first key typed, held
// or not, is the box's, and neither it nor its repeats reach another control.
TEST_F(MacroRecordingTest, KeyBoxesTakeTheFirstKeyAndItsRepeats) {
    struct Case {
        QStringList item;
        int repeats;
    };
    // The fire-key dialog first, as the program's first dialog; each user then
    // goes on into the Times box, which the next dialog must not keep.
    const Case cases[] = {{{"KeyboardRepeat"}, 0},
                          {{"KeyboardRepeat"}, 8},
                          {{"HotKey"}, 8},
                          {{"KeyboardRepeat"}, 3},
                          {{"HotKey"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.join('/').toStdString() + " repeats " + std::to_string(c.repeats));
        OpenEditor<QDialog>(c.item, [&](QDialog& editor) {
            auto& keyBox = test::ControlOf<KeyBox>(editor, "KeyBox");
            EXPECT_EQ(QApplication::focusWidget(), &keyBox);
            EXPECT_EQ(Send(Held(test::kInputB, Qt::Key_B, c.repeats)), 0);
            EXPECT_EQ(keyBox.text(), "B");
            EXPECT_EQ(keyBox.Key(), 2);  // B
            auto* times = editor.findChild<QWidget*>(QStringLiteral("Times"));
            if (times && times->isVisible()) times->setFocus();
        });
    }
}

// However the list's current row moves, the caption, the key sequence,
// Record and Delete act on the macro it shows.
TEST_F(MacroRecordingTest, TheMacroListsCurrentRowIsTheSelection) {
    struct Case {
        const char* how;
        std::function<void(QListWidget&)> move;  // from row 0 to row 2
    };
    const Case cases[] = {
        {"arrow keys",
         [](QListWidget& list) {
             list.setFocus();
             QTest::keyClick(&list, Qt::Key_Down);
             QTest::keyClick(&list, Qt::Key_Down);
         }},
        {"typing the first letters",
         [](QListWidget& list) {
             list.setFocus();
             QTest::keyClicks(&list, "ch");
         }},
        {"dragging with the button held",
         [](QListWidget& list) {
             QWidget* rows = list.viewport();
             QTest::mousePress(rows, Qt::LeftButton, {},
                               list.visualItemRect(list.item(0)).center());
             QTest::mouseMove(rows, list.visualItemRect(list.item(1)).center());
             QTest::mouseMove(rows, list.visualItemRect(list.item(2)).center());
             QTest::mouseRelease(rows, Qt::LeftButton, {},
                                 list.visualItemRect(list.item(2)).center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        WriteLibrary({u"Alpha", u"Bravo", u"Charlie"});
        OpenManager([&](MacroManager& editor) {
            auto& list = test::ControlOf<QListWidget>(test::ModalEditor(), "MacroList");
            ASSERT_EQ(list.currentRow(), 0);
            c.move(list);
            ASSERT_EQ(list.currentRow(), 2);
            EXPECT_EQ(Macros().Selection(), 2);
            EXPECT_EQ(editor.ShownSkin()->FindButton(manager::kSelect)->Text, "Charlie");
            ASSERT_EQ(editor.Rows().Count(), 2);
            EXPECT_EQ(editor.Rows().List().item(0)->text(), "C");

            Click(editor, manager::kRecord);
            test::Activate(test::ModalEditor());
            test::TypeKey(test::kInputF1, Qt::Key_F1);
            Click(editor, manager::kRecord);
            const MacroLibrary& library = Macros().Library();
            EXPECT_EQ(EventsOf(library.Slot(2)), (std::vector<Event>{{69, true}, {69, false}}));
            EXPECT_EQ(EventsOf(library.Slot(0)), (std::vector<Event>{{1, true}, {1, false}}));

            test::AnswerSkinMessage(true);
            Click(editor, manager::kDelete);
            EXPECT_EQ(Macros().MacroList(), (std::vector<std::u16string>{u"Alpha", u"Bravo"}));
        });
    }
}

// Times, the fixed delay, "Use delays" and the delay choice edit the selected
// macro: without one they are disabled, in the dialog and on the Macro page.
TEST_F(MacroRecordingTest, MacroSettingsNeedASelectedMacro) {
    // `root` holds the manager's controls: its dialog, or the main window.
    const auto settingsEnabled = [](MacroManager& editor, const QWidget& root) {
        std::vector<bool> enabled = {
            test::ControlOf<NumberBox>(root, "MacroTimes").isEnabled(),
            test::ControlOf<NumberBox>(root, "MacroFixedDelay").isEnabled(),
            editor.ShownSkin()->FindButton(manager::kDelayOnOff)->Enabled};
        for (const std::string_view name : manager::kDelayGroup)
            enabled.push_back(editor.ShownSkin()->FindButton(name)->Enabled);
        return enabled;
    };
    const std::vector<bool> none(6, false);
    const std::vector<bool> all(6, true);
    WriteLibrary({});
    OpenManager([&](MacroManager& editor) {
        EXPECT_EQ(settingsEnabled(editor, test::ModalEditor()), none) << "empty library";
        Click(editor, manager::kNew);
        auto& name = test::ControlOf<QLineEdit>(test::ModalEditor(), "MacroName");
        QTest::keyClicks(&name, "Fresh");
        QTest::keyClick(&name, Qt::Key_Return);
        EXPECT_EQ(settingsEnabled(editor, test::ModalEditor()), all) << "a new macro";
        test::AnswerSkinMessage(true);
        Click(editor, manager::kDelete);
        EXPECT_EQ(settingsEnabled(editor, test::ModalEditor()), none) << "its deletion";
    });
    ui.ClickMain(skinnames::main_skin::kMacroTab);
    MacroManager& embedded = *static_cast<MacroPage*>(ui.Window().PageAt(kMacroPage))->Manager();
    ASSERT_TRUE(test::MacroManagerProbe(embedded).Embedded());
    EXPECT_EQ(settingsEnabled(embedded, ui.Window()), none) << "the Macro page";
}

}  // namespace
}  // namespace vornex
