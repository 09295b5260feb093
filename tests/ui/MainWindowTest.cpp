// The main window driven as a user drives it: clicks at element coordinates of
// the real skins, with the simulated receiver behind the device link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "UiFixture.h"
#include "profiles/ProfileFiles.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "support/CoreDownload.h"
#include "ui/skinnames/MainSkin.h"

namespace vornex {
namespace {

namespace names = skinnames::main_skin;
using test::UiFixture;

// Collects the links the desktop is asked to open, per scheme.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    // Handlers are registered for the whole process and call Open by name through the meta-object,
    // so it has to stay a slot of a Q_OBJECT class. Schemes that must be refused are registered
    // too: a link that got through is then recorded instead of starting a program.
    LinkCatcher() {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
        }
    }
    // The registrations point at this object and would outlive it; they are taken back before it
    // goes.
    ~LinkCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QStringList opened;

  public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    // A byte of the selected profile's name that its default has not, to see
    // edits go or stay.
    void MarkSelectedRecord() {
        // XOR with a non-zero value changes the byte whatever it was. A second call on the same
        // record would change it back, so a test marks a record once.
        test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& r) { r.name[2] ^= 0x5A; });
    }
    // In the working copy the window shows.
    bool SelectedRecordMarked() {
        // Compared with the default of the index now selected, so the answer follows the
        // selection: after a switch to another profile it speaks of that one.
        const ProfileModel& profiles = ui.Core().Profiles();
        return profiles.Selected().name[2] !=
               DefaultProfileRecord(profiles.SelectedIndex()).name[2];
    }
    UiFixture ui;
};

TEST_F(MainWindowTest, FirstConnectionShowsTheWindowOnTheButtonsPage) {
    EXPECT_TRUE(ui.Window().isVisible());
    EXPECT_EQ(ui.Window().CurrentPage(), kButtonsPage);
    EXPECT_TRUE(ui.MainSkin().IsButtonChecked(names::kButtonsTab));
    EXPECT_TRUE(ui.MainSkin().IsButtonChecked(names::kProfile[0]));
    EXPECT_EQ(ui.Window().size(), ui.MainSkin().View()->size());
    EXPECT_TRUE(ui.shell->Tray().ConfigAction().isEnabled());
}

TEST_F(MainWindowTest, TabsSwitchPagesAndKeepTheProfile) {
    struct Case {
        std::string_view tab;
        int page;
    };
    // The Buttons page comes last because the window starts on it; its click then has a page to
    // switch from.
    for (const Case& c :
         {Case{names::kSensitivityTab, kSensitivityPage}, Case{names::kLightingTab, kLightingPage},
          Case{names::kHelpTab, kHelpPage}, Case{names::kMacroTab, kMacroPage},
          Case{names::kButtonsTab, kButtonsPage}}) {
        ui.ClickMain(c.tab);
        EXPECT_EQ(ui.Window().CurrentPage(), c.page) << c.tab;
        EXPECT_TRUE(ui.MainSkin().IsButtonChecked(c.tab)) << c.tab;
        // The page's view is the topmost of the stacked skins.
        const QPoint inside = ui.PageSkin(c.page).View()->geometry().center();
        EXPECT_EQ(ui.Window().childAt(inside), ui.PageSkin(c.page).View()) << c.tab;
    }
    EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), 0);
}

TEST_F(MainWindowTest, ProfileBadgesSelectTheProfileWithoutSendingAnything) {
    // Leaves the start page first; otherwise a badge that jumped back to it would go unnoticed.
    ui.ClickMain(names::kSensitivityTab);
    ui.TakeSentCommands();
    ui.ClickMain(names::kProfile[2]);
    EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), 2);
    EXPECT_TRUE(ui.MainSkin().IsButtonChecked(names::kProfile[2]));
    EXPECT_FALSE(ui.MainSkin().IsButtonChecked(names::kProfile[0]));
    EXPECT_EQ(ui.Window().CurrentPage(), kSensitivityPage);  // the page stays
    EXPECT_TRUE(ui.TakeSentCommands().empty());
    // Selecting moves only the index the window shows; the active index follows when a profile is
    // written, as the Apply test has it.
    EXPECT_EQ(ui.Core().Profiles().Stored().ActiveIndex(), 0);
}

