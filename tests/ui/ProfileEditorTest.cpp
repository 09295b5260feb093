// The profile editor opened with "Create" and "Edit" on the main window, its
// boxes, its file dialog and what OK and Cancel leave in the selected profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <fstream>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "skin/Skin.h"
#include "support/CoreDownload.h"
#include "support/ProfileEditorProbe.h"
#include "ui/dialogs/ProfileEditor.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/ProfileDialog.h"

namespace vornex {
namespace {

namespace names = skinnames::profile_dialog;
using test::UiFixture;

// What the editor showed when it opened.
struct Opened {
    // Read before `act` runs, so what a test types cannot change it; `Run` overwrites all five
    // fields each time an editor opens.
    QString name;
    QString path;
    bool nameFocused = false;
    bool nameSelected = false;
    bool centred = false;
};

// Seeds the selected profile with a known name and path, so a test can tell "stored", "cleared"
// and "left alone" apart. Tests drive the editor inside `Run` and check the profile once it has
// returned.
class ProfileEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure inside PlugIn returns from PlugIn alone; the macro makes SetUp stop as
        // well, so nothing is seeded on a fixture that failed to start.
        ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
        test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& record) {
            SetProfileName(record, u"Racing");
            SetGamePath(record, u"/opt/games/racer");
        });
    }
    // A reference to the live record: a test that compares before and after has to take a copy
    // first.
    const ProfileRecord& Selected() { return ui.Core().Profiles().Selected(); }

    // Opens the editor with `command` and runs `act` on it once it is up; the
    // editor must open.
    void Run(std::string_view command, std::function<void(ProfileEditor&)> act) {
        // Set up ahead of the click, because the editor is modal and ClickMain comes back only
        // when it has closed. For the same reason `act` has to close the form itself, by a button,
        // a key or reject().
        const test::Awaited shown = test::WhenModal(
            [this, act = std::move(act)](QWidget* modal) {
                // Another modal window may turn up instead. An ASSERT here leaves just this
                // lambda, so `act` is then never run on the wrong dialog.
                auto* form = dynamic_cast<ProfileEditor*>(modal);
                ASSERT_NE(form, nullptr);
                // The tests dereference DialogSkin() without looking; it is null when the skin did
                // not load.
                ASSERT_NE(test::ProfileEditorProbe(*form).DialogSkin(), nullptr);
                opened.name = form->NameEdit()->text();
                opened.path = form->PathEdit()->text();
                opened.nameFocused = form->focusWidget() == form->NameEdit();
                // Also true when both texts are empty, so it says something only when the box
                // opened with a name in it.
                opened.nameSelected = form->NameEdit()->selectedText() == form->NameEdit()->text();
                // QRect::center() works in whole pixels, so odd and even sizes may differ
                // slightly; two pixels in all are allowed.
                opened.centred = (form->geometry().center() - ui.Window().geometry().center())
                                     .manhattanLength() <= 2;
                // A dialog that has just opened takes clicks only once it is the active window.
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([form] { return form->isActiveWindow(); }, 5000));
                act(*form);
            },
            "the profile editor");
        ui.ClickMain(command);
        EXPECT_TRUE(shown.Found()) << command << " opened no profile editor";
    }

    UiFixture ui;
    Opened opened;
};

