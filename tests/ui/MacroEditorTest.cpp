// The macro manager: recording from native key events, editing the key
// sequence, the macro list and library, the macro choice and the Macro page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "skin/Skin.h"
#include "support/MacroManagerProbe.h"
#include "ui/macros/MacroChoiceEditor.h"
#include "ui/macros/MacroManagerDialog.h"
#include "ui/macros/NumberBox.h"
#include "ui/pages/MacroPage.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MacroPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SelectMacroDialog.h"

namespace vornex {
namespace {

namespace manager = skinnames::macro_manager_dialog;
namespace page = skinnames::macro_page;
using test::UiFixture;

using test::Event;
using test::EventsOf;

// Rebuilds the events from the rows on display, splitting each row's data word into key code and
// press flag. EventsOf reads the stored assignment instead, so comparing both with one expected
// list shows whether display and library agree.
std::vector<Event> RowsOf(MacroManager& editor) {
    std::vector<Event> events;
    for (const SequenceEntry& row : editor.Rows().Entries())
        events.push_back({CodeOfDataWord(row.dataWord), IsPressDataWord(row.dataWord)});
    return events;
}

// The macro manager opened from a button's menu, driven inside its modal loop.
class MacroEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    // The Macro page's manager, once the page has shown.
    MacroManager& Editor() {
        // The cast is unchecked and relies on the page at kMacroPage being a MacroPage.
        return *static_cast<MacroPage*>(ui.Window().PageAt(kMacroPage))->Manager();
    }
    MacroModel& Macros() { return ui.Core().Macros(); }
    // Buttons count from 0 here, while the skin's element names count from 1: Button(1) is shown
    // by "Btn2".
    const ButtonAssignment& Button(int j) { return ui.Core().Profiles().Selected().buttons[j]; }

    // A library of macros named "M0", "M1", ... with the events A press, A release.
    void WriteLibrary(int count) { test::WriteMacroLibrary(Macros().DefaultLibraryPath(), count); }

    // Opens button 1's menu item `item` and runs `inDialog` in the dialog,
    // which must open: every check of a test lies inside it.
    template <typename Dialog>
    void OpenDialog(const QString& item, const std::function<void(Dialog&)>& inDialog) {
        // The handler is registered before the menu is clicked, because the dialog runs its own
        // event loop and the click does not return until the dialog has closed.
        const test::Awaited opened = test::WhenModal(
            [inDialog](QWidget* modal) {
                // An ASSERT inside this lambda leaves the lambda, not the test, so the test body
                // goes on after ClickButtonMenu.
                auto* editor = dynamic_cast<Dialog*>(modal);
                ASSERT_NE(editor, nullptr);
                inDialog(*editor);
                // Closes a dialog that inDialog left open. One already closed by OK or Cancel is
                // left alone, so its result is not touched.
                if (editor->isVisible()) editor->reject();
            },
            "the macro editor");
        ClickButtonMenu(item);
        // Without this check a dialog that failed to open would let the test pass, as none of the
        // checks in inDialog would have run.
        EXPECT_TRUE(opened.Found()) << item.toStdString() << " opened no macro editor";
    }

    // The dialog is a frame around a MacroManager, the same type the Macro page uses. Handing over
    // the manager lets the tests drive both with the same calls.
    void OpenManager(const std::function<void(MacroManager&)>& inDialog) {
        OpenDialog<MacroManagerDialog>(
            "MacroManagement", [&](MacroManagerDialog& dialog) { inDialog(dialog.Manager()); });
    }

    void OpenChoice(const std::function<void(MacroChoiceEditor&)>& inDialog) {
        OpenDialog<MacroChoiceEditor>("MacroSelect", inDialog);
    }

    void ClickButtonMenu(const QString& item) {
        // The choice is set up first, since the menu opens during the click on the button. The
        // path names the submenu and then the item.
        test::ChooseMenuItem({"Macro", item});
        ui.ClickPage(kButtonsPage, skinnames::buttons_page::kButton[1]);
    }