TEST_F(MainWindowTest, ApplyWritesTheSelectedProfileAndKeepsTheWindowOpen) {
    ui.ClickMain(names::kProfile[3]);
    ui.TakeSentCommands();
    ui.ClickMain(names::kApply);
    const std::vector<std::string> sent = ui.TakeSentCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().substr(0, 2), "53");  // the first button's command
    EXPECT_EQ(ui.Core().Profiles().Stored().ActiveIndex(), 3);
    EXPECT_TRUE(ui.Window().isVisible());
    EXPECT_TRUE(ui.Window().isEnabled());
    EXPECT_TRUE(ui.MainSkin().View()->isEnabled());
}

TEST_F(MainWindowTest, OkWritesTheProfileAndHidesToTheTray) {
    ui.TakeSentCommands();
    ui.ClickMain(names::kOk);
    EXPECT_FALSE(ui.TakeSentCommands().empty());
    EXPECT_FALSE(ui.Window().isVisible());
    // Hidden is not ended: the exit mark belongs to the tray's Exit action.
    EXPECT_FALSE(ui.shell->ExitMark());
    EXPECT_TRUE(ui.Core().Connected());
}

TEST_F(MainWindowTest, CancelDropsEditsWhenTheWindowIsOpenedAgain) {
    MarkSelectedRecord();
    ui.ClickMain(names::kCancel);
    EXPECT_FALSE(ui.Window().isVisible());
    EXPECT_FALSE(SelectedRecordMarked());  // dropped as the window closes
    EXPECT_EQ(ProfileName(ui.Core().Profiles().Record(0)), u"Default1");
    ui.shell->Tray().ConfigAction().trigger();
    EXPECT_TRUE(ui.Window().isVisible());
    EXPECT_FALSE(SelectedRecordMarked());  // reloaded from the files
}

TEST_F(MainWindowTest, ResetAnsweredWithCancelChangesNothing) {
    MarkSelectedRecord();
    ui.TakeSentCommands();
    // The answer is arranged before the click because the question comes up while the click is
    // being handled. Found() then tells that it was asked; without that check a Reset that did
    // nothing would pass.
    const test::Awaited asked = test::AnswerSkinMessage(false);
    ui.ClickMain(names::kReset);
    EXPECT_TRUE(asked.Found());
    EXPECT_TRUE(SelectedRecordMarked());
    EXPECT_TRUE(ui.TakeSentCommands().empty());
}

TEST_F(MainWindowTest, ResetAnsweredWithOkRestoresDefaultsAndWritesThem) {
    // A profile other than 0, because 0 is active from the start: only another index shows that
    // the reset was written as the active profile.
    ui.ClickMain(names::kProfile[1]);
    MarkSelectedRecord();
    ui.TakeSentCommands();
    const test::Awaited asked = test::AnswerSkinMessage(true);
    ui.ClickMain(names::kReset);
    EXPECT_TRUE(asked.Found());
    EXPECT_FALSE(SelectedRecordMarked());
    EXPECT_FALSE(ui.TakeSentCommands().empty());
    EXPECT_EQ(ui.Core().Profiles().Stored().ActiveIndex(), 1);
}

TEST_F(MainWindowTest, SaveThenLoadCarriesTheProfileOver) {
    const std::filesystem::path file = ui.folder / "exported.pro";
    MarkSelectedRecord();
    const test::Awaited saveDialog = test::ChooseFile(file);
    ui.ClickMain(names::kSave);
    ASSERT_TRUE(saveDialog.Found());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), kProfileRecordSize);

    ui.ClickMain(names::kProfile[4]);
    // Profile 4 must be unmarked here, so that the mark found after loading can only have come
    // from the file.
    ASSERT_FALSE(SelectedRecordMarked());
    const test::Awaited loadDialog = test::ChooseFile(file);
    ui.ClickMain(names::kLoad);
    ASSERT_TRUE(loadDialog.Found());
    EXPECT_TRUE(SelectedRecordMarked());
    // The file was saved from profile 0 but lands in the profile selected at the time of loading.
    EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), 4);
}