TEST_F(ProfileEditorTest, CreateStartsEmptyAndOkStoresWhatWasTyped) {
    // The seeded "Racing" and its path must not show in the boxes, though the selected profile
    // still holds them.
    Run(skinnames::main_skin::kCreate, [](ProfileEditor& form) {
        QTest::keyClicks(form.NameEdit(), QStringLiteral("Shooter"));
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(opened.name, QString());
    EXPECT_EQ(opened.path, QString());
    EXPECT_TRUE(opened.centred);
    EXPECT_EQ(ProfileName(Selected()), u"Shooter");
    // The path box was left empty, and OK stores that too: the seeded path is gone from the
    // selected profile.
    EXPECT_EQ(GamePath(Selected()), u"");
}

TEST_F(ProfileEditorTest, CreateWithOkAndNothingTypedClearsNameAndPath) {
    Run(skinnames::main_skin::kCreate, [](ProfileEditor& form) {
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(ProfileName(Selected()), u"");
    EXPECT_EQ(GamePath(Selected()), u"");
    // An empty name would not show whether letters of "Racing" remain behind the terminator, so
    // the whole array is checked.
    for (const std::uint8_t byte : Selected().name)
        EXPECT_EQ(byte, 0);
}

TEST_F(ProfileEditorTest, EditShowsTheProfileWithTheNameSelected) {
    Run(skinnames::main_skin::kEdit, [](ProfileEditor& form) {
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kCancel);
    });
    EXPECT_EQ(opened.name, QStringLiteral("Racing"));
    EXPECT_EQ(opened.path, QStringLiteral("/opt/games/racer"));
    EXPECT_TRUE(opened.nameFocused);
    EXPECT_TRUE(opened.nameSelected);
}

TEST_F(ProfileEditorTest, CancelAndExitKeepTheProfile) {
    for (const std::string_view close : {names::kCancel, names::kExit}) {
        // A copy, since Selected() refers to the record the editor could change.
        const ProfileRecord before = Selected();
        Run(skinnames::main_skin::kEdit, [close](ProfileEditor& form) {
            form.NameEdit()->setText(QStringLiteral("Changed"));
            form.PathEdit()->setText(QStringLiteral("/elsewhere"));
            test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), close);
        });
        // Compares the whole record, so a change to a field the editor does not show would fail as
        // well.
        EXPECT_EQ(std::memcmp(&before, &Selected(), sizeof(ProfileRecord)), 0) << close;
    }
}

// From the name box it opens on, Tab visits the game box, Browse and the
// buttons, and comes round; both boxes carry the names the skin gives them.
TEST_F(ProfileEditorTest, TabGoesRoundTheBoxesAndButtons) {
    // The list leaves out the starting stop: the name box is checked on its own by FocusedStop,
    // and the expected cycle begins at the game box.
    std::vector<std::string> stops;
    Run(skinnames::main_skin::kEdit, [&](ProfileEditor& form) {
        Skin& skin = *test::ProfileEditorProbe(form).DialogSkin();
        EXPECT_EQ(test::FocusedStop(skin), "[Profile name]");
        stops = test::TabCycle(skin);
        form.reject();
    });
    EXPECT_EQ(stops,
              (std::vector<std::string>{"[Game program]", "browser1", "OK", "Cancel", "Exit"}));
}

// Typed into the name box, Enter is OK and Escape is Cancel.
TEST_F(ProfileEditorTest, EnterKeepsAndEscapeDropsWhatWasTyped) {
    struct Case {
        Qt::Key key;
        const char16_t* stored;
    } const cases[] = {
        {Qt::Key_Escape, u"Racing"}, {Qt::Key_Return, u"Typed"}, {Qt::Key_Enter, u"Typed"}};
    for (const Case& c : cases) {
        // Puts the name back for each case. Without it the Key_Enter case would find "Typed" left
        // by Key_Return and pass even if Enter stored nothing.
        test::EditWorking(ui.Core().Profiles(),
                          [](ProfileRecord& record) { SetProfileName(record, u"Racing"); });
        Run(skinnames::main_skin::kEdit, [&c](ProfileEditor& form) {
            form.NameEdit()->selectAll();
            QTest::keyClicks(form.NameEdit(), QStringLiteral("Typed"));
            QTest::keyClick(form.NameEdit(), c.key);
            // The key alone must have closed the form; no button is clicked here.
            EXPECT_FALSE(form.isVisible()) << c.key;
        });
        EXPECT_EQ(ProfileName(Selected()), c.stored) << c.key;
    }
}

TEST_F(ProfileEditorTest, LongNamesAreCutAtTwentyTypedOrPasted) {
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25
    Run(skinnames::main_skin::kCreate, [&longName](ProfileEditor& form) {
        QTest::keyClicks(form.NameEdit(), longName);
        // Of the 25 letters, A to T are the first 20; the box itself refuses the rest, before OK
        // is clicked.
        EXPECT_EQ(form.NameEdit()->text(), longName.left(20));
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(ProfileName(Selected()), u"ABCDEFGHIJKLMNOPQRST");

    Run(skinnames::main_skin::kEdit, [&longName](ProfileEditor& form) {
        QApplication::clipboard()->setText(longName);
        form.NameEdit()->selectAll();
        form.NameEdit()->paste();
        // The Create run above left the path empty, so the 600 characters go into an empty box and
        // are cut to 520.
        const QString path(600, QLatin1Char('p'));
        QApplication::clipboard()->setText(path);
        form.PathEdit()->paste();
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(ProfileName(Selected()), u"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(GamePath(Selected()).size(), 520u);
    // The path takes two bytes a character: 520 characters fill bytes 0 to 1039, and the two-byte
    // terminator follows at 1040 and 1041.
    EXPECT_EQ(Selected().gamePath[1040], 0);
    EXPECT_EQ(Selected().gamePath[1041], 0);
}

TEST_F(ProfileEditorTest, BrowseFillsThePathWithTheChosenFile) {
    const std::filesystem::path game = ui.folder.path() / "game-bin";
    std::ofstream(game) << "#!/bin/sh\n";
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    QString startFolder;
    Run(skinnames::main_skin::kEdit, [&](ProfileEditor& form) {
        // Prepared before Browse is clicked, as the file dialog is modal too.
        test::ChooseFile(game, [&](QFileDialog& dialog) {
            startFolder = dialog.directory().absolutePath();
            EXPECT_EQ(dialog.nameFilters().size(), 2);
        });
        // The file does not exist but its folder does, so the dialog must take its starting folder
        // from the path typed in the box, not from the stored one.
        form.PathEdit()->setText(QString::fromStdString(ui.folder.path().string()) +
                                 QStringLiteral("/missing-game"));
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kBrowse);
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(startFolder, QString::fromStdString(ui.folder.path().string()));
    EXPECT_EQ(GamePath(Selected()), QString::fromStdString(game.string()).toStdU16String());
    EXPECT_EQ(ProfileName(Selected()), u"Racing");
}

TEST_F(ProfileEditorTest, BrowseCancelledKeepsThePath) {
    Run(skinnames::main_skin::kEdit, [](ProfileEditor& form) {
        // An empty path makes the helper cancel the dialog. Found() then proves that a dialog came
        // up; otherwise an unchanged path would prove nothing.
        const test::Awaited browsed = test::ChooseFile({});
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kBrowse);
        EXPECT_TRUE(browsed.Found());
        test::ClickElement(*test::ProfileEditorProbe(form).DialogSkin(), names::kOk);
    });
    EXPECT_EQ(GamePath(Selected()), u"/opt/games/racer");
}

TEST_F(ProfileEditorTest, MissingSkinShowsNothingAndCancels) {
    // Built directly instead of through `Run`, which insists on an editor with a loaded skin. The
    // call returns Cancel at once, with no modal window to close.
    ProfileEditor form(&ui.Window(), ui.folder.path() / "skins");
    EXPECT_EQ(form.ShowProfileEditor("skin_missing.ini", QStringLiteral("x"), std::nullopt),
              kProfileEditorCancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(test::ProfileEditorProbe(form).DialogSkin(), nullptr);
}

}  // namespace
}  // namespace vornex