    template <typename Editor>
    static void Click(Editor& editor, std::string_view name) {
        // Asks for the shown skin at each click, so one helper serves the manager and the choice
        // editor alike.
        test::UserClick(*editor.ShownSkin(), name);
    }

    // The manager dialog's controls.
    static QLineEdit& NameEdit() {
        // Looks the control up by object name in the modal editor that is open now, so it must be
        // called while the dialog is showing.
        return test::ControlOf<QLineEdit>(test::ModalEditor(), "MacroName");
    }
    static QListWidget& MacroList() {
        return test::ControlOf<QListWidget>(test::ModalEditor(), "MacroList");
    }

    // New puts a name field into the list, the keys fill it and Return accepts it. A name already
    // in the library selects that macro instead of adding one.
    static void NameNewMacro(MacroManager& editor, const QString& name) {
        Click(editor, manager::kNew);
        QTest::keyClicks(&NameEdit(), name);
        QTest::keyClick(&NameEdit(), Qt::Key_Return);
    }

    UiFixture ui;
};

TEST_F(MacroEditorTest, RecordsAHeldKeyOnceAndSendsTheMacroOnOk) {
    OpenManager([](MacroManager& editor) {
        NameNewMacro(editor, "Copy");
        Click(editor, manager::kRecord);
        ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
        test::SendKey(test::kInputLeftCtrl, true, Qt::Key_Control);
        test::SendKey(test::kInputC, true, Qt::Key_C);
        // A second press with no release between is what a held key sends. Five key events go in
        // and four rows come out.
        test::SendKey(test::kInputC, true, Qt::Key_C);  // auto-repeat
        test::SendKey(test::kInputC, false, Qt::Key_C);
        test::SendKey(test::kInputLeftCtrl, false, Qt::Key_Control);
        EXPECT_EQ(editor.Rows().Count(), 4);
        // The same button starts and stops recording. Stopping must also remove the keyboard
        // capture, which is checked two lines on.
        Click(editor, manager::kRecord);
        EXPECT_FALSE(test::MacroManagerProbe(editor).Recording());
        EXPECT_FALSE(editor.Capture().Installed());
        Click(editor, manager::kOk);
    });
    // Letters count from A = 1, so C is 3; 127 is the left Ctrl key.
    const std::vector<Event> expected = {{127, true}, {3, true}, {3, false}, {127, false}};
    EXPECT_EQ(EventsOf(Button(1)), expected);
    EXPECT_EQ(ui.PageSkin(kButtonsPage).FindButton("Btn2")->Text, "Copy");
    // The library file holds the macro.
    MacroLibrary stored;
    // Reading the file back proves that OK wrote it and did not just change the macros in memory.
    ASSERT_TRUE(ReadMacroLibraryFile(Macros().DefaultLibraryPath(), stored).Ok());
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(EventsOf(stored.Slot(0)), expected);

    // OK sends the events in 'Q' chunks: slot, count, check byte, press mask,
    // then the device codes of L-CTRL (3A) and C (30).
    ui.TakeSentCommands();
    // What was sent up to here has just been taken and dropped, so the next take holds the
    // commands of Apply.
    ui.ClickMain(skinnames::main_skin::kApply);
    const std::vector<std::string> sent = ui.TakeSentCommands();
    // The byte after 51 is the chunk's offset: 00, 04, 08. The data are slot 01, count 04, check
    // byte A1, then five mask bytes, 40 bits for up to 40 events. Events 0 and 1 are presses, so
    // the mask starts with binary 11 = 03. The last four bytes are the device codes in event
    // order.
    const std::vector<std::string> chunks = {"51 00 01 04 A1 03", "51 04 00 00 00 00",
                                             "51 08 3A 30 30 3A"};
    // Searches for the three chunks as one unbroken run, so they must follow each other in this
    // order, whatever else was sent before or after.
    auto first = std::search(sent.begin(), sent.end(), chunks.begin(), chunks.end());
    EXPECT_NE(first, sent.end()) << ::testing::PrintToString(sent);
}

TEST_F(MacroEditorTest, SidesKeypadKeysAndUnknownKeys) {
    WriteLibrary(1);
    OpenManager([](MacroManager& editor) {
        Click(editor, manager::kRecord);
        // Right Ctrl must become 128 and not 127 like the left one, although Qt gives both as
        // Key_Control. The native code tells them apart.
        test::TypeKey(test::kInputRightCtrl, Qt::Key_Control);
        test::TypeKey(test::kInputKeypadEnter, Qt::Key_Enter);
        // With Num Lock off Qt reports Home, yet the row must be keypad 7, index 100.
        test::TypeKey(test::kInputKeypad7, Qt::Key_Home);  // Num Lock off
        test::TypeKey(test::kInputF13, Qt::Key_F13);       // no index: not recorded
        EXPECT_EQ(
            RowsOf(editor),
            (std::vector<Event>{
                {128, true}, {128, false}, {108, true}, {108, false}, {100, true}, {100, false}}));
        // Each typed key takes two rows, press and release, so rows 2 and 4 are the presses of the
        // second and third key.
        EXPECT_EQ(editor.Rows().List().item(2)->text(), "NPAD Enter");
        EXPECT_EQ(editor.Rows().List().item(4)->text(), "NPAD 7");
        Click(editor, manager::kRecord);
    });
}

// Types A until recording stops by itself; delays on keep one event free.
void RecordToTheLimit(MacroManager& editor, bool delays, int rows) {
    // The button toggles, so it is clicked only when its state differs from the wanted one.
    if (editor.ShownSkin()->IsButtonChecked(manager::kDelayOnOff) != delays)
        test::UserClick(*editor.ShownSkin(), manager::kDelayOnOff);
    ASSERT_EQ(editor.Macros().WorkingRecord().delayFlags & kDelayOn, delays ? 1 : 0);
    test::UserClick(*editor.ShownSkin(), manager::kRecord);
    // 25 keys make 50 events, more than either limit. At 39 the recording ends on the press of the
    // 20th A (19 x 2 + 1), at 40 on its release; the keys after that must add nothing.
    for (int i = 0; i < 25; ++i)
        test::TypeKey(test::kInputA, Qt::Key_A);
    EXPECT_FALSE(test::MacroManagerProbe(editor).Recording());
    EXPECT_EQ(editor.Rows().Count(), rows);
    // The events are already in the library when recording stops by itself, with no second click
    // on Record.
    EXPECT_EQ(EventCount(editor.Macros().Library().Slot(0).action.events), rows);
}

TEST_F(MacroEditorTest, RecordingStopsAt39EventsWithDelaysAnd40Without) {
    WriteLibrary(1);
    struct Case {
        bool delays;
        int rows;
    };
    // Each case opens a dialog of its own on the same macro; a new recording replaces the events
    // left there by the case before.
    for (const Case c : {Case{true, 39}, Case{false, 40}}) {
        SCOPED_TRACE(c.delays ? "delays on" : "delays off");
        OpenManager([c](MacroManager& editor) { RecordToTheLimit(editor, c.delays, c.rows); });
    }
}

TEST_F(MacroEditorTest, RecordAfterARowInsertsInTypingOrder) {
    WriteLibrary(1);  // A press, A release
    OpenManager([](MacroManager& editor) {
        // The choice is registered before the right click that opens the menu.
        test::ChooseMenuItem({"StartRecordAfter"});
        test::RightClickRow(editor.Rows().List(), 0);
        ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
        test::Activate(test::ModalEditor());  // the menu has closed
        test::TypeKey(test::kInputB, Qt::Key_B);
        test::TypeKey(test::kInputC, Qt::Key_C);
        Click(editor, manager::kRecord);
        // Row 0 is the press of A, so the new events go between it and the release of A. Each
        // event lands behind the one before it; inserting them all at the same place would turn
        // their order round.
        const std::vector<Event> expected = {{1, true}, {2, true},  {2, false},
                                             {3, true}, {3, false}, {1, false}};
        EXPECT_EQ(EventsOf(editor.Macros().Library().Slot(0)), expected);
        EXPECT_EQ(RowsOf(editor), expected);
    });
}

TEST_F(MacroEditorTest, MouseClickInsertsPressAndReleaseBeforeTheRow) {
    WriteLibrary(1);
    OpenManager([](MacroManager& editor) {
        // Recording replaces the two events of the written macro, which leaves A and B with press
        // and release in rows 0 to 3.
        Click(editor, manager::kRecord);
        test::TypeKey(test::kInputA, Qt::Key_A);
        test::TypeKey(test::kInputB, Qt::Key_B);
        Click(editor, manager::kRecord);
        test::ChooseMenuItem({"InsertMouseEvent", "Left", "Click"});
        // Row 2 is the press of B. The click goes in before it as two events of code 135, press
        // and release, which become rows 2 and 3.
        test::RightClickRow(editor.Rows().List(), 2);
        const ButtonAssignment& stored = editor.Macros().Library().Slot(0);
        EXPECT_EQ(EventsOf(stored),
                  (std::vector<Event>{
                      {1, true}, {1, false}, {135, true}, {135, false}, {2, true}, {2, false}}));
        // One bit for each event, set for a press: events 0, 2 and 4 are presses, so 1 + 4 + 16 =
        // 21 = 0x15.
        EXPECT_EQ(stored.action.events.pressMask[0], 0x15);
        EXPECT_EQ(editor.Rows().List().item(2)->text(), "Left");
        // Deleting every row stores an empty list.
        for (int i = 0; i < 6; ++i) {
            // Row 0 is deleted each time because the rows below move up; six rounds empty the six
            // rows.
            test::ChooseMenuItem({"Delete"});
            test::RightClickRow(editor.Rows().List(), 0);
        }
        EXPECT_EQ(EventCount(editor.Macros().Library().Slot(0).action.events), 0);
    });
}

// Shift+F10 on the key-sequence list opens the selected row's menu on its
// first item; a recording started from it ends at Escape, which it keeps out.
TEST_F(MacroEditorTest, TheRowMenuOpensFromTheKeyboard) {
    WriteLibrary(1);  // A press, A release
    OpenManager([](MacroManager& editor) {
        QListWidget& list = editor.Rows().List();
        list.setCurrentRow(0);
        list.setFocus();
        QString first;
        const test::Awaited opened = test::WhenFound(
            [] {
                // Gives null until the menu is open and has an active item. Return pressed before
                // that would have no item to choose.
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu->activeAction() ? menu : nullptr;
            },
            [&first](QWidget* found) {
                auto* menu = static_cast<QMenu*>(found);
                first = menu->activeAction()->objectName();
                QTest::keyClick(menu, Qt::Key_Return);
            },
            "the row menu with an item active");
        // The keyboard takes the place of the right click: the menu is for the current row, set to
        // 0 above.
        QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(opened.Found());
        EXPECT_EQ(first, "StartRecordBefore");
        ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
        test::Activate(test::ModalEditor());  // the menu has closed
        test::TypeKey(test::kInputB, Qt::Key_B);
        // Escape stops the recording without becoming a row and without closing the dialog, whose
        // rows are read next.
        test::TypeKey(test::kInputEscape, Qt::Key_Escape);
        EXPECT_FALSE(test::MacroManagerProbe(editor).Recording());
        // Recording before row 0 puts B in front of the press of A.
        EXPECT_EQ(RowsOf(editor),
                  (std::vector<Event>{{2, true}, {2, false}, {1, true}, {1, false}}));
    });
}

TEST_F(MacroEditorTest, ThirtyNineRowsOfferOnlyDelete) {
    WriteLibrary(1);
    OpenManager([](MacroManager& editor) {
        // Delays are on in a newly written macro, so 20 keys, 40 events, fill the list to 39 and
        // the last release is dropped.
        Click(editor, manager::kRecord);  // delays on: stops at 39
        for (int i = 0; i < 20; ++i)
            test::TypeKey(test::kInputA, Qt::Key_A);
        ASSERT_EQ(editor.Rows().Count(), 39);
        QStringList visible;
        // An empty path chooses nothing; the callback just notes which items the menu shows.
        test::ChooseMenuItem({}, [&](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->isVisible()) visible << action->objectName();
            }
        });
        test::RightClickRow(editor.Rows().List(), 3);
        EXPECT_EQ(visible, QStringList{"Delete"});
        // More than 40 rows are never stored.
        const ButtonAssignment before = editor.Macros().Library().Slot(0);
        // Adds the rows directly, as the menu no longer offers it: 39 + 2 = 41, one more than a
        // macro can hold.
        for (int i = 0; i < 2; ++i)
            editor.Rows().InsertMouseRow(SequenceDataWord(kMouseLeft, true), true, false);
        // Commit refuses the rows as a whole instead of cutting them to 40, so the stored macro
        // must equal the copy taken before, byte for byte.
        EXPECT_FALSE(editor.Commit(false));
        EXPECT_EQ(0, std::memcmp(&editor.Macros().Library().Slot(0), &before, sizeof before));
    });
}