TEST_F(MainWindowTest, LoadOfAnInvalidFileKeepsTheProfileAndSaysSo) {
    const std::filesystem::path file = ui.folder / "broken.pro";
    // The temporary stream closes the file at the end of the statement, so the text is written out
    // before Load reads it.
    std::ofstream(file) << "not a profile";
    MarkSelectedRecord();
    const test::Awaited loadDialog = test::ChooseFile(file);
    bool warned = false;
    // The zero timer fires only when events are next processed, so WhenModal() is called after the
    // click has started. The lambdas write to `warned` by reference, and WaitUntil() below gives
    // them time while it is still alive.
    QTimer::singleShot(0, [&] {
        test::WhenModal([&](QWidget* modal) {
            // Only a message box counts as the warning and is closed here; for another modal
            // widget the flag is false.
            warned = qobject_cast<QMessageBox*>(modal) != nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->accept();
        });
    });
    ui.ClickMain(names::kLoad);
    EXPECT_TRUE(loadDialog.Found());
    EXPECT_TRUE(test::WaitUntil([&] { return warned; }));
    EXPECT_TRUE(SelectedRecordMarked());
}

TEST_F(MainWindowTest, LinksOpenOnlyWebAndMailAddresses) {
    LinkCatcher catcher;
    struct Case {
        const char* link;
        bool opened;
    };
    for (const Case& c :
         {Case{"https://example.com/vornex", true}, Case{"http://example.com", true},
          Case{"file:///etc/passwd", false}, Case{"/usr/bin/xterm", false},
          Case{"ftp://example.com/x", false}, Case{"", false}}) {
        catcher.opened.clear();
        // Changed in the live settings between clicks; each click must therefore read www anew.
        const_cast<ConfigSettings&>(ui.Core().Config()).www = c.link;
        ui.ClickMain(names::kWebsite);
        EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0) << c.link;
    }
}

TEST_F(MainWindowTest, UnplugHidesTheWindowAndGreysConfig) {
    ASSERT_NO_FATAL_FAILURE(ui.Unplug());
    EXPECT_FALSE(ui.Window().isVisible());
    EXPECT_FALSE(ui.shell->Tray().ConfigAction().isEnabled());
    // QIcon has no equality operator; copies of one icon share a cache key, so equal keys mean the
    // same icon.
    EXPECT_EQ(ui.shell->Tray().Icon().cacheKey(), ui.shell->Tray().OfflineIcon().cacheKey());
    ui.shell->ShowConfigWindow(true, false);  // a double click now shows nothing
    EXPECT_FALSE(ui.Window().isVisible());

    // A later connection leaves the window hidden.
    ASSERT_TRUE(ui.OffscreenProgram::PlugIn());
    EXPECT_FALSE(ui.Window().isVisible());
    // The icon shows that the connection was noticed, so the window is hidden by choice and not
    // because nothing happened.
    EXPECT_EQ(ui.shell->Tray().Icon().cacheKey(), ui.shell->Tray().OnlineIcon().cacheKey());
}

TEST_F(MainWindowTest, TheInterfaceIsLockedWhileADownloadRuns) {
    bool sampled = false;
    // Starts with the opposite of what is expected, as do the two below, so values never sampled
    // cannot pass.
    bool trayEnabled = true;
    bool viewEnabled = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Sampled once the download has begun: the shell locks on the same signal, earlier.
    const QMetaObject::Connection sample =
        QObject::connect(&ui.Core(), &AppCore::busyChanged, [&](bool busy) {
            // Takes the first sample only: the signal also comes with false at the end, when the
            // interface is unlocked again. If the core is not busy yet, `sampled` stays false and
            // the next signal is tried.
            if (!busy || sampled) return;
            sampled = ui.Core().Busy();
            trayEnabled = ui.shell->Tray().Enabled();
            viewEnabled = ui.MainSkin().View()->isEnabled();
            cursor = ui.Window().cursor().shape();
        });
    ui.ClickMain(names::kApply);
    // The lambda refers to locals of this test while the core lives on in the fixture, so the
    // connection must end here.
    QObject::disconnect(sample);
    ASSERT_TRUE(sampled);
    EXPECT_FALSE(trayEnabled);
    EXPECT_FALSE(viewEnabled);
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_TRUE(ui.shell->Tray().Enabled());
    EXPECT_TRUE(ui.MainSkin().View()->isEnabled());
    EXPECT_NE(ui.Window().cursor().shape(), Qt::WaitCursor);
}

TEST_F(MainWindowTest, ExitEndsOnlyThroughTheExitMark) {
    ui.ClickMain(names::kExit);  // the skin's close button hides
    EXPECT_FALSE(ui.Window().isVisible());
    EXPECT_FALSE(ui.shell->ExitMark());
    // Exit ends the program's event loop (and only a running loop forgets it).
    QTimer exit;
    exit.setSingleShot(true);
    exit.callOnTimeout([&] { ui.shell->Tray().ExitAction().trigger(); });
    exit.start(0);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Exit code 1 after five seconds turns an Exit that does nothing into a failed check instead
    // of a test that hangs.
    giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(ui.shell->ExitMark());
}