TEST_F(MacroEditorTest, CaptureFollowsTheApplicationsActivation) {
    WriteLibrary(1);
    OpenManager([](MacroManager& editor) {
        Click(editor, manager::kRecord);
        KeyboardCapture& capture = editor.Capture();
        ASSERT_TRUE(capture.Installed());
        // Calls the handler itself, so no real window switch is needed. Losing activation removes
        // the capture but keeps the wish for it, and that is why becoming active again installs
        // it.
        capture.ApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_FALSE(capture.Installed());
        capture.ApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_TRUE(capture.Installed());
        Click(editor, manager::kCancel);
        EXPECT_FALSE(capture.Installed());
        // Cancel must clear the wish too; otherwise the next activation would install a capture
        // for a closed dialog.
        EXPECT_FALSE(capture.Wanted());
    });
}

TEST_F(MacroEditorTest, NamingANewMacro) {
    WriteLibrary(2);
    OpenManager([this](MacroManager& editor) {
        // The new macro has a row in the list while its name is being typed: 2 becomes 3. Escape
        // takes the row away and must end the naming, not the dialog.
        Click(editor, manager::kNew);
        EXPECT_EQ(MacroList().count(), 3);
        QTest::keyClick(&NameEdit(), Qt::Key_Escape);
        EXPECT_EQ(MacroList().count(), 2);
        EXPECT_TRUE(test::ModalEditor().isVisible());

        NameNewMacro(editor, "M1");  // an existing name selects that macro
        EXPECT_EQ(MacroList().count(), 2);
        // "M1" is the second macro, index 1; the row made for the new name is gone again.
        EXPECT_EQ(Macros().Selection(), 1);

        NameNewMacro(editor, "Fresh");
        EXPECT_EQ(MacroList().count(), 3);
        EXPECT_EQ(MacroList().item(2)->text(), "Fresh");
        EXPECT_FALSE(NameEdit().isVisible());
    });
}

TEST_F(MacroEditorTest, DeleteAsksFirst) {
    WriteLibrary(2);
    OpenManager([this](MacroManager& editor) {
        // The answer is registered before each click on Delete, since the question is modal and
        // blocks the click until it is answered.
        test::AnswerSkinMessage(false);
        Click(editor, manager::kDelete);
        EXPECT_EQ(Macros().Library().Count(), 2);
        test::AnswerSkinMessage(true);
        Click(editor, manager::kDelete);
        ASSERT_EQ(Macros().Library().Count(), 1);
        // The selected macro, M0, is the one removed, and M1 moves up to index 0.
        EXPECT_EQ(MacroList().item(0)->text(), "M1");
    });
}

TEST_F(MacroEditorTest, DelayGroupAndNumberBoxes) {
    WriteLibrary(1);
    OpenManager([this](MacroManager& editor) {
        // A reference, not a copy, so each check below reads the flags as the last click left
        // them.
        const std::uint8_t& flags = Macros().WorkingRecord().delayFlags;
        Click(editor, manager::kDelayFixed);
        // Bit 0 means delays are on and bit 1 that they are fixed: 3 is a fixed delay, 1 recorded
        // delays, 0 none. Clicking the chosen mode a second time goes back to recorded, 1.
        EXPECT_EQ(flags & 3, 3);
        Click(editor, manager::kDelayFixed);
        EXPECT_EQ(flags & 3, 1);
        EXPECT_TRUE(editor.ShownSkin()->IsButtonChecked(manager::kDelayRecorded));
        Click(editor, manager::kDelayNone);
        EXPECT_EQ(flags & 3, 0);
        Click(editor, manager::kDelayNone);
        EXPECT_EQ(flags & 3, 1);

        struct Case {
            NumberBox* box;
            const char* typed;
            const char* shown;
        };
        // Values out of range move to the nearest limit: 1 to 1000 for the fixed delay and 1 to
        // 255 for the number of times.
        for (const Case& c :
             {Case{&test::ControlOf<NumberBox>(test::ModalEditor(), "MacroFixedDelay"), "0", "1"},
              Case{&test::ControlOf<NumberBox>(test::ModalEditor(), "MacroFixedDelay"), "5000",
                   "1000"},
              Case{&test::ControlOf<NumberBox>(test::ModalEditor(), "MacroTimes"), "0", "1"},
              Case{&test::ControlOf<NumberBox>(test::ModalEditor(), "MacroTimes"), "300", "255"}}) {
            c.box->setText(c.typed);
            EXPECT_EQ(c.box->text(), c.shown) << c.typed;
        }
        // The box writes into the working record as its text changes, so the corrected 1000 is
        // there without OK.
        EXPECT_EQ(Macros().WorkingRecord().fixedDelay.Get(), 1000);
    });
}