TEST(StartWithHide, TheFirstConnectionLeavesTheWindowHidden) {
    UiFixture ui(StartMode::Hide);
    ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
    EXPECT_FALSE(ui.Window().isVisible());
    ui.shell->Tray().ConfigAction().trigger();
    EXPECT_TRUE(ui.Window().isVisible());
}

// Every skin of the window, main skin first.
std::vector<Skin*> SkinsOf(const MainWindow& window) {
    // The order is the same for each window, so two lists can be compared index by index.
    std::vector<Skin*> skins{window.MainSkin()};
    for (int i = 0; i < kPageCount; ++i)
        skins.push_back(window.PageSkin(i));
    return skins;
}

// A window started in the tray measures no text and chooses no font until it is
// first shown; then its hot areas, fonts and texts are exactly those of a window
// built on screen, which fits each text as it is set.
TEST(StartWithHide, TheFirstShowFitsTheTextsAsAWindowBuiltOnScreen) {
    UiFixture tray(StartMode::Hide);
    ASSERT_NO_FATAL_FAILURE(tray.PlugIn());
    const SkinElement& version = *tray.Window().MainSkin()->FindButton(names::kSoftwareVersion);
    EXPECT_EQ(version.MainArea.rect, version.OriginalRect) << "measured while hidden";
    const QString defaultFamily = tray.Window().font().family();
    tray.shell->Tray().ConfigAction().trigger();
    ASSERT_TRUE(tray.Window().isVisible());
    EXPECT_NE(version.MainArea.rect, version.OriginalRect);

    // Also started hidden, but shown by hand before BuildMainWindow(), so that its texts are set
    // on a window already on screen. That order is what makes it the reference.
    UiFixture onScreen(StartMode::Hide);
    onScreen.Window().show();
    ASSERT_TRUE(onScreen.Window().BuildMainWindow());
    ASSERT_NO_FATAL_FAILURE(onScreen.PlugIn());
    onScreen.shell->ShowConfigWindow(true, false);

    EXPECT_EQ(tray.Window().font().family(), onScreen.Window().font().family());
    // Equal families alone would also hold if neither window had taken the interface font.
    EXPECT_NE(tray.Window().font().family(), defaultFamily) << "the interface font was not taken";
    const std::vector<Skin*> expected = SkinsOf(onScreen.Window());
    const std::vector<Skin*> shown = SkinsOf(tray.Window());
    for (std::size_t s = 0; s < shown.size(); ++s) {
        // The loop below indexes both lists by the size of one, so a difference has to end the
        // test here.
        ASSERT_EQ(shown[s]->Buttons().size(), expected[s]->Buttons().size());
        for (std::size_t i = 0; i < shown[s]->Buttons().size(); ++i) {
            const SkinElement& got = *shown[s]->Buttons()[i];
            const SkinElement& want = *expected[s]->Buttons()[i];
            SCOPED_TRACE("skin " + std::to_string(s) + ", " + got.Name);
            EXPECT_EQ(got.MainArea.rect, want.MainArea.rect);
            EXPECT_EQ(got.PartnerRect, want.PartnerRect);
            EXPECT_EQ(got.TextRect, want.TextRect);
            EXPECT_EQ(got.NormalFont, want.NormalFont);
            EXPECT_EQ(got.OverFont, want.OverFont);
            EXPECT_EQ(got.DownFont, want.DownFont);
            EXPECT_EQ(got.Text, want.Text);
        }
    }
    // What the window shows, its frame and the current page, painted whole
    // (linked labels paint over each other, so the order of earlier paints shows).
    const int page = tray.Window().CurrentPage();
    // Only the reference window is painted again; the tray window's pictures are compared as its
    // first show left them.
    for (Skin* skin : {onScreen.Window().MainSkin(), onScreen.Window().PageSkin(page)})
        skin->PaintAll();
    EXPECT_EQ(tray.Window().MainSkin()->Composition(), onScreen.Window().MainSkin()->Composition());
    EXPECT_EQ(tray.Window().PageSkin(page)->Composition(),
              onScreen.Window().PageSkin(page)->Composition());
}

}  // namespace
}  // namespace vornex

#include "MainWindowTest.moc"