TEST_F(MacroEditorTest, AnInvalidImportKeepsTheMacros) {
    WriteLibrary(3);
    const std::filesystem::path bad = ui.folder / "bad.ted";
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the import reads it.
    std::ofstream(bad, std::ios::binary) << "not a library";
    OpenManager([&](MacroManager& editor) {
        // Two windows follow one click: the file dialog and then the message. The handler for the
        // message is registered from inside the first one, so it cannot catch the file dialog by
        // mistake.
        test::ChooseFile(bad, [](QFileDialog&) {
            // Then the message that the file cannot be used.
            test::WhenModal([](QWidget* box) {
                EXPECT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                box->close();
            });
        });
        Click(editor, manager::kImport);
        EXPECT_EQ(Macros().Library().Count(), 3);
        EXPECT_EQ(MacroList().count(), 3);
    });
}

// OK keeps the macros for this run; a library file that cannot be written is
// said, not passed over.
TEST_F(MacroEditorTest, OkSaysWhenTheLibraryCannotBeWritten) {
    WriteLibrary(1);
    const std::filesystem::path library = Macros().DefaultLibraryPath();
    bool warned = false;
    OpenManager([&](MacroManager& editor) {
        // A folder in the file's place refuses the write, for root too.
        std::filesystem::remove(library);
        // The file is swapped for a folder after the manager has opened, so the macro is already
        // in memory and the write on OK is what fails.
        std::filesystem::create_directory(library);
        const test::Awaited warning = test::WhenModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            // The message must name the library's path, so the user can tell which file was not
            // written.
            warned = message->text().contains(QString::fromStdString(library.string()));
            box->close();
        });
        Click(editor, manager::kOk);
        EXPECT_TRUE(warning.Found());
    });
    EXPECT_TRUE(warned);
    // The failed write must not cost the user the macro in memory.
    EXPECT_EQ(Macros().Library().Count(), 1);
}

TEST_F(MacroEditorTest, AFullLibraryDisablesNew) {
    WriteLibrary(kMacroSlotCount);
    OpenManager([](MacroManager& editor) {
        // All slots are taken, so a further macro would have no place to go.
        EXPECT_FALSE(editor.ShownSkin()->FindButton(manager::kNew)->Enabled);
        EXPECT_EQ(MacroList().count(), kMacroSlotCount);
    });
}

TEST_F(MacroEditorTest, SelectWithAnEmptyLibraryShowsNoWindow) {
    ASSERT_TRUE(
        WriteMacroLibraryFile(Macros().DefaultLibraryPath(), *std::make_unique<MacroLibrary>()));
    // A copy and not a reference, to compare with the button after the menu item has run.
    const ButtonAssignment before = Button(1);
    // Counts from here on, so it has to exist before the menu is clicked. OpenChoice cannot be
    // used, as it fails when no dialog opens.
    const test::ModalCounter dialogs;
    ClickButtonMenu("MacroSelect");
    EXPECT_EQ(dialogs.Opened(), 0);
    EXPECT_EQ(0, std::memcmp(&Button(1), &before, sizeof before));
}

TEST_F(MacroEditorTest, SelectOpensOnTheButtonsMacroWithItsRepeatMode) {
    WriteLibrary(3);
    OpenChoice([](MacroChoiceEditor& editor) {
        // The items of the macro menu are named by index, so "2" is M2. The choice must be
        // registered before the click that opens the menu.
        test::ChooseMenuItem({"2"});
        Click(editor, skinnames::select_macro_dialog::kMacro);
        Click(editor, skinnames::select_macro_dialog::kRepeat[2]);
        Click(editor, skinnames::select_macro_dialog::kOk);
    });
    EXPECT_EQ(MacroName(Button(1)), u"M2");
    // The third repeat button stands for repeating until the button is released, stored as 1 in
    // this field.
    EXPECT_EQ(Button(1).repeatUntilReleased, 1);
    EXPECT_EQ(ui.PageSkin(kButtonsPage).FindButton("Btn2")->Text, "M2");
    // Opens the dialog a second time to show that it takes the macro and the repeat mode from the
    // button.
    OpenChoice([this](MacroChoiceEditor& editor) {
        EXPECT_EQ(Macros().Selection(), 2);
        EXPECT_TRUE(
            editor.ShownSkin()->IsButtonChecked(skinnames::select_macro_dialog::kRepeat[2]));
        EXPECT_EQ(editor.ShownSkin()->FindButton(skinnames::select_macro_dialog::kMacro)->Text,
                  "M2");
    });
}

TEST_F(MacroEditorTest, TheMacroPageRecordsIntoItsOwnList) {
    WriteLibrary(2);
    ui.ClickMain(skinnames::main_skin::kMacroTab);
    MacroManager& editor = Editor();
    ASSERT_TRUE(test::MacroManagerProbe(editor).Embedded());
    // The list is a real widget placed on the main window, not part of the painted skin, so the
    // page must show and hide it itself.
    QWidget& list = editor.Rows().List();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.parentWidget(), &ui.Window());
    EXPECT_EQ(editor.Rows().Count(), 2);
    ui.ClickPage(kMacroPage, page::kRecord);
    ASSERT_TRUE(test::MacroManagerProbe(editor).Recording());
    test::TypeKey(test::kInputB, Qt::Key_B);
    ui.ClickPage(kMacroPage, page::kRecord);
    // The library in memory changes as soon as recording stops; the file follows with Save, which
    // is checked after it.
    EXPECT_EQ(EventsOf(Macros().Library().Slot(0)), (std::vector<Event>{{2, true}, {2, false}}));
    ui.ClickPage(kMacroPage, page::kSave);
    MacroLibrary stored;
    ASSERT_TRUE(ReadMacroLibraryFile(Macros().DefaultLibraryPath(), stored).Ok());
    EXPECT_EQ(EventsOf(stored.Slot(0)), (std::vector<Event>{{2, true}, {2, false}}));

    // Revert reloads the file; leaving the page hides the list and stops capture.
    ui.ClickPage(kMacroPage, page::kRecord);
    test::TypeKey(test::kInputC, Qt::Key_C);
    ui.ClickMain(skinnames::main_skin::kButtonsTab);
    // Were the capture to stay installed, keys typed on other pages would still go to the macro
    // recorder.
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(editor.Capture().Installed());
    EXPECT_FALSE(test::MacroManagerProbe(editor).Recording());
}

// A library file with one bit flipped: opening the Macro page does not write
// over it (its intact macros are still in it), the user is told once, and the
// page's Save sets the damaged file aside beside the new one.
TEST_F(MacroEditorTest, TheMacroPageOnADamagedLibraryKeepsTheFile) {
    WriteLibrary(3);
    const std::filesystem::path file = Macros().DefaultLibraryPath();
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // An exclusive or with 0x04 flips one bit whatever its value was, so the bytes are sure to
    // differ. Three macros make the file long enough for index 100.
    bytes[100] = static_cast<char>(bytes[100] ^ 0x04);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // Lets pending events run first, so that a message waiting to be shown counts too. Then it
    // counts the visible message boxes that name the file.
    const auto told = [&] {
        QCoreApplication::processEvents();
        int boxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && box->text().contains("macro.ted")) ++boxes;
        }
        return boxes;
    };
    const auto fileBytes = [&](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Shows the page twice, as a message given at each showing would come out as two boxes in the
    // count below.
    for (int shown = 0; shown < 2; ++shown) {
        ui.ClickMain(skinnames::main_skin::kMacroTab);
        EXPECT_EQ(Macros().Library().Count(), 0);
        // Comparing inside EXPECT_TRUE keeps the raw bytes of the file out of the failure text.
        EXPECT_TRUE(fileBytes(file) == bytes) << "not written over";
        ui.ClickMain(skinnames::main_skin::kButtonsTab);
    }
    EXPECT_EQ(told(), 1);

    ui.ClickMain(skinnames::main_skin::kMacroTab);
    // Save is the first step allowed to replace the file, and by then the damaged one must have
    // been set aside.
    ui.ClickPage(kMacroPage, page::kSave);
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (!entry.path().filename().string().starts_with("macro.damaged-")) continue;
        ++setAside;
        // The file set aside must hold the damaged bytes unchanged, since the intact macros can be
        // found nowhere else.
        EXPECT_TRUE(fileBytes(entry.path()) == bytes);
    }
    EXPECT_EQ(setAside, 1);
    MacroLibrary saved;
    EXPECT_TRUE(ReadMacroLibraryFile(file, saved).Ok());
}

// The Macro page's manager is its own, kept from one showing to the next; the
// dialog opened from a button's menu is another, with its own controls.
TEST_F(MacroEditorTest, TheMacroPageKeepsItsOwnManager) {
    WriteLibrary(1);
    ui.ClickMain(skinnames::main_skin::kMacroTab);
    // The address is kept over the whole test to tell the same manager from a new one.
    MacroManager* onPage = &Editor();
    ui.ClickMain(skinnames::main_skin::kButtonsTab);
    OpenManager([onPage](MacroManager& editor) {
        EXPECT_NE(&editor, onPage);
        EXPECT_FALSE(test::MacroManagerProbe(editor).Embedded());
        // Controls are looked up in the dialog by name, so its list must live in the dialog's
        // window and not in the main one.
        EXPECT_EQ(editor.Rows().List().window(), &test::ModalEditor());
        EXPECT_FALSE(onPage->Rows().List().isVisible());
    });
    ui.ClickMain(skinnames::main_skin::kMacroTab);
    // The page comes back with the same object, and its list still has the two events of M0.
    EXPECT_EQ(&Editor(), onPage);
    EXPECT_TRUE(onPage->Rows().List().isVisible());
    EXPECT_EQ(onPage->Rows().Count(), 2);
}

}  // namespace
}  // namespace vornex
